// A listing fragment built from every line kind and table kind, read back
// by our reader, printed to PDF and opened by a word processor's converter.
#include "core/rtf/MRtf.h"
#include "platform/rtf/RichTextEdit.h"
#include "platform/rtf/RtfReader.h"

#include <gtest/gtest.h>

#include "support/run_EndsWithParent.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace core;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Builds the same fragment on each call, so each test can ask for its own. RtfIni has to come
// first, because the line builders and the pieces taken from mRtf are used after it.
QByteArray buildFragment()
{
    RtfIni(0);
    // "Cabe" opens the fragment and "FinD" closes it. Each table is a header call, its rows and a
    // "FinT". The four-column table also has a row put together cell by cell between "IniF" and
    // "FinF", whose first cell takes three lines.
    const QStringList lines = {
        LineaRtf(u("Cabe"), {}, {}),
        LineaRtf(u("Tit1"), u("Cálculo de vigas"), {}),
        LineaRtf(u("Tit2"), u("Datos generales"), {}),
        LineaRtf(u("Tit3"), u("Materiales"), {}),
        LineaRtf(u("Tex1"), u("Luz"), u("5.00 m")),
        LineaRtf(u("Tex1"), u("Carga"), u("12.5 ") + mRtf.RtfUnidCargaSup),
        LineaRtf(u("Blan"), {}, {}),
        TablaRtf2Cab(1, u("Planta"), u("Carga")) + FilaRtf2(u("Baja"), u("10,5")) + TablaRtf(u("FinT"), {}, {}),
        TablaRtf3Cab(2, u("Pieza"), u("Canto"), u("Ancho")) + FilaRtf3(u("Viga"), u("0,60"), u("0,30"), 1)
            + FilaRtf3(u("Zuncho"), u("0,25"), u("0,20"), 0) + TablaRtf(u("FinT"), {}, {}),
        TablaRtf4Cab(2, u("Hormigón"), u("fck"), mRtf.RtfSimbolo + u("g") + mRtf.RtfNegrita8 + u("c"), u("Uso")) + FilaRtf4(u("HA-25"), u("25"), u("1,5"), u("Pilar"), 0)
            + TablaRtf(u("IniF"), {}, {}) + TablaRtf(u("Tres"), u("líneas"), u("aquí")) + TablaRtf(u("b"), {}, {})
            + TablaRtf(u("c"), {}, {}) + TablaRtf(u("d"), {}, {}) + TablaRtf(u("FinF"), {}, {})
            + TablaRtf(u("FinT"), {}, {}),
        TablaRtfCaja(u("Nota final")),
        LineaRtf(u("FinD"), {}, {}),
    };
    // Only after the list is complete, as its entries read pieces of mRtf; the reset leaves no
    // state for other tests.
    mRtf.reset();
    // Latin-1 holds the accented letters used here but no Greek ones. That is why the gamma in the
    // table header is written as RtfSimbolo followed by "g" and not as a character of its own.
    return lines.join(u("\r\n")).toLatin1() + "\r\n";
}

// Looks only at the direct children of the root frame, so a table nested in another one would not
// be counted.
QList<QTextTable*> tables(const QTextDocument& doc)
{
    QList<QTextTable*> out;
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f))
            out << t;
    return out;
}

// Qt joins the paragraphs of a selection with U+2029. Turning that into "|" makes a cell of
// several lines easy to compare, as in "Tres|líneas|aquí".
QString cellText(QTextTable* t, int row, int col)
{
    const QTextTableCell cell = t->cellAt(row, col);
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    return c.selectedText().replace(QChar(QChar::ParagraphSeparator), u'|');
}

// Uses the first match in the document. charFormat() describes the character before the cursor, so
// the cursor goes one position past the start of the match to get the format of its first letter.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& text)
{
    QTextCursor c = doc.find(text);
    EXPECT_FALSE(c.isNull()) << text.toStdString();
    c.setPosition(c.selectionStart() + 1);
    return c.charFormat();
}

// Runs an outside tool; empty when it is missing or fails.
struct ToolRun {
    // Keeps a missing tool, which skips the test, apart from a tool that ran and failed, which
    // fails it.
    bool found = false;
    // Stays -1 if the tool does not start, does not finish in time or crashes, so a check for 0
    // catches all three.
    int exitCode = -1;
    QString out, err;
};

ToolRun runTool(const QString& program, const QStringList& args)
{
    ToolRun r;
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return r;
    r.found = true;
    QProcess p;
    // Has to be arranged before the start, so that the tool does not outlive the test program.
    testsupport::endWithThisProgram(p);
    p.start(path, args);
    // Waits up to 60 seconds. On a timeout found is already true, so callers report a failure
    // instead of skipping.
    if (!p.waitForFinished(60000))
        return r;
    // exitCode() means something only after a normal exit; a crash is turned into -1.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

TEST(RtfFragment, ReadsBackTextFormatsAndTables)
{
    QTextDocument doc;
    platform::rtf::readRtf(buildFragment(), doc);

    const QString text = doc.toPlainText();
    // The tabs belong to the expected text: a body line starts with one and has another between
    // its name and its value.
    for (const char* word : {"Cálculo de vigas", "Datos generales", "Materiales", "\tLuz\t5.00 m", "\tCarga\t12.5 kN/m2"})
        EXPECT_TRUE(text.contains(u(word))) << word;

    struct Style {
        const char* text;
        QColor colour;
        double points;
        bool bold;
    };
    // One sample for each title level, for body text, and for a header cell and an ordinary cell
    // of a table.
    const Style styles[] = {
        {"Cálculo", QColor(0, 0, 255), 14, true},
        {"Datos generales", QColor(0, 128, 0), 12, true},
        {"Materiales", QColor(0, 0, 0), 10, true},
        {"Luz", QColor(0, 0, 0), 10, false},
        {"Planta", QColor(0, 0, 0), 8, true},
        {"Baja", QColor(0, 0, 0), 8, false},
    };
    for (const Style& s : styles) {
        const QTextCharFormat f = formatOf(doc, u(s.text));
        EXPECT_EQ(f.foreground().color(), s.colour) << s.text;
        EXPECT_DOUBLE_EQ(f.fontPointSize(), s.points) << s.text;
        EXPECT_EQ(f.fontWeight() == QFont::Bold, s.bold) << s.text;
    }
    // the superscript of the unit, and the text after it back to normal
    QTextCursor sup = doc.find(u("kN/m2"));
    // The format is taken from the character before the cursor, so placing it at the end of the
    // match examines the raised "2".
    sup.setPosition(sup.selectionEnd());
    EXPECT_GT(sup.charFormat().baselineOffset(), 0.0);
    // the header's tab stops and indent hold for the body lines
    const QTextBlockFormat body = doc.find(u("Luz")).block().blockFormat();
    // Indents in RTF are in twips, 1440 to the inch. At 96 pixels to the inch that is 15 twips a
    // pixel, so 400 twips become about 26.67.
    EXPECT_DOUBLE_EQ(body.leftMargin(), 400 / 15.0);
    ASSERT_EQ(body.tabPositions().size(), 2);

    const auto found = tables(doc);
    // Three tables with two, three and four columns, plus the boxed note, which is a table as
    // well. The test stops here if one is missing, since the checks below index the list.
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found[0]->columns(), 2);
    EXPECT_EQ(cellText(found[0], 0, 0), u("Planta"));
    // Row 0 is the header, so the first data row is row 1.
    EXPECT_EQ(cellText(found[0], 1, 1), u("10,5"));
    EXPECT_EQ(found[1]->rows(), 3);
    EXPECT_EQ(cellText(found[1], 2, 0), u("Zuncho"));
    EXPECT_EQ(formatOf(doc, u("Viga")).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(doc, u("Zuncho")).fontWeight(), QFont::Normal);
    EXPECT_EQ(found[2]->columns(), 4);
    EXPECT_EQ(cellText(found[2], 0, 0), u("Hormigón"));
    // The "g" set in the symbol font has to come back as a real gamma, followed by the ordinary
    // "c".
    EXPECT_EQ(cellText(found[2], 0, 2), u("γc"));
    EXPECT_EQ(cellText(found[2], 1, 3), u("Pilar"));
    // The row built cell by cell comes after the header and the HA-25 row; its three lines stay
    // separate paragraphs of one cell.
    EXPECT_EQ(cellText(found[2], 2, 0), u("Tres|líneas|aquí"));
    EXPECT_EQ(cellText(found[3], 0, 0), u("Nota final"));
    // None of the texts given to the builders contains this word, so it must not appear in the
    // document.
    EXPECT_TRUE(doc.find(u("Centrado")).isNull());
}

TEST(RtfFragment, PrintsAllOrTheSelectionToPdf)
{
    QTemporaryDir dir;
    platform::RichTextEdit box;
    box.setTextRtf(buildFragment());

    // The printer is local to the lambda and is destroyed on return, so the PDF is finished before
    // anyone opens it. Nothing is selected at the first call, which prints everything; the second
    // call prints the selection.
    auto printTo = [&](const QString& name) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(name));
        box.selPrint(printer);
        return dir.filePath(name);
    };
    const QString all = printTo(u("all.pdf"));
    // Checked before the outside tool is needed, so printing is tested even where pdftotext is not
    // installed.
    ASSERT_GT(QFileInfo(all).size(), 0);

    const QTextCursor word = box.document()->find(u("Materiales"));
    box.setSelStart(word.selectionStart());
    box.setSelLength(word.selectionEnd() - word.selectionStart());
    const QString part = printTo(u("part.pdf"));

    // "-" as the output name sends the text to standard output, where runTool collects it.
    const ToolRun whole = runTool(u("pdftotext"), {all, u("-")});
    if (!whole.found)
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
    for (const char* w : {"Cálculo de vigas", "Materiales", "Planta", "Zuncho", "Nota final"})
        EXPECT_TRUE(whole.out.contains(u(w))) << w;
    const ToolRun selection = runTool(u("pdftotext"), {part, u("-")});
    EXPECT_TRUE(selection.out.contains(u("Materiales")));
    // "Planta" is in the full print but outside the selection, so its absence shows that only the
    // selected part was printed.
    EXPECT_FALSE(selection.out.contains(u("Planta")));
}

TEST(RtfFragment, OpensInAWordProcessorConverter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u("Viga.lHJ"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(buildFragment());
    // Closing flushes the bytes to disk; the converter opens the file by its path.
    file.close();

    // The format is named explicitly because the extension of the file does not say that it holds
    // RTF.
    const ToolRun r = runTool(u("pandoc"), {u("-f"), u("rtf"), u("-t"), u("html"), path});
    if (!r.found)
        GTEST_SKIP() << "pandoc is not installed";
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Exit code 0 is not enough: a warning about the fragment on the error output fails the test
    // as well.
    EXPECT_TRUE(r.err.trimmed().isEmpty()) << r.err.toStdString();
    QString text = r.out;
    // Formatting can put tags in the middle of a phrase, so they are removed before searching. The
    // pattern also covers a tag that runs over a line end, since [^>] matches line breaks.
    text.remove(QRegularExpression(u("<[^>]*>")));
    for (const char* w : {"Cálculo de vigas", "Datos generales", "Luz", "5.00 m", "Planta", "Zuncho",
                          "HA-25", "Hormigón", "líneas", "Nota final"})
        EXPECT_TRUE(text.contains(u(w))) << w << "\n" << text.toStdString();
}
