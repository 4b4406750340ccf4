#pragma once
// Twips model of a window's sketch, GUI-free: the design position of every
// drawn item that moves (rectangles of shapes, pictures, boxes; end points
// of lines), its current position and whether it is shown. Windows compute
// on the model and then show it; tests read the model, so the numbers are
// the design's twips, never rounded to pixels.
//
// How a window uses it:
//   SketchModel m;
//   m.define("ShZap(2)", {435, 2520, 1005, 1005});   // design, captured once
//   m.set("ShZap(2)", ReformaZapata(m.design("ShZap(2)"), ...));
//   m.setTop("lblSobr", m.at("Image1").top - 445 - m.at("lblSobr").height);
//   ApplySketch(form, m);   // FoundationParts.h: moves the named controls
// Keys are control names with their index, "Name(i)", or plain names.
#include <QString>
#include <QStringList>

#include <map>

namespace foundations {

struct RectTw {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const RectTw&) const = default;
};

struct LineTw {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const LineTw&) const = default;
};

class SketchModel {
public:
    // A rectangle or a line with its design position (also its current one).
    void define(const QString& key, const RectTw& design);
    void defineLine(const QString& key, const LineTw& design);

    bool has(const QString& key) const;
    const RectTw& design(const QString& key) const;   // an empty rectangle when unknown
    const RectTw& at(const QString& key) const;
    const LineTw& line(const QString& key) const;

    void set(const QString& key, const RectTw& r);
    void setTop(const QString& key, double top);
    void setLeft(const QString& key, double left);
    void setLine(const QString& key, const LineTw& l);
    // Back to the design positions.
    void reset();

    QStringList rectKeys() const;
    QStringList lineKeys() const;

private:
    struct Item {
        RectTw design, now;
    };
    struct LineItem {
        LineTw design, now;
    };
    std::map<QString, Item> rects_;
    std::map<QString, LineItem> lines_;
};

} // namespace foundations
