// Temporary files that writes of a program killed half-way left in a
// project are taken away when the project is selected and when a conversion
// starts; files of the user that only look like them stay.
#include "support/converter_StandIns.h"
#include "support/menu_Fixture.h"

#include "imaging/io/AtomicFile.h"
#include "shell/converter/ConversionRun.h"

#include <QTemporaryDir>

using converter_support::HostStandIn;
using converter_support::WindowsStandIn;
using menu_support::MenuTest;

namespace {

// A leftover of the safe write beside `file`, and a user's file whose name
// only looks like one; returns their names.
QStringList leaveBehind(const QString& folder, const QString& file)
{
    const std::string leftover = imaging::io::temporaryNameFor(QFile::encodeName(folder + u'/' + file).toStdString());
    const QString names[] = {QFile::decodeName(QByteArray::fromStdString(leftover)), folder + u'/' + file + QStringLiteral(".m5UeMN")};
    QStringList out;
    for (const QString& path : names) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a medias");
        out << QFileInfo(path).fileName();
    }
    return out;
}

TEST_F(MenuTest, SelectingAProjectTakesAwayWhatKilledWritesLeftInIt)
{
    project(QStringLiteral("Obra"), {{"DESCR.~CE", "Nave\r\n"}, {"Viga 1.~HJ", "x"}, {"Viga 1.lHJ", "x"}});
    const QString folder = QDir(root).filePath(QStringLiteral("Obra"));
    const QStringList left = leaveBehind(folder, QStringLiteral("Viga 1.~HJ"));
    shell::Menu& m = open();
    pick(m, QStringLiteral("Obra"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
              (QStringList{"DESCR.~CE", "Viga 1.lHJ", "Viga 1.~HJ", left[1]}));
}

TEST(ConversionStart, TakesAwayWhatKilledWritesLeftInTheProject)
{
    for (int n = 1; n <= core::MessageTable::Count; ++n)
        core::Msg.set(n, QStringLiteral("M%1").arg(n));
    QTemporaryDir dir;
    const QStringList left = leaveBehind(dir.path(), QStringLiteral("DATOS.~CE"));
    HostStandIn host(dir.path());
    WindowsStandIn windows(dir.path(), {});
    {
        testsupport::ScriptedResponder ui;
        ui.expectMsg(QStringLiteral("M1307"), platform::MsgStyle::Information);
        shell::RunConversion(host, windows);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{left[1]});
    core::Msg.reset();
}

} // namespace
