// reader_bench: how long each reader of outside files takes on a file of
// about 10 MB, and how much memory it needs at most, each through the
// program's own path (the file read from disk, then shown where the program
// shows it).
//
//     reader_bench             every reader, each in a process of its own
//                              (stopped after READER_BENCH_LIMIT seconds, 300
//                              when unset)
//     reader_bench NAME        one reader (the names are listed by --list)
//     reader_bench --list
//
// For each reader it prints the time from opening the file to the end of
// the program's handling of it (a window laid out and drawn where one shows
// it), the peak resident memory of the process and the memory it held before
// reading (the program's windows and libraries), and what became of the
// file: "leído", the message the program gave, or that a box showed it cut.
//
// Runs offscreen, in a scratch home and program folder; every prompt is
// answered automatically (Ok, Yes, Retry) and noted.
#include "bench_Program.h"

#include "building/actions/CalculosAcciones.h"
#include "building/actions/ZonasMapa.h"
#include "building/common/JoistFile.h"
#include "concrete_floors/SlabCatalogue.h"
#include "controls/elementframe/ElementForm.h"
#include "core/ElementTable.h"
#include "core/MessageSink.h"
#include "core/Messages.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/ElementOps.h"
#include "core/elementfiles/FormStateRecords.h"
#include "core/elementfiles/FormStateTab.h"
#include "core/language/CargaMensajes.h"
#include "core/language/TraduceForm.h"
#include "core/projectfiles/ProjectFiles.h"
#include "core/rtf/MRtf.h"
#include "platform/RunError.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/rtf/RichTextEdit.h"
#include "platform/rtf/RtfReader.h"
#include "platform/text/Cp1252.h"
#include "shell/RegisterWindows.h"
#include "shell/menu/Menu.h"
#include "shell/update/Infover.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// "10 MB", or READER_BENCH_MB megabytes (to see how a reader's time grows).
const qsizetype kSize = qEnvironmentVariableIsSet("READER_BENCH_MB")
                            ? qsizetype(qEnvironmentVariableIntValue("READER_BENCH_MB")) * 1'000'000
                            : 10'000'000;

// One word of 1 MB: the longest line a description may hold.
const qsizetype kWord = qEnvironmentVariableIsSet("READER_BENCH_WORD_KB")
                            ? qsizetype(qEnvironmentVariableIntValue("READER_BENCH_WORD_KB")) * 1000
                            : 1'000'000;

// Filled by the responder callback in main, by read steps that find a text shown cut, and by
// runOne when a RunError reaches it. runOne empties it between prepare and read, so what the
// program says while a file is being prepared does not reach the result column.
QStringList notes;   // what the program said while reading

// Fixed when the program is built, so the source tree must still be at that path when the
// benchmark runs.
const QString kExample = QStringLiteral(VERICASTA_SOURCE_DIR "/examples/Obra-ejemplo");

using bench::readFile;
using bench::writeFile;

// Letters without a blank: the longest word a text layout can meet.
QByteArray letters(qsizetype n) { return QByteArray(n, 'a'); }

// Words of `width` letters, one a line, up to about n bytes.
QByteArray words(qsizetype n, int width, const QByteArray& end = "\r\n")
{
    // The division rounds down and the 1 added makes up for it, so the result passes n by at most
    // one line. With n = 10,000,000, width 20,000 and CR LF, 10,000,000 / 20,002 gives 499, and
    // 500 lines make 10,001,000 bytes.
    return (letters(width) + end).repeated(int(n / (width + end.size())) + 1);
}

// Lines of `width` characters (words of seven letters) up to about n bytes.
QByteArray lines(qsizetype n, int width, const QByteArray& prefix = {}, const QByteArray& end = "\r\n")
{
    // The prefix counts towards width and is itself cut when it is longer. "Label99
    // [Label]\tCaption\t" is 24 characters, so a width of 60 leaves 36 for the words.
    QByteArray line = prefix;
    while (line.size() < width)
        line += "abcdefg ";
    // The words are added eight characters at a time and overshoot, so the cut sets the exact
    // width. A width of 1 leaves "a", and a width of 0 leaves nothing but the line end, which is
    // how the files of empty lines are made.
    line.truncate(width);
    // The end may hold further lines of its own. "descr-mezcla" passes "\r\na\na\ra\r\r\n", which
    // after the first "a" makes a unit of 11 bytes with four one-letter lines, each ended
    // differently.
    line += end;
    QByteArray out;
    out.reserve(n + line.size());
    // Whole lines are added, so the result may pass n by less than one line. The line must not be
    // empty, or the loop would not end: a width of 0 needs a non-empty end.
    while (out.size() < n)
        out += line;
    return out;
}

// One level below reader_bench because makeProject deletes this folder whole. Infover.txt is
// written beside it and is not touched by that.
QString project() { return QDir::temp().filePath(QStringLiteral("reader_bench/Obra")); }

// A project folder with the example's building data, description and
// beam V-1 (old layout) and its listing; `files` replace or add files.
void makeProject(const std::vector<std::pair<QString, QByteArray>>& files)
{
    // Starts from nothing, so that a file from an earlier project at this path cannot take part in
    // the measurement.
    QDir(project()).removeRecursively();
    for (const char* name : {"DATOS.~CE", "DESCR.~CE", "V-1.~HJ", "V-1.lHJ"})
        writeFile(project() + u'/' + QString::fromLatin1(name), readFile(kExample + u'/' + QString::fromLatin1(name)));
    // Written after the four example files, so an entry with one of their names replaces it and an
    // entry with another name is added.
    for (const auto& [name, bytes] : files)
        writeFile(project() + u'/' + name, bytes);
    // The parts must agree with each other: for .../reader_bench/Obra the working folder is
    // .../reader_bench, the project name is Obra and the project path is the whole. The program's
    // own readers are called with nothing but a title, or with no argument, so the project has to
    // be set here before they run.
    core::Obra.CarpetaTrabajo = QFileInfo(project()).absolutePath();
    core::Obra.NombreObra = QFileInfo(project()).fileName();
    core::Obra.RutaObra = project();
    core::Obra.UnidadTrabajo = QStorageInfo(core::Obra.CarpetaTrabajo).rootPath();
}

// The example beam with a text box value of n bytes.
QByteArray beamWithText(qsizetype n)
{
    QByteArray data = readFile(kExample + QStringLiteral("/V-1.~HJ"));
    // The pattern includes the empty value, so it matches only while the example beam has nothing
    // in TxtRes4. If the example changes there, the replace does nothing and the reader would be
    // timed on the small file.
    return data.replace("\"TxtRes4\",\"\"", "\"TxtRes4\",\"" + letters(n) + '"');
}

// Looks the beam window up by its registered name, so this file does not need its class. The
// window behind frmVigHorm must be an ElementForm, since the result of the cast is used at once.
controls::ElementForm& beamWindow()
{
    auto* form = dynamic_cast<controls::ElementForm*>(platform::Forms::instance(QStringLiteral("frmVigHorm")));
    form->ensureLoaded();
    return *form;
}

// The main window at start: it selects the last project, reading its
// building data and showing its description.
void openMenu()
{
    auto& menu = platform::Forms::instance<shell::Menu>();
    menu.show();
    // grab() paints the widget into an image, which forces the text to be laid out and drawn even
    // offscreen. Without it the time could leave out the work a user would wait for.
    menu.descr->widget()->grab();
    if (menu.descr->shownCut())
        notes << QStringLiteral("shown cut, with its notice");
}

// Loads the beam the way its window does and draws the window, so the time covers reading, filling
// the controls and painting. Both element layouts come through here.
void loadBeam(const QString& title)
{
    controls::ElementForm& form = beamWindow();
    // LeeElemento gets a copy, so the caller's title stays as it was whatever is done to the
    // argument.
    QString t = title;
    core::LeeElemento(form, t);
    form.window()->grab();
}

void showListing()
{
    controls::ElementForm& form = beamWindow();
    core::LeeListado(form, QStringLiteral("V-1"));
    // The box is made visible and given a fixed size before it is drawn. The width decides how
    // lines wrap and so how much layout work there is, and a fixed one keeps the listing readers
    // comparable with each other.
    form.RichTextBox1->setVisible(true);
    form.RichTextBox1->widget()->resize(600, 400);
    form.RichTextBox1->widget()->grab();
    if (form.RichTextBox1->edit()->shownCut())
        notes << QStringLiteral("shown cut, with its notice");
}

// The environment is read at each call. VERICASTA_HOME must be set by then: when it is unset the
// path would begin at the root directory.
QString programFile(const QString& name) { return qEnvironmentVariable("VERICASTA_HOME") + u'/' + name; }

// A RTF table of `rows` rows of `cells` cells each, about n bytes.
QByteArray rtfTable(qsizetype n)
{
    // One row is built once and repeated. The cell edges stand at 1000 to 8000 twips, and the row
    // takes 228 bytes, so 10 MB holds about 43,860 rows.
    QByteArray row = "\\trowd";
    for (int c = 1; c <= 8; ++c)
        row += "\\cellx" + QByteArray::number(c * 1000);
    row += "\n";
    for (int c = 0; c < 8; ++c)
        row += "\\intbl 12.5\\cell ";
    row += "\\row\n";
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n";
    while (out.size() < n)
        out += row;
    // \pard ends the table formatting, so the document closes with an ordinary paragraph after the
    // last row.
    return out + "\\pard\\par}";
}

// A merged listing of about n bytes as the listing window writes it: per
// element a title, text lines and a table of seven rows.
QByteArray mergedListing(qsizetype n)
{
    // The fragments are composed with the program's own RTF functions, so the file has the markup
    // its listings really have.
    core::RtfIni(0);
    QStringList lines{core::LineaRtf(QStringLiteral("Cabe"), {}, {})};
    qsizetype size = 0;
    for (int i = 0; size < n; ++i) {
        // One element of the listing. The number i makes each title different, while the length
        // repeats from 0.00 m to 8.00 m because of i % 9.
        QStringList part{
            core::LineaRtf(QStringLiteral("Tit1"), QStringLiteral("Viga %1").arg(i), {}),
            core::LineaRtf(QStringLiteral("Tex1"), QStringLiteral("Luz"), QStringLiteral("%1.00 m").arg(i % 9)),
            core::TablaRtf4Cab(1, QStringLiteral("Planta"), QStringLiteral("G"), QStringLiteral("Q"), QStringLiteral("Total")),
        };
        // Six rows follow the heading row, which makes the seven of the table. The last one, r ==
        // 5, is the only one passed a 1 as its final argument.
        for (int r = 0; r < 6; ++r)
            part << core::FilaRtf4(QStringLiteral("P%1").arg(r), QStringLiteral("5,00"), QStringLiteral("2,00"),
                                   QStringLiteral("7,00"), r == 5 ? 1 : 0);
        part << core::TablaRtf(QStringLiteral("FinT"), {}, {}) << QStringLiteral("\\par\\par\\par");
        // The 2 stands for the CR LF that join puts between lines. Counting as it goes lets the
        // loop stop near n without joining the text each time round.
        for (const QString& l : part)
            size += l.size() + 2;
        lines << part;
    }
    lines << QStringLiteral("\\par}");
    // Composing used the shared core::mRtf. It is cleared here so that the timed reading does not
    // start with what was left in it.
    core::mRtf.reset();
    return lines.join(QStringLiteral("\r\n")).toLatin1();
}

// One row of the benchmark. Both steps run in the same process, prepare first, so a prepare that
// opens windows must reset them; otherwise read would find a window already loaded and measure
// less than a first opening.
struct Reader {
    // Serves as the command-line argument too: main passes it to the child process and compares it
    // there, so it must be unique and without blanks.
    const char* name;
    const char* what;
    std::function<void()> prepare;   // writes the file; not timed
    std::function<void()> read;      // timed
};

// Builds the table only; no file is written until runOne calls prepare. The parent and each child
// build the same table, so a name taken from one is found in the other. To add a reader, add an
// entry whose read step goes through the program's own function and whose prepare step leaves
// everything that function needs.
std::vector<Reader> readers()
{
    // The lambdas capture this by copy because they are called after the function has returned.
    const QString lng = QStringLiteral("lng/Español/");
    return {
        {"descr-linea", "DESCR.~CE, one line of 10 MB, shown by the main window at start",
         [] { makeProject({{QStringLiteral("DESCR.~CE"), letters(kSize) + "\r\n"}}); }, openMenu},
        {"descr-normal", "DESCR.~CE of the example project, shown by the main window at start",
         [] { makeProject({}); }, openMenu},
        {"descr-palabra", "DESCR.~CE, one word of 1 MB (the longest line the reader takes), shown at start",
         [] { makeProject({{QStringLiteral("DESCR.~CE"), letters(kWord) + "\r\n"}}); }, openMenu},
        {"descr-lineas", "DESCR.~CE, 10 MB in lines of 100 characters, shown by the main window",
         [] { makeProject({{QStringLiteral("DESCR.~CE"), lines(kSize, 100)}}); }, openMenu},
        {"descr-cortas", "DESCR.~CE, 10 MB in lines of one letter, shown by the main window",
         [] { makeProject({{QStringLiteral("DESCR.~CE"), lines(kSize, 1)}}); }, openMenu},
        {"descr-palabras", "DESCR.~CE, 10 MB in lines of one word of 20,000 letters, shown by the main window",
         [] { makeProject({{QStringLiteral("DESCR.~CE"), words(kSize, 20000)}}); }, openMenu},
        {"descr-cortas-lf", "DESCR.~CE, 10 MB in lines of one letter ended by LF alone, shown",
         [] { makeProject({{QStringLiteral("DESCR.~CE"), lines(kSize, 1, {}, "\n")}}); }, openMenu},
        {"descr-cortas-cr", "DESCR.~CE, 10 MB in lines of one letter ended by CR alone, shown",
         [] { makeProject({{QStringLiteral("DESCR.~CE"), lines(kSize, 1, {}, "\r")}}); }, openMenu},
        {"descr-vacias", "DESCR.~CE, 10 MB of empty lines (CR LF), shown by the main window",
         [] { makeProject({{QStringLiteral("DESCR.~CE"), lines(kSize, 0)}}); }, openMenu},
        {"descr-vacias-lf", "DESCR.~CE, 10 MB of empty lines ended by LF alone, shown",
         [] { makeProject({{QStringLiteral("DESCR.~CE"), lines(kSize, 0, {}, "\n")}}); }, openMenu},
        {"descr-vacias-cr", "DESCR.~CE, 10 MB of empty lines ended by CR alone, shown",
         [] { makeProject({{QStringLiteral("DESCR.~CE"), lines(kSize, 0, {}, "\r")}}); }, openMenu},
        {"descr-mezcla", "DESCR.~CE, 10 MB of one-letter lines ended in turn by CR LF, LF, CR and CR CR LF",
         [] { makeProject({{QStringLiteral("DESCR.~CE"), lines(kSize, 1, {}, "\r\na\na\ra\r\r\n")}}); },
         openMenu},
        {"datos", "DATOS.~CE with a layer name of 10 MB, read by the main window at start",
         [] {
             QByteArray datos = readFile(kExample + QStringLiteral("/DATOS.~CE"));
             // The 3 steps over CR, LF and the opening quote, so the letters go inside the quoted
             // name, in front of its own text.
             const qsizetype at = datos.indexOf("\r\n\"") + 3;   // the first layer name
             datos.insert(at, letters(kSize));
             makeProject({{QStringLiteral("DATOS.~CE"), datos}});
         },
         openMenu},
        {"elemento-registros", "element file, old layout, a text box value of 10 MB, loaded by its window",
         [] { makeProject({{QStringLiteral("V-1.~HJ"), beamWithText(kSize)}}); },
         [] { loadBeam(QStringLiteral("V-1")); }},
        {"elemento-tab", "element file, tab layout, a text box value of 10 MB, loaded by its window",
         [] {
             // The example beam is stored in the old layout. It is loaded into its window, and
             // TextoTab then gives the same state in the tab layout, which saves keeping a second
             // example file.
             makeProject({});
             controls::ElementForm& form = beamWindow();
             QString title = QStringLiteral("V-1");
             core::LeeElemento(form, title);
             QByteArray tab = platform::encodeCp1252(core::TextoTab(form));
             // The pattern ends at the tab before the value, so the letters are put in front of
             // whatever the box holds and the rest of the line stays whole.
             tab.replace("TxtRes4 [TextBox]\t.Text\t", "TxtRes4 [TextBox]\t.Text\t" + letters(kSize));
             writeFile(project() + QStringLiteral("/V-1.~HJ"), tab);
             // Discards the window used for the conversion, so the timed step has to create and
             // load a new one.
             platform::Forms::reset();
         },
         [] { loadBeam(QStringLiteral("V-1")); }},
        {"elemento-lineas", "element file, tab layout, followed by 10 MB of lines of no control",
         [] {
             makeProject({});
             controls::ElementForm& form = beamWindow();
             QString title = QStringLiteral("V-1");
             core::LeeElemento(form, title);
             const QByteArray tab = platform::encodeCp1252(core::TextoTab(form));
             // The added lines begin with a tab, so the place where a control's name would stand
             // is empty. The valid state comes first and is loaded as usual.
             writeFile(project() + QStringLiteral("/V-1.~HJ"), tab + lines(kSize, 60, "\t.Text\t"));
             platform::Forms::reset();
         },
         [] { loadBeam(QStringLiteral("V-1")); }},
        {"listado-linea", "listing fragment, one paragraph of 10 MB, shown in the element window",
         [] {
             // A single \par closes the 10 MB, so the layout gets one paragraph holding one
             // unbroken word.
             makeProject({{QStringLiteral("V-1.lHJ"), "{\\rtf1\\ansi " + letters(kSize) + "\\par }"}});
         },
         showListing},
        {"listado-parrafos", "listing fragment, 10 MB in paragraphs of 100 characters, shown",
         [] { makeProject({{QStringLiteral("V-1.lHJ"), "{\\rtf1\\ansi " + lines(kSize, 100, {}, "\\par\n") + "}"}}); },
         showListing},
        {"listado-cortos", "listing fragment, 10 MB in paragraphs of one letter, shown",
         [] { makeProject({{QStringLiteral("V-1.lHJ"), "{\\rtf1\\ansi " + lines(kSize, 1, {}, "\\par\n") + "}"}}); },
         showListing},
        {"listado-palabras", "listing fragment, 10 MB in paragraphs of one word of 20,000 letters, shown",
         [] { makeProject({{QStringLiteral("V-1.lHJ"), "{\\rtf1\\ansi " + words(kSize, 20000, "\\par\n") + "}"}}); },
         showListing},
        {"listado-obra", "a merged listing of 10 MB (titles, lines, a table of 7 rows per element), shown",
         [] { makeProject({{QStringLiteral("V-1.lHJ"), mergedListing(kSize)}}); }, showListing},
        {"listado-tabla", "listing fragment, 10 MB of table rows (8 cells a row), shown",
         [] { makeProject({{QStringLiteral("V-1.lHJ"), rtfTable(kSize)}}); }, showListing},
        {"rtf-tabla", "the RTF reader alone on the same table, into a document",
         [] { makeProject({{QStringLiteral("V-1.lHJ"), rtfTable(kSize)}}); },
         [] {
             QTextDocument doc;
             // Without a window there is no painting, so comparing this with "listado-tabla" shows
             // how much of that time belongs to reading. A false return means that the reader
             // stopped early, and it is noted.
             if (!platform::rtf::readDocument(platform::readFileBytes(project() + QStringLiteral("/V-1.lHJ")), doc))
                 notes << QStringLiteral("stopped at a table's 1,000th row");
         }},
        {"msgvericasta", "MsgVericasta.txt, the pack's messages followed by 10 MB of lines",
         [lng] {
             // The pack's real messages stay in front, so the reader finds its normal content
             // before the filler. The same relative path serves the source tree and the program
             // folder.
             writeFile(programFile(lng + QStringLiteral("MsgVericasta.txt")),
                       readFile(QStringLiteral(VERICASTA_SOURCE_DIR "/") + lng + QStringLiteral("MsgVericasta.txt")) +
                           lines(kSize, 100));
         },
         [] { core::CargaMensajes(); }},
        {"lngforms", "LngForms.txt, the main window's section with 10 MB of control lines, applied",
         [lng] {
             QByteArray forms = readFile(QStringLiteral(VERICASTA_SOURCE_DIR "/") + lng + QStringLiteral("LngForms.txt"));
             // The newline in front ties the match to the start of a line, so a form whose name
             // merely ends in Menu is not taken.
             const qsizetype at = forms.indexOf("\nMenu [Form]");
             // Two line ends are passed: that of "Menu [Form]" and that of the line after it. If
             // the first newline is at 100, the heading's end is looked for from 101, the next one
             // from just behind it, and the 1 added gives the start of the third line. Inserting
             // there keeps the filler inside the Menu section.
             const qsizetype next = forms.indexOf('\n', forms.indexOf('\n', at + 1) + 1) + 1;   // after its caption
             forms.insert(next, lines(kSize, 60, "Label99 [Label]\tCaption\t"));
             writeFile(programFile(lng + QStringLiteral("LngForms.txt")), forms);
             makeProject({});
         },
         [] {
             auto& menu = platform::Forms::instance<shell::Menu>();
             core::TraduceForm(menu);
         }},
        {"fabrica", "Fabrica.dat, the masonry tool's state followed by 10 MB of records, opened",
         [] {
             makeProject({});
             platform::Form* tool = platform::Forms::instance(QStringLiteral("frmFabrica"));
             tool->ensureLoaded();
             // Taking the state from a loaded window gives a beginning the tool accepts, with no
             // example file to keep in step with its controls.
             const QByteArray state = core::BytesRegistros(*tool);   // the tool's state as it saves it
             // The timed step must open a new window, as the file is not yet written when this one
             // loads.
             platform::Forms::reset();
             writeFile(project() + QStringLiteral("/Fabrica.dat"), state + lines(kSize, 60, "\"TxtX\",\""));
         },
         [] {
             platform::Form* tool = platform::Forms::instance(QStringLiteral("frmFabrica"));
             tool->ensureLoaded();
             tool->window()->grab();
         }},
        {"viguetas", "Viguetas, the example joist lines followed by 10 MB of lines, line 1 read",
         [] {
             // The line asked for is number 1, in the example's own part, so the time shows what
             // the 10 MB behind it cost a reader that does not need them.
             writeFile(programFile(QStringLiteral("Viguetas")),
                       readFile(QStringLiteral(VERICASTA_SOURCE_DIR "/data/Viguetas")) + lines(kSize, 100, "    V9 "));
         },
         [] { building::LeeLineaViguetas(building::RutaViguetas(), 1); }},
        {"forjados", "ForjArma.txt, the example catalogue followed by a million lines, names and record 1",
         [] {
             // Eight characters and CR LF make 10 bytes, so 10,000,000 bytes give the million
             // lines.
             writeFile(programFile(QStringLiteral("ForjArma.txt")),
                       readFile(QStringLiteral(VERICASTA_SOURCE_DIR "/examples/Catalogos-ejemplo/ForjArma.txt")) +
                           lines(kSize, 8));
         },
         [] {
             // The file is read once and the same bytes serve both the list of names and record 1.
             const QByteArray bytes = platform::readFileBytes(concrete_floors::RutaCatalogo(0));
             concrete_floors::ListaForjados(bytes);
             concrete_floors::LeeForjado(bytes, 1);
         }},
        {"nieve", "Nieve, the snow table followed by 10 MB of lines, read as the actions window does",
         [] {
             // The real table comes first and the filler after it, so the reader goes through
             // valid rows before it meets lines it cannot use.
             writeFile(programFile(QStringLiteral("Nieve")),
                       readFile(QStringLiteral(VERICASTA_SOURCE_DIR "/data/Nieve")) + lines(kSize, 100));
         },
         [] { building::acciones::LeeTablaNieve(platform::readFileBytes(building::acciones::RutaTablaNieve())); }},
        {"ncse02", "NCSE02.txt, the municipalities followed by 10 MB of lines, read as their window does",
         [] {
             writeFile(programFile(QStringLiteral("NCSE02.txt")),
                       readFile(QStringLiteral(VERICASTA_SOURCE_DIR "/data/NCSE02.txt")) + lines(kSize, 100));
         },
         [] { building::acciones::LeeMunicipios(platform::readFileBytes(programFile(QStringLiteral("NCSE02.txt")))); }},
        {"infover", "Infover.txt of 10 MB (the download stops at 64 KiB; the reader alone)",
         [] { writeFile(QDir::temp().filePath(QStringLiteral("reader_bench/Infover.txt")), lines(kSize, 100)); },
         [] { shell::LeeInfover(readFile(QDir::temp().filePath(QStringLiteral("reader_bench/Infover.txt")))); }},
    };
}

// Returns a figure of the process in kB. The key must include its colon: for "VmRSS:" the line
// "VmRSS:   123456 kB" is cut to "123456 kB", and the part before the blank gives 123456. It
// returns -1 when the file cannot be opened or has no such line.
qint64 statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Runs one reader and prints its row. The return value is 0 even when the reader failed, since the
// failure is told in the row; main relies on this to tell a reader that ran from a name it did not
// find.
int runOne(const Reader& r)
{
    r.prepare();
    notes.clear();
    // Taken after prepare, so the base includes what prepare has left in memory.
    const qint64 before = statusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    // A RunError is a result like any other: the row is still printed, with the time up to the
    // error. Other exceptions are not caught here.
    try {
        r.read();
    } catch (const platform::RunError& e) {
        notes << QStringLiteral("error %1: %2").arg(e.number).arg(e.description);
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // VmHWM is the highest resident size since the process began and does not go down again. A
    // second reader in the same process would inherit the peak of the first, which is why main
    // starts one process for each.
    const qint64 peak = statusKb("VmHWM:");
    // A long message by its start and its end, where the reason is.
    QString said = notes.isEmpty() ? QStringLiteral("leído") : notes.join(QStringLiteral(" | "));
    // The shortened text has 40 + 5 + 100 = 145 characters.
    if (said.size() > 150)
        said = said.left(40) + QStringLiteral(" ... ") + said.right(100);
    // The figures are in kB and the division drops the fraction. A figure of -1 prints as 0.
    std::printf("%-20s %8.2f %9lld %9lld  %s\n", r.name, seconds, peak / 1024, before / 1024, qUtf8Printable(said));
    // Sends the row out before the windows are torn down, so it is not lost if the process is
    // stopped during that.
    std::fflush(stdout);
    return 0;
}

} // namespace

// The order of the first steps matters: the scratch folders are set before QApplication exists,
// and the responder is ready before the program starts, because a prompt without an answer would
// hold up the run. The scratch folder is declared first and so destroyed last, after the
// application that uses it.
int main(int argc, char* argv[])
{
    QTemporaryDir scratch;
    bench::useScratchFolders(scratch);
    QApplication app(argc, argv);
    // Line breaks become blanks so that each reader keeps to one row of the table.
    bench::AutoResponder responder(
        [](const QString& said) { notes << QString(said).replace(u'\r', u' ').replace(u'\n', u' '); });
    bench::startProgram(responder);

    const QStringList args = QApplication::arguments().mid(1);
    const std::vector<Reader> all = readers();
    int rc = 0;
    if (args.size() == 1 && args[0] == u"--list") {
        for (const Reader& r : all)
            std::printf("%-20s %s\n", r.name, r.what);
    } else if (args.size() == 1) {
        // 2 stands for "not found" until a reader runs, since runOne returns 0.
        rc = 2;
        for (const Reader& r : all)
            if (args[0] == QLatin1String(r.name))
                rc = runOne(r);
        if (rc == 2)
            std::fprintf(stderr, "no reader %s (see --list)\n", qUtf8Printable(args[0]));
    } else if (args.isEmpty()) {
        std::printf("%-20s %8s %9s %9s  %s\n", "reader", "time (s)", "peak (MB)", "base (MB)", "result");
        // The children write to the same output directly. Without the flush, the heading could
        // still be in this process's buffer and come out after their rows when the output goes to
        // a file or a pipe.
        std::fflush(stdout);
        // A reader that has not finished by then is stopped and named.
        const int limit = qEnvironmentVariableIsSet("READER_BENCH_LIMIT") ? qEnvironmentVariableIntValue("READER_BENCH_LIMIT")
                                                                         : 300;
        for (const Reader& r : all) {
            QProcess child;
            // The child's row goes straight to this process's output, so nothing has to be read
            // and passed on here.
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QApplication::applicationFilePath(), {QString::fromLatin1(r.name)});
            // The wait is in milliseconds, 300,000 for the default. It runs from the start of the
            // child, so starting the program and preparing the file use up part of the limit, and
            // not just the timed read.
            if (!child.waitForFinished(limit * 1000)) {
                child.kill();
                // Waits for the killed process to end, so that it does not take memory and
                // processor time from the next reader.
                child.waitForFinished();
                std::printf("%-20s  > %d s: stopped\n", r.name, limit);
                std::fflush(stdout);
            }
        }
    } else {
        std::fprintf(stderr, "usage: reader_bench [NAME | --list]\n");
        rc = 2;
    }
    // The windows must go while the QApplication still exists, as widgets cannot outlive it.
    platform::Forms::reset();
    return rc;
}
