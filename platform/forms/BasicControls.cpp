#include "platform/forms/BasicControls.h"

#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Form.h"
#include "platform/forms/Twips.h"
#include "platform/forms/TypingKeys.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/LongText.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace platform {

namespace {

// The text as a box shows it, its line ends (CR LF, CR or LF) each one
// "\n": in one pass, and only its first `limit` characters when `limit` is
// not negative.
QString toShown(QStringView text, qsizetype limit = -1)
{
    const qsizetype size = text.size();
    QString shown(limit < 0 ? size : std::min(size, limit), Qt::Uninitialized);
    QChar* const start = shown.data();
    QChar* out = start;
    QChar* const end = start + shown.size();
    for (qsizetype i = 0; i < size && out != end; ++i) {
        if (text[i] == u'\r') {
            *out++ = u'\n';
            if (i + 1 < size && text[i + 1] == u'\n')
                ++i;
        } else {
            *out++ = text[i];
        }
    }
    shown.truncate(out - start);
    return shown;
}

// The box's lines joined by CR LF, in one pass.
QString fromShown(const QString& shown)
{
    const qsizetype breaks = shown.count(u'\n');
    if (breaks == 0)
        return shown;
    QString text(shown.size() + breaks, Qt::Uninitialized);
    QChar* out = text.data();
    for (const QChar c : shown) {
        if (c == u'\n')
            *out++ = u'\r';
        *out++ = c;
    }
    return text;
}

class ClickLabel : public QLabel {
public:
    ClickLabel(Control* c, QWidget* parent) : QLabel(parent), control_(c) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QLabel::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            FromEventLoop([this] { control_->raise(QStringLiteral("Click")); });
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QLabel::mouseDoubleClickEvent(e);
        FromEventLoop([this] { control_->raise(QStringLiteral("DblClick")); });
    }

private:
    Control* control_;
};

// Lays out any text in time that grows with its length (see LongText.h):
// a text assigned from code is shown with its over-long paragraphs cut; a
// pasted stretch with no place to break that is wider than any box makes the
// box break lines anywhere until it is given a text again.
class MultiLineEdit : public QPlainTextEdit {
public:
    explicit MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent)
    {
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setTabChangesFocus(true); // Tab moves on; it never types a TAB
    }
    // Shows `text`; true when a paragraph of it was cut.
    bool showText(const QString& text)
    {
        bool cut = false;
        setPlainText(shownPart(text, cut));
        // Only once what was pasted has gone.
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return cut;
    }

protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        if (source && source->hasText() && hasLongUnbrokenRun(source->text()))
            setWordWrapMode(QTextOption::WrapAnywhere);
        QPlainTextEdit::insertFromMimeData(source);
    }
};

// The user's click goes 0 -> 1, 1 -> 0 and 2 -> 0.
class CycleCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override { setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked); }
};

// A click always sets the button; only code clears it.
class SetRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override { setChecked(true); }
};

} // namespace

// ---- TextBox -------------------------------------------------------------

QWidget* TextBox::makeWidget(QWidget* parent)
{
    if (multi_) {
        auto* e = new MultiLineEdit(parent);
        QObject::connect(e, &QPlainTextEdit::textChanged, e, [this, e] {
            if (!showing_)
                userEdited(e->toPlainText());
        });
        watchTyping(e);
        return e;
    }
    auto* e = new QLineEdit(parent);
    QObject::connect(e, &QLineEdit::textEdited, e, [this](const QString& t) { userEdited(t); });
    watchTyping(e);
    return e;
}

void TextBox::watchTyping(QWidget* box)
{
    // Tab enters the typed value, and Return too in a box of one line.
    const bool multi = multi_;
    box->installEventFilter(new TypingKeys<TextBox>(this, box, [multi](int key) {
        return key == Qt::Key_Tab || key == Qt::Key_Backtab || (!multi && (key == Qt::Key_Return || key == Qt::Key_Enter));
    }));
}

void TextBox::finishTyping()
{
    if (!typing_)
        return;
    typing_ = false;
    raise(QStringLiteral("ValueEntered"));
}

QLineEdit* TextBox::lineEdit() const { return multi_ ? nullptr : static_cast<QLineEdit*>(widget()); }
QPlainTextEdit* TextBox::textEdit() const { return multi_ ? static_cast<QPlainTextEdit*>(widget()) : nullptr; }

void TextBox::userEdited(const QString& shown)
{
    const QString now = multi_ ? fromShown(shown) : shown;
    if (now == text_)
        return;
    text_ = now;
    typing_ = true;
    fromUser([this] { raise(QStringLiteral("Change")); });
}

void TextBox::showText()
{
    showing_ = true;
    if (auto* e = lineEdit()) {
        const QSignalBlocker block(e);
        e->setText(text_);
        e->setCursorPosition(0); // show the beginning of a long text
    } else if (auto* m = textEdit()) {
        // A text shown cut takes no edits: the box keeps and gives back all of
        // it. Its beginning is all the box can show, and one character more
        // tells whether the rest is cut.
        cut_ = static_cast<MultiLineEdit*>(m)->showText(toShown(text_, MaxShownChars + 1));
        m->setReadOnly(locked_ || cut_);
    }
    showing_ = false;
}

void TextBox::setText(const QString& text)
{
    const QString t = maxLength_ > 0 ? text.left(maxLength_) : text;
    if (t == text_)
        return;
    // The number the box holds, shown in another format, is no change of
    // it: nothing that follows the box runs, and a value typed but not yet
    // entered is still entered when the box is left.
    const bool reshown = sameNumber(t, text_);
    text_ = t;
    if (reshown) {
        showText();
        return;
    }
    typing_ = false;
    showText();
    raise(QStringLiteral("Change"));
    raise(QStringLiteral("ValueEntered"));
}

QString EnteredEvent(const Control& control)
{
    return control.typeName() == QLatin1String("TextBox") ? QStringLiteral("ValueEntered") : QStringLiteral("Click");
}

void TextBox::setLocked(bool on)
{
    locked_ = on;
    if (auto* e = lineEdit())
        e->setReadOnly(on);
    else if (auto* m = textEdit())
        m->setReadOnly(on || cut_);
}

void TextBox::setMultiLine(bool on)
{
    if (on == multi_)
        return;
    multi_ = on;
    QWidget* parent = widget() ? widget()->parentWidget() : nullptr;
    replaceWidget(makeWidget(parent));
    setLocked(locked_);
    setMaxLength(maxLength_);
    showText();
}

void TextBox::setMaxLength(int length)
{
    maxLength_ = length;
    if (auto* e = lineEdit())
        e->setMaxLength(length > 0 ? length : 32767);
}

void TextBox::selectAll()
{
    if (auto* e = lineEdit())
        e->selectAll();
    else if (auto* m = textEdit())
        m->selectAll();
}

bool TextBox::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("Text"))
        value = text_;
    else if (p.is("Locked"))
        value = FromBool(locked_);
    else if (p.is("MaxLength"))
        value = FromInt(maxLength_);
    else
        return Control::readProperty(p, value);
    return true;
}

bool TextBox::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("Text"))
        setText(value);
    else if (p.is("Locked"))
        setLocked(ToBool(value));
    else if (p.is("MaxLength"))
        setMaxLength(ToInt(value));
    else
        return Control::writeProperty(p, value);
    return true;
}

// ---- Label ---------------------------------------------------------------

QWidget* Label::makeWidget(QWidget* parent)
{
    auto* l = new ClickLabel(this, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }

void Label::setCaption(const QString& text)
{
    if (text == caption_)
        return;
    caption_ = text;
    label()->setText(toShown(text));
    raise(QStringLiteral("Change"));
}

void Label::setAlignment(int alignment)
{
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    label()->setAlignment(h | Qt::AlignVCenter);
}

void Label::setWordWrap(bool on) { label()->setWordWrap(on); }

void Label::setForeColor(long color)
{
    QPalette p = label()->palette();
    p.setColor(QPalette::WindowText, FromVbColor(color));
    label()->setPalette(p);
}

void Label::setBorder(bool on) { label()->setFrameStyle(on ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame); }

bool Label::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("Caption"))
        value = caption_;
    else if (p.is("ForeColor"))
        value = QString::number(ToVbColor(label()->palette().color(QPalette::WindowText)));
    else
        return Control::readProperty(p, value);
    return true;
}

bool Label::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("Caption"))
        setCaption(value);
    else if (p.is("ForeColor"))
        setForeColor(long(ToDouble(value)));
    else if (p.is("Alignment"))
        setAlignment(ToInt(value));
    else
        return Control::writeProperty(p, value);
    return true;
}

// ---- CommandButton -------------------------------------------------------

QWidget* CommandButton::makeWidget(QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, b, [this] {
        fromUser([this] {
            form().finishTyping();
            raise(QStringLiteral("Click"));
        });
    });
    return b;
}

QPushButton* CommandButton::button() const { return static_cast<QPushButton*>(widget()); }
QString CommandButton::caption() const { return button()->text(); }
void CommandButton::setCaption(const QString& text) { button()->setText(text); }
void CommandButton::click() { raise(QStringLiteral("Click")); }
void CommandButton::setDefault(bool on) { button()->setDefault(on); }

bool CommandButton::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("Caption"))
        value = caption();
    else if (p.is("Value"))
        value = FromBool(false);
    else
        return Control::readProperty(p, value);
    return true;
}

bool CommandButton::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("Caption"))
        setCaption(value);
    else if (p.is("Value")) {
        if (ToBool(value))
            click();
    } else
        return Control::writeProperty(p, value);
    return true;
}

// ---- CheckBox ------------------------------------------------------------

QWidget* CheckBox::makeWidget(QWidget* parent)
{
    auto* c = new CycleCheckBox(parent);
    c->setTristate(true);
    QObject::connect(c, &QCheckBox::clicked, c, [this, c] {
        const int now = c->checkState() == Qt::Checked ? 1 : c->checkState() == Qt::PartiallyChecked ? 2 : 0;
        if (now == value_)
            return;
        value_ = now;
        fromUser([this] { raise(QStringLiteral("Click")); });
    });
    return c;
}

QCheckBox* CheckBox::checkBox() const { return static_cast<QCheckBox*>(widget()); }

void CheckBox::show()
{
    const QSignalBlocker block(checkBox());
    checkBox()->setCheckState(value_ == 1 ? Qt::Checked : value_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::setValue(int value)
{
    if (value < 0 || value > 2)
        Raise(380, QString::number(value));
    if (value == value_)
        return;
    value_ = value;
    show();
    raise(QStringLiteral("Click"));
}

QString CheckBox::caption() const { return checkBox()->text(); }
void CheckBox::setCaption(const QString& text) { checkBox()->setText(text); }

bool CheckBox::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("Value"))
        value = FromInt(value_);
    else if (p.is("Caption"))
        value = caption();
    else
        return Control::readProperty(p, value);
    return true;
}

bool CheckBox::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("Value"))
        setValue(ToInt(value));
    else if (p.is("Caption"))
        setCaption(value);
    else
        return Control::writeProperty(p, value);
    return true;
}

// ---- OptionButton --------------------------------------------------------

QWidget* OptionButton::makeWidget(QWidget* parent)
{
    auto* r = new SetRadioButton(parent);
    r->setAutoExclusive(false);
    QObject::connect(r, &QRadioButton::clicked, r, [this] {
        if (value_) {
            show();
            return;
        }
        fromUser([this] { setValue(true); });
    });
    return r;
}

QRadioButton* OptionButton::radio() const { return static_cast<QRadioButton*>(widget()); }

void OptionButton::show()
{
    const QSignalBlocker block(radio());
    radio()->setChecked(value_);
}

void OptionButton::setValue(bool on)
{
    if (!on) {
        value_ = false;
        show();
        return;
    }
    if (value_)
        return;
    for (Control* c : form().controls()) {
        if (c == this || c->container() != container())
            continue;
        if (auto* o = dynamic_cast<OptionButton*>(c); o && o->value_) {
            o->value_ = false;
            o->show();
        }
    }
    value_ = true;
    show();
    raise(QStringLiteral("Click"));
}

QString OptionButton::caption() const { return radio()->text(); }
void OptionButton::setCaption(const QString& text) { radio()->setText(text); }

bool OptionButton::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("Value"))
        value = FromBool(value_);
    else if (p.is("Caption"))
        value = caption();
    else
        return Control::readProperty(p, value);
    return true;
}

bool OptionButton::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("Value"))
        setValue(ToBool(value));
    else if (p.is("Caption"))
        setCaption(value);
    else
        return Control::writeProperty(p, value);
    return true;
}

// ---- Frame ---------------------------------------------------------------

QWidget* Frame::makeWidget(QWidget* parent) { return new QGroupBox(parent); }
QGroupBox* Frame::box() const { return static_cast<QGroupBox*>(widget()); }
QString Frame::caption() const { return box()->title(); }
void Frame::setCaption(const QString& text) { box()->setTitle(text); }

bool Frame::readProperty(const PropertyRef& p, QString& value) const
{
    if (!p.is("Caption"))
        return Control::readProperty(p, value);
    value = caption();
    return true;
}

bool Frame::writeProperty(const PropertyRef& p, const QString& value)
{
    if (!p.is("Caption"))
        return Control::writeProperty(p, value);
    setCaption(value);
    return true;
}

} // namespace platform
