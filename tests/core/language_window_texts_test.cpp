/*
 * Checks how window texts are read from a pack's LngForms.txt and handed to a window.
 * SeccionVentana finds the section headed by the window's name and turns its tab-separated lines
 * into a caption and a list of control texts; AplicaTextos and TraduceForm pass these to a window
 * and count those it refuses. A fake window records what arrives, so no real forms are needed. The
 * parsing tests work on lists of lines, the PackTranslation tests on files written to disk, and
 * the last test on the Spanish file in the source tree.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/language/PackFiles.h"
#include "core/language/TraduceForm.h"
#include "support/language_support.h"

using core::DestinoTexto;
using namespace language_support;

namespace {

// A window that records what it is given and knows only the controls listed.
class FakeWindow : public core::VentanaTraducible {
public:
    explicit FakeWindow(QString name, std::vector<QString> controls = {}) : name(std::move(name)), controls(std::move(controls)) {}
    QString nombreVentana() const override { return name; }
    void ponCaption(const QString& text) override { caption = text; }
    // Returns false for a control not in the list, which is what AplicaTextos counts as skipped.
    // Names are compared without regard to case, so "label2" in the list accepts "Label2" from the
    // file.
    bool aplica(const core::TextoControl& t) override
    {
        for (const QString& control : controls)
            if (control.compare(t.control, Qt::CaseInsensitive) == 0) {
                applied.push_back(t);
                return true;
            }
        return false;
    }

    QString name;
    std::vector<QString> controls;
    // Starts as a design-time text, so a test can tell a caption that was never set from one set
    // to something else.
    QString caption = QStringLiteral("diseño");
    std::vector<core::TextoControl> applied;
};

QStringList lines(std::initializer_list<const char*> text)
{
    QStringList out;
    for (const char* line : text)
        out << QString::fromUtf8(line);
    return out;
}

// Gives an empty list both when the section is missing and when it sets no controls, so callers
// check the size before they index the result.
std::vector<core::TextoControl> section(std::initializer_list<const char*> text, const char* window = "W")
{
    const auto found = core::SeccionVentana(lines(text), QString::fromUtf8(window));
    return found ? found->controles : std::vector<core::TextoControl>{};
}

TEST(WindowTexts, HeadingIsMatchedExactlyAndMayComeLate)
{
    // Three sections, two of whose names differ only in case. Finding "Obras" under Menu shows
    // that neither the earlier Label1 of Splash nor the section "menu" was taken.
    const QStringList file = lines({
        "Splash [Form]", ".Caption\tInicio", "Label1 [Label]\t.Caption\tno", "",
        "menu [Form]", ".Caption\tminúsculas", "",
        "Menu [Form]", ".Caption\tVericasta 3", "Label1 [Label]\t.Caption\tObras", "",
    });
    const auto menu = core::SeccionVentana(file, QStringLiteral("Menu"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->caption, QStringLiteral("Vericasta 3"));
    ASSERT_EQ(menu->controles.size(), 1u);
    EXPECT_EQ(menu->controles[0].valor, QStringLiteral("Obras"));

    EXPECT_FALSE(core::SeccionVentana(file, QStringLiteral("MENU")));
    // "[Form]" needs a line longer than six characters and a name before it.
    EXPECT_FALSE(core::SeccionVentana(lines({"[Form]", ".Caption\tx"}), QString()));
}

TEST(WindowTexts, FirstLineOtherThanCaptionIsSkipped)
{
    // The line right after the heading is reserved for the caption. Label1 stands there, so its
    // text is lost and the caption stays unset, but reading goes on with Label2.
    const auto found = core::SeccionVentana(
        lines({"W [Form]", "Label1 [Label]\t.Caption\tperdida", "Label2 [Label]\t.Caption\tdos"}), QStringLiteral("W"));
    ASSERT_TRUE(found);
    EXPECT_FALSE(found->caption);
    ASSERT_EQ(found->controles.size(), 1u);
    EXPECT_EQ(found->controles[0].control, QStringLiteral("Label2"));
}

TEST(WindowTexts, WhatEachTypeSets)
{
    // One control line and what it should become. When applies is false the line must yield
    // nothing, and destino and item are not looked at.
    struct Case {
        const char* line;
        bool applies;
        DestinoTexto destino;
        int item;
    };
    // For list items, columns and tabs the item number comes from the digits after the property's
    // first letter, so ".L2" gives item 2. These need a count in parentheses after the type, while
    // a tooltip on the same ComboBox does not. A TabStrip also heeds the letter: v sets the
    // caption, t the tooltip, and x is refused.
    const Case cases[] = {
        {"L [Label]\t.Caption\tv", true, DestinoTexto::Caption, 0},
        {"B [UCButton]\t.Tooltip\tv", true, DestinoTexto::ToolTip, 0},
        {"F [UCframe]\t.Text\tv", false, {}, 0},
        {"M [Menu]\t.Cualquiera\tv", true, DestinoTexto::Caption, 0},
        {"D [DirListBox]\t.Caption\tv", true, DestinoTexto::ToolTip, 0},
        {"T [TextBox]\t.Text\tv", true, DestinoTexto::Text, 0},
        {"R [RichTextBox]\t.Tooltip\tv", true, DestinoTexto::ToolTip, 0},
        {"T [TextBox]\t.Caption\tv", false, {}, 0},
        {"C [ComboBox]\t.L2\tv", false, {}, 0},               // no count word
        {"C [ComboBox] (0)\t.L2\tv", false, {}, 0},           // count below 1
        {"C [ComboBox] (3)\t.L2\tv", true, DestinoTexto::ListItem, 2},
        {"C [ComboBox]\t.Tooltip\tv", true, DestinoTexto::ToolTip, 0},
        {"Lb [ListBox] (2)\t.x1\tv", true, DestinoTexto::ListItem, 1},
        {"V [ListView] (4)\t.C3\tv", true, DestinoTexto::ColumnHeader, 3},
        {"S [TabStrip] (2)\t.v1\tv", true, DestinoTexto::TabCaption, 1},
        {"S [TabStrip] (2)\t.t1\tv", true, DestinoTexto::TabToolTip, 1},
        {"S [TabStrip]\t.v1\tv", false, {}, 0},
        {"S [TabStrip] (2)\t.x1\tv", false, {}, 0},
        {"P [PictureBox]\t.Caption\tv", false, {}, 0},
        {"L [label]\t.Caption\tv", false, {}, 0},              // types compared exactly
    };
    for (const Case& c : cases) {
        // The case goes on the third line, because the second is reserved for the caption and
        // would be skipped.
        const auto texts = section({"W [Form]", ".Caption\tc", c.line});
        SCOPED_TRACE(c.line);
        // The size is asserted before texts[0] is read, as an unexpectedly empty list would
        // otherwise be indexed out of range.
        ASSERT_EQ(texts.size(), c.applies ? 1u : 0u);
        if (c.applies) {
            EXPECT_EQ(texts[0].destino, c.destino);
            EXPECT_EQ(texts[0].item, c.item);
            EXPECT_EQ(texts[0].valor, QStringLiteral("v"));
        }
    }
}

TEST(WindowTexts, ContinuationLinesKeepTheLastHeader)
{
    const auto texts = section({
        "W [Form]", ".Caption\tc",
        "TxtQ(3) [TextBox]\t.Text\tuno",
        "\t.Tooltip\tayuda",
        "Cmb [ComboBox] (2)\t.Tooltip\tlista",
        "\t.L0\tprimero",
        "\t.L1\tsegundo",
        "Otro [ComboBox]\t.Tooltip\tsin cuenta",
        "\t.L0\tno se aplica",
    });
    // Seven lines follow the caption and the last one is dropped. Its header, Otro, has no count,
    // and the count 2 of Cmb must not carry over to it.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[1].control, QStringLiteral("TxtQ"));
    // A number right after the control's name is its index in a control array, so "TxtQ(3)" gives
    // name TxtQ and index 3. The "(2)" after Cmb's type is an item count instead, which is why its
    // index is -1, meaning none.
    EXPECT_EQ(texts[1].index, 3);
    EXPECT_EQ(texts[1].destino, DestinoTexto::ToolTip);
    EXPECT_EQ(texts[3].valor, QStringLiteral("primero"));
    EXPECT_EQ(texts[4].item, 1);
    EXPECT_EQ(texts[5].valor, QStringLiteral("sin cuenta"));
    EXPECT_EQ(texts[2].index, -1);
}

TEST(WindowTexts, EmptyLineEndsTheSection)
{
    // The fourth line holds just a tab and still ends the section, so B is not read although it
    // comes before the next heading.
    const auto texts = section({
        "W [Form]", ".Caption\tc", "A [Label]\t.Caption\tsí", "\t", "B [Label]\t.Caption\tno",
        "X [Form]", ".Caption\tx", "C [Label]\t.Caption\tno",
    });
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].control, QStringLiteral("A"));
}

TEST(WindowTexts, ValuesMayBeEmptyOrHoldBlanks)
{
    const auto found = core::SeccionVentana(
        lines({"W [Form]", ".Caption\tElegir idioma ", "A [Label]\t.Caption\t", "B [Label]\t.Caption\t  x  y"}),
        QStringLiteral("W"));
    ASSERT_TRUE(found);
    // The trailing blank belongs to the value: values are kept untrimmed, as the leading and inner
    // blanks of B show too.
    EXPECT_EQ(found->caption, QStringLiteral("Elegir idioma "));
    ASSERT_EQ(found->controles.size(), 2u);
    EXPECT_EQ(found->controles[0].valor, QString());
    EXPECT_EQ(found->controles[1].valor, QStringLiteral("  x  y"));
}

TEST(WindowTexts, TextsForMissingControlsAreSkippedAndTheRestApplied)
{
    FakeWindow window(QStringLiteral("W"), {QStringLiteral("label2")});
    const int skipped = core::AplicaTextos(window, lines({
        "W [Form]", ".Caption\tTítulo", "Falta [Label]\t.Caption\tx", "Label2 [Label]\t.Caption\tdos",
    }));
    // "Falta" is unknown to the window and counts as one skipped text. It comes first in the file,
    // so this also shows that a refusal does not stop the texts after it.
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(window.caption, QStringLiteral("Título"));
    ASSERT_EQ(window.applied.size(), 1u);
    EXPECT_EQ(window.applied[0].valor, QStringLiteral("dos"));
}

// With the language setting forgotten, TraduceForm falls back to the Español folder, which is
// where these tests write their files.
class PackTranslation : public ::testing::Test {
protected:
    void SetUp() override { removePacks(); forgetLanguageSetting(); }
    void TearDown() override { removePacks(); forgetLanguageSetting(); }
};

TEST_F(PackTranslation, WithoutWindowTextFileOrSectionNothingChanges)
{
    FakeWindow window(QStringLiteral("W"), {QStringLiteral("A")});
    // No pack exists yet, so the window must keep its design text. The second call finds a file,
    // but one with no section for W, although it does name a control A that the window knows.
    core::TraduceForm(window);
    EXPECT_EQ(window.caption, QStringLiteral("diseño"));

    writePackFile(QStringLiteral("Español"), QStringLiteral("LngForms.txt"),
                  crlf({"Otra [Form]", ".Caption\tx", "A [Label]\t.Caption\ty"}));
    core::TraduceForm(window);
    EXPECT_EQ(window.caption, QStringLiteral("diseño"));
    EXPECT_TRUE(window.applied.empty());
}

TEST_F(PackTranslation, ReadsTheCurrentLanguagesFile)
{
    // The accented letters are written as single bytes, ED for í and F1 for ñ, to check that the
    // file is decoded from a one-byte encoding rather than UTF-8. Both escapes are followed by
    // letters that are not hex digits, so they end where they should.
    writePackFile(QStringLiteral("Español"), QStringLiteral("LngForms.txt"),
                  crlf({"W [Form]", ".Caption\tT\xEDtulo", "A [Label]\t.Caption\tEspa\xF1ol", ""}));
    FakeWindow window(QStringLiteral("W"), {QStringLiteral("A")});
    EXPECT_EQ(core::TraduceForm(window), 0);
    EXPECT_EQ(window.caption, QStringLiteral("Título"));
    ASSERT_EQ(window.applied.size(), 1u);
    EXPECT_EQ(window.applied[0].valor, QStringLiteral("Español"));
}

} // namespace

namespace {

// Every line of the Spanish window texts must set something: a typo in a type
// or property would silently leave the design text.
TEST(SpanishWindowTexts, EveryLineOfEverySectionApplies)
{
    const QByteArray bytes = readFile(sourceRoot() + QStringLiteral("/lng/Español/LngForms.txt"));
    ASSERT_FALSE(bytes.isEmpty());
    // Together these two checks require each CR and each LF to be part of a CR LF pair, so the
    // file has no stray line ends.
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    const QStringList file = packLines(bytes);
    int sections = 0;
    for (qsizetype i = 0; i < file.size(); ++i) {
        if (!file[i].endsWith(QLatin1String(" [Form]")))
            continue;
        // The suffix " [Form]" is seven characters long, so "Menu [Form]", with eleven, leaves
        // "Menu".
        const QString name = file[i].left(file[i].size() - 7);
        qsizetype end = i + 1;
        // Finds the empty line that closes the section, or the end of the file for the last one.
        while (end < file.size() && !file[end].isEmpty())
            ++end;
        const auto found = core::SeccionVentana(file, name);
        ASSERT_TRUE(found) << name.toStdString();
        EXPECT_TRUE(found->caption) << name.toStdString();
        EXPECT_EQ(qsizetype(found->controles.size()), end - i - 2) << name.toStdString();
        ++sections;
    }
    // Without this, a file with no recognised heading would pass, since the loop would check
    // nothing.
    EXPECT_GE(sections, 1);
}

} // namespace
