// The results panel of the column windows shows what the calculation gives:
// its boxes take no typing.
#include "concrete_floors/floors_fixture.h"

#include "steel_timber/frmPilMade.h"
#include "steel_timber/frmPilMet.h"

#include <QLineEdit>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

using namespace floors_test;

namespace {

template <class W>
struct ColumnResults : FloorsWindow<W> {
    // Types into every result box of the window's shown panel.
    void expectNoTyping(std::initializer_list<platform::TextBox*> boxes)
    {
        W& f = this->window();
        f.show();
        for (platform::TextBox* box : boxes) {
            SCOPED_TRACE(box->name().toStdString());
            const QString before = box->text();
            QTest::keyClicks(box->lineEdit(), QStringLiteral("99"));
            QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
            EXPECT_EQ(box->text(), before);
        }
    }
};

using SteelColumnResults = ColumnResults<steel_timber::frmPilMet>;
using TimberColumnResults = ColumnResults<steel_timber::frmPilMade>;

} // namespace

TEST_F(SteelColumnResults, ResultBoxesTakeNoTyping)
{
    auto& f = window();
    expectNoTyping({f.TxtRes1.get(), f.TxtRes2.get()});
}

TEST_F(TimberColumnResults, ResultBoxesTakeNoTyping)
{
    auto& f = window();
    expectNoTyping({f.TxtRes1.get(), f.TxtRes2.get(), f.TxtRes3.get()});
}

namespace {

QRect placeIn(const platform::Control& c, QWidget* frame)
{
    return QRect(c.widget()->mapTo(frame, QPoint(0, 0)), c.widget()->size());
}

bool onRowOf(const QRect& r, const QRect& box)
{
    return r.center().y() >= box.top() && r.center().y() <= box.bottom();
}

// The captions read on a box's row of the buckling frame, left to right,
// from the control before them up to the box.
QStringList captionsBefore(platform::Form& f, platform::Control& frame, platform::Control& box)
{
    QWidget* in = frame.widget();
    const QRect at = placeIn(box, in);
    std::vector<std::pair<int, platform::Control*>> before;
    for (platform::Control* c : f.controls())
        if (c->container() == &frame && c != &box && c->widget() && c->widget()->isVisible()) {
            const QRect r = placeIn(*c, in);
            if (onRowOf(r, at) && r.right() < at.left())
                before.emplace_back(r.left(), c);
        }
    std::sort(before.begin(), before.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList captions;
    for (const auto& [x, c] : before) {
        auto* label = dynamic_cast<platform::Label*>(c);
        if (!label)
            break;
        captions.prepend(label->caption());
    }
    return captions;
}

template <class W>
struct BucklingPanel : FloorsWindow<W> {
    // Each factor with its axis, its bracing tick beside it on its row.
    void expectFactorsCaptioned()
    {
        W& f = this->window();
        f.show();
        const struct {
            platform::TextBox* box;
            const char* axis;
            platform::CheckBox* braced;
            const char* bracedCaption;
        } rows[] = {
            {f.TxtBetaX.get(), "x", f.ChkArriostradaX.get(), "Arriostrada en X"},
            {f.TxtBetaY.get(), "y", f.ChkArriostradaY.get(), "Arriostrada en Y"},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.box->name().toStdString());
            EXPECT_EQ(captionsBefore(f, *f.FrPandeo, *r.box), QStringList({QStringLiteral("β  ="), r.axis}));
            EXPECT_EQ(r.braced->caption(), r.bracedCaption);
            const QRect box = placeIn(*r.box, f.FrPandeo->widget());
            const QRect tick = placeIn(*r.braced, f.FrPandeo->widget());
            EXPECT_TRUE(onRowOf(tick, box) && tick.left() > box.right()) << "the bracing tick beside its factor";
        }
    }
};

using SteelBucklingPanel = BucklingPanel<steel_timber::frmPilMet>;
using TimberBucklingPanel = BucklingPanel<steel_timber::frmPilMade>;

} // namespace

TEST_F(SteelBucklingPanel, EachFactorAndCurveStandsAfterItsAxis)
{
    expectFactorsCaptioned();
    auto& f = window();
    EXPECT_EQ(captionsBefore(f, *f.FrPandeo, *f.txtCurvaX), QStringList({"Curva pandeo:", "x"}));
    EXPECT_EQ(captionsBefore(f, *f.FrPandeo, *f.txtCurvaY), QStringList({"y"}));
}

TEST_F(TimberBucklingPanel, EachFactorStandsAfterItsAxis)
{
    expectFactorsCaptioned();
}
