/*
 * Checks how the working folder, project name and unit preference pass between the stored settings
 * and the global Obra, and how cQueryReg finds system folders. LeeGrabaNombre does the first in
 * both directions: "L" reads the settings into Obra, replacing a folder or project that no longer
 * exists, and "G" writes Obra back. The fixture gives each test cleared settings and a temporary
 * documents folder.
 */
#include "core/Messages.h"
#include "core/QueryReg.h"
#include "core/WorkingFolder.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/platform_printers.h"

using namespace core;
using platform::readSetting;
using platform::writeSetting;
namespace setting = platform::setting;

namespace {

class WorkingFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These settings are stored per user and outlive the process, so what an earlier test or
        // run left behind has to be cleared first.
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vericasta 3"));
        s.clear();
        s.sync();
        Obra.reset();
        Msg.set(1292, QStringLiteral("Obras de"));
        docs = QDir(tmp.path()).filePath("Documentos");
        QDir().mkpath(docs);
        // Set after Obra.reset(), which would otherwise discard it. It is the folder that reading
        // falls back on when no usable one is stored.
        Obra.MisDocumentos = docs;
    }
    void TearDown() override
    {
        Obra.reset();
        Msg.reset();
    }
    // Creates the folder with its missing parents below the temporary directory and returns the
    // full path.
    QString mkdir(const QString& relative)
    {
        const QString path = QDir(tmp.path()).filePath(relative);
        QDir().mkpath(path);
        return path;
    }
    QTemporaryDir tmp;
    QString docs;
};

} // namespace

TEST_F(WorkingFolderTest, FirstRunWithoutDefaultFolderUsesTheDocumentsFolder)
{
    LeeGrabaNombre("NOMBRE.DAT", "L");
    EXPECT_EQ(Obra.CarpetaTrabajo, docs);
    EXPECT_EQ(readSetting(setting::Directorio), docs) << "the choice is saved at once";
    EXPECT_EQ(Obra.NombreObra, "");
    // The project path is the folder, a slash and the project name, so with no project it ends in
    // the slash.
    EXPECT_EQ(Obra.RutaObra, docs + "/");
    EXPECT_EQ(Obra.UnidadesPref, 0);
    EXPECT_EQ(Obra.UnidadTrabajo, QStorageInfo(docs).rootPath());
}

TEST_F(WorkingFolderTest, TheDefaultFolderIsChosenWhenItExists)
{
    // The name is message 1292, "Obras de", followed by "Vericasta 3". The folder has to exist
    // beforehand; the previous test shows that it is not picked otherwise.
    const QString byDefault = mkdir("Documentos/Obras de Vericasta 3");
    LeeGrabaNombre("nombre.dat", "L");
    EXPECT_EQ(Obra.CarpetaTrabajo, byDefault);
    EXPECT_EQ(readSetting(setting::Directorio), byDefault);
}

TEST_F(WorkingFolderTest, StoredFolderAndProjectAreKeptOrForgotten)
{
    const QString work = mkdir("Trabajo");
    mkdir("Trabajo/Casa");
    // Each row gives the stored folder and project, then the folder and project expected after
    // reading. When the folder is replaced the project is dropped as well, even though "Casa"
    // exists under the old one.
    const struct { QString directorio, nombre, carpeta, obra; } cases[] = {
        {work, "Casa", work, "Casa"},
        {work, "Borrada", work, ""},               // the project folder was deleted
        {"X", "Casa", docs, ""},                   // one character: treated as absent
        {work + "/ya-no-existe", "Casa", docs, ""},
    };
    for (const auto& c : cases) {
        writeSetting(setting::Directorio, c.directorio);
        writeSetting(setting::Nombre, c.nombre);
        LeeGrabaNombre("NOMBRE.DAT", "L");
        EXPECT_EQ(Obra.CarpetaTrabajo, c.carpeta) << c.directorio.toStdString();
        EXPECT_EQ(Obra.NombreObra, c.obra) << c.directorio.toStdString();
        EXPECT_EQ(Obra.RutaObra, c.carpeta + "/" + c.obra) << c.directorio.toStdString();
    }
    // Saving corrects the stored project.
    LeeGrabaNombre("NOMBRE.DAT", "G");
    // The last case left "Casa" in the settings but an empty project in Obra, so saving has to
    // overwrite the stored name with the empty one.
    EXPECT_EQ(readSetting(setting::Nombre), "");
}

TEST_F(WorkingFolderTest, UnidadesRoundTrip)
{
    // Reading accepts a leading blank and either decimal sign, while saving writes one form, the
    // number with a blank before it.
    for (const char* stored : {" 1", "1", "1,0", "1.0"}) {
        writeSetting(setting::Unidades, stored);
        LeeGrabaNombre("NOMBRE.DAT", "L");
        EXPECT_EQ(Obra.UnidadesPref, 1) << stored;
    }
    LeeGrabaNombre("NOMBRE.DAT", "G");
    EXPECT_EQ(readSetting(setting::Unidades), " 1");
    // Saving 0 and reading it back shows that the 1 read earlier is really replaced, not just left
    // in place.
    Obra.UnidadesPref = 0;
    LeeGrabaNombre("NOMBRE.DAT", "G");
    EXPECT_EQ(readSetting(setting::Unidades), " 0");
    LeeGrabaNombre("NOMBRE.DAT", "L");
    EXPECT_EQ(Obra.UnidadesPref, 0);
}

TEST_F(WorkingFolderTest, AnOverflowingUnitSettingEndsTheReadingQuietly)
{
    // 99999 does not fit in 16 bits, whose largest value is 32767. The error must not reach the
    // caller, and the preference keeps the 0 it had.
    writeSetting(setting::Unidades, "99999");
    LeeGrabaNombre("NOMBRE.DAT", "L");
    EXPECT_EQ(Obra.UnidadesPref, 0);
    EXPECT_EQ(Obra.RutaObra, docs + "/") << "values read before the error stay";
}

TEST_F(WorkingFolderTest, OtherRecordsAndModesDoNothing)
{
    // A value that reading would replace, since this folder is not the stored one. It survives
    // both an unknown record name and an unknown mode, and the empty setting shows that no default
    // was saved either.
    Obra.CarpetaTrabajo = "/antes";
    LeeGrabaNombre("OTRO.DAT", "L");
    LeeGrabaNombre("NOMBRE.DAT", "X");
    EXPECT_EQ(Obra.CarpetaTrabajo, "/antes");
    EXPECT_EQ(readSetting(setting::Directorio), "");
}

TEST(QueryReg, GetFolderFindsNamesWithoutRegardToCaseAndReadsOnce)
{
    // The environment variable belongs to the whole process, so it is put back after use for the
    // tests that follow. The checks are EXPECT, which do not leave the function on failure, so the
    // restoring line is still reached.
    const QByteArray saved = qgetenv("XDG_DOCUMENTS_DIR");
    QTemporaryDir other;
    cQueryReg reg;
    const QString personal = reg.GetFolder("Personal");
    EXPECT_EQ(personal, QDir::cleanPath(QString::fromUtf8(saved)));
    qputenv("XDG_DOCUMENTS_DIR", other.path().toUtf8());
    EXPECT_EQ(reg.GetFolder("personal"), personal) << "the collection is filled once";
    // A new object reads the changed variable, which shows that the folders are remembered by each
    // object and not shared between them.
    EXPECT_EQ(cQueryReg().GetFolder("PERSONAL"), QDir::cleanPath(other.path()));
    qputenv("XDG_DOCUMENTS_DIR", saved);
    EXPECT_EQ(reg.GetFolder("WindowsDir"), "");
    EXPECT_EQ(reg.GetFolder("no existe"), "");
}
