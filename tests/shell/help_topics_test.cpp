/*
 * Checks the table of help topics that BuscaTemaAyuda searches. Sample pairs of code and language
 * are first compared with fixed expected values, along with pairs that must find nothing. Then
 * every topic is looked up for each described language pack in the source tree, and its positions
 * are held against the RTF file loaded in a rich text box. Editing a help text can therefore fail
 * the second test even when the table is untouched.
 */
#include <gtest/gtest.h>

#include "platform/rtf/RichTextEdit.h"
#include "shell/help/TemasAyuda.h"
#include "support/language_support.h"
#include "support/platform_printers.h"

#include <QDir>
#include <QTextBlock>
#include <QTextDocument>

using shell::BuscaTemaAyuda;

namespace {

// One lookup, code and language, with the topic expected from it. The texts are UTF-8 bytes and
// have to go through fromUtf8, or accented names such as "Català" would not match.
struct Caso {
    const char* codigo;
    const char* idioma;
    const char* raiz;
    const char* titulo;
    int inicio;
    int fin;
};

TEST(HelpTopics, TableGivesGroupFileTitleAndPositionsPerLanguage)
{
    const Caso casos[] = {
        {"MDIN", "Català", "Fabr", "Fàbrica", 8601, 9459},
        {"TERR", "Español", "Cime", "Cimentación", 1932, 32626},
        {"GRAL", "Galego", "Gral", "Axuda xeral", 1, 1},
        {"ACCI", "Español", "Acci", "Acciones", 1, 1},
        {"HGRL", "Galego", "Horm", "Formigón", 1, 48804},
        {"ESCH", "Español", "Horm", "Hormigón", 49322, 51415},
        {"FORA", "Galego", "Acer", "Aceiro", 11003, 14664},
        {"MGRL", "Català", "Made", "Fusta", 1, 20359},
        {"TALU", "Galego", "Cime", "Cimentación", 29884, 31007},
    };
    for (const Caso& c : casos) {
        const auto tema = BuscaTemaAyuda(QString::fromUtf8(c.codigo), QString::fromUtf8(c.idioma));
        ASSERT_TRUE(tema) << c.codigo << " " << c.idioma;
        EXPECT_EQ(tema->raiz, QString::fromUtf8(c.raiz)) << c.codigo;
        EXPECT_EQ(tema->titulo, QString::fromUtf8(c.titulo)) << c.codigo;
        EXPECT_EQ(tema->inicio, c.inicio) << c.codigo;
        EXPECT_EQ(tema->fin, c.fin) << c.codigo;
    }
    // Languages are compared exactly; codes outside the table have no topic.
    EXPECT_FALSE(BuscaTemaAyuda(QStringLiteral("MDIN"), QStringLiteral("español")));
    EXPECT_FALSE(BuscaTemaAyuda(QStringLiteral("MDIN"), QStringLiteral("English")));
    EXPECT_FALSE(BuscaTemaAyuda(QStringLiteral("BASA"), QStringLiteral("Español")));
    EXPECT_EQ(shell::CodigosAyuda().size(), 36);
}

// Every language pack of the source tree that the table describes: each
// topic's position is the start of a bold heading of its group's file, and
// the file reaches the group's end position.
TEST(HelpTopics, PositionsFitTheHelpFilesOfEveryLanguagePackPresent)
{
    const QDir lng(language_support::sourceRoot() + QStringLiteral("/lng"));
    int packs = 0;
    for (const QString& idioma : lng.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A pack in a language the table does not describe has no positions to compare, so it is
        // passed over and not counted.
        if (!shell::IdiomasAyuda().contains(idioma))
            continue;
        ++packs;
        for (const QString& codigo : shell::CodigosAyuda()) {
            const auto tema = BuscaTemaAyuda(codigo, idioma);
            ASSERT_TRUE(tema);
            const QString ruta = lng.filePath(idioma + u'/' + tema->raiz + QStringLiteral(".rtf"));
            ASSERT_TRUE(QFile::exists(ruta)) << ruta.toStdString();
            platform::RichTextEdit box;
            box.loadFile(ruta);
            const QTextDocument& doc = *box.document();
            // Qt counts one paragraph separator at the end of every document, so the text itself
            // is one character shorter than characterCount().
            EXPECT_GE(doc.characterCount() - 1, tema->fin) << codigo.toStdString();
            // The general topic starts at 1: inside the file's first heading.
            const int inicio = tema->inicio == 1 ? 0 : tema->inicio;
            // findBlock returns the paragraph that contains the position. A position ten
            // characters into a paragraph gives a block starting ten lower, so the equality below
            // holds only at a paragraph's start.
            const QTextBlock block = doc.findBlock(inicio);
            EXPECT_EQ(block.position(), inicio) << idioma.toStdString() << " " << codigo.toStdString();
            EXPECT_FALSE(block.text().trimmed().isEmpty()) << codigo.toStdString();
            // Only the first run of the paragraph is examined; a change of format later in the
            // heading does not matter.
            EXPECT_TRUE(block.begin().fragment().charFormat().font().bold()) << codigo.toStdString();
        }
    }
    // With no described pack in the folder the loop would check nothing and still pass.
    EXPECT_GE(packs, 1);
}

} // namespace
