#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"
#include "platform/settings/Settings.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/files_Bytes.h"
#include "support/files_SizeLimit.h"
#include "support/hang_Guard.h"
#include "support/platform_printers.h"
#include "support/settings_Notices.h"

#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// Each test starts from an empty configuration folder and a store that
// remembers nothing, whatever the tests before it in this program left.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString config = QFileInfo(settingsFilePath()).absolutePath();
        QDir(config).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(config));
        setSettingsNoticeHandler({});
        resetSettingsState();
    }
};

} // namespace

TEST_F(SettingsTest, StoreLivesInTheUserConfigurationFolder)
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    EXPECT_EQ(settingsFilePath(), QDir(config).filePath("Vericasta 3.ini"));
}

TEST_F(SettingsTest, FirstRunGivesTheDefaults)
{
    const struct { const SettingKey& key; const char16_t* value; } defaults[] = {
        {setting::BuscaVersion, u"No"}, {setting::CapturaPantallas, u"No"},
        {setting::CapturaPantallasFormato, u"BMP"}, {setting::VerCarpetas, u"No"},
        {setting::SiempreVisible, u"No"}, {setting::IconoCarpeta, u"No"}, {setting::AsociarIcono, u"No"},
        {setting::Aviso, u"Si"}, {setting::Lenguaje, u"Español"}, {setting::Unidades, u"0"},
        {setting::ServidorActualizaciones, u""}, {setting::Directorio, u""}, {setting::Nombre, u""},
    };
    ASSERT_EQ(std::size(defaults), std::size(setting::All));
    for (const auto& d : defaults)
        EXPECT_EQ(readSetting(d.key), QString::fromUtf16(d.value)) << d.key.key;
    QSet<QString> keys;
    for (const SettingKey* k : setting::All)
        keys.insert(QString::fromLatin1(k->section) + '/' + k->key);
    EXPECT_EQ(keys.size(), qsizetype(std::size(setting::All))) << "a key declared twice";
}

TEST_F(SettingsTest, ValuesRoundTripExactly)
{
    writeSetting(setting::Unidades, " 1");
    writeSetting(setting::Directorio, QStringLiteral(u"/home/año/Mis obras"));
    writeSetting(setting::Lenguaje, "English");
    EXPECT_EQ(readSetting(setting::Unidades), " 1");
    EXPECT_EQ(readSetting(setting::Directorio), QStringLiteral(u"/home/año/Mis obras"));
    EXPECT_EQ(readSetting(setting::Lenguaje), "English");
    QSettings raw(settingsFilePath(), QSettings::IniFormat);
    EXPECT_EQ(raw.value("Preferencias/Unidades").toString(), " 1");
    EXPECT_EQ(raw.value("Obra/Directorio").toString(), QStringLiteral(u"/home/año/Mis obras"));
    // An empty stored value takes the default.
    writeSetting(setting::Lenguaje, "");
    EXPECT_EQ(readSetting(setting::Lenguaje), QStringLiteral(u"Español"));
    // Nothing but the file is left beside it.
    const QStringList beside = QDir(QFileInfo(settingsFilePath()).absolutePath())
                                   .entryList({QStringLiteral("Vericasta 3*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
    EXPECT_EQ(beside, QStringList{QStringLiteral("Vericasta 3.ini")});
}

// A file system whose clock is coarse gives two writes of the same length
// the same time: the value read is still the one written last.
TEST_F(SettingsTest, TheValueReadIsTheOneWrittenLastWhateverTheFileTime)
{
    const QByteArray name = QFile::encodeName(settingsFilePath());
    struct stat first {};
    for (const char* value : {"No", "Si", "No"}) {
        ASSERT_TRUE(writeSetting(setting::Aviso, QString::fromLatin1(value)));
        if (first.st_size == 0) {
            ASSERT_EQ(::stat(name.constData(), &first), 0);
        } else {
            const struct timespec times[2] = {first.st_atim, first.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
        }
        EXPECT_EQ(readSetting(setting::Aviso), QString::fromLatin1(value));
    }
}

namespace {

using Notices = testsupport::SettingsNotices;

int kindOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return int(st.st_mode & S_IFMT);
}

} // namespace

// Something other than a settings file where it should be: a FIFO (reading
// it waited for ever), a folder, a link to a FIFO, a file of hundreds of
// megabytes (read whole at every setting). Nothing waits: it is renamed
// beside it as it is, the user is told where, the defaults hold, and the
// next setting is stored in a new file.
TEST_F(SettingsTest, ASettingsFileThatIsNoneIsSetAsideAndTheDefaultsHold)
{
    const QString path = settingsFilePath();
    const struct {
        const char* what;
        std::function<void()> make;
        QString reason;
        int kind;   // what is set aside
    } cases[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0); },
         platform::notARegularFile(), S_IFIFO},
        {"folder", [&] { ASSERT_TRUE(QDir().mkpath(path)); }, platform::isAFolder(), S_IFDIR},
        {"link to a FIFO",
         [&] {
             ASSERT_EQ(::mkfifo(QFile::encodeName(path + ".fifo").constData(), 0644), 0);
             ASSERT_TRUE(QFile::link(path + ".fifo", path));
         },
         platform::notARegularFile(), S_IFLNK},
        {"huge file",
         [&] {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("[Preferencias]\nLenguaje=English\n");
             ASSERT_TRUE(f.resize(MaxSettingsBytes + 1));
         },
         SettingsNotice::tooLargeReason(), S_IFREG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // What the case before left (its body runs in a process of its own).
        QDir(path).removeRecursively();
        QFile::remove(path);
        QFile::remove(path + ".fifo");
        c.make();
        hang_guard::expectFinishesWithin(20, [&] {
            Notices notices;
            EXPECT_EQ(readSetting(setting::Lenguaje), QStringLiteral(u"Español"));
            ASSERT_EQ(notices.got.size(), 1u);
            const SettingsNotice& n = notices.got[0];
            EXPECT_EQ(n.kind, SettingsNotice::SetAside);
            EXPECT_EQ(n.path, path);
            EXPECT_EQ(n.reason, c.reason);
            EXPECT_TRUE(n.aside.startsWith(path + QStringLiteral(".apartado-")));
            EXPECT_EQ(kindOf(n.aside), c.kind);
            EXPECT_EQ(kindOf(path), 0);
            EXPECT_TRUE(writeSetting(setting::Lenguaje, QStringLiteral("English")));
            EXPECT_EQ(readSetting(setting::Lenguaje), QStringLiteral("English"));
            EXPECT_EQ(kindOf(path), int(S_IFREG));
            EXPECT_EQ(notices.got.size(), 1u);
            // What this child process made goes with it.
            QDir(qEnvironmentVariable("HOME")).removeRecursively();
        });
    }
    QFile::remove(path);
    QFile::remove(path + ".fifo");
}

// The disk fills up: the user is told once, not at every setting, and
// again after a write that succeeded in between.
TEST_F(SettingsTest, AWriteThatFailsIsToldOnce)
{
    Notices notices;
    EXPECT_TRUE(writeSetting(setting::Nombre, QStringLiteral("Obra A")));
    {
        testsupport::FileSizeLimit full(8);
        EXPECT_FALSE(writeSetting(setting::Directorio, QStringLiteral("/home/ana/Obras")));
        EXPECT_FALSE(writeSetting(setting::Nombre, QStringLiteral("Obra B")));
    }
    ASSERT_EQ(notices.got.size(), 1u);
    EXPECT_EQ(notices.got[0].kind, SettingsNotice::NotWritten);
    EXPECT_EQ(notices.got[0].path, settingsFilePath());
    EXPECT_EQ(notices.got[0].reason, QStringLiteral("el archivo supera el tamaño máximo permitido"));
    // With room again every value is stored, those of the failed writes too.
    EXPECT_TRUE(writeSetting(setting::Unidades, QStringLiteral(" 1")));
    QSettings raw(settingsFilePath(), QSettings::IniFormat);
    EXPECT_EQ(raw.value("Obra/Nombre").toString(), "Obra B");
    EXPECT_EQ(raw.value("Obra/Directorio").toString(), "/home/ana/Obras");
    {
        testsupport::FileSizeLimit full(8);
        EXPECT_FALSE(writeSetting(setting::Nombre, QStringLiteral("Obra C")));
    }
    EXPECT_EQ(notices.got.size(), 2u);
}

// A file of many sections just within the size the store reads, as another
// program may leave it, grows as QSettings writes it: a write that would
// take it over that size is refused and told, and the file kept byte for
// byte, so the next start still reads it; the value holds for the run. It
// used to be written all the same, and the next start set it aside and
// began from the defaults.
TEST_F(SettingsTest, NoWriteTakesTheFileOverTheSizeItIsReadAt)
{
    QByteArray bytes = "[Preferencias]\nLenguaje=English\n";
    for (int i = 0; bytes.size() + 16 <= MaxSettingsBytes; ++i)
        bytes += "[s" + QByteArray::number(i).rightJustified(6, '0') + "]\nk=1\n";
    const QString path = settingsFilePath();
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    Notices notices;
    EXPECT_EQ(readSetting(setting::Lenguaje), QStringLiteral("English"));
    EXPECT_FALSE(writeSetting(setting::Nombre, QStringLiteral("Obra A")));
    EXPECT_FALSE(writeSetting(setting::Unidades, QStringLiteral(" 1")));
    EXPECT_EQ(readSetting(setting::Nombre), QStringLiteral("Obra A"));
    EXPECT_TRUE(testsupport::readBytes(path) == bytes);
    ASSERT_EQ(notices.got.size(), 1u);
    EXPECT_EQ(notices.got[0].kind, SettingsNotice::NotWritten);
    EXPECT_EQ(notices.got[0].path, path);
    EXPECT_EQ(notices.got[0].reason, SettingsNotice::wouldBeTooLargeReason());
    // The next start reads it as it was.
    resetSettingsState();
    EXPECT_EQ(readSetting(setting::Lenguaje), QStringLiteral("English"));
    EXPECT_EQ(readSetting(setting::Nombre), QString());
    EXPECT_EQ(notices.got.size(), 1u);
}

// Something other than a regular file where a write locks the settings
// file ("<file>.lock"): a FIFO, a folder (of the user's, with files in it),
// a link to a FIFO; the settings file there or not yet. A write waited on
// it for ever. Now the first read or write sets it aside, as it is, and
// says where; the setting is stored and the values already stored are kept.
TEST_F(SettingsTest, AnOddLockIsSetAsideAndNothingWaits)
{
    const QString path = settingsFilePath();
    const QString lock = path + QStringLiteral(".lock");
    const QByteArray lockName = QFile::encodeName(lock);
    const struct {
        const char* what;
        std::function<void()> make;
        QString reason;
        int kind;   // what is set aside
    } cases[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(lockName.constData(), 0644), 0); }, platform::notARegularFile(), S_IFIFO},
        {"folder",
         [&] {
             ASSERT_TRUE(QDir().mkpath(lock));
             QFile f(lock + QStringLiteral("/notas.txt"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         platform::isAFolder(), S_IFDIR},
        {"link to a FIFO",
         [&] {
             ASSERT_EQ(::mkfifo(QFile::encodeName(path + ".fifo").constData(), 0644), 0);
             ASSERT_TRUE(QFile::link(path + ".fifo", lock));
         },
         platform::notARegularFile(), S_IFLNK},
    };
    for (const auto& c : cases)
        for (const bool withFile : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (withFile ? ", settings file there" : ", no settings file yet"));
            // What the case before left (its body runs in a process of its own).
            QDir(QFileInfo(path).absolutePath()).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
            if (withFile) {
                QSettings raw(path, QSettings::IniFormat);
                raw.setValue("Preferencias/Lenguaje", "English");
            }
            c.make();
            hang_guard::expectFinishesWithin(10, [&] {
                Notices notices;
                // With a settings file the start only reads; on a first run
                // it stores the working folder at once.
                if (withFile) {
                    EXPECT_EQ(readSetting(setting::Lenguaje), QStringLiteral("English"));
                }
                EXPECT_TRUE(writeSetting(setting::Nombre, QStringLiteral("Obra A")));
                EXPECT_EQ(readSetting(setting::Nombre), QStringLiteral("Obra A"));
                EXPECT_EQ(readSetting(setting::Lenguaje), withFile ? QStringLiteral("English") : QStringLiteral(u"Español"));
                ASSERT_EQ(notices.got.size(), 1u);
                const SettingsNotice& n = notices.got[0];
                EXPECT_EQ(n.kind, SettingsNotice::LockSetAside);
                EXPECT_EQ(n.path, lock);
                EXPECT_EQ(n.reason, c.reason);
                EXPECT_TRUE(n.aside.startsWith(lock + QStringLiteral(".apartado-")));
                EXPECT_EQ(kindOf(n.aside), c.kind);
                if (c.kind == S_IFDIR) {
                    EXPECT_TRUE(QFile::exists(n.aside + QStringLiteral("/notas.txt")));
                }
                EXPECT_EQ(kindOf(lock), 0);
                QSettings raw(path, QSettings::IniFormat);
                EXPECT_EQ(raw.value("Obra/Nombre").toString(), "Obra A");
                QDir(qEnvironmentVariable("HOME")).removeRecursively();
            });
        }
    QDir(QFileInfo(path).absolutePath()).removeRecursively();
}

// An ordinary user whose settings folder is not theirs to rename in, with a
// FIFO as the lock: nothing waits, the value is told as not stored, naming
// the lock, and holds for the run; the next write that can be made stores it.
TEST_F(SettingsTest, ALockThatCannotBeSetAsideKeepsTheValueForTheRunAndTellsIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to make a settings folder of theirs and write in it as the user nobody";
    hang_guard::expectFinishesWithin(10, [&] {
        constexpr uid_t kNobody = 65534;
        // The child's own temporary folder, which an ordinary user can reach.
        const QString config = qEnvironmentVariable("TMPDIR") + QStringLiteral("/config");
        ASSERT_TRUE(QDir().mkpath(config));
        ASSERT_TRUE(QFile::setPermissions(config, QFileDevice::Permissions(0x7755)));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        const QString path = settingsFilePath();
        ASSERT_EQ(path, config + QStringLiteral("/Vericasta 3.ini"));
        const QString lock = path + QStringLiteral(".lock");
        {
            QSettings raw(path, QSettings::IniFormat);
            raw.setValue("Preferencias/Lenguaje", "English");
        }
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
        ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0644), 0);

        Notices notices;
        ASSERT_EQ(::setegid(kNobody), 0);
        ASSERT_EQ(::seteuid(kNobody), 0);
        EXPECT_EQ(readSetting(setting::Lenguaje), QStringLiteral("English"));
        EXPECT_FALSE(writeSetting(setting::Nombre, QStringLiteral("Obra A")));
        EXPECT_FALSE(writeSetting(setting::Unidades, QStringLiteral(" 1")));
        EXPECT_EQ(readSetting(setting::Nombre), QStringLiteral("Obra A"));
        EXPECT_EQ(readSetting(setting::Unidades), QStringLiteral(" 1"));
        ASSERT_EQ(notices.got.size(), 1u);
        EXPECT_EQ(notices.got[0].kind, SettingsNotice::NotWritten);
        EXPECT_EQ(notices.got[0].path, lock);
        EXPECT_EQ(notices.got[0].reason, platform::notARegularFile());
        EXPECT_EQ(kindOf(lock), int(S_IFIFO));
        ASSERT_EQ(::seteuid(0), 0);
        ASSERT_EQ(::setegid(0), 0);

        // The lock gone, the next write stores the values kept out too.
        ASSERT_TRUE(QFile::remove(lock));
        EXPECT_TRUE(writeSetting(setting::Aviso, QStringLiteral("No")));
        QSettings raw(path, QSettings::IniFormat);
        EXPECT_EQ(raw.value("Obra/Nombre").toString(), "Obra A");
        EXPECT_EQ(raw.value("Preferencias/Unidades").toString(), " 1");
        EXPECT_EQ(raw.value("Preferencias/Aviso").toString(), "No");
        EXPECT_EQ(raw.value("Preferencias/Lenguaje").toString(), "English");
        EXPECT_EQ(notices.got.size(), 1u);
    });
}

namespace {

// What QSettings itself makes of `bytes` with `key` set to `value`, and
// what it reads of `readKey`, in a file of its own.
struct AsQSettings {
    QByteArray written;
    QString read;
};
AsQSettings asQSettings(const QByteArray& bytes, const QString& key, const QString& value, const QString& readKey)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("copia.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    AsQSettings result;
    result.read = QSettings(path, QSettings::IniFormat).value(readKey).toString();
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(key, value);
    }
    result.written = testsupport::readBytes(path);
    return result;
}

// A value stored as QSettings stores what it has no text form for.
QByteArray variantLine()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fecha.ini"));
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Preferencias/Fecha"), QDate(2024, 1, 2));
    }
    const QByteArray bytes = testsupport::readBytes(path);
    return bytes.mid(bytes.indexOf("Fecha="));
}

} // namespace

// A settings file as users and other programs leave it: each is written on
// with every value kept, byte for byte as QSettings writes it, and read as
// QSettings reads it. A malformed line used to be able to stop every write.
TEST_F(SettingsTest, AFileOfAnyShapeIsWrittenOnAsQSettingsWritesIt)
{
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"BOM, CR LF, UTF-8 and @Variant",
         "\xEF\xBB\xBF[Preferencias]\r\nLenguaje=English\r\n" + variantLine().replace("\n", "\r\n")
             + "[Obra]\r\nNombre=Espa\xC3\xB1" "a\r\n"},
        {"a section left open", "[Obra\nNombre=Obra A\n[Preferencias]\nLenguaje=English\n"},
        {"a line without '='", "[Preferencias]\nLenguaje=English\nesto no es un valor\n[Obra]\nNombre=Obra A\n"},
    };
    const QString path = settingsFilePath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(c.bytes) == c.bytes.size());
        file.close();
        const AsQSettings expected =
            asQSettings(c.bytes, QStringLiteral("Preferencias/Unidades"), QStringLiteral(" 1"), QStringLiteral("Obra/Nombre"));
        Notices notices;
        EXPECT_EQ(readSetting(setting::Nombre), expected.read);
        EXPECT_EQ(readSetting(setting::Lenguaje), QStringLiteral("English"));
        EXPECT_TRUE(writeSetting(setting::Unidades, QStringLiteral(" 1")));
        EXPECT_EQ(testsupport::readBytes(path), expected.written);
        EXPECT_EQ(readSetting(setting::Nombre), expected.read);
        EXPECT_TRUE(notices.got.empty());
    }
}

// A settings file as the earlier platform wrote it, in Windows-1252 (with a
// byte-order mark an editor put before it, too), is read as such: "Café",
// the language "Español" and the folder "Obras Año". So is one in UTF-8 but
// for a line of Windows-1252 (the earlier file, later edited in an editor
// that writes UTF-8): each line is read as what it is written in. The first
// write stores it in UTF-8, every value kept, as QSettings stores the same
// file written in UTF-8, after it keeps a copy of the file as it was beside
// it, and says so once. The accented letters used to be read as others and
// stored lost, and the language named a pack that is not there; the mixed
// file was read whole as Windows-1252 ("CafÃ©"), its folder lost.
TEST_F(SettingsTest, AWindows1252FileIsReadAsSuchAndKept)
{
    const QByteArray inUtf8 =
        "[Preferencias]\r\nLenguaje=Espa\xC3\xB1ol\r\n[Obra]\r\nNombre=Caf\xC3\xA9\r\nDirectorio=/home/ana/Obras A\xC3\xB1o\r\n";
    const QByteArray earlier = "[Preferencias]\r\nLenguaje=Espa\xF1ol\r\n[Obra]\r\nNombre=Caf\xE9\r\nDirectorio=/home/ana/Obras A\xF1o\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"as written", earlier},
        {"after a byte-order mark", "\xEF\xBB\xBF" + earlier},
        {"UTF-8 but for one line",
         "[Preferencias]\r\nLenguaje=Espa\xC3\xB1ol\r\n[Obra]\r\nNombre=Caf\xE9\r\nDirectorio=/home/ana/Obras A\xC3\xB1o\r\n"},
    };
    const QString path = settingsFilePath();
    const QString config = QFileInfo(path).absolutePath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(config).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(config));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.bytes) == c.bytes.size());
        }
        Notices notices;
        EXPECT_EQ(readSetting(setting::Lenguaje), QStringLiteral(u"Español"));
        EXPECT_EQ(readSetting(setting::Nombre), QStringLiteral(u"Café"));
        EXPECT_EQ(readSetting(setting::Directorio), QStringLiteral(u"/home/ana/Obras Año"));
        EXPECT_TRUE(notices.got.empty());
        EXPECT_EQ(testsupport::readBytes(path), c.bytes);

        EXPECT_TRUE(writeSetting(setting::Unidades, QStringLiteral(" 1")));
        ASSERT_EQ(notices.got.size(), 1u);
        const SettingsNotice& n = notices.got[0];
        EXPECT_EQ(n.kind, SettingsNotice::CopyKept);
        EXPECT_EQ(n.path, path);
        EXPECT_TRUE(n.aside.startsWith(path + QStringLiteral(".apartado-")));
        EXPECT_EQ(testsupport::readBytes(n.aside), c.bytes);
        EXPECT_EQ(testsupport::readBytes(path),
                  asQSettings(inUtf8, QStringLiteral("Preferencias/Unidades"), QStringLiteral(" 1"), QString()).written);

        // Nothing more is copied or said; the next start reads it alike.
        EXPECT_TRUE(writeSetting(setting::Aviso, QStringLiteral("No")));
        resetSettingsState();
        EXPECT_EQ(readSetting(setting::Nombre), QStringLiteral(u"Café"));
        EXPECT_EQ(readSetting(setting::Directorio), QStringLiteral(u"/home/ana/Obras Año"));
        EXPECT_EQ(notices.got.size(), 1u);
        EXPECT_EQ(QDir(config).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
    }
}

// The size the store reads a file at and the size a write makes it up to
// agree to the byte: a file one byte under, at and over the limit is stored
// by the write that makes it and read at the next start, or refused (the
// file kept as it was) and, found there, set aside.
TEST_F(SettingsTest, WritesAndReadsAgreeOnTheSizeLimit)
{
    const QByteArray before =
        "[Preferencias]\nLenguaje=English\n[Relleno]\nk=" + QByteArray(MaxSettingsBytes - 2000, 'a') + "\n";
    const QString path = settingsFilePath();
    const QString key = QStringLiteral("Obra/Nombre");
    // Each letter of a name makes the file written one byte longer.
    const qsizetype withOneLetter = asQSettings(before, key, QStringLiteral("x"), key).written.size();
    for (const qint64 size : {MaxSettingsBytes - 1, MaxSettingsBytes, MaxSettingsBytes + 1}) {
        SCOPED_TRACE(size - MaxSettingsBytes);
        const bool fits = size <= MaxSettingsBytes;
        const QString name(size - withOneLetter + 1, u'x');
        const QByteArray after = asQSettings(before, key, name, key).written;
        ASSERT_EQ(after.size(), size);

        // Made by a write.
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(before) == before.size());
        }
        {
            Notices notices;
            EXPECT_EQ(writeSetting(setting::Nombre, name), fits);
            EXPECT_TRUE(testsupport::readBytes(path) == (fits ? after : before));
            EXPECT_EQ(notices.got.size(), fits ? 0u : 1u);
        }
        {
            Notices nextStart;
            EXPECT_EQ(readSetting(setting::Nombre), fits ? name : QString());
            EXPECT_EQ(readSetting(setting::Lenguaje), QStringLiteral("English"));
            EXPECT_TRUE(nextStart.got.empty());
        }

        // Found there.
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(after) == after.size());
        }
        Notices nextStart;
        EXPECT_EQ(readSetting(setting::Nombre), fits ? name : QString());
        ASSERT_EQ(nextStart.got.size(), fits ? 0u : 1u);
        if (!fits) {
            EXPECT_EQ(nextStart.got[0].kind, SettingsNotice::SetAside);
            EXPECT_EQ(nextStart.got[0].reason, SettingsNotice::tooLargeReason());
            EXPECT_TRUE(QFile::remove(nextStart.got[0].aside));
        }
    }
}

// Another program rewrites the settings file in place (the same file, the
// same device and inode): what it wrote is what is read next.
TEST_F(SettingsTest, AFileRewrittenInPlaceIsReadAgain)
{
    ASSERT_TRUE(writeSetting(setting::Nombre, QStringLiteral("Obra A")));
    EXPECT_EQ(readSetting(setting::Nombre), QStringLiteral("Obra A"));
    const QByteArray name = QFile::encodeName(settingsFilePath());
    struct stat before {}, after {};
    ASSERT_EQ(::stat(name.constData(), &before), 0);
    {
        QFile file(settingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Obra]\nNombre=Obra BB\n");
    }
    ASSERT_EQ(::stat(name.constData(), &after), 0);
    ASSERT_EQ(after.st_dev, before.st_dev);
    ASSERT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(readSetting(setting::Nombre), QStringLiteral("Obra BB"));
}

// The notices of the start wait for the handler, and are handed to it once,
// however often it is installed (the start-up window installs it again each
// time it closes, as after "Acerca de"); one given while it is installed is
// told at once, and not again.
TEST_F(SettingsTest, NoticesAreGivenOnceHoweverOftenTheHandlerIsInstalled)
{
    const QString path = settingsFilePath();
    for (const bool givenBefore : {true, false}) {
        SCOPED_TRACE(givenBefore ? "given before the handler is installed" : "given while it is installed");
        resetSettingsState();
        setSettingsNoticeHandler({});
        std::vector<SettingsNotice> got;
        const auto install = [&got] { setSettingsNoticeHandler([&got](const SettingsNotice& n) { got.push_back(n); }); };
        if (!givenBefore)
            install();
        ASSERT_TRUE(QDir().mkpath(path));
        EXPECT_EQ(readSetting(setting::Nombre), QString());
        EXPECT_EQ(got.size(), givenBefore ? 0u : 1u);
        for (int installed = 0; installed < 3; ++installed)
            install();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].kind, SettingsNotice::SetAside);
        setSettingsNoticeHandler({});
        resetSettingsState();
        QDir(got[0].aside).removeRecursively();
    }
}
