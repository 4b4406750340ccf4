// The joist line and the joist type file: the design sheet's line character
// for character and back, names, zeros and negatives; reading line n;
// rewriting the lines of one name while every other byte stays; failed
// rewrites; and the example file the program folder is seeded with.
#include "building/common/JoistFile.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ProgramFolder.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Cp1252.h"
#include "support/language_support.h"
#include "support/files_Bytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace building;

namespace {

const FichaVigueta kDesign{"V1",   "1075502", "3.75",  "19.61", "8701",  "5373",  "8.59",
                           "9.33", "11.79",   "18.68", "13.19", "26.39", "137.26"};
const QString kDesignLine = QStringLiteral(
    "    V1        1075502   3.75   19.61   8701   5373    8.59    9.33   11.79   18.68   13.19   26.39   137.26");

using testsupport::readBytes;
using testsupport::writeBytes;

QString lineOf(const char* name, const char* first)
{
    FichaVigueta s = kDesign;
    s[0] = QString::fromLatin1(name);
    s[1] = QString::fromLatin1(first);
    return LineaVigueta(s);
}

struct JoistFile : ::testing::Test {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("Viguetas"));
    ~JoistFile() override { platform::setWriteFailureHook({}); }
};

} // namespace

TEST(JoistLine, DesignSheetCharacterForCharacterAndBack)
{
    platform::setDecimalSeparator(QStringLiteral(","));
    const QString line = LineaVigueta(kDesign);
    EXPECT_EQ(line.size(), 107);
    EXPECT_EQ(line, kDesignLine);
    EXPECT_EQ(CamposVigueta(line), kDesign);
    platform::setDecimalSeparator(QString());
}

TEST(JoistLine, NamesNegativesCommasAndZeros)
{
    struct Case {
        const char* what;
        int box;
        const char* text;
        int from, length;   // where its column lies (from 0)
        const char* column;
    };
    const Case cases[] = {
        {"inner blanks", 0, " A 12 ", 4, 7, "A_12   "},
        {"name cut", 0, "ABCDEFGHIJ", 4, 7, "ABCDEFG"},
        {"negative", 3, "-19.61", 29, 7, "  19.61"},
        {"comma", 2, "3,5", 22, 6, "  3.50"},
        {"zero without decimals", 4, "0", 37, 6, "     0"},
        {"text that is no number", 5, "abc", 44, 6, "     0"},
    };
    for (const Case& c : cases) {
        FichaVigueta s = kDesign;
        s[std::size_t(c.box)] = QString::fromLatin1(c.text);
        const QString line = LineaVigueta(s);
        EXPECT_EQ(line.size(), 107) << c.what;
        EXPECT_EQ(line.mid(c.from, c.length), QString::fromLatin1(c.column)) << c.what;
        // Every value reads back into its own box.
        const FichaVigueta back = CamposVigueta(line);
        for (int k = 0; k < 13; ++k) {
            if (k == c.box)
                continue;
            EXPECT_EQ(back[std::size_t(k)], kDesign[std::size_t(k)]) << c.what << " box " << k;
        }
        EXPECT_FALSE(back[12].isEmpty()) << c.what;
    }
    EXPECT_EQ(CamposVigueta(QStringLiteral("  A_12  5  ")), (FichaVigueta{"A_12", "5"}));
}

TEST_F(JoistFile, ReadsLineNOrTheLastAndNothingFromAMissingOrEmptyFile)
{
    QByteArray bytes;
    for (int n = 1; n <= 10; ++n)
        bytes += platform::encodeCp1252(lineOf(QByteArray("V" + QByteArray::number(n)).constData(), "1000")) + "\r\n";
    writeBytes(file, bytes);
    EXPECT_EQ(CamposVigueta(*LeeLineaViguetas(file, 1))[0], "V1");
    EXPECT_EQ(CamposVigueta(*LeeLineaViguetas(file, 7))[0], "V7");
    EXPECT_EQ(CamposVigueta(*LeeLineaViguetas(file, 12))[0], "V10");
    EXPECT_EQ(CamposVigueta(*LeeLineaViguetas(dir.filePath("viguetas"), 2))[0], "V2");   // any case

    EXPECT_FALSE(LeeLineaViguetas(dir.filePath("Otro"), 1));
    writeBytes(file, {});
    EXPECT_FALSE(LeeLineaViguetas(file, 1));
    writeBytes(file, "    V1 1\n    V2 2");   // bare line feeds, no end at the last line
    EXPECT_EQ(CamposVigueta(*LeeLineaViguetas(file, 5))[1], "2");
}

TEST_F(JoistFile, RewritesEveryLineOfTheNameAndKeepsEveryOtherByte)
{
    const QByteArray v1 = platform::encodeCp1252(lineOf("V1", "1000"));
    const QByteArray other = "  V2   texto libre \xe1 con tildes  ";   // not in the program's layout
    const QByteArray lower = platform::encodeCp1252(lineOf("v1", "3000"));
    const QByteArray original = v1 + "\r\n" + other + "\r\n" + v1 + "\n" + lower + "\r\n\r\n" + "    V_3 9";
    writeBytes(file, original);
    const QString renewed = lineOf("V1", "2222");

    EXPECT_EQ(GuardaLineaViguetas(file, QStringLiteral("V1"), renewed), GuardadoViguetas::Hecho);
    const QByteArray line = platform::encodeCp1252(renewed);
    EXPECT_EQ(readBytes(file), line + "\r\n" + other + "\r\n" + line + "\n" + lower + "\r\n\r\n" + "    V_3 9");
    EXPECT_EQ(readBytes(RutaCopiaViguetas(file)), original);

    // Names match exactly: no blank inside, same case; an empty name matches no line.
    for (const char* key : {"V 1", "v", "", "V1 "}) {
        const QByteArray before = readBytes(file);
        EXPECT_EQ(GuardaLineaViguetas(file, QString::fromLatin1(key), lineOf("X", "1")), GuardadoViguetas::Hecho);
        EXPECT_EQ(readBytes(file), before) << key;
    }
    EXPECT_EQ(GuardaLineaViguetas(file, QStringLiteral("V_3"), lineOf("V_3", "3")), GuardadoViguetas::Hecho);
    EXPECT_TRUE(readBytes(file).endsWith(platform::encodeCp1252(lineOf("V_3", "3"))));
}

TEST_F(JoistFile, AFailedRewriteLeavesTheFileAsItWas)
{
    const QByteArray original = platform::encodeCp1252(lineOf("V1", "1000")) + "\r\n";
    writeBytes(file, original);
    platform::setWriteFailureHook([this](const QString& path) { return path == file; });
    EXPECT_EQ(GuardaLineaViguetas(file, QStringLiteral("V1"), lineOf("V1", "5")), GuardadoViguetas::FalloEscritura);
    EXPECT_EQ(readBytes(file), original);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Viguetas"});

    // The backup alone failing: the new content stands, the failure is told.
    platform::setWriteFailureHook([this](const QString& path) { return path != file; });
    EXPECT_EQ(GuardaLineaViguetas(file, QStringLiteral("V1"), lineOf("V1", "5")), GuardadoViguetas::FalloCopia);
    EXPECT_EQ(readBytes(file), platform::encodeCp1252(lineOf("V1", "5")) + "\r\n");

    platform::setWriteFailureHook({});
    EXPECT_EQ(GuardaLineaViguetas(dir.filePath("Nada"), QStringLiteral("V1"), lineOf("V1", "5")),
              GuardadoViguetas::SinFichero);
    EXPECT_FALSE(QFile::exists(dir.filePath("Nada")));
    writeBytes(dir.filePath("Vacio"), {});
    EXPECT_EQ(GuardaLineaViguetas(dir.filePath("Vacio"), QStringLiteral("V1"), lineOf("V1", "5")),
              GuardadoViguetas::SinFichero);
    EXPECT_TRUE(readBytes(dir.filePath("Vacio")).isEmpty());
}

TEST(JoistExample, TheShippedExampleIsInTheProgramsLayoutAndSeedsTheProgramFolder)
{
    const QString source = language_support::sourceRoot() + QStringLiteral("/data/Viguetas");
    const QString text = platform::decodeCp1252(readBytes(source));
    const QStringList rows = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 12);
    for (int n = 0; n < 12; ++n) {
        const FichaVigueta sheet = CamposVigueta(rows[n]);
        EXPECT_EQ(sheet[0], QStringLiteral("Ej_V%1").arg(n + 1));   // marked as an example
        EXPECT_EQ(LineaVigueta(sheet), rows[n]);
    }

    // Without VERICASTA_HOME the per-user program folder receives it at its top.
    const QByteArray savedHome = qgetenv("VERICASTA_HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    QTemporaryDir data;
    qunsetenv("VERICASTA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const QString folder = platform::programFolder();
    EXPECT_EQ(readBytes(folder + "/Viguetas"), readBytes(source));
    EXPECT_EQ(platform::programFile(QStringLiteral("VIGUETAS")), folder + "/Viguetas");
    // A file the user changed is never seeded over.
    writeBytes(folder + "/Viguetas", "    Mia 1\r\n");
    platform::programFolder();
    EXPECT_EQ(readBytes(folder + "/Viguetas"), "    Mia 1\r\n");
    qputenv("VERICASTA_HOME", savedHome);
    qputenv("XDG_DATA_HOME", savedData);
}
