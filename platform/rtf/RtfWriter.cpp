/*
 * Turns a QTextDocument into RTF bytes in two stages, because the font and colour tables stand at
 * the head of the output but are known only once the text has been walked. The walk goes from
 * frames to tables and blocks, then to runs of equal format, and appends mark-up to one body
 * buffer. Each new font or colour met on the way gets an index that the body uses at once. The
 * header is then built from those lists and the body is put after it.
 */
#include "platform/rtf/RtfWriter.h"

#include "platform/rtf/RtfCharsets.h"

#include <QColor>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>

namespace platform::rtf {

namespace {

// A twip is 1/1440 inch, so 15 of them make a pixel at 96 pixels per inch.
constexpr double kTwipsPerPixel = 15.0;

// Rounds to the nearest twip: 10 pixels give 150, while 0.02 pixels give 0, which
// writeParagraphFormat treats as not set.
int twips(double pixels)
{
    return int(std::lround(pixels * kTwipsPerPixel));
}

class Writer {
public:
    explicit Writer(const QTextDocument& doc) : doc_(doc)
    {
        // The default family takes index 0, which \deff0 in the header refers to, and it keeps
        // fonts_.first() valid in writeCharFormat.
        fonts_.append(doc.defaultFont().family());
    }

    QByteArray run()
    {
        // Must come before the loops below, which would otherwise list only the default font and
        // no colours.
        writeFrame(doc_.rootFrame());
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i)
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + escaped(fonts_[i]) + ";}";
        // The empty entry before the first semicolon is colour 0, the automatic colour, so
        // colours_[i] is colour i + 1 in the body.
        out += "}{\\colortbl ;";
        for (const QColor& c : colours_)
            out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green())
                   + "\\blue" + QByteArray::number(c.blue()) + ";";
        out += "}\r\n";
        out += body_;
        out += "}\r\n";
        return out;
    }

private:
    // Nested frames that are not tables are flattened: their blocks come out in document order,
    // without mark-up for the frame itself.
    void writeFrame(const QTextFrame* frame)
    {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                if (const auto* table = qobject_cast<const QTextTable*>(child))
                    writeTable(table);
                else
                    writeFrame(child);
            } else {
                const QTextBlock block = it.currentBlock();
                if (block.isValid())
                    writeBlock(block, false, isLast(frame, it));
            }
        }
    }

    // The iterator is passed by value, so stepping it here leaves the caller's loop alone. A block
    // in a nested frame never counts as last.
    static bool isLast(const QTextFrame* frame, QTextFrame::iterator it)
    {
        ++it;
        return frame == frame->document()->rootFrame() && it.atEnd();
    }

    // RTF has no table object, only rows, so the borders and column edges are repeated for every
    // row. The closing \pard ends the in-table state for the text that follows.
    void writeTable(const QTextTable* table)
    {
        const QList<QTextLength> widths = table->format().columnWidthConstraints();
        const bool borders = table->format().border() > 0;
        for (int r = 0; r < table->rows(); ++r) {
            body_ += "\\trowd";
            int edge = 0;
            for (int c = 0; c < table->columns(); ++c) {
                if (borders)
                    body_ += "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs"
                             "\\clbrdrb\\brdrw15\\brdrs\\clbrdrr\\brdrw15\\brdrs";
                const bool fixed = c < widths.size() && widths[c].type() == QTextLength::FixedLength;
                // \cellx takes the right edge of a cell, not its width, so widths are summed.
                // Columns without a fixed width get an equal share of 9000 twips: with three
                // columns and only the first fixed, at 100 pixels, the edges are 1500, 4500 and
                // 7500.
                edge += fixed ? twips(widths[c].rawValue()) : 9000 / table->columns();
                body_ += "\\cellx" + QByteArray::number(edge);
            }
            body_ += "\r\n";
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                bool first = true;
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    const QTextBlock block = it.currentBlock();
                    if (!block.isValid())
                        continue; // a table inside a cell keeps only its text
                    // \par goes between paragraphs only, since \cell ends the last one; a \par
                    // after each would add an empty paragraph to the cell.
                    if (!first)
                        body_ += "\\par ";
                    writeParagraphFormat(block, true);
                    writeRuns(block);
                    first = false;
                }
                body_ += "\\cell ";
            }
            body_ += "\\row\r\n";
        }
        body_ += "\\pard\r\n";
    }

    void writeBlock(const QTextBlock& block, bool inTable, bool last)
    {
        writeParagraphFormat(block, inTable);
        writeRuns(block);
        // Our reader ignores a document's last paragraph end, so an empty
        // last paragraph needs one more to be kept.
        if (!last || (block.text().isEmpty() && block.previous().isValid()))
            body_ += "\\par";
        body_ += "\r\n";
    }

    // \pard resets the paragraph to defaults, so only values that differ need writing, and left
    // alignment needs no word. The space at the end closes the last control word; without it, text
    // starting with a digit would be read as part of a number such as \li150.
    void writeParagraphFormat(const QTextBlock& block, bool inTable)
    {
        const QTextBlockFormat f = block.blockFormat();
        body_ += "\\pard";
        if (inTable)
            body_ += "\\intbl";
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            body_ += "\\qc";
        else if (a & Qt::AlignRight)
            body_ += "\\qr";
        else if (a & Qt::AlignJustify)
            body_ += "\\qj";
        if (const int li = twips(f.leftMargin()))
            body_ += "\\li" + QByteArray::number(li);
        if (const int ri = twips(f.rightMargin()))
            body_ += "\\ri" + QByteArray::number(ri);
        if (const int fi = twips(f.textIndent()))
            body_ += "\\fi" + QByteArray::number(fi);
        if (const int sb = twips(f.topMargin()))
            body_ += "\\sb" + QByteArray::number(sb);
        if (const int sa = twips(f.bottomMargin()))
            body_ += "\\sa" + QByteArray::number(sa);
        // The kind of a tab stop has to precede its \tx; a plain \tx is a left tab.
        for (const QTextOption::Tab& tab : f.tabPositions()) {
            if (tab.type == QTextOption::RightTab)
                body_ += "\\tqr";
            else if (tab.type == QTextOption::CenterTab)
                body_ += "\\tqc";
            body_ += "\\tx" + QByteArray::number(twips(tab.position));
        }
        body_ += ' ';
    }

    void writeRuns(const QTextBlock& block)
    {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            writeCharFormat(fragment.charFormat());
            body_ += escaped(fragment.text());
        }
    }

    // \plain clears the character format of the run before, so bold, italic and the like are only
    // ever switched on here, never off.
    void writeCharFormat(const QTextCharFormat& f)
    {
        const QStringList families = f.fontFamilies().toStringList();
        const QString family = families.isEmpty() ? fonts_.first() : families.first();
        body_ += "\\plain\\f" + QByteArray::number(indexOf(fonts_, family));
        const double points = f.fontPointSize() > 0 ? f.fontPointSize() : doc_.defaultFont().pointSizeF();
        // \fs counts half points: 10.5 points give 21. When neither the run nor the default font
        // has a point size, as with a font set in pixels, 24 stands for 12 points.
        const int halfPoints = points > 0 ? int(std::lround(points * 2)) : 24;
        body_ += "\\fs" + QByteArray::number(halfPoints);
        if (f.fontWeight() >= QFont::DemiBold)
            body_ += "\\b";
        if (f.fontItalic())
            body_ += "\\i";
        if (f.fontUnderline())
            body_ += "\\ul";
        if (f.fontStrikeOut())
            body_ += "\\strike";
        // A run without a colour of its own gets no \cf and so keeps the automatic colour.
        if (f.hasProperty(QTextFormat::ForegroundBrush)) {
            const QColor c = f.foreground().color();
            int index = colours_.indexOf(c);
            if (index < 0) {
                colours_.append(c);
                index = int(colours_.size()) - 1;
            }
            body_ += "\\cf" + QByteArray::number(index + 1);
        }
        if (f.baselineOffset() != 0)
            body_ += "\\up" + QByteArray::number(int(std::lround(f.baselineOffset() * halfPoints / 100.0)));
        body_ += ' ';
    }

    // Adds a missing name at the end, so indexes already written to the body stay valid.
    static int indexOf(QStringList& list, const QString& name)
    {
        int i = int(list.indexOf(name));
        if (i < 0) {
            list.append(name);
            i = int(list.size()) - 1;
        }
        return i;
    }

    static QByteArray escaped(const QString& text)
    {
        QByteArray out;
        out.reserve(text.size());
        for (QChar c : text) {
            const char16_t u = c.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                out += '\\';
                out += char(u);
            } else if (u == '\t') {
                out += "\\tab ";
            } else if (u == QChar::LineSeparator || u == '\n') {
                out += "\\line ";
            } else if (u == QChar::ParagraphSeparator) {
                out += "\\par ";
            } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter) {
                continue; // control characters and embedded objects are not written
            } else if (u < 0x80) {
                // The test for Windows-1252 follows: é is 0xE9 there and becomes \'e9.
                out += char(u);
            } else if (const int b = toWindows1252(c); b >= 0x80) {
                static const char hex[] = "0123456789abcdef";
                out += "\\'";
                out += hex[b >> 4];
                out += hex[b & 15];
            } else {
                out += "\\u" + QByteArray::number(int(qint16(u))) + "?";
            }
        }
        return out;
    }

    // Held by reference, so the document must outlive the writer.
    const QTextDocument& doc_;
    QStringList fonts_;
    QList<QColor> colours_;
    QByteArray body_;
};

} // namespace

QByteArray writeRtf(const QTextDocument& doc)
{
    return Writer(doc).run();
}

} // namespace platform::rtf
