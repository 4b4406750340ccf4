/*
 * Takes a window from creation to teardown and keeps the tables through which its controls are
 * found. load() makes the widget, lets build() fill it through adopt(), then runs Form_Load;
 * unload() runs the two handlers that can cancel and ends in destroyWindow(). Accessors that call
 * ensureLoaded() bring an unloaded window up, and then test for a null widget because Form_Load
 * may already have unloaded it. owned_ holds the controls, while order_, single_ and arrays_ only
 * point at them. generation_ rises on each load and unload, so handles notice that a cached
 * pointer is stale.
 */
#include "platform/forms/Form.h"

#include "platform/forms/FocusMoves.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ModalOwner.h"
#include "platform/forms/ReadingOrder.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"
#include "platform/forms/UnclaimedAccessKeys.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace platform {

// The top-level widget of a loaded window. Closing it by its title bar
// unloads the window through its handlers.
class Form::Window : public QWidget {
public:
    explicit Window(Form* form) : form_(form) {}
    // Null once the window is unloaded: destroyWindow() clears it, so a widget still awaiting
    // deletion neither calls back into the form nor counts in ofWindow().
    Form* form_;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Ignored in every case, so Qt does not hide the widget by itself; if no handler cancels,
        // destroyWindow() hides and deletes it.
        event->ignore();
        if (form_)
            form_->closeRequested();
    }

    // Tab and Shift+Tab, and the moves Qt makes when the focused widget is
    // hidden or disabled, go in reading order.
    bool focusNextPrevChild(bool next) override
    {
        QWidget* current = focusWidget();
        const std::vector<QWidget*> stops = TabStops(this, current);
        if (stops.empty())
            return QWidget::focusNextPrevChild(next);
        const auto at = std::find(stops.begin(), stops.end(), current);
        QWidget* target = nullptr;
        // With the focus outside the stops there is no position to step from: Tab enters at the
        // first stop, Shift+Tab at the last.
        if (at == stops.end()) {
            target = next ? stops.front() : stops.back();
        } else {
            const size_t n = stops.size();
            const size_t i = size_t(at - stops.begin());
            // Wraps at both ends. With 3 stops, Tab from 2 gives (2 + 1) % 3 = 0 and Shift+Tab
            // from 0 gives (0 + 3 - 1) % 3 = 2; adding n first keeps the unsigned index from
            // passing below zero.
            target = stops[next ? (i + 1) % n : (i + n - 1) % n];
        }
        if (target != current)
            target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // True even when the only stop already has the focus, so Qt does not look for another
        // widget.
        return true;
    }

    bool event(QEvent* event) override
    {
        // Made active with no box to go back to: the focus goes to the
        // first input, as it does when the window is first shown.
        if (event->type() == QEvent::WindowActivate) {
            const QWidget* focused = focusWidget();
            if (!focused || !focused->isVisibleTo(this) || !focused->isEnabled())
                if (QWidget* first = FirstInput(this))
                    first->setFocus(Qt::ActiveWindowFocusReason);
        }
        return QWidget::event(event);
    }
};

namespace {

// Owns the controls of an unloaded window until its widget goes, when the
// window was unloaded from inside one of its own event handlers.
class ControlsKeeper : public QObject {
public:
    ControlsKeeper(QObject* parent, std::vector<std::unique_ptr<Control>> controls)
        : QObject(parent), controls_(std::move(controls))
    {
    }

private:
    std::vector<std::unique_ptr<Control>> controls_;
};

} // namespace

Control* detail::resolve(Form* form, const QString& name, int index, quint64& generation, Control* cached)
{
    // With generation 1 after the first load, an unload makes it 2 and a reload 3: a handle that
    // kept 1 looks its control up again. Array handles pass no cached pointer and take the lookup
    // each time.
    if (cached && generation == form->generation() && form->isLoaded())
        return cached;
    form->ensureLoaded();
    Control* c = &form->control(name, index);
    // Read after ensureLoaded(), which may raise it; an earlier reading would make the handle look
    // stale at its next use.
    generation = form->generation();
    return c;
}

Form::Form(QString name) : name_(std::move(name)) {}

Form::~Form()
{
    // No unload handlers run here: the derived part is already destroyed, and virtual calls would
    // reach only the base versions.
    destroyWindow();
}

void Form::ensureLoaded()
{
    if (state_ == State::Unloaded)
        load();
}

void Form::load()
{
    if (state_ != State::Unloaded)
        return;
    WatchFocusMoves();
    WatchUnclaimedAccessKeys();
    // Set before build(), whose calls to setCaption(), menuBar() and the like go through
    // ensureLoaded() and would otherwise start the load again.
    state_ = State::Loading;
    ++generation_;
    window_ = new Window(this);
    window_->setObjectName(name_);
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    client_ = new QWidget(window_);
    client_->setObjectName(QStringLiteral("client"));
    layout->addWidget(client_);
    Forms::noteLoaded(this);
    build();
    // A menu bar made during build() is attached here; one made later is attached by menuBar()
    // itself.
    if (menuBar_)
        layout->setMenuBar(menuBar_);
    // Precedes Form_Load, so controls that handler creates count as added at run time and start
    // hidden.
    state_ = State::Loaded;
    // topmost_ outlives an unload, so each new widget needs the flag again.
    if (topmost_)
        window_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    runFormEvent("Form_Load", [this] { Form_Load(); });
}

void Form::runFormEvent(const char* event, const std::function<void()>& fn)
{
    // Form_Load of the window frmEjemplo is run under the name "frmEjemplo_Form_Load".
    RunHandler(name_ + u'_' + QLatin1String(event), fn);
}

void Form::show(int mode)
{
    ensureLoaded();
    if (!window_)
        return; // unloaded by its own load handler
    // Taken before show(): a modeless show raises Form_Activate only when the window was hidden, a
    // modal one each time.
    const bool wasVisible = window_->isVisible();
    if (mode == Modal) {
        // Owned by the window it blocks, for as long as it is modal.
        const Qt::WindowFlags flags = window_->windowFlags();
        QWidget* owner = ModalOwner(window_);
        if (!isModal())
            OwnAsDialog(*window_, owner);
        window_->setWindowModality(Qt::ApplicationModal);
        window_->show();
        runFormEvent("Form_Activate", [this] { Form_Activate(); });
        // A count, since a window may be shown modally again while already modal. The inner call
        // takes it from 2 to 1 and leaves the window modal; the outer one reaches 0 and undoes the
        // ownership.
        ++modalLoops_;
        responder().runModal(*this);
        --modalLoops_;
        if (window_ && !isModal()) {
            window_->setWindowModality(Qt::NonModal);
            if (!window_->isVisible()) {
                // The saved flags may hold an old on-top bit if setTopmost() ran while the window
                // was modal, so that bit is taken from topmost_ instead.
                const Qt::WindowFlags onTop = topmost_ ? Qt::WindowStaysOnTopHint : Qt::WindowFlags();
                ReleaseDialog(*window_, (flags & ~Qt::WindowStaysOnTopHint) | onTop);
            }
        }
        return;
    }
    window_->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window_->raise();
    if (!wasVisible)
        runFormEvent("Form_Activate", [this] { Form_Activate(); });
}

void Form::hide()
{
    ensureLoaded();
    if (window_)
        window_->hide();
    quitModalLoops();
}

bool Form::isVisible() const { return window_ && window_->isVisible(); }

void Form::waitUntilClosed()
{
    // Form_Activate may have hidden or unloaded the window already; the hide() that ends the wait
    // would then have come too early for this loop.
    if (!isVisible())
        return;
    QEventLoop loop;
    loops_.push_back(&loop);
    loop.exec();
    // The loop is a local variable, so its pointer has to leave the list before this function
    // returns.
    loops_.erase(std::remove(loops_.begin(), loops_.end(), &loop), loops_.end());
}

void Form::quitModalLoops()
{
    // quit() only asks a loop to end. Each wait removes its own entry after exec() returns, so the
    // list does not change during this pass.
    for (QEventLoop* l : loops_)
        l->quit();
}

bool Form::unload() { return unload(FromCode); }

bool Form::unload(int unloadMode)
{
    if (state_ == State::Unloaded)
        return true;
    // A window on its way out is left by nobody: what its handlers do to
    // the focus runs no control's rule on leaving.
    int cancel = 0;
    {
        // The earlier value comes back at the end of the block, so after a cancelled unload focus
        // moves are followed again.
        const QScopedValueRollback<bool> closing(closing_, true);
        runFormEvent("Form_QueryUnload", [&] { Form_QueryUnload(cancel, unloadMode); });
        // Form_QueryUnload may itself have unloaded the window; Form_Unload is then not run a
        // second time, and destroyWindow() below returns at once.
        if (!cancel && state_ != State::Unloaded)
            runFormEvent("Form_Unload", [&] { Form_Unload(cancel); });
    }
    if (cancel)
        return false;
    destroyWindow();
    return true;
}

void Form::closeRequested()
{
    FromEventLoop([this] { unload(FromControlMenu); });
}

void Form::finishTyping()
{
    if (state_ != State::Loaded)
        return;
    // Entering a value runs rules: they may add controls, or unload the window.
    const std::vector<Control*> controls = order_;
    for (Control* c : controls)
        if (c->typing()) {
            c->finishTyping();
            if (state_ != State::Loaded)
                return;
        }
}

void Form::destroyWindow()
{
    if (state_ == State::Unloaded)
        return;
    quitModalLoops();
    // Controls are told while their widgets and the lookup tables still exist.
    for (auto& c : owned_)
        c->unloading();
    Forms::noteUnloaded(this);
    // The form is marked unloaded and its pointers are cleared before the widget is hidden, so
    // events raised by hiding it find no loaded window to act on.
    state_ = State::Unloaded;
    ++generation_;
    focusedWidget_ = nullptr;
    focusedControl_ = nullptr;
    order_.clear();
    single_.clear();
    arrays_.clear();
    Window* w = window_;
    window_ = nullptr;
    client_ = nullptr;
    menuBar_ = nullptr;
    w->form_ = nullptr;
    w->hide();
    if (EventLoopDepth() > 0) {
        // One of this window's widgets may be on the call stack.
        new ControlsKeeper(w, std::move(owned_));
        owned_.clear();
        w->deleteLater();
    } else {
        // With no event loop running, deleteLater() would have to wait for one. The widgets go
        // first and the control objects after them.
        delete w;
        owned_.clear();
    }
}

QString Form::caption()
{
    ensureLoaded();
    return window_ ? window_->windowTitle() : QString();
}

void Form::setCaption(const QString& text)
{
    ensureLoaded();
    if (window_)
        window_->setWindowTitle(text);
}

bool Form::enabled()
{
    ensureLoaded();
    return window_ && window_->isEnabled();
}

void Form::setEnabled(bool on)
{
    ensureLoaded();
    if (window_)
        window_->setEnabled(on);
}

int Form::mousePointer()
{
    ensureLoaded();
    return mousePointer_;
}

void Form::setMousePointer(int pointer)
{
    ensureLoaded();
    mousePointer_ = pointer;
    if (!window_)
        return;
    // Only Hourglass changes the cursor; any other value is stored and reported back but shows the
    // default one.
    if (pointer == Hourglass)
        window_->setCursor(Qt::WaitCursor);
    else
        window_->unsetCursor();
}

bool Form::topmost() { return topmost_; }

void Form::setTopmost(bool on)
{
    ensureLoaded();
    topmost_ = on;
    // Left alone when the flag already agrees, which spares a shown window being hidden and shown
    // again.
    if (!window_ || window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const bool visible = window_->isVisible();
    window_->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible)
        window_->show(); // changing the flags hides a shown window
}

QWidget* Form::window()
{
    ensureLoaded();
    return window_;
}

QWidget* Form::client()
{
    ensureLoaded();
    return client_;
}

void Form::resizeTwips(double width, double height)
{
    ensureLoaded();
    if (!client_)
        return;
    client_->setFixedSize(TwipsToPx(width), TwipsToPx(height));
}

QMenuBar* Form::menuBar()
{
    ensureLoaded();
    if (!menuBar_ && window_) {
        menuBar_ = new QMenuBar(window_);
        // While loading, load() attaches the bar once build() is done.
        if (state_ == State::Loaded)
            static_cast<QVBoxLayout*>(window_->layout())->setMenuBar(menuBar_);
    }
    return menuBar_;
}

const std::vector<Control*>& Form::controls()
{
    ensureLoaded();
    return order_;
}

Control* Form::find(const QString& name, int index)
{
    ensureLoaded();
    const QString key = name.toLower();
    // A negative index means a control outside arrays, so the name of an array given without an
    // index finds nothing.
    if (index < 0)
        return single_.value(key, nullptr);
    const auto it = arrays_.constFind(key);
    if (it == arrays_.constEnd())
        return nullptr;
    const auto m = it->find(index);
    return m == it->end() ? nullptr : m->second;
}

Control& Form::control(const QString& name, int index)
{
    ensureLoaded();
    const QString key = name.toLower();
    // The code after each Raise() counts on its not returning: the iterators used further down are
    // valid only if the name and index were found.
    if (index < 0) {
        if (Control* c = single_.value(key, nullptr))
            return *c;
        Raise(730, name);
    }
    const auto it = arrays_.constFind(key);
    if (it == arrays_.constEnd()) {
        // Asking for txtTitulo(2), where txtTitulo is a single control, raises 343; a name in
        // neither table raises 730.
        if (single_.contains(key))
            Raise(343, name);
        Raise(730, name);
    }
    const auto m = it->find(index);
    if (m == it->end())
        Raise(340, QStringLiteral("%1(%2)").arg(name).arg(index));
    return *m->second;
}

void Form::placeWithArray(Control& member)
{
    if (member.index() < 0)
        return;
    const auto at = std::find(order_.begin(), order_.end(), &member);
    if (at == order_.end())
        return;
    // Taken out before its neighbours are located, because erasing shifts the positions behind it.
    // Only order_ changes; ownership and lookup stay as they are.
    order_.erase(at);
    // After the highest lower member, else before the lowest higher one.
    const Control* lower = nullptr;
    const Control* higher = nullptr;
    // Members come in ascending index, so lower ends as the last one below and higher keeps the
    // first one above. With members 0, 1, 4 and a new 2, lower is 1 and the new member goes right
    // after it; with 3, 4 and a new 1, it goes right before 3.
    for (const Control* sibling : members(member.name())) {
        if (sibling->index() < member.index())
            lower = sibling;
        else if (sibling != &member && !higher)
            higher = sibling;
    }
    // A member without siblings stays at the end.
    auto place = order_.end();
    if (lower)
        place = std::find(order_.begin(), order_.end(), lower) + 1;
    else if (higher)
        place = std::find(order_.begin(), order_.end(), higher);
    order_.insert(place, &member);
}

Form* Form::ofWindow(const QWidget* window)
{
    const auto* w = dynamic_cast<const Window*>(window);
    return w ? w->form_ : nullptr;
}

Control* Form::controlOf(const QWidget* widget) const
{
    if (state_ == State::Unloaded)
        return nullptr;
    // Climbs from the widget towards the window, so the innermost control wins: a text box inside
    // a frame yields the box, not the frame.
    for (const QWidget* w = widget; w && w != window_; w = w->parentWidget())
        for (Control* c : order_)
            if (c->widget() == w)
                return c;
    return nullptr;
}

bool Form::isArray(const QString& name)
{
    ensureLoaded();
    return arrays_.contains(name.toLower());
}

std::vector<Control*> Form::members(const QString& name)
{
    ensureLoaded();
    std::vector<Control*> out;
    const auto it = arrays_.constFind(name.toLower());
    // The inner map is sorted by index, which gives the ascending order that lbound(), ubound()
    // and placeWithArray() rely on.
    if (it != arrays_.constEnd())
        for (const auto& [i, c] : *it)
            out.push_back(c);
    return out;
}

Control* Form::adopt(std::unique_ptr<Control> control, const QString& name, int index, Control* container)
{
    if (state_ != State::Loading)
        ensureLoaded();
    const QString key = name.toLower();
    // TxtQ(0) and TxtQ(1) can share a name, but a second TxtQ(1), or a single control called txtq,
    // raises 5. contains() is tested before arrays_[key], which would insert an empty array for an
    // unknown name.
    if (index < 0 ? (single_.contains(key) || arrays_.contains(key))
                  : (single_.contains(key) || (arrays_.contains(key) && arrays_[key].count(index))))
        Raise(5, QStringLiteral("control %1 twice").arg(name));
    Control* c = control.get();
    QWidget* parent = container ? container->clientWidget() : client_;
    // Attached before it enters any table, so a failure here leaves no pointer to a control that
    // is about to be freed.
    c->attach(this, name, index, container, parent);
    if (state_ == State::Loaded)
        c->setVisible(false); // a member added at run time starts hidden
    order_.push_back(c);
    if (index < 0)
        single_.insert(key, c);
    else
        arrays_[key][index] = c;
    // Ownership passes to the form; the object itself does not move, so the pointers stored above
    // stay valid.
    owned_.push_back(std::move(control));
    return c;
}

} // namespace platform
