// The load-segment diagram and the stirrup drawing on the concrete beam window.
#include "beam_fixture.h"

#include "concrete_members/StirrupDrawing.h"
#include "controls/elementframe/LoadSegments.h"
#include "platform/forms/Twips.h"

using namespace beam_test;

namespace {

// One pixel in twips, the tolerance for positions and sizes of most boxes and labels; line ends
// are compared almost exactly.
constexpr double Px = platform::TwipsPerPixel;

// A count picked from the stirrup picker's list, as the user does it.
void pickCount(concrete_members::UCNumDiamSep& picker, const char* count)
{
    // Setting the property raises no event, so Click is raised by hand to make the window redraw.
    picker.set(QStringLiteral("NumBarras"), QString::fromLatin1(count));
    picker.raise(QStringLiteral("Click"));
}

} // namespace

TEST(LoadSegments, DrawnLengthsKeepATenthOfTheSpanAndDropUnusedSegments)
{
    // Input is the segment count, the span and the first two entered lengths; a1 to a3 are the
    // lengths to draw, with 0 for a segment not in use.
    struct Case {
        int n;
        double L, first, second;
        double a1, a2, a3;
    };
    // The rest is taken from the entered lengths, not the drawn ones. In the first case 5.5 - 0.2
    // - 2.0 = 3.3, while 0.2 is drawn as 0.55. In the last, 5.5 - 3 - 3 = -0.5 is drawn as 0.55.
    // With two segments the entered 9.0 is ignored: 5.5 - 2.0 = 3.5.
    const Case cases[] = {
        {3, 5.5, 0.2, 2.0, 0.55, 2.0, 3.3},   // a short first segment drawn a tenth of the span
        {2, 5.5, 2.0, 9.0, 2.0, 3.5, 0.0},    // the second is the rest of the span
        {1, 5.5, 2.0, 2.0, 2.0, 0.0, 0.0},
        {3, 5.5, 3.0, 3.0, 3.0, 3.0, 0.55},   // a negative rest drawn a tenth
    };
    for (const Case& c : cases) {
        const controls::SegmentLengths s = controls::DrawnSegments(c.n, c.L, c.first, c.second);
        EXPECT_NEAR(s.a1, c.a1, 1e-9) << c.n;
        EXPECT_NEAR(s.a2, c.a2, 1e-9) << c.n;
        EXPECT_NEAR(s.a3, c.a3, 1e-9) << c.n;
    }
}

TEST_F(BeamWindow, ThreeSegmentsAreScaledByTheirDrawnLengths)
{
    frmVigHorm& f = window();
    f.CmTramos->setListIndex(2);
    f.TxCota(2)->setText(QStringLiteral("0.20"));
    f.TxCota(3)->setText(QStringLiteral("2.00"));
    // The drawn lengths add up to 5.85, more than the span of 5.50, so the scale must divide by
    // their sum to end at the right edge. That puts the boundaries at b2 = 900 + 7005 x 0.55 /
    // 5.85, about 1559, and b3 at about 3953.
    const double x0 = 900, W = 7005, total = 0.55 + 2.00 + 3.30;
    const double b2 = x0 + W * 0.55 / total, b3 = x0 + W * 2.55 / total;
    EXPECT_NEAR(f.ShQ(1)->width(), b2 - x0, Px);
    EXPECT_NEAR(f.ShQ(2)->left(), b2, Px);
    EXPECT_NEAR(f.ShQ(3)->left(), b3, Px);
    EXPECT_NEAR(f.ShQ(3)->left() + f.ShQ(3)->width(), x0 + W, Px);
    EXPECT_NEAR(f.LnV(2)->x1(), b2, 1e-6);
    EXPECT_NEAR(f.LnO(3)->x2(), b3 + 75, 1e-6);
    EXPECT_NEAR(f.LnH(3)->x2(), b3 + 100, 1e-6);
    EXPECT_NEAR(f.PtP(2)->left(), b2 - 100, Px);
    // The label starts 330 twips left of the segment's middle, the load box follows the label and
    // the length box lines up with it.
    EXPECT_NEAR(f.LbQ(2)->left(), (b2 + b3) / 2 - 330, Px);
    EXPECT_NEAR(f.TxtQ(2)->left(), f.LbQ(2)->left() + f.LbQ(2)->width() + 20, Px);
    EXPECT_NEAR(f.TxCota(3)->left(), f.LbQ(2)->left(), Px);
    for (const char* name : {"ShQ", "TxtQ", "LbQ", "PtP", "LnV", "LnO", "LnH", "TxCota"})
        EXPECT_TRUE(f.control(QString::fromLatin1(name), 3).visible()) << name;
    EXPECT_TRUE(f.LnO(0)->visible());
}

TEST_F(BeamWindow, BackToOneSegmentHidesTheBoundariesAndTheNextEditZeroesTheirBoxes)
{
    frmVigHorm& f = window();
    f.CmTramos->setListIndex(2);
    f.CmTramos->setListIndex(0);
    for (const char* name : {"ShQ", "TxtQ", "LbQ", "PtP", "LnV", "LnO", "LnH", "TxCota"})
        for (int k : {2, 3})
            EXPECT_FALSE(f.control(QString::fromLatin1(name), k).visible()) << name << k;
    EXPECT_FALSE(f.LnO(0)->visible());
    EXPECT_NEAR(f.ShQ(1)->width(), 7005, Px);
    // Choosing one segment only hides the length boxes; it is the next edit of the span that sets
    // them to 0.
    f.TxCota(1)->setText(QStringLiteral("6"));
    EXPECT_EQ(f.TxCota(2)->text(), "0");
    EXPECT_EQ(f.TxCota(3)->text(), "0");
}

TEST_F(BeamWindow, SegmentAndSpanLengthsStayConsistent)
{
    frmVigHorm& f = window();
    f.CmTramos->setListIndex(2);
    f.TxCota(2)->setText(QStringLiteral("4"));
    // The second segment length is still 2 here, so the sum of 6 overruns the span and the span
    // gives way.
    EXPECT_EQ(f.TxCota(1)->text(), "6");          // 4 + 2 > 5.50: the span grows
    // Shortening the span works the other way round: the segments give way, 5 / 2 = 2.5 each.
    f.TxCota(1)->setText(QStringLiteral("5"));
    EXPECT_EQ(f.TxCota(2)->text(), "2.5");        // 5 < 4 + 2: both segments take half
    EXPECT_EQ(f.TxCota(3)->text(), "2.5");

    // Holds until the end of the test. Without it the 9 below would push the span to 9 + 2.5 =
    // 11.5.
    core::LeyendoGuard reading;
    f.TxCota(2)->setText(QStringLiteral("9"));
    EXPECT_EQ(f.TxCota(1)->text(), "5");           // nothing while an element is read
}

TEST_F(BeamWindow, ASpanOfZeroLeavesTheDrawingAsItWas)
{
    frmVigHorm& f = window();
    f.CmTramos->setListIndex(1);
    // Taken with two segments shown. A zero span gives nothing to scale by, so choosing three
    // afterwards must leave this width alone and box 3 hidden.
    const double width = f.ShQ(1)->width();
    f.TxCota(1)->setText(QStringLiteral("0"));
    f.CmTramos->setListIndex(2);
    EXPECT_EQ(f.ShQ(1)->width(), width);
    EXPECT_TRUE(f.TxCota(3)->visible() == false);
}

TEST_F(BeamWindow, BlocksFollowTheLoadsOnTheBottomOfTheZone)
{
    frmVigHorm& f = window();
    f.CmTramos->setListIndex(2);
    struct Case {
        const char *q1, *q2, *q3;
        double h1, h2, h3;
    };
    // The largest load by absolute value is drawn 540 high and the others in proportion: for -1, 2
    // and 1.5 that is 270, 540 and 405. Three zeros must give flat blocks, with no division by the
    // largest. The "1,5" also checks the decimal comma.
    for (const Case& c : {Case{"2", "1", "0.5", 540, 270, 135}, Case{"0", "0", "0", 0, 0, 0},
                          Case{"-1", "2", "1,5", 270, 540, 405}}) {
        f.TxtQ(1)->setText(QString::fromLatin1(c.q1));
        f.TxtQ(2)->setText(QString::fromLatin1(c.q2));
        f.TxtQ(3)->setText(QString::fromLatin1(c.q3));
        const double h[] = {0, c.h1, c.h2, c.h3};
        for (int k = 1; k <= 3; ++k) {
            EXPECT_NEAR(f.ShQ(k)->height(), h[k], Px) << c.q1 << " k=" << k;
            // The bottom edge stays at 1275 whatever the height, so blocks grow upwards and the
            // load boxes ride 20 above them.
            EXPECT_NEAR(f.ShQ(k)->top() + f.ShQ(k)->height(), 735 + 540, Px);
            EXPECT_NEAR(f.TxtQ(k)->top(), f.ShQ(k)->top() - f.TxtQ(k)->height() - 20, Px);
            EXPECT_EQ(f.LbQ(k)->top(), f.TxtQ(k)->top());
        }
        // The outer blocks 0 and 4 take the height of their neighbours 1 and 3.
        EXPECT_EQ(f.ShQ(0)->height(), f.ShQ(1)->height());
        EXPECT_EQ(f.ShQ(4)->height(), f.ShQ(3)->height());
    }
}

TEST_F(BeamWindow, StirrupLegsFollowTheMiddleZonesCount)
{
    frmVigHorm& f = window();
    // Evaluated at each call, so after the section is widened the same lambdas give the new
    // positions.
    auto x1 = [&] { return std::nearbyint(f.Shape2->left() + 60); };
    auto x2 = [&] { return std::nearbyint(f.Shape2->left() + f.Shape2->width() - 70); };

    pickCount(*f.UCArCer(1), "1");
    EXPECT_TRUE(f.Linecer(3)->visible());
    for (int i = 4; i <= 9; ++i)
        EXPECT_FALSE(f.Linecer(i)->visible()) << i;
    EXPECT_EQ(f.Linecer(2)->x1(), x1());
    EXPECT_EQ(f.Linecer(3)->x1(), x2());
    EXPECT_EQ(f.Linecer(0)->y1(), std::nearbyint(f.Shape2->top() + 40));
    EXPECT_EQ(f.Linecer(1)->y1(), std::nearbyint(f.Shape2->top() + f.Shape2->height() - 70));

    pickCount(*f.UCArCer(1), "4");
    for (int i = 0; i <= 9; ++i)
        EXPECT_TRUE(f.Linecer(i)->visible()) << i;
    // Eight legs leave seven equal gaps between the outer two.
    EXPECT_NEAR(f.Linecer(3)->x1() - f.Linecer(2)->x1(), std::fabs(x2() - x1()) / 7, 1e-9);
    EXPECT_EQ(f.Linecer(9)->x1(), x2());

    // The outer zones redraw with the middle zone's count.
    f.UCArCer(1)->set(QStringLiteral("NumBarras"), QStringLiteral("2"));   // no event
    // The outer zone says 4, but lines stop at 5 because the middle zone now holds 2.
    pickCount(*f.UCArCer(0), "4");
    EXPECT_FALSE(f.Linecer(6)->visible());
    EXPECT_TRUE(f.Linecer(5)->visible());

    // A widened section moves the stirrup with the outline.
    f.TextDviga(0)->setText(QStringLiteral("60"));
    EXPECT_EQ(f.Linecer(0)->x2(), x2());
}

TEST_F(BeamWindow, AStirrupCountNoPickerGivesDrawsWithinTheTenLines)
{
    frmVigHorm& f = window();
    EXPECT_EQ(concrete_members::PiernasCercos(0.4), 0);
    EXPECT_EQ(concrete_members::PiernasCercos(7), 8);
    EXPECT_EQ(concrete_members::PiernasCercos(-3), 0);
    // Nine stirrups would need 18 legs; the cap of eight keeps the last index at 9. A count of 0
    // leaves just the two horizontal sides.
    pickCount(*f.UCArCer(1), "9");
    EXPECT_TRUE(f.Linecer(9)->visible());
    pickCount(*f.UCArCer(1), "0");
    EXPECT_TRUE(f.Linecer(1)->visible());
    EXPECT_FALSE(f.Linecer(2)->visible());
}
