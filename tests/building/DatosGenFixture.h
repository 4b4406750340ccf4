#pragma once
// What the building data window tests share: a project folder, message
// texts "M<n>", the element table, the registered window, a scripted
// responder, and a small building (2 storeys, 1 basement) in technical units.
#include "building/Compartidos.h"
#include "building/DatosGen.h"
#include "building/RegistroVentanas.h"
#include "core/ElementTable.h"
#include "core/MainWindowState.h"
#include "core/MessageSink.h"
#include "core/Messages.h"
#include "core/WorkingFolder.h"
#include "core/projectfiles/BuildingData.h"
#include "core/projectfiles/ProjectFiles.h"
#include "core/rtf/MRtf.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/Forms.h"
#include "platform/numbers/NumberText.h"
#include "platform/settings/Settings.h"
#include "platform/text/Cp1252.h"
#include "support/forms_ScriptedResponder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace datosgen_test {

using building::DatosGen;
using core::BuildingData;
using core::DatosObra;

// The building data as DATOS.~CE lines, for comparisons that show the difference.
inline QStringList registros(DatosObra d)
{
    d.datos.VersionDatos = 0;
    return platform::decodeCp1252(core::BytesDatos(d)).split(QStringLiteral("\r\n"));
}

inline DatosObra edificio()
{
    DatosObra obra;
    obra.SistUnidades = 1;
    obra.NumPlantas = 2;
    obra.NumSotanos = 1;
    BuildingData& d = obra.datos;
    const float pp[] = {0.25f, 0.3f, 0.3f}, cp[] = {0.1f, 0.15f, 0.15f}, su[] = {0.1f, 0.2f, 0.3f},
                tn[] = {0.08f, 0.1f, 0.1f};
    const char* uso[] = {"G", "A", "C"};
    for (int i = 0; i <= 2; ++i) {
        d.PesoPropP[i] = pp[i];
        d.CargaPermP[i] = cp[i];
        d.SobrUsoP[i] = su[i];
        d.TabiqNieveP[i] = tn[i];
        d.CatUsoP[i] = QString::fromLatin1(uso[i]);
    }
    d.PesoPropS[1] = 0.35f;
    d.CargaPermS[1] = 0.2f;
    d.SobrUsoS[1] = 0.4f;
    d.TabiqNieveS[1] = 0.0f;
    d.CatUsoS[1] = QStringLiteral("E");
    const char* capas[] = {"", "Ladrillo {macizo}", "Cámara", "Aislante", "Tabicón", "Yeso", ""};
    const float pesos[] = {0, 0.1f, 0.01f, 0.005f, 0.07f, 0.015f, 0, 0.2f};
    for (int k = 1; k <= 6; ++k)
        d.CerrCapa[k] = QString::fromUtf8(capas[k]);
    for (int k = 1; k <= 7; ++k)
        d.CerrPeso[k] = pesos[k];
    const float dias[] = {0, 30, 90, 180, 365, 80, 40, 0.7f, 1.0f, 1.2f, 1.4f};
    for (int k = 1; k <= 10; ++k)
        d.DiaEscalon[k] = dias[k];
    d.AltPlanta[0] = 3.2f;
    d.AltPlanta[1] = 3.0f;
    d.AltPlanta[2] = 2.8f;
    d.TipoHormigon = 3;
    d.TipoArmadura = 1;
    d.NivelControl = 1;
    d.HayHormigon = true;
    d.TipoAceroLam = 4;
    d.CatUsoGral = 2;
    d.HayAcero = false;
    d.ClaseResMadera = 5;
    d.ClaseServMadera = 2;
    d.HayMadera = false;
    d.ResFabrica = 400;
    d.CoefFabrica = 2.5f;
    d.DensFabrica = 1800;
    d.CatControlFab = 1;
    d.CatEjecFab = 2;
    d.HayFabrica = true;
    d.TensAdmTerreno = 25;
    d.HayTerreno = true;
    d.AcG = 0.08f;
    return obra;
}

class DatosGenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int n = 1; n <= core::MessageTable::Count; ++n)
            core::Msg.set(n, QStringLiteral("M%1").arg(n));
        core::TablaElementos();
        building::registerBuildingWindows();
        platform::setDecimalSeparator(QStringLiteral("."));
        core::Obra.RutaObra = project.path();
        edificio().comparte();
        core::setMessageSink([](const QString& text, int style, const QString& title) {
            platform::MsgBox(text, style, title);
        });
    }
    void TearDown() override
    {
        platform::setWriteFailureHook({});
        platform::Forms::reset();
        platform::setDecimalSeparator(QString());
        platform::writeSetting(platform::setting::CapturaPantallas, QString());
        platform::writeSetting(platform::setting::CapturaPantallasFormato, QString());
        core::Msg.reset();
        core::Tabla.reset();
        core::Obra.reset();
        core::Datos.reset();
        core::Units.reset();
        core::Storeys.reset();
        building::Estado.reset();
        core::Principal.reset();
        building::CalcHorm.reset();
        core::setMessageSink({});
    }

    DatosGen& window() { return platform::Forms::get<DatosGen>(); }
    // A window loaded afresh from the shared building data.
    DatosGen& freshWindow()
    {
        platform::Forms::release(QStringLiteral("DatosGen"));
        return window();
    }
    QString inProject(const QString& name) const { return QDir(project.path()).filePath(name); }
    // DATOS.~CE as written, read back into building data of its own.
    DatosObra written() const
    {
        DatosObra d;
        EXPECT_TRUE(core::LeeDatos(platform::readFileBytes(inProject(QStringLiteral("DATOS.~CE"))), d));
        return d;
    }

    QTemporaryDir project;
    testsupport::ScriptedResponder ui;
};

} // namespace datosgen_test
