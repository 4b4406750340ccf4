#pragma once
// The owner-drawn frame as a control of a window: type name "UCframe", a
// container for the controls created inside it.
//
//   Ctl<controls::UCframe> Frame1{this, "Frame1"};
//   create(Frame1)->frame()->setBorderStyle(6);
//   create(txtTitulo, Frame1);
#include "controls/frame/FrameWidget.h"
#include "platform/forms/Control.h"

namespace controls {

class UCframe : public platform::Control {
public:
    QString typeName() const override { return QStringLiteral("UCframe"); }
    FrameWidget* frame() const { return static_cast<FrameWidget*>(widget()); }

    QString caption() const { return frame()->caption(); }
    void setCaption(const QString& text) { frame()->setCaption(text); }
    void setEnabled(bool on) override;

    void onMouseDown(MouseHandler h) { mouseDown_ = std::move(h); }
    void onMouseUp(MouseHandler h) { mouseUp_ = std::move(h); }
    void onMouseMove(MouseHandler h) { mouseMove_ = std::move(h); }

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const platform::PropertyRef& p, QString& value) const override;
    bool writeProperty(const platform::PropertyRef& p, const QString& value) override;

private:
    MouseHandler mouseDown_, mouseUp_, mouseMove_;
};

} // namespace controls
