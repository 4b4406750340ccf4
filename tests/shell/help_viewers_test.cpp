/*
 * Opens the help viewer, the instructions viewer and the credits window and checks their texts,
 * positions, printing, saving and links. A test first sets the topic in core::Principal and, where
 * it matters, the language, then opens the window, which picks its text from them. The two viewers
 * are shown modally, so their checks run inside the modal call and must close the window
 * themselves. The printer hook, the URL opener, the installed packs and the settings outlast a
 * window, so they are put back by TearDown or by the test.
 */
#include "core/language/PackFiles.h"
#include "platform/files/InstalledFolders.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/ShippedFiles.h"
#include "platform/forms/Twips.h"
#include "platform/rtf/RichTextEdit.h"
#include "platform/system/Desktop.h"
#include "shell/help/Autor.h"
#include "shell/help/ImprimeTexto.h"
#include "shell/help/Instrucc.h"
#include "shell/help/frmHelp.h"
#include "support/dialogs_Fixture.h"
#include "support/files_Bytes.h"
#include "support/language_support.h"
#include "support/run_EndsWithParent.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

using dialogs_support::DialogTest;
using platform::Form;
using platform::Forms;
using shell::Autor;
using shell::frmHelp;
using shell::Instrucc;

namespace {

// The Spanish texts of the source tree, installed in the program folder.
class Viewers : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        const QDir source(language_support::sourceRoot() + QStringLiteral("/lng/Español"));
        for (const QString& file : source.entryList({QStringLiteral("*.rtf")}, QDir::Files))
            language_support::writePackFile(QStringLiteral("Español"), file,
                                            language_support::readFile(source.filePath(file)));
    }
    void TearDown() override
    {
        // Packs, language and printer hook are shared by the whole run and would reach the next
        // test if left. The URL opener is not among them: a test that sets it also resets it.
        language_support::removePacks();
        language_support::forgetLanguageSetting();
        shell::SetPreparaImpresora({});
        DialogTest::TearDown();
    }
    // Shows the window modally; `check` looks at it as the user sees it.
    template <class F>
    void showModal(const QString& name, std::function<void(F&)> check)
    {
        // The expectation has to stand before show(), which returns only when the window has
        // closed. Each `check` therefore ends by unloading the form or clicking Salir. The cast to
        // F is unchecked, so `name` must be the name of that same form.
        ui.expectModal(name, [check](Form& f) { check(static_cast<F&>(f)); });
        Forms::instance<F>().show(Form::Modal);
        ui.verify();
    }
    static QString pdfText(const QString& pdf)
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // Without the tool the result is empty, and the printing test then skips its checks on the
        // text.
        if (tool.isEmpty())
            return {};
        QProcess p;
        testsupport::endWithThisProgram(p);
        // The "-" sends the extracted text to standard output, which is read after the process has
        // ended or 60 seconds have passed.
        p.start(tool, {pdf, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // A pack of the language with its two files and no help or instruction texts.
    static void packWithoutTexts(const QString& language)
    {
        language_support::installPack(QStringLiteral("tests/fixtures/lng/Test"), language);
    }
    QString lng(const QString& language, const QString& file) const
    {
        // No separator is put after CarpetaPaquetes(), so its result has to end with one. The
        // tests compare this path as plain text with the one a viewer shows.
        return core::CarpetaPaquetes() + language + u'/' + file;
    }
};

TEST_F(Viewers, HelpOpensOnTheTopicOfTheWindowOpenedLast)
{
    struct Caso {
        const char* codigo;
        const char* titulo;
        const char* fichero;
        int caret;
        bool arriba;   // far enough from the end to come to the top
    };
    // An empty code leads to the general help. Positions belong to one language's file: MDIN
    // stands at 8859 in the Spanish text, but at 8601 in the Catalan one.
    const Caso casos[] = {
        {"", "Ayuda general", "Gral.rtf", 1, true},
        {"TERR", "Cimentación", "Cime.rtf", 1932, true},
        {"HVIG", "Hormigón", "Horm.rtf", 1812, true},
        {"MDIN", "Fábrica", "Fabr.rtf", 8859, false},
    };
    for (const Caso& c : casos) {
        core::Principal.CodigoActual = QString::fromUtf8(c.codigo);
        showModal<frmHelp>(QStringLiteral("frmHelp"), [&](frmHelp& f) {
            EXPECT_EQ(f.LbTema->caption(), QString::fromUtf8(c.titulo)) << c.codigo;
            EXPECT_EQ(f.Fichero, lng(QStringLiteral("Español"), QString::fromUtf8(c.fichero)));
            EXPECT_EQ(f.RichTextBox1->selStart(), c.caret) << c.codigo;
            EXPECT_EQ(f.RichTextBox1->selLength(), 0);
            EXPECT_TRUE(f.Salir->enabled());
            // The topic's heading stands at the top of the box.
            auto* edit = f.RichTextBox1->edit();
            // The caret's rectangle is measured from the visible area, so a negative top means the
            // heading has scrolled out above. For a topic that can reach the top, the limit is the
            // first quarter: below 100 in a box 400 pixels high.
            const int top = edit->cursorRect().top();
            EXPECT_GE(top, 0) << c.codigo;
            EXPECT_LT(top, c.arriba ? edit->viewport()->height() / 4 : edit->viewport()->height()) << c.codigo;
            f.unload();
        });
    }
}

TEST_F(Viewers, HelpMenusMoveToAnyTopicAndBasesDoNothing)
{
    showModal<frmHelp>(QStringLiteral("frmHelp"), [&](frmHelp& f) {
        f.Pilotes->click();
        EXPECT_EQ(f.Codigo, QStringLiteral("ZPIL"));
        EXPECT_EQ(f.RichTextBox1->selStart(), 14200);
        f.mnuAcciones->click();
        EXPECT_EQ(f.LbTema->caption(), QStringLiteral("Acciones"));
        EXPECT_EQ(f.Fichero, lng(QStringLiteral("Español"), QStringLiteral("Acci.rtf")));
        EXPECT_TRUE(f.RichTextBox1->text().contains(QStringLiteral("NCSE-02")));
        // These entries lead to no topic. The click on mnuAcciones has left the code at ACCI, and
        // it must still be there after each of them.
        for (platform::Menu* nada : {f.mnuBasas.get(), f.mnuEscalMet.get(), f.mnuEscalMad.get()}) {
            nada->click();
            EXPECT_EQ(f.Codigo, QStringLiteral("ACCI"));
        }
        f.unload();
    });
}

TEST_F(Viewers, HelpWithoutItsFileNamesTheMissingFile)
{
    // Català has positions but no help texts here; another language has neither.
    packWithoutTexts(QStringLiteral("Català"));
    packWithoutTexts(QStringLiteral("English"));
    core::GuardaIdioma(QStringLiteral("Català"));
    core::Principal.CodigoActual = QStringLiteral("MDIN");
    showModal<frmHelp>(QStringLiteral("frmHelp"), [&](frmHelp& f) {
        EXPECT_EQ(f.LbTema->caption(), QStringLiteral("Fàbrica"));
        // The position comes from the table, so it is set even though the file it refers to is
        // missing.
        EXPECT_EQ(f.Inicio, 8601);
        // In place of the help text the box shows M211, the full path of the file it looked for,
        // and M152.
        EXPECT_EQ(f.RichTextBox1->text(),
                  QStringLiteral("\r\nM211\r\n") + lng(QStringLiteral("Català"), QStringLiteral("Fabr.rtf"))
                      + QStringLiteral("\r\n\r\nM152"));
        f.unload();
    });
    core::GuardaIdioma(QStringLiteral("English"));
    // MDIN is still the current code. The table has no English entry for it, yet the window must
    // have a title and name Fabr.rtf in the English folder.
    showModal<frmHelp>(QStringLiteral("frmHelp"), [&](frmHelp& f) {
        EXPECT_FALSE(f.LbTema->caption().isEmpty());
        EXPECT_TRUE(f.RichTextBox1->text().contains(lng(QStringLiteral("English"), QStringLiteral("Fabr.rtf"))));
        f.unload();
    });
}

TEST_F(Viewers, HelpPrintsToTheDefaultPrinterAndSavesACopy)
{
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("ayuda.pdf"));
    // The path is captured by copy because the hook stays set until TearDown, when the local
    // variables of this test are already gone.
    shell::SetPreparaImpresora([pdf](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    });
    core::Principal.CodigoActual = QStringLiteral("TERR");
    const QString copia = platform::programFolder() + QStringLiteral("/Cime.rtf");
    showModal<frmHelp>(QStringLiteral("frmHelp"), [&](frmHelp& f) {
        f.Imprime->click();
        // Saving says where the copy went.
        ui.expectMsg(QStringLiteral("M247") + copia + QStringLiteral("'"), platform::MsgStyle::Information);
        f.Save->click();
        f.unload();
    });
    // The copy must equal the installed file byte for byte, so saving has to copy the file and not
    // write out again what the box holds.
    EXPECT_EQ(language_support::readFile(platform::programFolder() + QStringLiteral("/Cime.rtf")),
              language_support::readFile(lng(QStringLiteral("Español"), QStringLiteral("Cime.rtf"))));
    // QFileInfo gives size 0 for a file that does not exist, so this also catches a print that
    // never reached the PDF.
    ASSERT_GT(QFileInfo(pdf).size(), 0);
    const QString text = pdfText(pdf);
    // Placed after the checks on the message, the copy and the PDF's size, so those still run
    // where the tool is missing.
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("Zapatas aisladas")));
    EXPECT_TRUE(text.contains(QStringLiteral("Terreno de cimentación")));
}

// Without a printer the toolkit would print into a nameless PDF file, that
// is nowhere: both viewers say so instead.
TEST_F(Viewers, PrintingWithoutAPrinterSaysSo)
{
    shell::SetPreparaImpresora([](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString());
    });
    core::Principal.CodigoActual = QStringLiteral("TERR");
    showModal<frmHelp>(QStringLiteral("frmHelp"), [&](frmHelp& f) {
        ui.expectMsg(QStringLiteral("M1927"), platform::MsgStyle::Exclamation);
        f.Imprime->click();
        f.unload();
    });
    // The printer hook is still in place, so this viewer meets the same printer as the help viewer
    // and must give the same message.
    core::Principal.TemaInstrucc = QStringLiteral("faq");
    showModal<Instrucc>(QStringLiteral("Instrucc"), [&](Instrucc& f) {
        ui.expectMsg(QStringLiteral("M1927"), platform::MsgStyle::Exclamation);
        f.Imprime->click();
        f.unload();
    });
}

TEST_F(Viewers, InstructionsCarryTheReminderBoxOnlyForTheProgramTopic)
{
    core::Principal.TemaInstrucc = QStringLiteral("faq");
    // Starts from "Si" so that a wrong write shows: the box is hidden for "faq" and is set to 0
    // below, and closing must still leave the stored value alone.
    platform::writeSetting(platform::setting::Aviso, QStringLiteral("Si"));
    showModal<Instrucc>(QStringLiteral("Instrucc"), [&](Instrucc& f) {
        EXPECT_FALSE(f.Check1->visible());
        // The text box has to blend with the shape ShColFondo. The shape's fill is a Visual Basic
        // colour number, so it is converted before the comparison.
        EXPECT_EQ(f.RichTextBox1->edit()->palette().color(QPalette::Base), platform::FromVbColor(f.ShColFondo->fillColor));
        EXPECT_TRUE(f.RichTextBox1->text().startsWith(QStringLiteral("Preguntas habituales")));
        f.Check1->setValue(0);
        f.Salir->click();
    });
    EXPECT_EQ(platform::readSetting(platform::setting::Aviso), QStringLiteral("Si"));

    // For "prog" the box shows the stored value, 1 for "Si", and closing writes it back: cleared
    // to 0, it is stored as "No". The next opening starts from that "No" and shows 0.
    core::Principal.TemaInstrucc = QStringLiteral("prog");
    showModal<Instrucc>(QStringLiteral("Instrucc"), [&](Instrucc& f) {
        EXPECT_TRUE(f.Check1->visible());
        EXPECT_EQ(f.Check1->value(), 1);
        f.Check1->setValue(0);
        f.Salir->click();
    });
    EXPECT_EQ(platform::readSetting(platform::setting::Aviso), QStringLiteral("No"));
    showModal<Instrucc>(QStringLiteral("Instrucc"), [&](Instrucc& f) {
        EXPECT_EQ(f.Check1->value(), 0);
        f.unload();   // closed by its title bar: the box is stored the same way
    });
    EXPECT_EQ(platform::readSetting(platform::setting::Aviso), QStringLiteral("No"));
}

TEST_F(Viewers, InstructionsNameAMissingTextAndSaveACopy)
{
    core::Principal.TemaInstrucc = QStringLiteral("Noved");
    showModal<Instrucc>(QStringLiteral("Instrucc"), [&](Instrucc& f) {
        EXPECT_TRUE(f.RichTextBox1->text().startsWith(QStringLiteral("Novedades de la versión 3.50")));
        ui.expectMsg(QStringLiteral("M247") + platform::programFolder() + QStringLiteral("/Noved.rtf'"),
                     platform::MsgStyle::Information);
        f.Save->click();
        f.unload();
    });
    // As in the help viewer, the saved copy has to be the installed file unchanged.
    EXPECT_EQ(language_support::readFile(platform::programFolder() + QStringLiteral("/Noved.rtf")),
              language_support::readFile(lng(QStringLiteral("Español"), QStringLiteral("Noved.rtf"))));

    packWithoutTexts(QStringLiteral("Galego"));
    core::GuardaIdioma(QStringLiteral("Galego"));
    // The topic is still "Noved", now in a language whose pack has no such text. The box shows the
    // same three parts as the help viewer: M211, the path and M152.
    showModal<Instrucc>(QStringLiteral("Instrucc"), [&](Instrucc& f) {
        EXPECT_EQ(f.RichTextBox1->text(), QStringLiteral("\r\nM211\r\n")
                                              + lng(QStringLiteral("Galego"), QStringLiteral("Noved.rtf"))
                                              + QStringLiteral("\r\n\r\nM152"));
        f.unload();
    });
}

// A chosen language whose pack lacks its window texts is not the one in
// use: the run shows Spanish, and so do both viewers, though that pack's
// folder holds help and instruction texts of its own.
TEST_F(Viewers, TextsComeFromTheLanguageInUseNotTheChosenOne)
{
    language_support::writePackFile(QStringLiteral("Català"), QStringLiteral("MsgVericasta.txt"),
                                    language_support::readFile(language_support::sourceRoot()
                                                               + QStringLiteral("/tests/fixtures/lng/Test/MsgVericasta.txt")));
    // These files are there to be passed over. A viewer that followed the chosen language would
    // open them, and the checks for the Spanish title, path and text below would fail.
    for (const char* file : {"Cime.rtf", "faq.rtf"})
        language_support::writePackFile(QStringLiteral("Català"), QLatin1String(file), "{\\rtf1 Text en catal\\'e0}");
    core::GuardaIdioma(QStringLiteral("Català"));
    // The rest of the test depends on this: the chosen language and the one in use must differ, or
    // the viewers could not show which one they follow.
    ASSERT_EQ(core::IdiomaEnUso(), QStringLiteral("Español"));

    core::Principal.CodigoActual = QStringLiteral("TERR");
    showModal<frmHelp>(QStringLiteral("frmHelp"), [&](frmHelp& f) {
        EXPECT_EQ(f.LbTema->caption(), QStringLiteral("Cimentación"));
        EXPECT_EQ(f.Fichero, lng(QStringLiteral("Español"), QStringLiteral("Cime.rtf")));
        EXPECT_TRUE(f.RichTextBox1->text().contains(QStringLiteral("Zapatas aisladas")));
        EXPECT_EQ(f.RichTextBox1->selStart(), 1932);
        f.unload();
    });
    core::Principal.TemaInstrucc = QStringLiteral("faq");
    showModal<Instrucc>(QStringLiteral("Instrucc"), [&](Instrucc& f) {
        EXPECT_EQ(f.Fichero, lng(QStringLiteral("Español"), QStringLiteral("faq.rtf")));
        EXPECT_TRUE(f.RichTextBox1->text().startsWith(QStringLiteral("Preguntas habituales")));
        f.unload();
    });
}

// A per-user program folder the start cannot seed (here a file stands
// where its folders "lng" and "mapas" go, as a folder the user may not
// write would be): a shipped file it lacks is read from the installed
// files, by the help viewers as by every other reader of one.
TEST_F(Viewers, ShippedFilesTheProgramFolderCannotBeGivenAreReadFromTheInstall)
{
    QTemporaryDir data;
    // Keeps the two variables as they were and puts them back in its destructor, so they return
    // even when an ASSERT leaves the test early. It has to be created before the lines that change
    // them.
    struct Restored {
        QByteArray home = qgetenv("VERICASTA_HOME"), data = qgetenv("XDG_DATA_HOME");
        ~Restored()
        {
            qputenv("VERICASTA_HOME", home);
            qputenv("XDG_DATA_HOME", data);
        }
    } restored;
    // With this variable unset, the program folder is looked for under XDG_DATA_HOME, as the
    // "Vericasta 3" folder in the temporary directory. The ASSERT below confirms it before
    // anything else is compared.
    qunsetenv("VERICASTA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const QString folder = data.path() + QStringLiteral("/Vericasta 3");
    for (const char* blocked : {"lng", "mapas"})
        testsupport::writeBytes(folder + u'/' + QLatin1String(blocked), "no es una carpeta");
    ASSERT_EQ(platform::programFolder(), folder);
    const QString installed = platform::installedFilesFolder();

    // The choice is made file by file. The map belongs in the blocked "mapas" and comes from the
    // install, while the snow table lies directly in the program folder and is found there.
    EXPECT_EQ(platform::shippedFilePath(platform::ShippedFile::HazardMap),
              installed + QStringLiteral("/data/mapas/MapaSismico.png"));
    EXPECT_EQ(platform::shippedFilePath(platform::ShippedFile::SnowTable), folder + QStringLiteral("/Nieve"))
        << "seeded where it could be";
    EXPECT_EQ(core::ArchivoIdioma(QStringLiteral("MsgVericasta.txt")),
              installed + QStringLiteral("/lng/Español/MsgVericasta.txt"));
    core::Principal.CodigoActual = QStringLiteral("TERR");
    showModal<frmHelp>(QStringLiteral("frmHelp"), [&](frmHelp& f) {
        EXPECT_EQ(f.LbTema->caption(), QStringLiteral("Cimentación"));
        // M211 opens the text shown for a missing file, so its absence, with the caret at 1932,
        // tells that the help was loaded.
        EXPECT_FALSE(f.RichTextBox1->text().contains(QStringLiteral("M211")));
        EXPECT_EQ(f.RichTextBox1->selStart(), 1932);
        f.unload();
    });
    core::Principal.TemaInstrucc = QStringLiteral("faq");
    showModal<Instrucc>(QStringLiteral("Instrucc"), [&](Instrucc& f) {
        EXPECT_TRUE(f.RichTextBox1->text().startsWith(QStringLiteral("Preguntas habituales")));
        f.unload();
    });
}

TEST_F(Viewers, CreditsLinksGoToTheDesktopAndClosingShowsTheMainWindow)
{
    QList<QUrl> opened;
    // Collects the addresses instead of opening them. Returning true reports success, so no
    // message may appear, which the check on the prompts confirms.
    platform::setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    auto& menu = main();
    Autor& a = Forms::get<Autor>();
    a.show();
    // The order fixes the indexes used below: label and picture of one entry, label and picture of
    // the next, then the web link. The casts give the list one element type, which the loop needs.
    for (platform::Control* c : {static_cast<platform::Control*>(a.Label2.get()), static_cast<platform::Control*>(a.Image2.get()),
                                 static_cast<platform::Control*>(a.Label6.get()), static_cast<platform::Control*>(a.Image3.get()),
                                 static_cast<platform::Control*>(a.Label1.get())})
        QTest::mouseClick(c->widget(), Qt::LeftButton);
    // Reset before the first ASSERT, which would leave the test at once. The opener refers to the
    // local list `opened` and must not outlive it.
    platform::setUrlOpener({});
    ASSERT_EQ(opened.size(), 5);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("mailto:calculo@vericasta.example")));
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_EQ(opened[2], QUrl(QStringLiteral("mailto:programa@vericasta.example")));
    EXPECT_EQ(opened[3], opened[2]);
    EXPECT_EQ(opened[4], QUrl(QStringLiteral("https://www.vericasta.example/")));
    EXPECT_EQ(a.Label2->toolTipText(), QStringLiteral("Envía e-mail"));
    EXPECT_EQ(a.Label1->toolTipText(), QStringLiteral("Accede a la Web"));
    EXPECT_TRUE(ui.prompts().empty());

    // Hidden first, so that finding it visible afterwards proves that closing the credits brought
    // it back.
    menu.hide();
    QTest::mouseClick(a.Image1->widget(), Qt::LeftButton);
    // Closing unloads the window but keeps the object, so `a` can still be asked.
    EXPECT_FALSE(a.isLoaded());
    EXPECT_TRUE(menu.isVisible());

    // A click on the window itself closes it too.
    Autor& b = Forms::get<Autor>();
    b.show();
    QTest::mouseClick(b.client(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(b.isLoaded());
}

} // namespace

namespace {

// Labels without a click of their own are not the background; the
// background and the drawn frames around the entries are.
TEST_F(Viewers, CreditsCloseOnTheBackgroundOnlyAndSayWhenTheDesktopRefuses)
{
    // Returning false stands for a desktop that does not open the address.
    platform::setUrlOpener([](const QUrl&) { return false; });
    main();
    Autor& a = Forms::get<Autor>();
    a.show();
    for (platform::Label* l : {a.Label3.get(), a.Label4.get(), a.Label5.get()}) {
        QTest::mouseClick(l->widget(), Qt::LeftButton);
        // Lets pending events run before the check, so that a close still waiting in the queue
        // would be noticed.
        QCoreApplication::processEvents();
        EXPECT_TRUE(a.isLoaded()) << l->name().toStdString();
    }
    // The texts differ by kind of link: M157 and M158 for the mail entry, M142 and M143 for the
    // web page. A refused link leaves the window open.
    ui.expectMsg(QStringLiteral("M157\r\nM158"), platform::MsgStyle::Exclamation).title(QStringLiteral("M34"));
    QTest::mouseClick(a.Label2->widget(), Qt::LeftButton);
    ui.expectMsg(QStringLiteral("M142\r\nM143"), platform::MsgStyle::Exclamation).title(QStringLiteral("M34"));
    QTest::mouseClick(a.Label1->widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ui.verify();
    EXPECT_TRUE(a.isLoaded());
    platform::setUrlOpener({});
    // Inside the drawn frame of the first entry, beside its picture.
    QTest::mouseClick(a.client(), Qt::LeftButton, {}, QPoint(platform::TwipsToPx(200), platform::TwipsToPx(600)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(a.isLoaded());
}

TEST_F(Viewers, CreditsReportAnAddressTheDesktopRefuses)
{
    // The opener below captures this by reference, so changing it later changes the number thrown
    // on the next click.
    int error = 111;
    platform::setUrlOpener([&](const QUrl&) -> bool { throw platform::RunError(error, QStringLiteral("causa"), QStringLiteral("origen")); });
    main();
    Autor& a = Forms::get<Autor>();
    // After the two lines of a plain refusal come M32 with the error number, M33 with the source,
    // and the description. "M32111" is thus M32 followed by 111.
    ui.expectMsg(QStringLiteral("M157\r\nM158\r\nM32111\r\nM33origen\r\ncausa"), platform::MsgStyle::Exclamation)
        .title(QStringLiteral("M34"));
    a.Label2->raise(QStringLiteral("Click"));
    ui.expectMsg(QStringLiteral("M142\r\nM143\r\nM32111\r\nM33origen\r\ncausa"), platform::MsgStyle::Exclamation);
    a.Label1->raise(QStringLiteral("Click"));
    error = 5;
    // For error 5 there is no M32 line with the number; M325 stands before the source and the
    // description instead.
    ui.expectMsg(QStringLiteral("M144\r\nM325\r\nM33origen\r\ncausa"), platform::MsgStyle::Exclamation);
    a.Image3->raise(QStringLiteral("Click"));
    // The opener refers to the local `error`, so it has to go before the test ends.
    platform::setUrlOpener({});
    ui.verify();
    EXPECT_TRUE(a.isLoaded());
}

} // namespace
