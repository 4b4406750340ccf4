#include "support/run_Scratch.h"
#include "support/user_Folders.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace testsupport {

namespace {

// Set for the program's children, so that a death-test child finds its parent's folder.
constexpr char kRootVariable[] = "VERICASTA_TEST_SCRATCH";
constexpr char kLookVariable[] = "VERICASTA_LOOK_DIR";

bool isDeathTestChild(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_internal_run_death_test", 31) == 0)
            return true;
    return false;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

Scratch::Scratch(int argc, char** argv)
{
    const QString parent = qEnvironmentVariable(kRootVariable);
    if (isDeathTestChild(argc, argv) && QFileInfo(parent).isDir()) {
        root_ = QStringLiteral("%1/children/%2").arg(parent).arg(::getpid());
    } else {
        const QString program = QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "tests")).fileName();
        owned_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(program + QStringLiteral("-XXXXXX")));
        if (!owned_->isValid())
            return;
        root_ = QDir(owned_->path()).absolutePath();
        qputenv(kRootVariable, QFile::encodeName(root_));
    }
    for (const char* sub : {"home", "tmp", "cwd", "look"})
        if (!QDir().mkpath(root_ + u'/' + QString::fromLatin1(sub))) {
            root_.clear();
            return;
        }
    // Tests that become an ordinary user in a child reach their folders in
    // the temporary folder by name, without seeing what else is there.
    const QFile::Permissions passable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                        | QFile::ExeGroup | QFile::ExeOther;
    if (owned_) {
        QFile::setPermissions(root_, passable);
        QFile::setPermissions(temporaryFolder(), passable);
    }
    // The home is the runtime folder too, which Qt wants to be the user's alone.
    QFile::setPermissions(root_ + QStringLiteral("/home"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    pointUserFoldersAt(root_ + QStringLiteral("/home"));
    qputenv("TMPDIR", QFile::encodeName(temporaryFolder()));
    // A folder named by the user is kept, as it is named from where they are.
    const QString look = qEnvironmentVariable(kLookVariable);
    qputenv(kLookVariable, QFile::encodeName(look.isEmpty() ? root_ + QStringLiteral("/look") : QDir(look).absolutePath()));
    if (!QDir::setCurrent(currentFolder()))
        root_.clear();
}

Scratch::~Scratch()
{
    // Out of the current folder before it goes.
    if (owned_)
        QDir::setCurrent(QDir::rootPath());
}

QStringList Scratch::leftovers() const
{
    QStringList left;
    for (const QString& name : entriesOf(temporaryFolder()))
        left << QStringLiteral("temporary folder: ") + name;
    for (const QString& name : entriesOf(currentFolder()))
        left << QStringLiteral("current folder: ") + name;
    return left;
}

void Scratch::clean() const
{
    std::error_code ignored;
    std::filesystem::remove_all(QFile::encodeName(root_ + QStringLiteral("/children")).toStdString(), ignored);
    for (const QString& folder : {temporaryFolder(), currentFolder()})
        for (const QString& name : entriesOf(folder))
            std::filesystem::remove_all(QFile::encodeName(folder + u'/' + name).toStdString(), ignored);
}

void Scratch::removeNow() const
{
    std::error_code ignored;
    std::filesystem::remove_all(QFile::encodeName(root_).toStdString(), ignored);
}

void LeftoverCheck::OnTestEnd(const ::testing::TestInfo&)
{
    const QStringList left = scratch_.leftovers();
    if (!left.isEmpty())
        ADD_FAILURE() << "the test left files behind:\n  " << left.join(QStringLiteral("\n  ")).toStdString();
    scratch_.clean();
}

QString lookFile(const QString& name)
{
    const QString folder = qEnvironmentVariable(kLookVariable);
    QDir().mkpath(folder);
    return QDir(folder).absoluteFilePath(name);
}

} // namespace testsupport
