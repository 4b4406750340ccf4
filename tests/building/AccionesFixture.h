#pragma once
// What the actions window tests share: a project folder, message texts
// "M<n>", the element table, the registered windows, a scripted responder,
// a building of two storeys (3.20 and 3.00 m) and one basement, and a snow
// table of the shipped layout in a program folder of the test's own.
//
// The fixture writes only in folders it made, at paths it builds itself:
// never at a path the program's lookup of a shipped file returns, which a
// fault in that lookup could point at the installed files.
#include "building/RegistroVentanas.h"
#include "building/actions/GrupoAcciones.h"
#include "building/actions/frmAccio.h"
#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/MessageSink.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/projectfiles/BuildingData.h"
#include "core/rtf/MRtf.h"
#include "core/warnings/Warnings.h"
#include "platform/forms/Forms.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Cp1252.h"
#include "support/forms_ScriptedResponder.h"
#include "support/files_Bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace acciones_test {

using building::frmAccio;

using testsupport::readBytes;
using testsupport::writeBytes;

inline QStringList lines(const QByteArray& bytes)
{
    QStringList out = platform::decodeCp1252(bytes).split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.back().isEmpty())
        out.pop_back();
    return out;
}

// A snow table whose cell for band b and zone z holds b + z / 10, except
// the cells given.
inline QByteArray snowTable(std::initializer_list<std::pair<std::pair<int, int>, const char*>> cells = {})
{
    QString text = QStringLiteral("\"Tabla de prueba\",3.5\r\n");
    for (int b = 1; b <= 14; ++b) {
        QStringList row;
        for (int z = 1; z <= 7; ++z) {
            QString v = QStringLiteral("%1.%2").arg(b).arg(z);
            for (const auto& c : cells)
                if (c.first.first == b && c.first.second == z)
                    v = QString::fromLatin1(c.second);
            row << v;
        }
        text += row.join(u',') + QStringLiteral("\r\n");
    }
    return platform::encodeCp1252(text);
}

class AccionesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        savedHome = qgetenv("VERICASTA_HOME");
        qputenv("VERICASTA_HOME", QFile::encodeName(program.path()));
        for (int n = 1; n <= core::MessageTable::Count; ++n)
            core::Msg.set(n, QStringLiteral("M%1").arg(n));
        core::TablaElementos();
        building::registerBuildingWindows();
        platform::setDecimalSeparator(QStringLiteral("."));
        core::Obra.RutaObra = project.path();
        core::Units.SistUnidades = 1;
        core::Storeys.NumPlantas = 2;
        core::Storeys.NumSotanos = 1;
        core::Datos.AltPlanta[0] = 3.2f;
        core::Datos.AltPlanta[1] = 3.0f;
        core::Datos.AltPlanta[2] = 2.8f;
        for (int r = 0; r <= 2; ++r) {
            core::Datos.PesoPropP[size_t(r)] = 0.3f;
            core::Datos.CargaPermP[size_t(r)] = 0.15f;
            core::Datos.SobrUsoP[size_t(r)] = 0.2f;
            core::Datos.TabiqNieveP[size_t(r)] = 0.1f;
        }
        core::RtfIni(0);
        building::Acciones.reset();
        core::setMessageSink([](const QString& text, int style, const QString& title) {
            platform::MsgBox(text, style, title);
        });
        putSnowTable(snowTable());
    }
    void TearDown() override
    {
        platform::Forms::reset();
        qputenv("VERICASTA_HOME", savedHome);
        platform::setDecimalSeparator(QString());
        core::Msg.reset();
        core::Tabla.reset();
        core::Obra.reset();
        core::Datos.reset();
        core::Units.reset();
        core::Storeys.reset();
        core::Run.reset();
        core::Warnings.reset();
        building::Acciones.reset();
        core::setMessageSink({});
    }

    // A file of the test's program folder.
    QString inProgramFolder(const QString& name) const { return QDir(program.path()).filePath(name); }
    QString snowPath() const { return inProgramFolder(QStringLiteral("Nieve")); }
    void putSnowTable(const QByteArray& bytes) const { writeBytes(snowPath(), bytes); }

    frmAccio& window() { return platform::Forms::get<frmAccio>(); }
    QString inProject(const QString& name) const { return QDir(project.path()).filePath(name); }

    QTemporaryDir project;
    QTemporaryDir program;
    QByteArray savedHome;
    testsupport::ScriptedResponder ui;
};

} // namespace acciones_test
