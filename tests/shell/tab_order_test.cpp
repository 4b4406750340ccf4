// Every element window and tool, shown and made active as a desktop does:
// the focus starts on its first input, and Tab visits every box once in
// reading order (each next box further down or further right than the one
// before it, within the group where the two part), whatever order the
// window made its controls in.
#include "support/forms_AnswersAnything.h"
#include "support/forms_ShowActive.h"
#include "support/shell_ProgramWindows.h"


#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <set>

namespace {

// What Tab stops at, as Qt's own focus chain picks it.
std::set<QWidget*> Stops(QWidget* top)
{
    std::set<QWidget*> stops;
    for (QWidget* w : top->findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisibleTo(top) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
            && !w->focusProxy())
            stops.insert(w);
    return stops;
}

// The two blocks where `a` and `b` part: the children of their nearest
// common container that hold them, in that container's coordinates.
bool Parting(QWidget* a, QWidget* b, QRect& blockA, QRect& blockB)
{
    if (a->isAncestorOf(b) || b->isAncestorOf(a))
        return false;
    QWidget* common = a->parentWidget();
    while (common && !common->isAncestorOf(b))
        common = common->parentWidget();
    auto below = [common](QWidget* w) {
        while (w->parentWidget() != common)
            w = w->parentWidget();
        return w->geometry();
    };
    blockA = below(a);
    blockB = below(b);
    return true;
}

// `b` reads after `a`: it starts below `a` or to its right (boxes set a few
// pixels into each other still count as beside or under).
bool ReadsAfter(QWidget* a, QWidget* b)
{
    constexpr int slack = 8;
    QRect ra, rb;
    if (!Parting(a, b, ra, rb))
        return true;
    return rb.top() >= ra.bottom() + 1 - slack || rb.left() >= ra.right() + 1 - slack;
}

// The control `w` belongs to: the nearest one holding it.
platform::Control* Owner(platform::Form& form, QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        for (platform::Control* c : form.controls())
            if (c->widget() == p)
                return c;
    return nullptr;
}

QString Described(platform::Form& form, QWidget* w)
{
    if (platform::Control* c = Owner(form, w))
        return c->index() < 0 ? c->name() : QStringLiteral("%1(%2)").arg(c->name()).arg(c->index());
    return w ? QString::fromLatin1(w->metaObject()->className()) : QStringLiteral("nothing");
}

// Whether the focus may start on `w`: a box, list, check or option button
// the user can change, not a button, a picture or a box that only shows.
bool TakesInput(platform::Form& form, QWidget* w)
{
    static const QStringList inputs{"TextBox", "ComboBox", "ListBox", "CheckBox", "OptionButton",
                                    "DriveListBox", "DirListBox", "FileListBox", "ListView"};
    if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isReadOnly())
        return false;
    platform::Control* c = Owner(form, w);
    return c && inputs.contains(c->typeName());
}

// What every text box of the window holds.
QStringList Texts(platform::Form& form)
{
    QStringList texts;
    for (platform::Control* c : form.controls())
        if (c->typeName() == QLatin1String("TextBox"))
            texts << c->get(QStringLiteral("Text"));
    return texts;
}

class TabOrder : public testsupport::ProgramWindowsTest {
protected:
    TabOrder() : ProgramWindowsTest(1) {}
    testsupport::AnswersAnything answers;   // this test is about where the focus goes
};

TEST_F(TabOrder, EveryElementWindowAndToolStartsOnItsFirstInputAndTabsInReadingOrder)
{
    QStringList windows;
    for (int row = 1; row < core::ElementTableState::Rows; ++row)
        windows << core::Tabla.TablaForm[row];
    windows << QStringLiteral("frmFabrica") << QStringLiteral("frmHormigon") << QStringLiteral("frmClaseAcero");

    for (const QString& name : windows) {
        SCOPED_TRACE(name.toStdString());
        platform::Form* form = platform::Forms::instance(name);
        ASSERT_TRUE(form);
        ASSERT_TRUE(testsupport::ShowActive(*form));
        QWidget* top = form->window();
        const std::set<QWidget*> stops = Stops(top);
        ASSERT_GE(stops.size(), 2u);
        QWidget* start = QApplication::focusWidget();
        ASSERT_TRUE(start && stops.count(start)) << Described(*form, start).toStdString();

        // Once round with Tab, which changes no box.
        const QStringList texts = Texts(*form);
        std::vector<QWidget*> ring{start};
        for (size_t step = 0; step < stops.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == start)
                break;
            ring.push_back(QApplication::focusWidget());
        }
        EXPECT_EQ(QApplication::focusWidget(), start) << "Tab does not come round";
        EXPECT_EQ(std::set<QWidget*>(ring.begin(), ring.end()), stops);
        EXPECT_EQ(ring.size(), stops.size());
        EXPECT_EQ(Texts(*form), texts);

        // Reading order: one step back up and left, from the last box to the first.
        QStringList backwards;
        size_t wrap = 0;
        for (size_t i = 0; i < ring.size(); ++i) {
            QWidget* a = ring[i];
            QWidget* b = ring[(i + 1) % ring.size()];
            if (!ReadsAfter(a, b)) {
                backwards << Described(*form, a) + QStringLiteral(" -> ") + Described(*form, b);
                wrap = i;
            }
        }
        EXPECT_EQ(backwards.size(), 1) << backwards.join(u'\n').toStdString();
        // From the first box on, only buttons and boxes that only show come
        // before the input the focus started on.
        EXPECT_TRUE(TakesInput(*form, start)) << Described(*form, start).toStdString();
        if (backwards.size() == 1) {
            for (size_t i = (wrap + 1) % ring.size(); ring[i] != start; i = (i + 1) % ring.size()) {
                EXPECT_FALSE(TakesInput(*form, ring[i]))
                    << Described(*form, ring[i]).toStdString() << " comes before " << Described(*form, start).toStdString();
            }
        }

        // Shift+Tab goes back the same way.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), ring.back());

        platform::Forms::release(name);
    }
}

} // namespace
