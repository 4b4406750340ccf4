// The printer choice over the printers the test installs, and printing the
// listing through it to a PDF file read back with pdftotext.
#include "ListadoFixture.h"

#include "listings/RegisterWindows.h"
#include "platform/rtf/RichTextEdit.h"
#include "support/run_EndsWithParent.h"
#include "support/run_Scratch.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

namespace listado_test {
namespace {

using listings::frmSelPrinter;

// Every test starts with these three printers and "Planos" as the default. The constructor runs
// after that of ListadoWindow, and the tests then change `printers` directly to set up their own
// case.
struct PrinterChoice : ListadoWindow {
    PrinterChoice()
    {
        // The ports cover both forms the dialog shows: "LPT1:" and "FILE:" lose their final colon
        // in LbPort, the share path has none to lose.
        printers.list = {{QStringLiteral("Oficina"), QStringLiteral("\\\\servidor\\oficina")},
                         {QStringLiteral("Planos"), QStringLiteral("LPT1:")},
                         {QStringLiteral("Archivo PDF"), QStringLiteral("FILE:")}};
        printers.byDefault = QStringLiteral("Planos");
        // The source is handed over by address, so a test can still change the list or the default
        // afterwards and the platform sees it.
        platform::installPrinterSource(&printers);
    }
    static QStringList entries(platform::ListBox& list)
    {
        QStringList out;
        for (int i = 0; i < list.listCount(); ++i)
            out << list.list(i);
        return out;
    }
};

TEST_F(PrinterChoice, ListsThePrintersInOrderStartingOnTheCurrentOne)
{
    frmSelPrinter& f = platform::Forms::get<frmSelPrinter>();
    EXPECT_EQ(f.caption(), QStringLiteral("Seleccionar impresora"));
    EXPECT_EQ(entries(*f.LstPrinters), (QStringList{"Oficina", "Planos", "Archivo PDF"}));
    // Index 1 is "Planos": no printer has been chosen yet, so the default decides.
    EXPECT_EQ(f.LstPrinters->listIndex(), 1);
    EXPECT_EQ(f.LbPort->caption(), QStringLiteral("LPT1"));
    f.show();
    const QImage shot = f.window()->grab().toImage();
    EXPECT_LE(shot.width(), 1024);
    shot.save(testsupport::lookFile(QStringLiteral("frmSelPrinter.png")));
    // Filling selected the default entry without choosing it.
    printers.byDefault = QStringLiteral("Archivo PDF");
    // Had filling the list stored "Planos" as a choice, the new default would not show here.
    EXPECT_EQ(platform::currentPrinter(), QStringLiteral("Archivo PDF"));
}

TEST_F(PrinterChoice, AClickChoosesAtOnceAndCancelDoesNotUndoIt)
{
    // A choice made in code wins over the default "Planos", so the dialog starts on index 2.
    platform::setCurrentPrinter(QStringLiteral("Archivo PDF"));
    frmSelPrinter& f = platform::Forms::get<frmSelPrinter>();
    EXPECT_EQ(f.LstPrinters->listIndex(), 2);
    EXPECT_EQ(f.LbPort->caption(), QStringLiteral("FILE"));
    // Setting the index acts as the click does: printer and port have changed when the call
    // returns, before either button is pressed.
    f.LstPrinters->setListIndex(0);
    EXPECT_EQ(platform::currentPrinter(), QStringLiteral("Oficina"));
    // A port that does not end in a colon is shown whole.
    EXPECT_EQ(f.LbPort->caption(), QStringLiteral("\\\\servidor\\oficina"));
    // Set to true first, so that finding it false afterwards proves that Cancelar wrote it.
    listings::Impresion.ImpresionAceptada = true;
    f.Cancelar->click();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(listings::Impresion.ImpresionAceptada);
    EXPECT_EQ(platform::currentPrinter(), QStringLiteral("Oficina"));
    // Opened again, it starts on the printer chosen.
    frmSelPrinter& again = platform::Forms::get<frmSelPrinter>();
    EXPECT_EQ(again.LstPrinters->listIndex(), 0);
    again.Aceptar->click();
    EXPECT_TRUE(listings::Impresion.ImpresionAceptada);
}

TEST_F(PrinterChoice, WithoutPrintersTheListAndPortAreEmptyAndNothingIsPrinted)
{
    // Emptied before the dialog is asked for, since it fills its list on loading.
    printers.list.clear();
    printers.byDefault.clear();
    frmSelPrinter& f = platform::Forms::get<frmSelPrinter>();
    EXPECT_EQ(f.LstPrinters->listCount(), 0);
    EXPECT_EQ(f.LstPrinters->listIndex(), -1);
    EXPECT_EQ(f.LbPort->caption(), QString());
    f.unload();

    put(QStringLiteral("V-1.lHJ"), kViga1);
    Listado& w = window();
    // The answers are queued before the click, because the dialog and the message come up while it
    // is being handled.
    ui.expectModal(QStringLiteral("frmSelPrinter"), [](platform::Form& d) { static_cast<frmSelPrinter&>(d).Aceptar->click(); });
    // Accepting with no printer to print on ends in message 1989, and no PDF is made.
    ui.expectMsg(M(1989), MsgStyle::Exclamation);
    w.Imprimir->click();
    EXPECT_FALSE(QFileInfo::exists(printers.pdf));
}

// Gives the text of the PDF, which pdftotext writes to its standard output because of the "-". A
// failure comes back as a marker text, so a check that some text is absent proves something only
// beside one that other text is present.
QString pdfText(const QString& pdf)
{
    QProcess p;
    testsupport::endWithThisProgram(p);
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The exit code means something only once the process has finished, so the wait is tested
    // first; it also fails when the program could not be started.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(PrinterChoice, PrintsTheListingOnTheChosenPrinterOnlyWhenAccepted)
{
    // Stops here with the cause named, rather than failing later on every text looked for.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "poppler-utils missing";
    fixtureProject();
    Listado& w = window();
    expectMergeDone();
    w.Listar->click();

    ui.expectModal(QStringLiteral("frmSelPrinter"), [](platform::Form& d) { static_cast<frmSelPrinter&>(d).Cancelar->click(); });
    w.Imprimir->click();
    EXPECT_FALSE(QFileInfo::exists(printers.pdf));

    // Closed by its frame: the flag stays as the listing set it.
    ui.expectModal(QStringLiteral("frmSelPrinter"), [](platform::Form& d) { d.unload(); });
    w.Imprimir->click();
    EXPECT_FALSE(QFileInfo::exists(printers.pdf));

    ui.expectModal(QStringLiteral("frmSelPrinter"), [](platform::Form& d) {
        auto& f = static_cast<frmSelPrinter&>(d);
        // Index 2 is the PDF printer; up to here the current one was the default, "Planos".
        f.LstPrinters->setListIndex(2);
        f.Aceptar->click();
    });
    w.Imprimir->click();
    EXPECT_EQ(platform::currentPrinter(), QStringLiteral("Archivo PDF"));
    const QString text = pdfText(printers.pdf);
    // M240 and M243 come from the opening lines and M245 from the closing ones, so the texts span
    // the listing from end to end.
    for (const char* shown : {"M240", "M243 05-06-2024", "Datos generales de la obra", "Nave industrial", "Viga V-1",
                              "Viga V-2", "Zapata Z-1 ESQUINA Ñ", "M245"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
}

TEST_F(PrinterChoice, PrintsOnlyTheSelectionWhenThereIsOne)
{
    fixtureProject();
    Listado& w = window();
    w.Lista->setListIndex(w.Lista->listCount() - 1);   // the footing's fragment
    const QString shown = w.Texto->edit()->toPlainText();   // one character per paragraph end
    const int at = int(shown.indexOf(QStringLiteral("Zapata Z-1")));
    // indexOf gives -1 when the text is missing, which must not be used as the start of a
    // selection.
    ASSERT_GE(at, 0);
    w.Texto->setSelStart(at);
    // Ten characters are exactly "Zapata Z-1", so the "ESQUINA" that follows on the same line
    // stays outside the selection.
    w.Texto->setSelLength(10);
    ui.expectModal(QStringLiteral("frmSelPrinter"), [](platform::Form& d) { static_cast<frmSelPrinter&>(d).Aceptar->click(); });
    w.Imprimir->click();
    const QString text = pdfText(printers.pdf);
    // This check also shows that pdftotext worked, without which the two absences below would
    // prove nothing.
    EXPECT_TRUE(text.contains(QStringLiteral("Zapata Z-1"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("ESQUINA"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Zapatas aisladas"))) << text.toStdString();
}

TEST(ListingRegistration, BothWindowsAreReachedByTheirNames)
{
    listings::registerListingWindows();
    EXPECT_TRUE(platform::Forms::isRegistered(QStringLiteral("Listado")));
    EXPECT_TRUE(platform::Forms::isRegistered(QStringLiteral("frmSelPrinter")));
    // Asking for "LISTADO" finds the window registered as "Listado", so names are matched without
    // regard to case. The cast gives null for a window of another type as well as for none.
    EXPECT_NE(dynamic_cast<listings::Listado*>(platform::Forms::instance(QStringLiteral("LISTADO"))), nullptr);
    // This test has no fixture to clean up after it, so it drops the window it created itself.
    platform::Forms::reset();
}

} // namespace
} // namespace listado_test
