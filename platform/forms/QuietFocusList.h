#pragma once
// The list widget of every list of the program. Its current row is set by
// a click, a key or code, never by the focus arriving: Qt's item views make
// their first row current when they get the focus by the keyboard or by
// the window's activation with no row current, and a list reports a change
// of its current row as the user's pick.
#include <QListWidget>

namespace platform {

class QuietFocusList : public QListWidget {
public:
    explicit QuietFocusList(QWidget* parent = nullptr) : QListWidget(parent) {}

protected:
    void focusInEvent(QFocusEvent* e) override;
    // With the focus and no row current, the first row shows the focus
    // frame, unselected, so that the user sees where the keys go.
    void paintEvent(QPaintEvent* e) override;
    // With no row current, End goes to the last row (Qt's views go to the
    // first whatever the key).
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

} // namespace platform
