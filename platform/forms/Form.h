#pragma once
// Windows of the program.
//
// HOW TO WRITE A WINDOW
//
//   class frmEjemplo : public platform::Form {
//   public:
//       frmEjemplo() : Form(QStringLiteral("frmEjemplo")) {}
//
//       // Controls: handles named as the window's controls. A handle loads
//       // the window on first use (hidden), like touching a control does.
//       Ctl<TextBox> txtTitulo{this, "txtTitulo"};
//       Ctl<Frame> Frm1{this, "Frm1"};
//       Ctl<ComboBox> CmbHorm{this, "CmbHorm"};
//       CtlArray<TextBox> TxtQ{this, "TxtQ"};        // TxtQ(i), gaps allowed
//       Ctl<CommandButton> CmdSalir{this, "CmdSalir"};
//
//       // Module-level values: plain members. They survive Unload.
//       int veces = 0;
//
//       void CmdCalcular_Click();                    // public routines
//
//   protected:
//       void build() override {
//           // Create the controls in the window's control order: this
//           // order IS the element-file order. Containers are passed last.
//           create(txtTitulo);
//           create(Frm1);
//           create(CmbHorm, Frm1);
//           create(TxtQ, 0, Frm1);
//           create(TxtQ, 2, Frm1);                     // member 1 absent
//           create(CmdSalir);
//           // Design values, then either Qt layouts on widget()/client() or
//           // absolute twips geometry: CmdSalir->move(120, 3000, 1200, 375).
//           setCaption(QStringLiteral("Ejemplo"));
//           CmbHorm->addItem(QStringLiteral("HA-25"));
//           CmdSalir->onClick([this] { unload(); });
//           CmbHorm->onClick([this] { if (!core::Run.LeyendoElem) ... });
//       }
//       void Form_Load() override { ... }            // runs on every load
//       void Form_QueryUnload(int& cancel, int mode) override { ... }
//       void Form_Unload(int& cancel) override { ... }
//   };
//
// Events: onClick/onChange/onDblClick/onKeyPress/onKeyDown/... The layer
// raises them for user edits and for assignments from code alike, and only
// when the value really changes (text, list index, check value, option set
// to True). Handlers never see Qt signals.
//
// Lifecycle: the shared instance comes from the registry,
// platform::Forms::instance<frmEjemplo>() (created, not loaded) or
// Forms::get<frmEjemplo>() (loaded, hidden). show() loads and shows
// (show(Form::Modal) returns when the window is hidden or unloaded, through
// the responder); hide(); unload() runs Form_QueryUnload (may cancel) and
// Form_Unload, destroys the controls (they come back with their design
// values on the next load) and keeps the module-level members.
//
// Late-bound: control(name, index) finds a control without regard to case
// (error 730 unknown, 343 index on a non-array, 340 missing member);
// get/set("Text"), set("List(2)", ...) work on any kind.
//
// Asking the user: platform::MsgBox(text, style, title), InputBox(...),
// show(Modal), file and printer choices: all through platform::responder().
// Tests install the scripted responder of tests/support/forms_Scripted*.h.
//
// Error traps: a routine with a trap runs its body through
// platform::Trap(QStringLiteral("Form_Load"), [&] { ... }) (Retry leaves
// the routine) or TrapRetry(name, {step, step, ...}) (Retry runs the failing
// step again); other answers end the program. Raise errors with
// platform::Raise(number). Handlers without a trap are reported under
// "<window>_<control>_<event>" and left on Retry.
#include "platform/forms/Control.h"
#include "platform/forms/ErrorTrap.h"

#include <QHash>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class QEventLoop;
class QMenuBar;

namespace platform {

class Form;
class Menu;

namespace detail {
Control* resolve(Form* form, const QString& name, int index, quint64& generation, Control* cached);
}

// Handle of a single control of a window.
template <class T>
class Ctl {
public:
    Ctl(Form* form, const char* name) : form_(form), name_(QString::fromLatin1(name)) {}
    T* get() const
    {
        cached_ = static_cast<T*>(detail::resolve(form_, name_, -1, generation_, cached_));
        return cached_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    const QString& name() const { return name_; }
    Form* form() const { return form_; }

private:
    Form* form_;
    QString name_;
    mutable T* cached_ = nullptr;
    mutable quint64 generation_ = 0;
};

// Handle of a control array: member i is TxtQ(i); indices may have gaps.
template <class T>
class CtlArray {
public:
    CtlArray(Form* form, const char* name) : form_(form), name_(QString::fromLatin1(name)) {}
    T* operator()(int index) const;   // error 340 for a missing member
    bool exists(int index) const;
    int lbound() const;               // error 9 on an array without members
    int ubound() const;
    int count() const;
    std::vector<T*> members() const;  // ascending index
    const QString& name() const { return name_; }
    Form* form() const { return form_; }

private:
    Form* form_;
    QString name_;
};

class Form {
public:
    enum ShowMode { Modeless = 0, Modal = 1 };
    // Why a window unloads, as Form_QueryUnload is told.
    enum UnloadMode { FromControlMenu = 0, FromCode = 1, FromAppWindows = 2, FromTaskManager = 3 };
    enum MousePointer { DefaultPointer = 0, Hourglass = 11 };

    explicit Form(QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return name_; }

    // Lifecycle.
    bool isLoaded() const { return state_ != State::Unloaded; }
    void load();
    void show(int mode = Modeless);
    void hide();
    bool unload();                    // false when a handler cancelled
    bool unload(int unloadMode);
    bool isVisible() const;
    bool isModal() const { return modalLoops_ > 0; }
    // Used by the program's responder: runs the event loop until the
    // window is hidden or unloaded.
    void waitUntilClosed();

    // The window (each loads first).
    QString caption();
    void setCaption(const QString& text);
    bool enabled();
    void setEnabled(bool on);
    int mousePointer();
    void setMousePointer(int pointer);
    bool topmost();
    void setTopmost(bool on);
    QWidget* window();
    QWidget* client();                // where the window's own controls go
    void resizeTwips(double width, double height);  // client area

    // Controls in creation order (loads first).
    const std::vector<Control*>& controls();
    Control* find(const QString& name, int index = -1);      // nullptr when none
    Control& control(const QString& name, int index = -1);   // run-time error when none
    bool isArray(const QString& name);
    std::vector<Control*> members(const QString& name);      // ascending index

    // Incremented on every load and unload: handles re-resolve after it.
    quint64 generation() const { return generation_; }
    // Loads when unloaded; nothing while loading or loaded.
    void ensureLoaded();

protected:
    virtual void build() = 0;
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) {}
    virtual void Form_Unload(int& cancel) {}

    template <class T>
    T* create(Ctl<T>& handle, Control* container = nullptr)
    {
        return static_cast<T*>(adopt(std::make_unique<T>(), handle.name(), -1, container));
    }
    template <class T>
    T* create(CtlArray<T>& array, int index, Control* container = nullptr)
    {
        return static_cast<T*>(adopt(std::make_unique<T>(), array.name(), index, container));
    }
    // A control without a handle (reached by name only).
    template <class T>
    T* create(const QString& name, int index = -1, Control* container = nullptr)
    {
        return static_cast<T*>(adopt(std::make_unique<T>(), name, index, container));
    }
    QMenuBar* menuBar();

private:
    friend class Forms;
    friend class Menu;
    enum class State { Unloaded, Loading, Loaded };
    class Window;

    Control* adopt(std::unique_ptr<Control> control, const QString& name, int index, Control* container);
    void destroyWindow();
    void closeRequested();
    void runFormEvent(const char* event, const std::function<void()>& fn);
    void quitModalLoops();

    QString name_;
    State state_ = State::Unloaded;
    quint64 generation_ = 0;
    Window* window_ = nullptr;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    int mousePointer_ = DefaultPointer;
    bool topmost_ = false;
    int modalLoops_ = 0;
    std::vector<QEventLoop*> loops_;

    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
    QHash<QString, Control*> single_;                 // key: name in lower case
    QHash<QString, std::map<int, Control*>> arrays_;
};

template <class T>
T* CtlArray<T>::operator()(int index) const
{
    quint64 unused = 0;
    return static_cast<T*>(detail::resolve(form_, name_, index, unused, nullptr));
}

template <class T>
bool CtlArray<T>::exists(int index) const
{
    return form_->find(name_, index) != nullptr;
}

template <class T>
int CtlArray<T>::lbound() const
{
    auto m = form_->members(name_);
    if (m.empty())
        Raise(9);
    return m.front()->index();
}

template <class T>
int CtlArray<T>::ubound() const
{
    auto m = form_->members(name_);
    if (m.empty())
        Raise(9);
    return m.back()->index();
}

template <class T>
int CtlArray<T>::count() const
{
    return int(form_->members(name_).size());
}

template <class T>
std::vector<T*> CtlArray<T>::members() const
{
    std::vector<T*> out;
    for (Control* c : form_->members(name_))
        out.push_back(static_cast<T*>(c));
    return out;
}

} // namespace platform
