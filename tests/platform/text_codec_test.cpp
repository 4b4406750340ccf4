#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/platform_printers.h"

using namespace platform;

TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decodeCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encodeCp1252(text), all);
}

TEST(Cp1252, MapsTheHighCharactersAndReplacesWhatItLacks)
{
    EXPECT_EQ(decodeCp1252("\x80\x93\x94\x9F\xF1\xBA"), QStringLiteral(u"€“”Ÿñº"));
    EXPECT_EQ(encodeCp1252(u"Año · €"), QByteArray("A\xF1o \xB7 \x80"));
    // Characters outside the code page, a surrogate pair among them, give one "?" each.
    EXPECT_EQ(encodeCp1252(u"a\u0100b\U0001F600c\u0080"), QByteArray("a?b?c?"));
}

TEST(Cp1252, NamesEachCharacterItLacksOnceInTheOrderTyped)
{
    EXPECT_EQ(cp1252Unstorable(u"γ ≤ → γ, ≤"), QStringLiteral(u"γ≤→"));
    // A character beyond the 16-bit range stays whole; a typed "?" is no loss.
    EXPECT_EQ(cp1252Unstorable(u"a\U0001F600b?\u0100"), QStringLiteral(u"\U0001F600\u0100"));
    EXPECT_EQ(cp1252Unstorable(u"Año · € “ok” µ²"), QString());
    EXPECT_EQ(cp1252Unstorable(u""), QString());
}

TEST(TextFile, LinesEndWithCrLfAndReadBackWithEitherEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DESCR.~CE");
    writeTextLines(path, {QStringLiteral(u"Línea uno"), QString(), QStringLiteral("tres")});
    EXPECT_EQ(readFileBytes(path), QByteArray("L\xEDnea uno\r\n\r\ntres\r\n"));
    EXPECT_EQ(readTextLines(dir.filePath("descr.~ce")),
              (QStringList{QStringLiteral(u"Línea uno"), QString(), QStringLiteral("tres")}));

    const struct { const char* text; QStringList lines; } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r\r\n", {"a\r"}},   // only one CR belongs to the line end
        {"\n", {""}},
        {"\r\n\n", {"", ""}},
        {"a\r", {"a"}},         // the last line too
        {"a\rb\r", {"a\rb"}},   // CR alone ends no line
        {"\n\r\n", {"", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

// The lines joined by CR LF come out as joining what splitLines gives would,
// for every mix of line ends, at the start, the middle and the end.
TEST(TextFile, LinesJoinedByCrLfAreTheSplitLinesJoined)
{
    const char* const ends[] = {"", "\n", "\r", "\r\n", "\r\r\n", "\n\r", "\n\n", "\r\n\r\n"};
    for (const char* before : ends)
        for (const char* between : ends)
            for (const char* after : ends) {
                for (const char* word : {"", "a"}) {
                    const QString text = QString::fromLatin1(before) + QLatin1String(word) + QLatin1String(between)
                        + QLatin1String(word) + QLatin1String(after);
                    EXPECT_EQ(linesJoinedByCrLf(text), splitLines(text).join(QStringLiteral("\r\n")))
                        << qPrintable(QString(text).replace(u'\r', u'R').replace(u'\n', u'N'));
                }
            }
}

TEST(TextFile, ByteOrderMarkAtTheStartIsSkipped)
{
    EXPECT_EQ(decodeTextFile("\xEF\xBB\xBF" "a\xF1o"), QStringLiteral(u"año"));
    EXPECT_EQ(decodeTextFile("a\xEF\xBB\xBF"), QStringLiteral(u"aï»¿"));   // only at the start
    EXPECT_EQ(decodeTextFile("\xEF\xBB"), QStringLiteral(u"ï»"));
    QTemporaryDir dir;
    writeFileAtomically(dir.filePath("x.txt"), "\xEF\xBB\xBF" "uno\r\ndos\r\n");
    EXPECT_EQ(readTextLines(dir.filePath("x.txt")), (QStringList{"uno", "dos"}));
}

TEST(TextFile, MissingFileIsError53)
{
    QTemporaryDir dir;
    try {
        readTextFile(dir.filePath("nada.txt"));
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number, 53);
    }
}
