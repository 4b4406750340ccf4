#pragma once
// The audit annex window on a temporary project folder: the element table,
// the RTF vocabulary, the report's title text, building data with two
// enclosure layers and a 3 m first storey, and a scripted responder.
#include "support/source_Files.h"
#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/WorkingFolder.h"
#include "core/projectfiles/BuildingData.h"
#include "core/rtf/MRtf.h"
#include "core/units/Units.h"
#include "listings/AnejosHojas.h"
#include "listings/frmDatosProy.h"
#include "platform/files/AtomicFile.h"
#include "platform/forms/Forms.h"
#include "platform/text/Cp1252.h"
#include "support/forms_ScriptedResponder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace anejos_test {

using listings::frmDatosProy;
using listings::RefAnejo;

inline const QString kTitulo899 = QStringLiteral("ANEJO DE SUPERVISIÓN ESTRUCTURAL DEL PROYECTO");

inline QString M(int n) { return QStringLiteral("M%1").arg(n); }

// A fixture file of tests/fixtures/anejos.
inline QString fixture(const QString& name)
{
    return testsupport::sourceFolder(__FILE__).absoluteFilePath(QStringLiteral("../fixtures/anejos/") + name);
}

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct AnejosWindow : ::testing::Test {
    QTemporaryDir project;
    testsupport::ScriptedResponder ui;

    AnejosWindow()
    {
        for (int n = 1; n <= core::MessageTable::Count; ++n)
            core::Msg.set(n, M(n));
        core::Msg.set(899, kTitulo899);
        core::TablaElementos();
        core::RtfIni(1);
        core::Obra.reset();
        core::Obra.RutaObra = project.path();
        core::Datos.reset();
        core::Datos.CerrCapa[1] = QStringLiteral("Ladrillo macizo 1/2 pie");
        core::Datos.CerrPeso[1] = 0.12f;
        core::Datos.CerrCapa[2] = QStringLiteral("Enlucido de yeso");
        core::Datos.CerrPeso[2] = 0.03f;
        core::Datos.AltPlanta[0] = 3.0f;
        core::Units.SistUnidades = 1;
    }
    ~AnejosWindow() override
    {
        platform::Forms::reset();
        platform::setWriteFailureHook({});
        core::Msg.reset();
        core::mRtf.reset();
        core::Tabla.reset();
        core::Obra.reset();
        core::Datos.reset();
        core::Units.reset();
    }

    QString path(const QString& file) const { return project.filePath(file); }
    QByteArray read(const QString& file) const { return readAll(path(file)); }
    bool exists(const QString& file) const { return QFileInfo::exists(path(file)); }

    frmDatosProy& window() { return platform::Forms::get<frmDatosProy>(); }
    platform::TextBox& box(const char* name, int index = -1) { return window().caja(QString::fromLatin1(name), index); }
    QString text(const char* name, int index = -1) { return box(name, index).text(); }

    // "Guardar y salir" as the user presses it.
    void save() { window().UCBguardar->click(); }
};

} // namespace anejos_test
