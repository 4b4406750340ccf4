#include "foundations/SketchModel.h"

namespace foundations {

void SketchModel::define(const QString& key, const RectTw& design) { rects_[key] = Item{design, design}; }

void SketchModel::defineLine(const QString& key, const LineTw& design) { lines_[key] = LineItem{design, design}; }

bool SketchModel::has(const QString& key) const { return rects_.count(key) || lines_.count(key); }

const RectTw& SketchModel::design(const QString& key) const
{
    static const RectTw none;
    auto it = rects_.find(key);
    return it == rects_.end() ? none : it->second.design;
}

const RectTw& SketchModel::at(const QString& key) const
{
    static const RectTw none;
    auto it = rects_.find(key);
    return it == rects_.end() ? none : it->second.now;
}

const LineTw& SketchModel::line(const QString& key) const
{
    static const LineTw none;
    auto it = lines_.find(key);
    return it == lines_.end() ? none : it->second.now;
}

void SketchModel::set(const QString& key, const RectTw& r)
{
    auto it = rects_.find(key);
    if (it != rects_.end())
        it->second.now = r;
}

void SketchModel::setTop(const QString& key, double top)
{
    auto it = rects_.find(key);
    if (it != rects_.end())
        it->second.now.top = top;
}

void SketchModel::setLeft(const QString& key, double left)
{
    auto it = rects_.find(key);
    if (it != rects_.end())
        it->second.now.left = left;
}

void SketchModel::setLine(const QString& key, const LineTw& l)
{
    auto it = lines_.find(key);
    if (it != lines_.end())
        it->second.now = l;
}

void SketchModel::reset()
{
    for (auto& [key, item] : rects_)
        item.now = item.design;
    for (auto& [key, item] : lines_)
        item.now = item.design;
}

QStringList SketchModel::rectKeys() const
{
    QStringList out;
    for (const auto& [key, item] : rects_)
        out << key;
    return out;
}

QStringList SketchModel::lineKeys() const
{
    QStringList out;
    for (const auto& [key, item] : lines_)
        out << key;
    return out;
}

} // namespace foundations
