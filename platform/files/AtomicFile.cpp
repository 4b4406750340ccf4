#include "platform/files/AtomicFile.h"

#include "platform/RunError.h"
#include "platform/files/FileNames.h"

#include "imaging/io/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {
namespace {

WriteFailureHook& failureHook()
{
    static WriteFailureHook hook;
    return hook;
}

WriteFailures*& innermost()
{
    static WriteFailures* current = nullptr;
    return current;
}

[[noreturn]] void fail(int number, const QString& target, const QString& why = {})
{
    QString description = errorDescription(number);
    if (!why.isEmpty())
        description += QStringLiteral(": ") + why;
    throw RunError(number, description, target);
}

void write(const QString& target, const QByteArray& bytes)
{
    const QFileInfo info(target);
    // Checked first: a link to a folder or to nowhere is still a link.
    if (info.isSymLink())
        fail(75, target, QStringLiteral("es un enlace simbólico y no se escribe a través de él"));
    if (!info.absoluteDir().exists())
        fail(76, target);
    if (info.isDir())
        fail(75, target, QStringLiteral("en su lugar hay una carpeta"));
    if (!nameFits(info.fileName()))
        fail(52, target, QStringLiteral("el nombre es demasiado largo para el sistema de archivos"));
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        if (file.error() == QFileDevice::PermissionsError)
            fail(70, target);
        fail(75, target);
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        fail(61, target);
    }
    if (failureHook() && failureHook()(target)) {
        file.cancelWriting();
        fail(75, target);
    }
    if (!file.commit())
        fail(75, target);
}

} // namespace

bool isRegularFileOrAbsent(const QString& path)
{
    return imaging::io::isRegularFileOrAbsent(QFile::encodeName(path).toStdString());
}

QString notARegularFile() { return QStringLiteral("no es un archivo normal"); }

void setWriteFailureHook(WriteFailureHook hook) { failureHook() = std::move(hook); }

bool nameFits(const QString& fileName)
{
    return QFile::encodeName(fileName).size() + TemporarySuffixMax <= NameMax;
}

WriteFailures::WriteFailures() : outer_(innermost()) { innermost() = this; }
WriteFailures::~WriteFailures() { innermost() = outer_; }

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    const QString target = resolvePath(path);
    try {
        write(target, bytes);
    } catch (const RunError& e) {
        for (WriteFailures* noted = innermost(); noted; noted = noted->outer_)
            noted->failures_.push_back({target, e.description});
        throw;
    }
}

} // namespace platform
