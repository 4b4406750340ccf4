#include "platform/rtf/RtfReader.h"

#include "platform/rtf/RtfCharsets.h"
#include "platform/text/LongText.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace platform::rtf {

namespace {

// Limits that keep hostile input cheap. Real documents stay far below them.
constexpr int kMaxDepth = 1000;     // nested groups kept; deeper ones share the last state
constexpr int kMaxColumns = 63;     // cells per table row, as word processors allow
constexpr int kRowBatch = 512;      // table rows added at a time
constexpr int kMaxRows = 1000;      // rows of one table: a text view lays out a table as
                                    // one piece, about a thousand rows a second, so
                                    // reading stops there
constexpr int kMaxTabStops = 64;    // tab stops per paragraph
constexpr int kMaxColours = 1024;   // entries of the colour table
constexpr int kMaxFontName = 256;   // characters of one font name
constexpr int kMaxKeyword = 32;     // letters of a control word that count

constexpr double kTwipsPerPixel = 15.0; // 96 dots per inch

enum class Dest : std::uint8_t { Text, FontTable, ColourTable, Skip };

struct CharProps {
    int font = -1;   // font number; -1 = the document's default font
    int size = 24;   // half-points
    int colour = 0;  // colour table index; 0 = automatic
    int up = 0;      // half-points raised (negative: lowered)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool symbol = false; // the font draws the Symbol character set

    bool operator==(const CharProps&) const = default;
};

struct ParaProps {
    int align = 0; // 0 left, 1 centre, 2 right, 3 justified
    int li = 0, ri = 0, fi = 0, sb = 0, sa = 0; // twips
    QList<QTextOption::Tab> tabs;
    bool inTable = false;
};

struct State {
    CharProps ch;
    ParaProps pa;
    Dest dest = Dest::Text;
    int uc = 1; // characters of fallback after \u
};

struct FontEntry {
    QString name;
    bool symbol = false;
};

enum class Kw : std::uint8_t {
    // destinations
    FontTable, ColourTable, SkipDest, Rtf,
    // character formatting
    Plain, Bold, Italic, Underline, UnderlineNone, Strike, FontSize, Font, Colour, Up, Down,
    Super, Sub, NoSuperSub, Deff,
    // paragraph formatting
    Pard, AlignLeft, AlignCentre, AlignRight, AlignJustify, LeftIndent, RightIndent,
    FirstIndent, SpaceBefore, SpaceAfter, TabStop, TabRight, TabCentre, InTable,
    // special characters
    Par, Line, Tab, EmDash, EnDash, Bullet, LQuote, RQuote, LDblQuote, RDblQuote, Space,
    // tables
    RowDefaults, CellEdge, CellBorder, Cell, Row,
    // Unicode and binary data
    Unicode, UnicodeSkip, Bin,
    // colour table
    Red, Green, Blue,
    // font table
    Charset,
};

const QHash<QByteArray, Kw>& keywords()
{
    static const QHash<QByteArray, Kw> table = [] {
        QHash<QByteArray, Kw> t;
        t.insert("fonttbl", Kw::FontTable);
        t.insert("colortbl", Kw::ColourTable);
        for (const char* d : {"stylesheet", "info", "pict", "header", "headerl", "headerr",
                              "headerf", "footer", "footerl", "footerr", "footerf", "footnote",
                              "object", "objdata", "fldinst", "themedata", "colorschememapping",
                              "latentstyles", "datastore", "xmlnstbl", "listtable",
                              "listoverridetable", "rsidtbl", "revtbl", "generator", "filetbl",
                              "pn", "falt", "panose", "bkmkstart", "bkmkend", "nonshppict",
                              "shp", "shpinst", "shptxt", "do", "xe", "tc", "txe", "atnid",
                              "atnauthor", "annotation", "template", "docvar", "userprops",
                              "printim", "pgdsctbl", "protusertbl", "mmathPr", "wgrffmtfilter"})
            t.insert(d, Kw::SkipDest);
        t.insert("rtf", Kw::Rtf);
        t.insert("plain", Kw::Plain);
        t.insert("b", Kw::Bold);
        t.insert("i", Kw::Italic);
        for (const char* u : {"ul", "uld", "uldb", "ulw", "ulth", "uldash", "uldashd", "uldashdd",
                              "ulwave", "ulhwave", "ululdbwave", "ulthd", "ulthdash",
                              "ulthdashd", "ulthdashdd", "ulldash", "ulthldash", "ulhair"})
            t.insert(u, Kw::Underline);
        t.insert("ulnone", Kw::UnderlineNone);
        t.insert("strike", Kw::Strike);
        t.insert("fs", Kw::FontSize);
        t.insert("f", Kw::Font);
        t.insert("cf", Kw::Colour);
        t.insert("up", Kw::Up);
        t.insert("dn", Kw::Down);
        t.insert("super", Kw::Super);
        t.insert("sub", Kw::Sub);
        t.insert("nosupersub", Kw::NoSuperSub);
        t.insert("deff", Kw::Deff);
        t.insert("pard", Kw::Pard);
        t.insert("ql", Kw::AlignLeft);
        t.insert("qc", Kw::AlignCentre);
        t.insert("qr", Kw::AlignRight);
        t.insert("qj", Kw::AlignJustify);
        t.insert("li", Kw::LeftIndent);
        t.insert("lin", Kw::LeftIndent);
        t.insert("ri", Kw::RightIndent);
        t.insert("rin", Kw::RightIndent);
        t.insert("fi", Kw::FirstIndent);
        t.insert("sb", Kw::SpaceBefore);
        t.insert("sa", Kw::SpaceAfter);
        t.insert("tx", Kw::TabStop);
        t.insert("tqr", Kw::TabRight);
        t.insert("tqdec", Kw::TabRight);
        t.insert("tqc", Kw::TabCentre);
        t.insert("intbl", Kw::InTable);
        t.insert("par", Kw::Par);
        t.insert("page", Kw::Par);
        t.insert("sect", Kw::Par);
        t.insert("line", Kw::Line);
        t.insert("tab", Kw::Tab);
        t.insert("emdash", Kw::EmDash);
        t.insert("endash", Kw::EnDash);
        t.insert("bullet", Kw::Bullet);
        t.insert("lquote", Kw::LQuote);
        t.insert("rquote", Kw::RQuote);
        t.insert("ldblquote", Kw::LDblQuote);
        t.insert("rdblquote", Kw::RDblQuote);
        t.insert("emspace", Kw::Space);
        t.insert("enspace", Kw::Space);
        t.insert("qmspace", Kw::Space);
        t.insert("trowd", Kw::RowDefaults);
        t.insert("cellx", Kw::CellEdge);
        for (const char* c : {"clbrdrt", "clbrdrl", "clbrdrb", "clbrdrr"})
            t.insert(c, Kw::CellBorder);
        t.insert("cell", Kw::Cell);
        t.insert("row", Kw::Row);
        t.insert("u", Kw::Unicode);
        t.insert("uc", Kw::UnicodeSkip);
        t.insert("bin", Kw::Bin);
        t.insert("red", Kw::Red);
        t.insert("green", Kw::Green);
        t.insert("blue", Kw::Blue);
        t.insert("fcharset", Kw::Charset);
        return t;
    }();
    return table;
}

int hexValue(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

class Reader {
public:
    Reader(QByteArrayView data, QTextDocument& doc, int maxParagraphs)
        : p_(reinterpret_cast<const unsigned char*>(data.data())), end_(p_ + data.size()),
          cur_(&doc), maxParagraphs_(maxParagraphs)
    {
    }

    void run()
    {
        // One edit block: the document rebuilds its frame tree once at the
        // end rather than after every table.
        cur_.beginEditBlock();
        while (p_ < end_ && !done_) {
            const unsigned char c = *p_++;
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                controlSequence();
                break;
            case '\r':
            case '\n':
            case 0:
                break;
            case '\t':
                if (consumeFallback())
                    break;
                emitChar(QChar(u'\t'));
                break;
            default:
                if (consumeFallback())
                    break;
                if (c >= 0x20)
                    textByte(c);
                break;
            }
        }
        finish();
        cur_.endEditBlock();
    }

    bool complete() const { return complete_; }

private:
    // ---- groups --------------------------------------------------------

    void openGroup()
    {
        skip_ = 0;
        if (stack_.size() >= kMaxDepth) {
            ++overflow_;
            return;
        }
        stack_.push_back(st_);
    }

    void closeGroup()
    {
        skip_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (st_.dest == Dest::FontTable)
            commitFont();
        if (stack_.size() <= 1) {
            // The document's outermost group is closed (or a closing brace came
            // with no group open): the last paragraph keeps the format in force.
            done_ = true;
            return;
        }
        st_ = stack_.back();
        stack_.pop_back();
    }

    // ---- control words and symbols ------------------------------------

    void controlSequence()
    {
        if (p_ >= end_)
            return;
        const unsigned char c = *p_;
        if (!isLetter(c)) {
            ++p_;
            controlSymbol(c);
            return;
        }
        QByteArray word;
        while (p_ < end_ && isLetter(*p_)) {
            if (word.size() < kMaxKeyword)
                word.append(char(*p_));
            ++p_;
        }
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        if (p_ < end_ && *p_ == '-' && p_ + 1 < end_ && isDigit(p_[1])) {
            negative = true;
            ++p_;
        }
        while (p_ < end_ && isDigit(*p_)) {
            hasParam = true;
            if (param < INT_MAX)
                param = param * 10 + (*p_ - '0');
            ++p_;
        }
        if (p_ < end_ && *p_ == ' ')
            ++p_;
        param = std::min<long long>(param, INT_MAX);
        const int value = int(negative ? -param : param);

        const auto it = keywords().constFind(word);
        if (it != keywords().constEnd() && *it == Kw::Bin) {
            const long long n = std::max(0, value);
            p_ += std::min<long long>(n, end_ - p_); // raw data, never text
            return;
        }
        if (consumeFallback())
            return;
        if (it == keywords().constEnd() || st_.dest == Dest::Skip)
            return;
        keyword(*it, hasParam, value);
    }

    void controlSymbol(unsigned char c)
    {
        if (c == '\'') {
            int v = 0;
            int digits = 0;
            while (digits < 2 && p_ < end_ && hexValue(*p_) >= 0) {
                v = v * 16 + hexValue(*p_);
                ++p_;
                ++digits;
            }
            if (consumeFallback() || digits == 0)
                return;
            textByte(static_cast<unsigned char>(v));
            return;
        }
        if (c == '*') { // an optional destination we do not know: skip it
            st_.dest = Dest::Skip;
            return;
        }
        if (consumeFallback())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            textByte(c);
            break;
        case '~':
            emitChar(QChar(0x00A0));
            break;
        case '-':
            emitChar(QChar(0x00AD));
            break;
        case '_':
            emitChar(QChar(0x2011));
            break;
        case '\r':
        case '\n':
            paragraph();
            break;
        case '\t':
            emitChar(QChar(u'\t'));
            break;
        default:
            break;
        }
    }

    void keyword(Kw kw, bool hasParam, int value)
    {
        const bool on = !hasParam || value != 0;
        CharProps& ch = st_.ch;
        ParaProps& pa = st_.pa;
        switch (kw) {
        case Kw::FontTable:
            st_.dest = Dest::FontTable;
            fontNumber_ = -1;
            fontName_.clear();
            fontSymbol_ = false;
            break;
        case Kw::ColourTable:
            st_.dest = Dest::ColourTable;
            resetColour();
            break;
        case Kw::SkipDest:
            st_.dest = Dest::Skip;
            break;
        case Kw::Rtf:
            break;
        case Kw::Plain:
            ch = CharProps{};
            ch.symbol = isSymbolFont(-1);
            break;
        case Kw::Bold:
            ch.bold = on;
            break;
        case Kw::Italic:
            ch.italic = on;
            break;
        case Kw::Underline:
            ch.underline = on;
            break;
        case Kw::UnderlineNone:
            ch.underline = false;
            break;
        case Kw::Strike:
            ch.strike = on;
            break;
        case Kw::FontSize:
            ch.size = hasParam ? std::clamp(value, 2, 3276) : 24;
            break;
        case Kw::Font:
            if (st_.dest == Dest::FontTable) {
                commitFont();
                fontNumber_ = value;
            } else {
                ch.font = value;
                ch.symbol = isSymbolFont(value);
            }
            break;
        case Kw::Colour:
            ch.colour = value;
            break;
        case Kw::Up:
            ch.up = hasParam ? std::clamp(value, -3276, 3276) : 6;
            break;
        case Kw::Down:
            ch.up = -(hasParam ? std::clamp(value, -3276, 3276) : 6);
            break;
        case Kw::Super:
            ch.up = ch.size / 3;
            break;
        case Kw::Sub:
            ch.up = -ch.size / 3;
            break;
        case Kw::NoSuperSub:
            ch.up = 0;
            break;
        case Kw::Deff:
            defaultFont_ = value;
            break;
        case Kw::Pard:
            pa = ParaProps{};
            break;
        case Kw::AlignLeft:
            pa.align = 0;
            break;
        case Kw::AlignCentre:
            pa.align = 1;
            break;
        case Kw::AlignRight:
            pa.align = 2;
            break;
        case Kw::AlignJustify:
            pa.align = 3;
            break;
        case Kw::LeftIndent:
            pa.li = value;
            break;
        case Kw::RightIndent:
            pa.ri = value;
            break;
        case Kw::FirstIndent:
            pa.fi = value;
            break;
        case Kw::SpaceBefore:
            pa.sb = value;
            break;
        case Kw::SpaceAfter:
            pa.sa = value;
            break;
        case Kw::TabStop:
            if (pa.tabs.size() < kMaxTabStops)
                pa.tabs.append(QTextOption::Tab(std::max(0, value) / kTwipsPerPixel, tabType_));
            tabType_ = QTextOption::LeftTab;
            break;
        case Kw::TabRight:
            tabType_ = QTextOption::RightTab;
            break;
        case Kw::TabCentre:
            tabType_ = QTextOption::CenterTab;
            break;
        case Kw::InTable:
            pa.inTable = true;
            break;
        case Kw::Par:
            paragraph();
            break;
        case Kw::Line:
            emitChar(QChar(QChar::LineSeparator));
            break;
        case Kw::Tab:
            emitChar(QChar(u'\t'));
            break;
        case Kw::EmDash:
            emitChar(QChar(0x2014));
            break;
        case Kw::EnDash:
            emitChar(QChar(0x2013));
            break;
        case Kw::Bullet:
            emitChar(QChar(0x2022));
            break;
        case Kw::LQuote:
            emitChar(QChar(0x2018));
            break;
        case Kw::RQuote:
            emitChar(QChar(0x2019));
            break;
        case Kw::LDblQuote:
            emitChar(QChar(0x201C));
            break;
        case Kw::RDblQuote:
            emitChar(QChar(0x201D));
            break;
        case Kw::Space:
            emitChar(QChar(u' '));
            break;
        case Kw::RowDefaults:
            rowEdges_.clear();
            rowBorders_ = false;
            break;
        case Kw::CellEdge:
            if (rowEdges_.size() < kMaxColumns)
                rowEdges_.append(value);
            break;
        case Kw::CellBorder:
            rowBorders_ = true;
            break;
        case Kw::Cell:
            endCell();
            break;
        case Kw::Row:
            endRow();
            break;
        case Kw::Unicode:
            emitChar(QChar(char16_t(value < 0 ? value + 65536 : value)));
            skip_ = st_.uc;
            break;
        case Kw::UnicodeSkip:
            st_.uc = std::clamp(value, 0, 16);
            break;
        case Kw::Bin:
            break; // handled while reading the word
        case Kw::Red:
            red_ = std::clamp(value, 0, 255);
            colourSet_ = true;
            break;
        case Kw::Green:
            green_ = std::clamp(value, 0, 255);
            colourSet_ = true;
            break;
        case Kw::Blue:
            blue_ = std::clamp(value, 0, 255);
            colourSet_ = true;
            break;
        case Kw::Charset:
            if (st_.dest == Dest::FontTable)
                fontSymbol_ = value == 2;
            break;
        }
    }

    // Characters that follow \u stand in for it in older readers: skip them.
    bool consumeFallback()
    {
        if (skip_ <= 0)
            return false;
        --skip_;
        return true;
    }

    // ---- text ----------------------------------------------------------

    void textByte(unsigned char b)
    {
        switch (st_.dest) {
        case Dest::Text:
            emitChar(st_.ch.symbol ? fromSymbolFont(b) : fromWindows1252(b));
            break;
        case Dest::FontTable:
            if (b == ';')
                commitFont();
            else if (fontName_.size() < kMaxFontName)
                fontName_.append(fromWindows1252(b));
            break;
        case Dest::ColourTable:
            if (b == ';')
                commitColour();
            break;
        case Dest::Skip:
            break;
        }
    }

    void emitChar(QChar c)
    {
        if (st_.dest != Dest::Text)
            return;
        // Pair UTF-16 halves that came from two \u words; a lone half is replaced.
        if (c.isHighSurrogate()) {
            if (!highSurrogate_.isNull())
                appendChar(QChar(QChar::ReplacementCharacter));
            highSurrogate_ = c;
            return;
        }
        if (c.isLowSurrogate()) {
            if (highSurrogate_.isNull()) {
                appendChar(QChar(QChar::ReplacementCharacter));
            } else {
                appendChar(highSurrogate_);
                appendChar(c);
                highSurrogate_ = QChar();
            }
            return;
        }
        if (!highSurrogate_.isNull()) {
            appendChar(QChar(QChar::ReplacementCharacter));
            highSurrogate_ = QChar();
        }
        appendChar(c);
    }

    void appendChar(QChar c)
    {
        enterContext(false);
        if (!complete_)
            return;
        if (!(pendingProps_ == st_.ch)) {
            flush();
            pendingProps_ = st_.ch;
        }
        pending_.append(c);
    }

    void flush()
    {
        if (pending_.isEmpty())
            return;
        openParagraph();
        if (complete_)   // not stopped at the paragraph limit
            cur_.insertText(pending_, charFormat(pendingProps_));
        pending_.clear();
    }

    // A paragraph end only marks that a new paragraph is due; it is opened
    // when something goes into it. So a table that follows a paragraph comes
    // right after it, and the document's last paragraph end adds nothing.
    void paragraph()
    {
        if (st_.dest != Dest::Text)
            return;
        enterContext(false);
        if (!complete_)
            return;
        flush();
        openParagraph();
        cur_.setBlockFormat(blockFormat(st_.pa));
        paragraphDue_ = true;
        dueFormat_ = charFormat(st_.ch);
    }

    void openParagraph()
    {
        if (!paragraphDue_)
            return;
        paragraphDue_ = false;
        // A text view lays out every paragraph: reading stops where the
        // rich-text box would stop showing (platform/text/LongText.h).
        if (cur_.document()->blockCount() >= maxParagraphs_)
            return stopAtLimit();
        cur_.insertBlock(QTextBlockFormat(), dueFormat_);
    }

    // ---- tables --------------------------------------------------------

    // Moves the cursor where the next content belongs: into the table when
    // the paragraph is in one (starting the table or its next row as needed),
    // after the table otherwise.
    void enterContext(bool cell)
    {
        if (!(st_.pa.inTable || cell)) {
            if (table_)
                leaveTable();
            return;
        }
        if (!table_) {
            startTable();
            return;
        }
        if (rowEnded_) {
            flush();
            paragraphDue_ = false;
            if (row_ + 1 >= kMaxRows)
                return stopAtLimit();
            // Rows come in batches: adding rows makes the table rebuild its
            // whole cell grid, once per batch rather than once per row. The
            // rows a batch has left over go when the table ends.
            if (++row_ >= table_->rows())
                table_->appendRows(std::min(std::max(1, table_->rows()), kRowBatch));
            col_ = 0;
            rowEnded_ = false;
            moveToCell_ = true;
            const int wanted = std::min<int>(int(rowEdges_.size()), kMaxColumns);
            if (wanted > table_->columns())
                table_->appendColumns(wanted - table_->columns());
        }
        if (moveToCell_) {
            flush();
            paragraphDue_ = false;
            if (col_ >= table_->columns()) {
                if (table_->columns() < kMaxColumns)
                    table_->appendColumns(1);
                col_ = std::min(col_, table_->columns() - 1);
            }
            cur_ = table_->cellAt(row_, col_).lastCursorPosition();
            moveToCell_ = false;
        }
    }

    // Reading ends before the row that would pass the limit; the document
    // holds what came before it.
    void stopAtLimit()
    {
        done_ = true;
        complete_ = false;
    }

    void startTable()
    {
        flush();
        paragraphDue_ = false; // the table itself follows the paragraph
        const int columns = std::max<int>(1, int(rowEdges_.size()));
        QTextTableFormat format;
        format.setCellSpacing(0);
        format.setCellPadding(2);
        format.setBorderCollapse(true);
        format.setBorder(rowBorders_ ? 1 : 0);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QBrush(Qt::black));
        format.setAlignment(Qt::AlignLeft);
        if (!rowEdges_.isEmpty()) {
            QList<QTextLength> widths;
            int left = 0;
            for (int edge : rowEdges_) {
                widths.append(QTextLength(QTextLength::FixedLength,
                                          std::max(1, edge - left) / kTwipsPerPixel));
                left = std::max(left, edge);
            }
            format.setColumnWidthConstraints(widths);
        }
        table_ = cur_.insertTable(1, columns, format);
        row_ = 0;
        col_ = 0;
        rowEnded_ = false;
        moveToCell_ = false;
        cur_ = table_->cellAt(0, 0).firstCursorPosition();
    }

    void leaveTable()
    {
        flush();
        paragraphDue_ = false;
        if (table_->rows() > row_ + 1)
            table_->removeRows(row_ + 1, table_->rows() - row_ - 1);
        table_ = nullptr;
        rowEnded_ = false;
        moveToCell_ = false;
        cur_.movePosition(QTextCursor::End);
    }

    void endCell()
    {
        if (st_.dest != Dest::Text)
            return;
        enterContext(true);
        if (!complete_)
            return;
        flush();
        openParagraph();
        cur_.setBlockFormat(blockFormat(st_.pa));
        ++col_;
        moveToCell_ = true;
    }

    void endRow()
    {
        if (st_.dest != Dest::Text || !table_)
            return;
        flush();
        rowEnded_ = true;
        moveToCell_ = false;
    }

    // ---- font and colour tables -----------------------------------------

    void commitFont()
    {
        if (fontNumber_ >= 0) {
            QString name = fontName_.trimmed();
            FontEntry e{name, fontSymbol_ || name.compare(u"Symbol", Qt::CaseInsensitive) == 0};
            fonts_.insert(fontNumber_, e);
        }
        fontNumber_ = -1;
        fontName_.clear();
        fontSymbol_ = false;
    }

    bool isSymbolFont(int number) const
    {
        const auto it = fonts_.constFind(number < 0 ? defaultFont_ : number);
        return it != fonts_.constEnd() && it->symbol;
    }

    void resetColour()
    {
        red_ = green_ = blue_ = 0;
        colourSet_ = false;
    }

    void commitColour()
    {
        if (colours_.size() < kMaxColours)
            colours_.append(colourSet_ ? QColor(red_, green_, blue_) : QColor());
        resetColour();
    }

    // ---- formats -------------------------------------------------------

    const QTextCharFormat& charFormat(const CharProps& props)
    {
        if (hasCachedFormat_ && props == cachedProps_)
            return cachedFormat_;
        QTextCharFormat f;
        const int number = props.font < 0 ? defaultFont_ : props.font;
        const auto font = fonts_.constFind(number);
        if (font != fonts_.constEnd() && !font->symbol && !font->name.isEmpty())
            f.setFontFamilies({font->name});
        f.setFontPointSize(props.size / 2.0);
        f.setFontWeight(props.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(props.italic);
        f.setFontUnderline(props.underline);
        f.setFontStrikeOut(props.strike);
        if (props.colour > 0 && props.colour < colours_.size() && colours_[props.colour].isValid())
            f.setForeground(colours_[props.colour]);
        if (props.up != 0)
            f.setBaselineOffset(std::clamp(100.0 * props.up / props.size, -100.0, 100.0));
        cachedProps_ = props;
        cachedFormat_ = f;
        hasCachedFormat_ = true;
        return cachedFormat_;
    }

    static QTextBlockFormat blockFormat(const ParaProps& pa)
    {
        QTextBlockFormat f;
        static constexpr Qt::Alignment aligns[] = {Qt::AlignLeft | Qt::AlignAbsolute,
                                                   Qt::AlignHCenter, Qt::AlignRight | Qt::AlignAbsolute,
                                                   Qt::AlignJustify};
        f.setAlignment(aligns[pa.align]);
        f.setLeftMargin(pa.li / kTwipsPerPixel);
        f.setRightMargin(pa.ri / kTwipsPerPixel);
        f.setTextIndent(pa.fi / kTwipsPerPixel);
        f.setTopMargin(pa.sb / kTwipsPerPixel);
        f.setBottomMargin(pa.sa / kTwipsPerPixel);
        if (!pa.tabs.isEmpty())
            f.setTabPositions(pa.tabs);
        return f;
    }

    void finish()
    {
        if (!highSurrogate_.isNull() && complete_) {
            appendChar(QChar(QChar::ReplacementCharacter));
            highSurrogate_ = QChar();
        }
        flush();
        if (table_)
            leaveTable();
        if (!paragraphDue_)
            cur_.setBlockFormat(blockFormat(st_.pa));
    }

    const unsigned char* p_;
    const unsigned char* end_;
    QTextCursor cur_;
    const int maxParagraphs_;

    State st_;
    std::vector<State> stack_;
    int overflow_ = 0;
    bool done_ = false;
    bool complete_ = true;
    int skip_ = 0;
    QChar highSurrogate_;

    QString pending_;
    CharProps pendingProps_;
    bool paragraphDue_ = false;
    QTextCharFormat dueFormat_;
    CharProps cachedProps_;
    QTextCharFormat cachedFormat_;
    bool hasCachedFormat_ = false;

    int defaultFont_ = 0;
    QHash<int, FontEntry> fonts_;
    int fontNumber_ = -1;
    QString fontName_;
    bool fontSymbol_ = false;

    QList<QColor> colours_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colourSet_ = false;

    QTextOption::TabType tabType_ = QTextOption::LeftTab;

    QTextTable* table_ = nullptr;
    QList<int> rowEdges_;
    bool rowBorders_ = false;
    int row_ = 0;
    int col_ = 0;
    bool rowEnded_ = false;
    bool moveToCell_ = false;
};

void resetDocument(QTextDocument& doc)
{
    doc.clear();
    doc.setUndoRedoEnabled(false);
}

} // namespace

bool looksLikeRtf(QByteArrayView data)
{
    qsizetype i = 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    return data.sliced(i).startsWith("{\\rtf");
}

bool readRtf(QByteArrayView data, QTextDocument& doc, int maxParagraphs)
{
    const bool undo = doc.isUndoRedoEnabled();
    resetDocument(doc);
    Reader reader(data, doc, maxParagraphs);
    reader.run();
    doc.setUndoRedoEnabled(undo);
    doc.setModified(false);
    return reader.complete();
}

bool readPlainText(QByteArrayView data, QTextDocument& doc, int maxParagraphs)
{
    QString text;
    text.reserve(data.size());
    int paragraphs = 1;
    bool whole = true;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        if (b == '\r' || b == '\n') {
            if (b == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
                ++i;
            if (++paragraphs > maxParagraphs) {
                whole = false;
                break;
            }
            text.append(u'\n');
        } else {
            text.append(fromWindows1252(b));
        }
    }
    const bool undo = doc.isUndoRedoEnabled();
    resetDocument(doc);
    doc.setPlainText(text);
    doc.setUndoRedoEnabled(undo);
    doc.setModified(false);
    return whole;
}

bool readDocument(QByteArrayView data, QTextDocument& doc, int maxParagraphs)
{
    if (looksLikeRtf(data))
        return readRtf(data, doc, maxParagraphs);
    return readPlainText(data, doc, maxParagraphs);
}

} // namespace platform::rtf
