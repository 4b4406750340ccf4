/*
 * Pins down the text that RecordWriter produces and how RecordReader takes it apart again. The
 * reader is a cursor over one stream of fields: each call consumes the next one, so the calls must
 * follow the order of the text, and line ends merely separate fields. Lenient reading converts
 * what it can, while Checked also insists that a field be of the kind asked for. Refusals arrive
 * as RunError, and the tests compare its number.
 */
#include "platform/RunError.h"
#include "platform/text/RecordLayout.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/platform_printers.h"

using namespace platform;

TEST(RecordLayout, WriterFormsTextsNumbersAndTruthValues)
{
    RecordWriter w;
    w.text("txtTitulo").text(u8"Viga \"A\" 1").endRecord();
    w.text("CmbHorm").integer(-3).endRecord();
    w.text("OpApoyo").boolean(true).boolean(false).endRecord();
    // Single keeps seven significant digits, so 12345678 turns into 1.234568E+07. The zero before
    // the decimal point is dropped, and 1e-5 gets a two-digit exponent.
    w.number(0.35, Precision::Single).number(12345678, Precision::Single).number(-0.5).number(1e-5).endRecord();
    EXPECT_EQ(w.content(),
              QStringLiteral("\"txtTitulo\",\"Viga \"\"A\"\" 1\"\r\n"
                             "\"CmbHorm\",-3\r\n"
                             "\"OpApoyo\",#TRUE#,#FALSE#\r\n"
                             ".35,1.234568E+07,-.5,1E-05\r\n"));
    EXPECT_THROW(RecordWriter().number(std::numeric_limits<double>::infinity()), RunError);
}

TEST(RecordLayout, ReaderTakesTheFileAsAStreamOfFields)
{
    // No kinds are given, and the reads below are lenient: the quoted "-2.5" passes as a number
    // and abc as false, both refused with 13 by a Checked reader. Blanks around a field are
    // dropped, but a line break within quotes belongs to the text.
    RecordReader r(QStringLiteral("\"txtTitulo\",\"Viga \"\"A\"\" 1\"\r\n"
                                  "  \"TxtQ\",  1,5 \r\n"
                                  "\"Desc\",\"dos\r\nlíneas\"  ,#TRUE#\r\n"
                                  "\"UCArVig\",\"2\",\"12 \"\r\n"
                                  "\"x\",\r\n"
                                  "#FALSE#,3,abc,\"-2.5\",32767.5\r\n"));
    EXPECT_EQ(r.text(), "txtTitulo");
    EXPECT_EQ(r.text(), u8"Viga \"A\" 1");
    EXPECT_EQ(r.text(), "TxtQ");
    EXPECT_EQ(r.number(), 1);   // unquoted: the comma ends the field
    EXPECT_EQ(r.number(), 5);
    EXPECT_EQ(r.text(), "Desc");
    EXPECT_EQ(r.text(), QStringLiteral(u"dos\r\nlíneas"));
    EXPECT_TRUE(r.boolean());
    EXPECT_EQ(r.text(), "UCArVig");
    EXPECT_EQ(r.text(), "2");
    EXPECT_EQ(r.text(), "12 ");   // quoted texts keep their blanks
    EXPECT_EQ(r.text(), "x");
    EXPECT_EQ(r.text(), "");      // empty field before the line end
    EXPECT_FALSE(r.boolean());
    EXPECT_TRUE(r.boolean());     // a number other than zero
    EXPECT_FALSE(r.boolean());    // anything else
    EXPECT_EQ(r.integer16(), -2); // half to even
    try {
        // Half to even takes 32767.5 up to 32768, one more than 16 bits with a sign can hold.
        r.integer16();
        FAIL() << "32767.5 fits no 16-bit field";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number, 6);
    }
    // The refused field still counts as read: the reader has moved past it, and nothing is left.
    EXPECT_TRUE(r.atEnd());
    try {
        r.field();
        FAIL() << "read past the end";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number, 62);
    }
}

TEST(RecordLayout, TextCutOffBeforeItsClosingQuoteIsError62)
{
    for (const FieldKinds kinds : {FieldKinds::Lenient, FieldKinds::Checked}) {
        // The text stops inside the quotes; even the lenient reader must not pass off "3" as the
        // whole field.
        RecordReader r(QStringLiteral("\"TxtQ\",\"3"), kinds);
        EXPECT_EQ(r.text(), "TxtQ");
        try {
            r.text();
            FAIL() << "a shortened text was taken";
        } catch (const RunError& e) {
            EXPECT_EQ(e.number, 62);
        }
    }
}

// Quotes decide first: a text needs them, and the other kinds raise 13 on them. A well-formed
// number that is too large raises 6 instead, as 1e400 does for a double and 40000 for 16 bits. A
// bare read does not convert, so it hands back 1e400 as written.
TEST(RecordLayout, CheckedReaderRefusesFieldsOfAnotherKind)
{
    // Each field read as the kind named: the value, or the error raised.
    const struct {
        const char* field;
        char kind;   // t text, n number, i 16-bit, b truth value, w bare
        const char* value;
        // 0 means the read must succeed; value is compared only then.
        int error;
    } cases[] = {
        {"\"A\"", 't', "A", 0},       {"A", 't', "", 13},          {"\"A\"x", 't', "", 13},
        {"\"A\"  ", 't', "A", 0},     {".35", 'n', ".35", 0},      {"\".35\"", 'n', "", 13},
        {"abc", 'n', "", 13},         {"1 2", 'n', "", 13},        {"1e400", 'n', "", 6},
        {"-2.5", 'i', "-2", 0},       {"abc", 'i', "", 13},        {"40000", 'i', "", 6},
        {"#TRUE#", 'b', "1", 0},      {"#false#", 'b', "0", 0},    {"-1", 'b', "1", 0},
        {"\"#TRUE#\"", 'b', "", 13},  {"yes", 'b', "", 13},        {"1e400", 'w', "1e400", 0},
        {"\"3.5\"", 'w', "", 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " as " + c.kind);
        RecordReader r(QString::fromLatin1(c.field) + QStringLiteral("\r\n"), FieldKinds::Checked);
        QString value;
        int error = 0;
        try {
            switch (c.kind) {
            case 't': value = r.text(); break;
            case 'n': value = QString::number(r.number()); break;
            case 'i': value = QString::number(r.integer16()); break;
            // The bool is promoted to int, which is why the table expects "1" and "0".
            case 'b': value = QString::number(r.boolean()); break;
            default: value = r.bare(); break;
            }
        } catch (const RunError& e) {
            error = e.number;
        }
        EXPECT_EQ(error, c.error);
        if (c.error == 0) {
            // Number formatting turns .35 into "0.35", so the expected text goes through the same
            // conversion before comparing.
            EXPECT_EQ(value, c.kind == 'n' ? QString::number(QString::fromLatin1(c.value).toDouble())
                                           : QString::fromLatin1(c.value));
        }
    }
}

// The lenient reader takes a word that is no number as 0 (false), as the old
// files need; a field that holds no finite number is damaged instead,
// whether read as a number or as a check box's or option button's value.
TEST(RecordLayout, LenientReaderRefusesFieldsThatHoldNoFiniteNumber)
{
    const struct {
        const char* field;
        int error;
    } cases[] = {{"nan", 13}, {"-NaN", 13}, {"inf", 13}, {"-Infinity", 13}, {"1e999", 6}, {"-1E400", 6}};
    for (const auto& c : cases) {
        for (const bool truth : {false, true}) {
            SCOPED_TRACE(std::string(c.field) + (truth ? " as a truth value" : " as a number"));
            RecordReader r(QString::fromLatin1(c.field) + QStringLiteral("\r\n"), FieldKinds::Lenient);
            try {
                // Returning at all is the failure here; the cast to double lets both ways of
                // reading share one result.
                const double read = truth ? double(r.boolean()) : r.number();
                ADD_FAILURE() << "read as " << read;
            } catch (const RunError& e) {
                EXPECT_EQ(e.number, c.error);
            }
        }
    }
}

TEST(RecordLayout, FileRoundTripKeepsQuotesAndLineBreaks)
{
    QTemporaryDir dir;
    // Quotes, a comma, a line break and an ñ in one text: each would split or alter the field if
    // quoting or encoding went wrong.
    const QString awkward = QStringLiteral(u"dice \"hola\", y\r\nsigue ñ");
    RecordWriter w;
    w.text("Tx").text(awkward).number(2.346).endRecord();
    w.save(dir.filePath("Fabrica.dat"));
    // The name differs in case from the one saved, so opening also depends on a lookup that
    // ignores case.
    RecordReader r = RecordReader::fromFile(dir.filePath("FABRICA.DAT"));
    EXPECT_EQ(r.text(), "Tx");
    EXPECT_EQ(r.text(), awkward);
    EXPECT_DOUBLE_EQ(r.number(), 2.346);
    EXPECT_TRUE(r.atEnd());
}
