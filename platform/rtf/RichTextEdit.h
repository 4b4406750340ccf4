#pragma once
// The widget of the rich-text box: shows an RTF document read by our own
// reader, keeps the RTF it was given so that saving writes it back
// unchanged, places the caret by character index and prints all of its text
// or the selection.
//
// A paragraph longer than MaxShownParagraph characters, a document of more
// than MaxRichParagraphs paragraphs, or one of more table rows than the RTF
// reader takes (a damaged or hostile file: no listing holds any of them),
// would take the text layout minutes; only its
// beginning is shown, followed by cutNotice(), and the box takes no edits
// while it shows a cut text, so that what it saves is still all it was given.
// A pasted word longer than any box makes the box break lines anywhere
// until it is given a text again (platform/text/LongText.h).
#include "platform/text/LongText.h"

#include <QByteArray>
#include <QTextEdit>

class QPrinter;

namespace platform {

class RichTextEdit : public QTextEdit {
    Q_OBJECT
public:
    // maxParagraphs: the program's MaxRichParagraphs; tests pass a small one.
    explicit RichTextEdit(QWidget* parent = nullptr, int maxParagraphs = MaxRichParagraphs);

    // Loads a file (name matched without regard to case): RTF when it looks
    // like RTF, Windows-1252 plain text otherwise. A file that cannot be read
    // raises platform::RunError and leaves the box as it was.
    void loadFile(const QString& path);
    // The same for a file of any size the program wrote itself (the project
    // listing): beyond MaxFileBytes only its beginning is shown, followed by
    // the notice, and the box then takes no edits and saves nothing.
    void loadFileStart(const QString& path);
    // Writes the box's RTF to a file, replacing it only once it is complete;
    // raises platform::RunError on failure, the old file intact, and when
    // the box holds only the beginning of a file.
    void saveFile(const QString& path) const;

    // The RTF the box holds: what it was given, or, after an edit or a plain
    // text assignment, the RTF of what it shows.
    QByteArray textRtf() const;
    void setTextRtf(const QByteArray& rtf);

    // Plain text, paragraphs separated by CR LF.
    QString text() const;
    void setText(const QString& text);

    // Caret and selection by character index from 0 (a paragraph end counts one).
    int selStart() const;
    void setSelStart(int position);
    int selLength() const;
    void setSelLength(int length);

    // Whether the box refuses edits: as asked, and always while it shows a
    // cut text.
    bool isLocked() const { return locked_; }
    void setLocked(bool on);
    bool shownCut() const { return cut_; }

    // Wrapping width in twips; 0 wraps at the box's edge.
    void setRightMargin(int twips);
    void setBackColor(const QColor& colour);

    // Prints the selection, or everything when nothing is selected.
    void selPrint(QPrinter& printer) const;

signals:
    // The user changed the text (never raised for loads and assignments).
    void userEdited();

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    // `allOfIt` false: `data` is only the beginning of a file.
    void replaceDocument(const QByteArray& data, bool isRtf, bool allOfIt = true);

    const int maxParagraphs_;
    QByteArray rtf_;
    bool assigning_ = false;
    bool locked_ = false;
    bool cut_ = false;
    bool partial_ = false;   // holds only the beginning of a file
};

} // namespace platform
