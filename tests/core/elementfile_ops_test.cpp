// Saving, loading, listing and deleting elements in the project folder, and
// the main window's list of a project's contents.
#include "core/elementfiles/ElementMessages.h"
#include "core/elementfiles/ElementOps.h"
#include "core/elementfiles/FormStateTab.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"
#include "platform/settings/Settings.h"
#include "platform/text/Cp1252.h"
#include "support/elementfile_Window.h"
#include "support/hang_Guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace elementfile_test;
using core::LoadStatus;
using platform::readFileBytes;

namespace {

// Copies the list's texts in their shown order, so that a test can compare the whole list at once.
QStringList entries(platform::ListBox& list)
{
    QStringList out;
    for (int i = 0; i < list.listCount(); ++i)
        out << list.list(i);
    return out;
}

// Hidden files are included so that a leftover with a leading dot would also break the exact
// comparisons made with this list.
QStringList projectFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// What one call of the capture hook received. The form pointer is kept only to compare identity.
struct Captured {
    QString path;
    platform::Form* form = nullptr;
};

} // namespace

TEST_F(ElementFileTest, SavingWritesTheTitledFileAndCapturesOnlyWhenAskedExactly)
{
    std::vector<Captured> captured;
    // The hook holds a reference to the local vector, so it has to be removed before this test
    // returns.
    core::SetCaptureHook([&](const QString& path, platform::Form& form) { captured.push_back({path, &form}); });
    frmVigHorm& f = window();
    f.fillExample();
    // The comparison with "Si" is exact: "si", "SI" and the empty text save the element without a
    // capture. Five saves therefore leave one entry in captured.
    for (const char* setting : {"No", "si", "SI", "", "Si"}) {
        SCOPED_TRACE(setting);
        platform::writeSetting(platform::setting::CapturaPantallas, QString::fromLatin1(setting));
        EXPECT_TRUE(core::GrabaElemento(f));
    }
    // Five saves over the same name end in one file, still equal to the fixture byte for byte.
    EXPECT_EQ(readFileBytes(inProject("Viga 1.~HJ")), readFileBytes(fixture(QStringLiteral("Viga 1.~HJ"))));
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0].path, core::ConBarra(project.path()) + "Viga 1.~HJ");
    EXPECT_EQ(captured[0].form, &f);
    EXPECT_EQ(projectFiles(project.path()), QStringList{"Viga 1.~HJ"});
    core::SetCaptureHook({});
    platform::writeSetting(platform::setting::CapturaPantallas, QStringLiteral("No"));
}

// The existing file is found without regard to case and its name on disk stays, so no second file
// appears beside it; only the contents change.
TEST_F(ElementFileTest, SavingOverACaseVariantReplacesIt)
{
    write("VIGA 1.~hj", "old");
    frmVigHorm& f = window();
    f.fillExample();
    EXPECT_TRUE(core::GrabaElemento(f));
    EXPECT_EQ(projectFiles(project.path()), QStringList{"VIGA 1.~hj"});
    EXPECT_EQ(readFileBytes(inProject("VIGA 1.~hj")), readFileBytes(fixture(QStringLiteral("Viga 1.~HJ"))));
}

TEST_F(ElementFileTest, TitlesThatCannotNameAFileAreRefused)
{
    // The longest title whose capture image "<title>.~HJ.bmp" still fits
    // with the temporary sibling it is written under.
    const int longest = platform::NameMax - platform::TemporarySuffixMax - 8;
    // The 8 taken off above is the length of ".~HJ.bmp". The list covers blank and dot names,
    // separators and reserved signs, control characters, a letter outside Windows-1252 and two
    // titles that are too long. The last one has exactly the longest number of characters, but its
    // ñ takes two bytes in UTF-8, so the limit must count bytes and not characters.
    const QString bad[] = {"", "   ", ".", "..", " .. ", "a/b", "a\\b", "c:", "x*", "q?", "\"c\"",
                           "<a", "b>", "a|b", "tab\there", "line\nbreak", QString(QChar(0x7f)),
                           QStringLiteral("Viga Ω"), QString(longest + 1, u'a'), QString(longest - 1, u'a') + u'ñ'};
    frmVigHorm& f = window();
    for (const QString& title : bad) {
        SCOPED_TRACE(title.toStdString());
        f.txtTitulo->setText(title);
        // The message is queued and verified within the loop, so a missing one is reported against
        // the title that caused it.
        ui.expectMsg(core::Msg(core::MsgTituloNoValido), platform::MsgStyle::Exclamation);
        EXPECT_FALSE(core::GrabaElemento(f));
        ui.verify();
    }
    EXPECT_TRUE(projectFiles(project.path()).isEmpty());
    // These are put to TituloGrabable alone and write nothing. They mark the near side of the
    // limits: a leading dot with more text after it, letters and the euro sign that Windows-1252
    // has, and exactly the longest length.
    for (const QString& good : {QStringLiteral("Viga 1"), QStringLiteral("P-3 (planta 2)"), QStringLiteral(".oculta"),
                                QStringLiteral("a.b"), QStringLiteral("Ñandú €"), QString(longest, u'a')})
        EXPECT_TRUE(core::TituloGrabable(good)) << good.toStdString();
}

TEST_F(ElementFileTest, TextTheFileCannotHoldIsToldAndNothingIsWritten)
{
    frmVigHorm& f = window();
    f.fillExample();
    f.TxtQ(2)->setText(QStringLiteral(u"γ ≤ 2 → γ"));
    // The γ occurs twice in the box but is named once; the characters come in the order of their
    // first appearance, two blanks apart.
    ui.expectMsg(core::Msg(core::MsgCaracteresNoGrabables) + QStringLiteral(u"\r\nγ  ≤  →"),
                 platform::MsgStyle::Exclamation);
    EXPECT_FALSE(core::GrabaElemento(f));
    ui.verify();
    EXPECT_TRUE(projectFiles(project.path()).isEmpty());
    EXPECT_EQ(f.TxtQ(2)->text(), QStringLiteral(u"γ ≤ 2 → γ")) << "what was typed stays";

    // Both µ and ² exist in Windows-1252, so the same box now saves.
    f.TxtQ(2)->setText(QStringLiteral(u"2 µ²"));
    EXPECT_TRUE(core::GrabaElemento(f));
    EXPECT_EQ(projectFiles(project.path()).size(), 1);

    // The title has a rule and a message of its own: it is never among the
    // characters message 1918 names.
    f.txtTitulo->setText(QStringLiteral(u"Viga Ω"));
    EXPECT_EQ(core::CaracteresNoGrabables(f), QString());
}

TEST_F(ElementFileTest, LoadingAnElementReportsHowItWent)
{
    // Three situations are prepared: a title with data and listing, one whose data carries a later
    // version in its tag line, and one with a listing only.
    write("Viga 1.~HJ", readFileBytes(fixture(QStringLiteral("Viga 1.~HJ"))));
    write("Viga 1.lHJ", "{\\rtf1 listado}");
    write("Nueva.~HJ", "Vericasta 3\t3.60\r\ntxtTitulo [TextBox]\t.Text\tNueva\r\n");
    write("Nueva.lHJ", "{\\rtf1 nueva}");
    write("Sola.lHJ", "{\\rtf1 sola}");

    frmVigHorm& f = window();
    QString title = QStringLiteral("viga 1");   // files are found without regard to case
    // The title is passed by reference. A successful load leaves it as it was given, even where
    // the file name differs in case; the Missing results below empty it.
    EXPECT_EQ(core::LeeElemento(f, title), LoadStatus::Loaded);
    EXPECT_EQ(title, "viga 1");
    EXPECT_EQ(f.UCZap->value("NumBarras"), "20");
    EXPECT_EQ(f.RichTextBox1->loaded, "{\\rtf1 listado}");

    // A listing fragment without its data file: the title is emptied and
    // nothing else changes.
    const QStringList before = f.snapshot();
    title = QStringLiteral("Sola");
    EXPECT_EQ(core::LeeElemento(f, title), LoadStatus::Missing);
    EXPECT_EQ(title, "");
    EXPECT_EQ(f.snapshot(), before);
    EXPECT_EQ(f.RichTextBox1->loaded, "{\\rtf1 listado}");

    // A file of a newer version is refused; its listing is still shown.
    ui.expectMsg(core::Msg(1355), platform::MsgStyle::Exclamation);
    title = QStringLiteral("Nueva");
    // The two files are handled apart: the data is refused and the controls in the snapshot stay,
    // while the text box already shows the new listing.
    EXPECT_EQ(core::LeeElemento(f, title), LoadStatus::Refused);
    EXPECT_EQ(f.snapshot(), before);
    EXPECT_EQ(f.RichTextBox1->loaded, "{\\rtf1 nueva}");

    // A title that would reach outside the project loads nothing.
    QDir(project.path()).mkdir("sub");
    // The file does exist at that path, so Missing can only come from the title being turned down,
    // not from a failed search.
    write("sub/V.~HJ", readFileBytes(fixture(QStringLiteral("Viga 1.~HJ"))));
    title = QStringLiteral("sub/V");
    EXPECT_EQ(core::LeeElemento(f, title), LoadStatus::Missing);
    EXPECT_EQ(title, "");
}

// A FIFO in place of an element's data file: picking the element gives the
// reader's message with the reason at once, instead of waiting for someone
// to write into the FIFO; the FIFO stays.
TEST_F(ElementFileTest, AFifoInPlaceOfTheDataFileIsRefusedByTheReaderAtOnce)
{
    write("Viga 1.lHJ", "{\\rtf1 listado}");
    // Opening a FIFO for reading normally blocks until a writer opens it, which is why the whole
    // load runs under the time guard.
    ASSERT_EQ(::mkfifo(QFile::encodeName(inProject("Viga 1.~HJ")).constData(), 0644), 0);
    hang_guard::expectFinishesWithin(30, [&] {
        frmVigHorm& f = window();
        const QStringList before = f.snapshot();
        ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();
        QString title = QStringLiteral("Viga 1");
        EXPECT_EQ(core::LeeElemento(f, title), LoadStatus::Failed);
        // The assertion protects the back() calls below. Inside the lambda it leaves only the
        // lambda, not the test.
        ASSERT_FALSE(ui.prompts().empty());
        EXPECT_EQ(ui.prompts().back().style, 75);
        EXPECT_TRUE(ui.prompts().back().extra.endsWith(platform::notARegularFile()));
        ui.verify();
        EXPECT_EQ(f.snapshot(), before);
        // stat looks at the entry without opening it, so this check cannot block on the FIFO
        // either.
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(inProject("Viga 1.~HJ")).constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    });
}

TEST_F(ElementFileTest, ListOfElementsComesFromTheListingFragments)
{
    // Only the names ending in lHJ count, in either case: "A.lhj" is listed, while the data file
    // "c.~HJ" and the other type "d.lHK" are not.
    for (const char* name : {"b.lHJ", "A.lhj", "c.~HJ", "d.lHK", "Viga 2.lHJ"})
        write(QString::fromLatin1(name), "x");
    frmVigHorm& f = window();
    core::LlenaLista(project.path(), QStringLiteral("lHJ"), *f.List1, QString());
    // The order ignores case too: a plain comparison would put "Viga 2" before "b".
    EXPECT_EQ(entries(*f.List1), (QStringList{"A", "b", "Viga 2"}));
    // With an empty title to select, the list stays without a selection and no click reaches the
    // window.
    EXPECT_EQ(f.List1->listIndex(), -1);
    EXPECT_EQ(f.listClicks, 0);

    core::LlenaLista(project.path(), QStringLiteral("lHJ"), *f.List1, QStringLiteral("b"));
    // Entries count from zero, so "b" after "A" is index 1.
    EXPECT_EQ(f.List1->listIndex(), 1);
    EXPECT_EQ(f.listClicks, 1);   // selected as a pick by the user
}

TEST_F(ElementFileTest, DeletingAsksAndSendsBothFilesToTheBin)
{
    write("V1.~HJ", "datos");
    write("V1.lHJ", "listado");
    write("V2.lHJ", "listado");
    frmVigHorm& f = window();
    core::LlenaLista(project.path(), QStringLiteral("lHJ"), *f.List1, QString());
    const QString question = core::Msg(173) + "V1?";

    // The No answer comes first, to show that both files are still there before the same question
    // is answered with Yes.
    ui.expectMsg(question, platform::MsgStyle::YesNo | platform::MsgStyle::Question)
        .title(core::Msg(174))
        .answer(platform::Answer::No);
    EXPECT_FALSE(core::BorraElemento(f, QStringLiteral("V1")));
    EXPECT_EQ(projectFiles(project.path()), (QStringList{"V1.lHJ", "V1.~HJ", "V2.lHJ"}));

    ui.expectMsg(question).answer(platform::Answer::Yes);
    EXPECT_TRUE(core::BorraElemento(f, QStringLiteral("V1")));
    EXPECT_EQ(projectFiles(project.path()), QStringList{"V2.lHJ"});
    // The list is not filled again by the test, so BorraElemento itself must bring it up to date.
    EXPECT_EQ(entries(*f.List1), QStringList{"V2"});
    // The desktop trash on Linux keeps its files under Trash/files in the user's data folder.
    // Finding both there shows that they were moved and not erased.
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files/";
    EXPECT_TRUE(QFileInfo::exists(trash + "V1.~HJ"));
    EXPECT_TRUE(QFileInfo::exists(trash + "V1.lHJ"));

    // Without a listing fragment nothing is asked and nothing deleted.
    write("V3.~HJ", "datos");
    ui.expectMsg(core::Msg(172), platform::MsgStyle::Critical).title(core::Msg(165));
    EXPECT_FALSE(core::BorraElemento(f, QStringLiteral("V3")));
    EXPECT_TRUE(QFileInfo::exists(inProject("V3.~HJ")));
    // An empty title gives false as well, and no message is queued for it.
    EXPECT_FALSE(core::BorraElemento(f, QString()));
}

TEST_F(ElementFileTest, ProjectContentsListEachTypeWithItsTitles)
{
    for (const char* name : {"DESCR.~CE", "DATOS.~CE", "Acciones.~CK", "V1.~HJ", "V1.lHJ", "Descripcion.lCE"})
        write(QString::fromLatin1(name), "x");
    platform::ListBox& list = *window().List1;
    core::LlenaContenido(project.path(), list);
    const QString dot = QStringLiteral(" \u00B7 ");
    // Headings are the row names, and rows 0 to 2 share message 145, so that text appears once for
    // the CE files and again for CK. The two CE files show as messages 179 and 178 instead of
    // their own titles. Types without files get no heading, and the listing fragments add nothing:
    // "Descripcion" is absent and "V1" appears once.
    EXPECT_EQ(entries(list), (QStringList{core::Msg(145), dot + core::Msg(179), dot + core::Msg(178), core::Msg(145),
                                          dot + "Acciones", core::Msg(181), dot + "V1"}));
}

namespace {

// A form whose name is not in the element table. It has a valid title, so that a refused save can
// only be due to the missing code.
class frmSinFila : public platform::Form {
public:
    frmSinFila() : Form(QStringLiteral("frmSinFila")) {}

protected:
    void build() override { create<platform::TextBox>(QStringLiteral("txtTitulo"))->setText(QStringLiteral("V")); }
};

} // namespace

TEST_F(ElementFileTest, WindowWithoutARowBuildsNoFileName)
{
    frmSinFila& f = platform::Forms::get<frmSinFila>();
    // Message 180 comes from the code lookup; the save then stops before it has a path to write
    // to.
    ui.expectMsg(core::Msg(180), platform::MsgStyle::Critical);
    EXPECT_FALSE(core::GrabaElemento(f));
    EXPECT_TRUE(projectFiles(project.path()).isEmpty());
}
