// The basement wall window: control order, the storeys re-stacked for the
// number of basements, the heights taken from the project, the footing
// toes, the wall friction (with the cantilever wall's, which shares it),
// the backfill presets, the crown arrows and the conversion of a version-3
// element.
#include "foundation_support.h"

#include "core/Subrut.h"
#include "foundations/frmMuroCont.h"
#include "foundations/frmMuroH.h"
#include "support/forms_TypeKeys.h"

#include <QApplication>
#include <QClipboard>

using namespace foundation_test;
using foundations::frmMuroH;
using foundations::RectTw;

namespace {

// The storey heights go into the project data in the constructor, so they are there when the
// window first loads and copies them.
struct MuroH : Project {
    MuroH()
    {
        // Storey heights from the top storey (0) down to the deepest basement.
        const float heights[] = {3.0f, 2.7f, 2.8f, 2.9f, 3.2f};
        for (int i = 0; i < 5; ++i)
            core::Datos.AltPlanta[i] = heights[i];
    }
    frmMuroH& window() { return platform::Forms::get<frmMuroH>(); }
};

// TxVuelo(0) splits the run of TxCotaMuro between 7 and 8, and TxVuelo(1) comes only after the
// bars. The order has to stay as stored.
const char* kOrder =
    "TxtAngulo T | TxtDensidad T | CmbTerr C | Text1 T | OptDelta(2) O | OptDelta(1) O | OptDelta(0) O | Check2 K | "
    "TxtQ(2) T | Check1 K | CheckFM K | TxtQ(1) T | TxtQ(0) T | TxtQ(3) T | txtTitulo T | TxCotaAlto T | "
    "TxCotaAncho T | TxCotaMuro(0..7) T | TxVuelo(0) T | TxCotaMuro(8..11) T | "
    "UCArmMuro(15,13,11,9,5,7,1,3,2,0) Z | UCArmZap(0) Z | UCArmZap(1) Z | UCArmMuro(4,6,8,10,12,14) Z | "
    "TxVuelo(1) T | CmbSot C | CmbRecub C | cmbControl C | CmbAcero C | CmbHorm C | TxtRes1(0..2) T";

// Tells whether storey k, counted from 1 at the bottom, is on screen, by one sample of each kind
// of control. For k = 3 these are UCArmMuro(8), TxCotaMuro(6) and Image4. The lowest storey has no
// picture to test, as the formula would give Image0.
bool storeyShown(frmMuroH& f, int k)
{
    return f.UCArmMuro(4 * (k - 1))->visible() && f.TxCotaMuro(3 * (k - 1))->visible()
        && (k == 1 || f.control(QStringLiteral("Image%1").arg(2 * k - 2)).visible());
}

} // namespace

TEST_F(MuroH, StoredControlsFollowTheFileOrder)
{
    const QStringList order = expandOrder(QString::fromLatin1(kOrder));
    // A wrong expansion of the shorthand fails here, before the order is compared.
    ASSERT_EQ(order.size(), 57);
    EXPECT_EQ(frmMuroH::OrdenControles(), order);
    EXPECT_EQ(storedOrder(window()), order);
}

// Entry 0 of CmbSot takes the number of basements from the project, two here. The heights of all
// four storeys are filled in all the same, including the two that are hidden.
TEST_F(MuroH, TwoBasementProjectShowsTwoStoreysWithTheProjectsHeights)
{
    frmMuroH& f = window();
    EXPECT_EQ(f.CmbSot->listIndex(), 0);
    EXPECT_TRUE(storeyShown(f, 1));
    EXPECT_TRUE(storeyShown(f, 2));
    EXPECT_FALSE(storeyShown(f, 3));
    EXPECT_FALSE(storeyShown(f, 4));
    // Heights sit in every third box, 1, 4, 7 and 10, from the bottom up, while AltPlanta counts
    // from the top down: 3.2 m, the last entry, lands in the first box as 320.
    EXPECT_EQ(f.TxCotaMuro(1)->text(), "320");   // the deepest basement
    EXPECT_EQ(f.TxCotaMuro(4)->text(), "290");
    EXPECT_EQ(f.TxCotaMuro(7)->text(), "280");
    EXPECT_EQ(f.TxCotaMuro(10)->text(), "270");
    // The crown group sits on Image3 (top 3990).
    EXPECT_EQ(f.boceto().at("ImgAxil").top, 3990 - 465);
    // The ground line lies 30 below the top of the crown picture: 3990 + 30 = 4020.
    EXPECT_EQ(f.boceto().line("LnTierra").y1, 4020);
    EXPECT_EQ(f.boceto().at("Shape2").top, 3990 - 415);
    EXPECT_TRUE(f.CheckFM->enabled());
    EXPECT_TRUE(f.control("Image3").visible());
    // Clearing the check box removes the slab at the crown along with its dimension, and leaves
    // the slabs below it.
    f.CheckFM->setValue(0);
    EXPECT_FALSE(f.control("Image3").visible());
    EXPECT_FALSE(f.TxCotaMuro(5)->visible());
    EXPECT_TRUE(f.TxCotaMuro(2)->visible());   // the slab of a lower storey stays

    EXPECT_EQ(f.Text1->text(), "20");
    EXPECT_EQ(f.CmbRecub->text(), "50");
    EXPECT_EQ(f.TxtQ(2)->text(), "2.50");
    EXPECT_EQ(f.UCArmMuro(0)->Separacion(), "16");
    EXPECT_EQ(f.UCArmMuro(1)->Separacion(), "20");
    EXPECT_EQ(f.UCArmZap(0)->Separacion(), "20");
}

// The crown controls move with the highest storey shown. One and four basements are the two ends,
// each with its own base position.
TEST_F(MuroH, CrownGroupOffsetsForOneAndFourBasements)
{
    frmMuroH& f = window();
    f.CmbSot->setListIndex(1);
    EXPECT_EQ(f.boceto().at("lblSobr").top, 4955);
    EXPECT_EQ(f.boceto().at("TxtQ(3)").top, 4925);
    EXPECT_EQ(f.boceto().at("lbST(3)").top, 4955);
    // With a single storey the crown slab cannot be switched, so the check box is disabled.
    EXPECT_FALSE(f.CheckFM->enabled());
    EXPECT_FALSE(storeyShown(f, 2));

    f.CmbSot->setListIndex(4);
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(storeyShown(f, k)) << k;
    // Here the top picture is at 780, which puts the labels at 780 - 90 - 195 = 495 and the load
    // box at 480.
    EXPECT_EQ(f.boceto().at("lblSobr").top, 780 - 90 - 195);
    EXPECT_EQ(f.boceto().at("lbSI(3)").top, 780 - 90 - 195);
    EXPECT_EQ(f.boceto().at("TxtQ(3)").top, 780 - 75 - 225);
    EXPECT_EQ(f.boceto().at("ImgMtoMas").top, 780 - 300);
    EXPECT_EQ(f.boceto().at("Shape1").top, 810);
}

// Picking a count changes what is shown but keeps a typed height; going back to entry 0 reads the
// project's heights again and drops the 250.
TEST_F(MuroH, IdemGeneralRewritesTheHeightsAndACountKeepsThem)
{
    frmMuroH& f = window();
    f.TxCotaMuro(1)->setText("250");
    f.CmbSot->setListIndex(3);
    EXPECT_EQ(f.TxCotaMuro(1)->text(), "250");
    f.CmbSot->setListIndex(0);
    EXPECT_EQ(f.TxCotaMuro(1)->text(), "320");
}

// With no basements in the project the window opens on entry 1, not 0, and still shows one storey.
TEST_F(MuroH, ProjectWithoutBasementsShowsOneStorey)
{
    core::Storeys.NumSotanos = 0;
    frmMuroH& f = window();
    EXPECT_EQ(f.CmbSot->listIndex(), 1);
    EXPECT_FALSE(storeyShown(f, 2));
    EXPECT_EQ(f.boceto().at("lblSobr").top, 4955);
    // The index goes down as the storeys go up: 2.8 m gives 280 and the next, 2.7 m, gives 270.
    EXPECT_EQ(f.TxCotaMuro(1)->text(), "280");   // T = 3: from AltPlanta(2)
    EXPECT_EQ(f.TxCotaMuro(4)->text(), "270");
    EXPECT_EQ(f.TxCotaMuro(7)->text(), "260");   // AltPlanta(0) is not read
}

// A toe of zero swaps the footing picture and shifts the width box by 60. The shift has to happen
// on the change and not at every zero, or the box would creep sideways.
TEST_F(MuroH, BackfillToeReplacesTheFootingPictureOnceAndSetsTheWidth)
{
    frmMuroH& f = window();
    // A copy taken before anything moves, so that both the shift and the return can be measured
    // against it.
    const RectTw before = f.boceto().at("TxCotaAncho");
    f.TxVuelo(0)->setText("0");
    EXPECT_FALSE(f.ImageZ->visible());
    EXPECT_TRUE(f.ImageZd->visible());
    EXPECT_EQ(f.TxCotaAncho->text(), "90");   // wall 30 + other toe 60
    EXPECT_EQ(f.boceto().at("TxCotaAncho").left, before.left + 60);
    // An empty box is also zero, so the picture is already the right one and no second shift may
    // follow.
    f.TxVuelo(0)->setText("");
    EXPECT_EQ(f.boceto().at("TxCotaAncho").left, before.left + 60);   // moved once
    f.TxVuelo(0)->setText("45,5");
    EXPECT_TRUE(f.ImageZ->visible());
    EXPECT_EQ(f.boceto().at("TxCotaAncho").left, before.left);
    // 45.5 + 30 + 60 = 135.5, shown as 136. The footing bars receive the rounded figure too.
    EXPECT_EQ(f.TxCotaAncho->text(), "136");
    EXPECT_EQ(f.UCArmZap(0)->AnchoZap(), 136.0f);
    f.TxCotaMuro(0)->setText("40");
    // The wall is part of the sum: 40 + 45.5 + 60 = 145.5 gives 146.
    EXPECT_EQ(f.TxCotaAncho->text(), "146");
}

// Friction is two thirds of the angle at first and one third under OptDelta(1), with decimals
// dropped: 35 gives 23 and then 11. Under OptDelta(2) it no longer follows.
TEST_F(MuroH, FrictionFollowsTheAngleAndAClearedBoxGivesNone)
{
    frmMuroH& f = window();
    f.TxtAngulo->setText("35");
    EXPECT_EQ(f.Text1->text(), "23");
    f.OptDelta(1)->setValue(true);
    EXPECT_EQ(f.Text1->text(), "11");
    EXPECT_FALSE(f.Text1->enabled());
    f.TxtAngulo->setText("");   // cleared while typing a new value
    EXPECT_EQ(f.Text1->text(), "");
    f.TxtAngulo->setText("4");
    // A third of 4 is 1.33, shown as 1, so the link works again after the box has been empty.
    EXPECT_EQ(f.Text1->text(), "1");
    f.OptDelta(2)->setValue(true);
    EXPECT_TRUE(f.Text1->enabled());
    f.TxtAngulo->setText("45");
    // The box now belongs to the user: an angle of 45 leaves the 1 in place.
    EXPECT_EQ(f.Text1->text(), "1");
    EXPECT_TRUE(ui.prompts().empty());
}

namespace {

// The ways a value can reach the box. They may raise change events at different moments, so the
// friction is checked for each of them.
enum class Entrada { KeyByKey, Whole, Pasted };

// The ASSERT macros return from this helper alone, so after a failure the caller goes on to its
// own checks.
void enter(platform::TextBox& box, const QString& text, Entrada way)
{
    if (way != Entrada::Pasted) {
        ASSERT_TRUE(testsupport::EnterValue(box, text, way == Entrada::KeyByKey));
        return;
    }
    // Key events and focus need a window that is shown and active.
    ASSERT_TRUE(testsupport::ShowActive(box.form()));
    QApplication::clipboard()->setText(text);
    box.lineEdit()->setFocus();
    // The whole text is selected so that the paste replaces it; without this the new angle would
    // be added to the old one. Tab then completes the entry as a user would.
    box.lineEdit()->selectAll();
    QTest::keyClick(box.lineEdit(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box.lineEdit(), Qt::Key_Tab);
}

// The friction of a user-defined backfill under "Alto", from an angle of 30
// (friction 20), for each angle entered each way; the last, no number, is
// stored with no friction.
void frictionFollowsTheAngle(platform::Form& f, const QString& file)
{
    // A cast to a reference throws if the control is of another type, so a wrong name or type
    // cannot slip through as a null pointer.
    auto& angulo = dynamic_cast<platform::TextBox&>(f.control(QStringLiteral("TxtAngulo")));
    auto& delta = dynamic_cast<platform::TextBox&>(f.control(QStringLiteral("Text1")));
    ASSERT_TRUE(angulo.enabled());
    // Decimals are dropped towards zero: 12.5 gives 8.33 and so 8, and -35 gives -23.33 and so
    // -23, where rounding down would give -24. Comma and point are both accepted, and a text such
    // as "3a" counts as no number.
    const struct {
        const char* phi;
        const char* delta;
    } angles[] = {{"12,5", "8"}, {"12.5", "8"}, {"45", "30"}, {"-35", "-23"}, {"", ""}, {"3a", ""}};
    const std::pair<Entrada, const char*> ways[] = {
        {Entrada::KeyByKey, "typed key by key"}, {Entrada::Whole, "set whole"}, {Entrada::Pasted, "pasted"}};
    for (const auto& [way, how] : ways)
        for (const auto& a : angles) {
            if (way == Entrada::Pasted && !*a.phi)
                continue;   // nothing to paste
            // Going back to 30 and 20 before each entry makes sure that the friction checked
            // afterwards comes from the new angle and not from the previous one.
            angulo.setText(QStringLiteral("30"));
            ASSERT_EQ(delta.text(), "20");
            enter(angulo, QString::fromLatin1(a.phi), way);
            EXPECT_EQ(angulo.text(), a.phi) << how;
            EXPECT_EQ(delta.text(), a.delta) << how << " " << a.phi;
        }
    // The loops end with "3a" still in the box, so the save is tested with a text that is no
    // number: the angle is stored as typed and the friction stays empty.
    static_cast<controls::ElementForm&>(f).CmdCalcular_Click();
    const QStringList stored = lines(readFile(file));
    EXPECT_TRUE(stored.contains(QStringLiteral("TxtAngulo [TextBox]\t.Text\t3a")));
    EXPECT_TRUE(stored.contains(QStringLiteral("Text1 [TextBox]\t.Text\t")));
}

} // namespace

// The same checks run on both wall windows, since the rule for the friction is the same in each.
TEST_F(MuroH, FrictionFollowsTheAngleHoweverItIsEntered)
{
    frmMuroH& f = window();
    // The title gives the file its name, so the saved element is looked for under M1 here and
    // under M2 for the other wall.
    f.txtTitulo->setText("M1");
    frictionFollowsTheAngle(f, path("M1.~ZM"));
    EXPECT_TRUE(ui.prompts().empty());
    // The clipboard is shared by the whole application, so the pasted text is removed before
    // anything else can pick it up.
    QApplication::clipboard()->clear();

    platform::Forms::reset();
    auto& cont = platform::Forms::get<foundations::frmMuroCont>();
    cont.txtTitulo->setText("M2");
    // The extension is built from the form's own element code, which keeps the helper independent
    // of the kind of wall.
    frictionFollowsTheAngle(cont, path("M2.~" + cont.elementCode()));
    EXPECT_TRUE(ui.prompts().empty());
    QApplication::clipboard()->clear();
}

// A preset fills the boxes and locks them, and the friction is recomputed from the preset's angle:
// 30 gives 20. Entry 0 hands the boxes back to the user.
TEST_F(MuroH, BackfillPresetsWriteAndLockTheBoxes)
{
    frmMuroH& f = window();
    f.CmbTerr->setListIndex(5);
    EXPECT_EQ(f.CmbTerr->text(), QString::fromUtf8("Terraplén"));
    EXPECT_EQ(f.TxtDensidad->text(), "1700");
    EXPECT_EQ(f.TxtAngulo->text(), "30");
    EXPECT_EQ(f.Text1->text(), "20");
    EXPECT_FALSE(f.TxtDensidad->enabled());
    EXPECT_FALSE(f.TxtAngulo->enabled());
    f.CmbTerr->setListIndex(6);
    EXPECT_EQ(f.Text1->text(), "26");
    f.CmbTerr->setListIndex(0);
    EXPECT_TRUE(f.TxtDensidad->enabled());
    EXPECT_EQ(f.TxtDensidad->text(), "1800");
}

// Two arrows share the moment here, one for each sign, so at most one may be visible and zero
// hides both. The axial arrow depends on TxtQ(0) alone.
TEST_F(MuroH, CrownArrowsFollowTheLoads)
{
    frmMuroH& f = window();
    EXPECT_TRUE(f.ImgAxil->visible());
    f.TxtQ(0)->setText("0");
    EXPECT_FALSE(f.ImgAxil->visible());
    f.TxtQ(1)->setText("-2");
    EXPECT_TRUE(f.ImgMtoMenos->visible());
    EXPECT_FALSE(f.ImgMtoMas->visible());
    f.TxtQ(1)->setText("3");
    EXPECT_TRUE(f.ImgMtoMas->visible());
    EXPECT_FALSE(f.ImgMtoMenos->visible());
    f.TxtQ(1)->setText("0");
    EXPECT_FALSE(f.ImgMtoMas->visible());
    EXPECT_FALSE(f.ImgMtoMenos->visible());
}

// The units are set before loading. Stress and load move in opposite directions: 2.50 becomes
// 0.25, while the surcharge in TxtQ(3) becomes 3.
TEST_F(MuroH, SiProjectRescalesTheLoadsAndTheStress)
{
    core::Units.SistUnidades = 0;
    frmMuroH& f = window();
    EXPECT_EQ(f.TxtQ(0)->text(), "100");
    EXPECT_EQ(f.TxtQ(3)->text(), "3");
    EXPECT_EQ(f.TxtQ(2)->text(), "0.25");
    EXPECT_TRUE(f.lbSI(3)->visible());
}

namespace {

// Several rows disagree on purpose of the comparison with what the window would compute: the
// friction is 17 where two thirds of 36 is 24, and the width is 175 where 300 + 0 + 75 gives 375.
// A value recomputed on loading would therefore show.
std::vector<Stored> murohRows()
{
    std::vector<Stored> rows{T("TxtAngulo", "36"), T("TxtDensidad", "1650"), C("CmbTerr", 3), T("Text1", "17"),
                             O("OptDelta(2)", true), O("OptDelta(1)", false), O("OptDelta(0)", false),
                             K("Check2", 0), T("TxtQ(2)", "1,9"), K("Check1", 0), K("CheckFM", 0),
                             T("TxtQ(1)", "-1.5"), T("TxtQ(0)", "12"), T("TxtQ(3)", "0,5"), T("txtTitulo", "x"),
                             T("TxCotaAlto", "55"), T("TxCotaAncho", "175")};
    // Each box holds 300 plus its index, so a swapped pair is noticed. The run stops at 7 because
    // TxVuelo(0) comes next in the stored order.
    for (int i = 0; i <= 7; ++i)
        rows.push_back(T(QStringLiteral("TxCotaMuro(%1)").arg(i), QString::number(300 + i)));
    rows.push_back(T("TxVuelo(0)", "0"));
    for (int i = 8; i <= 11; ++i)
        rows.push_back(T(QStringLiteral("TxCotaMuro(%1)").arg(i), QString::number(300 + i)));
    // The last value is 40 plus the index, 55 for UCArmMuro(15), in the same irregular order as
    // kOrder.
    for (int i : {15, 13, 11, 9, 5, 7, 1, 3, 2, 0})
        rows.push_back(Z(QStringLiteral("UCArmMuro(%1)").arg(i), "4", "16", QByteArray::number(40 + i).constData()));
    rows.push_back(Z("UCArmZap(0)", "9", "20", "17"));
    rows.push_back(Z("UCArmZap(1)", "6", "10", "16"));
    for (int i : {4, 6, 8, 10, 12, 14})
        rows.push_back(Z(QStringLiteral("UCArmMuro(%1)").arg(i), "7", "10", QByteArray::number(40 + i).constData()));
    rows.push_back(T("TxVuelo(1)", "75"));
    rows.push_back(C("CmbSot", 0));   // "Idem gral." in a project of two basements
    rows.push_back(C("CmbRecub", 4));
    rows.push_back(C("cmbControl", 1));
    rows.push_back(C("CmbAcero", 1));
    rows.push_back(C("CmbHorm", 6, 9));
    for (int i = 0; i <= 2; ++i)
        rows.push_back(T(QStringLiteral("TxtRes1(%1)").arg(i), ""));
    return rows;
}

} // namespace

// The stored CmbSot entry 0 normally reads the project's heights, but the element's own, such as
// 301 in TxCotaMuro(1), must be the ones that reach the new file.
TEST_F(MuroH, VersionThreeElementConvertsWithEveryStoredValue)
{
    addElement(*this, murohRows(), "Muro M-1", "ZM");
    frmMuroH& f = window();
    f.CmbSot->setListIndex(4);   // another element on screen first
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_TRUE(f.ImageZd->visible());
    EXPECT_FALSE(f.control("Image3").visible());   // crown slab cleared
    // The stored option is the free friction, OptDelta(2), so its box has to be open for typing.
    EXPECT_TRUE(f.Text1->enabled());
    EXPECT_EQ(lines(readFile(path("Muro M-1.~ZM"))), expectedTabLines(murohRows(), "Muro M-1"));
}

// A new window in such a project opens on entry 1, but a stored 0 must stay 0 and be written back
// as 0. One storey is shown all the same.
TEST_F(MuroH, ProjectWithoutBasementsKeepsAStoredIdemGeneral)
{
    core::Storeys.NumSotanos = 0;
    addElement(*this, murohRows(), "Muro M-1", "ZM");
    frmMuroH& f = window();
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(f.CmbSot->listIndex(), 0);
    EXPECT_FALSE(storeyShown(f, 2));
    EXPECT_EQ(lines(readFile(path("Muro M-1.~ZM"))), expectedTabLines(murohRows(), "Muro M-1"));
}

TEST_F(MuroH, PictureForALook)
{
    addElement(*this, murohRows(), "Muro M-1", "ZM");
    frmMuroH& f = window();
    f.List1->setListIndex(0);
    // Chosen after loading, so the picture shows three storeys with the stored values in them.
    f.CmbSot->setListIndex(3);
    grabForALook(f, "frmMuroH.png");
}
