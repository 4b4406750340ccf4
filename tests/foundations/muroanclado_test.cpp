// The anchored wall window: control order, anchors and pictures by the
// number of basements, the load boxes rewritten at load, the footing width,
// the single moment arrow, the soil presets, the hypothesis list, the
// information panels and the conversion of a version-3 element.
#include "foundation_support.h"

#include "foundations/frmMuroAnclado.h"
#include "platform/forms/Twips.h"

using namespace foundation_test;
using foundations::frmMuroAnclado;

namespace {

// Values such as core::Storeys.NumSotanos must be set before the first call of window(), because
// the tests rely on the form reading them when it loads.
struct Anclado : Project {
    frmMuroAnclado& window() { return platform::Forms::get<frmMuroAnclado>(); }
};

// Shorthand for the stored order: expandOrder() turns a range or list into single names, so
// TxCotaMuro(0..11) stands for twelve entries. UCArmMuro appears in two runs, 15 down to 0 and
// later 4 to 14, and that irregular order has to be kept as it is.
const char* kOrder =
    "TxtQ(4) T | txtAng(0) T | txtSep(0) T | txtSep(1) T | txtAng(1) T | TxtQ(5) T | txtSep(2) T | txtAng(2) T | "
    "TxtQ(6) T | txtSep(3) T | txtAng(3) T | TxtQ(7) T | Check2 K | TxtQ(2) T | Check1 K | TxtQ(3) T | "
    "TxtAngulo T | TxtDensidad T | CmbTalud C | optEmpuje(0) O | optEmpuje(1) O | cmbTerz C | CheckFM K | "
    "TxtQ(1) T | TxtQ(0) T | TxtQ(8) T | txtTitulo T | TxCotaAlto T | TxCotaMuro(0..11) T | "
    "UCArmMuro(15,13,11,9,5,7,1,3,2,0) Z | UCArmZap(0) Z | UCArmZap(1) Z | UCArmMuro(4,6,8,10,12,14) Z | "
    "TxCotaAncho T | TxVuelo T | CmbSot C | CmbRecub C | cmbControl C | CmbAcero C | CmbHorm C | "
    "TxtRes1(3) T | TxtRes1(0) T | TxtRes1(1) T | TxtRes1(2) T";

} // namespace

TEST_F(Anclado, StoredControlsFollowTheFileOrder)
{
    const QStringList order = expandOrder(QString::fromLatin1(kOrder));
    // Guards the shorthand itself: a range that expands wrongly stops the test here, before the
    // two comparisons.
    ASSERT_EQ(order.size(), 69);
    // The declared list and the order found on the live window are checked separately, so a
    // control added to one and not the other shows up.
    EXPECT_EQ(frmMuroAnclado::OrdenControles(), order);
    EXPECT_EQ(storedOrder(window()), order);
}

// The project's number of basements decides the view at load, and a count picked in CmbSot then
// replaces it: entry 4 shows four anchor rows, entry 1 a single one.
TEST_F(Anclado, ThreeBasementsShowThreeAnchorRows)
{
    core::Storeys.NumSotanos = 3;
    frmMuroAnclado& f = window();
    // Anchor rows count from 0, so three basements show rows 0 to 2 and hide row 3.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(f.frmAnclaje(k)->visible(), k < 3) << k;
    EXPECT_TRUE(f.control("Image11").visible());
    EXPECT_TRUE(f.control("Image10").visible());
    EXPECT_TRUE(f.control("Image9").visible());
    EXPECT_FALSE(f.control("Image8").visible());
    // The crown group on Image5, 45 twips higher than in the basement wall.
    EXPECT_EQ(f.boceto().at("Image5").top, 2340);
    // The crown controls are placed relative to the top picture: with Image5 at 2340 the label
    // lands at 2340 - 445 - 195 = 1700 and the load box at 1670.
    EXPECT_EQ(f.boceto().at("lblControl(0)").top, 2340 - 445 - 195);
    EXPECT_EQ(f.boceto().at("TxtQ(8)").top, 2340 - 445 - 225);
    EXPECT_EQ(f.boceto().at("ImgMto").top, 2340 - 330);
    f.CmbSot->setListIndex(4);
    EXPECT_TRUE(f.frmAnclaje(3)->visible());
    EXPECT_TRUE(f.control("Image8").visible());
    // Four basements use another base, 735, and a smaller gap, 90 in place of 445, which puts the
    // label at 450.
    EXPECT_EQ(f.boceto().at("lblControl(0)").top, 735 - 90 - 195);
    f.CmbSot->setListIndex(1);
    EXPECT_FALSE(f.frmAnclaje(1)->visible());
    EXPECT_FALSE(f.control("Image10").visible());
}

TEST_F(Anclado, LoadBoxesAreRewrittenInTheRegionalFormat)
{
    // Set before the window loads, since the load boxes are written with the decimal sign in force
    // at that moment: 0.3 becomes "0,3", while a whole value such as 1 gets no decimals.
    Separator comma(",");
    frmMuroAnclado& f = window();
    EXPECT_EQ(f.TxtQ(8)->text(), "0,3");
    EXPECT_EQ(f.TxtQ(3)->text(), "1");
    EXPECT_EQ(f.TxtQ(2)->text(), "2,5");   // "2.50" from the project, rewritten
    EXPECT_EQ(f.TxtQ(4)->text(), "40");
    EXPECT_EQ(f.TxCotaAncho->text(), "90");
    EXPECT_TRUE(f.cmbTerz->visible());
    EXPECT_EQ(f.CmbTalud->listIndex(), 0);
    EXPECT_EQ(f.TxtDensidad->text(), "1800");
}

TEST_F(Anclado, FootingWidthMomentArrowHypothesisAndPresets)
{
    frmMuroAnclado& f = window();
    // The footing width is the wall plus its one toe, so 35 + 0 gives 35. A zero toe also brings
    // up ImageZd, and the footing bars receive the same width as a number.
    f.TxCotaMuro(0)->setText("35");
    f.TxVuelo->setText("0");
    EXPECT_EQ(f.TxCotaAncho->text(), "35");
    EXPECT_TRUE(f.control("ImageZd").visible());
    EXPECT_EQ(f.UCArmZap(0)->AnchoZap(), 35.0f);

    // There is one moment arrow for both signs; it disappears at zero, as the axial arrow does for
    // TxtQ(0).
    for (const char* m : {"-2", "2"}) {
        f.TxtQ(1)->setText(QString::fromLatin1(m));
        EXPECT_TRUE(f.ImgMto->visible()) << m;
    }
    f.TxtQ(1)->setText("0");
    EXPECT_FALSE(f.ImgMto->visible());
    f.TxtQ(0)->setText("0");
    EXPECT_FALSE(f.ImgAxil->visible());

    // Hiding cmbTerz must not reset it: entry 2 is still selected while optEmpuje(0) is on, and it
    // is there again when optEmpuje(1) brings the list back.
    f.cmbTerz->setListIndex(2);
    f.optEmpuje(0)->setValue(true);
    EXPECT_FALSE(f.cmbTerz->visible());
    EXPECT_EQ(f.cmbTerz->listIndex(), 2);
    f.optEmpuje(1)->setValue(true);
    EXPECT_TRUE(f.cmbTerz->visible());

    f.CmbTalud->setListIndex(1);   // "Arena", as the slope window writes it, cohesion in TxtQ(3)
    EXPECT_EQ(f.TxtDensidad->text(), "1700");
    EXPECT_EQ(f.TxtQ(3)->text(), "0");
    EXPECT_EQ(f.TxtAngulo->text(), "30");
    // Entry 4 writes a cohesion of 7.5. Going back to entry 0 writes nothing, so the boxes keep
    // the last preset's values as a starting point.
    f.CmbTalud->setListIndex(4);
    EXPECT_EQ(f.TxtQ(3)->text(), "7.5");
    f.CmbTalud->setListIndex(0);
    EXPECT_EQ(f.TxtQ(3)->text(), "7.5");
}

// An open panel disables the main frame, the exit button and UCframe1. Closing it has to put the
// controls back as they were, not simply enable them.
TEST_F(Anclado, InformationPanelsCentreAndLockTheWindowUntilClosed)
{
    frmMuroAnclado& f = window();
    f.show();
    f.List1->setEnabled(true);
    // Recorded before the panel opens, because the main button must return to this state,
    // whichever it was.
    const bool mainButton = f.CmdCalcular->enabled();
    f.ucOK2->raise("Click");
    EXPECT_TRUE(f.UCSuelo->visible());
    EXPECT_FALSE(f.Frm1->enabled());
    EXPECT_FALSE(f.CmdSalir->enabled());
    EXPECT_FALSE(f.UCframe1->enabled());
    // The form's frame is measured in pixels and the panel in twips, hence the conversion. The
    // tolerance of 15 twips is one pixel at 96 dpi.
    const double w = platform::PxToTwips(f.window()->frameGeometry().width());
    EXPECT_NEAR(f.UCSuelo->left(), (w - f.UCSuelo->width()) / 2, 15);
    f.UCOK1->raise("Click");
    EXPECT_FALSE(f.UCSuelo->visible());
    EXPECT_TRUE(f.Frm1->enabled());
    EXPECT_TRUE(f.CmdSalir->enabled());
    EXPECT_EQ(f.CmdCalcular->enabled(), mainButton);
    // The second panel has its own opener and closing button, and it locks the main frame in the
    // same way.
    f.UCsep->raise("Click");
    EXPECT_TRUE(f.UCfrSep->visible());
    EXPECT_FALSE(f.Frm1->enabled());
    f.UCOK3->raise("Click");
    EXPECT_TRUE(f.Frm1->enabled());
}

namespace {

// A full set of stored values in the order of kOrder. Decimal commas and points are mixed on
// purpose of the comparison ("43,5" and "3.1"), so a value rewritten on the way would differ from
// its row.
std::vector<Stored> ancladoRows()
{
    std::vector<Stored> rows{T("TxtQ(4)", "41"), T("txtAng(0)", "20"), T("txtSep(0)", "250"), T("txtSep(1)", "260"),
                             T("txtAng(1)", "21"), T("TxtQ(5)", "42"), T("txtSep(2)", "270"), T("txtAng(2)", "22"),
                             T("TxtQ(6)", "43,5"), T("txtSep(3)", "280"), T("txtAng(3)", "23"), T("TxtQ(7)", "44"),
                             K("Check2", 0), T("TxtQ(2)", "3.1"), K("Check1", 0), T("TxtQ(3)", "2,25"),
                             T("TxtAngulo", "28"), T("TxtDensidad", "1950"), C("CmbTalud", 4),
                             O("optEmpuje(0)", true), O("optEmpuje(1)", false), C("cmbTerz", 3), K("CheckFM", 0),
                             T("TxtQ(1)", "1"), T("TxtQ(0)", "15"), T("TxtQ(8)", "0,4"), T("txtTitulo", "x"),
                             T("TxCotaAlto", "65")};
    // Each index gets its own number, 400 to 411, so two boxes swapped by the conversion cannot go
    // unnoticed. The first, 400, plus the toe of 80 agrees with the stored width of 480.
    for (int i = 0; i <= 11; ++i)
        rows.push_back(T(QStringLiteral("TxCotaMuro(%1)").arg(i), QString::number(400 + i)));
    // The last value is 60 plus the index, 75 for UCArmMuro(15), which ties every bar control to
    // its own row.
    for (int i : {15, 13, 11, 9, 5, 7, 1, 3, 2, 0})
        rows.push_back(Z(QStringLiteral("UCArmMuro(%1)").arg(i), "3", "20", QByteArray::number(60 + i).constData()));
    rows.push_back(Z("UCArmZap(0)", "10", "16", "12"));
    rows.push_back(Z("UCArmZap(1)", "4", "12", "25"));
    for (int i : {4, 6, 8, 10, 12, 14})
        rows.push_back(Z(QStringLiteral("UCArmMuro(%1)").arg(i), "8", "8", QByteArray::number(60 + i).constData()));
    rows.push_back(T("TxCotaAncho", "480"));
    rows.push_back(T("TxVuelo", "80"));
    rows.push_back(C("CmbSot", 3));
    rows.push_back(C("CmbRecub", 11));
    rows.push_back(C("cmbControl", 3));
    rows.push_back(C("CmbAcero", 2));
    rows.push_back(C("CmbHorm", 0));
    for (int i : {3, 0, 1, 2})
        rows.push_back(T(QStringLiteral("TxtRes1(%1)").arg(i), ""));
    return rows;
}

} // namespace

// Selecting the stored entries could trigger their presets: CmbTalud 4 sits beside a cohesion of
// "2,25", although picking it by hand writes another one. The stored value has to win.
TEST_F(Anclado, VersionThreeElementConvertsWithEveryStoredValue)
{
    core::Units.SistUnidades = 0;   // a stored preset is not written again in the other unit system
    addElement(*this, ancladoRows(), "Muro A-1", "ZR");
    frmMuroAnclado& f = window();
    // Starts from one storey, so the three anchor rows seen below must come from the stored CmbSot
    // entry.
    f.CmbSot->setListIndex(1);
    ASSERT_TRUE(f.ConvertElement(0));
    // optEmpuje(0) is stored as set, so the list is hidden even though it has a stored entry of
    // its own.
    EXPECT_FALSE(f.cmbTerz->visible());
    EXPECT_TRUE(f.frmAnclaje(2)->visible());
    EXPECT_FALSE(f.frmAnclaje(3)->visible());
    EXPECT_EQ(lines(readFile(path("Muro A-1.~ZR"))), expectedTabLines(ancladoRows(), "Muro A-1"));
}

// Nothing is compared in the body; the picture is there to be looked at.
TEST_F(Anclado, PictureForALook)
{
    core::Storeys.NumSotanos = 3;
    grabForALook(window(), "frmMuroAnclado.png");
}
