#pragma once
// Windows of the program: usage guide.
//
// 1. DECLARE A WINDOW
//
//   #include "platform/forms/Controls.h"
//   #include "platform/forms/Form.h"
//   using namespace platform;
//
//   class frmEjemplo : public Form {
//   public:
//       frmEjemplo() : Form(QStringLiteral("frmEjemplo")) {}   // the form name
//
//       // Control handles, named exactly as the window's controls. Touching
//       // a handle loads the window (hidden) when it is not loaded.
//       Ctl<TextBox> txtTitulo{this, "txtTitulo"};
//       Ctl<ListBox> List1{this, "List1"};
//       Ctl<Frame> Frm1{this, "Frm1"};
//       Ctl<ComboBox> CmbHorm{this, "CmbHorm"};
//       CtlArray<TextBox> TxtQ{this, "TxtQ"};          // TxtQ(i); gaps allowed
//       CtlArray<Label> lbST{this, "lbST"};
//       Ctl<CommandButton> CmdSalir{this, "CmdSalir"};
//       Ctl<Menu> mnuArchivo{this, "mnuArchivo"}, mnuSalir{this, "mnuSalir"};
//
//       // Module-level values: plain members. They survive unload().
//       float Fck = 0;
//
//       void CmdCalcular_Click();                        // public routines
//
//   protected:
//       void build() override;                           // controls, in order
//       void Form_Load() override;                       // every load
//       void Form_QueryUnload(int& cancel, int mode) override;  // cancel = 1 keeps it
//       void Form_Unload(int& cancel) override;
//   };
//
// 2. BUILD: CREATE CONTROLS IN THE WINDOW'S CONTROL ORDER
//
// build() runs on every load and creates the controls; they come back with
// their design values after an unload. The creation order IS the order of
// controls() and so of the element file: keep it in one visible list.
// A container (Frame, PictureBox) is passed last; option buttons form one
// group per container. Menus take their parent menu as container.
//
//   void frmEjemplo::build() {
//       setCaption(QStringLiteral("Viga de hormigón"));
//       create(mnuArchivo)->setCaption(QStringLiteral("&Archivo"));
//       create(mnuSalir, mnuArchivo)->setCaption(QStringLiteral("&Salir"));
//       create(txtTitulo)->setText(QStringLiteral("Viga 1"));
//       create(List1);
//       create(Frm1)->setCaption(QStringLiteral("Datos iniciales"));
//       create(CmbHorm, Frm1);
//       for (int i = 0; i < 3; ++i) {
//           create(TxtQ, i, Frm1);
//           create(lbST, i, Frm1)->setCaption(QStringLiteral("t/m"));
//       }
//       create(CmdSalir)->setCaption(QStringLiteral("SALIR"));
//       CmbHorm->addItem(QStringLiteral("HA-25"));
//
//       // Input panels: Qt layouts on a container's widget() or on client().
//       auto* grid = new QGridLayout(Frm1->widget());
//       grid->addWidget(CmbHorm->widget(), 0, 1);
//       // Drawings: absolute twips, e.g. Pct1->move(120, 240, 3600, 1200);
//       // Pct1->line(x1, y1, x2, y2), Line1->setPoints(...), Shape1->move(...).
//
//       // Handlers: lambdas; see 3.
//       CmdSalir->onClick([this] { unload(); });
//       CmbHorm->onClick([this] { if (!core::Run.LeyendoElem) Fck = ...; });
//       txtTitulo->onKeyPress([](int& key) { if (key == '/') key = 0; });
//       mnuSalir->onClick([this] { unload(); });
//   }
//
// A control without a handle: create<Label>(QStringLiteral("Label3")) and
// reach it with control(QStringLiteral("Label3")). create() after the load
// (a new member of a control array) gives a hidden control: setVisible(true).
//
// 3. EVENTS
//
// onClick, onChange, onDblClick, onKeyPress(int& keyAscii),
// onKeyDown(int& keyCode, int shift), onGotFocus, onLostFocus, onMouseDown/
// Up/Move (twips), on("Scroll"|"ItemClick"|...), Timer::onTimer. The layer
// raises them for user edits AND for assignments from code, and only when
// the value really changes: TextBox text (Change; not for the number it
// holds shown in another format), ComboBox/ListBox ListIndex (Click),
// CheckBox Value (Click), OptionButton set to True
// (Click on it; the others of its container are cleared silently), Label
// caption (Change), scroll bar Value (Change), TabStrip tab (Click),
// DirListBox Path / DriveListBox Drive (Change). AddItem, Clear and
// RemoveItem raise nothing. Handlers test core::Run.LeyendoElem (set it
// with core::LeyendoGuard) to tell a load from an edit.
//
// LostFocus and GotFocus are raised only as the focus moves from one control
// of the window to another in the user's hands (FocusMoves.h): another
// window, a menu or a context menu holding the focus for a while raises
// neither.
//
// Tab and Shift+Tab move the focus in reading order (ReadingOrder.h), out
// of multi-line boxes too, and raise no KeyDown or KeyPress; a window made
// active with no box focused puts the focus on its first input. The order
// of creation plays no part in it.
//
// 4. LIFECYCLE AND THE REGISTRY
//
//   Forms::registerClass<frmEjemplo>(QStringLiteral("frmEjemplo")); // once, centrally
//   Forms::instance(QStringLiteral("FRMEJEMPLO"));  // by name: created, not loaded
//   Forms::instance<frmEjemplo>();                  // by class: created, not loaded
//   Forms::get<frmEjemplo>();                       // loaded (Form_Load ran), hidden
//   f.show();  f.show(Form::Modal);  f.hide();  f.unload();
//   f.isLoaded(); f.isVisible(); Forms::loaded();   // load order
//   f.setCaption(...); f.setEnabled(false); f.setMousePointer(Form::Hourglass);
//   f.setTopmost(true);
// show(Form::Modal) returns when the window is hidden or unloaded; while
// modal the window is a dialog owned by the window it blocks (ModalOwner.h).
// unload() runs Form_QueryUnload (cancel keeps the window) and Form_Unload;
// closing by the title bar does the same. Unloading from a window's own
// handler is safe. Module-level members stay; controls go.
//
// 5. LATE-BOUND ACCESS (element files, language packs)
//
// f.controls() (creation order), f.control(name, index) without regard to
// case (run-time error 730 unknown, 343 index on a non-array, 340 missing
// member), c->name(), c->index() (-1 outside arrays), c->typeName(),
// c->get("Text"), c->set(".ListIndex", "3"), set("List(2)", ...),
// set("Tabs(1).Caption", ...), set("ColumnHeaders(2).Text", ...). A property
// the kind lacks raises 438; a bad value 380/381/13.
//
// 6. ASKING THE USER
//
// platform::MsgBox(text, MsgStyle::YesNo + MsgStyle::Question, title) ->
// Answer::Yes/No/Ok...; no title: the program's. InputBox(prompt, title,
// default). responder().chooseOpenFile/chooseSaveFile/chooseFolder/
// choosePrinter. Never a QMessageBox or QDialog::exec() directly: tests
// script every prompt (tests/support/forms_ScriptedResponder.h) and fail on
// an unexpected one.
//
// 7. ERROR TRAPS
//
// Raise(number) raises a run-time error. A routine with a trap:
//   void frmEjemplo::Form_Load() {
//       Trap(QStringLiteral("Form_Load"), [&] { ... });          // Retry leaves
//   }
//   TrapRetry(QStringLiteral("CmdCalcular_Click"), {[&]{...}, [&]{...}}); // Retry re-runs the step
// Other answers end the program (EndProgram(); tests see ProgramEnded).
// Handlers without a trap are reported as "<form>_<control>_<event>" and
// left on Retry; they never end the program by themselves.
//
// 8. NEW KINDS OF CONTROL (controls/, the rich-text box)
//
// Derive from Control: typeName() ("UCNumDiam"), makeWidget(parent) builds
// the widget, readProperty/writeProperty answer the kind's own properties
// (".NumBarras", ...) and fall back to Control's; raise("Click") from code
// paths, and wrap slots reached from Qt signals in fromUser([&]{...}).
// Then Ctl<UCNumDiam> and create(...) work as for any kind.
#include "platform/forms/Control.h"
#include "platform/forms/ErrorTrap.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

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

    // Stored control arrays whose number of members follows the project's
    // data (one row per storey, say): a file may hold more members than the
    // window has now, or fewer. The element-file readers ask the window for
    // a member it lacks; a window without such arrays has none to give.
    virtual bool followsData(const QString& array) { return false; }
    // Member `index` of such an array, made to keep a value the file holds:
    // hidden, placed with its array in the control order. nullptr when the
    // window cannot have that member.
    virtual Control* memberForFile(const QString& array, int index) { return nullptr; }

    // Enters the value the user is typing in a control of the window, if
    // any (Control::finishTyping): a button pressed ends the typing.
    void finishTyping();

    // The loaded window whose top-level widget `window` is; nullptr for
    // any other window (a message box, a menu, a dialog of Qt's).
    static Form* ofWindow(const QWidget* window);
    // The control `widget` belongs to (its own widget or one inside it);
    // nullptr for a widget of the window that is no control (its menu bar).
    Control* controlOf(const QWidget* widget) const;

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
    // Moves a member of a control array, made after its siblings, to its
    // place among them in the control order (after the nearest lower index).
    void placeWithArray(Control& member);

private:
    friend class Forms;
    friend class Menu;
    friend class FocusMoves;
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
    // Where the focus is in the user's hands (FocusMoves.h).
    QPointer<QWidget> focusedWidget_;
    Control* focusedControl_ = nullptr;
    bool closing_ = false;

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
