// The converter run from the main window: the window is disabled with the
// hourglass while it lasts, shows the progress, re-reads the project
// afterwards and starts each run afresh.
#include "support/converter_ProgramWindows.h"
#include "support/converter_StandIns.h"
#include "support/menu_Fixture.h"

#include "support/language_support.h"

#include "core/language/CargaMensajes.h"
#include "shell/converter/ConversionRun.h"
#include "shell/converter/Converter.h"
#include "platform/RunError.h"
#include "platform/text/TextFile.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

using converter_support::kNew;
using converter_support::WindowsStandIn;
using menu_support::datos;
using menu_support::MenuTest;

namespace {

const QByteArray kDescr = "Nave\r\n";
const QByteArray kOld = "\"Frm1\",\"\"\r\n";

class ConverterMenuTest : public MenuTest {
protected:
    // A version-3.01 project with beams of the given titles.
    void beamProject(const QString& name, const QStringList& beams)
    {
        project(name, {{"DESCR.~CE", kDescr}, {"DATOS.~CE", datos("Vericasta 3", "3.01")}});
        for (const QString& b : beams) {
            put(name + u'/' + b + ".~HJ", kOld);
            put(name + u'/' + b + ".lHJ", "{\\rtf1}");
        }
    }
    QString folderOf(const QString& name) const { return QDir(root).filePath(name); }
};

TEST_F(ConverterMenuTest, RunDisablesTheWindowShowsProgressAndEndsOnVersion350)
{
    beamProject("Obra", {"A", "B"});
    shell::Menu& m = open();
    pick(m, "Obra");
    ASSERT_TRUE(m.UCBconvertir->enabled());
    EXPECT_EQ(m.Lbvers->caption(), "3.01");

    WindowsStandIn windows(folderOf("Obra"), {"CE", "HJ"});
    windows.datos = datos("Vericasta 3", "3.5");
    int checks = 0;
    windows.whileConverting = [&] {
        EXPECT_FALSE(m.enabled());
        EXPECT_EQ(m.mousePointer(), platform::Form::Hourglass);
        EXPECT_TRUE(m.LbEstado->caption().startsWith("M1907 M181"));
        ++checks;
    };
    ui.expectMsg("M1307", platform::MsgStyle::Information);
    shell::ConvierteObra(m, windows);

    EXPECT_EQ(checks, 2);
    EXPECT_TRUE(m.enabled());
    EXPECT_EQ(m.mousePointer(), platform::Form::DefaultPointer);
    EXPECT_EQ(m.LbEstado->caption(), QString());
    EXPECT_EQ(m.Lbvers->caption(), "3.50");
    EXPECT_FALSE(m.UCBconvertir->enabled());
    EXPECT_EQ(read("Obra/A.~HJ"), kNew);
}

TEST_F(ConverterMenuTest, SecondRunOnAnotherProjectStartsFromItsOwnFilesAndClearedFlags)
{
    beamProject("Uno", {"A"});
    beamProject("Dos", {"B", "C"});
    shell::Menu& m = open();

    pick(m, "Uno");
    WindowsStandIn first(folderOf("Uno"), {"CE", "HJ"});
    first.datos = datos("Vericasta 3", "3.5");
    ui.expectMsg("M1307", platform::MsgStyle::Information);
    shell::ConvierteObra(m, first);
    EXPECT_EQ(first.log.filter("HJ"), QStringList({"HJ load", "HJ A", "HJ close"}));

    pick(m, "Dos");
    WindowsStandIn second(folderOf("Dos"), {"CE", "HJ"});
    second.datos = datos("Vericasta 3", "3.5");
    ui.expectMsg("M1307", platform::MsgStyle::Information);
    shell::ConvierteObra(m, second);
    EXPECT_EQ(second.log.filter("HJ"), QStringList({"HJ load", "HJ B", "HJ C", "HJ close"}));
    EXPECT_EQ(read("Uno/A.~HJ"), kNew);
    EXPECT_EQ(read("Dos/C.~HJ"), kNew);
}

// The progress line has its own place: the contents list, the version row
// and the buttons stay where they are before, during and after a run, and
// the longest progress text of the Spanish pack fits in that place.
TEST_F(ConverterMenuTest, TheProgressLineMovesNothing)
{
    beamProject("Obra", {"A"});
    shell::Menu& m = open();
    pick(m, "Obra");
    QApplication::processEvents();
    const auto places = [&m] {
        std::vector<std::string> at;
        for (const platform::Control* c : {static_cast<platform::Control*>(m.Outlin), static_cast<platform::Control*>(m.Lbvers),
                                           static_cast<platform::Control*>(m.UCBconvertir), static_cast<platform::Control*>(m.LbEstado)}) {
            const QRect r = c->widget()->geometry();
            at.push_back(QStringLiteral("%1 %2,%3 %4x%5").arg(c->name()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString());
        }
        return at;
    };
    const std::vector<std::string> before = places();

    WindowsStandIn windows(folderOf("Obra"), {"CE", "HJ"});
    windows.datos = datos("Vericasta 3", "3.5");
    std::vector<std::string> during;
    windows.whileConverting = [&] {
        QApplication::processEvents();
        during = places();
    };
    ui.expectMsg("M1307", platform::MsgStyle::Information);
    shell::ConvierteObra(m, windows);
    ASSERT_FALSE(during.empty());
    EXPECT_EQ(during, before);
    QApplication::processEvents();
    EXPECT_EQ(places(), before);

    // The longest text it shows, in Spanish: the longest element name and
    // a count of three figures.
    language_support::installPack(QStringLiteral("lng/Español"), QString::fromUtf8("Español"));
    ASSERT_TRUE(core::CargaMensajes());
    core::TablaElementos();
    QString longest;
    for (const QString& code : core::Tabla.TablaCodigo)
        if (const QString text = shell::ProgressText(code, 999); text.size() > longest.size())
            longest = text;
    language_support::removePacks();
    QLabel* line = m.LbEstado->label();
    const QRect used =
        QFontMetrics(line->font()).boundingRect(line->contentsRect(), Qt::TextWordWrap | Qt::AlignLeft, longest);
    EXPECT_LE(used.height(), line->contentsRect().height()) << longest.toStdString();
    EXPECT_LE(used.width(), line->contentsRect().width()) << longest.toStdString();
}

// The project folder renamed away, or a file put in its place, while the
// main window shows the project: CONVERTIR tells that the folder is not
// there and that nothing was converted, and writes nothing anywhere.
TEST_F(ConverterMenuTest, AProjectFolderThatIsGoneConvertsNothingAndSaysSo)
{
    converter_support::registerProgramWindows();
    struct Case {
        const char* project;
        bool fileInItsPlace;
    };
    const Case cases[] = {{"Renombrada", false}, {"Sustituida", true}};
    for (const Case& c : cases)
        beamProject(QString::fromLatin1(c.project), {"A"});
    const QByteArray datos = read("Renombrada/DATOS.~CE");
    shell::Menu& m = open();
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.project);
        pick(m, name);
        ASSERT_EQ(m.List1->text(), name);
        ASSERT_TRUE(m.UCBconvertir->enabled()) << c.project;
        ASSERT_TRUE(QDir(root).rename(name, name + "-otra"));
        if (c.fileInItsPlace)
            put(name, "no es una carpeta");

        ui.expectMsg("M1993\r\n" + folderOf(name), platform::MsgStyle::Critical);
        m.UCBconvertir->click();
        ui.verify();
        EXPECT_TRUE(m.enabled());
        EXPECT_EQ(QFileInfo(folderOf(name)).isFile(), c.fileInItsPlace) << c.project;
        EXPECT_FALSE(QFileInfo(folderOf(name)).isDir()) << c.project;
        EXPECT_EQ(read(name + "-otra/A.~HJ"), kOld) << c.project;
        EXPECT_EQ(read(name + "-otra/DATOS.~CE"), datos) << c.project;
    }
}

// A project whose description cannot be read (a line of 2 MB) stays
// selected: CONVERTIR converts its building data and its elements, and the
// description file stays as it was.
TEST_F(ConverterMenuTest, AProjectWhoseDescriptionCannotBeReadIsConverted)
{
    converter_support::registerProgramWindows();
    const QByteArray descr = "Nave\r\n" + QByteArray(2'000'000, 'a') + "\r\n";
    project("Nave", {{"DESCR.~CE", descr}, {"DATOS.~CE", datos("Vericasta 3", "3.01")}});
    const QString example = language_support::sourceRoot() + QStringLiteral("/examples/Obra-ejemplo/");
    for (const char* name : {"V-1.~HJ", "V-1.lHJ"}) {
        QFile f(example + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        put(QStringLiteral("Nave/") + QString::fromLatin1(name), f.readAll());
    }
    const QString refused = QStringLiteral("M160\rM161\r\rM32 75\rM33") + folderOf("Nave") + QStringLiteral("/DESCR.~CE\r")
                            + platform::errorDescription(75) + QStringLiteral(": ") + platform::lineTooLong();
    shell::Menu& m = open();
    ui.expectMsg(refused, platform::MsgStyle::Critical);
    pick(m, "Nave");
    ui.verify();
    EXPECT_EQ(m.List1->text(), "Nave");
    ASSERT_TRUE(m.UCBconvertir->enabled());

    ui.expectMsg(refused, platform::MsgStyle::Critical);   // the project read again after the run
    ui.expectMsg("M1307", platform::MsgStyle::Information);
    m.UCBconvertir->click();
    ui.verify();
    EXPECT_TRUE(read("Nave/V-1.~HJ").startsWith("Vericasta 3\t3.50\r\n"));
    EXPECT_TRUE(read("Nave/DATOS.~CE").startsWith("\"Vericasta 3\",3.5"));
    EXPECT_EQ(m.Lbvers->caption(), "3.50");
    EXPECT_EQ(read("Nave/DESCR.~CE"), descr);
}

} // namespace
