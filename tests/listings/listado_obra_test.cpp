// The project listing without its window: which files are fragments, the
// mappings between file names and list texts, the list order, and the
// merge of fragments, a piece at a time, with the dropping of repeated type
// titles.
#include "listings/ListadoObra.h"

#include "listings/ComposicionListado.h"

#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/rtf/MRtf.h"
#include "support/platform_printers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using namespace listings;

// Gives each test its own messages, RTF setup and element table. These are globals of core, so the
// destructor empties them and nothing passes from one test to the next.
struct ListadoObra : ::testing::Test {
    ListadoObra()
    {
        // Each message reads as its own number, so an "M240" in an expected listing tells which
        // message was used.
        for (int n = 1; n <= core::MessageTable::Count; ++n)
            core::Msg.set(n, QStringLiteral("M%1").arg(n));
        // These two get words because they replace the titles "Descripcion" and "Datos" in the
        // list; the mapping test needs to tell them from the file names.
        core::Msg.set(883, QStringLiteral("Descripción de la obra"));
        core::Msg.set(179, QStringLiteral("Datos generales"));
        core::RtfIni(0);
        core::TablaElementos();
    }
    ~ListadoObra() override
    {
        core::Tabla.reset();
        core::Msg.reset();
        core::mRtf.reset();
    }
};

TEST_F(ListadoObra, OnlyATitleWithLAndAnElementCodeIsAFragment)
{
    struct Case {
        const char* name;
        bool fragment;
    } cases[] = {
        {"V-1.lHJ", true},      {"Datos.lCE", true},  {"viga.lhj", true},    {"VIGA.LHJ", true},
        {"x.lZA", true},        {".lHJ", false},      {"a.l", false},        {"notas.log", false},
        {"x.lista", false},     {"x.lH", false},      {"x.lH1", false},      {"x.~HJ", false},
        {"listado.rtf", false}, {"V-1.lHJ.bak", false}, {"V-1.l-J", false},  {"lHJ", false},
        // The shape alone is not enough: the code must be an element type's.
        {"notas.LOG", false},   {"x.lXX", false},     {"Anejos.lDP", true},  {"Terreno.lcs", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EsFragmento(QString::fromLatin1(c.name)), c.fragment) << c.name;
}

TEST_F(ListadoObra, FolderListingKeepsFragmentFilesOnly)
{
    QTemporaryDir dir;
    for (const char* name : {"V-1.lHJ", "notas.log", "a.l", "x.lista", "Z-1.lZA", "V-1.~HJ", "listado.rtf"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A folder with a perfectly good fragment name: the name alone must not bring it into the
    // result.
    QDir(dir.path()).mkdir(QStringLiteral("carpeta.lHJ"));
    EXPECT_EQ(FragmentosDeCarpeta(dir.path()), (QStringList{"V-1.lHJ", "Z-1.lZA"}));
}

// The list text is the code in capitals, a colon and the title, so "viga 2.lhj" comes back as
// "viga 2.lHJ". Only lista2disk turns a replaced title back: "Datos.lCE" gives "CE: Datos
// generales" and returns as "Datos.lCE", while the data and picture names keep "Datos generales".
TEST_F(ListadoObra, NamesMapToListTextsAndBack)
{
    struct Case {
        QString file, list, back, data, picture;
    } cases[] = {
        {"V-1.lHJ", "HJ: V-1", "V-1.lHJ", "V-1.~HJ", "V-1.bmp"},
        {"viga 2.lhj", "HJ: viga 2", "viga 2.lHJ", "viga 2.~HJ", "viga 2.bmp"},
        {"Descripcion.lCE", "CE: Descripción de la obra", "Descripcion.lCE", "Descripción de la obra.~CE",
         "Descripción de la obra.bmp"},
        {"Datos.lCE", "CE: Datos generales", "Datos.lCE", "Datos generales.~CE", "Datos generales.bmp"},
        // Only the exact titles are replaced.
        {"datos.lCE", "CE: datos", "datos.lCE", "datos.~CE", "datos.bmp"},
        {"Datos .lCE", "CE: Datos ", "Datos .lCE", "Datos .~CE", "Datos .bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_EQ(disk2lista(c.file), c.list);
        EXPECT_EQ(lista2disk(c.list), c.back);
        EXPECT_EQ(lista2diskC(c.list), c.data);
        EXPECT_EQ(lista2diskB(c.list), c.picture);
    }
}

// "HJ: V-1" and "HJ: v-1" are equal when case is ignored, and std::sort may leave equal entries in
// either order. AntesEnLista therefore has to settle such ties itself, here with the capital
// first.
TEST_F(ListadoObra, ListOrderIgnoresCaseAndIsTheSameEveryRun)
{
    QStringList l{"HJ: v-2", "CE: M179", "HJ: V-1", "HJ: v-1", "ZA: A", "CK: Acciones"};
    std::sort(l.begin(), l.end(), AntesEnLista);
    EXPECT_EQ(l, (QStringList{"CE: M179", "CK: Acciones", "HJ: V-1", "HJ: v-1", "HJ: v-2", "ZA: A"}));
}

TEST_F(ListadoObra, ProjectDataFilesAreRecognisedInAnyCase)
{
    EXPECT_TRUE(EsArchivoDeObra(QStringLiteral("DATOS.~CE")));
    EXPECT_TRUE(EsArchivoDeObra(QStringLiteral("descr.~ce")));
    EXPECT_FALSE(EsArchivoDeObra(QStringLiteral("Datos generales.~CE")));
    EXPECT_FALSE(EsArchivoDeObra(QStringLiteral("V-1.~HJ")));
}

TEST_F(ListadoObra, DateIsDayMonthYearFromTheClock)
{
    // A fixed clock with a one-digit day and month shows the padding with zeros.
    SetReloj([] { return QDate(2024, 3, 7); });
    EXPECT_EQ(FechaListado(), QStringLiteral("07-03-2024"));
    // An empty function brings back the system's date. The clock set above would otherwise stay in
    // force for the tests that follow.
    SetReloj({});
    EXPECT_EQ(FechaListado(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
}

// Hands over `bytes` in pieces of at most `piece` bytes, as a read may.
LecturaFragmento from(const QByteArray& bytes, qsizetype piece = 1 << 30)
{
    // The position is shared, so copies of the returned function go on from the same place instead
    // of starting again.
    auto at = std::make_shared<qsizetype>(0);
    return [bytes, at, piece](char* into, qsizetype max) {
        // The smallest of the three limits wins. Five bytes in pieces of 3 come as 3, 2 and then
        // 0, and the 0 marks the end of the fragment.
        const qsizetype n = std::min({max, piece, bytes.size() - *at});
        std::memcpy(into, bytes.constData() + *at, size_t(n));
        *at += n;
        return n;
    };
}

struct Part {
    QString code;
    QByteArray bytes;
};

// The listing composed from `parts`, each handed over in pieces of `piece`
// bytes; `taken` says which parts the composer took.
QByteArray compose(const std::vector<Part>& parts, qsizetype piece = 1 << 30, std::vector<bool>* taken = nullptr,
                   qsizetype trozo = ComposicionListado::TrozoNormal)
{
    QByteArray out;
    ComposicionListado listado(QStringLiteral("01-02-2003"), [&](QByteArrayView b) { out += b; }, trozo);
    for (const Part& p : parts) {
        // False means the fragment was left out for lack of an RTF header.
        const bool added = listado.anade(p.code, from(p.bytes, piece));
        if (taken)
            taken->push_back(added);
    }
    // The closing lines are written by this call, so `out` is a whole listing only after it.
    listado.termina();
    return out;
}

// What lies between the eight opening and the four closing lines.
QByteArray body(const QByteArray& listing)
{
    // Composed once, at the first call, and kept. That call must come from a test of this fixture,
    // since the opening and closing lines are made from the messages it loads; every test loads
    // the same ones, so the copy stays good.
    static const QByteArray empty = compose({});
    qsizetype opening = 0;
    // Each turn moves past one line end, so `opening` finishes at the offset where the ninth line
    // starts, which in an empty listing is the first closing line.
    for (int i = 0; i < 8; ++i)
        opening = empty.indexOf("\r\n", opening) + 2;
    const qsizetype closing = empty.size() - opening;
    EXPECT_TRUE(listing.startsWith(empty.left(opening)));
    EXPECT_TRUE(listing.endsWith(empty.mid(opening)));
    // What is left once both ends are taken off; empty when no fragment was merged.
    return listing.mid(opening, listing.size() - opening - closing);
}

// A fragment: header, type title, one body line, and the end.
Part frag(const char* code, const char* line)
{
    // For "HJ" and "a" the four lines are the header, "TITLE HJ", "a" and "}". The header and the
    // brace never reach the listing, and the title does so only when the fragment merged before it
    // had another code.
    return {QString::fromLatin1(code), "{\\rtf1 header\r\nTITLE " + QByteArray(code) + "\r\n" + line + "\r\n}\r\n"};
}

// The line the composer puts after each fragment it takes. The last of the eight opening lines is
// the same, which the large test uses to find where the opening ends.
const QByteArray P3 = "\\par\\par\\par\r\n";

// Only the last fragment taken counts: HJ, ZA, HJ shows the HJ title twice. In the last case the
// ZA part has no RTF header, so it does not become the previous code and the second HJ still loses
// its title.
TEST_F(ListadoObra, RepeatedTypeTitlesAreDroppedOnlyAfterTheSameCode)
{
    struct Case {
        const char* what;
        std::vector<Part> merged;
        QByteArray expected;
    } cases[] = {
        {"two beams", {frag("HJ", "a"), frag("HJ", "b")}, "TITLE HJ\r\na\r\n" + P3 + "b\r\n" + P3},
        {"another code between", {frag("HJ", "a"), frag("ZA", "z"), frag("HJ", "b")},
         "TITLE HJ\r\na\r\n" + P3 + "TITLE ZA\r\nz\r\n" + P3 + "TITLE HJ\r\nb\r\n" + P3},
        {"first always titled", {frag("CE", "d")}, "TITLE CE\r\nd\r\n" + P3},
        {"codes compared exactly", {frag("HJ", "a"), frag("hj", "b")}, "TITLE HJ\r\na\r\n" + P3 + "TITLE hj\r\nb\r\n" + P3},
        {"a fragment left out changes nothing", {frag("HJ", "a"), {QStringLiteral("ZA"), "notas\r\n"}, frag("HJ", "b")},
         "TITLE HJ\r\na\r\n" + P3 + "b\r\n" + P3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(body(compose(c.merged)), c.expected);
    }
}

// Lines are split as the program's text files are, and copied byte for
// byte; the same whatever the pieces the fragment comes in.
TEST_F(ListadoObra, LinesAreCopiedAsTheyAreLeavingOutOnlyALineThatIsExactlyABrace)
{
    // Header and title are the same in every case, so what differs in the body comes from the
    // lines after them.
    const QByteArray head = "{\\rtf1\r\nT\r\n";
    struct Case {
        const char* what;
        QByteArray after;      // the fragment after its header and title
        QByteArray expected;   // its lines in the listing
    } cases[] = {
        {"braces", "} \r\n}\r\n }\r\nx}\r\n}", "} \r\n }\r\nx}\r\n"},
        {"a brace and a CR at the end", "a\r\n}\r", "a\r\n"},
        {"a brace and two CRs is no brace", "}\r\r\nb\r\n", "}\r\r\nb\r\n"},
        {"bare LF line ends", "a\nb\n}\n", "a\r\nb\r\n"},
        {"a CR inside a line", "a\rb\r\n\r\r\n", "a\rb\r\n\r\r\n"},
        {"empty lines", "\r\n\n\r\nz", "\r\n\r\n\r\nz\r\n"},
        {"a last line without its end", "a\r\nb\r", "a\r\nb\r\n"},
        {"Windows-1252 bytes", "Zapata \xD1\x80\xFF\r\n", "Zapata \xD1\x80\xFF\r\n"},
        {"nothing after the title", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray expected = "T\r\n" + c.expected + P3;
        EXPECT_EQ(body(compose({{QStringLiteral("HJ"), head + c.after}})), expected);
        // One byte at a time parts a CR from its LF and a brace from its line end, so the composer
        // must remember across reads what it has not yet been able to decide.
        EXPECT_EQ(body(compose({{QStringLiteral("HJ"), head + c.after}}, 1)), expected) << "byte by byte";
        // Reads of 3 bytes with a piece size of 16 put the breaks at other places within the
        // lines, and the result must not change.
        EXPECT_EQ(body(compose({{QStringLiteral("HJ"), head + c.after}}, 3, nullptr, 16)), expected) << "small pieces";
    }
}

TEST_F(ListadoObra, NothingMergedGivesTheOpeningAndClosingLinesOnly)
{
    const QByteArray listing = compose({});
    // The expected line is built with LineaRtf, the function for formatted lines, to check that
    // the composer's line agrees with it. The sign 0x00A9 comes out as the escape \'a9.
    const QString rights = core::LineaRtf(QStringLiteral("Tit1"), QStringLiteral("Vericasta 3.50   ") + QChar(0x00A9)
                                                                        + QStringLiteral(" Todos los derechos reservados"),
                                          {});
    const QStringList lines = QString::fromLatin1(listing).split(QStringLiteral("\r\n"));
    // Eight opening lines, four closing ones, and an empty last entry because the listing ends in
    // a line end. The brace that ends the last line closes the group opened by the first, which is
    // why the closing brace of a fragment must not be copied: it would end the document early.
    EXPECT_EQ(lines, (QStringList{
                         "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 "
                         "Arial;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}{\\colortbl ;\\red0\\green0\\blue255;\\red0"
                         "\\green128\\blue0;\\red0\\green0\\blue0;}\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700",
                         "\\f0\\b\\cf1\\fs28 Vericasta 3.50   \\'a9 Todos los derechos reservados\\par\\par",
                         "\\f0\\b\\cf3\\fs20 M239\\par",
                         "\\f0\\b\\cf2\\fs24 M240\\par",
                         "\\f0\\b\\cf3\\fs20 M241\\par",
                         "\\f0\\b\\cf3\\fs20 M242\\par",
                         "\\f0\\b\\cf3\\fs20 M243 01-02-2003\\par",
                         "\\par\\par\\par",
                         "\\f0\\b0\\cf3\\fs20 \\tab M244 01-02-2003\\tab \\par",
                         "\\par\\par\\par",
                         "\\f0\\b0\\cf3\\fs20 \\tab M245\\tab \\par",
                         "\\par\\par\\par}",
                         "",
                     }));
    EXPECT_EQ(lines[1], rights);
}

// A fragment is taken only with an RTF header on its first line (after a
// UTF-8 byte-order mark); one without it adds nothing at all.
TEST_F(ListadoObra, AFragmentNeedsAnRtfHeader)
{
    // The five characters "{\rtf" are enough, even with nothing after them. They must come first:
    // a leading space, a second byte-order mark or a header on a later line makes the fragment one
    // to leave out.
    struct Case {
        QByteArray bytes;
        bool taken;
    } cases[] = {
        {"{\\rtf1\\ansi\r\nT\r\n", true},
        {"\xEF\xBB\xBF{\\rtf1\r\nT\r\n", true},
        {"{\\rtf", true},
        {"{\\rtf\nT", true},
        {"", false},
        {"\xEF\xBB\xBF", false},
        {"\xEF\xBB\xBF\xEF\xBB\xBF{\\rtf1\r\n", false},
        {"{\\rt\r\n{\\rtf1\r\n", false},
        {"{\\rt", false},
        {" {\\rtf1\r\n", false},
        {"notas sueltas\r\n{\\rtf1\r\n", false},
    };
    for (const Case& c : cases) {
        // In pieces of one byte the first read brings only "{" or part of the mark, so the
        // composer must read on before it accepts or refuses.
        for (qsizetype piece : {qsizetype(1), qsizetype(1) << 30}) {
            SCOPED_TRACE(c.bytes.toStdString() + " in pieces of " + std::to_string(piece));
            std::vector<bool> taken;
            const QByteArray listing = compose({{QStringLiteral("HJ"), c.bytes}}, piece, &taken);
            EXPECT_EQ(taken, std::vector<bool>{c.taken});
            if (!c.taken) {
                // Equal to the empty listing, so a refused fragment does not even leave its "\par"
                // line behind.
                EXPECT_EQ(listing, compose({}));
            }
        }
    }
}

// Fragments made on the fly, never held by the test either: a header, the
// type title, numbered lines up to the size, and the closing brace.
struct MadeFragment {
    QString code;
    int number;
    // A lower limit for the bytes of the numbered lines: they go on until it is reached, and the
    // last one may pass it.
    qsizetype size;
    bool titled;   // its type title goes into the listing

    // Depends on nothing but the two numbers, so the expected listing and the reader can each make
    // the same bytes without keeping them.
    QByteArray line(qsizetype i) const
    {
        return "\\f0\\b0\\cf3\\fs20 \\tab Fragmento " + QByteArray::number(number) + ", linea " + QByteArray::number(i)
               + "\\tab 4 barras de 16 mm\\par\r\n";
    }
    QByteArray header() const { return "{\\rtf1\\ansi fragmento " + QByteArray::number(number) + "\r\n"; }
    QByteArray title() const { return "TITULO " + code.toLatin1() + "\r\n"; }

    // Calls `out` with the lines the listing holds of it.
    void listed(const std::function<void(const QByteArray&)>& out) const
    {
        if (titled)
            out(title());
        qsizetype made = 0;
        // Stops after the line that brings the total to `size`. MadeReader::next stops by the same
        // rule, and the two must change together or the hashes will differ.
        for (qsizetype i = 0; made < size; ++i) {
            const QByteArray l = line(i);
            made += l.size();
            out(l);
        }
        out(P3);
    }
};

// Reads a made fragment a line at a time into the composer's pieces.
struct MadeReader {
    explicit MadeReader(const MadeFragment& f) : fragment(f) {}
    // Held by reference, so the fragment must outlive its reader.
    const MadeFragment& fragment;
    qsizetype at = 0;
    QByteArray current;
    qsizetype nextLine = 0;
    int stage = 0;   // 0 header, 1 title, 2 lines, 3 end, 4 done
    qsizetype made = 0;

    QByteArray next()
    {
        // The stage moves on before its case runs, so each part is given once unless the case
        // steps back.
        switch (stage++) {
        case 0:
            return fragment.header();
        case 1:
            return fragment.title();
        case 2: {
            const QByteArray l = fragment.line(nextLine++);
            made += l.size();
            // Goes back to stage 2 while lines are still owed; otherwise the closing brace comes
            // next.
            if (made < fragment.size)
                --stage;
            return l;
        }
        case 3:
            return "}\r\n";
        default:
            // Undoes the increment, so each further call stays here and gives the empty text that
            // means the end.
            stage = 4;
            return {};
        }
    }
    qsizetype read(char* into, qsizetype max)
    {
        // True on the first read too, as both are 0 then, which fetches the header. A new line is
        // fetched only when the last is used up.
        if (at == current.size()) {
            current = next();
            at = 0;
        }
        // A line longer than `max` is handed over in parts, with `at` keeping the place. The
        // result is 0 only once next() has nothing more to give.
        const qsizetype n = std::min(max, current.size() - at);
        std::memcpy(into, current.constData() + at, size_t(n));
        at += n;
        return n;
    }
};

// Many large fragments, and one far larger: the composer reads a piece and
// hands it on before it reads much more, whatever their number and size,
// and the listing holds every fragment in order, byte for byte.
TEST_F(ListadoObra, ManyLargeFragmentsAreComposedInBoundedMemory)
{
    constexpr qsizetype trozo = 4096;
    std::vector<MadeFragment> fragments;
    // The codes run HJ, HJ, ZA, HJ, HJ, ZA, so the second HJ of each pair must lose its title.
    // Number 119 is a ZA, and so is the large one added after it, which therefore goes without a
    // title as well.
    for (int i = 0; i < 120; ++i)
        fragments.push_back({i % 3 == 2 ? QStringLiteral("ZA") : QStringLiteral("HJ"), i, 100'000, false});
    fragments.push_back({QStringLiteral("ZA"), 999, 6'000'000, false});
    for (size_t i = 0; i < fragments.size(); ++i)
        fragments[i].titled = i == 0 || fragments[i].code != fragments[i - 1].code;

    // Both listings are only hashed and counted, never stored, so the test does not hold the 18 MB
    // itself.
    QCryptographicHash expected(QCryptographicHash::Sha256);
    QCryptographicHash got(QCryptographicHash::Sha256);
    qsizetype expectedSize = 0, gotSize = 0, read = 0;
    qsizetype readSinceWritten = 0, mostReadSinceWritten = 0, largestAsked = 0, largestWritten = 0;
    const QByteArray empty = compose({});
    // The opening ends with the first line of three "\par"; the earlier lines have at most two in
    // a row.
    const qsizetype opening = empty.indexOf("\\par\\par\\par\r\n") + P3.size();
    expected.addData(empty.left(opening));
    expectedSize += opening;

    ComposicionListado listado(
        QStringLiteral("01-02-2003"),
        [&](QByteArrayView b) {
            got.addData(b);
            gotSize += b.size();
            largestWritten = std::max(largestWritten, b.size());
            // Each write starts the count again, so the largest value is the most the composer
            // read without handing anything on.
            readSinceWritten = 0;
        },
        trozo);
    for (const MadeFragment& f : fragments) {
        // Adds what this fragment should contribute, in the same order as it is merged below.
        f.listed([&](const QByteArray& l) {
            expected.addData(l);
            expectedSize += l.size();
        });
        MadeReader reader(f);
        ASSERT_TRUE(listado.anade(f.code, [&](char* into, qsizetype max) {
            // Records the size asked for, not the size given, since the request shows how much
            // room the composer sets aside.
            largestAsked = std::max(largestAsked, max);
            const qsizetype n = reader.read(into, max);
            read += n;
            readSinceWritten += n;
            mostReadSinceWritten = std::max(mostReadSinceWritten, readSinceWritten);
            return n;
        }));
    }
    listado.termina();
    expected.addData(empty.mid(opening));
    expectedSize += empty.size() - opening;

    // 120 fragments of at least 100,000 bytes and one of at least 6,000,000 make 18,000,000, and
    // the headers take it above that. It proves that the fragments were read to their end.
    EXPECT_GT(read, 18'000'000);
    EXPECT_LE(largestAsked, trozo);
    EXPECT_LE(largestWritten, trozo);
    // At most 8,192 bytes between writes; a composer that gathered a whole fragment before writing
    // would go far beyond that.
    EXPECT_LE(mostReadSinceWritten, 2 * trozo);
    EXPECT_EQ(gotSize, expectedSize);
    EXPECT_EQ(got.result().toHex(), expected.result().toHex());
}

} // namespace
