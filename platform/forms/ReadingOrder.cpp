#include "platform/forms/ReadingOrder.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRect>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// Neighbours drawn a few pixels into each other (positions given in twips
// often are) still stand one above or beside the other.
constexpr int kOverlapAllowed = 8;

// A child of a container that holds stops, with the stops it holds in
// reading order.
struct Block {
    QRect rect;
    std::vector<QWidget*> stops;
};

// Cuts `blocks` across the gaps between them: by rows when `rows`, else by
// columns. One part when there is no gap.
std::vector<std::vector<Block>> cut(std::vector<Block> blocks, bool rows)
{
    const auto start = [rows](const Block& b) { return rows ? b.rect.top() : b.rect.left(); };
    const auto end = [rows](const Block& b) { return rows ? b.rect.bottom() + 1 : b.rect.right() + 1; };
    std::stable_sort(blocks.begin(), blocks.end(), [&](const Block& a, const Block& b) { return start(a) < start(b); });
    std::vector<std::vector<Block>> parts;
    int reach = 0;
    for (Block& b : blocks) {
        if (parts.empty() || start(b) >= reach - kOverlapAllowed) {
            parts.emplace_back();
            reach = end(b);
        } else {
            reach = std::max(reach, end(b));
        }
        parts.back().push_back(std::move(b));
    }
    return parts;
}

// Rows first, then columns within a row, then rows within a column, until
// no gap is left; blocks that overlap every way are read by their corner.
void arrange(std::vector<Block> blocks, std::vector<QWidget*>& out)
{
    if (blocks.size() > 1) {
        for (bool rows : {true, false}) {
            auto parts = cut(blocks, rows);
            if (parts.size() > 1) {
                for (auto& part : parts)
                    arrange(std::move(part), out);
                return;
            }
        }
        std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
            return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
        });
    }
    for (const Block& b : blocks)
        out.insert(out.end(), b.stops.begin(), b.stops.end());
}

void collect(QWidget* container, const QWidget* window, QWidget* also, std::vector<QWidget*>& out)
{
    std::vector<Block> blocks;
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        const bool holdsAlso = also && (w == also || w->isAncestorOf(also));
        if (w->isHidden() && !holdsAlso)
            continue;
        Block b{w->geometry(), {}};
        if (w == also || IsTabStop(w, window))
            b.stops.push_back(w);
        collect(w, window, also, b.stops);
        if (!b.stops.empty())
            blocks.push_back(std::move(b));
    }
    arrange(std::move(blocks), out);
}

} // namespace

bool IsTabStop(const QWidget* widget, const QWidget* window)
{
    return widget && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
        && !widget->focusProxy() && widget->isVisibleTo(window);
}

std::vector<QWidget*> TabStops(QWidget* window, QWidget* also)
{
    std::vector<QWidget*> stops;
    if (!window)
        return stops;
    if (also && !window->isAncestorOf(also))
        also = nullptr;
    collect(window, window, also, stops);
    return stops;
}

bool IsInput(const QWidget* widget)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(widget))
        return !e->isReadOnly();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(widget))
        return !e->isReadOnly();
    if (const auto* e = qobject_cast<const QTextEdit*>(widget))
        return !e->isReadOnly();
    if (const auto* e = qobject_cast<const QAbstractSpinBox*>(widget))
        return !e->isReadOnly();
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget)
        || qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)
        || qobject_cast<const QAbstractSlider*>(widget);
}

QWidget* FirstInput(QWidget* window)
{
    const std::vector<QWidget*> stops = TabStops(window);
    const auto input = std::find_if(stops.begin(), stops.end(), [](const QWidget* w) { return IsInput(w); });
    if (input != stops.end())
        return *input;
    return stops.empty() ? nullptr : stops.front();
}

} // namespace platform
