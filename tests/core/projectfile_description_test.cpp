// The project description of any size and line ends, as the main window
// reads it, holds it in its box and saves it: kept and saved whole, and
// shown at a cost that does not grow with the file beyond reading it.
#include "core/WorkingFolder.h"
#include "core/projectfiles/ProjectFiles.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/text/Cp1252.h"
#include "platform/text/LongText.h"
#include "support/files_Bytes.h"
#include "support/forms_ScriptedResponder.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <time.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

class frmDescr : public platform::Form {
public:
    frmDescr() : Form(QStringLiteral("frmDescr")) {}
    platform::Ctl<platform::TextBox> descr{this, "descr"};

protected:
    void build() override
    {
        create(descr)->setMultiLine(true);
        descr->widget()->resize(400, 300);
    }
};

class DescriptionTest : public ::testing::Test {
protected:
    void SetUp() override { core::Obra.RutaObra = project.path(); }
    void TearDown() override
    {
        platform::Forms::reset();
        core::Obra.reset();
    }
    QString file() const { return QDir(project.path()).filePath(QStringLiteral("DESCR.~CE")); }
    QString lee()
    {
        QString name = QStringLiteral("descr.~ce"), mode = QStringLiteral("L"), text;
        core::LeeGrabaObra(name, mode, text);
        return text;
    }
    void graba(const QString& text)
    {
        QString name = QStringLiteral("descr.~ce"), mode = QStringLiteral("G"), t = text;
        core::LeeGrabaObra(name, mode, t);
    }
    // Read into the box and shown, as a selection does.
    void muestra(platform::TextBox& box)
    {
        box.setText(lee());
        box.widget()->grab();
    }

    QTemporaryDir project;
    testsupport::ScriptedResponder ui;   // no message is expected
};

// One unit of a description repeated: the file's bytes, the text it reads
// as (and the box keeps), and the line end of that text that the last line
// drops.
struct Shape {
    const char* what;
    QByteArray file;
    QByteArray kept;
    int lastEnd;
    bool savedAsRead;   // saved back byte for byte
};

const QByteArray kWord(1'000'000, 'a');   // the longest line the reader takes

const Shape kShapes[] = {
    {"CR LF", "Nave\r\n", "Nave\r\n", 2, true},
    {"LF alone", "Nave\n", "Nave\r\n", 2, false},
    {"CR alone", "Nave\r", "Nave\r", 1, false},
    {"empty lines, CR LF", "\r\n", "\r\n", 2, true},
    {"empty lines, LF", "\n", "\r\n", 2, false},
    {"empty lines, CR", "\r", "\r", 1, false},
    {"mixed", "Nave\r\nde\ndos\rplantas\r\r\n", "Nave\r\nde\r\ndos\rplantas\r\r\n", 2, false},
    {"one long word", kWord + "\r\n", kWord + "\r\n", 2, true},
};

// As many units as fit in the largest file read whole.
qsizetype largestCount(const Shape& s) { return platform::MaxFileBytes / s.file.size(); }

// Units of about a megabyte: far beyond what the box shows.
qsizetype manyCount(const Shape& s) { return std::max<qsizetype>(2, 1'000'000 / s.file.size()); }

QString expectedText(const Shape& s, qsizetype count)
{
    QByteArray text = s.kept.repeated(count);
    text.chop(s.lastEnd);
    return platform::decodeCp1252(text);
}

// Lines the box shows, one "\n" for each line end (CR LF, CR or LF).
QString shownForm(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// While it lives, memory freed is kept and given out again, none mapped
// afresh: after a first run every run finds its memory already touched, so
// runs compare by the work they do, not by how often the system maps pages
// for them (on a virtual machine that alone made reading the file cost a
// tenth of a second one run and a hundredth the next).
struct MemoryKept {
    MemoryKept()
    {
#ifdef __GLIBC__
        ::mallopt(M_MMAP_MAX, 0);
        ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
    }
    ~MemoryKept()
    {
#ifdef __GLIBC__
        ::mallopt(M_MMAP_MAX, 65536);
        ::mallopt(M_TRIM_THRESHOLD, 128 * 1024);
        ::malloc_trim(0);
#endif
    }
};

// Processor time of this thread, so that waiting for the processor on a
// busy machine does not count.
double cpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The least of a few runs, which a busy machine slows the least.
double leastCpu(int runs, const std::function<void()>& prepare, const std::function<void()>& body)
{
    double least = 1e9;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const double start = cpuSeconds();
        body();
        least = std::min(least, cpuSeconds() - start);
    }
    return least;
}

// Units the box shows whole: as many lines as it shows, within its characters.
qsizetype shownCount(const Shape& s)
{
    const qsizetype ends = s.file.count('\n') + s.file.count('\r') - s.file.count("\r\n");
    return std::max<qsizetype>(1, std::min(platform::MaxShownLines / ends, platform::MaxShownChars / s.file.size()));
}

} // namespace

// Each line end is kept as read and saved back: CR LF files byte for byte,
// LF alone as CR LF, a CR alone inside the text. A description of one unit
// is shown whole; one of a megabyte is shown cut, and the box still holds
// and saves all of it.
TEST_F(DescriptionTest, EveryLineEndIsKeptAndSavedBackWholeAtAnySize)
{
    for (const Shape& s : kShapes) {
        for (const qsizetype count : {qsizetype(1), manyCount(s)}) {
            SCOPED_TRACE(testing::Message() << s.what << " x " << count);
            const QByteArray bytes = s.file.repeated(count);
            testsupport::writeBytes(file(), bytes);
            const QString text = expectedText(s, count);
            auto& f = platform::Forms::get<frmDescr>();
            f.show();
            muestra(*f.descr);
            EXPECT_TRUE(f.descr->text() == text);
            const bool cut = count > 1 || s.file.size() > platform::MaxShownParagraph;
            EXPECT_EQ(f.descr->shownCut(), cut);
            if (!cut) {
                EXPECT_EQ(f.descr->textEdit()->toPlainText(), shownForm(text));
            }

            graba(f.descr->text());
            const QByteArray saved = testsupport::readBytes(file());
            EXPECT_TRUE(saved == platform::encodeCp1252(text + QStringLiteral("\r\n")));
            if (s.savedAsRead) {
                EXPECT_TRUE(saved == bytes);
            }
            EXPECT_TRUE(lee() == text);
            platform::Forms::reset();
        }
    }
    EXPECT_TRUE(ui.prompts().empty());
}

// Showing a description as large as the reader takes costs, beyond showing
// as much as the box shows, about what reading and decoding the file costs
// (two to five times it), for every line end, and the box holds all of it.
// A string per line and replacing line ends over the whole text cost 80
// times it and more; the bound, twenty times, leaves room either side.
// Processor times, the least of three runs with memory already touched, so
// that neither a busy machine nor the system mapping pages tips it.
TEST_F(DescriptionTest, ALargeDescriptionCostsLittleMoreThanTheBoxFullOfIt)
{
    constexpr double kFactor = 20;
    const MemoryKept kept;
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.what);
        const QByteArray big = s.file.repeated(largestCount(s));
        const QByteArray full = s.file.repeated(shownCount(s));
        auto& f = platform::Forms::get<frmDescr>();
        f.show();
        const auto clearBox = [&] { f.descr->setText(QString()); };
        testsupport::writeBytes(file(), full);
        const double fullCost = leastCpu(3, clearBox, [&] { muestra(*f.descr); });
        testsupport::writeBytes(file(), big);
        const double bigCost = leastCpu(3, clearBox, [&] { muestra(*f.descr); });
        ASSERT_TRUE(f.descr->shownCut());
        EXPECT_TRUE(f.descr->text() == expectedText(s, largestCount(s)));
        const double reading = leastCpu(3, [] {}, [&] {
            const QString text = platform::decodeTextFile(platform::readFileBytes(file()));
            ASSERT_FALSE(text.isEmpty());
        });
        EXPECT_LE(bigCost - fullCost, kFactor * reading)
            << "whole: " << bigCost << " s, box full: " << fullCost << " s, reading: " << reading << " s";
        platform::Forms::reset();
    }
}
