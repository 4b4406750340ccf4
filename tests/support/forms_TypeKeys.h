#pragma once
// Types into a text box as a user does: what it holds selected, the keys
// one by one (each a Change), then Tab away, which enters the value.
//
//   testsupport::TypeKeys(*w.TxCota(0), "12");           // then Tab
//   testsupport::TypeKeys(*w.txtV, "", Leave::Stay);     // emptied, still typing
//   ASSERT_TRUE(testsupport::EnterValue(*w.TxCota(1), "12", keyByKey));
#include "platform/forms/BasicControls.h"
#include "support/forms_ShowActive.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace testsupport {

enum class Leave { Tab, Return, Stay };

inline void TypeKeys(platform::TextBox& box, const QString& text, Leave leave = Leave::Tab)
{
    QLineEdit* edit = box.lineEdit();
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
    if (leave == Leave::Tab)
        QTest::keyClick(edit, Qt::Key_Tab);
    else if (leave == Leave::Return)
        QTest::keyClick(edit, Qt::Key_Return);
}

// Leaves a control as a user does: its window active, the focus in the
// control, then Tab to the next one. False when the window could not be made
// active.
[[nodiscard]] inline bool LeaveByTab(platform::Control& control)
{
    if (!ShowActive(control.form()))
        return false;
    QWidget* widget = control.widget();
    if (!widget->hasFocus() && !widget->isAncestorOf(QApplication::focusWidget()))
        widget->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return true;
}

// One value entered either way a user can: set whole (pasted, or given by
// code), or typed key by key in its window made active. False when the
// window could not be made active.
[[nodiscard]] inline bool EnterValue(platform::TextBox& box, const QString& text, bool keyByKey,
                                     Leave leave = Leave::Tab)
{
    if (!keyByKey) {
        box.setText(text);
        return true;
    }
    if (!ShowActive(box.form()))
        return false;
    TypeKeys(box, text, leave);
    return true;
}

} // namespace testsupport
