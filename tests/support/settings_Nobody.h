#pragma once
// The settings store as an ordinary user sees it, inside a hang-guarded
// child (whose own temporary folder TMPDIR is): a configuration folder of
// its own holding a settings file of the user's, and the user nobody as the
// effective user, with a temporary folder of their own.
#include "platform/settings/Settings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <gtest/gtest.h>

#include "support/user_Nobody.h"

#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

// The configuration folder, owned by `folderOwner`, with "Vericasta 3.ini"
// of nobody's holding Lenguaje=English.
inline QString ownConfigFolder(uid_t folderOwner)
{
    const QString config = qEnvironmentVariable("TMPDIR") + QStringLiteral("/config");
    EXPECT_TRUE(QDir().mkpath(config));
    EXPECT_EQ(::chown(QFile::encodeName(config).constData(), folderOwner, folderOwner), 0);
    EXPECT_EQ(::chmod(QFile::encodeName(config).constData(), 0755), 0);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    const QString path = platform::settingsFilePath();
    EXPECT_EQ(path, config + QStringLiteral("/Vericasta 3.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Preferencias]\nLenguaje=English\n");
    file.close();
    EXPECT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
    return config;
}

// A temporary folder of the user's own, as every user has, made the user's
// TMPDIR; returns it.
inline QString nobodysTemporaryFolder()
{
    const QString tmp = qEnvironmentVariable("TMPDIR") + QStringLiteral("/user-tmp");
    EXPECT_TRUE(QDir().mkpath(tmp));
    EXPECT_EQ(::chown(QFile::encodeName(tmp).constData(), kNobody, kNobody), 0);
    qputenv("TMPDIR", QFile::encodeName(tmp));
    return tmp;
}

inline void becomeNobody()
{
    ASSERT_EQ(::setegid(kNobody), 0);
    ASSERT_EQ(::seteuid(kNobody), 0);
}

inline QString storedSetting(const QString& key)
{
    return QSettings(platform::settingsFilePath(), QSettings::IniFormat).value(key).toString();
}

// Everything in `folder`, hidden files too.
inline QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

inline int kindOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & S_IFMT) : 0;
}

} // namespace testsupport
