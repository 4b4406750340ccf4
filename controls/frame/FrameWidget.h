#pragma once
// The owner-drawn framed panel: a container for other controls that draws
// its background, border, title bar and caption itself. Style-12 panels can
// be dragged about their window.
#include "controls/drawing/PropertyBag.h"
#include "controls/frame/FramePainter.h"

#include <QWidget>

namespace controls {

class FrameWidget : public QWidget {
    Q_OBJECT
public:
    explicit FrameWidget(QWidget* parent = nullptr, const QString& name = {});

    // A control loaded with its window, and its saved design (defaults are
    // not written).
    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;
    static const QStringList& storedKeys();

    Colour backColor() const { return p_.backColor; }
    void setBackColor(Colour c);
    int colorStyle() const { return p_.colorStyle; }
    void setColorStyle(int v);
    Colour borderCol2() const { return p_.borderCol2; }
    void setBorderCol2(Colour c);
    Colour borderCol1() const { return p_.borderCol1; }
    void setBorderCol1(Colour c);
    int borderStyle() const { return p_.borderStyle; }
    void setBorderStyle(int v);
    int borderWidth() const { return p_.borderWidth; }
    void setBorderWidth(int v);
    QString caption() const { return p_.caption; }
    void setCaption(const QString& caption);
    bool isEnabledProperty() const { return p_.enabled; }
    void setEnabledProperty(bool enabled);
    // The frame's font object: changing it in place repaints nothing.
    QFont& theFont() { return p_.font; }
    const QFont& theFont() const { return p_.font; }
    // Assigning a whole font; nothing (a null pointer) is ignored.
    void setFrameFont(const QFont* font);
    Colour foreColor() const { return p_.foreColor; }
    void setForeColor(Colour c);
    int mousePointer() const { return p_.mousePointer; }
    void setMousePointer(int pointer);
    Picture mouseIcon() const { return p_.mouseIcon; }
    void setMouseIcon(const Picture& icon);
    Picture picture() const { return p_.picture; }
    void setPicture(const Picture& picture);
    int borderRelief() const { return p_.borderRelief; }
    void setBorderRelief(int v);
    int rounded() const { return p_.rounded; }
    void setRounded(int v);

    // Paints the whole face again.
    void PaintFrame();
    // The container's inherited colours changed.
    void ambientChanged();

    const QImage& surface() const { return surface_; }
    int paintCount() const { return paintCount_; }
    bool isDragging() const { return dragging_; }

signals:
    void Click();
    void DblClick();
    void MouseDown(int& button, int& shift, float& x, float& y);
    void MouseMove(int& button, int& shift, float& x, float& y);
    void MouseUp(int& button, int& shift, float& x, float& y);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    FrameAmbient ambient() const;
    void applyPointer();
    void beginDrag(const QPointF& at);

    FrameProperties p_;
    QImage surface_;
    int paintCount_ = 0;
    bool dragging_ = false;
    float dragX_ = 0, dragY_ = 0;
    bool pressed_ = false;
};

} // namespace controls
