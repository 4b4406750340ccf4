/*
 * Finds a reader's fixture from the place of this header in the source tree, whatever the current
 * folder, and reads it as bytes.
 */
#pragma once
// The files of tests/fixtures/readers/<reader>/.
#include "support/source_Files.h"
#include "platform/files/ReadFile.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace readers_fixtures {

inline QString path(const QString& reader, const QString& name)
{
    // The "../" steps from tests/support up to tests.
    return testsupport::sourceFolder(__FILE__).absoluteFilePath(QStringLiteral("../fixtures/readers/") + reader + u'/'
                                                                 + name);
}

inline QByteArray bytes(const QString& reader, const QString& name)
{
    return platform::readFileBytes(path(reader, name));
}

} // namespace readers_fixtures
