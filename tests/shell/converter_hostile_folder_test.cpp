// The "CONVERTIR" button on the example project when its folder cannot be
// written (read-only) or goes away half-way (a removed disk, a lost share):
// every element left is named with its reason, every file left is byte for
// byte as it was, and the program goes on.
#include "support/language_support.h"
#include "support/menu_Fixture.h"
#include "support/converter_ProgramWindows.h"
#include "support/files_SizeLimit.h"
#include "support/hang_Guard.h"
#include "support/run_ShortFolder.h"

#include "building/actions/frmAccio.h"
#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/ErrorTrap.h"
#include "shell/converter/ConversionTable.h"
#include "support/files_Bytes.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

using menu_support::MenuTest;

namespace {

const QByteArray kTag = "Vericasta 3\t3.50\r\n";
const QString kProject = QStringLiteral("Obra-ejemplo");

const auto readPath = testsupport::readBytes;

class ConverterHostileFolderTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        converter_support::registerProgramWindows();
        ASSERT_NO_FATAL_FAILURE(copyExample(before));
        // The converter's elements: every data file of a code it converts
        // one by one.
        for (const QString& name : before.keys())
            if (shell::IndiceUnaVez(shell::CodigoDeFichero(name)) >= 0)
                elements << name;
        ASSERT_GE(elements.size(), 29);
    }
    void TearDown() override
    {
        platform::setWriteFailureHook({});
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        MenuTest::TearDown();
    }
    QString folder() const { return QDir(root).filePath(kProject); }

    // Scripts the prompts of a run, whose writes may fail: the snow-table
    // notes of the actions window, then the completion message, which it
    // gives. A file that could not be written is told there only.
    QString convert()
    {
        shell::Menu& m = open();
        pick(m, kProject);
        EXPECT_EQ(m.Lbvers->caption(), "3.01");
        const auto snow = [](const QString& t) { return t == u'M' + QString::number(building::MsgSinTablaNieve); };
        ui.expectMsgMatching(snow);
        ui.expectMsgMatching(snow);
        QString shown;
        ui.expectMsgMatching([&](const QString& t) {
            shown = t;
            return t.startsWith("M1307");
        }).style(platform::MsgStyle::Information);
        m.UCBconvertir->click();
        EXPECT_FALSE(platform::ProgramEndRequested());
        EXPECT_TRUE(m.enabled());
        EXPECT_EQ(m.mousePointer(), platform::Form::DefaultPointer);
        EXPECT_EQ(ui.remaining(), 0);
        return shown;
    }

    // The completion message's list: file name -> reason.
    static QMap<QString, QString> named(const QString& shown)
    {
        QMap<QString, QString> out;
        const QStringList lines = shown.split(QStringLiteral("\r\n"));
        EXPECT_GE(lines.size(), 3);
        EXPECT_EQ(lines.mid(0, 3), (QStringList{"M1307", "", "M1909"}));
        for (const QString& line : lines.mid(3)) {
            // "<file> <reason>", the reason "M<n>" or "(M<n>...)".
            const qsizetype at = line.lastIndexOf(QRegularExpression(QStringLiteral(" \\(?M\\d+")));
            EXPECT_GT(at, 0) << line.toStdString();
            out[line.left(at)] = line.mid(at + 1);
        }
        return out;
    }

    // A run on a folder nothing can be written in.
    void expectNothingWritten(const QString& shown, const QString& reasonStart)
    {
        const QMap<QString, QString> left = named(shown);
        // The actions and the soil write their listing first: that file is
        // the one named.
        QStringList expected = elements;
        expected.removeOne("Terreno.~CS");
        expected << "DATOS.~CE" << "Acciones.lCK" << "Terreno.lCS";
        expected.sort(Qt::CaseInsensitive);
        QStringList got = left.keys();
        got.sort(Qt::CaseInsensitive);
        EXPECT_EQ(got.join(u'|').toStdString(), expected.join(u'|').toStdString());
        for (auto it = left.begin(); it != left.end(); ++it)
            EXPECT_TRUE(it.value().startsWith(reasonStart)) << it.key().toStdString() << " " << it.value().toStdString();
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList(before.keys()));
        for (auto it = before.begin(); it != before.end(); ++it)
            EXPECT_TRUE(read(kProject + u'/' + it.key()) == it.value()) << it.key().toStdString() << " changed";
        shell::Menu& m = menu();
        EXPECT_EQ(m.Lbvers->caption(), "3.01");
        EXPECT_TRUE(m.UCBconvertir->enabled()) << "offered again";
    }

    QMap<QString, QByteArray> before;
    QStringList elements;
};

// Running as root, permissions stop no write: the write hook stands for a
// folder that refuses every write. Each file left is named once, in the
// completion message: no window tells its own failure on top of it.
TEST_F(ConverterHostileFolderTest, AFolderThatRefusesEveryWriteNamesEveryElementAndChangesNothing)
{
    const QString inside = folder() + u'/';
    platform::setWriteFailureHook([inside](const QString& path) { return path.startsWith(inside); });
    const QString shown = convert();
    expectNothingWritten(shown, "(M1913: " + platform::errorDescription(75) + ")");
}

TEST_F(ConverterHostileFolderTest, AReadOnlyFolderNamesEveryElementAndChangesNothing)
{
    // As root a read-only folder still takes writes: the test above, whose
    // writes all fail, stands for it there. Not a skip, so that a run as root
    // (CI) ends with its counts.
    if (::geteuid() == 0)
        return;
    ASSERT_TRUE(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner));
    const QString shown = convert();
    expectNothingWritten(shown, "(M1913: ");
}

// The folder goes away while an element in the middle of the run is being
// written: what was converted before stays converted, that element and every
// one after it are named as not written and left as they were, and nothing
// is created where the folder was.
TEST_F(ConverterHostileFolderTest, AFolderThatVanishesHalfWayNamesEveryElementLeft)
{
    const QString away = QDir(root).filePath("Retirada");
    const QString middle = QStringLiteral("MF-1.~MF");
    ASSERT_TRUE(elements.contains(middle));
    platform::setWriteFailureHook([&](const QString& path) {
        if (path.endsWith(u'/' + middle) && QFileInfo(folder()).isDir()) {
            EXPECT_TRUE(QDir().rename(folder(), away));
        }
        return false;
    });
    const QString shown = convert();
    platform::setWriteFailureHook({});

    ASSERT_FALSE(QFileInfo(folder()).exists()) << "the vanished folder was made again";
    const QMap<QString, QString> left = named(shown);
    ASSERT_TRUE(left.contains(middle));
    EXPECT_TRUE(left[middle].startsWith("(M1913: ")) << left[middle].toStdString();
    int converted = 0;
    for (const QString& name : elements) {
        const QByteArray now = readPath(away + u'/' + name);
        if (left.contains(name)) {
            EXPECT_TRUE(now == before[name]) << name.toStdString() << " changed";
            EXPECT_NE(left[name], "M1914") << name.toStdString() << ": its listing is there";
        } else {
            EXPECT_TRUE(now.startsWith(kTag)) << name.toStdString() << " neither converted nor named";
            ++converted;
        }
    }
    EXPECT_GT(converted, 0);
    EXPECT_GT(left.size(), 2) << "the elements after the one being written";
    // Nothing but the elements converted and the building data differs.
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!it.key().contains(".~")) {
            EXPECT_TRUE(readPath(away + u'/' + it.key()) == it.value() || it.key().contains(".l"))
                << it.key().toStdString();
        }
}

// A FIFO where an element's data file, a listing fragment or an element of
// no listing would be, and a data file too large for any element: each is
// named with its reason and left as it is, and the run goes on. Opening a
// FIFO for reading waits for a writer: the run must never try.
TEST_F(ConverterHostileFolderTest, FifosAndHugeFilesAreNamedWithTheirReasonAndNothingWaits)
{
    const auto fifo = [&](const QString& name) {
        QFile::remove(folder() + u'/' + name);
        ASSERT_EQ(::mkfifo(QFile::encodeName(folder() + u'/' + name).constData(), 0644), 0) << name.toStdString();
    };
    fifo(QStringLiteral("V-2.~HJ"));
    fifo(QStringLiteral("F-1.lHU"));
    fifo(QStringLiteral("Sin listado.~ZA"));
    {
        QFile huge(folder() + QStringLiteral("/VA-1.~LJ"));
        ASSERT_TRUE(huge.open(QIODevice::Append));
        ASSERT_TRUE(huge.resize(platform::MaxFileBytes + 1));
    }
    hang_guard::expectFinishesWithin(60, [&] {
        const QMap<QString, QString> left = named(convert());
        const QString unread = QStringLiteral("(M1957: ") + platform::notARegularFile() + u')';
        const QMap<QString, QString> expected{{"V-2.~HJ", unread},
                                              {"F-1.lHU", unread},
                                              {"Sin listado.~ZA", unread},
                                              {"VA-1.~LJ", "(M1957: " + platform::fileTooLarge() + ")"}};
        EXPECT_EQ(left, expected);
        for (const char* name : {"V-2.~HJ", "F-1.lHU", "Sin listado.~ZA"}) {
            struct stat st {};
            EXPECT_EQ(::stat(QFile::encodeName(folder() + u'/' + QString::fromLatin1(name)).constData(), &st), 0);
            EXPECT_TRUE(S_ISFIFO(st.st_mode)) << name;
        }
        EXPECT_EQ(QFileInfo(folder() + QStringLiteral("/VA-1.~LJ")).size(), platform::MaxFileBytes + 1);
        // The elements beside them were converted.
        EXPECT_TRUE(read(kProject + QStringLiteral("/V-1.~HJ")).startsWith(kTag));
    });
}

// The actions and the soil element as a FIFO and a folder, a beam as a
// socket: the run names each with its reason, runs no window over them,
// leaves them as they are and converts the rest, the building data too.
TEST_F(ConverterHostileFolderTest, EntriesThatAreNoFilesAreNamedAndTheRestIsConverted)
{
    const QString actions = folder() + QStringLiteral("/Acciones.~CK");
    const QString soil = folder() + QStringLiteral("/Terreno.~CS");
    const QString beam = folder() + QStringLiteral("/V-2.~HJ");
    for (const QString& path : {actions, soil, beam})
        ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(::mkfifo(QFile::encodeName(actions).constData(), 0644), 0);
    ASSERT_TRUE(QDir().mkdir(soil));
    const int sock = testsupport::bindSocketAt(beam);
    ASSERT_GE(sock, 0);
    const QByteArray where = QFile::encodeName(beam);

    hang_guard::expectFinishesWithin(60, [&] {
        shell::Menu& m = open();
        pick(m, kProject);
        QString shown;
        ui.expectMsgMatching([&](const QString& t) {
            shown = t;
            return t.startsWith("M1307");
        });
        m.UCBconvertir->click();
        ui.verify();
        const QString other = QStringLiteral("(M1957: ") + platform::notARegularFile() + u')';
        const QMap<QString, QString> expected{{"Acciones.~CK", other},
                                              {"Terreno.~CS", QStringLiteral("(M1957: ") + platform::isAFolder() + u')'},
                                              {"V-2.~HJ", other}};
        EXPECT_EQ(named(shown), expected);
        struct stat st {};
        EXPECT_TRUE(::lstat(QFile::encodeName(actions).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        EXPECT_TRUE(QFileInfo(soil).isDir());
        EXPECT_TRUE(::lstat(where.constData(), &st) == 0 && S_ISSOCK(st.st_mode));
        for (const QString& name : elements)
            if (!expected.contains(name)) {
                EXPECT_TRUE(read(kProject + u'/' + name).startsWith(kTag)) << name.toStdString();
            }
        EXPECT_EQ(m.Lbvers->caption(), "3.50");
        // What this child process made goes with it.
        QDir(root).removeRecursively();
        QDir(qEnvironmentVariable("HOME")).removeRecursively();
    });
    ::close(sock);
}

} // namespace

namespace {

// Answers whatever a run on a full disk asks (which writes fail depends on
// the sizes of the files): OK to every message, "Retry" to every error
// report, and keeps the completion message.
class AnswersEverything : public platform::UnattendedResponder {
public:
    AnswersEverything() : previous_(platform::installResponder(this)) {}
    ~AnswersEverything() override { platform::installResponder(previous_); }
    int msgBox(const QString& text, int, const QString&) override
    {
        if (text.startsWith(QStringLiteral("M1307")))
            completion = text;
        return platform::Answer::Ok;
    }
    bool errorReport(const QString&, const platform::RunError&) override { return true; }

    QString completion;

private:
    platform::Responder* previous_;
};

} // namespace

// The disk fills up during the run: files short enough are written, longer
// ones are not. Every file is then either as it was or as a run with room
// writes it, never cut short; and every one left as it was that the run
// would have written is named in the message.
TEST_F(ConverterHostileFolderTest, ADiskThatFillsUpLeavesEveryFileOldOrNewAndNamesWhatWasNotWritten)
{
    const auto files = [this] {
        QMap<QString, QByteArray> all;
        for (const QString& name : QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System))
            all[name] = readPath(folder() + u'/' + name);
        return all;
    };
    const auto convertAll = [this] {
        AnswersEverything answers;
        shell::Menu& m = menu();
        pick(m, kProject);
        m.UCBconvertir->click();
        EXPECT_FALSE(platform::ProgramEndRequested());
        return answers.completion;
    };
    // A run with room: what each file becomes.
    convertAll();
    const QMap<QString, QByteArray> converted = files();
    for (const QString& name : converted.keys())
        QFile::remove(folder() + u'/' + name);
    for (auto it = before.begin(); it != before.end(); ++it)
        platform::writeFileAtomically(folder() + u'/' + it.key(), it.value());
    platform::Forms::reset();

    QString shown;
    {
        testsupport::FileSizeLimit full(1500);
        shown = convertAll();
    }
    EXPECT_TRUE(shown.startsWith(QStringLiteral("M1307\r\n\r\n"))) << shown.toStdString();
    QStringList named;
    for (const QString& line : shown.split(QStringLiteral("\r\n")).mid(3))
        if (!line.isEmpty() && line != QStringLiteral("M1953"))
            named << line.left(line.lastIndexOf(QRegularExpression(QStringLiteral(" \\(?M\\d+"))));
    const QMap<QString, QByteArray> now = files();
    for (const QString& name : now.keys())
        EXPECT_TRUE(converted.contains(name)) << name.toStdString() << ": no temporary file is left";
    int left = 0, written = 0;
    for (auto it = converted.begin(); it != converted.end(); ++it) {
        const QString& name = it.key();
        const bool old = before.contains(name) ? now.value(name) == before[name] : !now.contains(name);
        const bool renewed = now.contains(name) && now[name] == it.value();
        EXPECT_TRUE(old || renewed) << name.toStdString() << " is neither old nor new";
        if (old == renewed)
            continue;   // the same either way
        if (renewed) {
            ++written;
            EXPECT_FALSE(named.contains(name)) << name.toStdString() << " written and named";
            continue;
        }
        ++left;
        // An element and its listing go together: the one that failed is
        // named (the actions write their listing first, the soil and the
        // building data after their data file).
        const QString base = name.left(name.lastIndexOf(u'.'));
        const QString code = name.right(2);
        EXPECT_TRUE(named.contains(name) || named.contains(base + QStringLiteral(".l") + code)
                    || named.contains(base + QStringLiteral(".~") + code))
            << name.toStdString() << " not written and not named";
    }
    EXPECT_GT(written, 0);
    EXPECT_GT(left, 0);
    // The building data were converted, their listing was not: it is named
    // among the files not written, not among the elements left as they were.
    ASSERT_EQ(now.value("DATOS.~CE"), converted["DATOS.~CE"]);
    ASSERT_FALSE(now.contains("Datos.lCE"));
    EXPECT_TRUE(shown.contains(QStringLiteral("\r\n\r\nM1953\r\nDatos.lCE (M1913: "))) << shown.toStdString();
}
