#include "controls/frame/UCframe.h"

#include "controls/drawing/LateBound.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Twips.h"

namespace controls {

using platform::FromInt;
using platform::ToInt;

QWidget* UCframe::makeWidget(QWidget* parent)
{
    auto* f = new FrameWidget(parent, name());
    QObject::connect(f, &FrameWidget::Click, f, [this] { fromUser([this] { raise(QStringLiteral("Click")); }); });
    QObject::connect(f, &FrameWidget::DblClick, f, [this] { fromUser([this] { raise(QStringLiteral("DblClick")); }); });
    QObject::connect(f, &FrameWidget::MouseDown, f, [this](int& button, int& shift, float& x, float& y) {
        runMouse("MouseDown", mouseDown_, button, shift, x, y);
    });
    QObject::connect(f, &FrameWidget::MouseUp, f, [this](int& button, int& shift, float& x, float& y) {
        runMouse("MouseUp", mouseUp_, button, shift, x, y);
    });
    QObject::connect(f, &FrameWidget::MouseMove, f, [this](int& button, int& shift, float& x, float& y) {
        runMouse("MouseMove", mouseMove_, button, shift, x, y);
    });
    return f;
}

void UCframe::setEnabled(bool on)
{
    frame()->setEnabledProperty(on);
    Control::setEnabled(on);
}

bool UCframe::readProperty(const platform::PropertyRef& p, QString& value) const
{
    const FrameWidget* f = frame();
    if (p.is("Caption"))
        value = f->caption();
    else if (p.is("Enabled"))
        value = platform::FromBool(f->isEnabledProperty());
    else if (p.is("BackColor"))
        value = colourText(f->backColor());
    else if (p.is("ForeColor"))
        value = colourText(f->foreColor());
    else if (p.is("BorderCol1"))
        value = colourText(f->borderCol1());
    else if (p.is("BorderCol2"))
        value = colourText(f->borderCol2());
    else if (p.is("ColorStyle"))
        value = FromInt(f->colorStyle());
    else if (p.is("BorderStyle"))
        value = FromInt(f->borderStyle());
    else if (p.is("BorderWidth"))
        value = FromInt(f->borderWidth());
    else if (p.is("BorderRelief"))
        value = FromInt(f->borderRelief());
    else if (p.is("Rounded"))
        value = FromInt(f->rounded());
    else if (p.is("MousePointer"))
        value = FromInt(f->mousePointer());
    else
        return Control::readProperty(p, value);
    return true;
}

bool UCframe::writeProperty(const platform::PropertyRef& p, const QString& value)
{
    FrameWidget* f = frame();
    if (p.is("Caption"))
        f->setCaption(value);
    else if (p.is("Enabled"))
        setEnabled(platform::ToBool(value));
    else if (p.is("BackColor"))
        f->setBackColor(colourFromText(value));
    else if (p.is("ForeColor"))
        f->setForeColor(colourFromText(value));
    else if (p.is("BorderCol1"))
        f->setBorderCol1(colourFromText(value));
    else if (p.is("BorderCol2"))
        f->setBorderCol2(colourFromText(value));
    else if (p.is("ColorStyle"))
        f->setColorStyle(ToInt(value));
    else if (p.is("BorderStyle"))
        f->setBorderStyle(ToInt(value));
    else if (p.is("BorderWidth"))
        f->setBorderWidth(ToInt(value));
    else if (p.is("BorderRelief"))
        f->setBorderRelief(ToInt(value));
    else if (p.is("Rounded"))
        f->setRounded(ToInt(value));
    else if (p.is("MousePointer"))
        f->setMousePointer(ToInt(value));
    else
        return Control::writeProperty(p, value);
    return true;
}

} // namespace controls
