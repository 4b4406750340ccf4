#pragma once
// The owner-drawn button as a control of a window: type name "UCButton".
// Its events go through the window layer; KeyDown may zero the key code to
// cancel the button's own reaction, as with the other controls.
//
//   Ctl<controls::UCButton> CmdSalir{this, "CmdSalir"};
//   create(CmdSalir)->setCaption("&Salir");
//   CmdSalir->onClick([this] { unload(); });
//   CmdSalir->on("MouseOver", [] { ... });   // also "MouseOut"
//
// Colours set while building a window are design values: wrap them in
// button()->setDesigning(true) ... setDesigning(false) so that BackOver and
// ForeOver follow BackColor and ForeColor, as on a window being designed.
#include "controls/button/ButtonWidget.h"
#include "platform/forms/Control.h"

namespace controls {

class UCButton : public platform::Control {
public:
    QString typeName() const override { return QStringLiteral("UCButton"); }
    ButtonWidget* button() const { return static_cast<ButtonWidget*>(widget()); }

    QString caption() const { return button()->caption(); }
    void setCaption(const QString& text) { button()->setCaption(text); }
    bool value() const { return button()->value(); }
    void setValue(bool on) { button()->setValue(on); }
    void setEnabled(bool on) override;
    // From code: what the button's access key does (no Click while disabled).
    void click();

    // Handlers with the button's own argument rules.
    void onKeyDown(KeyDownHandler h) { keyDown_ = std::move(h); }
    void onKeyUp(KeyDownHandler h) { keyUp_ = std::move(h); }
    void onKeyPress(KeyPressHandler h) { keyPress_ = std::move(h); }
    void onMouseDown(MouseHandler h) { mouseDown_ = std::move(h); }
    void onMouseUp(MouseHandler h) { mouseUp_ = std::move(h); }
    void onMouseMove(MouseHandler h) { mouseMove_ = std::move(h); }

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const platform::PropertyRef& p, QString& value) const override;
    bool writeProperty(const platform::PropertyRef& p, const QString& value) override;

private:
    void raiseFromWidget(const QString& event);
    void runKey(const char* event, const KeyDownHandler& h, int& code, int shift);

    bool fromCode_ = false;
    KeyDownHandler keyDown_, keyUp_;
    KeyPressHandler keyPress_;
    MouseHandler mouseDown_, mouseUp_, mouseMove_;
};

} // namespace controls
