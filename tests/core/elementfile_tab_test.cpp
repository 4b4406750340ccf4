// The tab-separated element file: written byte for byte from the window's
// control order, read back into a fresh window, refusals and reader rules.
#include "core/elementfiles/ElementMessages.h"
#include "core/elementfiles/FormStateRecords.h"
#include "core/elementfiles/FormStateTab.h"
#include "platform/files/ReadFile.h"
#include "platform/text/Cp1252.h"
#include "support/elementfile_Window.h"

using namespace elementfile_test;
using core::LoadStatus;
using platform::readFileBytes;

namespace {

// Includes the line end, so example().mid(kTag.size()) starts at the first control line and
// another tag can be put in front.
const QByteArray kTag = "Vericasta 3\t3.50\r\n";

QByteArray example() { return readFileBytes(fixture(QStringLiteral("Viga 1.~HJ"))); }

// The state the example file must give in a window. Box texts come back as typed, such as "1,5",
// whereas picker numbers have the file's form, with a point and no leading zero, such as ".5".
void expectExampleValues(frmVigHorm& f)
{
    EXPECT_EQ(f.txtTitulo->text(), "Viga 1");
    EXPECT_EQ(f.CmbHorm->listIndex(), 3);
    EXPECT_TRUE(f.OpApoyo(0)->value());
    EXPECT_FALSE(f.OpApoyo(1)->value());
    EXPECT_EQ(f.ChVoladizo->value(), 2);
    EXPECT_EQ(f.UCArVig->value("NumBarras"), "2");
    EXPECT_EQ(f.UCArVig->value("Diametro"), "12");
    EXPECT_EQ(f.UCMall->value("Diametro"), "5");
    EXPECT_EQ(f.UCMall->value("Separacion"), "15");
    EXPECT_EQ(f.TxtQ(0)->text(), "1,5");
    EXPECT_EQ(f.TxtQ(2)->text(), "");
    EXPECT_EQ(f.UCEst->value("Diametro"), ".5");
    EXPECT_EQ(f.UCEst->value("Separacion"), "15");
    EXPECT_EQ(f.UCZap->value("NumBarras"), "20");
    EXPECT_EQ(f.UCZap->value("Separacion"), "7");
    EXPECT_EQ(f.UCPerfil1->value("Num"), "2");
    EXPECT_EQ(f.UCPerfil1->value("Perfil"), "HEB");
    EXPECT_EQ(f.UCPerfil1->value("Tamano"), "200");
    EXPECT_EQ(f.UCPerfil1->value("Ancho"), "40");   // after the size, which resets it
    EXPECT_EQ(f.CmbTipo->listIndex(), -1);
    // Captions are not stored, so this is the label's own text and shows that the read left it
    // alone.
    EXPECT_EQ(f.lbST(0)->caption(), "t/m");
}

} // namespace

TEST_F(ElementFileTest, ExampleIsWrittenByteForByteInControlOrder)
{
    frmVigHorm& f = window();
    f.fillExample();
    const QString path = inProject("Viga 1.~HJ");
    core::FormGrabaFile2(f, path);
    EXPECT_EQ(readFileBytes(path), example());
}

TEST_F(ElementFileTest, ExampleReadsBackIntoAFreshWindowThroughEitherReader)
{
    const QString path = write("Viga 1.~HJ", example());
    // Both entries must end in the same state: the record reader by handing the file over, the tab
    // reader directly.
    for (bool throughRecords : {true, false}) {
        SCOPED_TRACE(throughRecords ? "handed over by the record reader" : "tab reader");
        frmVigHorm& f = freshWindow();
        const LoadStatus status = throughRecords ? core::FormLeeFile(f, path) : core::FormLeeFile2(f, path);
        EXPECT_EQ(status, LoadStatus::Loaded);
        EXPECT_FLOAT_EQ(core::ElemFile.VersionElem, 3.5f);
        EXPECT_FALSE(core::Run.LeyendoElem);
        expectExampleValues(f);
        // What was read is written again unchanged.
        EXPECT_EQ(platform::encodeCp1252(core::TextoTab(f)), example());
    }
}

TEST_F(ElementFileTest, RefusedTagLinesLeaveTheWindowUntouched)
{
    // A version is refused as soon as it passes 3.50, even by 0.01. The name must match exactly:
    // another word, a lost blank or a small first letter is enough for a refusal, although the
    // version itself would do.
    const struct {
        QByteArray tag;
        float version;
    } cases[] = {
        {"Vericasta 3\t4.00", 4.0f},
        {"Vericasta 3\t3.51", 3.51f},
        {"Otro 3\t3.50", 3.5f},
        {"Vericasta3\t3.50", 3.5f},
        {"vericasta 3\t3.50", 3.5f},
    };
    QByteArray body = example();
    // The title is changed so that a reader which applied lines before judging the tag would show
    // up in the snapshot.
    body.replace("Viga 1", "Otra viga");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        frmVigHorm& f = freshWindow();
        const QStringList before = f.snapshot();
        const QString path = write("x.~HJ", c.tag + "\r\n" + body.mid(kTag.size()));
        ui.expectMsg(core::Msg(1355), platform::MsgStyle::Exclamation).title(core::Msg(34));
        EXPECT_EQ(core::FormLeeFile(f, path), LoadStatus::Refused);
        // The version is recorded even when the file is refused, so VersionElem does not tell
        // whether a load succeeded.
        EXPECT_FLOAT_EQ(core::ElemFile.VersionElem, c.version);
        EXPECT_EQ(f.snapshot(), before);
        ui.verify();
    }
}

TEST_F(ElementFileTest, AcceptedTagLines)
{
    // Older versions are accepted, and so is a tag line without a version, which counts as 0.
    const struct {
        QByteArray tag;
        float version;
    } cases[] = {
        {"Vericasta 3\t3,50", 3.5f},    // regional decimal comma
        {"Vericasta 3\t3.01", 3.01f},
        {"Vericasta 3", 0.0f},          // no version field
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        frmVigHorm& f = freshWindow();
        EXPECT_EQ(core::LeeTab(f, c.tag + "\r\n" + example().mid(kTag.size())), LoadStatus::Loaded);
        EXPECT_FLOAT_EQ(core::ElemFile.VersionElem, c.version);
        EXPECT_EQ(f.txtTitulo->text(), "Viga 1");
    }
}

TEST_F(ElementFileTest, ReaderAppliesLinesOneByOneByTypeAndPropertyPairs)
{
    frmVigHorm& f = window();
    f.UCArVig->put("Separacion", QStringLiteral("x"));   // a stand-in would take it: the reader must not
    // A line that starts with a tab belongs to the control named last. A pair of type and property
    // that the reader does not know is skipped without an error, as are the lines that hold no
    // property at all, such as the lone "dos".
    const QByteArray file = kTag
        + "lbST(0) [Label]\t.Caption\tX\r\n"                 // not stored, although the label exists
        + "\t.Text\tX\r\n"
        + "txtTitulo [TextBox]\t.Text\tPrimero\r\n"
        + "TxtQ(2) [TextBox]\t.Text\tdos  con blancos\r\n"
        + "txtTitulo [TextBox]\t.Text\t\xdaltimo\r\n"         // the last value wins (Windows-1252)
        + "UCArVig [UCNumDiam]\t.NumBarras\t3\r\n"
        + "\t.Separacion\t99\r\n"                            // not a property of a bar picker
        + "\t.Texto\tz\r\n"
        + "UCPerfil1 [UCPerfil]\t.Tamano\t300\r\n"
        + "\t.Ancho\t25\r\n"                                 // file order when the size comes first
        + "\t.Canto\t1\r\n"                                  // all eight properties, whatever the section
        + "\t.Iy\t2\r\n"
        + "ChVoladizo [CheckBox]\t.Value\t1.6abc\r\n"        // the leading number
        + "CMBTIPO [ComboBox]\t.ListIndex\t1\r\n"            // names without regard to case
        + "TxtQ(0) [TextBox]\t.Text\tuno\r\ndos\r\n";        // a line break ends the text
    EXPECT_EQ(core::LeeTab(f, file), LoadStatus::Loaded);
    EXPECT_EQ(f.lbST(0)->caption(), "t/m");
    EXPECT_EQ(f.txtTitulo->text(), QString::fromUtf8("Último"));
    EXPECT_EQ(f.TxtQ(2)->text(), "dos  con blancos");
    EXPECT_EQ(f.UCArVig->value("NumBarras"), "3");
    EXPECT_EQ(f.UCArVig->value("Separacion"), "x");
    // The log lists the values given to the pickers in order. The bar picker took only NumBarras:
    // neither Separacion nor Texto reached it.
    EXPECT_EQ(standin::SetLog(), (QStringList{"UCArVig.NumBarras=3", "UCPerfil1.Tamano=300", "UCPerfil1.Ancho=25",
                                              "UCPerfil1.Canto=1", "UCPerfil1.Iy=2"}));
    EXPECT_EQ(f.UCPerfil1->value("Ancho"), "25");
    // The leading number of "1.6abc" is 1.6, which rounds to 2.
    EXPECT_EQ(f.ChVoladizo->value(), 2);
    EXPECT_EQ(f.CmbTipo->listIndex(), 1);
    EXPECT_EQ(f.TxtQ(0)->text(), "uno");
}

TEST_F(ElementFileTest, SectionWidthIsAppliedAfterItsSizeWithinEachBlock)
{
    frmVigHorm& f = window();
    // Setting the size resets the width, so a width that comes first in the file has to be held
    // back. In the first block 15 waits for size 300; the title line ends that block. The last
    // block has no size, so 7 is set when the block ends.
    const QByteArray file = kTag
        + "UCPerfil1 [UCPerfil]\t.Num\t1\r\n\t.Perfil\tIPE\r\n\t.Ancho\t15\r\n\t.Tamano\t300\r\n"
        + "txtTitulo [TextBox]\t.Text\tT\r\n"
        + "UCPerfil1 [UCPerfil]\t.Ancho\t7\r\n";               // a block without a size: at its end
    EXPECT_EQ(core::LeeTab(f, file), LoadStatus::Loaded);
    EXPECT_EQ(standin::SetLog(), (QStringList{"UCPerfil1.Num=1", "UCPerfil1.Perfil=IPE", "UCPerfil1.Tamano=300",
                                              "UCPerfil1.Ancho=15", "UCPerfil1.Ancho=7"}));
    EXPECT_EQ(f.UCPerfil1->value("Ancho"), "7");
}

TEST_F(ElementFileTest, WriterStoresEveryTypeAndKeepsValuesOnTheirLine)
{
    frmVigHorm& f = window();
    f.fillExample();
    // A tab or a line break in a value would be taken for the file's own structure. Each such
    // character becomes one blank, so the two characters of the line break leave two.
    f.txtTitulo->setText(QStringLiteral("a\tb\r\nc"));
    f.UCPerfil1->put("Perfil", QStringLiteral("otro"));
    f.UCPerfil1->put("Ancho", QStringLiteral("15"));
    f.UCPerfil1->put("Canto", QStringLiteral("30"));
    f.UCPerfil1->put("Area", QStringLiteral("45,5"));
    // Numbers are written with a point, without the zero before it, and with an exponent when very
    // small or large: 0.25 gives .25, 45,5 gives 45.5 and 0.00001 gives 1E-05.
    f.UCPerfil1->put("Ix", QStringLiteral("0.25"));
    f.UCPerfil1->put("Iy", QStringLiteral("0.00001"));
    f.UCArVig->put("NumBarras", QStringLiteral("-0.25"));
    f.UCMall->put("Separacion", QStringLiteral("1E+20"));
    const QStringList lines = core::TextoTab(f).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[1], "txtTitulo [TextBox]\t.Text\ta b  c");
    EXPECT_EQ(lines[6], "UCArVig [UCNumDiam]\t.NumBarras\t-.25");
    EXPECT_EQ(lines[9], "\t.Separacion\t1E+20");
    const int perfil = int(lines.indexOf("UCPerfil1 [UCPerfil]\t.Num\t2"));
    // Without this stop, a line not found would give -1 and the slice below would start at the tag
    // line.
    ASSERT_GT(perfil, 0);
    // The slice takes one line beyond the section, to show that a section of one's own ends at .Iy
    // and stores no .Tamano.
    EXPECT_EQ(lines.mid(perfil + 1, 7), (QStringList{"\t.Perfil\totro", "\t.Ancho\t15", "\t.Canto\t30",
                                                     "\t.Area\t45.5", "\t.Ix\t.25", "\t.Iy\t1E-05",
                                                     "CmbTipo [ComboBox]\t.ListIndex\t-1"}));

    // Only exactly "xxx" or "otro" is a section of one's own.
    f.UCPerfil1->put("Perfil", QStringLiteral("Otro"));
    // With a capital letter it counts as a catalogue section: size instead of measures. The width
    // is written before the size, which is the order the reader has to turn round.
    EXPECT_TRUE(core::TextoTab(f).contains("\t.Perfil\tOtro\r\n\t.Ancho\t15\r\n\t.Tamano\t200\r\n"));

    // And the own section reads back.
    f.UCPerfil1->put("Perfil", QStringLiteral("xxx"));
    const QByteArray bytes = platform::encodeCp1252(core::TextoTab(f));
    frmVigHorm& g = freshWindow();
    EXPECT_EQ(core::LeeTab(g, bytes), LoadStatus::Loaded);
    EXPECT_EQ(g.UCPerfil1->value("Perfil"), "xxx");
    EXPECT_EQ(g.UCPerfil1->value("Canto"), "30");
    EXPECT_EQ(g.UCPerfil1->value("Iy"), "1E-05");
}

TEST_F(ElementFileTest, ReadErrorsGoToTheReportAndRetryKeepsWhatWasSet)
{
    // Each bad line is placed between two good ones. The title before it must stay set and the box
    // after it must stay empty, which shows that the read stops at the error and undoes nothing.
    const QByteArray cases[] = {
        "Nada [TextBox]\t.Text\tx",              // no such control
        "txtTitulo(1) [TextBox]\t.Text\tx",      // an index on a control that is not in an array
        "TxtQ(1) [TextBox]\t.Text\tx",           // a member the array lacks
        "TxtQ(a) [TextBox]\t.Text\tx",           // an index that is no number
        "CmbTipo [ComboBox]\t.ListIndex\tabc",   // no number
        "OpApoyo(0) [OptionButton]\t.Value\tquiz\xe1",
        "ChVoladizo [CheckBox]\t.Value\tnan",      // no finite number
        "ChVoladizo [CheckBox]\t.Value\t-inf",
        "OpApoyo(0) [OptionButton]\t.Value\tnan",
    };
    for (const QByteArray& bad : cases) {
        SCOPED_TRACE(bad.toStdString());
        frmVigHorm& f = freshWindow();
        ui.expectError(QStringLiteral("Subrut_FormLeeFile2")).retry();
        const QByteArray file = kTag + "txtTitulo [TextBox]\t.Text\tAntes\r\n" + bad
            + "\r\nTxtQ(0) [TextBox]\t.Text\tDespu\xe9s\r\n";
        // As in the record reader, Retry ends the read with Failed and does not start it again.
        EXPECT_EQ(core::LeeTab(f, file), LoadStatus::Failed);
        EXPECT_EQ(core::Run.RutinaError, "Retry");
        EXPECT_EQ(f.txtTitulo->text(), "Antes");
        EXPECT_EQ(f.TxtQ(0)->text(), "");
        ui.verify();
    }
    // A list index the combo does not offer is a message naming the list
    // and the element, without sending the user to the building data (only
    // the storey list comes from them); the read stops there.
    for (const char* index : {"7", "-2"}) {
        SCOPED_TRACE(index);
        frmVigHorm& f = freshWindow();
        ui.expectMsg(core::Msg(core::MsgFueraDeOtraLista) + QStringLiteral(" CmbTipo\r\nViga 9"),
                     platform::MsgStyle::Exclamation);
        const QByteArray file = kTag + "txtTitulo [TextBox]\t.Text\tAntes\r\nCmbTipo [ComboBox]\t.ListIndex\t" + index
            + "\r\nTxtQ(0) [TextBox]\t.Text\tDespu\xe9s\r\n";
        // The third argument is the element's name, used for the second line of the message.
        EXPECT_EQ(core::LeeTab(f, file, QStringLiteral("Viga 9")), LoadStatus::NotOffered);
        EXPECT_EQ(f.txtTitulo->text(), "Antes");
        EXPECT_EQ(f.TxtQ(0)->text(), "");
        ui.verify();
    }
    // Any other answer ends the program.
    ui.expectError(QStringLiteral("Subrut_FormLeeFile2")).exit();
    // The exit answer surfaces as the ProgramEnded exception, so the call never returns a status.
    EXPECT_THROW(core::LeeTab(window(), kTag + "Nada [TextBox]\t.Text\tx\r\n"), platform::ProgramEnded);
}

TEST_F(ElementFileTest, FailedWriteKeepsTheOldFile)
{
    const QString path = write("Viga 1.~HJ", example());
    frmVigHorm& f = window();
    f.txtTitulo->setText(QStringLiteral("Cambiada"));
    // Makes the writes fail from here on. Both writers must then throw and leave the earlier file
    // complete, with no part of the changed title in it.
    platform::setWriteFailureHook([](const QString&) { return true; });
    EXPECT_THROW(core::FormGrabaFile2(f, path), platform::RunError);
    EXPECT_THROW(core::FormGrabaFile(f, path), platform::RunError);
    EXPECT_EQ(readFileBytes(path), example());
}
