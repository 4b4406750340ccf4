// The footing reinforcement picker: count and spacing following each other
// over the width, for typing, for assignments from code, at creation, and
// not at all while an element is being read.
#include "controls/pickers/FootingRules.h"
#include "core/RunState.h"
#include "support/pickers_Form.h"

#include "platform/forms/Forms.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <optional>
#include <gtest/gtest.h>

using namespace controls;
using testsupport::frmPickers;

namespace {

// Fixture with one footing picker on its form, starting at 8 bars 20 apart over 150. f has to stay
// declared before z, because z is bound through it when the members are initialised. TearDown
// resets the run state and the forms, so widths, modes and texts set by one test do not reach the
// next.
struct Footing : ::testing::Test {
    frmPickers& f = platform::Forms::get<frmPickers>();
    UCZapatas& z = *f.UCArmZap;
    void TearDown() override
    {
        core::Run.reset();
        platform::Forms::reset();
    }
    // Types into a box as the user does, after opening it from its label.
    void type(const char* label, const char* box, const QString& text)
    {
        // The click comes first because the boxes are opened from their labels. Nothing here
        // leaves the box or presses Enter, so the checks that follow a call see what the
        // keystrokes alone derived.
        QTest::mouseClick(z.part(QString::fromLatin1(label)), Qt::LeftButton);
        auto* edit = static_cast<QLineEdit*>(z.part(QString::fromLatin1(box)));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // The cast is unchecked: the name passed must be that of a part that really is a QLabel.
    QString shown(const char* label) { return static_cast<QLabel*>(z.part(QString::fromLatin1(label)))->text(); }
};

} // namespace

TEST(FootingRules, CountAndSpacingOverAWidth)
{
    // For a plain width the expected spacing is Int((width - 10) / (count - 1)): 9 bars over 150
    // give 140 / 8 = 17.5, so 17. One bar or fewer takes the whole width. Per metre it is
    // Int(width / count), so 7 bars over 100 give 14. A width of exactly 10 still yields 0, while
    // 5 makes the quotient negative and yields no value at all.
    const struct {
        double width;
        bool perMetre;
        int count;
        std::optional<double> spacing;   // none: the width is too small for the bars
    } fromCount[] = {
        {150, false, 8, 20}, {150, false, 9, 17}, {150, false, 1, 150}, {150, false, 0, 150},
        {150, false, 200, 0}, {150, false, -3, 150}, {5, false, 3, {}}, {100, true, 7, 14}, {100, true, 1, 100},
        {10, false, 8, 0}, {1.8, false, 8, {}}, {0, false, 2, {}}, {-3, false, 1, {}}, {-100, true, 5, {}},
    };
    for (const auto& c : fromCount)
        EXPECT_EQ(SeparacionDeCuenta(c.count, c.width, c.perMetre), c.spacing) << c.width << " " << c.count;

    // The other direction is Int((width - 10) / spacing) + 1 for a plain width: 140 / 7 + 1 = 21.
    // Int rounds down, not towards zero, so 5 with spacing 20 gives -1 + 1 = 0. Per metre it is
    // Int(width / spacing) with nothing added, 100 / 15 giving 6. A plain width with zero or
    // negative spacing counts as one bar.
    const struct {
        double width;
        bool perMetre;
        double spacing;
        int count;
    } fromSpacing[] = {
        {150, false, 20, 8}, {150, false, 15, 10}, {150, false, 7, 21}, {150, false, 0, 1}, {150, false, -5, 1},
        {100, true, 14, 7}, {100, true, 15, 6}, {0, true, 15, 0}, {5, false, 20, 0},
        {150, false, 1e-6, 32767},   // held within 16 bits
    };
    for (const auto& c : fromSpacing)
        EXPECT_EQ(CuentaDeSeparacion(c.spacing, c.width, c.perMetre), c.count) << c.width << " " << c.spacing;
}

TEST(FootingRules, TextsAsThePickerReadsThem)
{
    EXPECT_EQ(CuentaDeTexto("2.5"), 2);      // halves to the even neighbour
    EXPECT_EQ(CuentaDeTexto("3,5"), 4);
    EXPECT_EQ(CuentaDeTexto("abc"), 0);
    // Counts beyond 16 bits stop at the nearest limit instead of wrapping round.
    EXPECT_EQ(CuentaDeTexto("99999"), 32767);
    EXPECT_EQ(CuentaDeTexto("-99999"), -32768);
    // The width in use loses both its sign and its fraction: 150,7 becomes 150, not 151.
    EXPECT_EQ(AnchoEnUso("-150,7"), 150);
    EXPECT_EQ(AnchoEnUso(""), 0);
    EXPECT_EQ(TextoDerivado(20), "20");
    EXPECT_EQ(TextoDerivado(-3), "-3");
    EXPECT_EQ(TextoDerivado(100.5), "100.5");
}

TEST_F(Footing, TypingACountDerivesTheSpacing)
{
    // The count is rounded before the spacing is derived, though the box keeps its text: "2.5"
    // counts as 2 and gives 140 / 1 = 140, "3.5" counts as 4 and gives Int(140 / 3) = 46.
    const struct {
        const char* typed;
        const char* spacing;
    } cases[] = {{"8", "20"}, {"9", "17"}, {"1", "150"}, {"0", "150"}, {"200", "0"}, {"2.5", "140"}, {"3.5", "46"}};
    for (const auto& c : cases) {
        type("LbNum", "TxtNum", QString::fromLatin1(c.typed));
        EXPECT_EQ(z.Separacion(), c.spacing) << c.typed;
        EXPECT_EQ(z.NumBarras(), c.typed);            // the typed count stays as typed
        EXPECT_EQ(shown("LbSep"), c.spacing);
        EXPECT_EQ(shown("LbNum"), c.typed);
    }
}

TEST_F(Footing, TypingASpacingDerivesTheCount)
{
    // Typing derives in one direction only. A spacing of 15 gives 10 bars and stays 15, whereas
    // deriving back from the 10 bars would also give 140 / 9 = 15; with "-5" or "0,001" a second
    // pass would overwrite what the user typed.
    const struct {
        const char* typed;
        const char* count;
    } cases[] = {{"20", "8"}, {"15", "10"}, {"7", "21"}, {"0", "1"}, {"-5", "1"}, {"0,001", "32767"}};
    for (const auto& c : cases) {
        type("LbSep", "TxtSep", QString::fromLatin1(c.typed));
        EXPECT_EQ(z.NumBarras(), c.count) << c.typed;
        EXPECT_EQ(z.Separacion(), c.typed);
        EXPECT_EQ(shown("LbNum"), c.count);
    }
}

TEST_F(Footing, NarrowWidthAndPerMetreMode)
{
    z.setAnchoZap(5);
    type("LbNum", "TxtNum", "3");
    EXPECT_EQ(z.Separacion(), "");   // no spacing for three bars over 5 cm
    EXPECT_EQ(shown("LbSep"), "");
    EXPECT_EQ(z.NumBarras(), "3");

    // The mode is set before the width, so the new width of 100 is already taken per metre. Typing
    // 15 gives 6 bars and leaves 15 standing, although 6 bars alone would give 16.
    z.setPor_metro(true);
    z.setAnchoZap(100);
    const struct {
        const char* label;
        const char* box;
        const char* typed;
        const char* count;
        const char* spacing;
    } cases[] = {{"LbNum", "TxtNum", "7", "7", "14"}, {"LbSep", "TxtSep", "14", "7", "14"},
                 {"LbSep", "TxtSep", "15", "6", "15"}, {"LbNum", "TxtNum", "1", "1", "100"}};
    for (const auto& c : cases) {
        type(c.label, c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(z.NumBarras(), c.count) << c.typed;
        EXPECT_EQ(z.Separacion(), c.spacing) << c.typed;
    }
}

// Unlike typing, assigning a count or a spacing from code derives the other value and then the
// assigned one again. 20 bars over 150 give Int(140 / 19) = 7, and 7 gives 21 bars; spacing 25
// gives 6 bars, and those give 140 / 5 = 28. When no spacing can be derived, the second step does
// not touch the count.
TEST_F(Footing, AssignmentsFromCodeFollowTheirRules)
{
    const struct {
        const char* what;
        std::function<void(UCZapatas&)> assign;
        const char* count;
        const char* spacing;
    } cases[] = {
        {"NumBarras 20", [](UCZapatas& p) { p.set(".NumBarras", "20"); }, "21", "7"},
        {"Separacion 25", [](UCZapatas& p) { p.set(".Separacion", "25"); }, "6", "28"},
        {"Separacion 20", [](UCZapatas& p) { p.set("Separacion", "20"); }, "8", "20"},
        {"AnchoZap 100 with 8 bars", [](UCZapatas& p) { p.set("AnchoZap", "100"); }, "8", "12"},
        // A width too small for the bars, an empty or a negative one: no
        // spacing, and the count stands.
        {"AnchoZap 1.8 with 8 bars", [](UCZapatas& p) { p.setAnchoZap(1.8f); }, "8", ""},
        {"AnchoZap 0 with 8 bars", [](UCZapatas& p) { p.setAnchoZap(0); }, "8", ""},
        {"AnchoZap -3 with 1 bar",
         [](UCZapatas& p) {
             p.set("NumBarras", "1");
             p.setAnchoZap(-3);
         },
         "1", ""},
        {"NumBarras 3 over 5",
         [](UCZapatas& p) {
             p.setAnchoZap(5);
             p.set("NumBarras", "3");
         },
         "3", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reading an empty set of properties restores the defaults. Without it a case would start
        // from the width and count left by the one before, such as the width of 1.8.
        z.ReadProperties({});          // 8 bars over 150
        ASSERT_EQ(z.NumBarras(), "8");
        c.assign(z);
        EXPECT_EQ(z.NumBarras(), c.count);
        EXPECT_EQ(z.Separacion(), c.spacing);
        EXPECT_EQ(shown("LbNum"), c.count);
        EXPECT_EQ(shown("LbSep"), c.spacing);
    }
    EXPECT_TRUE(f.log.isEmpty());      // the picker declares no event
}

TEST_F(Footing, PerMetreModeAloneDerivesNothing)
{
    // Switching the mode leaves the present pair as it is, even though 150 / 8 would now give 18;
    // the next width assigned derives the spacing.
    z.setPor_metro(true);
    EXPECT_EQ(z.NumBarras(), "8");
    EXPECT_EQ(z.Separacion(), "20");
    EXPECT_EQ(z.get("Por_metro"), "True");
    z.setAnchoZap(100);
    EXPECT_EQ(z.Separacion(), "12");   // Int(100 / 8)
}

TEST_F(Footing, CreationKeepsCountAndWidthAndDerivesTheSpacing)
{
    // Creation derives once, from count to spacing, so 20 bars stay 20 instead of becoming 21 as
    // they would by assignment. The diameter comes back as the list's own text, trailing space
    // included.
    z.ReadProperties({{"NumBarras", "20"}, {"Separacion", "7"}, {"AnchoZap", "150"}, {"Diametro", "13"}});
    EXPECT_EQ(z.NumBarras(), "20");
    EXPECT_EQ(z.Separacion(), "7");
    EXPECT_EQ(z.Diametro(), "14 ");    // matched in the diameter list
    // The 18 also shows that the mode is in force when the spacing is derived: as a plain width, 5
    // bars over 90 would give 80 / 4 = 20.
    z.ReadProperties({{"NumBarras", "5"}, {"Separacion", "99"}, {"AnchoZap", "90"}, {"Por_metro", "True"}});
    EXPECT_EQ(z.NumBarras(), "5");
    EXPECT_EQ(z.Separacion(), "18");   // per metre: Int(90 / 5); the stored spacing leaves no trace
    EXPECT_EQ(z.AnchoZap(), 90.0f);
}

TEST_F(Footing, AnElementBeingReadComesBackAsSaved)
{
    // A stored 20 / 7 would come back as 21 / 7 through the derivation
    // rules; while an element is read, the picker takes the texts as given.
    z.setAnchoZap(300);
    {
        // The guard covers the assignments up to the closing brace. Without it, spacing 7 assigned
        // over the earlier width of 300 would turn the count into Int(290 / 7) + 1 = 42.
        core::LeyendoGuard reading;
        z.set(".NumBarras", "20");
        z.set(".Diametro", "16");
        z.set(".Separacion", "7");
        z.setAnchoZap(150);           // a window setting the width meanwhile derives nothing
    }
    EXPECT_EQ(z.NumBarras(), "20");
    // Taken as given, so without the trailing space a diameter from the list carries.
    EXPECT_EQ(z.Diametro(), "16");
    EXPECT_EQ(z.Separacion(), "7");
    EXPECT_EQ(shown("LbNum"), "20");
    EXPECT_EQ(shown("LbSep"), "7");
    EXPECT_EQ(z.AnchoZap(), 150.0f);
    // Afterwards the user's edits derive again.
    type("LbNum", "TxtNum", "8");
    // The width set during the read was stored even though it derived nothing: 8 bars over 150
    // give 20, while the earlier 300 would give 41.
    EXPECT_EQ(z.Separacion(), "20");
}

TEST_F(Footing, DiameterListAndBoxesOpenAndClose)
{
    // The form is shown first because item positions and the viewport height are measured further
    // down.
    f.show();
    auto* list = static_cast<QListWidget*>(z.part("LstDiam"));
    // The diameter list opens with the left button only, unlike the count and spacing boxes.
    QTest::mouseClick(z.part("LbDiam"), Qt::RightButton);
    EXPECT_TRUE(list->isHidden());
    QTest::mouseClick(z.part("LbDiam"), Qt::LeftButton);
    EXPECT_FALSE(list->isHidden());
    for (int row = 0; row < list->count(); ++row)   // every diameter without scrolling
        EXPECT_LT(list->visualItemRect(list->item(row)).bottom(), list->viewport()->height()) << row;
    // Changing the current row is enough to pick a diameter and close the list; no click on the
    // item is needed.
    list->setCurrentRow(7);            // "25 "
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(z.Diametro(), "25 ");
    EXPECT_EQ(z.height(), 270);
    QTest::mouseClick(z.part("LbNum"), Qt::RightButton);   // any button opens a box
    EXPECT_FALSE(z.part("TxtNum")->isHidden());
    // Opening one box closes the other, so count and spacing are not open for typing together.
    QTest::mouseClick(z.part("LbSep"), Qt::LeftButton);
    EXPECT_TRUE(z.part("TxtNum")->isHidden());
    EXPECT_FALSE(z.part("TxtSep")->isHidden());
    EXPECT_TRUE(f.log.isEmpty());
}
