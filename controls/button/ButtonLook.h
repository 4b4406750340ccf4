#pragma once
// The look a window gives its owner-drawn buttons: one style (ButtonType)
// and one colour scheme, declared once by the window and given to every
// button it creates, before any caption or colour is set. A button set
// apart (a link, the main button) is changed after its creation.
//
//   // a window of its own:
//   class Copiar : public platform::Form, public controls::Botones<7> { ... };
//   // element windows: the frame declares style 2, scheme 2; one that
//   // differs overrides in its class:
//   controls::ButtonLook buttonLook() const override { return {7, 2}; }
//
// A window that declares nothing keeps the buttons' own design defaults.
namespace controls {

struct ButtonLook {
    int style = 2;    // ButtonType 1..14
    int scheme = 2;   // ColorScheme 1..4
};

class ButtonLookOwner {
public:
    virtual ~ButtonLookOwner() = default;
    virtual ButtonLook buttonLook() const = 0;
};

template <int Style, int Scheme = 2>
class Botones : public ButtonLookOwner {
public:
    ButtonLook buttonLook() const override { return {Style, Scheme}; }
};

} // namespace controls
