#include "platform/forms/PictureControls.h"

#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Twips.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

QPen penOf(long color, int width, int style = 1)
{
    QPen pen(FromVbColor(color));
    pen.setWidth(std::max(1, width));
    pen.setStyle(style == 2 ? Qt::DashLine : style == 3 ? Qt::DotLine : style == 4 ? Qt::DashDotLine : Qt::SolidLine);
    return pen;
}

} // namespace

// ---- PictureBox ----------------------------------------------------------

class PictureCanvas : public QWidget {
public:
    PictureCanvas(PictureBox* box, QWidget* parent) : QWidget(parent), box_(box) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), FromVbColor(box_->back_));
        const QPoint origin = contentsRect().topLeft();
        if (!box_->picture_.isNull())
            p.drawImage(origin, box_->picture_);
        if (!box_->drawing_.isNull())
            p.drawImage(origin, box_->drawing_);
        if (border_) {
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QWidget::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            FromEventLoop([this] { box_->raise(QStringLiteral("Click")); });
    }
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        FromEventLoop([this] { box_->raise(QStringLiteral("DblClick")); });
    }

public:
    bool border_ = false;

private:
    PictureBox* box_;
};

QWidget* PictureBox::makeWidget(QWidget* parent)
{
    auto* w = new PictureCanvas(this, parent);
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    return w;
}

void PictureBox::setBorder(bool on)
{
    auto* c = static_cast<PictureCanvas*>(widget());
    c->border_ = on;
    c->setContentsMargins(on ? 1 : 0, on ? 1 : 0, on ? 1 : 0, on ? 1 : 0);
    update();
}

QImage& PictureBox::canvas()
{
    const QSize want = widget()->contentsRect().size().expandedTo(QSize(1, 1));
    if (drawing_.isNull() || drawing_.width() < want.width() || drawing_.height() < want.height()) {
        QImage grown(want.expandedTo(drawing_.size()), QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        if (!drawing_.isNull()) {
            QPainter p(&grown);
            p.drawImage(0, 0, drawing_);
        }
        drawing_ = std::move(grown);
    }
    return drawing_;
}

void PictureBox::update() { widget()->update(); }

double PictureBox::scaleLeft() const { return customScale_ ? sl_ : 0; }
double PictureBox::scaleTop() const { return customScale_ ? st_ : 0; }
double PictureBox::scaleWidth() const
{
    return customScale_ ? sw_ : PxToTwips(widget()->contentsRect().width());
}
double PictureBox::scaleHeight() const
{
    return customScale_ ? sh_ : PxToTwips(widget()->contentsRect().height());
}

void PictureBox::scale(double x1, double y1, double x2, double y2)
{
    if (x2 == x1 || y2 == y1)
        Raise(5);
    customScale_ = true;
    sl_ = x1;
    st_ = y1;
    sw_ = x2 - x1;
    sh_ = y2 - y1;
}

void PictureBox::scale() { customScale_ = false; }

double PictureBox::toPxX(double w) const
{
    return customScale_ ? w * widget()->contentsRect().width() / sw_ : w / TwipsPerPixel;
}

double PictureBox::toPxY(double h) const
{
    return customScale_ ? h * widget()->contentsRect().height() / sh_ : h / TwipsPerPixel;
}

QPointF PictureBox::toPx(double x, double y) const { return {toPxX(x - scaleLeft()), toPxY(y - scaleTop())}; }

void PictureBox::cls()
{
    canvas().fill(Qt::transparent);
    currentX = scaleLeft();
    currentY = scaleTop();
    update();
}

void PictureBox::line(double x1, double y1, double x2, double y2, long color, LineBox box)
{
    const long c = color < 0 ? fore_ : color;
    QPainter p(&canvas());
    p.setPen(penOf(c, drawWidth));
    const QPointF a = toPx(x1, y1), b = toPx(x2, y2);
    if (box == NoBox) {
        p.drawLine(a, b);
    } else {
        const QRectF r = QRectF(a, b).normalized();
        if (box == BoxFilled)
            p.fillRect(r.adjusted(0, 0, 1, 1), FromVbColor(c));
        else
            p.drawRect(r);
    }
    currentX = x2;
    currentY = y2;
    update();
}

void PictureBox::circle(double x, double y, double radius, long color)
{
    QPainter p(&canvas());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(penOf(color < 0 ? fore_ : color, drawWidth));
    if (fillStyle == 0)
        p.setBrush(FromVbColor(fillColor));
    const double rx = std::abs(toPxX(radius));
    p.drawEllipse(toPx(x, y), rx, rx);
    currentX = x;
    currentY = y;
    update();
}

void PictureBox::pset(double x, double y, long color)
{
    QPainter p(&canvas());
    p.setPen(penOf(color < 0 ? fore_ : color, drawWidth));
    p.drawPoint(toPx(x, y));
    currentX = x;
    currentY = y;
    update();
}

void PictureBox::print(const QString& text)
{
    QPainter p(&canvas());
    p.setFont(font);
    p.setPen(FromVbColor(fore_));
    const QFontMetricsF m(font);
    const QPointF at = toPx(currentX, currentY);
    p.drawText(QPointF(at.x(), at.y() + m.ascent()), text);
    currentY += textHeight(text);
    currentX = scaleLeft();
    update();
}

void PictureBox::paintPicture(const QImage& picture, double x, double y, double width, double height)
{
    QPainter p(&canvas());
    const QPointF at = toPx(x, y);
    const double w = width < 0 ? picture.width() : toPxX(width);
    const double h = height < 0 ? picture.height() : toPxY(height);
    p.drawImage(QRectF(at, QSizeF(w, h)), picture);
    update();
}

double PictureBox::textWidth(const QString& text) const
{
    const double px = QFontMetricsF(font).horizontalAdvance(text);
    return customScale_ ? px * sw_ / std::max(1, widget()->contentsRect().width()) : PxToTwips(px);
}

double PictureBox::textHeight(const QString&) const
{
    const double px = QFontMetricsF(font).height();
    return customScale_ ? px * sh_ / std::max(1, widget()->contentsRect().height()) : PxToTwips(px);
}

void PictureBox::setBackColor(long color)
{
    back_ = color;
    update();
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

QImage PictureBox::image() const
{
    const QSize size = widget()->contentsRect().size().expandedTo(QSize(1, 1));
    QImage out(size, QImage::Format_RGB32);
    out.fill(FromVbColor(back_));
    QPainter p(&out);
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
    if (!drawing_.isNull())
        p.drawImage(0, 0, drawing_);
    return out;
}

bool PictureBox::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("ForeColor"))
        value = QString::number(fore_);
    else if (p.is("BackColor"))
        value = QString::number(back_);
    else if (p.is("ScaleWidth"))
        value = QString::number(scaleWidth());
    else if (p.is("ScaleHeight"))
        value = QString::number(scaleHeight());
    else if (p.is("ScaleLeft"))
        value = QString::number(scaleLeft());
    else if (p.is("ScaleTop"))
        value = QString::number(scaleTop());
    else if (p.is("CurrentX"))
        value = QString::number(currentX);
    else if (p.is("CurrentY"))
        value = QString::number(currentY);
    else if (p.is("DrawWidth"))
        value = FromInt(drawWidth);
    else if (p.is("AutoRedraw"))
        value = FromBool(true);
    else
        return Control::readProperty(p, value);
    return true;
}

bool PictureBox::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("ForeColor"))
        fore_ = long(ToDouble(value));
    else if (p.is("BackColor"))
        setBackColor(long(ToDouble(value)));
    else if (p.is("CurrentX"))
        currentX = ToDouble(value);
    else if (p.is("CurrentY"))
        currentY = ToDouble(value);
    else if (p.is("DrawWidth"))
        drawWidth = ToInt(value);
    else if (p.is("FillColor"))
        fillColor = long(ToDouble(value));
    else if (p.is("FillStyle"))
        fillStyle = ToInt(value);
    else if (p.is("AutoRedraw"))
        ToBool(value); // drawings are always kept
    else
        return Control::writeProperty(p, value);
    return true;
}

// ---- Image ---------------------------------------------------------------

namespace {
class ImageLabel : public QLabel {
public:
    ImageLabel(Control* c, QWidget* parent) : QLabel(parent), control_(c) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QLabel::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            FromEventLoop([this] { control_->raise(QStringLiteral("Click")); });
    }

private:
    Control* control_;
};
} // namespace

QWidget* Image::makeWidget(QWidget* parent)
{
    auto* l = new ImageLabel(this, parent);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

void Image::setPicture(const QImage& picture)
{
    picture_ = picture;
    auto* l = static_cast<QLabel*>(widget());
    l->setPixmap(QPixmap::fromImage(picture));
    if (!l->hasScaledContents() && !picture.isNull())
        l->resize(picture.size());
}

void Image::setStretch(bool on) { static_cast<QLabel*>(widget())->setScaledContents(on); }

bool Image::readProperty(const PropertyRef& p, QString& value) const
{
    if (!p.is("Stretch"))
        return Control::readProperty(p, value);
    value = FromBool(static_cast<QLabel*>(widget())->hasScaledContents());
    return true;
}

bool Image::writeProperty(const PropertyRef& p, const QString& value)
{
    if (!p.is("Stretch"))
        return Control::writeProperty(p, value);
    setStretch(ToBool(value));
    return true;
}

// ---- Line ----------------------------------------------------------------

class LineFigure : public QWidget {
public:
    LineFigure(Line* line, QWidget* parent) : QWidget(parent), line_(line)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(penOf(line_->borderColor, line_->borderWidth, line_->borderStyle));
        const QPoint o = pos();
        p.drawLine(QPointF(line_->x1_ / TwipsPerPixel - o.x(), line_->y1_ / TwipsPerPixel - o.y()),
                   QPointF(line_->x2_ / TwipsPerPixel - o.x(), line_->y2_ / TwipsPerPixel - o.y()));
    }

private:
    Line* line_;
};

QWidget* Line::makeWidget(QWidget* parent) { return new LineFigure(this, parent); }

void Line::setPoints(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    place();
}

void Line::place()
{
    const int pad = borderWidth + 1;
    const QRect r = QRectF(QPointF(x1_, y1_) / TwipsPerPixel, QPointF(x2_, y2_) / TwipsPerPixel)
                        .normalized()
                        .toAlignedRect()
                        .adjusted(-pad, -pad, pad, pad);
    widget()->setGeometry(r);
    widget()->update();
}

bool Line::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("X1"))
        value = QString::number(x1_);
    else if (p.is("Y1"))
        value = QString::number(y1_);
    else if (p.is("X2"))
        value = QString::number(x2_);
    else if (p.is("Y2"))
        value = QString::number(y2_);
    else if (p.is("BorderColor"))
        value = QString::number(borderColor);
    else
        return Control::readProperty(p, value);
    return true;
}

bool Line::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("X1"))
        setPoints(ToDouble(value), y1_, x2_, y2_);
    else if (p.is("Y1"))
        setPoints(x1_, ToDouble(value), x2_, y2_);
    else if (p.is("X2"))
        setPoints(x1_, y1_, ToDouble(value), y2_);
    else if (p.is("Y2"))
        setPoints(x1_, y1_, x2_, ToDouble(value));
    else if (p.is("BorderColor")) {
        borderColor = long(ToDouble(value));
        widget()->update();
    } else if (p.is("BorderWidth")) {
        borderWidth = ToInt(value);
        place();
    } else
        return Control::writeProperty(p, value);
    return true;
}

// ---- Shape ---------------------------------------------------------------

namespace {
// The brush of a fill style: solid, none, or one of the six hatches.
QBrush fillBrush(int style, long color)
{
    static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::BDiagPattern,
                                             Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    if (style == 0)
        return QBrush(FromVbColor(color));
    if (style >= 2 && style <= 7)
        return QBrush(FromVbColor(color), hatches[style - 2]);
    return Qt::NoBrush;
}

class ShapeFigure : public QWidget {
public:
    ShapeFigure(Shape* shape, QWidget* parent) : QWidget(parent), shape_(shape)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double half = shape_->borderWidth / 2.0;
        QRectF r = QRectF(rect()).adjusted(half, half, -half - 1, -half - 1);
        const int k = shape_->shape;
        if (k == Shape::Square || k == Shape::Circle || k == Shape::RoundedSquare) {
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        auto draw = [&] {
            if (k == Shape::Oval || k == Shape::Circle)
                p.drawEllipse(r);
            else if (k == Shape::RoundedRectangle || k == Shape::RoundedSquare)
                p.drawRoundedRect(r, 15, 15, Qt::RelativeSize);
            else
                p.drawRect(r);
        };
        if (shape_->backStyle == 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(FromVbColor(shape_->backColor));
            draw();
        }
        p.setPen(penOf(shape_->borderColor, shape_->borderWidth));
        p.setBrush(fillBrush(shape_->fillStyle, shape_->fillColor));
        draw();
    }

private:
    Shape* shape_;
};
} // namespace

QWidget* Shape::makeWidget(QWidget* parent) { return new ShapeFigure(this, parent); }
void Shape::refresh() { widget()->update(); }

bool Shape::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("Shape"))
        value = FromInt(shape);
    else if (p.is("FillColor"))
        value = QString::number(fillColor);
    else if (p.is("FillStyle"))
        value = FromInt(fillStyle);
    else if (p.is("BackColor"))
        value = QString::number(backColor);
    else if (p.is("BackStyle"))
        value = FromInt(backStyle);
    else if (p.is("BorderColor"))
        value = QString::number(borderColor);
    else
        return Control::readProperty(p, value);
    return true;
}

bool Shape::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("Shape"))
        shape = ToInt(value);
    else if (p.is("FillColor"))
        fillColor = long(ToDouble(value));
    else if (p.is("FillStyle"))
        fillStyle = ToInt(value);
    else if (p.is("BackColor"))
        backColor = long(ToDouble(value));
    else if (p.is("BackStyle"))
        backStyle = ToInt(value);
    else if (p.is("BorderColor"))
        borderColor = long(ToDouble(value));
    else if (p.is("BorderWidth"))
        borderWidth = ToInt(value);
    else
        return Control::writeProperty(p, value);
    refresh();
    return true;
}

} // namespace platform
