#include "platform/rtf/RichTextEdit.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"

#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QMimeData>
#include <QPalette>
#include <QPointer>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <algorithm>

namespace platform {

namespace {

void insertNotice(QTextCursor& c, const QString& notice)
{
    QTextCharFormat format = c.charFormat();
    format.setFontItalic(true);
    c.insertText(notice, format);
}

// Cuts every paragraph (table cells included) longer than the limit and
// ends it with the notice; beyond maxParagraphs paragraphs (a plain text
// assigned: the reader stops there itself) keeps only the beginning,
// followed by the notice. True when something was cut.
bool cutLongParagraphs(QTextDocument& doc, int maxParagraphs)
{
    bool cut = false;
    int paragraphs = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // The rest goes from this paragraph on, which then holds the
        // notice; a table is kept whole (the reader bounds its rows).
        if (++paragraphs > maxParagraphs && !QTextCursor(b).currentTable()) {
            QTextCursor c(&doc);
            c.setPosition(b.position());
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            c.removeSelectedText();
            insertNotice(c, cutNotice().trimmed());
            return true;
        }
        const int length = b.length() - 1;   // less the paragraph end
        if (length <= MaxShownParagraph)
            continue;
        QTextCursor c(b);
        c.setPosition(b.position() + MaxShownParagraph);
        c.setPosition(b.position() + length, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        insertNotice(c, cutNotice());
        cut = true;
    }
    return cut;
}

} // namespace

RichTextEdit::RichTextEdit(QWidget* parent, int maxParagraphs) : QTextEdit(parent), maxParagraphs_(maxParagraphs)
{
    setAcceptRichText(false); // pasted text comes in plain, as our writer can keep it
    setUndoRedoEnabled(false);
    // A word wider than the box is broken where the edge falls, as the
    // original box did.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true); // Tab moves on; it never types a TAB
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!assigning_)
            emit userEdited();
    });
}

void RichTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText() && hasLongUnbrokenRun(source->text()))
        setWordWrapMode(QTextOption::WrapAnywhere);
    QTextEdit::insertFromMimeData(source);
}

// A new document is filled away from the view and then swapped in, so a
// large listing is laid out once rather than after every insertion.
void RichTextEdit::replaceDocument(const QByteArray& data, bool isRtf, bool allOfIt)
{
    auto* doc = new QTextDocument(this);
    doc->setDefaultFont(document()->defaultFont());
    bool whole = allOfIt;
    partial_ = !allOfIt;
    if (isRtf)
        whole = rtf::readDocument(data, *doc, maxParagraphs_) && whole;
    else
        doc->setPlainText(QString::fromUtf8(data));
    const bool wasCut = cut_;
    if (!whole) {
        // The reader stopped at its limit: the notice ends what is shown.
        QTextCursor end(doc);
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        end.setCharFormat(QTextCharFormat());   // in the box's own font, not the listing's last
        insertNotice(end, cutNotice().trimmed());
    }
    cut_ = cutLongParagraphs(*doc, maxParagraphs_) || !whole;
    doc->setModified(false);
    const QPointer<QTextDocument> old = document(); // the view deletes its own first one
    assigning_ = true;
    if (wordWrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere) {
        // Back from breaking anywhere (after a paste): changing the mode lays
        // out again what the box shows, so the pasted text goes first.
        QTextDocument blank;
        setDocument(&blank);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setDocument(doc);
    } else {
        setDocument(doc);
    }
    assigning_ = false;
    if (old && old->parent() == this)
        delete old;
    if (cut_ != wasCut)
        setReadOnly(locked_ || cut_);
}

void RichTextEdit::setLocked(bool on)
{
    locked_ = on;
    setReadOnly(locked_ || cut_);
}

void RichTextEdit::loadFile(const QString& path)
{
    setTextRtf(readFileBytes(path));
}

void RichTextEdit::loadFileStart(const QString& path)
{
    QByteArray bytes = readFileStart(path, MaxFileBytes + 1);
    const bool allOfIt = bytes.size() <= MaxFileBytes;
    bytes.truncate(MaxFileBytes);
    replaceDocument(bytes, true, allOfIt);
    rtf_ = bytes;
    document()->setModified(false);
}

void RichTextEdit::saveFile(const QString& path) const
{
    // Only the beginning of a file is held: saving it would cut the file.
    if (partial_)
        refuseFile(path, fileTooLarge());
    writeFileAtomically(path, textRtf());
}

QByteArray RichTextEdit::textRtf() const
{
    if (document()->isModified() || rtf_.isNull())
        return rtf::writeRtf(*document());
    return rtf_;
}

void RichTextEdit::setTextRtf(const QByteArray& rtf)
{
    replaceDocument(rtf, true);
    rtf_ = rtf.isNull() ? QByteArray("") : rtf;
    document()->setModified(false);
}

QString RichTextEdit::text() const
{
    QString plain = document()->toPlainText();
    plain.replace(u'\n', QStringLiteral("\r\n"));
    return plain;
}

void RichTextEdit::setText(const QString& text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    replaceDocument(plain.toUtf8(), false);
    rtf_ = QByteArray(); // what the box shows now is no longer the RTF it was given
    document()->setModified(false);
}

int RichTextEdit::selStart() const
{
    return textCursor().selectionStart();
}

void RichTextEdit::setSelStart(int position)
{
    QTextCursor c(document());
    const int last = document()->characterCount() - 1;
    c.setPosition(std::clamp(position, 0, std::max(0, last)));
    setTextCursor(c);
    ensureCursorVisible();
}

int RichTextEdit::selLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichTextEdit::setSelLength(int length)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    const int last = document()->characterCount() - 1;
    c.setPosition(start);
    c.setPosition(std::clamp(start + std::max(0, length), 0, std::max(0, last)), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void RichTextEdit::setRightMargin(int twips)
{
    if (twips <= 0) {
        setLineWrapMode(QTextEdit::WidgetWidth);
        return;
    }
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(std::max(1, twips / 15));
}

void RichTextEdit::setBackColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void RichTextEdit::selPrint(QPrinter& printer) const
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
