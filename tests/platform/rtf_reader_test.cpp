/*
 * Feeds short RTF and plain-text inputs to the reader and checks the QTextDocument it fills: text,
 * character and paragraph formats, tables, and the point at which reading stops. Most tests go
 * through the helpers below, which read into a new document and then look a sample word up by
 * searching for it, so the words in the inputs double as markers. The limit tests call the reader
 * directly, because there the returned flag matters as well as the content. The last two tests
 * feed broken and randomly altered input and mainly require that the reader returns.
 */
#include "platform/rtf/RtfReader.h"
#include "platform/text/LongText.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <memory>

using namespace platform::rtf;

namespace {

// The document goes back through a pointer because a QTextDocument, being a QObject, can be
// neither copied nor moved. The caller must keep it alive while using tables or cursors taken from
// it. The reader's result is dropped here, so tests of the limits call the reader themselves.
std::unique_ptr<QTextDocument> read(QByteArrayView rtf)
{
    auto doc = std::make_unique<QTextDocument>();
    readDocument(rtf, *doc);
    return doc;
}

// The text as stored, paragraph ends as line feeds.
QString plain(QByteArrayView rtf)
{
    // The raw text is used because toPlainText() would turn a no-break space into a plain space
    // and a line separator into a line feed, hiding differences the cases check, such as the
    // U+00A0 expected from \~.
    return read(rtf)->toRawText().replace(QChar(QChar::ParagraphSeparator), u'\n');
}

// Character format at the first occurrence of a text.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& text)
{
    // The search ignores case and matches inside words, so a sample word must not occur earlier in
    // the text as part of another one.
    const QTextCursor found = doc.find(text);
    // A non-fatal check, since the ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor c(found);
    // charFormat() describes the character before the cursor, so the cursor must stand one past
    // the start of the match. At the start itself it would give the format of whatever precedes
    // the word.
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

// The format belongs to the whole paragraph, so any word in it finds the same one.
QTextBlockFormat blockOf(const QTextDocument& doc, const QString& text)
{
    return doc.find(text).block().blockFormat();
}

// Only tables placed directly in the root frame are listed; one nested in another table's cell
// would not be counted.
QList<QTextTable*> tables(const QTextDocument& doc)
{
    QList<QTextTable*> out;
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f))
            out << t;
    return out;
}

// The cell's text is read through a selection, so paragraphs inside one cell come back joined by
// U+2029 rather than by a line feed.
QString cellText(QTextTable* t, int row, int col)
{
    const QTextTableCell cell = t->cellAt(row, col);
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    return c.selectedText();
}

} // namespace

TEST(RtfReader, CharacterFormattingFromTablesAndGroups)
{
    const auto doc = read("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f2\\froman Times New Roman;}}"
                          "{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green128\\blue0;}"
                          "\\f0\\fs20 plain {\\b bold {\\i both}} {\\ul under\\ulnone  over} "
                          "{\\cf2\\fs28 green} {\\f2 roman} {\\b1 on\\b0  off} x\\up10\\fs13 2\\up0\\fs20  end}");
    EXPECT_EQ(doc->toPlainText(), QStringLiteral("plain bold both under over green roman on off x2 end"));
    EXPECT_EQ(formatOf(*doc, "plain").fontWeight(), QFont::Normal);
    // \fs counts half points: 20 gives 10 pt, 28 gives 14 pt and 13 gives 6.5 pt.
    EXPECT_DOUBLE_EQ(formatOf(*doc, "plain").fontPointSize(), 10.0);
    EXPECT_EQ(formatOf(*doc, "plain").fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(formatOf(*doc, "bold").fontWeight(), QFont::Bold);
    EXPECT_FALSE(formatOf(*doc, "bold").fontItalic());
    // The inner group adds italic and keeps the bold of the group around it; the check on "over"
    // and those after it need formats to end with their group or their off word.
    EXPECT_TRUE(formatOf(*doc, "both").fontItalic());
    EXPECT_EQ(formatOf(*doc, "both").fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatOf(*doc, "under").fontUnderline());
    EXPECT_FALSE(formatOf(*doc, "over").fontUnderline());
    EXPECT_EQ(formatOf(*doc, "green").foreground().color(), QColor(0, 128, 0));
    EXPECT_DOUBLE_EQ(formatOf(*doc, "green").fontPointSize(), 14.0);
    EXPECT_FALSE(formatOf(*doc, "plain").hasProperty(QTextFormat::ForegroundBrush)); // automatic colour
    EXPECT_EQ(formatOf(*doc, "roman").fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_EQ(formatOf(*doc, "on").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(*doc, "off").fontWeight(), QFont::Normal);
    EXPECT_GT(formatOf(*doc, "2").baselineOffset(), 0.0);
    EXPECT_DOUBLE_EQ(formatOf(*doc, "2").fontPointSize(), 6.5);
    EXPECT_EQ(formatOf(*doc, "end").baselineOffset(), 0.0);
}

TEST(RtfReader, ParagraphsTabsAndAlignment)
{
    // Four paragraphs come from three \par words: the closing brace ends the last one without
    // adding an empty paragraph after it.
    const auto doc = read("{\\rtf1\\pard\\li400\\tx700\\tx4700 \\tab Luz\\tab 5.00 m\\par"
                          "\\qc centred\\par\\pard\\qr right\\line next\\par\\qj\\fi-200\\ri300 just}");
    const QStringList lines = doc->toRawText().split(QChar(QChar::ParagraphSeparator));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("\tLuz\t5.00 m"));
    // \line breaks the line but not the paragraph, so both halves stay in one entry of the list.
    EXPECT_EQ(lines[2], QStringLiteral("right") + QChar(QChar::LineSeparator) + "next");
    const QTextBlockFormat first = blockOf(*doc, "Luz");
    // RTF measures in twips, 1440 to the inch; at 96 pixels to the inch that makes 15 twips a
    // pixel. So \ri300 becomes 20 pixels and \li400 about 26.67.
    EXPECT_DOUBLE_EQ(first.leftMargin(), 400 / 15.0);
    ASSERT_EQ(first.tabPositions().size(), 2);
    EXPECT_DOUBLE_EQ(first.tabPositions()[0].position, 700 / 15.0);
    EXPECT_DOUBLE_EQ(first.tabPositions()[1].position, 4700 / 15.0);
    EXPECT_EQ(blockOf(*doc, "centred").alignment(), Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(blockOf(*doc, "centred").leftMargin(), 400 / 15.0); // \par keeps the paragraph's format
    // Tested as a bit, since an alignment may carry further flags beside the horizontal one.
    EXPECT_TRUE(blockOf(*doc, "right").alignment() & Qt::AlignRight);
    EXPECT_DOUBLE_EQ(blockOf(*doc, "right").leftMargin(), 0.0);          // \pard resets it
    EXPECT_EQ(blockOf(*doc, "just").alignment(), Qt::AlignJustify);
    // A negative \fi is a hanging indent and must keep its sign.
    EXPECT_DOUBLE_EQ(blockOf(*doc, "just").textIndent(), -200 / 15.0);
    EXPECT_DOUBLE_EQ(blockOf(*doc, "just").rightMargin(), 20.0);
}

TEST(RtfReader, CharactersEscapesAndUnicode)
{
    const std::pair<const char*, QString> cases[] = {
        {"{\\rtf1 C\\'e1lculo \\'80 \\'93q\\'94}", QString::fromUtf8("Cálculo € “q”")},
        {"{\\rtf1 C\xe1lculo}", QString::fromUtf8("Cálculo")},   // raw 8-bit text is Windows-1252
        {"{\\rtf1 a\\\\b\\{c\\}}", QStringLiteral("a\\b{c}")},
        {"{\\rtf1 \\u8364?x}", QString::fromUtf8("€x")},
        {"{\\rtf1\\uc2 \\u8364\\'80\\'80x}", QString::fromUtf8("€x")},  // two fallback bytes
        {"{\\rtf1\\uc0 \\u8364 x}", QString::fromUtf8("€x")},
        {"{\\rtf1 \\u-3913?}", QString(QChar(0xF0B7))},
        {"{\\rtf1 \\u55357?\\u56832?}", QString::fromUtf8("😀")},       // a surrogate pair
        {"{\\rtf1 \\u55357?z}", QString(QChar(QChar::ReplacementCharacter)) + "z"},
        {"{\\rtf1 {\\uc3 \\u8364}abc}", QString::fromUtf8("€abc")},      // a group end stops the skip
        {"{\\rtf1 a\\~b\\emdash c\\endash d\\bullet}",
         QString::fromUtf8("a\u00A0b\u2014c\u2013d\u2022")},
        {"{\\rtf1 {\\fonttbl{\\f1\\fcharset2 Symbol;}}{\\f1 abg}=}", QString::fromUtf8("αβγ=")},
        {"{\\rtf1 line\r\none}", QStringLiteral("lineone")},             // line ends are not text
        {"plain\r\nsecond", QStringLiteral("plain\nsecond")},            // not RTF: plain text
    };
    for (const auto& [rtf, expected] : cases)
        EXPECT_EQ(plain(rtf), expected) << rtf;
}

TEST(RtfReader, SkipsDestinationsAndUnknownWords)
{
    // In the \bin4 case the four bytes after the space, two of them closing braces and one a
    // backslash, are data. Read as syntax they would close the groups too early and lose the "b".
    // Of a field, only the result is shown and not the instruction.
    const std::pair<const char*, const char*> cases[] = {
        {"{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}shown}", "shown"},
        {"{\\rtf1 a{\\*\\generator Writer;}{\\*\\unknowndest x{y}}b}", "ab"},
        {"{\\rtf1 a{\\pict\\pngblip 89504e47}b}", "ab"},
        {"{\\rtf1 a{\\pict\\bin4 {}}\\}b}", "ab"},                          // raw binary data
        {"{\\rtf1 a\\bin3 xyzb}", "ab"},
        {"{\\rtf1 a\\madeupword12 b\\xyz c}", "abc"},
        {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}", "link"},
        {"{\\rtf1 {\\header head}{\\footer foot}body}", "body"},
    };
    for (const auto& [rtf, expected] : cases)
        EXPECT_EQ(plain(rtf), QString::fromLatin1(expected)) << rtf;
}

TEST(RtfReader, TablesKeepRowsCellsAndWidths)
{
    // The second row has no \trowd of its own and so relies on the cell definitions of the first
    // still being in force. The \par before "two" splits the paragraph inside the cell and must
    // not end the cell.
    const auto doc = read("{\\rtf1 before\\par\\trowd\\clbrdrt\\brdrs\\cellx3000\\cellx9000"
                          "\\pard\\intbl \\ql \\b Head\\cell \\qc \\b0 Value\\cell \\row"
                          "\\intbl one\\par two\\cell 2\\cell \\row"
                          "\\pard \\par after}");
    const auto found = tables(*doc);
    ASSERT_EQ(found.size(), 1);
    QTextTable* t = found[0];
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(t->columns(), 2);
    EXPECT_EQ(cellText(t, 0, 0), QStringLiteral("Head"));
    EXPECT_EQ(cellText(t, 0, 1), QStringLiteral("Value"));
    EXPECT_EQ(cellText(t, 1, 0), QStringLiteral("one") + QChar(QChar::ParagraphSeparator) + "two");
    EXPECT_EQ(cellText(t, 1, 1), QStringLiteral("2"));
    EXPECT_EQ(formatOf(*doc, "Head").fontWeight(), QFont::Bold);
    EXPECT_EQ(blockOf(*doc, "Value").alignment(), Qt::AlignHCenter);
    const auto widths = t->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    // \cellx gives the right edge of a cell and not its width: 3000 twips make 200 pixels, and
    // 9000 - 3000 = 6000 make 400.
    EXPECT_DOUBLE_EQ(widths[0].rawValue(), 200.0);
    EXPECT_DOUBLE_EQ(widths[1].rawValue(), 400.0);
    EXPECT_GT(t->format().border(), 0.0);
    // text around the table stays outside it
    EXPECT_EQ(doc->find("before").currentTable(), nullptr);
    EXPECT_EQ(doc->find("after").currentTable(), nullptr);
    EXPECT_TRUE(doc->toPlainText().startsWith(QStringLiteral("before\n")));
    EXPECT_TRUE(doc->toPlainText().endsWith(QStringLiteral("\nafter")));
}

TEST(RtfReader, TwoTablesInARowStaySeparate)
{
    // Only an empty paragraph outside any table parts the two. Their column counts differ, so rows
    // put into the wrong table would show in the checks below.
    const auto doc = read("{\\rtf1\\trowd\\cellx1000\\pard\\intbl a\\cell \\row\\pard \\par"
                          "\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl b\\cell c\\cell d\\cell \\row\\pard \\par}");
    const auto found = tables(*doc);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0]->columns(), 1);
    EXPECT_EQ(found[1]->columns(), 3);
    EXPECT_EQ(cellText(found[1], 0, 2), QStringLiteral("d"));
}

// A long table reads whole and exactly (rows are made in batches; none is
// left over), and reading stops at a table's 1,000th row, as many as a text
// view lays out in about a second (it lays out a table as one piece): the
// reader says it stopped. Many short tables are no table that long.
TEST(RtfReader, LongTablesReadExactlyUpToTheRowLimit)
{
    // Rows are numbered from `first`, so a second table can continue the count of the one before
    // and each cell text names its row. Every row repeats \trowd, which must not begin a new
    // table.
    const auto table = [](int first, int count) {
        QByteArray out;
        for (int i = first; i < first + count; ++i)
            out += "\\trowd\\cellx1000\\cellx2000\\intbl a" + QByteArray::number(i) + "\\cell b" + QByteArray::number(i)
                   + "\\cell\\row\n";
        return out;
    };
    const struct {
        const char* what;
        QByteArray rtf;
        bool complete;
        QList<int> rows;   // of each table
        bool after;        // the text after the last table is there
    } cases[] = {
        {"700 rows", "{\\rtf1 antes\\par " + table(0, 700) + "\\pard despues}", true, {700}, true},
        {"1000", "{\\rtf1 " + table(0, 1000) + "\\pard despues}", true, {1000}, true},
        {"1001", "{\\rtf1 " + table(0, 1001) + "\\pard despues}", false, {1000}, false},
        {"two of 700", "{\\rtf1 " + table(0, 700) + "\\pard medio\\par " + table(700, 700) + "\\pard despues}", true,
         {700, 700}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTextDocument doc;
        // The return value tells whether the whole input was read; false means that it stopped at
        // the limit.
        EXPECT_EQ(readRtf(c.rtf, doc), c.complete);
        QList<int> rows;
        for (QTextTable* t : tables(doc))
            rows << t->rows();
        EXPECT_EQ(rows, c.rows);
        const QList<QTextTable*> found = tables(doc);
        // Fatal, because last() on an empty list is not allowed.
        ASSERT_FALSE(found.isEmpty());
        QTextTable* last = found.last();
        // The number in the last row: 999 for a single table of 1,000 rows, and 699 + 700 = 1399
        // for the second of two tables, whose rows are numbered from 700.
        const int n = last->rows() - 1 + (found.size() == 1 ? 0 : 700);
        EXPECT_EQ(cellText(last, last->rows() - 1, 1), QStringLiteral("b%1").arg(n));
        EXPECT_EQ(doc.toPlainText().contains(QStringLiteral("despues")), c.after);
    }
}

namespace {

// A document of `count` paragraphs, the last one "fin" and the others "p".
QByteArray rtfParagraphs(int count) { return "{\\rtf1 " + QByteArray("p\\par\n").repeated(count - 1) + "fin}"; }
// count - 1 line ends make `count` paragraphs. A CR LF pair has to count as one end: taken as two,
// 40 such lines would run past a limit of 40.
QByteArray plainParagraphs(int count, const QByteArray& end) { return QByteArray("p" + end).repeated(count - 1) + "fin"; }

} // namespace

// Paragraphs, RTF or plain, are read up to the limit the rich-text box
// shows; one more stops the reading there.
TEST(RtfReader, ManyParagraphsReadExactlyUpToTheParagraphLimit)
{
    // Passed to the reader as its limit, so that small inputs can reach it exactly.
    const int n = 40;
    const struct {
        const char* what;
        QByteArray data;
        bool complete;
    } cases[] = {
        {"RTF, at the limit", rtfParagraphs(n), true},
        {"RTF, one more", rtfParagraphs(n + 1), false},
        {"plain text in CR LF lines, at the limit", plainParagraphs(n, "\r\n"), true},
        {"one more", plainParagraphs(n + 1, "\r\n"), false},
        {"plain text in LF lines, one more", plainParagraphs(n + 1, "\n"), false},
        {"plain text in CR lines, at the limit", plainParagraphs(n, "\r"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTextDocument doc;
        EXPECT_EQ(readDocument(c.data, doc, n), c.complete);
        // The count is the same in both outcomes: with 41 paragraphs the reading stops after 40,
        // and the last one kept is a "p" since "fin" would have been the 41st.
        EXPECT_EQ(doc.blockCount(), n);
        EXPECT_EQ(doc.lastBlock().text(), c.complete ? QStringLiteral("fin") : QStringLiteral("p"));
    }
}

// Read without a limit given, a document stops at the program's own (a
// plain text: read in half the time of RTF).
TEST(RtfReader, TheProgramsParagraphLimitIsTheOneUsedWhenNoneIsGiven)
{
    QTextDocument doc;
    // One paragraph over the limit is enough to tell that the default applies: the read is
    // reported incomplete and "fin" is left out.
    EXPECT_FALSE(readDocument(plainParagraphs(platform::MaxRichParagraphs + 1, "\r\n"), doc));
    EXPECT_EQ(doc.blockCount(), platform::MaxRichParagraphs);
    EXPECT_EQ(doc.lastBlock().text(), QStringLiteral("p"));
}

TEST(RtfReader, MalformedInputNeverHangsOrCrashes)
{
    QByteArray deep = "{\\rtf1 start";
    // Groups nested 200,000 deep would exhaust the stack of a reader that called itself for each
    // one. The closing braces match the opening ones, so " end" is back in the outermost group and
    // must still be read.
    deep += QByteArray(200000, '{') + "deep" + QByteArray(200000, '}') + " end}";
    // 5,000 cells in a row that defines one, then the reverse: 200 cells defined, at edges from 10
    // to 2000 twips, and one filled.
    QByteArray cells = "{\\rtf1\\trowd\\cellx100\\intbl ";
    for (int i = 0; i < 5000; ++i)
        cells += "x\\cell ";
    cells += "\\row}";
    QByteArray rows = "{\\rtf1\\trowd";
    for (int i = 0; i < 200; ++i)
        rows += "\\cellx" + QByteArray::number(i * 10 + 10);
    rows += "\\intbl a\\cell\\row}";
    // Among these are counts far beyond the data left, negative counts and sizes, numbers too
    // large for an int, escapes cut off at the end of input, and table words outside any row. The
    // input with a NUL gives its length explicitly, since a length taken from the literal would
    // stop at that byte.
    const QByteArray cases[] = {
        deep,
        cells,
        rows,
        "{\\rtf1 text}}}}}} more",
        "}}}{\\rtf1 x",
        "{\\rtf1 {{{{{ unclosed",
        "{\\rtf1 cut\\'",
        "{\\rtf1 cut\\'4",
        "{\\rtf1 cut\\'zz",
        "{\\rtf1 cut\\u",
        "{\\rtf1 cut\\u-",
        "{\\rtf1 cut\\",
        "{\\rtf1 \\bin999999999 x}",
        "{\\rtf1 \\bin-5 x}",
        "{\\rtf1 \\fs99999999999999999999 big \\fs0 zero \\fs-4 neg \\up-99999999 x}",
        "{\\rtf1 \\u-99999999? \\u99999999? \\uc99999999 \\u65? x}",
        "{\\rtf1 " + QByteArray(5000, 'a').prepend('\\') + "1 x}",
        QByteArray("{\\rtf1 nul\0byte}", 15),
        "{\\rtf1 \\cell\\row\\cell\\intbl\\row\\pard\\cell x}",
        "{\\rtf1 {\\fonttbl{\\f0 Arial",
        "{\\rtf1 {\\colortbl;\\red999\\green-5\\blue;}\\cf1 x\\cf99 y\\cf-1 z}",
        "{\\rtf1 \\trowd\\cellx-500\\cellx-1000\\intbl a\\cell b\\cell\\row}",
        "{\\rtf1 \\*\\* {\\*} \\*}",
        "",
        "{",
        "{\\rtf",
    };
    for (const QByteArray& rtf : cases) {
        QTextDocument doc;
        readDocument(rtf, doc);
        // Cut to 60 bytes, as the largest input is over 400,000 long.
        SCOPED_TRACE(rtf.left(60).toStdString());
        // Even an empty document counts one character, its final paragraph mark, so inputs that
        // yield no text pass too.
        EXPECT_GE(doc.characterCount(), 1);
    }
    // what came before the trouble is kept
    QTextDocument doc;
    readDocument(deep, doc);
    EXPECT_TRUE(doc.toPlainText().startsWith(QStringLiteral("start")));
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("end")));
}

TEST(RtfReader, RandomBytesAfterAHeaderAreSurvived)
{
    // A small deterministic mutation run; the fuzz target goes much further.
    const QByteArray seed = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue255;}"
                            "\\pard\\li400\\tx700 \\f0\\b\\cf1\\fs28 T\\'e1tulo\\par\\trowd\\clbrdrt\\brdrs"
                            "\\cellx4500\\cellx9000\\pard\\intbl \\ql a\\cell \\qc b\\cell \\row\\pard \\par"
                            "{\\*\\x y}\\u8364?}";
    // Half of the new bytes come from this set, which is rich in RTF syntax, so that many edits
    // still form control words, groups and numbers; the others may be any byte value.
    const char alphabet[] = "{}\\'*abcdefrtu0123456789- ;\r\n";
    quint32 state = 12345;
    // The unsigned arithmetic wraps at 32 bits by definition. The low bits of such a generator
    // repeat after very few steps, so they are shifted out before the small remainders below are
    // taken. Adding or reordering a call changes every input that follows.
    auto next = [&state] { state = state * 1103515245u + 12345u; return state >> 8; };
    for (int round = 0; round < 3000; ++round) {
        QByteArray rtf = seed;
        const int edits = 1 + int(next() % 8);
        for (int e = 0; e < edits; ++e) {
            // The size cannot reach zero here: at most 8 edits remove up to 4 bytes each, 32 in
            // all, far fewer than the seed holds.
            const int pos = int(next() % quint32(rtf.size()));
            // The terminating zero of the array is left out of the choice.
            const char c = (next() & 1) ? alphabet[next() % (sizeof alphabet - 1)] : char(next());
            switch (next() % 3) {
            case 0: rtf[pos] = c; break;
            case 1: rtf.insert(pos, c); break;
            default: rtf.remove(pos, 1 + int(next() % 4)); break;
            }
        }
        QTextDocument doc;
        readDocument(rtf, doc);
    }
    // No content is compared, as an altered input has no known right reading; getting through all
    // the rounds is the check.
    SUCCEED();
}
