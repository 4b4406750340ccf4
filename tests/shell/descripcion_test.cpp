/*
 * Checks how the plain text of DESCR.~CE in the project folder becomes the RTF fragment
 * Descripcion.lCE. The fixture sets up the global state that DescripcionRtf works from: the RTF
 * settings, the element table, the two titles and the project path. Each test then writes a
 * description, calls the function and compares the fragment byte for byte. The last test makes the
 * writing and then the reading fail, and expects a reported error and an untouched fragment.
 */
#include "shell/DescripcionRtf.h"

#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/WorkingFolder.h"
#include "core/rtf/MRtf.h"
#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/rtf/RtfReader.h"

#include "support/forms_ScriptedResponder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

// Fixed start of each fragment. The two titles repeat messages 145 and 146 as SetUp sets them,
// with the accented o written as its Windows-1252 escape; a change in one place needs the same
// change in the other.
const QByteArray kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082"
    "{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}"
    "{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green128\\blue0;\\red0\\green0\\blue0;}"
    "\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700\r\n"
    "\\f0\\b\\cf1\\fs28 Memoria\\par\\par\r\n"
    "\\f0\\b\\cf2\\fs24 Descripci\\'f3n de la obra\\par\r\n";

class DescripcionListing : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::RtfIni(0);
        core::TablaElementos();
        core::Msg.set(145, QStringLiteral("Memoria"));
        core::Msg.set(146, QString::fromUtf8("Descripción de la obra"));
        core::Obra.RutaObra = dir.path();
    }
    void TearDown() override
    {
        // All four are global and would carry this project's path and titles into other tests.
        core::mRtf.reset();
        core::Msg.reset();
        core::Obra.reset();
        core::Tabla.reset();
    }

    void writeDescription(const QByteArray& bytes, const char* name = "DESCR.~CE")
    {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Gives empty bytes when the fragment does not exist, so a comparison with the header fails
    // instead of stopping the test.
    QByteArray fragment() const
    {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("Descripcion.lCE")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(DescripcionListing, EmptyDescriptionGivesHeaderTitlesAndEnd)
{
    writeDescription("");
    shell::DescripcionRtf();
    EXPECT_EQ(fragment(), kHeader + "}\r\n");
}

// The input is Windows-1252: the byte f1 must come out as an RTF escape, and braces and
// backslashes must be escaped too. The letter after f1 is itself written as a hex escape, because
// a plain "a" would be read as one more hex digit.
TEST_F(DescripcionListing, EachLineBecomesATextLineInOrder)
{
    // the name is matched without regard to case
    writeDescription("Edificio de viviendas\r\nCubierta con ca\xf1\x61 {ligera}\r\nC:\\obra\r\n", "descr.~ce");
    shell::DescripcionRtf();
    EXPECT_EQ(fragment(), kHeader
                              + "\\f0\\b0\\cf3\\fs20 \\tab Edificio de viviendas\\tab \\par\r\n"
                                "\\f0\\b0\\cf3\\fs20 \\tab Cubierta con ca\\'f1a \\{ligera\\}\\tab \\par\r\n"
                                "\\f0\\b0\\cf3\\fs20 \\tab C:\\\\obra\\tab \\par\r\n"
                                "}\r\n");
    // and the fragment reads back to what was typed
    QTextDocument doc;
    platform::rtf::readRtf(fragment(), doc);
    EXPECT_TRUE(doc.toPlainText().contains(QString::fromUtf8("\tCubierta con caña {ligera}\t")));
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("\tC:\\obra\t")));
}

TEST_F(DescripcionListing, WritingAgainReplacesTheFragment)
{
    writeDescription("uno\r\ndos\r\n");
    shell::DescripcionRtf();
    writeDescription("tres\r\n");
    shell::DescripcionRtf();
    EXPECT_EQ(fragment(), kHeader + "\\f0\\b0\\cf3\\fs20 \\tab tres\\tab \\par\r\n}\r\n");
}

TEST_F(DescripcionListing, FailuresAreReportedAndLeaveTheOldFragment)
{
    writeDescription("uno\r\n");
    shell::DescripcionRtf();
    const QByteArray before = fragment();

    testsupport::ScriptedResponder ui;
    ui.expectError(QStringLiteral("Menu_DescripcionRtf")).style(75).retry();
    ui.expectError(QStringLiteral("Menu_DescripcionRtf")).style(53).retry();

    // The hook reaches only the program's own file writing; writeDescription uses QFile directly,
    // so the new description is stored and just the fragment fails. The hook is global and has to
    // be cleared again.
    platform::setWriteFailureHook([](const QString&) { return true; });
    writeDescription("dos\r\n");
    shell::DescripcionRtf();
    platform::setWriteFailureHook({});
    EXPECT_EQ(fragment(), before);

    // Without its source the function must report error 53 and not replace the fragment with an
    // empty one.
    QFile::remove(QDir(dir.path()).filePath(QStringLiteral("DESCR.~CE")));
    shell::DescripcionRtf();
    EXPECT_EQ(fragment(), before);
}
