/*
 * Ties a ButtonWidget to the program's control layer, where properties are texts found by name and
 * events run the form's handlers. makeWidget builds the button and connects its signals. Click and
 * the hover events are raised by name, while key and mouse events go to typed handlers whose
 * arguments can flow back to the widget. A flag set by click() separates presses made by code from
 * those of the user, which pass through fromUser.
 */
#include "controls/button/UCButton.h"

#include "controls/button/ButtonLook.h"
#include "controls/drawing/LateBound.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Form.h"
#include "platform/forms/Twips.h"

namespace controls {

using platform::FromBool;
using platform::FromInt;
using platform::ToBool;
using platform::ToInt;

QWidget* UCButton::makeWidget(QWidget* parent)
{
    // The control's name becomes the widget's object name and its first caption.
    auto* b = new ButtonWidget(parent, name());
    // The window's declared look, as a design value of every button it places.
    if (const auto* owner = dynamic_cast<const ButtonLookOwner*>(&form())) {
        // A form that declares no look leaves the widget's own defaults. Properties written later
        // replace these values.
        const ButtonLook look = owner->buttonLook();
        b->setColorScheme(look.scheme);
        b->setButtonType(look.style);
    }
    // The widget is the context of each connection, so they end when it is destroyed. The lambdas
    // hold this control, which therefore has to live as long as the widget does.
    QObject::connect(b, &ButtonWidget::Click, b, [this] { raiseFromWidget(QStringLiteral("Click")); });
    QObject::connect(b, &ButtonWidget::MouseOver, b, [this] { raiseFromWidget(QStringLiteral("MouseOver")); });
    QObject::connect(b, &ButtonWidget::MouseOut, b, [this] { raiseFromWidget(QStringLiteral("MouseOut")); });
    QObject::connect(b, &ButtonWidget::KeyDown, b, [this](int& code, int& shift) { runKey("KeyDown", keyDown_, code, shift); });
    QObject::connect(b, &ButtonWidget::KeyUp, b, [this](int& code, int& shift) { runKey("KeyUp", keyUp_, code, shift); });
    QObject::connect(b, &ButtonWidget::KeyPress, b, [this](int& ascii) {
        // Without a handler nothing is entered or run, and the character stays as it was.
        if (!keyPress_)
            return;
        // Works on a copy, so the handler can be replaced or removed while it is running.
        const KeyPressHandler fn = keyPress_;
        const QString routine = routineName(QStringLiteral("KeyPress"));
        // These lambdas refer to local variables, so they rely on being run before the call
        // returns. The character is handed on by reference as well.
        fromUser([&] { platform::RunHandler(routine, [&] { fn(ascii); }); });
    });
    QObject::connect(b, &ButtonWidget::MouseDown, b, [this](int& button, int& shift, float& x, float& y) {
        runMouse("MouseDown", mouseDown_, button, shift, x, y);
    });
    QObject::connect(b, &ButtonWidget::MouseUp, b, [this](int& button, int& shift, float& x, float& y) {
        runMouse("MouseUp", mouseUp_, button, shift, x, y);
    });
    QObject::connect(b, &ButtonWidget::MouseMove, b, [this](int& button, int& shift, float& x, float& y) {
        runMouse("MouseMove", mouseMove_, button, shift, x, y);
    });
    return b;
}

void UCButton::raiseFromWidget(const QString& event)
{
    // A click made by code raises the event directly, without ending any typing first.
    if (fromCode_) {
        raise(event);
        return;
    }
    // Takes the event name by value, so it doesn't depend on the caller's string.
    fromUser([this, event] {
        // A press enters whatever the window's controls are typing, also
        // where the button acts without taking the focus (Return, Escape).
        if (event == QLatin1String("Click"))
            form().finishTyping();
        raise(event);
    });
}

void UCButton::click()
{
    // The old value is put back afterwards instead of false. If a handler calls click() again, the
    // inner call leaves the flag true for the rest of the outer one.
    const bool outer = fromCode_;
    fromCode_ = true;
    // The signal runs its handlers before this returns, so raiseFromWidget still sees the flag. A
    // disabled button raises nothing.
    button()->toolkitClick(true);
    fromCode_ = outer;
}

void UCButton::runKey(const char* event, const KeyDownHandler& h, int& code, int shift)
{
    // Serves both KeyDown and KeyUp. The code is passed by reference, so a changed value gets back
    // to the widget, which acts on it; the shift state is a copy and a change to it is lost.
    if (!h)
        return;
    const KeyDownHandler fn = h;
    const QString routine = routineName(QString::fromLatin1(event));
    fromUser([&] { platform::RunHandler(routine, [&] { fn(code, shift); }); });
}

void UCButton::setEnabled(bool on)
{
    // Two states are kept in step: the one the button draws and checks before a click, and the one
    // the base class holds.
    button()->setEnabledProperty(on);
    Control::setEnabled(on);
}

bool UCButton::readProperty(const platform::PropertyRef& p, QString& value) const
{
    const ButtonWidget* b = button();
    // The first matching name gives the text. Names not listed here, Enabled among them, are left
    // to the base class, whose result says whether it knew them. FontSize comes back as a whole
    // number, so 8.25 written reads as 8.
    if (p.is("Caption"))
        value = b->caption();
    else if (p.is("Value"))
        value = FromBool(b->value());
    else if (p.is("ButtonType"))
        value = FromInt(b->buttonType());
    else if (p.is("ColorScheme"))
        value = FromInt(b->colorScheme());
    else if (p.is("BackColor"))
        value = colourText(b->backColor());
    else if (p.is("BackOver"))
        value = colourText(b->backOver());
    else if (p.is("ForeColor"))
        value = colourText(b->foreColor());
    else if (p.is("ForeOver"))
        value = colourText(b->foreOver());
    else if (p.is("MaskColor"))
        value = colourText(b->maskColor());
    else if (p.is("ShowFocusRect"))
        value = FromBool(b->showFocusRect());
    else if (p.is("SoftBevel"))
        value = FromBool(b->softBevel());
    else if (p.is("CheckBoxBehaviour"))
        value = FromBool(b->checkBoxBehaviour());
    else if (p.is("PicturePosition"))
        value = FromInt(b->picturePosition());
    else if (p.is("SpecialEffect"))
        value = FromInt(b->specialEffect());
    else if (p.is("UseMaskColor"))
        value = FromBool(b->useMaskColor());
    else if (p.is("UseGreyscale"))
        value = FromBool(b->useGreyscale());
    else if (p.is("HandPointer"))
        value = FromBool(b->handPointer());
    else if (p.is("MousePointer"))
        value = FromInt(b->mousePointer());
    else if (p.is("FontBold"))
        value = FromBool(b->fontBold());
    else if (p.is("FontItalic"))
        value = FromBool(b->fontItalic());
    else if (p.is("FontUnderline"))
        value = FromBool(b->fontUnderline());
    else if (p.is("FontSize"))
        value = FromInt(b->fontSize());
    else if (p.is("FontName"))
        value = b->fontName();
    else if (p.is("Default"))
        value = FromBool(b->isDefault());
    else if (p.is("Cancel"))
        value = FromBool(b->isCancel());
    else if (p.is("Version"))
        value = ButtonWidget::Version();
    else
        return Control::readProperty(p, value);
    // Reached when one of the names above matched, which tells the caller that value has been
    // filled.
    return true;
}

bool UCButton::writeProperty(const platform::PropertyRef& p, const QString& value)
{
    ButtonWidget* b = button();
    // Each text is converted and handed to the widget's setter, which also does the redrawing, so
    // side effects come along: HandPointer set to true makes MousePointer read 99, and Default set
    // to true takes it from the window's other button. Enabled goes through setEnabled above to
    // reach the base class too. Version has no branch here, so writing it is left to the base
    // class.
    if (p.is("Caption"))
        b->setCaption(value);
    else if (p.is("Value"))
        b->setValue(ToBool(value));
    else if (p.is("Enabled"))
        setEnabled(ToBool(value));
    else if (p.is("ButtonType"))
        b->setButtonType(ToInt(value));
    else if (p.is("ColorScheme"))
        b->setColorScheme(ToInt(value));
    else if (p.is("BackColor"))
        b->setBackColor(colourFromText(value));
    else if (p.is("BackOver"))
        b->setBackOver(colourFromText(value));
    else if (p.is("ForeColor"))
        b->setForeColor(colourFromText(value));
    else if (p.is("ForeOver"))
        b->setForeOver(colourFromText(value));
    else if (p.is("MaskColor"))
        b->setMaskColor(colourFromText(value));
    else if (p.is("ShowFocusRect"))
        b->setShowFocusRect(ToBool(value));
    else if (p.is("SoftBevel"))
        b->setSoftBevel(ToBool(value));
    else if (p.is("CheckBoxBehaviour"))
        b->setCheckBoxBehaviour(ToBool(value));
    else if (p.is("PicturePosition"))
        b->setPicturePosition(ToInt(value));
    else if (p.is("SpecialEffect"))
        b->setSpecialEffect(ToInt(value));
    else if (p.is("UseMaskColor"))
        b->setUseMaskColor(ToBool(value));
    else if (p.is("UseGreyscale"))
        b->setUseGreyscale(ToBool(value));
    else if (p.is("HandPointer"))
        b->setHandPointer(ToBool(value));
    else if (p.is("MousePointer"))
        b->setMousePointer(ToInt(value));
    else if (p.is("FontBold"))
        b->setFontBold(ToBool(value));
    else if (p.is("FontItalic"))
        b->setFontItalic(ToBool(value));
    else if (p.is("FontUnderline"))
        b->setFontUnderline(ToBool(value));
    else if (p.is("FontSize"))
        b->setFontSize(platform::ToDouble(value));
    else if (p.is("FontName"))
        b->setFontName(value);
    else if (p.is("Default"))
        b->setDefault(ToBool(value));
    else if (p.is("Cancel"))
        b->setCancel(ToBool(value));
    else
        return Control::writeProperty(p, value);
    return true;
}

} // namespace controls
