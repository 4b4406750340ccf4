#include "platform/rtf/RichTextBox.h"

#include "platform/forms/ErrorTrap.h"
#include "platform/rtf/RichTextEdit.h"
#include "platform/text/Cp1252.h"

#include <QMouseEvent>
#include <QTextDocument>

namespace platform {

namespace {

// The text takes the mouse in the box's viewport. A left button released
// there raises Click, as a list box does; the press has already put the
// caret at the clicked place (or, on a press inside the selection, left the
// selection that holds it), so the handler finds it in SelStart.
class ClickWatcher : public QObject {
public:
    ClickWatcher(RichTextBox* box, QWidget* viewport) : QObject(viewport), box_(box), viewport_(viewport) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* m = static_cast<QMouseEvent*>(event);
            if (m->button() == Qt::LeftButton && viewport_->rect().contains(m->position().toPoint()))
                FromEventLoop([box = box_] { box->raise(QStringLiteral("Click")); });
        }
        return false;
    }

private:
    RichTextBox* box_;
    QWidget* viewport_;
};

} // namespace

QWidget* RichTextBox::makeWidget(QWidget* parent)
{
    auto* e = new RichTextEdit(parent);
    QObject::connect(e, &RichTextEdit::userEdited, e, [this] {
        fromUser([this] { raise(QStringLiteral("Change")); });
    });
    e->viewport()->installEventFilter(new ClickWatcher(this, e->viewport()));
    return e;
}

RichTextEdit* RichTextBox::edit() const
{
    return static_cast<RichTextEdit*>(widget());
}

void RichTextBox::loadFile(const QString& path)
{
    const QString before = edit()->document()->toRawText();
    edit()->loadFile(path);
    fileName_ = path;
    if (edit()->document()->toRawText() != before)
        raise(QStringLiteral("Change"));
}

void RichTextBox::saveFile(const QString& path) const
{
    edit()->saveFile(path);
}

QByteArray RichTextBox::textRtf() const
{
    return edit()->textRtf();
}

void RichTextBox::setTextRtf(const QByteArray& rtf)
{
    const QString before = edit()->document()->toRawText();
    edit()->setTextRtf(rtf);
    if (edit()->document()->toRawText() != before)
        raise(QStringLiteral("Change"));
}

QString RichTextBox::text() const
{
    return edit()->text();
}

void RichTextBox::setText(const QString& text)
{
    const QString before = edit()->text();
    edit()->setText(text);
    if (edit()->text() != before)
        raise(QStringLiteral("Change"));
}

int RichTextBox::selStart() const { return edit()->selStart(); }
void RichTextBox::setSelStart(int position) { edit()->setSelStart(position); }
int RichTextBox::selLength() const { return edit()->selLength(); }
void RichTextBox::setSelLength(int length) { edit()->setSelLength(length); }
bool RichTextBox::locked() const { return edit()->isLocked(); }
void RichTextBox::setLocked(bool on) { edit()->setLocked(on); }

void RichTextBox::setRightMargin(int twips)
{
    rightMargin_ = twips;
    edit()->setRightMargin(twips);
}

void RichTextBox::setBackColor(const QColor& colour) { edit()->setBackColor(colour); }
void RichTextBox::selPrint(QPrinter& printer) const { edit()->selPrint(printer); }

bool RichTextBox::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("Text"))
        value = text();
    else if (p.is("TextRTF"))
        value = decodeCp1252(textRtf());
    else if (p.is("SelStart"))
        value = FromInt(selStart());
    else if (p.is("SelLength"))
        value = FromInt(selLength());
    else if (p.is("Locked"))
        value = FromBool(locked());
    else if (p.is("RightMargin"))
        value = FromInt(rightMargin_);
    else if (p.is("FileName"))
        value = fileName_;
    else
        return Control::readProperty(p, value);
    return true;
}

bool RichTextBox::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("Text"))
        setText(value);
    else if (p.is("TextRTF"))
        setTextRtf(encodeCp1252(value));
    else if (p.is("SelStart"))
        setSelStart(ToInt(value));
    else if (p.is("SelLength"))
        setSelLength(ToInt(value));
    else if (p.is("Locked"))
        setLocked(ToBool(value));
    else if (p.is("RightMargin"))
        setRightMargin(ToInt(value));
    else if (p.is("FileName"))
        loadFile(value);
    else
        return Control::writeProperty(p, value);
    return true;
}

} // namespace platform
