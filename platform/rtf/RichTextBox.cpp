#include "platform/rtf/RichTextBox.h"

#include "platform/files/AtomicFile.h"

#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QPalette>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace platform {

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false); // pasted text comes in plain, as our writer can keep it
    setUndoRedoEnabled(false);
}

void RichTextBox::loadFile(const QString& path)
{
    setTextRtf(readFileBytes(path));
}

void RichTextBox::saveFile(const QString& path) const
{
    writeFileAtomically(path, textRtf());
}

QByteArray RichTextBox::textRtf() const
{
    if (document()->isModified() || rtf_.isNull())
        return rtf::writeRtf(*document());
    return rtf_;
}

void RichTextBox::setTextRtf(const QByteArray& rtf)
{
    rtf::readDocument(rtf, *document());
    rtf_ = rtf.isNull() ? QByteArray("") : rtf;
    document()->setModified(false);
    moveCursor(QTextCursor::Start);
}

QString RichTextBox::text() const
{
    QString plain = document()->toPlainText();
    plain.replace(u'\n', QStringLiteral("\r\n"));
    return plain;
}

void RichTextBox::setText(const QString& text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    document()->setPlainText(plain);
    rtf_ = QByteArray(); // what the box shows now is no longer the RTF it was given
    document()->setModified(false);
}

int RichTextBox::selStart() const
{
    return textCursor().selectionStart();
}

void RichTextBox::setSelStart(int position)
{
    QTextCursor c(document());
    const int last = document()->characterCount() - 1;
    c.setPosition(std::clamp(position, 0, std::max(0, last)));
    setTextCursor(c);
    ensureCursorVisible();
}

int RichTextBox::selLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichTextBox::setSelLength(int length)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    const int last = document()->characterCount() - 1;
    c.setPosition(start);
    c.setPosition(std::clamp(start + std::max(0, length), 0, std::max(0, last)), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void RichTextBox::setRightMargin(int twips)
{
    if (twips <= 0) {
        setLineWrapMode(QTextEdit::WidgetWidth);
        return;
    }
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(std::max(1, twips / 15));
}

void RichTextBox::setBackColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void RichTextBox::selPrint(QPrinter& printer) const
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection()) {
        document()->print(&printer);
        return;
    }
    QTextDocument part;
    part.setDefaultFont(document()->defaultFont());
    QTextCursor(&part).insertFragment(c.selection());
    part.print(&printer);
}

} // namespace platform
