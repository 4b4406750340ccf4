#pragma once
// The program's own windows over a project folder of the test's own:
// message texts "M<n>", the element table, three storeys and the basements
// the test asks for, and a scripted responder.
#include "controls/elementframe/CalcData.h"
#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "platform/forms/Forms.h"
#include "shell/RegisterWindows.h"
#include "support/forms_ScriptedResponder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class ProgramWindowsTest : public ::testing::Test {
protected:
    explicit ProgramWindowsTest(int basements) : basements_(basements) {}

    void SetUp() override
    {
        for (int n = 1; n <= core::MessageTable::Count; ++n)
            core::Msg.set(n, QStringLiteral("M%1").arg(n));
        core::TablaElementos();
        core::Obra.reset();
        core::Run.reset();
        controls::Calc.reset();
        core::Obra.RutaObra = folder.path();
        core::Units.SistUnidades = 1;
        core::Storeys.NumPlantas = 3;
        core::Storeys.NumSotanos = basements_;
        shell::RegistraVentanas();
    }
    void TearDown() override
    {
        platform::Forms::reset();
        core::Msg.reset();
        core::Storeys.reset();
    }

    QTemporaryDir folder;
    ScriptedResponder ui;

private:
    int basements_;
};

} // namespace testsupport
