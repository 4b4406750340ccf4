#include "controls/frame/FrameWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/drawing/Input.h"

namespace controls {

namespace {

QVariant colourVariant(Colour c) { return QVariant::fromValue<quint32>(c); }
Colour colourOf(const QVariant& v) { return Colour(v.toUInt()); }

} // namespace

FrameWidget::FrameWidget(QWidget* parent, const QString& name) : QWidget(parent)
{
    if (!name.isEmpty())
        setObjectName(name);
    p_.caption = name;
    p_.font = QFont(QStringLiteral("Arial"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QStringList& FrameWidget::storedKeys()
{
    static const QStringList keys{"BackColor", "BorderCol2", "BorderCol1", "BorderRelief",
                                  "BorderStyle", "BorderWidth", "Caption",  "ColorStyle",
                                  "Enabled",   "Font",       "ForeColor",  "Rounded",
                                  "MousePointer", "MouseIcon", "Picture"};
    return keys;
}

void FrameWidget::readProperties(const PropertyBag& bag)
{
    const FrameProperties d;
    p_.backColor = colourOf(bag.read("BackColor", colourVariant(d.backColor)));
    p_.borderCol2 = colourOf(bag.read("BorderCol2", colourVariant(d.borderCol2)));
    p_.borderCol1 = colourOf(bag.read("BorderCol1", colourVariant(d.borderCol1)));
    p_.borderRelief = bag.read("BorderRelief", d.borderRelief).toInt();
    p_.borderStyle = bag.read("BorderStyle", d.borderStyle).toInt();
    p_.borderWidth = bag.read("BorderWidth", d.borderWidth).toInt();
    p_.caption = bag.read("Caption", objectName()).toString();
    p_.colorStyle = bag.read("ColorStyle", d.colorStyle).toInt();
    // Stored for the drawing only: the frame and its controls keep taking
    // input until a window assigns Enabled.
    p_.enabled = bag.read("Enabled", d.enabled).toBool();
    if (bag.contains("Font")) {
        const QFont font = bag.read("Font", QFont()).value<QFont>();
        p_.font = font;
    } else {
        p_.font.setFamily(QStringLiteral("Arial"));
    }
    p_.foreColor = colourOf(bag.read("ForeColor", colourVariant(d.foreColor)));
    p_.rounded = bag.read("Rounded", d.rounded).toInt();
    p_.mousePointer = bag.read("MousePointer", d.mousePointer).toInt();
    p_.mouseIcon = bag.read("MouseIcon", QVariant::fromValue(Picture{})).value<Picture>();
    p_.picture = bag.read("Picture", QVariant::fromValue(Picture{})).value<Picture>();
    applyPointer();
    PaintFrame();
}

void FrameWidget::writeProperties(PropertyBag& bag) const
{
    const FrameProperties d;
    auto put = [&bag](const char* key, const QVariant& value, const QVariant& fallback) {
        if (value != fallback)
            bag.write(QString::fromLatin1(key), value);
    };
    put("BackColor", colourVariant(p_.backColor), colourVariant(d.backColor));
    put("BorderCol2", colourVariant(p_.borderCol2), colourVariant(d.borderCol2));
    put("BorderCol1", colourVariant(p_.borderCol1), colourVariant(d.borderCol1));
    put("BorderRelief", p_.borderRelief, d.borderRelief);
    put("BorderStyle", p_.borderStyle, d.borderStyle);
    put("BorderWidth", p_.borderWidth, d.borderWidth);
    put("Caption", p_.caption, objectName());
    put("ColorStyle", p_.colorStyle, d.colorStyle);
    put("Enabled", p_.enabled, d.enabled);
    put("Font", p_.font, QFont(QStringLiteral("Arial")));
    put("ForeColor", colourVariant(p_.foreColor), colourVariant(d.foreColor));
    put("Rounded", p_.rounded, d.rounded);
    put("MousePointer", p_.mousePointer, d.mousePointer);
    if (!p_.mouseIcon.isNull())
        bag.write("MouseIcon", QVariant::fromValue(p_.mouseIcon));
    if (!p_.picture.isNull())
        bag.write("Picture", QVariant::fromValue(p_.picture));
}

// ---- painting -------------------------------------------------------------------

FrameAmbient FrameWidget::ambient() const
{
    FrameAmbient a;
    if (const QWidget* parent = parentWidget()) {
        a.backColor = fromQColor(parent->palette().color(QPalette::Window));
        a.windowForeColor = fromQColor(window()->palette().color(QPalette::WindowText));
    }
    return a;
}

void FrameWidget::PaintFrame()
{
    if (width() <= 0 || height() <= 0) {
        surface_ = QImage();
        return;
    }
    surface_ = gdi::makeSurface(width(), height());
    paintFrame(surface_, p_, ambient(), frameCaptionSize(p_.font, p_.caption));
    ++paintCount_;
    update();
}

void FrameWidget::paintEvent(QPaintEvent*)
{
    if (surface_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

void FrameWidget::resizeEvent(QResizeEvent*) { PaintFrame(); }

void FrameWidget::ambientChanged()
{
    if (p_.colorStyle == 0 && p_.borderStyle != 5)
        return;
    PaintFrame();
}

void FrameWidget::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::PaletteChange)
        ambientChanged();
    QWidget::changeEvent(e);
}

// ---- property setters -------------------------------------------------------------

void FrameWidget::setBackColor(Colour c) { p_.backColor = c; PaintFrame(); }
void FrameWidget::setColorStyle(int v) { p_.colorStyle = v; PaintFrame(); }
void FrameWidget::setBorderCol2(Colour c) { p_.borderCol2 = c; PaintFrame(); }
void FrameWidget::setBorderCol1(Colour c) { p_.borderCol1 = c; PaintFrame(); }
void FrameWidget::setBorderStyle(int v) { p_.borderStyle = v; PaintFrame(); }
void FrameWidget::setBorderWidth(int v) { p_.borderWidth = v; PaintFrame(); }
void FrameWidget::setForeColor(Colour c) { p_.foreColor = c; PaintFrame(); }
void FrameWidget::setBorderRelief(int v) { p_.borderRelief = v; PaintFrame(); }
void FrameWidget::setRounded(int v) { p_.rounded = v; PaintFrame(); }
void FrameWidget::setCaption(const QString& caption) { p_.caption = caption; PaintFrame(); }

void FrameWidget::setEnabledProperty(bool enabled)
{
    p_.enabled = enabled;
    QWidget::setEnabled(enabled);
    PaintFrame();
}

void FrameWidget::setFrameFont(const QFont* font)
{
    if (!font)
        return;
    p_.font = *font;
    PaintFrame();
}

void FrameWidget::setMousePointer(int pointer)
{
    p_.mousePointer = pointer;
    applyPointer();
}

void FrameWidget::setMouseIcon(const Picture& icon)
{
    p_.mouseIcon = icon;
    applyPointer();
}

void FrameWidget::setPicture(const Picture& picture)
{
    p_.picture = picture;
    PaintFrame();
}

void FrameWidget::applyPointer()
{
    if (p_.mousePointer == 99 && !p_.mouseIcon.isNull())
        setCursor(QCursor(QPixmap::fromImage(p_.mouseIcon.image)));
    else if (p_.mousePointer == 11)
        setCursor(Qt::WaitCursor);
    else if (p_.mousePointer == 0)
        unsetCursor();
    else
        setCursor(Qt::ArrowCursor);
}

// ---- mouse and dragging -------------------------------------------------------------

void FrameWidget::beginDrag(const QPointF& at)
{
    if (p_.borderStyle != 12)
        return;
    raise();
    dragging_ = true;
    dragX_ = float(at.x());
    dragY_ = float(at.y());
}

void FrameWidget::mousePressEvent(QMouseEvent* e)
{
    const QPointF at = e->position();
    beginDrag(at);
    pressed_ = true;
    int button = mouseButtonCode(e->button()), shift = shiftCode(e->modifiers());
    float x = float(at.x()), y = float(at.y());
    emit MouseDown(button, shift, x, y);
}

void FrameWidget::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF at = e->position();
    if (dragging_ && p_.borderStyle == 12) {
        const float dx = float(at.x()) - dragX_, dy = float(at.y()) - dragY_;
        move(pos() + QPoint(qRound(dx), qRound(dy)));
    }
    int button = mouseButtonsCode(e->buttons()), shift = shiftCode(e->modifiers());
    float x = float(at.x()), y = float(at.y());
    emit MouseMove(button, shift, x, y);
}

void FrameWidget::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF at = e->position();
    if (dragging_ && p_.borderStyle == 12) {
        dragging_ = false;
        // Pull the middle of the top edge (10 pixels down) back into the window.
        const double innerW = parentWidget() ? parentWidget()->width() : 0;
        const double innerH = parentWidget() ? parentWidget()->height() : 0;
        double cx = x() + width() / 2.0, cy = y() + 10.0;
        cx = std::clamp(cx, 0.0, std::max(innerW, 0.0));
        cy = std::clamp(cy, 0.0, std::max(innerH, 0.0));
        move(int(std::lround(cx - width() / 2.0)), int(std::lround(cy - 10.0)));
    }
    dragging_ = false;
    int button = mouseButtonCode(e->button()), shift = shiftCode(e->modifiers());
    float x = float(at.x()), y = float(at.y());
    emit MouseUp(button, shift, x, y);
    if (pressed_ && rect().contains(at.toPoint()))
        emit Click();
    pressed_ = false;
}

void FrameWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click: no MouseDown and, at its release,
    // no Click.
    beginDrag(e->position());
    pressed_ = false;
    emit DblClick();
}

} // namespace controls
