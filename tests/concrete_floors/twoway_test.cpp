// The two-way slab windows (waffle and solid slab): control orders, the
// fresh window, band tabs and the optional bar groups, partitions by storey,
// the position sketches, the waffle slab's total depth and section panel;
// version-3 elements converted with every stored value, their materials and
// enclosure load, the results panel after a conversion; zero loads; an SI
// project; pictures for a look.
#include "control_orders.h"
#include "floors_fixture.h"

#include "concrete_floors/ForjadoPlaca.h"
#include "platform/forms/Twips.h"

#include <deque>

using concrete_floors::ForjadoPlaca;
using concrete_floors::frmForjRet;
using concrete_floors::frmForMaci;
using namespace floors_test;

namespace {

// The orders as the table of orders gives them.
const QString kOrderHR = QStringLiteral(
    "txtTitulo T | CmbPlanta C | Combo1 C | CmbRecub C | cmbControl C | CmbAcero C | CmbHorm C | OpPosPil(0..2) O | "
    "txtForj(5,6) T | txtForj(7,8,9) T | txtForj(10..13) T | TxtQ(0) T | cmbTipoFor C | txtForj(0..3) T | "
    "txtForj(4) T | UCMall(0) M | OpAncho(0,1) O | UCArVig(0..23) D | ChArV(1,3,5,7,9,11,13,15,17,19,21,23) K | "
    "TxLv(0..3) T | TxLv(6..9) T | TxLv(12..15) T | TxLv(18..21) T | txtMf(0..11) T | TxtRes1 T | TxtRes2 T | "
    "TxtRes3 T");
const QString kOrderHQ = QStringLiteral(
    "txtTitulo T | CmbPlanta C | Combo1 C | CmbRecub C | cmbControl C | CmbAcero C | CmbHorm C | OpPosPil(0..2) O | "
    "txtForj(5,6) T | txtForj(7,8,9) T | txtForj(10..13) T | TxtQ(0) T | txtCanto T | UCMall(0) M | "
    "UCArVig(0..23) D | ChArV(1,3,5,7,9,11,13,15,17,19,21,23) K | TxLv(0..3) T | TxLv(6..9) T | TxLv(12..15) T | "
    "TxLv(18..21) T | txtMf(0..11) T | TxtRes1 T | TxtRes2 T | TxtRes3 T");

const char* keep(const QString& name)
{
    static std::deque<QByteArray> names;
    names.push_back(name.toLatin1());
    return names.back().constData();
}

QString quoted(const QString& v) { return u'"' + v + u'"'; }

// Every stored control with a value of its own: a corner panel of the
// ground floor carrying walls, reduced control, HA-30 in the older grade
// coding, an enclosure load of 1500 kg/m, the optional bar groups present
// (the last one grey), bar lengths and results.
std::vector<Stored> plateRows(bool waffle, const QString& enclosure = QStringLiteral("1500"))
{
    std::vector<Stored> rows;
    auto text = [&](const QString& name, const QString& v) { rows.push_back({keep(name), Text, {quoted(v)}, {v}}); };
    const QStringList spans = {"5.40", "6.10", "5.20", "4.80", "1.50", "5.60", "4.90", "0.90", "1,10"};
    const QStringList section = {"12", "80", "30", "5", " 35"};
    const char* diameters[] = {"8", "10", "12", "16", "20", "25"};
    for (const QString& name : expandOrder(waffle ? kOrderHR : kOrderHQ)) {
        const int i = name.section(u'(', 1).chopped(1).toInt();
        if (name == QLatin1String("txtTitulo"))
            rows.push_back({"txtTitulo", Text, {}, {}});
        else if (name == QLatin1String("CmbPlanta"))
            rows.push_back({"CmbPlanta", Combo, {"3"}, {"3"}});
        else if (name == QLatin1String("Combo1"))
            rows.push_back({"Combo1", Combo, {"1"}, {"1"}});   // "Muros", not the storey's "Tabiques"
        else if (name == QLatin1String("CmbRecub"))
            rows.push_back({"CmbRecub", Combo, {"5"}, {"5"}});
        else if (name == QLatin1String("cmbControl"))
            rows.push_back({"cmbControl", Combo, {"1"}, {"1"}});
        else if (name == QLatin1String("CmbAcero"))
            rows.push_back({"CmbAcero", Combo, {"1"}, {"1"}});
        else if (name == QLatin1String("CmbHorm"))
            rows.push_back({"CmbHorm", Combo, {"2"}, {"5"}});
        else if (name == QLatin1String("cmbTipoFor"))
            rows.push_back({"cmbTipoFor", Combo, {"1"}, {"1"}});
        else if (name.startsWith(QLatin1String("OpPosPil")) || name.startsWith(QLatin1String("OpAncho"))) {
            const bool set = name.startsWith(QLatin1String("OpPosPil")) ? i == 2 : i == 0;
            rows.push_back({keep(name), Option, {set ? "#TRUE#" : "#FALSE#"}, {set ? "True" : "False"}});
        } else if (name.startsWith(QLatin1String("txtForj")))
            text(name, i >= 5 ? spans[i - 5] : section[i]);
        else if (name == QLatin1String("TxtQ(0)"))
            text(name, enclosure);
        else if (name == QLatin1String("txtCanto"))
            text(name, QStringLiteral("25"));
        else if (name.startsWith(QLatin1String("UCMall")))
            rows.push_back({"UCMall(0)", Mesh, {"\"6\"", "\"15\""}, {"6", "15"}});
        else if (name.startsWith(QLatin1String("UCArVig"))) {
            const QString count = QString::number(i % 4 + 1), d = QString::fromLatin1(diameters[i % 6]);
            rows.push_back({keep(name), Bars, {quoted(count), quoted(d + u' ')}, {count, d}});
        } else if (name.startsWith(QLatin1String("ChArV"))) {
            const char* v = i == 23 ? "2" : "1";
            rows.push_back({keep(name), Check, {v}, {v}});
        } else if (name.startsWith(QLatin1String("TxLv")))
            text(name, QStringLiteral("%1.%2").arg(1 + i / 10).arg(i % 10));
        else if (name.startsWith(QLatin1String("txtMf")))
            text(name, QStringLiteral("0.%1").arg(80 + i));
        else if (name.startsWith(QLatin1String("TxtRes")))
            text(name, name == QLatin1String("TxtRes3") ? QStringLiteral("Sí") : QStringLiteral("1.0") + name.back());
        else
            ADD_FAILURE() << "no value for " << name.toStdString();
    }
    return rows;
}

// Band pictures of a direction: which one shows, with which tab.
void expectBand(ForjadoPlaca& f, int shown)
{
    const int other = shown % 2 == 0 ? shown + 1 : shown - 1;
    EXPECT_TRUE(f.PctViga(shown)->visible()) << shown;
    EXPECT_TRUE(f.LbBAnda(shown)->visible()) << shown;
    EXPECT_FALSE(f.CmBanda(shown)->visible()) << shown;
    EXPECT_FALSE(f.PctViga(other)->visible()) << shown;
    EXPECT_FALSE(f.LbBAnda(other)->visible()) << shown;
    EXPECT_TRUE(f.CmBanda(other)->visible()) << shown;
}

using WaffleSlab = FloorsWindow<frmForjRet>;
using SolidSlab = FloorsWindow<frmForMaci>;

} // namespace

TEST_F(WaffleSlab, StoredControlsFollowTheTableOfOrders)
{
    ASSERT_EQ(expandOrder(kOrderHR).size(), 96);
    EXPECT_EQ(frmForjRet::OrdenControles(), expandOrder(kOrderHR));
    EXPECT_EQ(createdStored(window()), expandOrder(kOrderHR));
    ASSERT_EQ(expandOrder(kOrderHQ).size(), 89);
    EXPECT_EQ(frmForMaci::OrdenControles(), expandOrder(kOrderHQ));
    EXPECT_EQ(createdStored(platform::Forms::get<frmForMaci>()), expandOrder(kOrderHQ));
}

TEST_F(WaffleSlab, FreshWindowShowsTheRoofPanelAroundACentreColumn)
{
    frmForjRet& f = window();
    EXPECT_EQ(f.caption(), "Forjados Reticular");
    EXPECT_EQ(f.control(QStringLiteral("Frm1")).get(QStringLiteral("Caption")), "Forjado Reticular");
    EXPECT_EQ(f.txtTitulo->text(), "Forjado Reticular 01");
    EXPECT_EQ(f.CmbPlanta->list(0), "M17");
    EXPECT_EQ(f.Combo1->text(), "Ninguna");
    EXPECT_EQ(f.CmbRecub->text(), "30");
    EXPECT_EQ(f.cmbTipoFor->text(), "Recuperable");
    EXPECT_TRUE(f.OpPosPil(0)->value());
    EXPECT_TRUE(f.PctFRPlan(0)->visible());
    EXPECT_FALSE(f.PctFRPlan(1)->visible());
    EXPECT_FALSE(f.PctCerr->visible());
    EXPECT_EQ(f.txtForj(5)->text(), "6.00");
    EXPECT_EQ(f.txtForj(9)->text(), "1.20");
    EXPECT_EQ(f.txtForj(4)->text(), "30");
    EXPECT_TRUE(f.txtForj(4)->locked());
    EXPECT_EQ(f.TxtQ(0)->text(), "800");
    EXPECT_TRUE(f.OpAncho(1)->value());
    EXPECT_FALSE(f.UCfrFor->visible());
    EXPECT_FALSE(f.UCfrRes->visible());
    EXPECT_EQ(f.CmBanda(2)->caption(), "B. central");
    expectBand(f, 1);
    expectBand(f, 3);
    for (int i = 1; i <= 23; i += 2)
        EXPECT_FALSE(f.UCArVig(i)->visible()) << i;
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(WaffleSlab, BandTabsShowOneBandPerDirection)
{
    frmForjRet& f = window();
    f.CmBanda(0)->click();
    expectBand(f, 0);
    expectBand(f, 3);   // the other direction keeps its band
    f.CmBanda(2)->click();
    expectBand(f, 2);
    f.CmBanda(1)->click();
    expectBand(f, 1);
    expectBand(f, 2);
    f.CmBanda(3)->click();
    expectBand(f, 3);
}

TEST_F(WaffleSlab, OptionalBarGroupsShowWhileTickedAndTheirLinesFollow)
{
    frmForjRet& f = window();
    const long present = platform::RGB(128, 128, 128), absent = platform::RGB(180, 192, 176);
    for (int i = 1; i <= 23; i += 2) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.LnAv(i)->borderColor, absent);
        f.ChArV(i)->setValue(1);
        EXPECT_TRUE(f.UCArVig(i)->visible());
        EXPECT_EQ(f.LnAv(i)->borderColor, present);
        EXPECT_TRUE(f.UCArVig(i - 1)->visible());   // the group beside it is always there
        f.ChArV(i)->setValue(2);                     // grey: not ticked
        EXPECT_FALSE(f.UCArVig(i)->visible());
        EXPECT_EQ(f.LnAv(i)->borderColor, absent);
    }
}

TEST_F(WaffleSlab, StoreyGivesThePartitionsInBothWindows)
{
    const std::pair<int, const char*> cases[] = {{1, "Tabiques"}, {0, "Ninguna"}, {3, "Tabiques"},
                                                 {4, "Ninguna"},  {2, "Tabiques"}, {5, "Ninguna"}};
    for (ForjadoPlaca* f : {static_cast<ForjadoPlaca*>(&window()),
                            static_cast<ForjadoPlaca*>(&platform::Forms::get<frmForMaci>())}) {
        ASSERT_EQ(f->CmbPlanta->listCount(), 6);
        for (const auto& [storey, partitions] : cases) {
            f->CmbPlanta->setListIndex(storey);
            EXPECT_EQ(f->Combo1->text(), partitions) << f->name().toStdString() << " " << storey;
        }
    }
}

TEST_F(WaffleSlab, PositionSketchesTotalDepthAndTheSectionPanel)
{
    frmForjRet& f = window();
    for (int k : {2, 1, 0}) {
        f.OpPosPil(k)->setValue(true);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(f.PctFRPlan(j)->visible(), j == k) << k;
        EXPECT_EQ(f.PctCerr->visible(), k != 0);
    }
    f.txtForj(2)->setText(QStringLiteral("20"));
    EXPECT_EQ(f.txtForj(4)->text(), " 25");
    f.txtForj(3)->setText(QStringLiteral("7"));
    EXPECT_EQ(f.txtForj(4)->text(), " 27");
    // A span changes nothing else.
    f.txtForj(6)->setText(QStringLiteral("8"));
    EXPECT_EQ(f.txtForj(4)->text(), " 27");
    EXPECT_EQ(f.txtForj(5)->text(), "6.00");

    f.Command1->click();
    EXPECT_TRUE(f.UCfrFor->visible());
    EXPECT_FALSE(f.Frm1->enabled());
    EXPECT_FALSE(f.Picture1->enabled());
    f.cmbTipoFor->setListIndex(1);
    EXPECT_TRUE(f.PtFor(1)->visible());
    EXPECT_FALSE(f.PtFor(0)->visible());
    f.Command3->click();
    EXPECT_FALSE(f.UCfrFor->visible());
    EXPECT_TRUE(f.Frm1->enabled());
    EXPECT_TRUE(f.Picture1->enabled());
}

TEST_F(WaffleSlab, VersionThreeSlabsConvertWithEveryStoredValue)
{
    const QString waffle = QStringLiteral("Reticular planta baja"), solid = QStringLiteral("Losa 2");
    addElement(QStringLiteral("HR"), plateRows(true), waffle);
    addElement(QStringLiteral("HQ"), plateRows(false), solid);

    frmForjRet& f = window();
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(lines(readFile(path(waffle + ".~HR"))), expectedTabLines(plateRows(true), waffle));
    EXPECT_EQ(f.Lbvers->caption(), "vers:  3.01");
    const controls::CalculationData& c = controls::Calc;
    EXPECT_EQ(c.TituloElem, waffle);
    EXPECT_FLOAT_EQ(c.AuxCoef, 1.5f);
    EXPECT_FLOAT_EQ(c.CargaPerm, 0.50f);   // the ground floor
    EXPECT_FLOAT_EQ(c.CargaVar, 0.40f);
    EXPECT_FLOAT_EQ(c.Fck, 3000);
    EXPECT_FLOAT_EQ(c.Fcd, 1000);          // reduced control
    EXPECT_FLOAT_EQ(c.Fyd, float(0.75 * 41000 / 1.15));
    EXPECT_NEAR(c.GammaFMedio, (1.6 * 0.5 + 1.8 * 0.4) / 0.9, 1e-6);
    EXPECT_EQ(building::CalcPilar.CtlForm, 0);
    // The results panel stays over the disabled window until it is closed.
    EXPECT_TRUE(f.UCfrRes->visible());
    EXPECT_FALSE(f.Frm1->enabled());
    EXPECT_FALSE(f.Picture1->enabled());
    // The stored values are drawn: the corner sketch, the grey group absent.
    EXPECT_TRUE(f.PctFRPlan(2)->visible());
    EXPECT_TRUE(f.PtFor(1)->visible());
    EXPECT_TRUE(f.UCArVig(21)->visible());
    EXPECT_FALSE(f.UCArVig(23)->visible());
    f.Command2->click();
    EXPECT_FALSE(f.UCfrRes->visible());
    EXPECT_TRUE(f.Frm1->enabled());
    EXPECT_TRUE(f.Picture1->enabled());

    frmForMaci& m = platform::Forms::get<frmForMaci>();
    ASSERT_EQ(m.List1->listCount(), 1);
    ASSERT_TRUE(m.ConvertElement(0));
    EXPECT_EQ(lines(readFile(path(solid + ".~HQ"))), expectedTabLines(plateRows(false), solid));
    EXPECT_FLOAT_EQ(c.AuxCoef, 1.5f);
    EXPECT_TRUE(m.UCfrRes->visible());
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(SolidSlab, ZeroLoadsStillSave)
{
    core::Datos.PesoPropP[0] = core::Datos.CargaPermP[0] = core::Datos.SobrUsoP[0] = core::Datos.TabiqNieveP[0] = 0;
    frmForMaci& f = window();
    f.CmdCalcular_Click();
    EXPECT_TRUE(f.lastSaveDone());
    EXPECT_TRUE(QFile::exists(path("Forjado Macizo 01.~HQ")));
    EXPECT_FLOAT_EQ(controls::Calc.GammaFMedio, controls::Calc.GammaG);
    EXPECT_FLOAT_EQ(controls::Calc.AuxCoef, 0.8f);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(SolidSlab, SiProjectOpensTheSolidSlabAndConvertsIt)
{
    core::Units.SistUnidades = 0;
    frmForMaci& f = window();
    EXPECT_EQ(f.caption(), "Forjados Macizos");
    EXPECT_EQ(f.control(QStringLiteral("Frm1")).get(QStringLiteral("Caption")), "Forjado Reticular");
    EXPECT_EQ(f.txtCanto->text(), "20");
    EXPECT_TRUE(f.lbSI(0)->visible());
    EXPECT_FALSE(f.lbST(0)->visible());
    EXPECT_EQ(f.TxtQ(0)->text(), "8");   // 800 kg/m are 8 kN/m
    // An element saved in the SI project: 15 kN/m.
    addElement(QStringLiteral("HQ"), plateRows(false, QStringLiteral("15")), QStringLiteral("Losa SI"));
    platform::Forms::reset();
    frmForMaci& g = window();
    ASSERT_TRUE(g.ConvertElement(0));
    EXPECT_EQ(lines(readFile(path("Losa SI.~HQ"))), expectedTabLines(plateRows(false, "15"), QStringLiteral("Losa SI")));
    EXPECT_FLOAT_EQ(controls::Calc.AuxCoef, 1.5f);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(WaffleSlab, PicturesOfLoadedSlabsForALook)
{
    addElement(QStringLiteral("HR"), plateRows(true), QStringLiteral("R-1"));
    frmForjRet& f = window();
    f.List1->setListIndex(0);
    lookAt(f, QStringLiteral("frmForjRet.png"));
    f.Command1->click();
    lookAt(f, QStringLiteral("frmForjRet-forjado.png"));
    f.Command3->click();
    f.CmdCalcular_Click();
    lookAt(f, QStringLiteral("frmForjRet-resultados.png"));
    addElement(QStringLiteral("HQ"), plateRows(false), QStringLiteral("M-1"));
    frmForMaci& m = platform::Forms::get<frmForMaci>();
    m.List1->setListIndex(0);
    m.CmBanda(0)->click();
    lookAt(m, QStringLiteral("frmForMaci.png"));
}
