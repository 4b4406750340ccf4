// Copies of the shipped files a start cannot or may not replace: in a
// program folder the user may not write, and behind symbolic links in it.
// A link and what lies through it are never written or removed; wherever
// an earlier shipped table stays, its readers read the current one.
#include "FirstStartFixture.h"
#include "OrdinaryUser.h"

#include "building/RegistroVentanas.h"
#include "building/actions/CalculosAcciones.h"
#include "building/actions/GrupoAcciones.h"
#include "building/actions/ZonasMapa.h"
#include "building/actions/frmAccio.h"
#include "building/actions/frmNCSE02.h"
#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/WorkingFolder.h"
#include "core/language/CargaMensajes.h"
#include "platform/files/InstalledFolders.h"
#include "platform/numbers/NumberText.h"
#include "platform/rtf/RichTextEdit.h"
#include "support/forms_ScriptedResponder.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QTextBlock>

#include <map>
#include <string>

#include <sys/stat.h>

namespace first_start {
namespace {

class KeptCopies : public FirstStart {
protected:
    void SetUp() override
    {
        FirstStart::SetUp();
        language_support::forgetLanguageSetting();
        for (int n = 1; n <= core::MessageTable::Count; ++n)
            core::Msg.set(n, QStringLiteral("M%1").arg(n));
        core::TablaElementos();
        building::registerBuildingWindows();
        core::Obra.RutaObra = project.path();
        platform::setDecimalSeparator(QStringLiteral("."));
    }
    void TearDown() override
    {
        platform::setDecimalSeparator(QString());
        core::Msg.reset();
        core::Tabla.reset();
        core::Obra.reset();
        building::Acciones.reset();
        FirstStart::TearDown();
    }

    // What the actions window gives for snow at Soria (1090 m, zone 3): the
    // current table's 1200 m row; the earlier one read its 1000 m row, 0.7.
    static QString snowAtSoria()
    {
        auto& f = platform::Forms::get<building::frmAccio>();
        f.txtNieve->setText(QStringLiteral("1090"));
        f.cmbNieve->setListIndex(2);
        f.CalNieve();
        return f.txtSobrNieve->text();
    }

    // The municipalities the picker lists (the earlier list had only Abla).
    static int municipalitiesListed()
    {
        auto& p = platform::Forms::get<building::frmNCSE02>();
        int rows = 0;
        for (QTextBlock b = p.RichTextBox1->edit()->document()->begin(); b.isValid(); b = b.next())
            rows += building::acciones::MunicipioDeLinea(b.text()).has_value();
        return rows;
    }

    // The readers' answers, each an expectation.
    static void expectCurrentTablesRead()
    {
        EXPECT_EQ(snowAtSoria(), "1.1");
        EXPECT_EQ(municipalitiesListed(), 2615);
        ASSERT_TRUE(core::CargaMensajes());
        EXPECT_EQ(core::Msg(1917), shippedText(1917)) << "the earlier pack's text was another";
        EXPECT_EQ(core::Msg(1958), shippedText(1958));
    }

    QTemporaryDir project;
    testsupport::ScriptedResponder ui;   // no prompt expected: the tables are found
};

TEST_F(KeptCopies, AProgramFolderTheUserMayNotWriteKeepsItsEarlierTablesAndTheCurrentOnesAreRead)
{
    writeBytes(folder() + "/Nieve", earlier(QStringLiteral("Nieve")));
    writeBytes(folder() + "/NCSE02.txt", earlier(QStringLiteral("NCSE02.txt")));
    writeBytes(messageFile(), previousPack());
    const QStringList folders{folder() + "/lng/Español", folder() + "/lng", folder()};
    for (const QString& f : folders)
        ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0555), 0);

    ordinary_user::run({}, [this] {
        ASSERT_EQ(platform::programFolder(), folder());
        ASSERT_EQ(readBytes(folder() + "/Nieve"), earlier(QStringLiteral("Nieve"))) << "the folder was written";
        ASSERT_EQ(readBytes(folder() + "/NCSE02.txt"), earlier(QStringLiteral("NCSE02.txt")));
        ASSERT_EQ(readBytes(messageFile()), previousPack());

        expectCurrentTablesRead();
    });

    for (const QString& f : folders)
        ::chmod(QFile::encodeName(f).constData(), 0755);
}

// The readers judge a copy again when it changes during the run: the
// user's own table replacing an earlier shipped one is read as it is.
TEST_F(KeptCopies, ACopyChangedDuringTheRunIsJudgedAgain)
{
    ASSERT_EQ(platform::programFolder(), folder());
    const QString copy = folder() + QStringLiteral("/Nieve");
    const QString installed = platform::installedFilesFolder() + QStringLiteral("/data/Nieve");
    const QByteArray mine = earlier(QStringLiteral("Nieve")) + "\r\n";
    for (const auto& [bytes, read] : {std::pair{earlier(QStringLiteral("Nieve")), installed}, std::pair{mine, copy},
                                      std::pair{earlier(QStringLiteral("Nieve")), installed}}) {
        writeBytes(copy, bytes);
        EXPECT_EQ(building::acciones::RutaTablaNieve(), read);
    }
}

// Every file under `folder` with the SHA-256 of its bytes, and every folder.
std::map<std::string, std::string> contentsOf(const QString& folder)
{
    std::map<std::string, std::string> found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        found[QDir(folder).relativeFilePath(path).toStdString()] =
            it.fileInfo().isDir()
                ? std::string("(folder)")
                : QCryptographicHash::hash(readBytes(path), QCryptographicHash::Sha256).toHex().toStdString();
    }
    return found;
}

TEST_F(KeptCopies, AStartNeverWritesOrRemovesThroughALinkAndTheCurrentTablesAreRead)
{
    // Folders and files elsewhere, each holding what a start would replace,
    // fill or remove in a program folder of its own.
    const QString away = data.path() + QStringLiteral("/elsewhere");
    writeBytes(away + "/lng/Español/MsgVericasta.txt", previousPack());   // earlier, lacks the other pack files
    QDir().mkpath(away + "/mapas");                                        // lacks the maps
    writeBytes(away + "/data/Nieve", earlier(QStringLiteral("Nieve")));    // a stale copy of old builds
    writeBytes(away + "/data/mapas/MapaSismico.png", shipped(QStringLiteral("mapas/MapaSismico.png")));
    writeBytes(away + "/tablas/Nieve", earlier(QStringLiteral("Nieve")));
    writeBytes(away + "/tablas/NCSE02.txt", earlier(QStringLiteral("NCSE02.txt")));
    const std::map<std::string, std::string> before = contentsOf(away);

    const std::pair<const char*, const char*> links[] = {
        {"lng", "lng"},   {"mapas", "mapas"}, {"data", "data"},
        {"Nieve", "tablas/Nieve"}, {"NCSE02.txt", "tablas/NCSE02.txt"},
    };
    ASSERT_TRUE(QDir().mkpath(folder()));
    for (const auto& [name, to] : links)
        ASSERT_TRUE(QFile::link(away + u'/' + QLatin1String(to), folder() + u'/' + QLatin1String(name))) << name;

    ASSERT_EQ(platform::programFolder(), folder());

    EXPECT_EQ(contentsOf(away), before);
    for (const auto& [name, to] : links)
        EXPECT_EQ(QFileInfo(folder() + u'/' + QLatin1String(name)).symLinkTarget(), away + u'/' + QLatin1String(to))
            << name;
    // What no link leads to is brought up to date as ever.
    EXPECT_EQ(readBytes(folder() + "/README.md"), shipped(QStringLiteral("README.md")));

    expectCurrentTablesRead();
    EXPECT_EQ(building::acciones::RutaTablaNieve(),
              platform::installedFilesFolder() + QStringLiteral("/data/Nieve"));
}

} // namespace
} // namespace first_start
