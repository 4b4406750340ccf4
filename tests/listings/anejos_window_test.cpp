// The audit annex window driven headless on a temporary project: first and
// later openings (units, enclosure layers, heights), the totals and floor
// sums as the user's keys and focus changes trigger them, the yes/no
// cycles, the state file (layout and round trip), the report it writes,
// damaged state files and writes that fail.
#include "AnejosFixture.h"

#include "core/elementfiles/ElementMessages.h"
#include "core/language/TraduceForm.h"
#include "listings/RegisterWindows.h"
#include "platform/forms/Twips.h"
#include "platform/rtf/RtfReader.h"
#include "platform/text/RecordLayout.h"
#include "support/forms_ShowActive.h"
#include "support/forms_TypeKeys.h"
#include "support/run_EndsWithParent.h"
#include "support/run_Scratch.h"

#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>

#include <map>

namespace anejos_test {
namespace {

using listings::OrdenCajasAnejo;

const QString kCrLf = QStringLiteral("\r\n");

// Every box's text, in the state file's order.
QStringList snapshot(frmDatosProy& w)
{
    QStringList out;
    for (const RefAnejo& r : OrdenCajasAnejo())
        out << w.caja(r.nombre, r.indice).text();
    return out;
}

// A key pressed in the box. Tab is the window's, not the box's: it computes
// by leaving the box, in the window the user types in.
void pressKey(platform::TextBox& t, Qt::Key key)
{
    if (key == Qt::Key_Tab) {
        ASSERT_TRUE(testsupport::ShowActive(t.widget()->window()));
        t.lineEdit()->setFocus();
    }
    QTest::keyClick(t.lineEdit(), key);
}
// The user leaves the box for another control.
void leave(platform::TextBox& t) { ASSERT_TRUE(testsupport::LeaveByTab(t)); }

TEST_F(AnejosWindow, IsReachableByItsFormNameAndElementCode)
{
    listings::registerListingWindows();
    EXPECT_NE(dynamic_cast<frmDatosProy*>(platform::Forms::instance(QStringLiteral("FRMDATOSPROY"))), nullptr);
    EXPECT_EQ(core::CodigoForm(QStringLiteral("frmDatosProy")), QStringLiteral("DP"));
}

TEST_F(AnejosWindow, CreatesTheBoxesInTheStateFilesOrderWithTheirDesignTexts)
{
    frmDatosProy& w = window();
    std::vector<RefAnejo> cajas;
    for (platform::Control* c : w.controls())
        if (c->typeName() == u"TextBox")
            cajas.push_back({c->name(), c->index()});
    EXPECT_EQ(cajas, OrdenCajasAnejo());
    EXPECT_EQ(w.caption(), QStringLiteral("Anexos Proyecto"));
    EXPECT_EQ(text("Text1a", 3), QStringLiteral("Sí"));
    EXPECT_EQ(text("Text2b", 11), QStringLiteral("No"));
    EXPECT_EQ(text("Text321b", 21), QStringLiteral(" kg/m²"));
    EXPECT_EQ(text("Text321c", 31), QStringLiteral(" kg/m"));
    EXPECT_EQ(text("Text3125", 16), QStringLiteral("Forjados de: "));
    EXPECT_TRUE(text("Text4", 5).endsWith(QStringLiteral("incluido este documento.\r\n")));

    // Sums are bold and read-only; the heights of the total rows bold and editable.
    EXPECT_TRUE(box("Text3125e", 14).locked());
    EXPECT_TRUE(box("Text3125e", 14).widget()->font().bold());
    EXPECT_TRUE(box("Text3125", 8).locked());
    EXPECT_FALSE(box("Text3125e", 13).locked());
    EXPECT_FALSE(box("Text3125e", 13).widget()->font().bold());
    EXPECT_TRUE(box("Text321c", 25).locked());
    EXPECT_FALSE(box("Text321a", 25).locked());
    EXPECT_TRUE(box("Text321a", 25).widget()->font().bold());
    EXPECT_FALSE(box("Text321a", 24).widget()->font().bold());
    EXPECT_TRUE(box("Text4", 0).multiLine());
    EXPECT_TRUE(box("Text322b", 7).multiLine());
    EXPECT_FALSE(box("Text322b", 8).multiLine());
    EXPECT_FALSE(box("TextNotas1").multiLine());
}

TEST_F(AnejosWindow, OpeningShowsTheProjectsLayersHeightAndTotals)
{
    frmDatosProy& w = window();
    for (int fila : {7, 14}) {
        EXPECT_EQ(text("Text321a", fila), QStringLiteral("Ladrillo macizo 1/2 pie"));
        EXPECT_EQ(text("Text321b", fila), QStringLiteral(" 120"));
        EXPECT_EQ(text("Text321a", fila + 1), QStringLiteral("Enlucido de yeso"));
        EXPECT_EQ(text("Text321b", fila + 1), QStringLiteral(" 30"));
        EXPECT_EQ(text("Text321a", fila + 2), QString());
        EXPECT_EQ(text("Text321b", fila + 2), QStringLiteral(" 0"));
        // The standard's column keeps its unit.
        EXPECT_EQ(text("Text321c", fila), QStringLiteral(" kg/m²"));
    }
    EXPECT_EQ(text("Text321a", 13), QStringLiteral("Carga total. H =3.00 m."));
    EXPECT_EQ(text("Text321a", 20), QStringLiteral("Carga total. H =3.00 m."));
    EXPECT_EQ(text("Text321b", 13), QStringLiteral(" 450 kg/m"));
    EXPECT_EQ(text("Text321b", 20), QStringLiteral(" 450 kg/m"));
    EXPECT_EQ(text("Text321c", 13), QStringLiteral(" 0 kg/m"));
    // The other tables keep their design texts.
    EXPECT_EQ(text("Text321a", 25), QStringLiteral("Carga total. H = 0.00 m. "));
    EXPECT_EQ(text("Text321b", 25), QStringLiteral(" kg/m"));
    EXPECT_EQ(w.LabelTit31(31)->caption(), QStringLiteral(" kg/m²"));
    // Sheet 1 shows.
    EXPECT_TRUE(w.PctHoja(0)->visible());
    EXPECT_FALSE(w.PctHoja(1)->visible());
}

TEST_F(AnejosWindow, FirstOpeningInSIConvertsTheUnitsAndLaterOpeningsKeepTheFilesTexts)
{
    core::Units.SistUnidades = 0;
    frmDatosProy& w = window();
    EXPECT_EQ(text("Text321b", 21), QStringLiteral(" N/m²"));
    EXPECT_EQ(text("Text321c", 7), QStringLiteral(" N/m²"));
    EXPECT_EQ(text("Text321c", 25), QStringLiteral(" N/m"));
    EXPECT_EQ(text("Text321b", 31), QStringLiteral(" N/m"));
    EXPECT_EQ(w.LabelTit31(31)->caption(), QStringLiteral(" N/m²"));
    // Layers in N: 0.12 t/m² is 1200.
    EXPECT_EQ(text("Text321b", 7), QStringLiteral(" 1200"));
    EXPECT_EQ(text("Text321b", 13), QStringLiteral(" 4500 N/m"));
    EXPECT_EQ(text("Text321c", 20), QStringLiteral(" 0 N/m"));

    // The user puts a technical unit back and adds a remark.
    box("Text321c", 21).setText(QStringLiteral(" kg/m²"));
    box("Text321b", 22).setText(QStringLiteral("Ver memoria"));
    save();
    ASSERT_FALSE(w.isLoaded());

    frmDatosProy& again = window();
    EXPECT_EQ(text("Text321c", 21), QStringLiteral(" kg/m²"));
    EXPECT_EQ(text("Text321b", 22), QStringLiteral("Ver memoria"));
    EXPECT_EQ(text("Text321b", 21), QStringLiteral(" N/m²"));
    // The unit over the floor loads follows the project, as its boxes do.
    EXPECT_EQ(again.LabelTit31(31)->caption(), QStringLiteral(" N/m²"));
    again.unload();
    EXPECT_TRUE(read(QStringLiteral("Anejos.rtf")).contains("\\f0\\b\\cf3\\fs16  N/m\xB2\\cell "));
}

TEST_F(AnejosWindow, ReopeningRefreshesTheLayersAndTakesTheHeightFromTheWholeTextWithoutEquals)
{
    box("Text321b", 7).setText(QStringLiteral("999"));
    box("Text321a", 13).setText(QStringLiteral("Altura libre"));
    box("Text321a", 21).setText(QStringLiteral("Yeso"));
    save();

    core::Datos.CerrPeso[1] = 0.2f;
    core::Datos.AltPlanta[0] = 2.5f;
    window();
    // The building data win over the state file in the facade and courtyard.
    EXPECT_EQ(text("Text321b", 7), QStringLiteral(" 200"));
    EXPECT_EQ(text("Text321b", 14), QStringLiteral(" 200"));
    // No "=": the height and " m." alone, and the totals read the whole text.
    EXPECT_EQ(text("Text321a", 13), QStringLiteral("2.50 m."));
    EXPECT_EQ(text("Text321a", 20), QStringLiteral("2.50 m."));
    EXPECT_EQ(text("Text321b", 13), QStringLiteral(" 575 kg/m"));
    // The partitions keep what was typed.
    EXPECT_EQ(text("Text321a", 21), QStringLiteral("Yeso"));
}

TEST_F(AnejosWindow, EnterTabAndLeavingALayerRowWriteItsTableTotal)
{
    frmDatosProy& w = window();
    w.show();
    box("Text321a", 25).setText(QStringLiteral("Carga total. H = 2,8"));
    box("Text321b", 21).setText(QStringLiteral("15"));
    box("Text321b", 22).setText(QStringLiteral("90 kg/m²"));
    box("Text321b", 23).setText(QStringLiteral("15,0"));
    // Typing alone computes nothing.
    EXPECT_EQ(text("Text321b", 25), QStringLiteral(" kg/m"));
    pressKey(box("Text321b", 23), Qt::Key_Return);
    EXPECT_EQ(text("Text321b", 25), QStringLiteral(" 336 kg/m"));
    pressKey(box("Text321b", 23), Qt::Key_Return);
    EXPECT_EQ(text("Text321b", 25), QStringLiteral(" 336 kg/m"));
    // Only the column of the box.
    EXPECT_EQ(text("Text321c", 25), QStringLiteral(" kg/m"));
    box("Text321c", 26).setText(QStringLiteral("100"));
    pressKey(box("Text321c", 26), Qt::Key_Tab);
    EXPECT_EQ(text("Text321c", 31), QStringLiteral(" 0 kg/m"));
    box("Text321a", 31).setText(QStringLiteral("H = 1.1"));
    leave(box("Text321a", 31));
    EXPECT_EQ(text("Text321c", 31), QStringLiteral(" 110 kg/m"));
    EXPECT_EQ(text("Text321b", 31), QStringLiteral(" 0 kg/m"));
    // A row outside the layers computes nothing.
    box("Text321b", 22).setText(QStringLiteral("1000"));
    pressKey(box("Text321b", 2), Qt::Key_Return);
    leave(box("Text321b", 25));
    leave(box("Text321a", 22));
    EXPECT_EQ(text("Text321b", 25), QStringLiteral(" 336 kg/m"));
    leave(box("Text321b", 24));
    EXPECT_EQ(text("Text321b", 25), QStringLiteral(" 2884 kg/m"));
    // Other keys do nothing and reach the box.
    box("Text321b", 23).setText(QString());
    QTest::keyClicks(box("Text321b", 23).lineEdit(), QStringLiteral("5"));
    EXPECT_EQ(text("Text321b", 23), QStringLiteral("5"));
    EXPECT_EQ(text("Text321b", 25), QStringLiteral(" 2884 kg/m"));
}

TEST_F(AnejosWindow, FloorLoadColumnsSumTheirPermanentAndVariableLoads)
{
    window();
    const char* b = "Text3125b";
    box(b, 0).setText(QStringLiteral("100"));
    box(b, 1).setText(QStringLiteral("50,5"));
    box(b, 3).setText(QStringLiteral("abc"));
    pressKey(box(b, 1), Qt::Key_Return);
    EXPECT_EQ(text(b, 8), QStringLiteral(" 150.5"));
    EXPECT_EQ(text(b, 14), QString());
    EXPECT_EQ(text(b, 15), QStringLiteral(" 150.5"));
    box(b, 9).setText(QStringLiteral("200"));
    box(b, 13).setText(QStringLiteral("0.25"));
    pressKey(box(b, 9), Qt::Key_Tab);
    EXPECT_EQ(text(b, 14), QStringLiteral(" 200.25"));
    EXPECT_EQ(text(b, 15), QStringLiteral(" 350.75"));
    // Row 15 alone from the boxes as they stand.
    box(b, 8).setText(QStringLiteral(" 10"));
    pressKey(box(b, 15), Qt::Key_Return);
    EXPECT_EQ(text(b, 8), QStringLiteral(" 10"));
    EXPECT_EQ(text(b, 15), QStringLiteral(" 210.25"));
    // Leaving a box does what Enter does, in its own column only.
    leave(box("Text3125k", 12));
    EXPECT_EQ(text("Text3125k", 8), QString());
    EXPECT_EQ(text("Text3125k", 14), QStringLiteral(" 0"));
    EXPECT_EQ(text("Text3125k", 15), QStringLiteral(" 0"));
    EXPECT_EQ(text("Text3125e", 15), QString());
}

TEST_F(AnejosWindow, YesNoBoxesCycleOnADoubleClick)
{
    frmDatosProy& w = window();
    w.show();
    platform::TextBox& si = box("Text1a", 0);
    QTest::mouseDClick(si.lineEdit(), Qt::LeftButton);
    EXPECT_EQ(si.text(), QStringLiteral("No"));
    QTest::mouseDClick(si.lineEdit(), Qt::LeftButton);
    EXPECT_EQ(si.text(), QStringLiteral("No procede"));
    QTest::mouseDClick(si.lineEdit(), Qt::LeftButton);
    EXPECT_EQ(si.text(), QStringLiteral("Sí"));

    struct Caso {
        const char* nombre;
        int indice;
        QString antes, despues;
    };
    const Caso casos[] = {
        {"Text1b", 4, QStringLiteral("No"), QStringLiteral("No procede")},
        {"Text2a", 11, QStringLiteral("Sí"), QStringLiteral("No")},
        {"Text2b", 0, QStringLiteral("No procede"), QStringLiteral("Sí")},
        {"Text322", 61, QStringLiteral("Sí"), QStringLiteral("No")},
        {"Text322", 7, QStringLiteral("si"), QStringLiteral("si")},
        {"Text1a", 2, QStringLiteral(""), QStringLiteral("")},
        // Boxes without the cycle.
        {"Text321", 0, QStringLiteral("Sí"), QStringLiteral("Sí")},
        {"Text322b", 3, QStringLiteral("Sí"), QStringLiteral("Sí")},
        {"Text2", 0, QStringLiteral("No"), QStringLiteral("No")},
    };
    for (const Caso& c : casos) {
        platform::TextBox& t = box(c.nombre, c.indice);
        t.setText(c.antes);
        QTest::mouseDClick(t.lineEdit(), Qt::LeftButton);
        EXPECT_EQ(t.text(), c.despues) << c.nombre << "(" << c.indice << ")";
    }
}

TEST_F(AnejosWindow, ClosingOtherwiseKeepsNothingAndShowsTheMainWindow)
{
    struct MainStandIn : platform::Form {
        MainStandIn() : Form(QStringLiteral("Menu")) {}
        void build() override {}
    };
    platform::Forms::registerClass<MainStandIn>(QStringLiteral("Menu"));
    frmDatosProy& w = window();
    w.show();
    box("Text4", 0).setText(QStringLiteral("Sin guardar"));
    w.window()->close();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(platform::Forms::instance(QStringLiteral("Menu"))->isVisible());
    EXPECT_TRUE(QDir(project.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(text("Text4", 0), QString());
}

TEST_F(AnejosWindow, TabsShowOneSheetAtTheLinesStart)
{
    frmDatosProy& w = window();
    w.show();
    QTest::mouseClick(w.LbHoja(4)->widget(), Qt::LeftButton);
    for (int i = 0; i < listings::NumHojas; ++i) {
        EXPECT_EQ(w.PctHoja(i)->visible(), i == 4) << i;
        EXPECT_EQ(w.LbHoja(i)->label()->palette().color(QPalette::Window),
                  i == 4 ? QColor(192, 192, 255) : QColor(128, 128, 255));
    }
    EXPECT_EQ(w.PctHoja(4)->left(), w.Line1->x1());
    EXPECT_EQ(w.PctHoja(4)->top(), w.Line1->y1());
    // A tab past the last sheet hides them all.
    w.LbHoja_Click(13);
    EXPECT_FALSE(w.PctHoja(4)->visible());
}

TEST_F(AnejosWindow, StateFileHoldsOneRecordPerBoxInOrder)
{
    window();
    box("Text4", 3).setText(QStringLiteral("Programa X"));
    save();
    const QByteArray bytes = read(QStringLiteral("Anejos.~DP"));
    EXPECT_TRUE(bytes.startsWith("\"Text4\",\"Programa X\"\r\n\"Text4\",\"Para la estimaci\xF3n"));
    // The multi-line default keeps its line break inside the quotes.
    EXPECT_TRUE(bytes.contains("adjunta en el anejo 2.\r\n\"\r\n\"Text4\",\"En las hojas"));
    EXPECT_TRUE(bytes.endsWith("\"Text2a\",\"S\xED\"\r\n"));
    platform::RecordReader r = platform::RecordReader::fromBytes(bytes);
    int n = 0;
    for (const RefAnejo& c : OrdenCajasAnejo()) {
        ASSERT_EQ(r.field(), c.nombre) << n;
        r.field();
        ++n;
    }
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(n, 601);
}

TEST_F(AnejosWindow, TextsWithQuotesCommasAndLineBreaksComeBackAsTyped)
{
    frmDatosProy& w = window();
    const std::map<std::pair<const char*, int>, QString> typed = {
        {{"Text4", 0}, QStringLiteral("Dijo \"sí\", luego\r\nsegunda línea, \"fin\"\r\n")},
        {{"TextNotas1", -1}, QStringLiteral("a,b,\"c\"")},
        {{"Text2", 0}, QStringLiteral("\"")},
        {{"Text2", 1}, QStringLiteral("\"\"")},
        {{"Text3a", 2}, QStringLiteral(" 12/03/2004 , ")},
        {{"Text322b", 7}, QStringLiteral("\r\n\r\n")},
        {{"Text3125", 16}, QStringLiteral("Forjados de: Cubierta, \"bajo\" cubierta")},
    };
    for (const auto& [ref, value] : typed)
        box(ref.first, ref.second).setText(value);
    const QStringList before = snapshot(w);
    save();
    ASSERT_FALSE(w.isLoaded());
    EXPECT_EQ(snapshot(window()), before);
}

TEST_F(AnejosWindow, ReportOfTheDesignTextsEqualsTheExpectedLines)
{
    save();
    const QByteArray report = read(QStringLiteral("Anejos.rtf"));
    EXPECT_EQ(report, readAll(fixture(QStringLiteral("Anejos-inicial.rtf"))));
    // Saving again without changes gives the same report; no temporary file stays.
    window();
    save();
    EXPECT_EQ(read(QStringLiteral("Anejos.rtf")), report);
    EXPECT_EQ(QDir(project.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("Anejos.rtf"), QStringLiteral("Anejos.~DP")}));
}

// Text the user typed appears as typed, whatever RTF reader opens the report.
TEST_F(AnejosWindow, BackslashesAndBracesAppearInTheReportAsTyped)
{
    window();
    const QString ruta = QStringLiteral("Planos en C:\\obra\\{planos} y }{");
    const QString marca = QStringLiteral("{\\b no negrita} \\par sigue");
    box("Text4", 0).setText(ruta + kCrLf + marca);
    box("TextNotas1").setText(QStringLiteral("\\"));
    box("Text3125", 16).setText(QStringLiteral("Forjados de: {sótano}"));
    save();
    const QByteArray report = read(QStringLiteral("Anejos.rtf"));

    QTextDocument doc;
    platform::rtf::readRtf(report, doc);
    const QString shown = doc.toPlainText();
    for (const QString& s : {ruta, marca, QStringLiteral("Forjados de: {sótano}"),
                             QStringLiteral("El anejo 4 consta de __ paginas en total incluido este documento.")})
        EXPECT_TRUE(shown.contains(s)) << s.toStdString();

    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty())
        GTEST_SKIP() << "pandoc is not installed";
    QProcess p;
    testsupport::endWithThisProgram(p);
    p.start(pandoc, {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"), QStringLiteral("plain"),
                     QStringLiteral("--wrap=none"), path(QStringLiteral("Anejos.rtf"))});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString plain = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& s : {ruta, marca, QStringLiteral("Forjados de: {sótano}"),
                             QStringLiteral("El anejo 4 consta de __ paginas en total incluido este documento.")})
        EXPECT_TRUE(plain.contains(s)) << s.toStdString();
}

TEST_F(AnejosWindow, AFailingWriteKeepsTheWindowOpenWithTheUsersEdits)
{
    // An older annex on disk, and the report cannot be written.
    window();
    save();
    const QByteArray oldState = read(QStringLiteral("Anejos.~DP"));
    const QByteArray oldReport = read(QStringLiteral("Anejos.rtf"));
    frmDatosProy& w = window();
    box("Text4", 1).setText(QStringLiteral("Planos revisados"));
    w.LbHoja_Click(11);
    platform::setWriteFailureHook([](const QString& p) { return p.endsWith(QStringLiteral("Anejos.rtf")); });
    ui.expectMsgMatching([&](const QString& t) {
        return t.startsWith(M(1988) + kCrLf + path(QStringLiteral("Anejos.rtf")) + kCrLf);
    });
    save();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(text("Text4", 1), QStringLiteral("Planos revisados"));
    EXPECT_TRUE(w.PctHoja(11)->visible());
    EXPECT_EQ(read(QStringLiteral("Anejos.rtf")), oldReport);

    // The state file cannot be written: neither file changes.
    box("Text4", 1).setText(QStringLiteral("Planos revisados de nuevo"));
    platform::setWriteFailureHook([](const QString& p) { return p.endsWith(QStringLiteral("Anejos.~DP")); });
    ui.expectMsgMatching([&](const QString& t) {
        return t.startsWith(M(1988) + kCrLf + path(QStringLiteral("Anejos.~DP")) + kCrLf);
    });
    save();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(read(QStringLiteral("Anejos.rtf")), oldReport);
    EXPECT_NE(read(QStringLiteral("Anejos.~DP")), QByteArray());

    // Once the files can be written, the same edits are saved.
    platform::setWriteFailureHook({});
    save();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_NE(read(QStringLiteral("Anejos.~DP")), oldState);
    EXPECT_TRUE(read(QStringLiteral("Anejos.rtf")).contains("Planos revisados de nuevo"));
}

TEST_F(AnejosWindow, CharactersTheFilesCannotHoldAreToldAndNothingIsSaved)
{
    window();
    save();
    const QByteArray oldState = read(QStringLiteral("Anejos.~DP"));
    const QByteArray oldReport = read(QStringLiteral("Anejos.rtf"));
    frmDatosProy& w = window();
    box("Text321b", 47).setText(QStringLiteral(u"γ ≤ 1,50"));
    box("Text3127", -1).setText(QStringLiteral(u"Viento → despreciable; γ = 1,35"));
    ui.expectMsg(core::Msg(core::MsgCaracteresNoGrabables) + kCrLf + QStringLiteral(u"γ  ≤  →"),
                 platform::MsgStyle::Exclamation);
    save();
    ui.verify();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(text("Text321b", 47), QStringLiteral(u"γ ≤ 1,50"));
    EXPECT_EQ(read(QStringLiteral("Anejos.~DP")), oldState);
    EXPECT_EQ(read(QStringLiteral("Anejos.rtf")), oldReport);

    // Written out, the same values are saved.
    box("Text321b", 47).setText(QStringLiteral("gamma c 1,50"));
    box("Text3127", -1).setText(QStringLiteral(u"Viento despreciable; gamma = 1,35 · µ"));
    save();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(read(QStringLiteral("Anejos.rtf")).contains("gamma c 1,50"));
}

TEST_F(AnejosWindow, AShortStateFileIsReportedAndLeftAsItWas)
{
    const QByteArray damaged = "\"Text4\",\"Solo esto\"\r\n\"Text4\",\"y esto\"\r\n";
    QFile f(path(QStringLiteral("anejos.~dp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(damaged);
    f.close();
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();
    frmDatosProy& w = window();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(text("Text4", 3), QStringLiteral("Solo esto"));
    EXPECT_EQ(text("Text321a", 13), QStringLiteral("Carga total. H =3.00 m."));
    w.unload();
    EXPECT_EQ(read(QStringLiteral("anejos.~dp")), damaged);
    EXPECT_FALSE(exists(QStringLiteral("Anejos.rtf")));
}

TEST_F(AnejosWindow, TheReportCarriesTheCaptionsAsTheWindowShowsThem)
{
    frmDatosProy& w = window();
    core::FormTraducible traducible(w);
    EXPECT_EQ(core::AplicaTextos(traducible, {QStringLiteral("frmDatosProy [Form]"), QStringLiteral(".Caption\tAnnex"),
                                              QStringLiteral("UCframe1 [UCframe]\t.Caption\t1.1. Standards"),
                                              QStringLiteral("Label1(6) [Label]\t.Caption\tSeismic-94"),
                                              QString()}),
              0);
    save();
    const QByteArray report = read(QStringLiteral("Anejos.rtf"));
    EXPECT_TRUE(report.contains("\r\n\\f0\\b\\cf2\\fs24 1.1. Standards\\par\r\n"));
    EXPECT_TRUE(report.contains("\\intbl \\ql \\f0\\b0\\cf3\\fs16 Seismic-94\\cell "));
}

TEST_F(AnejosWindow, LooksRight)
{
    frmDatosProy& w = window();
    box("Text3125b", 0).setText(QStringLiteral("350"));
    pressKey(box("Text3125b", 0), Qt::Key_Return);
    w.show();
    for (int hoja : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11}) {
        w.LbHoja_Click(hoja);
        QCoreApplication::processEvents();
        const QImage shot = w.window()->grab().toImage();
        EXPECT_LE(shot.width(), 1024);
        EXPECT_LE(shot.height(), 768);
        shot.save(testsupport::lookFile(QStringLiteral("anejos_hoja_%1.png").arg(hoja + 1)));
    }
}

} // namespace
} // namespace anejos_test
