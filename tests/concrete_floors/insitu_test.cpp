// The in-situ one-way slab window: control order, the fresh window, the
// shear zones, the cover by exposure, partitions and loads per rib by
// storey, the one-way point-load clamp, SI units; a version-3 element
// converted with every stored value (free ends of an end span kept), its
// use category and materials; zero loads; a picture for a look.
#include "floors_fixture.h"

#include "building/RegistroVentanas.h"
#include "concrete_floors/frmForjSitu.h"
#include "platform/files/ProgramFolder.h"

using concrete_floors::frmForjSitu;
using namespace floors_test;
using platform::Control;

namespace {

const QStringList kFileOrder = {
    "CmbHorm",    "CmbAcero",   "cmbControl", "CmbRecub",   "CmbPlanta",     "cmbPart",   "CmbAmbGral",
    "CmbAmbEspec", "TxtRes1",   "TxtRes2",    "TxtRes3",    "TxtRes4",       "ChMas1",    "cmbCercos(0)",
    "TxtV(0)",    "TxtV(1)",    "ChArV(5)",   "ChMacizadoDer", "TxtPil(3)",  "ChMacizadoIzq", "TxCota(3)",
    "TxtQ(6)",    "ChVigDer",   "ChVigIzq",   "TxtQ(5)",    "TxtPil(1)",     "TxtPil(0)", "TxCota(0)",
    "TxtQ(8)",    "TxtQ(7)",    "TxtQ(1)",    "TxtQ(2)",    "TxLv(1)",       "TxLv(2)",   "TxLv(4)",
    "TxLv(5)",    "ChArV(1)",   "ChArV(2)",   "ChArV(4)",   "TxtQ(0)",       "TxCota(1)", "TxCota(2)",
    "TxtPil(2)",  "UCArVig(5)", "UCArVig(2)", "UCArVig(1)", "UCArVig(4)",    "UCArCer(1)", "UCArCer(0)",
    "UCArVig(7)", "UCArVig(0)", "UCMall(0)",  "UCMall(1)",  "txtForj(3)",    "txtForj(2)", "txtForj(0)",
    "txtForj(1)", "txtForj(4)", "txtTitulo",  "OpTramo(5)", "TxTrAd(1)",     "TxTrAd(0)", "OpTramo(0)",
    "OpTramo(1)", "OpTramo(2)", "OpTramo(3)", "OpTramo(4)",
};

// Every stored control with a value of its own: the left end span with a
// cantilever at its free left end, a load distance beyond the span, a
// cover other than the exposure's, partitions other than the storey's.
std::vector<Stored> insituRows()
{
    return {
        {"CmbHorm", Combo, {"1"}, {"4"}},        // the older grade list: HA-25
        {"CmbAcero", Combo, {"1"}, {"1"}},       // B-400-S
        {"cmbControl", Combo, {"3"}, {"3"}},     // intense
        {"CmbRecub", Combo, {"7"}, {"7"}},       // "50", not the "45" of IIIa
        {"CmbPlanta", Combo, {"4"}, {"4"}},      // the first basement
        {"cmbPart", Combo, {"1"}, {"1"}},        // "Muros"
        {"CmbAmbGral", Combo, {"3"}, {"3"}},     // IIIa
        {"CmbAmbEspec", Combo, {"2"}, {"2"}},
        {"TxtRes1", Text, {"\"1.2\""}, {"1.2"}},
        {"TxtRes2", Text, {"\"0.9\""}, {"0.9"}},
        {"TxtRes3", Text, {"\"OK\""}, {"OK"}},
        {"TxtRes4", Text, {"\"Sí\""}, {"Sí"}},
        {"ChMas1", Check, {"1"}, {"1"}},
        {"cmbCercos(0)", Combo, {"3"}, {"3"}},   // "Cercos"
        {"TxtV(0)", Text, {"\"45\""}, {"45"}},
        {"TxtV(1)", Text, {"\"60\""}, {"60"}},
        {"ChArV(5)", Check, {"1"}, {"1"}},
        {"ChMacizadoDer", Check, {"1"}, {"1"}},
        {"TxtPil(3)", Text, {"\"45\""}, {"45"}},
        {"ChMacizadoIzq", Check, {"1"}, {"1"}},
        {"TxCota(3)", Text, {"\"1.30\""}, {"1.30"}},
        {"TxtQ(6)", Text, {"\"0.3\""}, {"0.3"}},
        {"ChVigDer", Check, {"2"}, {"2"}},
        {"ChVigIzq", Check, {"1"}, {"1"}},       // a cantilever at the free left end
        {"TxtQ(5)", Text, {"\"0.25\""}, {"0.25"}},
        {"TxtPil(1)", Text, {"\"35\""}, {"35"}},
        {"TxtPil(0)", Text, {"\"25\""}, {"25"}},
        {"TxCota(0)", Text, {"\"7.00\""}, {"7.00"}},   // beyond the span read later: kept
        {"TxtQ(8)", Text, {"\"150\""}, {"150"}},
        {"TxtQ(7)", Text, {"\"200,5\""}, {"200,5"}},
        {"TxtQ(1)", Text, {"\"250\""}, {"250"}},
        {"TxtQ(2)", Text, {"\"100\""}, {"100"}},
        {"TxLv(1)", Text, {"\"1.5\""}, {"1.5"}},
        {"TxLv(2)", Text, {"\"1.0\""}, {"1.0"}},
        {"TxLv(4)", Text, {"\"1.6\""}, {"1.6"}},
        {"TxLv(5)", Text, {"\"0.9\""}, {"0.9"}},
        {"ChArV(1)", Check, {"1"}, {"1"}},
        {"ChArV(2)", Check, {"1"}, {"1"}},
        {"ChArV(4)", Check, {"1"}, {"1"}},
        {"TxtQ(0)", Text, {"\"300\""}, {"300"}},
        {"TxCota(1)", Text, {"\"6.20\""}, {"6.20"}},
        {"TxCota(2)", Text, {"\"0.90\""}, {"0.90"}},
        {"TxtPil(2)", Text, {"\"40\""}, {"40"}},
        {"UCArVig(5)", Bars, {"\"2\"", "\"16 \""}, {"2", "16"}},
        {"UCArVig(2)", Bars, {"\"1\"", "\"10 \""}, {"1", "10"}},
        {"UCArVig(1)", Bars, {"\"2\"", "\"10 \""}, {"2", "10"}},
        {"UCArVig(4)", Bars, {"\"3\"", "\"12 \""}, {"3", "12"}},
        {"UCArCer(1)", Stirrups, {"\"2\"", "\"8 \"", "\"15\""}, {"2", "8", "15"}},
        {"UCArCer(0)", Stirrups, {"\"2\"", "\"8 \"", "\"10\""}, {"2", "8", "10"}},
        {"UCArVig(7)", Bars, {"\"3\"", "\"16 \""}, {"3", "16"}},
        {"UCArVig(0)", Bars, {"\"2\"", "\"10 \""}, {"2", "10"}},
        {"UCMall(0)", Mesh, {"\"6\"", "\"25\""}, {"6", "25"}},
        {"UCMall(1)", Mesh, {"\"5.5\"", "\"20\""}, {"5.5", "20"}},
        {"txtForj(3)", Text, {"\"6\""}, {"6"}},
        {"txtForj(2)", Text, {"\"30\""}, {"30"}},
        {"txtForj(0)", Text, {"\"12\""}, {"12"}},
        {"txtForj(1)", Text, {"\"80\""}, {"80"}},
        {"txtForj(4)", Text, {"\" 36\""}, {" 36"}},   // as the window wrote it, leading blank
        {"txtTitulo", Text, {}, {}},
        {"OpTramo(5)", Option, {"#FALSE#"}, {"False"}},
        {"TxTrAd(1)", Text, {"\"5.1\""}, {"5.1"}},
        {"TxTrAd(0)", Text, {"\"4.2\""}, {"4.2"}},
        {"OpTramo(0)", Option, {"#TRUE#"}, {"True"}},   // after the end states it must not reset
        {"OpTramo(1)", Option, {"#FALSE#"}, {"False"}},
        {"OpTramo(2)", Option, {"#FALSE#"}, {"False"}},
        {"OpTramo(3)", Option, {"#FALSE#"}, {"False"}},
        {"OpTramo(4)", Option, {"#FALSE#"}, {"False"}},
    };
}

QStringList loads(frmForjSitu& f)
{
    return {f.TxtQ(1)->text(), f.TxtQ(2)->text(), f.TxtQ(7)->text(), f.TxtQ(8)->text()};
}

// Whether the shear zones' controls show.
bool zonesShown(frmForjSitu& f)
{
    bool shown = true;
    for (int i = 0; i < 6; ++i)
        shown = shown && f.lblCercos(i)->visible();
    for (int i = 0; i < 2; ++i)
        shown = shown && f.TxtV(i)->visible() && f.UCArCer(i)->visible();
    return shown;
}

bool zonesHidden(frmForjSitu& f)
{
    bool hidden = true;
    for (int i = 0; i < 6; ++i)
        hidden = hidden && !f.lblCercos(i)->visible();
    for (int i = 0; i < 2; ++i)
        hidden = hidden && !f.TxtV(i)->visible() && !f.UCArCer(i)->visible();
    return hidden;
}

using InSituWindow = FloorsWindow<frmForjSitu>;

} // namespace

TEST_F(InSituWindow, StoredControlsFollowTheFileOrder)
{
    ASSERT_EQ(kFileOrder.size(), 67);
    EXPECT_EQ(frmForjSitu::OrdenControles(), kFileOrder);
    EXPECT_EQ(createdStored(window()), kFileOrder);
}

TEST_F(InSituWindow, FreshWindowAndItsShearZones)
{
    frmForjSitu& f = window();
    EXPECT_EQ(f.caption(), "Forjados in Situ");
    EXPECT_EQ(f.txtTitulo->text(), "Forjado in Situ 01");
    EXPECT_EQ(f.CmbPlanta->listIndex(), 0);
    EXPECT_EQ(f.cmbPart->text(), "Ninguna");
    EXPECT_EQ(f.CmbRecub->text(), "30");
    // Roof loads (t/m2) times the 70 cm spacing times 10: kg per metre of rib.
    EXPECT_EQ(loads(f), (QStringList{"210", "105", "70", "56"}));
    EXPECT_EQ(f.txtForj(4)->text(), "30");
    EXPECT_TRUE(f.OpTramo(2)->value());
    EXPECT_EQ(f.lblTramo->caption(), "M21");
    EXPECT_FALSE(f.UCArVig(0)->visible());
    EXPECT_EQ(f.UCArVig(7)->NumBarras(), "2");
    EXPECT_EQ(f.UCArCer(0)->Separacion(), "20");

    // "Ninguno" hides both zones; any kind shows them; "Necesita armado" never shows.
    EXPECT_EQ(f.cmbCercos(0)->text(), "Ninguno");
    EXPECT_TRUE(zonesHidden(f));
    for (int k : {3, 1, 2, 0}) {
        SCOPED_TRACE(k);
        f.LbCort(0)->setVisible(true);
        f.cmbCercos(0)->setListIndex(k);
        EXPECT_EQ(zonesShown(f), k != 0);
        EXPECT_EQ(zonesHidden(f), k == 0);
        EXPECT_FALSE(f.LbCort(0)->visible());
        EXPECT_FALSE(f.LbCort(1)->visible());
    }
    f.ChMas1->setValue(1);
    EXPECT_TRUE(f.UCArVig(0)->visible());
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(InSituWindow, ExposureSetsTheCoverAndTheStoreyThePartitionsAndLoads)
{
    frmForjSitu& f = window();
    const std::pair<int, const char*> covers[] = {{3, "45"}, {5, "50"}, {1, "35"}, {0, "30"}};
    for (const auto& [exposure, cover] : covers) {
        f.CmbAmbGral->setListIndex(exposure);
        EXPECT_EQ(f.CmbRecub->text(), cover) << exposure;
    }
    f.CmbPlanta->setListIndex(2);
    EXPECT_EQ(f.cmbPart->text(), "Tabiques");
    EXPECT_EQ(loads(f), (QStringList{"245", "105", "140", "70"}));
    // A new spacing changes the loads, not the partitions picked.
    f.cmbPart->setListIndex(1);
    f.txtForj(1)->setText(QStringLiteral("60"));
    EXPECT_EQ(loads(f), (QStringList{"210", "90", "120", "60"}));
    EXPECT_EQ(f.cmbPart->text(), "Muros");
    f.CmbPlanta->setListIndex(5);   // second basement
    EXPECT_EQ(f.cmbPart->text(), "Ninguna");
    EXPECT_EQ(loads(f), (QStringList{"240", "60", "240", "0"}));
    f.CmbPlanta->setListIndex(0);
    EXPECT_EQ(f.cmbPart->text(), "Ninguna");
    f.txtForj(2)->setText(QStringLiteral("20"));
    EXPECT_EQ(f.txtForj(4)->text(), " 25");
}

TEST_F(InSituWindow, PointLoadRaisesTheSpanOnlyOneWay)
{
    frmForjSitu& f = window();
    ASSERT_EQ(f.TxCota(0)->text(), "2.00");
    ASSERT_EQ(f.TxCota(1)->text(), "5.50");
    // Shortening the span below the load sets it back to the load distance.
    f.TxCota(1)->setText(QStringLiteral("1.5"));
    EXPECT_EQ(f.TxCota(1)->text(), " 2");
    EXPECT_EQ(f.TxCota(0)->text(), "2.00");
    EXPECT_DOUBLE_EQ(f.AuxCota, 2);
    // A load beyond the span lengthens it.
    f.TxCota(0)->setText(QStringLiteral("7"));
    EXPECT_EQ(f.TxCota(1)->text(), " 7");
    f.TxCota(0)->setText(QStringLiteral("0,5"));
    EXPECT_EQ(f.TxCota(1)->text(), " 7");
    f.TxCota(1)->setText(QStringLiteral("0.3"));
    EXPECT_EQ(f.TxCota(1)->text(), " .5");
    // A zero changes nothing.
    f.TxCota(1)->setText(QStringLiteral("0"));
    EXPECT_EQ(f.TxCota(1)->text(), "0");
}

TEST_F(InSituWindow, SiProjectShowsLoadsPerRibWithTwoDecimals)
{
    core::Units.SistUnidades = 0;
    frmForjSitu& f = window();
    EXPECT_TRUE(f.lbSI(0)->visible());
    EXPECT_FALSE(f.lbST(0)->visible());
    EXPECT_EQ(loads(f), (QStringList{"2.10", "1.05", "0.70", "0.56"}));
    // The tip loads: 0.2 t is 2 kN.
    EXPECT_EQ(f.TxtQ(5)->text(), "2");
    EXPECT_EQ(f.TxtQ(6)->text(), "2");
    EXPECT_EQ(f.TxtQ(0)->text(), "0");
    f.CmdCalcular_Click();
    ASSERT_TRUE(f.lastSaveDone());
    EXPECT_FLOAT_EQ(controls::Calc.CargaPlaPP, 0.21f);
}

TEST_F(InSituWindow, VersionThreeSlabConvertsWithEveryStoredValue)
{
    building::registerBuildingWindows();
    const QString viguetas = platform::programFolder() + QStringLiteral("/Viguetas");
    QFile::remove(viguetas);
    ASSERT_EQ(insituRows().size(), 67u);
    const QString title = QStringLiteral("Forjado sótano");
    addElement(QStringLiteral("HS"), insituRows(), title);
    frmForjSitu& f = window();
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(lines(readFile(path(title + ".~HS"))), expectedTabLines(insituRows(), title));
    EXPECT_EQ(f.Lbvers->caption(), "vers:  3.01");
    // The stored ends stand, and are drawn: a cantilever at the free left end.
    EXPECT_EQ(f.lblTramo->caption(), "M19");
    EXPECT_TRUE(f.ChVigIzq->enabled());
    EXPECT_FALSE(f.ChVigDer->enabled());
    EXPECT_TRUE(f.PictureIzq->visible());
    EXPECT_TRUE(f.PtP(1)->visible());
    EXPECT_TRUE(zonesShown(f));
    EXPECT_TRUE(f.UCArVig(0)->visible());
    EXPECT_TRUE(f.PctMacizadoDer->visible());

    const controls::CalculationData& c = controls::Calc;
    EXPECT_EQ(c.TituloElem, title);
    EXPECT_EQ(c.CatUsoPlanta, "G");   // the basement's use category
    EXPECT_FLOAT_EQ(c.Fck, 2500);
    EXPECT_FLOAT_EQ(c.Fcd, float(2500 / 1.5));
    EXPECT_FLOAT_EQ(c.Fyk, 41000);
    EXPECT_FLOAT_EQ(c.GammaG, 1.35f);
    EXPECT_FLOAT_EQ(c.GammaQ, 1.5f);
    EXPECT_FLOAT_EQ(c.CargaPlaPP, 0.25f);
    EXPECT_FLOAT_EQ(c.CargaPerm, 0.35f);
    EXPECT_FLOAT_EQ(c.CargaVar, 0.3505f);
    // The joist type file is none of this window's business.
    EXPECT_FALSE(QFile::exists(viguetas));
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(InSituWindow, UseCategoryOfAStoreyAboveGroundAndZeroLoads)
{
    frmForjSitu& f = window();
    f.CmbPlanta->setListIndex(2);
    for (int k : {1, 2, 7, 8})
        f.TxtQ(k)->setText(QStringLiteral("0"));
    f.CmdCalcular_Click();
    EXPECT_TRUE(f.lastSaveDone());
    EXPECT_TRUE(QFile::exists(path("Forjado in Situ 01.~HS")));
    EXPECT_EQ(controls::Calc.CatUsoPlanta, "A");
    EXPECT_FLOAT_EQ(controls::Calc.GammaFMedio, controls::Calc.GammaG);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(InSituWindow, PictureOfALoadedSlabForALook)
{
    addElement(QStringLiteral("HS"), insituRows(), QStringLiteral("FS-1"));
    frmForjSitu& f = window();
    f.List1->setListIndex(0);
    lookAt(f, QStringLiteral("frmForjSitu.png"));
}
