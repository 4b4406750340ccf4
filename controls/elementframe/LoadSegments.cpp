#include "controls/elementframe/LoadSegments.h"

#include "core/RunState.h"
#include "core/Subrut.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/numbers/NumberText.h"

#include <algorithm>
#include <cmath>

namespace controls {

using platform::Control;
using platform::Form;

namespace {

// Drawing offsets, twips.
constexpr double LabelOffset = 330;
constexpr double BoxGap = 20;
constexpr double PointLoadOffset = 100;
constexpr double TickHalf = 75;
constexpr double Overshoot = 100;

struct Busy {
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    ~Busy() { flag_ = false; }
    bool& flag_;
};

double absValue(const platform::TextBox& box)
{
    QString text = box.text();
    return std::fabs(core::ValPunto(text));
}


} // namespace

SegmentLengths DrawnSegments(int n, double span, double first, double second)
{
    SegmentLengths s;
    s.a1 = first;
    s.a2 = second;
    if (n == 2)
        s.a2 = span - s.a1;
    else if (n == 3)
        s.a3 = span - s.a1 - s.a2;
    for (double* a : {&s.a1, &s.a2, &s.a3})
        if (*a / span < 0.1)
            *a = 0.1 * span;
    if (n <= 1)
        s.a2 = s.a3 = 0;
    else if (n == 2)
        s.a3 = 0;
    return s;
}

void LoadSegmentDiagram::reset()
{
    busy_ = false;
    drawn_ = {};
}

int LoadSegmentDiagram::segments() const
{
    auto& combo = static_cast<platform::ComboBox&>(form_.control(QStringLiteral("CmTramos")));
    return std::clamp(combo.listIndex() + 1, 1, 3);
}

void LoadSegmentDiagram::CmTramos_Click()
{
    Form& f = form_;
    auto ctl = [&f](const char* name, int i) -> Control& { return f.control(QString::fromLatin1(name), i); };
    auto box = [&f](const char* name, int i) -> platform::TextBox& {
        return static_cast<platform::TextBox&>(f.control(QString::fromLatin1(name), i));
    };
    auto line = [&f](const char* name, int i) -> platform::Line& {
        return static_cast<platform::Line&>(f.control(QString::fromLatin1(name), i));
    };

    const int n = segments();
    if (Control* q4 = f.find(QStringLiteral("ShQ"), 4)) {
        Control& qn = ctl("ShQ", n);
        q4->move(q4->left(), qn.top(), q4->width(), qn.height());
    }

    const double L = absValue(box("TxCota", 1));
    if (!(L > 0))
        return;
    const SegmentLengths s = variant_.drawn(n, L, absValue(box("TxCota", 2)), absValue(box("TxCota", 3)));
    const double total = s.total();

    Control& master = f.control(QStringLiteral("ShMaster"));
    const double x0 = master.left();
    const double W = master.width();

    for (int k = 2; k <= 3; ++k) {
        const bool on = k <= n;
        for (const char* name : {"ShQ", "TxtQ", "LbQ", "PtP", "LnV", "LnO", "LnH", "TxCota"})
            ctl(name, k).setVisible(on);
    }

    double b[5] = {0, x0, x0 + W, x0 + W, x0 + W};   // b[1]..b[4]
    if (n >= 2)
        b[2] = b[1] + W * s.a1 / total;
    if (n == 3)
        b[3] = b[1] + W * (s.a1 + s.a2) / total;

    auto placeBoundary = [&](int k, double at) {
        Control& p = ctl("PtP", k);
        p.move(at - PointLoadOffset, p.top());
        platform::Line& v = line("LnV", k);
        v.setPoints(at, v.y1(), at, v.y2());
        platform::Line& o = line("LnO", k);
        o.setPoints(at - TickHalf, o.y1(), at + TickHalf, o.y2());
    };

    Control& q1 = ctl("ShQ", 1);
    ctl("LnO", 0).setVisible(n > 1);
    q1.move(q1.left(), q1.top(), b[2] - b[1], q1.height());
    if (n >= 2) {
        placeBoundary(2, b[2]);
        Control& q2 = ctl("ShQ", 2);
        q2.move(b[2], q2.top(), b[3] - b[2], q2.height());
        platform::Line& h2 = line("LnH", 2);
        if (n == 2) {
            h2.setPoints(h2.x1(), h2.y1(), b[2] + Overshoot, h2.y2());
        } else {
            h2.setPoints(h2.x1(), h2.y1(), b[2], h2.y2());
            placeBoundary(3, b[3]);
            platform::Line& h3 = line("LnH", 3);
            h3.setPoints(b[2], h3.y1(), b[3] + Overshoot, h3.y2());
            Control& q3 = ctl("ShQ", 3);
            q3.move(b[3], q3.top(), b[4] - b[3], q3.height());
        }
    }

    for (int k = 1; k <= n; ++k) {
        Control& label = ctl("LbQ", k);
        label.move((b[k] + b[k + 1]) / 2 - LabelOffset, label.top());
        Control& load = ctl("TxtQ", k);
        load.move(label.left() + label.width() + BoxGap, load.top());
    }
    if (n >= 2) {
        Control& c2 = ctl("TxCota", 2);
        c2.move(ctl("LbQ", 1).left(), c2.top());
    }
    if (n == 3) {
        Control& c3 = ctl("TxCota", 3);
        c3.move(ctl("LbQ", 2).left(), c3.top());
    }
}

void LoadSegmentDiagram::TxCota_Change(int index)
{
    if (core::Run.LeyendoElem)
        return;
    balance(index, true);
}

void LoadSegmentDiagram::TxCota_LostFocus(int index) { balance(index, false); }

void LoadSegmentDiagram::balance(int index, bool rawLengthsCount)
{
    if (busy_)
        return;
    Busy running(busy_);
    auto box = [this](int i) -> platform::TextBox& {
        return static_cast<platform::TextBox&>(form_.control(QStringLiteral("TxCota"), i));
    };
    if (!(absValue(box(index)) > 0))
        return;

    const double c0 = absValue(box(1));
    double c1 = absValue(box(2));
    double c2 = absValue(box(3));
    bool changed = rawLengthsCount && (drawn_[0] != c1 || drawn_[1] != c2);
    if (!box(2).visible()) {
        c1 = 0;
        box(2).setText(QStringLiteral("0"));
    }
    if (!box(3).visible()) {
        c2 = 0;
        box(3).setText(QStringLiteral("0"));
    }
    const double c3 = c0 - c1 - c2;
    if (!rawLengthsCount)
        changed = drawn_[0] != c1 || drawn_[1] != c2;
    changed = changed || drawn_[2] != c3;
    auto plain = [this](double value) { return platform::invariantNumber(value, variant_.precision); };
    if (c3 < 0) {
        if (index != 1) {
            box(1).setText(plain(c1 + c2));
        } else {
            box(2).setText(plain(c0 / 2));
            box(3).setText(plain(c0 / 2));
        }
    }
    drawn_ = {c1, c2, c3};
    if (!changed)
        return;
    if (variant_.redraw)
        variant_.redraw();
    else
        CmTramos_Click();
}

void LoadSegmentDiagram::TxtQ_Change(int)
{
    Form& f = form_;
    auto ctl = [&f](const char* name, int i) -> Control& { return f.control(QString::fromLatin1(name), i); };
    double q[4] = {0, 0, 0, 0};
    for (int k = 1; k <= 3; ++k)
        q[k] = absValue(static_cast<platform::TextBox&>(ctl("TxtQ", k)));
    double m = std::max({q[1], q[2], q[3]});
    if (m == 0)
        m = 0.0001;
    Control& master = f.control(QStringLiteral("ShMaster"));
    const double H = master.height();
    const double T = master.top();
    for (int k = 1; k <= 3; ++k) {
        Control& block = ctl("ShQ", k);
        const double h = H * q[k] / m;
        block.move(block.left(), T + H - h, block.width(), h);
        Control& load = ctl("TxtQ", k);
        const double top = block.top() - load.height() - BoxGap;
        load.move(load.left(), top);
        Control& label = ctl("LbQ", k);
        label.move(label.left(), top);
    }
    auto copy = [&](int to, int from) {
        Control* a = f.find(QStringLiteral("ShQ"), to);
        if (!a)
            return;
        Control& b = ctl("ShQ", from);
        a->move(a->left(), b.top(), a->width(), b.height());
    };
    copy(0, 1);
    copy(4, segments());
}

} // namespace controls
