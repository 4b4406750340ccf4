#include "platform/forms/FocusMoves.h"

#include "platform/forms/AppWatch.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Form.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPointer>

namespace platform {

class FocusMoves : public QObject {
public:
    explicit FocusMoves(QObject* parent) : QObject(parent)
    {
        if (auto* dispatcher = QAbstractEventDispatcher::instance())
            connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { ++wakeUps_; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            if (auto* widget = qobject_cast<QWidget*>(watched))
                if (Form* form = Form::ofWindow(widget->window()))
                    arrived(*form, widget, static_cast<QFocusEvent*>(event)->reason());
        } else if (event->type() == QEvent::MouseButtonPress && heldUp_) {
            return giveBack(watched, static_cast<QMouseEvent*>(event));
        }
        return false;
    }

private:
    void arrived(Form& form, QWidget* widget, Qt::FocusReason reason);
    bool giveBack(QObject* receiver, QMouseEvent* press);

    quint64 wakeUps_ = 0;
    // The widget a press moved the focus to while a message was answered.
    QPointer<QWidget> heldUp_;
};

void FocusMoves::arrived(Form& form, QWidget* widget, Qt::FocusReason reason)
{
    if (form.state_ != Form::State::Loaded || form.closing_ || widget == form.focusedWidget_)
        return;
    Control* now = form.controlOf(widget);
    if (!now)
        return; // the menu bar: the user is still in the control
    Control* was = form.focusedControl_;
    form.focusedWidget_ = widget;
    form.focusedControl_ = now;
    const quint64 generation = form.generation();
    const quint64 wakeUps = wakeUps_;
    const auto stillHere = [&] { return form.generation() == generation && form.focusedWidget_ == widget; };
    FromEventLoop([&] {
        // What was typed is entered first, as Tab in the box enters it.
        if (was) {
            was->finishTyping();
            if (was != now && form.generation() == generation)
                was->raise(QStringLiteral("LostFocus"));
        }
        // A rule on leaving may have sent the focus elsewhere, or closed
        // the window: the control it was moving to is not entered.
        if (was != now && stillHere())
            now->raise(QStringLiteral("GotFocus"));
    });
    // Events ran while the control was left (a message was answered): the
    // press that moved the focus has lost its release on the way.
    if (reason == Qt::MouseFocusReason && wakeUps_ != wakeUps && stillHere())
        heldUp_ = widget;
}

bool FocusMoves::giveBack(QObject* receiver, QMouseEvent* press)
{
    QWidget* target = heldUp_;
    heldUp_ = nullptr;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || !press->spontaneous() || (widget != target && !target->isAncestorOf(widget)))
        return false;
    // Given back whole, press and release, once the message is gone.
    const QPointF at = press->position();
    const QPointF scene = press->scenePosition();
    const QPointF global = press->globalPosition();
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, at, scene, global, press->button(),
                                                        press->buttons(), press->modifiers()));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, scene, global,
                                                        press->button(), press->buttons() & ~press->button(),
                                                        press->modifiers()));
    return true;
}

bool MayLeaveControl(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
        && reason != Qt::MenuBarFocusReason;
}

bool IsControlOfSameWindow(const QWidget* widget, const QWidget* now)
{
    if (!widget || !now || widget->window() != now->window())
        return false;
    const Form* form = Form::ofWindow(now->window());
    return form && form->controlOf(now);
}

void WatchFocusMoves()
{
    InstallAppWatch<FocusMoves>();
}

} // namespace platform
