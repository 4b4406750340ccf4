/*
 * Checks how project folder names are proposed, searched and validated, and how a folder is given
 * its icon. The name tests call the functions directly on strings and temporary folders, with no
 * window open. The icon tests share a fixture holding a temporary project folder and the path of
 * an icon file inside the program folder; each test decides whether that icon file exists before
 * it calls PonIconoCarpeta.
 */
#include <gtest/gtest.h>

#include "platform/files/ProgramFolder.h"
#include "shell/dialogs/ModIcono.h"
#include "shell/dialogs/modDisco.h"
#include "support/platform_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT leaves only this helper: the calling test runs on and fails later on the
    // missing content.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ProjectNames, NextNameOfTheSeries)
{
    // Only an underscore with two final digits counts as a number: Obra_09 gives Obra_10, while
    // Obra_1 and 05 get _00 appended. Past 99 the underscore is doubled and the count restarts, so
    // Obra_99 gives Obra__00, whose last three characters can be counted on again.
    const std::pair<const char*, const char*> casos[] = {
        {"Obra_01", "Obra_02"},   {"Obra_09", "Obra_10"},         {"Obra_99", "Obra__00"},
        {"Obra__00", "Obra__01"}, {"Viguetas", "Viguetas_00"},    {"Obra", "Obra_00"},
        {"_05", "_06"},           {"05", "05_00"},                {"Obra_1", "Obra_1_00"},
        {"Obra_x9", "Obra_x9_00"}, {"/datos/Viguetas_07", "/datos/Viguetas_08"}, {"", "_00"},
    };
    for (const auto& [antes, despues] : casos) {
        QString nombre = QString::fromUtf8(antes);
        shell::SiguienteNombre(nombre);
        EXPECT_EQ(nombre, QString::fromUtf8(despues)) << antes;
    }
}

TEST(ProjectNames, FirstFreeNameSkipsFilesAndFoldersOfAnyCase)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Obra_01");
    QDir(dir.path()).mkpath("Obra_02");
    QString nombre = QStringLiteral("Obra_01");
    shell::NombreLibre(dir.path(), nombre);
    EXPECT_EQ(nombre, QStringLiteral("Obra_03"));

    QTemporaryDir soloArchivo;
    // A plain file takes the name as well, and so does one that differs only in case.
    put(soloArchivo.filePath("obra_01"), "not a project");
    nombre = QStringLiteral("Obra_01");
    shell::NombreLibre(soloArchivo.path(), nombre);
    EXPECT_EQ(nombre, QStringLiteral("Obra_02"));

    QTemporaryDir lleno;
    for (int i = 1; i <= 99; ++i)
        QDir(lleno.path()).mkpath(QStringLiteral("Obra_%1").arg(i, 2, 10, QLatin1Char('0')));
    nombre = QStringLiteral("Obra_01");
    shell::NombreLibre(lleno.path(), nombre);
    EXPECT_EQ(nombre, QStringLiteral("Obra__00"));
}

TEST(ProjectNames, OnlyPlainNamesCanBecomeAProjectFolder)
{
    for (const char* bueno : {"Obra_01", "Edificio A", "..x", "Obra.v2", "Año 2004"})
        EXPECT_TRUE(shell::NombreValido(QString::fromUtf8(bueno))) << bueno;
    for (const char* malo : {"", "   ", ".", "..", " .. ", "../x", "a/b", "a\\b", "c:", "a*", "a?", "\"a\"", "<a>",
                             "a|b", "a\tb", "a\nb"})
        EXPECT_FALSE(shell::NombreValido(QString::fromUtf8(malo))) << malo;
    EXPECT_EQ(shell::QuitaProhibidos(QStringLiteral("../ob\\ra:*?\"<>|\t1")), QStringLiteral("..obra1"));
}

class FolderIcon : public ::testing::Test {
protected:
    QTemporaryDir obra;
    QString icono = QDir(platform::programFolder()).filePath(QStringLiteral("CarpVericasta"));
    void SetUp() override { QDir().mkpath(platform::programFolder()); }
    // The program folder outlives the test, so an icon left there would make
    // WithoutTheIconFileNothingIsWritten find one.
    void TearDown() override { QFile::remove(icono); }
};

TEST_F(FolderIcon, WritesDesktopIniAndACopyOfTheIcon)
{
    put(icono, "ICONO");
    put(obra.filePath("desktop.ini"), "old");
    shell::PonIconoCarpeta(obra.path(), icono);
    EXPECT_EQ(read(obra.filePath("Desktop.ini")),
              QByteArray("[.ShellClassInfo]\r\nIconFile=MiIcono.ico\r\nIconIndex=0\r\nInfoTip=Obra de Vericasta 3\r\n"));
    EXPECT_EQ(read(obra.filePath("MiIcono.ico")), QByteArray("ICONO"));
    // The old file went to the recycle bin.
    EXPECT_FALSE(QFile::exists(obra.filePath("desktop.ini")));
    EXPECT_EQ(read(qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files/desktop.ini"), QByteArray("old"));
}

TEST_F(FolderIcon, WithoutTheIconFileNothingIsWritten)
{
    shell::PonIconoCarpeta(obra.path(), icono);
    EXPECT_TRUE(QDir(obra.path()).isEmpty());
}

} // namespace
