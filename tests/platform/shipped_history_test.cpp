// Every version of a shipped table, note or pack file that the project's
// history holds is one the program recognises: a version left out of the
// list would be taken, in a program folder holding it, for a copy the user
// changed, and kept for ever. Read from git where the source tree is a git
// checkout and git is at hand (skipped elsewhere); a shallow clone gives
// only the history it holds. And every shipped file is checked out as it is
// stored, whatever line ends the platform's git is set to give.
#include "platform/files/ShippedFiles.h"
#include "support/run_EndsWithParent.h"
#include "support/source_Files.h"

#include <QByteArrayList>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

namespace {

QString sourceRoot() { return testsupport::sourceFolder(__FILE__).absoluteFilePath(QStringLiteral("../..")); }

// git run in the source tree, its output; nothing, with git's own words in
// `error`, when it fails. Reads only: it never takes the index's lock, so
// tests running at once do not disturb each other.
std::optional<QByteArray> git(const QStringList& arguments, QString& error, const QByteArray& input = {})
{
    QProcess process;
    testsupport::endWithThisProgram(process);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        if (name.startsWith(QLatin1String("GIT_")))
            environment.remove(name);   // the repository is the source tree's, whoever runs the tests
    environment.insert(QStringLiteral("GIT_TERMINAL_PROMPT"), QStringLiteral("0"));
    environment.insert(QStringLiteral("GIT_NO_LAZY_FETCH"), QStringLiteral("1"));   // a partial clone stays offline
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("git"), QStringList{QStringLiteral("-C"), sourceRoot()} + arguments);
    if (!process.waitForStarted(-1)) {
        error = process.errorString();
        return std::nullopt;
    }
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(-1);   // writing the input and gathering the output meanwhile
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

bool missingObject(const QByteArray& id) { return id.isEmpty() || id.count('0') == id.size(); }

struct Version {
    QByteArray blob;
    QByteArray commit;      // one that holds it, or whose parent does
    bool inParent = false;
};

// Every blob each path had in the commits reachable from HEAD, from the
// changes of each commit against each of its parents (a merge's own
// resolution included) and every side of history.
std::map<QString, std::vector<Version>> versionsInHistory(const QByteArray& log)
{
    std::map<QString, std::vector<Version>> found;
    std::map<QString, std::map<QByteArray, size_t>> seen;   // where each blob is in `found`
    const QByteArrayList fields = log.split('\0');
    QByteArray commit;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QByteArray field = fields[i].trimmed();
        if (!field.startsWith(':')) {
            if (!field.isEmpty())
                commit = field;
            continue;
        }
        // ":<mode> <mode> <blob before> <blob after> <status>", then the path.
        const QByteArrayList change = field.split(' ');
        if (change.size() < 5 || i + 1 >= fields.size())
            continue;
        const QString path = QString::fromUtf8(fields[++i]);
        for (const auto& [blob, inParent] : {std::pair{change[2], true}, std::pair{change[3], false}}) {
            if (missingObject(blob))
                continue;
            const auto [at, added] = seen[path].emplace(blob, found[path].size());
            if (added)
                found[path].push_back({blob, commit, inParent});
            else if (!inParent)
                found[path][at->second] = {blob, commit, false};
        }
    }
    return found;
}

// The SHA-256 of each blob, read in one run of git.
std::map<QByteArray, QByteArray> hashesOfBlobs(const std::set<QByteArray>& blobs, QString& error)
{
    QByteArray request;
    for (const QByteArray& blob : blobs)
        request += blob + '\n';
    const std::optional<QByteArray> answer = git({QStringLiteral("cat-file"), QStringLiteral("--batch")}, error, request);
    std::map<QByteArray, QByteArray> hashes;
    if (!answer)
        return hashes;
    // "<blob> blob <size>\n<bytes>\n", or "<blob> missing\n".
    qsizetype at = 0;
    while (at < answer->size()) {
        const qsizetype end = answer->indexOf('\n', at);
        if (end < 0)
            break;
        const QByteArrayList header = answer->mid(at, end - at).split(' ');
        at = end + 1;
        if (header.size() != 3)
            continue;
        const qsizetype size = header[2].toLongLong();
        hashes[header[0]] =
            QCryptographicHash::hash(answer->mid(at, size), QCryptographicHash::Sha256).toHex();
        at += size + 1;
    }
    return hashes;
}

// Why git cannot be asked about the source tree; "" when it can.
std::string whyNoGit()
{
    if (!QFileInfo::exists(sourceRoot() + QStringLiteral("/.git")))
        return "the source tree is not a git checkout: " + sourceRoot().toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty())
        return "git is not on the PATH";
    QString error;
    if (!git({QStringLiteral("rev-parse"), QStringLiteral("--verify"), QStringLiteral("HEAD")}, error))
        return "git cannot read the source tree's history: " + error.toStdString();
    return {};
}

TEST(ShippedFilesHistory, EveryVersionOfEveryShippedFileInTheProjectsHistoryIsListed)
{
    if (const std::string why = whyNoGit(); !why.empty())
        GTEST_SKIP() << why;
    QString error;

    const std::optional<QByteArray> log =
        git({QStringLiteral("-c"), QStringLiteral("core.quotePath=false"), QStringLiteral("log"),
             QStringLiteral("--full-history"), QStringLiteral("-m"), QStringLiteral("--no-renames"),
             QStringLiteral("--raw"), QStringLiteral("--no-abbrev"), QStringLiteral("--relative"), QStringLiteral("-z"),
             QStringLiteral("--format=%H"), QStringLiteral("HEAD"), QStringLiteral("--"), QStringLiteral("data"),
             QStringLiteral("lng")},
            error);
    ASSERT_TRUE(log) << error.toStdString();
    const std::map<QString, std::vector<Version>> history = versionsInHistory(*log);
    const std::optional<QByteArray> atHead =
        git({QStringLiteral("-c"), QStringLiteral("core.quotePath=false"), QStringLiteral("ls-tree"),
             QStringLiteral("-r"), QStringLiteral("--name-only"), QStringLiteral("-z"), QStringLiteral("HEAD"),
             QStringLiteral("--"), QStringLiteral("data"), QStringLiteral("lng")},
            error);
    ASSERT_TRUE(atHead) << error.toStdString();

    std::set<QByteArray> blobs;
    for (const platform::ShippedFileInfo& f : platform::shippedFiles()) {
        if (!f.upgraded())
            continue;
        const auto versions = history.find(f.installedPath());
        if (atHead->split('\0').contains(f.installedPath().toUtf8())) {
            ASSERT_TRUE(versions != history.end() && !versions->second.empty())
                << f.installedPath().toStdString() << " is in HEAD, yet no version of it was read from its history";
        }
        if (versions != history.end())
            for (const Version& v : versions->second)
                blobs.insert(v.blob);
    }
    const std::map<QByteArray, QByteArray> hashes = hashesOfBlobs(blobs, error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    int checked = 0;
    for (const platform::ShippedFileInfo& f : platform::shippedFiles()) {
        const auto versions = history.find(f.installedPath());
        if (!f.upgraded() || versions == history.end())
            continue;
        for (const Version& v : versions->second) {
            const auto hash = hashes.find(v.blob);
            if (hash == hashes.end())
                continue;   // not in this clone
            ++checked;
            bool listed = false;
            for (const char* shipped : f.versions)
                listed = listed || hash->second == shipped;
            EXPECT_TRUE(listed) << f.installedPath().toStdString() << " as " << (v.inParent ? "a parent of " : "")
                                << "commit " << v.commit.toStdString()
                                << " holds it is not a listed version: list its SHA-256 "
                                << hash->second.toStdString();
        }
    }
    EXPECT_GT(checked, 0);
}

// A checkout that turned a shipped file's line ends into CR LF (git's
// core.autocrlf) would hold a file the start names as damaged, and the
// program would not start: every one is marked to be checked out as stored.
TEST(ShippedFilesHistory, EveryShippedFileIsCheckedOutAsStored)
{
    if (const std::string why = whyNoGit(); !why.empty())
        GTEST_SKIP() << why;
    QStringList arguments{QStringLiteral("-c"), QStringLiteral("core.quotePath=false"), QStringLiteral("check-attr"),
                          QStringLiteral("-z"), QStringLiteral("text"), QStringLiteral("--")};
    for (const platform::ShippedFileInfo& f : platform::shippedFiles())
        arguments << f.installedPath();
    QString error;
    const std::optional<QByteArray> answer = git(arguments, error);
    ASSERT_TRUE(answer) << error.toStdString();
    // "<path>\0text\0<value>\0" for each path.
    const QByteArrayList fields = answer->split('\0');
    ASSERT_GE(fields.size(), qsizetype(3 * platform::shippedFiles().size()));
    for (size_t i = 0; i < platform::shippedFiles().size(); ++i) {
        EXPECT_EQ(fields[3 * i].toStdString(), platform::shippedFiles()[i].installedPath().toStdString());
        EXPECT_EQ(fields[3 * i + 2].toStdString(), "unset")
            << fields[3 * i].toStdString() << ": mark it \"-text\" in .gitattributes";
    }
}

} // namespace
