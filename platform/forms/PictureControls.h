#pragma once
// Picture box (a container with retained drawing), image, and the line and
// shape figures placed on a window or inside a picture. Coordinates are
// twips unless a picture's own scale is set with scale().
#include "platform/forms/Control.h"

#include <QColor>
#include <QFont>
#include <QImage>

namespace platform {

class PictureBox : public Control {
public:
    enum LineBox { NoBox, Box, BoxFilled };

    QString typeName() const override { return QStringLiteral("PictureBox"); }

    // Drawing methods, in the picture's scale; color -1 is ForeColor.
    void cls();
    void line(double x1, double y1, double x2, double y2, long color = -1, LineBox box = NoBox);
    void circle(double x, double y, double radius, long color = -1);
    void pset(double x, double y, long color = -1);
    void print(const QString& text);            // at CurrentX/CurrentY, then one line down
    void paintPicture(const QImage& picture, double x, double y, double width = -1, double height = -1);
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;

    // Scale: user coordinates of the inner area's corners; scale() without
    // arguments goes back to twips.
    void scale(double x1, double y1, double x2, double y2);
    void scale();
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;
    double scaleHeight() const;

    double currentX = 0;
    double currentY = 0;
    long foreColor() const { return fore_; }
    void setForeColor(long color) { fore_ = color; }
    long backColor() const { return back_; }
    void setBackColor(long color);
    long fillColor = 0;
    int fillStyle = 1;      // 0 solid, 1 transparent
    int drawWidth = 1;      // pixels
    QFont font;

    // Picture: the background image; image(): picture and drawing together.
    void setPicture(const QImage& picture);
    QImage picture() const { return picture_; }
    QImage image() const;
    void setBorder(bool on);

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;

private:
    friend class PictureCanvas;
    QPointF toPx(double x, double y) const;
    double toPxX(double w) const;
    double toPxY(double h) const;
    QImage& canvas();
    void update();

    long fore_ = 0;
    long back_ = 0xFFFFFF;
    bool customScale_ = false;
    double sl_ = 0, st_ = 0, sw_ = 1, sh_ = 1;
    QImage drawing_;
    QImage picture_;
};

class Image : public Control {
public:
    QString typeName() const override { return QStringLiteral("Image"); }
    void setPicture(const QImage& picture);
    QImage picture() const { return picture_; }
    void setStretch(bool on);

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;

private:
    QImage picture_;
};

// A straight line between two points of its container, in twips.
class Line : public Control {
public:
    QString typeName() const override { return QStringLiteral("Line"); }
    void setPoints(double x1, double y1, double x2, double y2);
    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    long borderColor = 0;
    int borderWidth = 1;    // pixels
    int borderStyle = 1;    // 1 solid, 2 dash, 3 dot, 4 dash-dot

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;

private:
    friend class LineFigure;
    void place();
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// Rectangle, square, oval, circle, rounded rectangle or rounded square in
// the control's own area (move()).
class Shape : public Control {
public:
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    QString typeName() const override { return QStringLiteral("Shape"); }
    int shape = Rectangle;
    long borderColor = 0;
    int borderWidth = 1;
    long backColor = 0xFFFFFF;
    int backStyle = 0;      // 0 transparent, 1 opaque (BackColor under the fill)
    long fillColor = 0;
    // 0 solid, 1 transparent, 2 horizontal lines, 3 vertical lines,
    // 4 upward diagonal, 5 downward diagonal, 6 cross, 7 diagonal cross
    int fillStyle = 1;
    void refresh();

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;
};

} // namespace platform
