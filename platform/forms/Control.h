#pragma once
// Base of every control of a window: its name, its index in a control array
// (-1 when none), its type name, its container, the common properties and
// the late-bound property access by name that element files and language
// packs use. Events go to handlers set with on...(); the layer raises them
// for user edits and for assignments from code alike, and runs them through
// the trap of untrapped handlers (an error is reported, never fatal).
//
// A new kind of control (controls/, the rich-text box) derives from Control,
// returns its type name, creates its widget in makeWidget() and answers its
// own properties in readProperty()/writeProperty(), falling back to the base.
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class QObject;

namespace platform {

class Form;

// A property as late-bound code names it: "Text", ".Text", "List(2)",
// "Tabs(1).Caption", "ColumnHeaders(3).Text". Names compare without case.
struct PropertyRef {
    QString name;
    int item = 0;
    bool hasItem = false;
    QString member;

    static PropertyRef parse(const QString& text);
    bool is(const char* n) const;                       // plain: no item, no member
    bool isItem(const char* n) const;                   // "n(i)"
    bool isItemMember(const char* n, const char* m) const; // "n(i).m"
};

// Conversions of late-bound values; error 13 when the text is not a number.
int ToInt(const QString& value);
double ToDouble(const QString& value);
bool ToBool(const QString& value);
QString FromBool(bool value);     // "True" / "False"
QString FromInt(int value);

class Control {
public:
    using Handler = std::function<void()>;
    using KeyPressHandler = std::function<void(int& keyAscii)>;
    using KeyDownHandler = std::function<void(int& keyCode, int shift)>;
    using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return name_; }
    int index() const { return index_; }           // -1 when not in a control array
    virtual QString typeName() const = 0;
    Form& form() const { return *form_; }
    Control* container() const { return container_; }
    QWidget* widget() const { return widget_; }    // nullptr for Timer, Menu
    // Where child controls go when this control is their container.
    virtual QWidget* clientWidget() const { return widget_; }

    // Late-bound access; error 438 for a property this kind lacks.
    QString get(const QString& property) const;
    void set(const QString& property, const QString& value);

    // Common properties (own flags, as designed: a hidden window does not
    // make its controls invisible).
    virtual bool visible() const;
    virtual void setVisible(bool on);
    virtual bool enabled() const;
    virtual void setEnabled(bool on);
    QString toolTipText() const;
    void setToolTipText(const QString& text);
    QString tag;

    // Geometry in twips, relative to the container.
    void move(double left, double top, double width = -1, double height = -1);
    double left() const;
    double top() const;
    double width() const;
    double height() const;
    void setFocus();

    // Events. Setting a handler replaces the previous one.
    void on(const QString& event, Handler handler);
    // A listener run after the event's handler, whatever that handler is;
    // listeners add up, in the order added, and on() leaves them alone.
    void alsoOn(const QString& event, Handler listener);
    void onClick(Handler h) { on(QStringLiteral("Click"), std::move(h)); }
    void onChange(Handler h) { on(QStringLiteral("Change"), std::move(h)); }
    void onDblClick(Handler h) { on(QStringLiteral("DblClick"), std::move(h)); }
    // Raised as the focus moves between controls (FocusMoves.h).
    void onGotFocus(Handler h);
    void onLostFocus(Handler h);
    void onKeyPress(KeyPressHandler h);  // keyAscii := 0 discards the key
    void onKeyDown(KeyDownHandler h);    // key codes of KeyCodes.h
    void onMouseDown(MouseHandler h);    // x, y in twips
    void onMouseUp(MouseHandler h);
    void onMouseMove(MouseHandler h);

    // Raises `event` as the layer does: runs its handler, if any, trapped.
    void raise(const QString& event);

    // Whether the user typed a value into the control that it has not yet
    // entered, and entering it (its rules then run): a button pressed ends
    // the typing in every control of its window (Form::finishTyping).
    virtual bool typing() const { return false; }
    virtual void finishTyping() {}
    // The routine name an untrapped handler's error is reported under.
    QString routineName(const QString& event) const;

protected:
    Control();
    // Creates the widget inside `parent`; nullptr for windowless kinds.
    virtual QWidget* makeWidget(QWidget* parent) = 0;
    virtual bool readProperty(const PropertyRef& p, QString& value) const;
    virtual bool writeProperty(const PropertyRef& p, const QString& value);
    // Called from user input: runs `fn` as an entry from the event loop.
    static void fromUser(const std::function<void()>& fn);
    // Runs a mouse handler for user input at (x, y) pixels, reporting twips.
    void runMouse(const char* event, const MouseHandler& h, int button, int shift, double x, double y);
    // The window is unloading: stop clocks and the like.
    virtual void unloading() {}
    // Swaps the widget (while the window is being built).
    void replaceWidget(QWidget* widget);

private:
    friend class Form;
    void attach(Form* form, const QString& name, int index, Control* container, QWidget* parent);
    void installFilter();

    Form* form_ = nullptr;
    QString name_;
    int index_ = -1;
    Control* container_ = nullptr;
    QWidget* widget_ = nullptr;
    bool ownVisible_ = true;
    bool ownEnabled_ = true;
    QString tip_;

    struct Handlers;
    std::unique_ptr<Handlers> handlers_;
    QObject* filter_ = nullptr;
};

} // namespace platform
