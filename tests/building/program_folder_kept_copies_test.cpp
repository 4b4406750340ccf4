// Copies of the shipped files a start cannot replace, in a program folder
// the user may not write: wherever an earlier shipped table stays, its
// readers read the current one.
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

#include <QTextBlock>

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

} // namespace
} // namespace first_start
