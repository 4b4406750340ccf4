#include "platform/forms/UnclaimedAccessKeys.h"

#include "platform/forms/AppWatch.h"
#include "platform/forms/Form.h"

#include <QApplication>
#include <QKeyEvent>

namespace platform {

namespace {

class UnclaimedAccessKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // A button's or a menu's key is taken as a shortcut before any widget
    // sees it: Alt and a letter that reaches a control is nobody's.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held = Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
        if ((key->modifiers() & held) != Qt::AltModifier || key->text().size() != 1
            || !key->text().at(0).isLetterOrNumber())
            return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        const Form* form = widget ? Form::ofWindow(widget->window()) : nullptr;
        return form && form->controlOf(widget);
    }
};

} // namespace

void WatchUnclaimedAccessKeys()
{
    InstallAppWatch<UnclaimedAccessKeys>();
}

} // namespace platform
