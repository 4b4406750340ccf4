#pragma once
// The focus taken from a box for a while, as a user's desktop takes it, and
// the keys that move it on.
//
//   QTest::keyClicks(edit, "1");
//   ASSERT_TRUE(testsupport::AwayAndBack(*f.TextDviga(0), testsupport::Away::AnotherWindow));
//   QTest::keyClicks(edit, "20");                    // typed on where it was
//   testsupport::PressAltKey(f.CmdCalcular->button()->effectiveAccessKey());
#include "platform/forms/BasicControls.h"
#include "platform/forms/Form.h"
#include "support/forms_ShowActive.h"
#include "support/run_Waits.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <optional>

namespace testsupport {

// The box's own context menu, opened as a right click opens it; the item of
// `use` (QKeySequence::Paste, say) is picked from it, else it is closed
// unused. True once the focus is back in the box.
[[nodiscard]] inline bool ThroughContextMenu(QLineEdit* edit,
                                             std::optional<QKeySequence::StandardKey> use = std::nullopt)
{
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(4, 4), edit->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(edit, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    if (use) {
        const QString key = QKeySequence(*use).toString(QKeySequence::NativeText);
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->text().section(u'\t', 1) == key)
                a->trigger();
    }
    menu->close();
    return QTest::qWaitFor([edit] { return edit->hasFocus(); }, kWaitCeilingMs);
}

// Another program's window made active and closed again: back in `form`'s
// window, made active again. True once it is.
[[nodiscard]] inline bool AnotherWindowForAWhile(platform::Form& form)
{
    QWidget other;
    if (!ShowActive(&other))
        return false;
    other.hide();
    return ShowActive(form.window());
}

// The window's menu bar taking the focus from where it is, as Alt pressed
// alone gives it, and giving it back, as Escape in the bar does. True once
// the focus is back where it was.
[[nodiscard]] inline bool ThroughMenuBar(platform::Form& form)
{
    // The window's own bar, or one given to a window without menus.
    QMenuBar* bar = form.window()->findChild<QMenuBar*>();
    if (!bar) {
        bar = new QMenuBar(form.window());
        bar->addMenu(QStringLiteral("&Archivo"));
        bar->show();
    }
    const QPointer<QWidget> was = QApplication::focusWidget();
    if (!was)
        return false;
    bar->setFocus(Qt::MenuBarFocusReason);
    if (!bar->hasFocus())
        return false;
    was->setFocus(Qt::MenuBarFocusReason);
    return was && was->hasFocus();
}

enum class Away { AnotherWindow, ContextMenu, MenuBar };

// Another program's window made active and closed again, the box's context
// menu opened and closed, or the menu bar taking the focus and giving it
// back: back in the window, the focus is in the box again. True once it is.
[[nodiscard]] inline bool AwayAndBack(platform::TextBox& box, Away away)
{
    QLineEdit* edit = box.lineEdit();
    if (away == Away::ContextMenu)
        return ThroughContextMenu(edit);
    if (away == Away::MenuBar)
        return ThroughMenuBar(box.form()) && edit->hasFocus();
    return AnotherWindowForAWhile(box.form()) && edit->hasFocus();
}

inline const char* AwayName(Away away)
{
    return away == Away::AnotherWindow ? "another window" : away == Away::ContextMenu ? "its context menu" : "the menu bar";
}

// Alt and `letter` where the focus is, as the user presses a button by its key.
inline void PressAltKey(QChar letter)
{
    const Qt::Key key = Qt::Key(QKeySequence(QString(letter.toUpper()))[0].key());
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
}

// A button pressed from the box being typed in: by its letter, or by a
// click after Tab has left the box.
enum class Press { ByLetter, TabThenClick };

inline const char* PressName(Press how) { return how == Press::ByLetter ? "Alt and its letter" : "Tab, then a click"; }

inline void PressFromBox(QLineEdit* box, QWidget* button, QChar letter, Press how)
{
    if (how == Press::ByLetter) {
        PressAltKey(letter);
        return;
    }
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace testsupport
