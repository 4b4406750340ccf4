// The concrete beam window's elements: a version-3 file listed, picked and
// converted to the tab layout with every stored value kept; titles that make
// no file name; titles without a data file.
#include "beam_fixture.h"

#include "core/elementfiles/ElementFiles.h"
#include "core/projectfiles/BuildingData.h"
#include "platform/text/Cp1252.h"
#include "support/run_Scratch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QDir>
#include <QFile>

using namespace beam_test;

namespace {

// The kind sets the shape of a control's entry in the tab layout: Text, Combo and Check give one
// line, Bars two (count, diameter) and Stirrups three (count, diameter, spacing).
enum Kind { Text, Combo, Check, Bars, Stirrups };

// One control seen from both sides of the conversion. The number of tab values must match the kind
// (one, two for Bars, three for Stirrups), because expectedTabLines indexes them without a check.
struct Stored {
    const char* name;   // as the tab layout names it
    Kind kind;
    // Raw field text, joined with commas as it stands: quotes, the blank after a diameter and a
    // decimal comma inside quotes ("2,5") are part of the test data. The tab side holds the same
    // value without quotes and padding.
    QStringList v3;     // the version-3 record's fields after the name
    QStringList tab;    // the values the tab layout must carry
};

// One row per stored control, in the window's control order: what a
// version-3 file holds and what the converted file must hold.
const std::vector<Stored>& elementRows()
{
    // Built once and shared by reference, so callers must copy a row's lists before changing them.
    // CmbHorm is the one row whose number changes on conversion (1 becomes 4); elsewhere only
    // quotes and padding go.
    static const std::vector<Stored> rows = {
        {"CmbAmbGral", Combo, {"2"}, {"2"}},   // IIb would select cover "40" if it were picked
        {"CmbAmbEspec", Combo, {"1"}, {"1"}},
        {"cmbPart", Combo, {"1"}, {"1"}},      // "Tab. frágil" on a storey: kept
        {"CmbHorm", Combo, {"1"}, {"4"}},      // older grade coding: HA-25
        {"CmbAcero", Combo, {"2"}, {"2"}},
        {"cmbControl", Combo, {"2"}, {"2"}},
        {"CmbRecub", Combo, {"5"}, {"5"}},     // "40": kept
        {"CmbPlanta", Combo, {"2"}, {"2"}},
        {"TxtRes4", Text, {"\"\""}, {""}},
        {"TxtRes1", Text, {"\"\""}, {""}},
        {"TxtRes2", Text, {"\"\""}, {""}},
        {"TxtRes3", Text, {"\"\""}, {""}},
        {"txtTitulo", Text, {"\"Viga 1\""}, {"Viga 1"}},
        {"UCArVig(9)", Bars, {"\"2\"", "\"10 \""}, {"2", "10"}},
        {"txtPil(7)", Text, {"\"25\""}, {"25"}},
        {"txtPil(6)", Text, {"\"35\""}, {"35"}},
        {"txtPil(3)", Text, {"\"40\""}, {"40"}},
        {"txtPil(2)", Text, {"\"30\""}, {"30"}},
        {"ChVigDer", Check, {"2"}, {"2"}},
        {"TxLv(8)", Text, {"\"\""}, {""}},
        {"txtCort(1)", Text, {"\"\""}, {""}},
        {"txtCort(0)", Text, {"\"\""}, {""}},
        {"TxCota(4)", Text, {"\"1.20\""}, {"1.20"}},
        {"TxCota(0)", Text, {"\"1.10\""}, {"1.10"}},
        {"TxtQ(6)", Text, {"\"3\""}, {"3"}},
        {"TxtQ(5)", Text, {"\"4\""}, {"4"}},
        {"UCArCer(2)", Stirrups, {"\"1\"", "\"8 \"", "\"15\""}, {"1", "8", "15"}},
        {"CmTramos", Combo, {"1"}, {"1"}},
        {"TxtQ(4)", Text, {"\"1\""}, {"1"}},
        {"TxtQ(0)", Text, {"\"2,5\""}, {"2,5"}},
        {"TxtQ(3)", Text, {"\"1.5\""}, {"1.5"}},
        {"TxCota(3)", Text, {"\"0\""}, {"0"}},
        {"TxtQ(2)", Text, {"\"1.8\""}, {"1.8"}},
        {"TxCota(2)", Text, {"\"2.50\""}, {"2.50"}},
        {"UCArVig(6)", Bars, {"\"2\"", "\"12 \""}, {"2", "12"}},
        {"UCArVig(5)", Bars, {"\"2\"", "\"12 \""}, {"2", "12"}},
        {"UCArVig(3)", Bars, {"\"2\"", "\"12 \""}, {"2", "12"}},
        {"UCArVig(2)", Bars, {"\"3\"", "\"16 \""}, {"3", "16"}},
        {"UCArCer(1)", Stirrups, {"\"2\"", "\"8 \"", "\"20\""}, {"2", "8", "20"}},
        {"UCArVig(7)", Bars, {"\"3\"", "\"16 \""}, {"3", "16"}},
        {"ChPilDer", Check, {"1"}, {"1"}},
        {"ChPilIzq", Check, {"0"}, {"0"}},
        {"ChVigIzq", Check, {"0"}, {"0"}},
        {"TxLv(7)", Text, {"\"\""}, {""}},
        {"ChArV(8)", Check, {"1"}, {"1"}},
        {"ChArV(6)", Check, {"0"}, {"0"}},
        {"ChArV(5)", Check, {"0"}, {"0"}},
        {"ChArV(4)", Check, {"1"}, {"1"}},
        {"ChArV(3)", Check, {"0"}, {"0"}},
        {"ChArV(2)", Check, {"1"}, {"1"}},
        {"ChArV(1)", Check, {"1"}, {"1"}},
        {"TxLv(6)", Text, {"\"\""}, {""}},
        {"TxLv(3)", Text, {"\"\""}, {""}},
        {"UCArVig(1)", Bars, {"\"2\"", "\"12 \""}, {"2", "12"}},
        {"UCArVig(4)", Bars, {"\"2\"", "\"20 \""}, {"2", "20"}},
        {"UCArVig(0)", Bars, {"\"2\"", "\"12 \""}, {"2", "12"}},
        {"txtPil(1)", Text, {"\"30\""}, {"30"}},
        {"txtPil(0)", Text, {"\"0\""}, {"0"}},
        {"TxLv(5)", Text, {"\"\""}, {""}},
        {"TxLv(4)", Text, {"\"\""}, {""}},
        {"TxLv(2)", Text, {"\"\""}, {""}},
        {"TxLv(1)", Text, {"\"\""}, {""}},
        {"TextDviga(1)", Text, {"\"50\""}, {"50"}},
        {"TextDviga(0)", Text, {"\"30\""}, {"30"}},
        {"TxCota(1)", Text, {"\"6.00\""}, {"6.00"}},
        {"TxtQ(1)", Text, {"\"2.2\""}, {"2.2"}},
        {"UCArCer(0)", Stirrups, {"\"1\"", "\"8 \"", "\"10\""}, {"1", "8", "10"}},
        {"UCArVig(8)", Bars, {"\"2\"", "\"16 \""}, {"2", "16"}},
        {"TxCota(5)", Text, {"\"5\""}, {"5"}},
        {"TxCota(6)", Text, {"\"4.5\""}, {"4.5"}},
        {"ChTrans", Check, {"1"}, {"1"}},      // kept although the section cannot study it
        {"UCArVig(10)", Bars, {"\"2\"", "\"12 \""}, {"2", "12"}},
        {"txtPil(5)", Text, {"\"30\""}, {"30"}},
        {"txtPil(4)", Text, {"\"25\""}, {"25"}},
    };
    return rows;
}

// Cuts the name at the first parenthesis: "TxtQ(3)" gives "TxtQ", and a name without an index
// comes back whole. Version-3 records carry no index, so members of a control array are told apart
// only by their position, and the order of the rows matters.
QString bareName(const QString& name) { return name.section(u'(', 0, 0); }

// The version-3 record file of the rows: CR LF, Windows-1252.
QByteArray recordFile(const QString& title)
{
    QString text;
    for (const Stored& r : elementRows()) {
        // A copy, so that putting in the title does not alter the shared table.
        QStringList fields = r.v3;
        if (QLatin1String(r.name) == QLatin1String("txtTitulo"))
            fields = {u'"' + title + u'"'};
        // A stirrup row becomes "UCArCer","1","8 ","15" and a check box "ChVigDer",2 with its
        // number unquoted.
        text += u'"' + bareName(QString::fromLatin1(r.name)) + u'"' + u',' + fields.join(u',') + QStringLiteral("\r\n");
    }
    // Encoding matters for accented titles: the ó of "Hormigón" has to be one byte in the file.
    return platform::encodeCp1252(text);
}

// Builds the expected file from the same rows that recordFile writes, so the two differ only in
// layout and in the values the table lists as different. The title replaces the txtTitulo value
// here as it does there.
QStringList expectedTabLines(const QString& title)
{
    // The tab layout opens with this header line; the version-3 file has none and starts straight
    // with its first record.
    QStringList lines{QStringLiteral("Vericasta 3\t3.50")};
    for (const Stored& r : elementRows()) {
        const QString name = QString::fromLatin1(r.name);
        QStringList values = r.tab;
        if (name == QLatin1String("txtTitulo"))
            values = {title};
        switch (r.kind) {
        case Text: lines << name + QStringLiteral(" [TextBox]\t.Text\t") + values[0]; break;
        case Combo: lines << name + QStringLiteral(" [ComboBox]\t.ListIndex\t") + values[0]; break;
        case Check: lines << name + QStringLiteral(" [CheckBox]\t.Value\t") + values[0]; break;
        case Bars:
            // Only the first property line carries the control's name; the following ones start
            // with a tab. Thus UCArVig(2) gives "UCArVig(2) [UCNumDiam]", .NumBarras, 3 and then a
            // line with just .Diametro and 16.
            lines << name + QStringLiteral(" [UCNumDiam]\t.NumBarras\t") + values[0]
                  << QStringLiteral("\t.Diametro\t") + values[1];
            break;
        case Stirrups:
            lines << name + QStringLiteral(" [UCNumDiamSep]\t.NumBarras\t") + values[0]
                  << QStringLiteral("\t.Diametro\t") + values[1] << QStringLiteral("\t.Separacion\t") + values[2];
            break;
        }
    }
    return lines;
}

// Replaces an existing file. A failed open ends only this helper, not the calling test, which is
// why it returns void as ASSERT_TRUE requires. The bytes are on disk on return, since the QFile
// closes when it goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing file and an empty one both give an empty array, so the tests check absence with
// QFile::exists instead.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList lines(const QByteArray& bytes)
{
    // Splits on CR LF only; a lone LF would stay inside a line and make the comparison fail.
    QStringList out = platform::decodeCp1252(bytes).split(QStringLiteral("\r\n"));
    // The CR LF that ends the last line leaves one empty item after the split. Just that one is
    // dropped, so a further blank line at the end would still show up as a difference.
    if (!out.isEmpty() && out.back().isEmpty())
        out.pop_back();
    return out;
}

// A minimal RTF listing. Its presence beside the data file is what puts a title in the window's
// list; the tests compare nothing inside it.
const QByteArray kListing = "{\\rtf1\\ansi Viga\\par}";

} // namespace

// Adds element files to the temporary project. The tests write them before their first call of
// window(), so that the files are there when the window fills its list.
struct BeamElements : BeamWindow {
    QString path(const QString& file) { return project.path() + u'/' + file; }
    void addElement(const QString& title)
    {
        // The data file and the listing share the title as base name. Leaving one of them out
        // gives the two odd cases tested below: data without a listing is not listed, a listing
        // without data is listed but cannot be converted.
        writeFile(path(title + QStringLiteral(".~HJ")), recordFile(title));
        writeFile(path(title + QStringLiteral(".lHJ")), kListing);
    }
};

TEST_F(BeamElements, VersionThreeElementIsListedPickedAndConvertedWithEveryStoredValue)
{
    addElement(QStringLiteral("Viga 1"));
    writeFile(path(QStringLiteral("Suelta.~HJ")), recordFile(QStringLiteral("Suelta")));   // no listing
    frmVigHorm& f = window();
    // One entry although two data files exist: "Suelta" is left out. The assertion is fatal
    // because the steps below pick entry 0.
    ASSERT_EQ(f.List1->listCount(), 1);
    EXPECT_EQ(f.List1->list(0), "Viga 1");
    // The button stays off until an element is picked; the pick below turns it on.
    EXPECT_FALSE(f.CmdCalcular->enabled());

    f.List1->setListIndex(0);
    EXPECT_EQ(f.Lbvers->caption(), "vers:  3.01");
    EXPECT_TRUE(f.CmdCalcular->enabled());
    EXPECT_TRUE(f.lastLoadComplete());
    // The reading flag has to be down again after the load, or later edits would still be treated
    // as part of reading an element.
    EXPECT_FALSE(core::Run.LeyendoElem);
    EXPECT_EQ(f.CmbRecub->text(), "40");
    EXPECT_EQ(f.cmbPart->text(), "Tab. frágil");
    // The record stored 1, but the window shows the grade at index 4 of its present list, so the
    // recoding has already happened on loading and not just on saving.
    EXPECT_EQ(f.CmbHorm->text(), "HA-25");
    EXPECT_TRUE(f.ShVigIzq->visible());          // stored free end drawn
    EXPECT_TRUE(f.PictDer->visible());           // stored cantilever drawn
    EXPECT_TRUE(f.ImgApo(0)->visible());         // stored simple support drawn
    // CmTramos holds a zero-based index, so the stored 1 means two segments: box 2 shows, while
    // box 3 stays hidden although it has a stored value.
    EXPECT_TRUE(f.TxCota(2)->visible());         // two load segments
    EXPECT_FALSE(f.TxCota(3)->visible());

    f.CmdCalcular_Click();
    EXPECT_TRUE(f.lastSaveDone());
    // 1 header + 74 controls + 11 second lines for the bar pickers + 3 x 2 further lines for the
    // stirrup pickers = 92. File and expectation come from the same table, so without this count a
    // lost row would go unnoticed.
    ASSERT_EQ(expectedTabLines(QStringLiteral("Viga 1")).size(), 92);
    EXPECT_EQ(lines(readFile(path(QStringLiteral("Viga 1.~HJ")))), expectedTabLines(QStringLiteral("Viga 1")));
    // Saving does not touch the caption: it still shows the version found at the pick, although
    // the file now starts with the 3.50 header.
    EXPECT_EQ(f.Lbvers->caption(), "vers:  3.01");
    // Saving one element must neither list the unlisted one nor rewrite its bytes.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Suelta.lHJ"))));
    EXPECT_EQ(readFile(path(QStringLiteral("Suelta.~HJ"))), recordFile(QStringLiteral("Suelta")));
}

TEST_F(BeamElements, ConverterSkipsAListedTitleWithoutItsDataFile)
{
    // The title contains a dot, so a base name cut at the first dot would lose " P 01-02" and miss
    // the data file.
    addElement(QStringLiteral("Viga Hormigón. P 01-02"));
    writeFile(path(QStringLiteral("A sin datos.lHJ")), kListing);
    const QByteArray before = readFile(path(QStringLiteral("Viga Hormigón. P 01-02.~HJ")));
    frmVigHorm& f = window();
    ASSERT_EQ(f.List1->listCount(), 2);
    // ConvertElement takes a list index, so the order is pinned first: 0 is the title without
    // data, 1 the complete element.
    ASSERT_EQ(f.List1->list(0), "A sin datos");

    // The failed conversion must not leave a new data file under the missing title, nor write to
    // the other element, whose bytes are compared with the copy taken before.
    EXPECT_FALSE(f.ConvertElement(0));
    EXPECT_FALSE(f.lastLoadComplete());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("A sin datos.~HJ"))));
    EXPECT_EQ(readFile(path(QStringLiteral("Viga Hormigón. P 01-02.~HJ"))), before);

    // This call reads version-3 records and rewrites them; the repeated call at the end starts
    // from a file already in the tab layout.
    EXPECT_TRUE(f.ConvertElement(1));
    EXPECT_EQ(lines(readFile(path(QStringLiteral("Viga Hormigón. P 01-02.~HJ")))),
              expectedTabLines(QStringLiteral("Viga Hormigón. P 01-02")));
    // Converting the same entry again picks it again.
    EXPECT_TRUE(f.ConvertElement(1));
}

TEST_F(BeamElements, TitleThatCannotNameAFileIsRefusedWithAMessage)
{
    frmVigHorm& f = window();
    // A path separator, the parent folder's name and blanks only.
    for (const char* title : {"a/b", "..", "  "}) {
        // Accepts whatever text comes: the test fixes that a message appears for each title, not
        // its wording.
        ui.expectMsgMatching([](const QString&) { return true; });
        f.txtTitulo->setText(QString::fromLatin1(title));
        f.CmdCalcular_Click();
        EXPECT_FALSE(f.lastSaveDone()) << title;
        ui.verify();
    }
    EXPECT_TRUE(QDir(project.path()).entryList(QDir::Files).isEmpty());
    // Looks one level above the project folder, which the listing before it does not cover.
    EXPECT_FALSE(QFile::exists(project.path() + QStringLiteral("/../b.~HJ")));
}

TEST_F(BeamElements, DeleteAsksFirstAndRefillsTheList)
{
    addElement(QStringLiteral("Viga 1"));
    addElement(QStringLiteral("Viga 2"));
    frmVigHorm& f = window();
    f.List1->raise(QStringLiteral("DblClick"));    // nothing selected: nothing asked
    EXPECT_EQ(ui.prompts().size(), 0u);

    auto pressDelete = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        // sendEvent delivers before it returns, so the prompt has been answered when the next line
        // runs, and the event can live on the stack.
        QCoreApplication::sendEvent(f.List1->widget(), &press);
    };
    pressDelete();
    EXPECT_EQ(ui.prompts().size(), 0u);

    f.List1->setListIndex(1);
    // The answer has to be queued before the event, because the question is asked and answered
    // inside the raise call. The ending "Viga 2?" shows that the selected title is the one asked
    // about.
    ui.expectMsgMatching([](const QString& t) { return t.endsWith(QStringLiteral("Viga 2?")); })
        .answer(platform::Answer::No);
    f.List1->raise(QStringLiteral("DblClick"));
    ui.verify();
    EXPECT_EQ(f.List1->listCount(), 2);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Viga 2.~HJ"))));

    ui.expectMsgMatching([](const QString& t) { return t.endsWith(QStringLiteral("Viga 2?")); })
        .answer(platform::Answer::Yes);
    // The refused question left entry 1 selected, so the key asks about the same element without a
    // new pick.
    pressDelete();
    ui.verify();
    EXPECT_EQ(f.List1->listCount(), 1);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Viga 2.lHJ"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Viga 2.~HJ"))));
}

TEST_F(BeamElements, PictureOfALoadedElementForALook)
{
    addElement(QStringLiteral("Viga 1"));
    frmVigHorm& f = window();
    f.List1->setListIndex(0);
    f.show();
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    const QImage shot = f.window()->grab().toImage();
    EXPECT_GT(shot.width(), 600);
    shot.save(testsupport::lookFile(QStringLiteral("frmVigHorm.png")));
}
