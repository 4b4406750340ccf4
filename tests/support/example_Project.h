#pragma once
// The example project of the source tree ("examples/Obra-ejemplo") as the
// window tests use it: its building data shared as a loaded project's are,
// and its elements put into a test's own project folder.
#include "core/projectfiles/ProjectFiles.h"
#include "support/files_Bytes.h"
#include "support/language_support.h"

#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

inline QString exampleFile(const QString& name)
{
    return language_support::sourceRoot() + QStringLiteral("/examples/Obra-ejemplo/") + name;
}

// The example's building data, shared as the main window shares a project's.
inline void shareExampleBuildingData()
{
    core::DatosObra obra;
    EXPECT_TRUE(core::LeeDatos(readBytes(exampleFile(QStringLiteral("DATOS.~CE"))), obra));
    obra.comparte();
}

// The example's element `title` of element code `code`, its data file and
// its listing, put into `folder` over what is there.
inline void putExampleElement(const QString& folder, const QString& title, const QString& code)
{
    for (const QString& ext : {QStringLiteral(".~"), QStringLiteral(".l")}) {
        const QByteArray bytes = readBytes(exampleFile(title + ext + code));
        ASSERT_FALSE(bytes.isEmpty()) << (title + ext + code).toStdString();
        writeBytes(folder + u'/' + title + ext + code, bytes);
    }
}

} // namespace testsupport
