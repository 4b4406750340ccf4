#include "platform/forms/QuietFocusList.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace platform {

void QuietFocusList::focusInEvent(QFocusEvent* e)
{
    if (currentIndex().isValid()) {
        QListWidget::focusInEvent(e);
        return;
    }
    // No row stays current either: an arrow key then moves to the first row
    // and a click on it changes the current row, both picks.
    const QSignalBlocker quiet(this);
    QListWidget::focusInEvent(e);
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void QuietFocusList::paintEvent(QPaintEvent* e)
{
    QListWidget::paintEvent(e);
    if (!hasFocus() || currentIndex().isValid() || count() == 0)
        return;
    QPainter painter(viewport());
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = visualItemRect(item(0));
    frame.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

QModelIndex QuietFocusList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action == MoveEnd && !currentIndex().isValid() && count() > 0)
        return model()->index(count() - 1, 0);
    return QListWidget::moveCursor(action, modifiers);
}

} // namespace platform
