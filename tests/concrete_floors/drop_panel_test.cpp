// The drop-panel window: control order, the fresh window and its storey
// list, the caisson rules, the rib width minimum, the rib shear boxes, the
// position defaults of the drop panel, the take-down against the reference
// values, the column image by the overhangs; a version-3 element converted
// with every stored value and its main-button values; zero inputs; a
// picture for a look.
#include "control_orders.h"
#include "floors_fixture.h"

#include "building/common/ColumnLoads.h"
#include "concrete_floors/frmAbaco.h"
#include "support/example_Project.h"
#include "support/forms_ShowActive.h"
#include "support/forms_TypeKeys.h"

#include <QCoreApplication>
#include <QFocusEvent>

#include <cmath>
#include <deque>
#include <functional>

using concrete_floors::frmAbaco;
using namespace floors_test;
using platform::Control;

namespace {

const QString kOrderHV = QStringLiteral(
    "txtTitulo T | CmbPlanta C | CmbRecub C | CmbControl C | CmbAcero C | CmbHorm C | cmbTipoFor C | "
    "txtForj(0..4) T | UCMall(0) M | UCArVig(0,1) D | UCArVig(2,3) D | ChMas1X K | ChMas1Y K | chkCercosX K | "
    "chkCercosY K | cmbCercos(0,1) C | UCArCer(0,1) S | OpPosPil(0..2) O | LePil(0..3) T | LePil(8..11) T | "
    "LePil(4..7) T | PilX T | PilY T | AbacoX T | AbacoY T | ChX(0) K | ChY(0) K | ChX(1) K | ChY(1) K | "
    "ArmX(0,1) D | ArmY(0,1) D | ChPun(0..2) K | ArmPunz(0..2) D | TxSep(0..2) T | TxtQ(0) T | TxtRes1 T | "
    "TxtRes2 T | TxtRes3 T");

// Every stored control with a value of its own: an edge column of the
// second storey under lost fillers, drop-panel sides not those of the
// position, some top bars and punching rows present and some not.
std::vector<Stored> dropRows()
{
    return {
        {"txtTitulo", Text, {}, {}},
        {"CmbPlanta", Combo, {"2"}, {"2"}},
        {"CmbRecub", Combo, {"4"}, {"4"}},       // "35"
        {"CmbControl", Combo, {"2"}, {"2"}},     // normal
        {"CmbAcero", Combo, {"1"}, {"1"}},       // B-400-S
        {"CmbHorm", Combo, {"1"}, {"4"}},        // the older grade list: HA-25
        {"cmbTipoFor", Combo, {"1"}, {"1"}},     // lost fillers
        {"txtForj(0)", Text, {"\"11\""}, {"11"}},
        {"txtForj(1)", Text, {"\"72\""}, {"72"}},
        {"txtForj(2)", Text, {"\"30\""}, {"30"}},
        {"txtForj(3)", Text, {"\"6\""}, {"6"}},
        {"txtForj(4)", Text, {"\" 36\""}, {" 36"}},
        {"UCMall(0)", Mesh, {"\"6\"", "\"25\""}, {"6", "25"}},
        {"UCArVig(0)", Bars, {"\"2\"", "\"16 \""}, {"2", "16"}},
        {"UCArVig(1)", Bars, {"\"1\"", "\"12 \""}, {"1", "12"}},
        {"UCArVig(2)", Bars, {"\"3\"", "\"14 \""}, {"3", "14"}},
        {"UCArVig(3)", Bars, {"\"1\"", "\"10 \""}, {"1", "10"}},
        {"ChMas1X", Check, {"1"}, {"1"}},
        {"ChMas1Y", Check, {"1"}, {"1"}},
        {"chkCercosX", Check, {"1"}, {"1"}},
        {"chkCercosY", Check, {"1"}, {"1"}},
        {"cmbCercos(0)", Combo, {"0"}, {"0"}},   // "Celosía", not the "Greca" a tick gives
        {"cmbCercos(1)", Combo, {"0"}, {"0"}},
        {"UCArCer(0)", Stirrups, {"\"2\"", "\"6 \"", "\"15\""}, {"2", "6", "15"}},
        {"UCArCer(1)", Stirrups, {"\"2\"", "\"8 \"", "\"20\""}, {"2", "8", "20"}},
        {"OpPosPil(0)", Option, {"#FALSE#"}, {"False"}},
        {"OpPosPil(1)", Option, {"#TRUE#"}, {"True"}},
        {"OpPosPil(2)", Option, {"#FALSE#"}, {"False"}},
        {"LePil(0)", Text, {"\"6.50\""}, {"6.50"}},
        {"LePil(1)", Text, {"\"6.60\""}, {"6.60"}},
        {"LePil(2)", Text, {"\"6.70\""}, {"6.70"}},
        {"LePil(3)", Text, {"\"6.80\""}, {"6.80"}},
        {"LePil(8)", Text, {"\"7.20\""}, {"7.20"}},
        {"LePil(9)", Text, {"\"0.00\""}, {"0.00"}},
        {"LePil(10)", Text, {"\"7.40\""}, {"7.40"}},
        {"LePil(11)", Text, {"\"7,50\""}, {"7,50"}},
        {"LePil(4)", Text, {"\"6.10\""}, {"6.10"}},
        {"LePil(5)", Text, {"\"6.20\""}, {"6.20"}},
        {"LePil(6)", Text, {"\"0.40\""}, {"0.40"}},
        {"LePil(7)", Text, {"\"0.30\""}, {"0.30"}},
        {"PilX", Text, {"\"0.35\""}, {"0.35"}},
        {"PilY", Text, {"\"0.40\""}, {"0.40"}},
        {"AbacoX", Text, {"\"2.60\""}, {"2.60"}},   // not the edge's 2.4 x 1.6
        {"AbacoY", Text, {"\"1.80\""}, {"1.80"}},
        {"ChX(0)", Check, {"1"}, {"1"}},
        {"ChY(0)", Check, {"1"}, {"1"}},
        {"ChX(1)", Check, {"0"}, {"0"}},           // its bars do not count
        {"ChY(1)", Check, {"1"}, {"1"}},
        {"ArmX(0)", Bars, {"\"4\"", "\"12 \""}, {"4", "12"}},
        {"ArmX(1)", Bars, {"\"3\"", "\"16 \""}, {"3", "16"}},
        {"ArmY(0)", Bars, {"\"5\"", "\"10 \""}, {"5", "10"}},
        {"ArmY(1)", Bars, {"\"2\"", "\"20 \""}, {"2", "20"}},
        {"ChPun(0)", Check, {"1"}, {"1"}},
        {"ChPun(1)", Check, {"0"}, {"0"}},
        {"ChPun(2)", Check, {"1"}, {"1"}},
        {"ArmPunz(0)", Bars, {"\"8\"", "\"8 \""}, {"8", "8"}},
        {"ArmPunz(1)", Bars, {"\"6\"", "\"10 \""}, {"6", "10"}},
        {"ArmPunz(2)", Bars, {"\"4\"", "\"12 \""}, {"4", "12"}},
        {"TxSep(0)", Text, {"\"0.12\""}, {"0.12"}},
        {"TxSep(1)", Text, {"\"0.18\""}, {"0.18"}},
        {"TxSep(2)", Text, {"\"0.20\""}, {"0.20"}},
        {"TxtQ(0)", Text, {"\"950\""}, {"950"}},
        {"TxtRes1", Text, {"\"1.40\""}, {"1.40"}},
        {"TxtRes2", Text, {"\"1.10\""}, {"1.10"}},
        {"TxtRes3", Text, {"\"0.95\""}, {"0.95"}},
    };
}

// The user leaves the rib width box.
void leaveRibWidth(frmAbaco& f) { ASSERT_TRUE(testsupport::LeaveByTab(*f.txtForj(0))); }

double capacity(int bars, double diameter, double fyd) { return bars * 3.14159265358979 * std::pow(diameter / 2000, 2) * fyd; }

void expectNear(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, std::max(1e-4 * std::abs(expected), 1e-6)) << what;
}

using DropPanel = FloorsWindow<frmAbaco>;

} // namespace

TEST_F(DropPanel, StoredControlsFollowTheTableOfOrders)
{
    ASSERT_EQ(expandOrder(kOrderHV).size(), 65);
    EXPECT_EQ(frmAbaco::OrdenControles(), expandOrder(kOrderHV));
    EXPECT_EQ(createdStored(window()), expandOrder(kOrderHV));
    ASSERT_EQ(dropRows().size(), 65u);
    EXPECT_EQ(rowNames(dropRows()), expandOrder(kOrderHV));
}

TEST_F(DropPanel, FreshWindowShowsACentreColumnWithItsDropPanel)
{
    frmAbaco& f = window();
    EXPECT_EQ(f.caption(), "Abacos de Hormigón Armado");
    EXPECT_EQ(f.control(QStringLiteral("Frm1")).get(QStringLiteral("Caption")), "Pilares Hormigón Armado");
    EXPECT_EQ(f.txtTitulo->text(), "Abaco 01");
    // Levels 1 .. 5: no roof entry.
    ASSERT_EQ(f.CmbPlanta->listCount(), 5);
    EXPECT_EQ(f.CmbPlanta->list(0), "M1 2");
    EXPECT_EQ(f.CmbPlanta->list(2), "M2");
    EXPECT_EQ(f.CmbPlanta->list(3), "M3-1");
    EXPECT_EQ(f.CmbRecub->text(), "30");
    EXPECT_EQ(f.CmbControl->text(), "Idem gral.");
    EXPECT_EQ(f.cmbTipoFor->text(), "Recuperable");
    EXPECT_TRUE(f.Iniciado);
    EXPECT_TRUE(f.OpPosPil(0)->value());
    EXPECT_TRUE(f.Ptpilar(0)->visible());
    EXPECT_TRUE(f.PtAbaco(0)->visible());
    EXPECT_EQ(f.AbacoX->text(), "2.4");
    EXPECT_EQ(f.AbacoY->text(), "2.4");
    EXPECT_EQ(f.LePil(9)->text(), "0.50");
    EXPECT_EQ(f.PilX->text(), "0.30");
    EXPECT_EQ(f.TxSep(1)->text(), "0.15");
    EXPECT_EQ(f.txtForj(4)->text(), " 30");
    EXPECT_TRUE(f.txtForj(4)->locked());
    EXPECT_EQ(f.TxtQ(0)->text(), "800");
    EXPECT_FALSE(f.PctCerr->visible());
    EXPECT_TRUE(f.PctSecc(0)->visible());
    EXPECT_TRUE(f.ArmX(0)->visible());
    EXPECT_FALSE(f.ArmX(1)->visible());
    EXPECT_FALSE(f.UCArCer(0)->visible());
    // The take-down ran for the top column: the roof's loads, 7 m spans.
    expectNear(building::CalcPilar.AxilPilar, 49 * (1.5 * 0.45 + 1.6 * 0.18), "AxilPilar");
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(DropPanel, ThreeStoreysWithoutBasementListThreeEntries)
{
    core::Storeys.NumSotanos = 0;
    frmAbaco& f = window();
    ASSERT_EQ(f.CmbPlanta->listCount(), 3);
    EXPECT_EQ(f.CmbPlanta->list(0), "M1 2");
    EXPECT_EQ(f.CmbPlanta->list(1), "M1 1");
    EXPECT_EQ(f.CmbPlanta->list(2), "M2");
    f.CmbPlanta->setListIndex(2);   // the ground-floor entry carries floor 2
    EXPECT_FLOAT_EQ(building::CalcPilar.SumaCargaG, 0.50f);
    EXPECT_FLOAT_EQ(building::CalcPilar.SumaCargaQ, 0.30f);
}

TEST_F(DropPanel, PositionGivesTheDropPanelItsSides)
{
    platform::setDecimalSeparator(QStringLiteral(","));
    frmAbaco& f = window();
    struct Row {
        int position;
        const char *x, *y;
    };
    for (const Row& r : {Row{1, "2,4", "1,6"}, Row{2, "1,6", "1,6"}, Row{0, "2,4", "2,4"}}) {
        SCOPED_TRACE(r.position);
        f.AbacoX->setText(QStringLiteral("9"));
        f.OpPosPil(r.position)->setValue(true);
        EXPECT_EQ(f.AbacoX->text(), r.x);
        EXPECT_EQ(f.AbacoY->text(), r.y);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(f.PtAbaco(k)->visible(), k == r.position);
        EXPECT_EQ(f.PctCerr->visible(), r.position != 0);
        EXPECT_EQ(f.PctSecc(1)->visible(), r.position != 0);
        // PilY beside the column image, PilX under it.
        const Control* img = f.ImgPilar(r.position);
        EXPECT_DOUBLE_EQ(f.PilY->left(), img->left() + img->width() + 60);
        EXPECT_DOUBLE_EQ(f.PilX->top(), img->top() + img->height() + 30);
    }
}

TEST_F(DropPanel, CaissonTypeRulesAndTheRibWidthMinimum)
{
    frmAbaco& f = window();
    f.OpPosPil(1)->setValue(true);
    f.cmbTipoFor->setListIndex(2);   // no caissons: a solid slab
    EXPECT_FALSE(f.txtForj(4)->locked());
    for (int k = 0; k <= 3; ++k)
        EXPECT_FALSE(f.txtForj(k)->visible()) << k;
    EXPECT_FALSE(f.FrNervios->visible());
    EXPECT_FALSE(f.UCMall(0)->visible());
    EXPECT_TRUE(f.Label15->visible());
    EXPECT_FALSE(f.AbacoX->visible());
    EXPECT_FALSE(f.AbacoY->visible());
    EXPECT_FALSE(f.TxtRes3->visible());
    EXPECT_FALSE(f.LbCortante->visible());
    EXPECT_TRUE(f.PtAbaco(4)->visible());
    EXPECT_TRUE(f.PtFor(2)->visible());
    f.txtForj(4)->setText(QStringLiteral("45"));
    f.txtForj(2)->setText(QStringLiteral("27"));
    EXPECT_EQ(f.txtForj(4)->text(), "45");
    // A rib width stays as typed without caissons.
    f.txtForj(0)->setText(QStringLiteral("8"));
    leaveRibWidth(f);
    EXPECT_EQ(f.txtForj(0)->text(), "8");

    // Caissons again: the depth computed, the sides kept (they follow the
    // position alone), the rib width raised to the type's minimum.
    f.AbacoX->setText(QStringLiteral("3"));
    f.cmbTipoFor->setListIndex(1);
    EXPECT_EQ(f.txtForj(0)->text(), "10");
    EXPECT_EQ(f.txtForj(4)->text(), " 32");
    EXPECT_TRUE(f.txtForj(4)->locked());
    EXPECT_TRUE(f.AbacoX->visible());
    EXPECT_EQ(f.AbacoX->text(), "3");
    EXPECT_EQ(f.AbacoY->text(), "1.6");
    EXPECT_TRUE(f.TxtRes3->visible());
    EXPECT_TRUE(f.PtAbaco(1)->visible());
    f.txtForj(0)->setText(QStringLiteral("8"));
    leaveRibWidth(f);
    EXPECT_EQ(f.txtForj(0)->text(), "10");
    f.cmbTipoFor->setListIndex(0);
    EXPECT_EQ(f.txtForj(0)->text(), "12");
    f.txtForj(0)->setText(QStringLiteral("8"));
    leaveRibWidth(f);
    EXPECT_EQ(f.txtForj(0)->text(), "12");
    // A width above the minimum stays, whatever the type.
    f.cmbTipoFor->setListIndex(1);
    f.txtForj(0)->setText(QStringLiteral("11"));
    EXPECT_EQ(f.txtForj(0)->text(), "11");
    f.cmbTipoFor->setListIndex(0);
    EXPECT_EQ(f.txtForj(0)->text(), "12");
    f.txtForj(0)->setText(QStringLiteral("14"));
    leaveRibWidth(f);
    f.cmbTipoFor->setListIndex(1);
    EXPECT_EQ(f.txtForj(0)->text(), "14");
}

TEST_F(DropPanel, RibShearReinforcementAlwaysLeavesGreca)
{
    frmAbaco& f = window();
    for (int d = 0; d < 2; ++d) {
        platform::CheckBox* box = d == 0 ? f.chkCercosX.get() : f.chkCercosY.get();
        box->setValue(1);
        EXPECT_TRUE(f.UCArCer(d)->visible());
        EXPECT_TRUE(f.cmbCercos(d)->visible());
        EXPECT_EQ(f.cmbCercos(d)->text(), "Greca");
        f.cmbCercos(d)->setListIndex(0);
        box->setValue(0);
        EXPECT_FALSE(f.UCArCer(d)->visible());
        EXPECT_FALSE(f.cmbCercos(d)->visible());
        EXPECT_EQ(f.cmbCercos(d)->text(), "Greca");
    }
    f.ChMas1Y->setValue(1);
    EXPECT_TRUE(f.UCArVig(3)->visible());
    EXPECT_FALSE(f.UCArVig(1)->visible());
    f.ChY(1)->setValue(1);
    EXPECT_TRUE(f.ArmY(1)->visible());
    f.ChPun(2)->setValue(1);
    EXPECT_TRUE(f.ArmPunz(2)->visible());
    EXPECT_FALSE(f.ArmPunz(1)->visible());
}

TEST_F(DropPanel, TakeDownGivesTheReferenceValuesOfTheSecondStorey)
{
    frmAbaco& f = window();
    f.CmbPlanta->setListIndex(2);
    struct Row {
        int position;
        double cerram, mx, my, axil;
    };
    const building::DatosPilar& p = building::CalcPilar;
    for (const Row& r : {Row{0, 0, 0, 0, 60.27}, Row{1, 5.6, 9.384375, 0, 37.8875}, Row{2, 6.4, 6.3125, 6.3125, 23.696875}}) {
        SCOPED_TRACE(r.position);
        f.OpPosPil(r.position)->setValue(true);
        expectNear(controls::Calc.CargaPerm, 0.50, "CargaPerm");
        expectNear(controls::Calc.CargaVar, 0.30, "CargaVar");
        expectNear(p.CargaCerram, r.cerram, "CargaCerram");
        expectNear(p.MomentoX, r.mx, "MomentoX");
        expectNear(p.MomentoY, r.my, "MomentoY");
        expectNear(p.AxilPilar, r.axil, "AxilPilar");
        EXPECT_EQ(p.PosicionPilar, r.position + 1);
    }
    // The enclosure box runs it again: 1600 kg/m doubles the corner's facade load.
    f.TxtQ(0)->setText(QStringLiteral("1600"));
    expectNear(p.CargaCerram, 12.8, "CargaCerram");

    // An edge column without overhang: the moment of the inner span alone,
    // and the column image flush with the slab edge in both sketches.
    f.OpPosPil(1)->setValue(true);
    f.LePil(9)->setText(QStringLiteral("0"));
    const double w = 1.5 * 0.5 + 1.6 * 0.3, wx = w * 7;
    expectNear(p.MomentoX, 0.3 * wx * 49 / 12, "MomentoX without overhang");
    EXPECT_DOUBLE_EQ(f.ImgPilar(1)->top(), 0);
    EXPECT_DOUBLE_EQ(f.ImgPilar(4)->top(), 0);
    EXPECT_DOUBLE_EQ(f.PilX->top(), f.ImgPilar(1)->height() + 30);
    f.LePil(9)->setText(QStringLiteral("0.8"));
    EXPECT_DOUBLE_EQ(f.ImgPilar(1)->top(), 300);
    // The corner's X overhang moves its image to the left edge.
    f.OpPosPil(2)->setValue(true);
    f.LePil(6)->setText(QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(f.ImgPilar(2)->left(), 0);
    EXPECT_DOUBLE_EQ(f.ImgPilar(5)->left(), 0);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(DropPanel, VersionThreeDropPanelConvertsWithEveryStoredValue)
{
    const QString title = QStringLiteral("Ábaco P-7");
    addElement(QStringLiteral("HV"), dropRows(), title);
    frmAbaco& f = window();
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(lines(readFile(path(title + ".~HV"))), expectedTabLines(dropRows(), title));
    EXPECT_EQ(f.Lbvers->caption(), "vers:  3.01");
    // The stored sides and rib options stand; the sketches follow the element.
    EXPECT_EQ(f.AbacoX->text(), "2.60");
    EXPECT_EQ(f.cmbCercos(0)->text(), "Celosía");
    EXPECT_TRUE(f.PtAbaco(1)->visible());
    EXPECT_TRUE(f.PtFor(1)->visible());
    EXPECT_TRUE(f.UCArVig(1)->visible());
    EXPECT_FALSE(f.ArmX(1)->visible());
    EXPECT_FALSE(f.ArmPunz(1)->visible());
    EXPECT_DOUBLE_EQ(f.ImgPilar(1)->top(), 0);   // no overhang beyond the edge column

    const controls::CalculationData& c = controls::Calc;
    const building::DatosPilar& p = building::CalcPilar;
    EXPECT_EQ(c.TituloElem, title);
    EXPECT_FLOAT_EQ(c.Fck, 2500);
    const double fyd = 41000 / 1.15;
    EXPECT_FLOAT_EQ(c.Fyd, float(fyd));
    EXPECT_NEAR(p.CapacidadArmX, capacity(4, 12, c.Fyd), 1e-3);
    EXPECT_NEAR(p.CapacidadArmY, capacity(5, 10, c.Fyd) + capacity(2, 20, c.Fyd), 1e-3);
    EXPECT_NEAR(p.DiamCerco[0], capacity(8, 8, c.Fyd), 1e-3);
    EXPECT_DOUBLE_EQ(p.DiamCerco[1], 0);
    EXPECT_NEAR(p.DiamCerco[2], capacity(4, 12, c.Fyd), 1e-3);
    EXPECT_DOUBLE_EQ(p.SepCerco[1], 0.18);
    EXPECT_FLOAT_EQ(p.LadoAbacoX, 2.6f);
    EXPECT_FLOAT_EQ(p.LadoAbacoY, 1.8f);
    EXPECT_FLOAT_EQ(c.CantoViga, 0.36f);
    EXPECT_FLOAT_EQ(c.Recubrimiento, 0.035f);
    // The take-down of the stored edge: floor 2, enclosure 950 kg/m, no overhang.
    EXPECT_EQ(p.PosicionPilar, 2);
    expectNear(p.CargaCerram, 0.95 * (7.40 + 7.50) / 2, "CargaCerram");
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(DropPanel, ZeroSpansLoadsAndEmptyBoxesStillSave)
{
    frmAbaco& f = window();
    for (int k = 0; k <= 11; ++k)
        f.LePil(k)->setText(QStringLiteral("0"));
    f.TxtQ(0)->setText(QString());
    f.OpPosPil(2)->setValue(true);
    f.AbacoX->setText(QString());
    f.TxSep(0)->setText(QStringLiteral("abc"));
    f.CmdCalcular_Click();
    EXPECT_TRUE(f.lastSaveDone());
    EXPECT_TRUE(QFile::exists(path("Abaco 01.~HV")));
    const building::DatosPilar& p = building::CalcPilar;
    EXPECT_FLOAT_EQ(p.AxilPilar, 0);
    EXPECT_FLOAT_EQ(p.MomentoX, 0);
    EXPECT_FLOAT_EQ(p.LadoAbacoX, 0);
    EXPECT_DOUBLE_EQ(p.SepCerco[0], 0);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(DropPanel, PictureOfALoadedDropPanelForALook)
{
    addElement(QStringLiteral("HV"), dropRows(), QStringLiteral("A-1"));
    frmAbaco& f = window();
    f.List1->setListIndex(0);
    lookAt(f, QStringLiteral("frmAbaco.png"));
    f.OpPosPil(2)->setValue(true);
    f.cmbTipoFor->setListIndex(2);
    lookAt(f, QStringLiteral("frmAbaco-ninguno.png"));
}

namespace {

// The example project's building with its drop panel A-1, at a centre column.
struct ExampleDropPanel : DropPanel {
    ExampleDropPanel()
    {
        testsupport::shareExampleBuildingData();
        testsupport::putExampleElement(project.path(), QStringLiteral("A-1"), QStringLiteral("HV"));
    }
    frmAbaco& picked()
    {
        platform::Forms::release(QStringLiteral("frmAbaco"));
        frmAbaco& f = window();
        f.List1->setListIndex(0);
        return f;
    }
};

} // namespace

// A drop-panel side typed over, key by key, stays through an edit of a box
// its default does not follow and gives way to the position's default when
// the position changes.
TEST_F(ExampleDropPanel, TypedSidesStayUntilThePositionChanges)
{
    using Edit = std::function<void(frmAbaco&)>;
    auto type = [](platform::TextBox* box, const char* text) { testsupport::TypeKeys(*box, QString::fromLatin1(text)); };
    const struct {
        const char* what;
        bool x;   // AbacoX, else AbacoY
        Edit other, own;
        const char* byDefault;
    } rows[] = {
        {"X; the caisson type, then the edge", true, [](frmAbaco& f) { f.cmbTipoFor->setListIndex(1); },
         [](frmAbaco& f) { f.OpPosPil(1)->setValue(true); }, "2.4"},
        {"Y; no caissons and caissons again, then the corner", false,
         [](frmAbaco& f) {
             f.cmbTipoFor->setListIndex(2);
             f.cmbTipoFor->setListIndex(0);
         },
         [](frmAbaco& f) { f.OpPosPil(2)->setValue(true); }, "1.6"},
        {"X; a span, the column, the enclosure and the storey, then the corner", true,
         [&](frmAbaco& f) {
             type(f.LePil(0), "6.00");
             type(f.PilX, "0.40");
             type(f.TxtQ(0), "900");
             f.CmbPlanta->setListIndex(2);
         },
         [](frmAbaco& f) { f.OpPosPil(2)->setValue(true); }, "1.6"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        frmAbaco& f = picked();
        ASSERT_TRUE(testsupport::ShowActive(f));
        platform::TextBox* side = r.x ? f.AbacoX.get() : f.AbacoY.get();
        type(side, "3.0");
        r.other(f);
        EXPECT_EQ(side->text(), "3.0");
        r.own(f);
        EXPECT_EQ(side->text(), r.byDefault);
    }
    EXPECT_TRUE(ui.prompts().empty());
}

// The rib width's minimum holds once the width is whole: the box left, Enter
// pressed in it, or CONVERTIR pressed; never at a key.
TEST_F(ExampleDropPanel, RibWidthIsHeldToItsMinimumOnceWhole)
{
    using testsupport::Leave;
    const struct {
        const char* typed;
        Leave leave;
        const char* shown;
    } rows[] = {{"8", Leave::Tab, "12"}, {"8", Leave::Return, "12"}, {"14", Leave::Return, "14"}, {"8", Leave::Stay, "8"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        frmAbaco& f = picked();
        ASSERT_TRUE(testsupport::ShowActive(f));
        testsupport::TypeKeys(*f.txtForj(0), QString::fromLatin1(r.typed), r.leave);
        EXPECT_EQ(f.txtForj(0)->text(), r.shown);
        if (r.leave == Leave::Stay) {
            f.CmdCalcular_Click();
            EXPECT_EQ(f.txtForj(0)->text(), "12");
            EXPECT_TRUE(lines(readFile(path("A-1.~HV"))).contains("txtForj(0) [TextBox]\t.Text\t12"));
        }
    }
    EXPECT_TRUE(ui.prompts().empty());
}
