/*
 * Pins character by character the RTF that the vocabulary functions build: lines chosen by code,
 * table pieces, whole headers and rows, escapes and unit texts. Most tests run a table of inputs
 * through one function and compare the whole string, so a lost blank or a changed control word
 * shows up. The functions work with the global mRtf, which the fixture fills before a test and
 * resets after it. The last test also catches the message that an unknown line code raises.
 */
#include "core/rtf/MRtf.h"

#include "core/MessageSink.h"
#include "core/Messages.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace core;

namespace {

// Each test starts from RtfIni(0), so a test may switch the unit system by calling RtfIni again
// and need not put it back.
class RtfVocabulary : public ::testing::Test {
protected:
    void SetUp() override { RtfIni(0); }
    void TearDown() override { mRtf.reset(); }
};

// Literals here hold accents in UTF-8. Read as Latin-1, one é would become two characters and the
// escapes would no longer match.
QString cr(const char* s) { return QString::fromUtf8(s); }

// Gives the numbers after \cellx in the order they stand in the text. A header writes one for each
// column, so the list runs from the leftmost column to the rightmost.
QStringList cellEdges(const QString& rtf)
{
    QStringList edges;
    // The backslash is escaped twice, for C++ and for the pattern: four in the source are two in
    // the regular expression, which match the single one in the RTF.
    static const QRegularExpression re(QStringLiteral("\\\\cellx(\\d+)"));
    for (const auto& m : re.globalMatch(rtf))
        edges << m.captured(1);
    return edges;
}

} // namespace

TEST_F(RtfVocabulary, LinesByCode)
{
    struct Case {
        const char* code;
        const char* text;
        const char* text2;
        const char* expected;
    };
    // The second text counts for Tex1 alone: the x given to Tit2 leaves no trace, while Tex1
    // writes its second \tab even when that text is empty. Blan and FinD drop their text
    // altogether.
    const Case cases[] = {
        {"Cabe", "", "",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082"
         "{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}"
         "{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green128\\blue0;\\red0\\green0\\blue0;}"
         "\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700"},
        {"Tit1", "Cálculo", "", "\\f0\\b\\cf1\\fs28 C\\'e1lculo\\par\\par"},
        {"Tit2", "Vigas", "x", "\\f0\\b\\cf2\\fs24 Vigas\\par"},
        {"Tit3", "Datos", "", "\\f0\\b\\cf3\\fs20 Datos\\par"},
        {"Tex1", "Luz", "5.00 m", "\\f0\\b0\\cf3\\fs20 \\tab Luz\\tab 5.00 m\\par"},
        {"Tex1", "Luz", "", "\\f0\\b0\\cf3\\fs20 \\tab Luz\\tab \\par"},
        {"Blan", "ignored", "", "\\par"},
        {"FinD", "ignored", "", "}"},
        // two typed lines: the carriage return becomes \par, the line feed stays
        {"Tit3", "a\r\nb", "", "\\f0\\b\\cf3\\fs20 a\\par\nb\\par"},
        // codes are compared exactly; an unknown one gives nothing
        {"tit1", "x", "", ""},
        {"Otro", "x", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineaRtf(cr(c.code), cr(c.text), cr(c.text2)), cr(c.expected)) << c.code << " " << c.text;
}

TEST_F(RtfVocabulary, EscapesTheNinePairsOnly)
{
    // The first row holds all nine pairs once. Eight characters become \' and their Latin-1 code
    // in hex, as é, code E9, gives \'e9; the ninth, the carriage return, gives \par.
    const std::pair<const char*, const char*> cases[] = {
        {"©áéíóúñ·\r", "\\'a9\\'e1\\'e9\\'ed\\'f3\\'fa\\'f1\\'b7\\par"},
        {"ñÑ", "\\'f1Ñ"},                   // capitals are left alone
        {"ÁÉÍÓÚàü€", "ÁÉÍÓÚàü€"},
        {"ááá", "\\'e1\\'e1\\'e1"},         // every occurrence
        {"\\ { }", "\\ { }"},               // mark-up is not the vocabulary's business
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(RtfAcentos(cr(in)), cr(out)) << in;
}

TEST_F(RtfVocabulary, TablePieces)
{
    // A code that is not a known piece is itself taken as the text of a cell, with the second and
    // third arguments as further lines of it. An empty argument adds no line: Total, empty, tres
    // gives two lines, not three. As codes are compared exactly, fint is cell text and not the end
    // of a table.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"CabI", "", "", "\\pard\\f0\\b0\\cf3\\fs16\\par \\trowd"},
        {"ColW", "5400", "",
         "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs\\clbrdrb\\brdrw15\\brdrs"
         "\\clbrdrr\\brdrw15\\brdrs \\cellx5400"},
        {"CabF", "", "", "\\pard"},
        {"IniF", "", "", "\\intbl "},
        {"FinC", "", "", "\\cell "},
        {"FinF", "", "", "\\row"},
        {"FinT", "", "", "\\pard \\par"},
        {"Total", "", "", "Total\\cell "},
        // further lines keep the delimiter of \par, so their first word survives
        {"Total", "dos", "tres", "Total\\par dos\\par tres\\cell "},
        {"Total", "", "tres", "Total\\par tres\\cell "},
        {"Año", "Pequeño", "", "A\\'f1o\\par Peque\\'f1o\\cell "},
        {"fint", "", "", "fint\\cell "},
    };
    for (const auto& [code, second, third, expected] : cases)
        EXPECT_EQ(TablaRtf(cr(code), cr(second), cr(third)), cr(expected)) << code;
}

TEST_F(RtfVocabulary, RightEdgesOfEveryTableKind)
{
    const QString h = QStringLiteral("h");
    // \cellx gives the right edge of a column and not its width, so the numbers grow along the row
    // and end at 9000 in each kind. For 3420, 6209, 9000 the widths are 3420, 2789 and 2791.
    const std::pair<QString, QStringList> cases[] = {
        {TablaRtf2Cab(1, h, h), {"5400", "9000"}},
        {TablaRtf2Cab(2, h, h), {"4500", "9000"}},
        {TablaRtf3Cab(1, h, h, h), {"3420", "6209", "9000"}},
        {TablaRtf3Cab(2, h, h, h), {"4500", "6750", "9000"}},
        {TablaRtf3Cab(3, h, h, h), {"4500", "6120", "9000"}},
        {TablaRtf4Cab(1, h, h, h, h), {"2250", "4500", "6750", "9000"}},
        {TablaRtf4Cab(2, h, h, h, h), {"3960", "5760", "7380", "9000"}},
    };
    for (const auto& [rtf, edges] : cases)
        EXPECT_EQ(cellEdges(rtf), edges) << rtf.toStdString();
}

TEST_F(RtfVocabulary, TableBuildersExactly)
{
    // The borders of one cell, cut off just before the number, so that each expected text can add
    // its own edge.
    const QString colW = QStringLiteral("\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs"
                                        "\\clbrdrb\\brdrw15\\brdrs\\clbrdrr\\brdrw15\\brdrs \\cellx");
    // A header opens the table with \trowd, sets the column edges and then writes its own bold
    // row: first cell to the left (\ql), the others centred (\qc).
    EXPECT_EQ(TablaRtf2Cab(1, QStringLiteral("Planta"), QStringLiteral("Carga")),
              QStringLiteral("\\pard\\f0\\b0\\cf3\\fs16\\par \\trowd") + colW + "5400" + colW + "9000"
                  + "\\pard\\intbl \\ql \\f0\\b\\cf3\\fs16 Planta\\cell \\qc \\f0\\b\\cf3\\fs16 Carga\\cell \\row");
    // A data row has neither \trowd nor \cellx. It relies on the column edges of the header before
    // it, so the header must be written first.
    EXPECT_EQ(FilaRtf2(QStringLiteral("Luz"), QStringLiteral("5,00")),
              QStringLiteral("\\intbl \\ql \\f0\\b0\\cf3\\fs16 Luz\\cell \\qc \\f0\\b0\\cf3\\fs16 5,00\\cell \\row"));
    EXPECT_EQ(FilaRtf4(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), 0),
              QStringLiteral("\\intbl \\ql \\f0\\b0\\cf3\\fs16 A\\cell \\qc \\f0\\b0\\cf3\\fs16 B\\cell "
                             "\\qc \\f0\\b0\\cf3\\fs16 C\\cell \\qc \\f0\\b0\\cf3\\fs16 D\\cell \\row"));
    // The last argument 1 turns \b0 into \b in all cells of the row, not just in the first.
    EXPECT_EQ(FilaRtf3(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), 1),
              QStringLiteral("\\intbl \\ql \\f0\\b\\cf3\\fs16 A\\cell \\qc \\f0\\b\\cf3\\fs16 B\\cell "
                             "\\qc \\f0\\b\\cf3\\fs16 C\\cell \\row"));
    // only 1 means bold
    EXPECT_EQ(FilaRtf3(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), 2),
              FilaRtf3(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), 0));
    // The box is a complete table in one call: one column up to 9000, one row and the closing
    // \pard \par. The header builders stop after \row, so that rows can follow.
    EXPECT_EQ(TablaRtfCaja(QStringLiteral("Nota")),
              QStringLiteral("\\pard\\f0\\b0\\cf3\\fs16\\par \\trowd") + colW
                  + "9000\\pard\\intbl \\f0\\b0\\cf3\\fs16 Nota\\cell \\row\\pard \\par");
}

TEST_F(RtfVocabulary, UnitTextsFollowTheUnitSystemAtTheCall)
{
    EXPECT_EQ(mRtf.RtfUnidCargaSup, QStringLiteral("kN/m\\up10\\fs13 2\\up0\\fs20 "));
    EXPECT_EQ(mRtf.RtfUdCargaSup(), mRtf.RtfUnidCargaSup);
    EXPECT_EQ(mRtf.RtfUnidTension, QStringLiteral("N/mm\\up10\\fs13 2\\up0\\fs20 "));
    EXPECT_EQ(mRtf.RtfUnidFuerza, QStringLiteral("kN"));
    EXPECT_EQ(mRtf.RtfUnidMomento, QString::fromUtf8("m·kN"));
    EXPECT_EQ(mRtf.RtfUnidM4, QStringLiteral("m\\up10\\fs13 4\\up0\\fs20 "));
    EXPECT_FLOAT_EQ(mRtf.RtfFactCargaSup, 10.0f);
    EXPECT_FLOAT_EQ(mRtf.RtfFactTension, 0.01f);

    // Called again without a reset in between, RtfIni must replace both the texts and the factors;
    // a field left over from SI would pair a wrong factor with a unit.
    RtfIni(1);
    EXPECT_EQ(mRtf.RtfUnidCargaSup, QStringLiteral("kg/m\\up10\\fs13 2\\up0\\fs20 "));
    EXPECT_EQ(mRtf.RtfUnidCargaLin, QStringLiteral("kg/m"));
    EXPECT_EQ(mRtf.RtfUnidFuerza, QStringLiteral("t."));
    EXPECT_EQ(mRtf.RtfUnidTension, QStringLiteral("kg/cm\\up10\\fs13 2\\up0\\fs20 "));
    EXPECT_EQ(mRtf.RtfUnidMomento, QString::fromUtf8("m·t"));
    EXPECT_FLOAT_EQ(mRtf.RtfFactCargaSup, 1000.0f);
    EXPECT_FLOAT_EQ(mRtf.RtfFactFuerza, 1.0f);
    EXPECT_FLOAT_EQ(mRtf.RtfFactTension, 0.1f);

    RtfIni(2); // anything but 1 is SI
    EXPECT_EQ(mRtf.RtfUnidFuerza, QStringLiteral("kN"));
}

TEST_F(RtfVocabulary, UserTextIsEscapedForRtf)
{
    // Backslash and braces are RTF syntax, so each gets a backslash before it. The ñ is left for
    // the line builder: if the accents were escaped first, this step would double the backslash of
    // \'f1.
    EXPECT_EQ(RtfTextoUsuario(QStringLiteral("a\\b{c}d")), QStringLiteral("a\\\\b\\{c\\}d"));
    EXPECT_EQ(RtfTextoUsuario(QString::fromUtf8("Año")), QString::fromUtf8("Año"));
    // escaped first, then the vocabulary's own escapes
    EXPECT_EQ(LineaRtf(QStringLiteral("Tit3"), RtfTextoUsuario(QString::fromUtf8("{ñ}")), {}),
              QStringLiteral("\\f0\\b\\cf3\\fs20 \\{\\'f1\\}\\par"));
}

TEST_F(RtfVocabulary, UnknownLineCodeShowsMessage171AsCritical)
{
    Msg.set(171, QStringLiteral("Código de línea desconocido"));
    QStringList shown;
    // The sink holds a reference to the local list, so it has to be taken out again before the
    // test returns.
    setMessageSink([&](const QString& prompt, int style, const QString&) {
        shown << prompt + "/" + QString::number(style);
    });
    EXPECT_EQ(LineaRtf(QStringLiteral("Tit4"), QStringLiteral("x"), {}), QString());
    // A known code must add nothing to the list, which is why a single entry is expected at the
    // end.
    LineaRtf(QStringLiteral("Tit1"), QStringLiteral("x"), {});
    setMessageSink({});
    Msg.reset();
    EXPECT_EQ(shown, QStringList{QStringLiteral("Código de línea desconocido/16")});
}
