// Every message number the program shows must have a Spanish text. When a
// window starts showing a number, add it to its area's list below; new
// messages take the next free number from 1901 (python3 lng/msgtool.py free).
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/Messages.h"
#include "core/language/CargaMensajes.h"
#include "core/language/PackFiles.h"
#include "support/language_support.h"

using namespace language_support;

namespace {

struct Area {
    const char* name;
    std::vector<int> numbers;
};

std::vector<int> range(int first, int last)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

std::vector<int> join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<Area>& areas()
{
    static const std::vector<Area> list = {
        {"storey names", {1, 2, 3, 17}},
        {"element table", join({{145, 898, 1188}, range(181, 201), range(953, 961)})},
        {"shared routines", {32, 33, 34, 159, 160, 161, 162, 163, 164, 165, 166, 167, 171, 172, 173, 174, 180, 667, 668, 669, 1355}},
        {"start-up and main window", join({range(136, 153), {157, 158, 178, 179, 984, 985, 986, 987, 988, 989, 1292, 1307, 1923, 1924}})},
        {"project dialogs and viewers", join({range(202, 211), {249}})},
        {"update check", range(1283, 1291)},
        {"building data", join({{134, 250}, range(252, 271), {274, 884}, range(886, 896), {1089, 1269, 1270}})},
        {"use categories", range(1036, 1045)},
        {"timber classes", range(696, 704)},
        {"actions", join({{29, 48, 57, 84}, range(990, 998), range(1046, 1058), range(1115, 1128), {1140, 1301, 1302, 1303}})},
        {"soil", join({{9}, range(1000, 1030), range(1170, 1175), {1219, 1220, 1221}})},
        {"material tools", join({{169}, range(1250, 1258), range(1060, 1073), range(1274, 1282)})},
        {"concrete and steel members", join({range(10, 13), {15, 16}, range(18, 23), {706, 903, 904, 982, 983}})},
        {"foundations and walls", {782, 1105, 1106, 1107, 1920, 1921, 1922}},
        {"added by this program", {1901, 1902, 1903, 1904, 1905, 1906, 1907, 1908, 1909, 1910, 1911, 1912, 1913, 1914, 1915, 1916}},
        {"main window, dialogs and viewers", {1926, 1927, 1928}},
        {"listings and annex", join({range(212, 248), range(965, 976), {883, 899, 900, 901, 902, 1296, 1297}})},
    };
    return list;
}

QStringList spanishLines()
{
    return packLines(readFile(sourceRoot() + QStringLiteral("/lng/Español/MsgVericasta.txt")));
}

TEST(SpanishPack, EveryUsedNumberHasAText)
{
    const QStringList lines = spanishLines();
    ASSERT_EQ(lines.size(), core::MessageTable::Count);
    for (const Area& area : areas())
        for (int n : area.numbers)
            EXPECT_FALSE(lines[n - 1].trimmed().isEmpty()) << area.name << ": message " << n;
}

TEST(SpanishPack, FileIsWindows1252WithCrLf)
{
    const QByteArray bytes = readFile(sourceRoot() + QStringLiteral("/lng/Español/MsgVericasta.txt"));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), core::MessageTable::Count);
    EXPECT_EQ(bytes.count('\r'), core::MessageTable::Count);
    EXPECT_EQ(bytes.count('\n'), core::MessageTable::Count);
    for (char undefined : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
        EXPECT_FALSE(bytes.contains(undefined)) << "byte not in Windows-1252";
    // Stored as 8-bit text, not UTF-8: "ó" is one byte.
    EXPECT_TRUE(bytes.contains("\xF3"));
    EXPECT_FALSE(bytes.contains("\xC3\xB3"));
}

// Texts that are joined with other pieces: the join must read as one sentence.
TEST(SpanishPack, ComposedTextsJoinCleanly)
{
    const QStringList m = spanishLines();
    auto msg = [&](int n) { return m[n - 1]; };
    // The concrete tool tells normal hardening by this exact word.
    EXPECT_EQ(msg(169), QStringLiteral("normal"));
    EXPECT_NE(msg(1258), msg(169));

    // Followed directly by a title, a path, a folder or a number.
    for (int n : {10, 33, 147, 159, 173, 204, 205, 206, 207, 208, 249, 890, 1001, 1010, 1011, 1012, 1283})
        EXPECT_TRUE(msg(n).endsWith(QLatin1Char(' ')) || msg(n).endsWith(QLatin1Char('\'')))
            << "message " << n << " needs a separator at its end";
    // Followed by a number text that brings its own blank, or by "-1".
    for (int n : {1, 3, 32, 260, 998, 1140, 1292})
        EXPECT_FALSE(msg(n).endsWith(QLatin1Char(' '))) << "message " << n;
    // Appended after a number.
    for (int n : {57, 213, 1284})
        EXPECT_TRUE(msg(n).startsWith(QLatin1Char(' '))) << "message " << n;

    EXPECT_EQ(msg(1) + QStringLiteral(" 2"), QStringLiteral("Planta 2"));
    EXPECT_EQ(msg(173) + QStringLiteral("V1") + QStringLiteral("?"), QStringLiteral("¿Desea enviar a la papelera el elemento V1?"));
    EXPECT_EQ(msg(1292) + QStringLiteral(" Vericasta 3"), QStringLiteral("Obras Vericasta 3"));
    EXPECT_EQ(msg(214).left(1), QStringLiteral("¿"));
    EXPECT_EQ(msg(12).left(1), QStringLiteral("¿"));

    // The element-code box lists each code once, in alphabetical order.
    const int codes[] = {216, 217, 218, 219, 220, 965, 221, 966, 974, 222, 223, 967, 224, 225, 975, 968,
                         969, 226, 227, 976, 970, 228, 971, 229, 230, 231, 232, 233, 234, 972, 973};
    std::set<QString> seen;
    QString previous;
    for (int n : codes) {
        const QString code = msg(n).left(2);
        EXPECT_TRUE(seen.insert(code).second) << "code " << code.toStdString() << " twice";
        EXPECT_LT(previous, code);
        previous = code;
    }
    EXPECT_EQ(seen.size(), 31u);
}

TEST(TestPack, LineNIsMN)
{
    const QStringList lines =
        packLines(readFile(sourceRoot() + QStringLiteral("/tests/fixtures/lng/Test/MsgVericasta.txt")));
    ASSERT_EQ(lines.size(), core::MessageTable::Count);
    for (int n = 1; n <= core::MessageTable::Count; ++n)
        ASSERT_EQ(lines[n - 1], QStringLiteral("M%1").arg(n));
}

} // namespace
