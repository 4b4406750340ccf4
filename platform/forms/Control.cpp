#include "platform/forms/Control.h"

#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Form.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/Twips.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace platform {

// ---- property names -------------------------------------------------------

PropertyRef PropertyRef::parse(const QString& text)
{
    PropertyRef p;
    QString t = text.trimmed();
    if (t.startsWith(u'.'))
        t.remove(0, 1);
    const qsizetype open = t.indexOf(u'(');
    if (open < 0) {
        const qsizetype dot = t.indexOf(u'.');
        p.name = dot < 0 ? t : t.left(dot);
        if (dot >= 0)
            p.member = t.mid(dot + 1);
        return p;
    }
    const qsizetype close = t.indexOf(u')', open);
    p.name = t.left(open).trimmed();
    bool ok = false;
    p.item = t.mid(open + 1, (close < 0 ? t.size() : close) - open - 1).trimmed().toInt(&ok);
    if (!ok)
        Raise(381, text);
    p.hasItem = true;
    if (close >= 0 && close + 1 < t.size() && t.at(close + 1) == u'.')
        p.member = t.mid(close + 2);
    return p;
}

static bool same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool PropertyRef::is(const char* n) const { return !hasItem && member.isEmpty() && same(name, n); }
bool PropertyRef::isItem(const char* n) const { return hasItem && member.isEmpty() && same(name, n); }
bool PropertyRef::isItemMember(const char* n, const char* m) const
{
    return hasItem && same(name, n) && same(member, m);
}

// ---- conversions ----------------------------------------------------------

double ToDouble(const QString& value)
{
    const QString t = value.trimmed();
    if (same(t, "True"))
        return -1;
    if (same(t, "False"))
        return 0;
    bool ok = false;
    double d = t.toDouble(&ok);
    if (!ok) {
        // Text written with a decimal comma reads as well.
        QString c = t;
        c.replace(u',', u'.');
        d = c.toDouble(&ok);
    }
    if (!ok || !std::isfinite(d))
        Raise(13, value);
    return d;
}

int ToInt(const QString& value)
{
    const double d = std::nearbyint(ToDouble(value)); // halves to even
    if (d < -2147483648.0 || d > 2147483647.0)
        Raise(6, value);
    return int(d);
}

bool ToBool(const QString& value) { return ToDouble(value) != 0; }
QString FromBool(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
QString FromInt(int value) { return QString::number(value); }

// ---- handlers and the event filter -----------------------------------------

struct Control::Handlers {
    QHash<QString, Handler> byEvent; // key: event name in lower case
    QHash<QString, QList<Handler>> listeners;
    KeyPressHandler keyPress;
    KeyDownHandler keyDown;
    MouseHandler mouseDown, mouseUp, mouseMove;
};

namespace {

int shiftOf(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? ShiftMask::Shift : 0) | (m & Qt::ControlModifier ? ShiftMask::Ctrl : 0)
        | (m & Qt::AltModifier ? ShiftMask::Alt : 0);
}

int buttonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

class Filter : public QObject {
public:
    explicit Filter(QObject* parent) : QObject(parent) {}
    std::function<bool(QObject*, QEvent*)> handle;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return handle(watched, event); }
};

bool replaying = false;

} // namespace

int KeyCodeOf(int k)
{
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F16)
        return Key::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return Key::Back;
    case Qt::Key_Tab: return Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Return;
    case Qt::Key_Shift: return Key::Shift;
    case Qt::Key_Control: return Key::Control;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Insert: return Key::Insert;
    case Qt::Key_Delete: return Key::Delete;
    default: return 0;
    }
}

// ---- Control ------------------------------------------------------------

Control::Control() = default;
Control::~Control() = default;

void Control::attach(Form* form, const QString& name, int index, Control* container, QWidget* parent)
{
    form_ = form;
    name_ = name;
    index_ = index;
    container_ = container;
    widget_ = makeWidget(parent);
    if (widget_)
        widget_->setObjectName(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
}

void Control::replaceWidget(QWidget* w)
{
    QWidget* old = widget_;
    widget_ = w;
    if (w && old) {
        w->setObjectName(old->objectName());
        w->setGeometry(old->geometry());
        w->setToolTip(old->toolTip());
        w->setHidden(old->isHidden());
        w->setEnabled(ownEnabled_);
    }
    filter_ = nullptr;
    delete old;
    if (handlers_ && (handlers_->keyPress || handlers_->keyDown || handlers_->mouseDown || handlers_->mouseUp
                      || handlers_->mouseMove))
        installFilter();
}

QString Control::get(const QString& property) const
{
    const PropertyRef p = PropertyRef::parse(property);
    QString value;
    if (!readProperty(p, value))
        Raise(438, property);
    return value;
}

void Control::set(const QString& property, const QString& value)
{
    const PropertyRef p = PropertyRef::parse(property);
    if (!writeProperty(p, value))
        Raise(438, property);
}

bool Control::visible() const { return ownVisible_; }
void Control::setVisible(bool on)
{
    ownVisible_ = on;
    if (widget_)
        widget_->setHidden(!on);
}

bool Control::enabled() const { return ownEnabled_; }
void Control::setEnabled(bool on)
{
    ownEnabled_ = on;
    if (widget_)
        widget_->setEnabled(on);
}

QString Control::toolTipText() const { return widget_ ? widget_->toolTip() : tip_; }
void Control::setToolTipText(const QString& text)
{
    tip_ = text;
    if (widget_)
        widget_->setToolTip(text);
}

void Control::move(double left, double top, double width, double height)
{
    if (!widget_)
        return;
    const int w = width < 0 ? widget_->width() : TwipsToPx(width);
    const int h = height < 0 ? widget_->height() : TwipsToPx(height);
    widget_->setGeometry(TwipsToPx(left), TwipsToPx(top), w, h);
}

double Control::left() const { return widget_ ? PxToTwips(widget_->x()) : 0; }
double Control::top() const { return widget_ ? PxToTwips(widget_->y()) : 0; }
double Control::width() const { return widget_ ? PxToTwips(widget_->width()) : 0; }
double Control::height() const { return widget_ ? PxToTwips(widget_->height()) : 0; }

void Control::setFocus()
{
    if (widget_)
        widget_->setFocus();
}

bool Control::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("Visible"))
        value = FromBool(visible());
    else if (p.is("Enabled"))
        value = FromBool(enabled());
    else if (p.is("ToolTipText"))
        value = toolTipText();
    else if (p.is("Tag"))
        value = tag;
    else if (p.is("Name"))
        value = name_;
    else if (p.is("Index")) {
        if (index_ < 0)
            Raise(343, name_);
        value = FromInt(index_);
    } else if (p.is("Left"))
        value = QString::number(left());
    else if (p.is("Top"))
        value = QString::number(top());
    else if (p.is("Width"))
        value = QString::number(width());
    else if (p.is("Height"))
        value = QString::number(height());
    else
        return false;
    return true;
}

bool Control::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("Visible"))
        setVisible(ToBool(value));
    else if (p.is("Enabled"))
        setEnabled(ToBool(value));
    else if (p.is("ToolTipText"))
        setToolTipText(value);
    else if (p.is("Tag"))
        tag = value;
    else if (p.is("Left"))
        move(ToDouble(value), top());
    else if (p.is("Top"))
        move(left(), ToDouble(value));
    else if (p.is("Width"))
        move(left(), top(), ToDouble(value));
    else if (p.is("Height"))
        move(left(), top(), width(), ToDouble(value));
    else
        return false;
    return true;
}

void Control::on(const QString& event, Handler handler)
{
    if (!handlers_)
        handlers_ = std::make_unique<Handlers>();
    handlers_->byEvent.insert(event.toLower(), std::move(handler));
}

void Control::alsoOn(const QString& event, Handler listener)
{
    if (!handlers_)
        handlers_ = std::make_unique<Handlers>();
    handlers_->listeners[event.toLower()].append(std::move(listener));
}

void Control::onGotFocus(Handler h) { on(QStringLiteral("GotFocus"), std::move(h)); }
void Control::onLostFocus(Handler h) { on(QStringLiteral("LostFocus"), std::move(h)); }

void Control::onKeyPress(KeyPressHandler h)
{
    if (!handlers_)
        handlers_ = std::make_unique<Handlers>();
    handlers_->keyPress = std::move(h);
    installFilter();
}

void Control::onKeyDown(KeyDownHandler h)
{
    if (!handlers_)
        handlers_ = std::make_unique<Handlers>();
    handlers_->keyDown = std::move(h);
    installFilter();
}

void Control::onMouseDown(MouseHandler h)
{
    if (!handlers_)
        handlers_ = std::make_unique<Handlers>();
    handlers_->mouseDown = std::move(h);
    installFilter();
}

void Control::onMouseUp(MouseHandler h)
{
    if (!handlers_)
        handlers_ = std::make_unique<Handlers>();
    handlers_->mouseUp = std::move(h);
    installFilter();
}

void Control::onMouseMove(MouseHandler h)
{
    if (!handlers_)
        handlers_ = std::make_unique<Handlers>();
    handlers_->mouseMove = std::move(h);
    installFilter();
    if (widget_)
        widget_->setMouseTracking(true);
}

QString Control::routineName(const QString& event) const
{
    return QStringLiteral("%1_%2_%3").arg(form_ ? form_->name() : QString(), name_, event);
}

void Control::raise(const QString& event)
{
    if (!handlers_)
        return;
    const QString key = event.toLower();
    // The handler may unload the window and with it this control: keep
    // copies and touch nothing of the control afterwards.
    const Handler handler = handlers_->byEvent.value(key);
    const QList<Handler> listeners = handlers_->listeners.value(key);
    if (!handler && listeners.isEmpty())
        return;
    const QString routine = routineName(event);
    if (handler)
        RunHandler(routine, handler);
    for (const Handler& listener : listeners)
        RunHandler(routine, listener);
}

void Control::fromUser(const std::function<void()>& fn) { FromEventLoop(fn); }

void Control::installFilter()
{
    if (!widget_ || filter_)
        return;
    auto* f = new Filter(widget_);
    filter_ = f;
    f->handle = [this](QObject*, QEvent* e) -> bool {
        if (replaying || !handlers_)
            return false;
        Handlers& h = *handlers_;
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            // Tab and Shift+Tab belong to the window, which moves the focus
            // with them: no control sees them as a key it was given.
            const bool movesFocus = (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
                && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
            if (movesFocus)
                return false;
            if (h.keyDown) {
                int code = KeyCodeOf(k->key());
                const int before = code;
                const KeyDownHandler fn = h.keyDown;
                const QString routine = routineName(QStringLiteral("KeyDown"));
                fromUser([&] { RunHandler(routine, [&] { fn(code, shiftOf(k->modifiers())); }); });
                if (before != 0 && code == 0)
                    return true;
            }
            if (h.keyPress && k->text().size() == 1) {
                int ascii = k->text().at(0).unicode();
                const int before = ascii;
                const KeyPressHandler fn = h.keyPress;
                const QString routine = routineName(QStringLiteral("KeyPress"));
                fromUser([&] { RunHandler(routine, [&] { fn(ascii); }); });
                if (ascii == 0)
                    return true;
                if (ascii != before && widget_) {
                    QKeyEvent other(QEvent::KeyPress, 0, k->modifiers(), QString(QChar(ascii)));
                    replaying = true;
                    QCoreApplication::sendEvent(widget_->focusWidget() ? widget_->focusWidget() : widget_, &other);
                    replaying = false;
                    return true;
                }
            }
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            const MouseHandler& fn = e->type() == QEvent::MouseButtonPress ? h.mouseDown
                : e->type() == QEvent::MouseButtonRelease                 ? h.mouseUp
                                                                          : h.mouseMove;
            if (!fn)
                return false;
            const char* ev = e->type() == QEvent::MouseButtonPress ? "MouseDown"
                : e->type() == QEvent::MouseButtonRelease           ? "MouseUp"
                                                                    : "MouseMove";
            const MouseHandler copy = fn;
            const QString routine = routineName(QString::fromLatin1(ev));
            const int button = e->type() == QEvent::MouseMove ? buttonOf(Qt::MouseButton(int(m->buttons() & 7)))
                                                              : buttonOf(m->button());
            const QPointF pos = m->position();
            fromUser([&] {
                RunHandler(routine, [&] {
                    copy(button, shiftOf(m->modifiers()), PxToTwips(pos.x()), PxToTwips(pos.y()));
                });
            });
            return false;
        }
        default:
            return false;
        }
    };
    widget_->installEventFilter(f);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_))
        area->viewport()->installEventFilter(f);
}

void Control::runMouse(const char* event, const MouseHandler& h, int button, int shift, double x, double y)
{
    if (!h)
        return;
    const MouseHandler fn = h;
    const QString routine = routineName(QString::fromLatin1(event));
    fromUser([&] { RunHandler(routine, [&] { fn(button, shift, PxToTwips(x), PxToTwips(y)); }); });
}

} // namespace platform
