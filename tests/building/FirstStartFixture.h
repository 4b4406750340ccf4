#pragma once
// A test that starts the program as a new user does: no VERICASTA_HOME, an
// empty data folder of its own, so the program seeds its per-user program
// folder from the installed files itself. Everything is restored after it.
#include "platform/files/ProgramFolder.h"
#include "platform/forms/Forms.h"
#include "support/language_support.h"
#include "support/files_Bytes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace first_start {

using testsupport::readBytes;
using testsupport::writeBytes;

// A file of the source tree's data folder, as the program ships it.
inline QByteArray shipped(const QString& name)
{
    return readBytes(language_support::sourceRoot() + QStringLiteral("/data/") + name);
}

// A data file as an earlier build shipped it (tests/fixtures/earlier-data).
inline QByteArray earlier(const QString& name)
{
    return readBytes(language_support::sourceRoot() + QStringLiteral("/tests/fixtures/earlier-data/") + name);
}

inline QByteArray shippedPack()
{
    return readBytes(language_support::sourceRoot() + QStringLiteral("/lng/Español/MsgVericasta.txt"));
}

// The message file the previous build shipped: messages 1958 to 1964 and
// 1972 to 1974 empty, 1917 with its old text.
inline QByteArray previousPack()
{
    return readBytes(language_support::sourceRoot()
                     + QStringLiteral("/tests/fixtures/lng/Español anterior/MsgVericasta.txt"));
}

// Text n of the shipped pack.
inline QString shippedText(int n)
{
    return language_support::packLines(shippedPack()).value(n - 1);
}

class FirstStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        savedHome = qgetenv("VERICASTA_HOME");
        savedData = qgetenv("XDG_DATA_HOME");
        qunsetenv("VERICASTA_HOME");
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        platform::Forms::reset();
    }
    void TearDown() override
    {
        platform::Forms::reset();
        qputenv("VERICASTA_HOME", savedHome);
        qputenv("XDG_DATA_HOME", savedData);
    }

    // Where the program keeps its folder in this test's data folder; nothing
    // is created there until the program first uses it.
    QString folder() const { return data.path() + QStringLiteral("/Vericasta 3"); }
    QString messageFile() const { return folder() + QStringLiteral("/lng/Español/MsgVericasta.txt"); }

    QTemporaryDir data;
    QByteArray savedHome, savedData;
};

} // namespace first_start
