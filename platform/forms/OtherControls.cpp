/*
 * Implements a timer, a menu entry and a scroll bar over QTimer, QAction and QScrollBar. The timer
 * and the menu entry return no widget from makeWidget() and work through the Qt object they keep
 * instead. Signals from Qt pass through fromUser() and become the events Timer, Click, Scroll and
 * Change. Property access by name ends in the same setters that code calls, and names not known
 * here go on to Control.
 */
#include "platform/forms/OtherControls.h"

#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Form.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace platform {

// ---- Timer ---------------------------------------------------------------

Timer::Timer() = default;
// Defined where QTimer is a complete type, which the unique_ptr needs in order to delete it.
Timer::~Timer() = default;

QWidget* Timer::makeWidget(QWidget*)
{
    timer_ = std::make_unique<QTimer>();
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
        fromUser([this] { raise(QStringLiteral("Timer")); });
    });
    return nullptr;
}

// Stops the clock directly and leaves enabled_ and interval_ as they were.
void Timer::unloading() { timer_->stop(); }

void Timer::apply()
{
    // An interval of 0 means no ticks here, whereas a QTimer started with 0 would fire
    // continuously. Starting a running timer begins its wait anew, so setting either property
    // restarts the countdown.
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
    else
        timer_->stop();
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    apply();
}

void Timer::setInterval(int ms)
{
    // Both ends are allowed: 0 stops the timer through apply(), and 65536 is the first value
    // refused.
    if (ms < 0 || ms > 65535)
        Raise(380, QString::number(ms));
    interval_ = ms;
    apply();
}

bool Timer::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("Interval"))
        value = FromInt(interval_);
    else
        return Control::readProperty(p, value);
    return true;
}

bool Timer::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("Interval"))
        setInterval(ToInt(value));
    else
        return Control::writeProperty(p, value);
    return true;
}

// ---- Menu ----------------------------------------------------------------

QWidget* Menu::makeWidget(QWidget*)
{
    Form& f = form();
    // An entry whose container is another Menu goes into that entry's submenu, any other onto the
    // form's menu bar. The containing entry must have been made first, since submenu() uses its
    // action_.
    auto* parentMenu = dynamic_cast<Menu*>(container());
    QWidget* owner = f.window();
    // The window is the action's Qt parent and deletes it.
    action_ = new QAction(owner);
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        fromUser([this] { raise(QStringLiteral("Click")); });
    });
    if (parentMenu)
        parentMenu->submenu()->addAction(action_);
    else
        f.menuBar()->addAction(action_);
    return nullptr;
}

QMenu* Menu::submenu()
{
    // Made when the first child entry asks for it, so an entry without children stays a plain
    // command.
    if (!submenu_) {
        submenu_ = new QMenu(form().window());
        submenu_->setTitle(action_->text());
        action_->setMenu(submenu_);
    }
    return submenu_;
}

QString Menu::caption() const { return action_->text(); }

void Menu::setCaption(const QString& text)
{
    // A caption of "-" turns the entry into a dividing line, and a later caption turns it back
    // into an ordinary entry.
    action_->setSeparator(text == QLatin1String("-"));
    action_->setText(text);
    if (submenu_)
        submenu_->setTitle(text);
}

bool Menu::checked() const { return action_->isChecked(); }

void Menu::setChecked(bool on)
{
    // An action shows a check mark only when it is checkable, so that is set first.
    action_->setCheckable(true);
    action_->setChecked(on);
}

bool Menu::visible() const { return action_->isVisible(); }
void Menu::setVisible(bool on) { action_->setVisible(on); }
bool Menu::enabled() const { return action_->isEnabled(); }
void Menu::setEnabled(bool on) { action_->setEnabled(on); }

bool Menu::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("Caption"))
        value = caption();
    else if (p.is("Checked"))
        value = FromBool(checked());
    else
        return Control::readProperty(p, value);
    return true;
}

bool Menu::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("Caption"))
        setCaption(value);
    else if (p.is("Checked"))
        setChecked(ToBool(value));
    else
        return Control::writeProperty(p, value);
    return true;
}

// ---- ScrollBar -----------------------------------------------------------

QWidget* ScrollBar::makeWidget(QWidget* parent)
{
    auto* b = new QScrollBar(horizontal_ ? Qt::Horizontal : Qt::Vertical, parent);
    // Replaces Qt's default range of 0 to 99.
    b->setRange(0, 32767);
    QObject::connect(b, &QScrollBar::valueChanged, b, [this, b](int v) {
        // value_ already holds a value that was set from code, so only a real difference goes
        // further.
        if (v == value_)
            return;
        value_ = v;
        // Moves made while the slider is held raise Scroll, and letting go raises Change. Dragging
        // from 10 to 12 can thus give several Scroll events and then a Change, while a click on an
        // arrow gives Change alone.
        const bool dragging = b->isSliderDown();
        fromUser([this, dragging] { raise(dragging ? QStringLiteral("Scroll") : QStringLiteral("Change")); });
    });
    QObject::connect(b, &QScrollBar::sliderReleased, b, [this] {
        fromUser([this] { raise(QStringLiteral("Change")); });
    });
    return b;
}

QScrollBar* ScrollBar::bar() const { return static_cast<QScrollBar*>(widget()); }

void ScrollBar::setValue(int value)
{
    const int lo = std::min(bar()->minimum(), bar()->maximum());
    const int hi = std::max(bar()->minimum(), bar()->maximum());
    if (value < lo || value > hi)
        Raise(380, QString::number(value));
    if (value == value_)
        return;
    value_ = value;
    {
        // Blocked so that Change comes once, from the call below, and not through the user's route
        // as well.
        const QSignalBlocker block(bar());
        bar()->setValue(value);
    }
    raise(QStringLiteral("Change"));
}

void ScrollBar::setRange(int min, int max)
{
    const QSignalBlocker block(bar());
    bar()->setRange(min, max);
    // A value left outside is moved to the nearer end without a Change: 80 becomes 50 when the
    // range is set to 0 to 50.
    if (value_ < min || value_ > max) {
        value_ = std::clamp(value_, min, max);
        bar()->setValue(value_);
    }
}

void ScrollBar::setSteps(int smallChange, int largeChange)
{
    // The single step serves the arrows, the page step a click in the trough beside the slider.
    bar()->setSingleStep(smallChange);
    bar()->setPageStep(largeChange);
}

bool ScrollBar::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("Value"))
        value = FromInt(value_);
    else if (p.is("Min"))
        value = FromInt(bar()->minimum());
    else if (p.is("Max"))
        value = FromInt(bar()->maximum());
    else
        return Control::readProperty(p, value);
    return true;
}

bool ScrollBar::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("Value"))
        setValue(ToInt(value));
    else if (p.is("Min"))
        setRange(ToInt(value), bar()->maximum());
    else if (p.is("Max"))
        setRange(bar()->minimum(), ToInt(value));
    else
        return Control::writeProperty(p, value);
    return true;
}

} // namespace platform
