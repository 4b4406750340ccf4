#include "platform/files/AtomicFile.h"

#include "platform/RunError.h"
#include "platform/files/FileNames.h"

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

} // namespace

void setWriteFailureHook(WriteFailureHook hook) { failureHook() = std::move(hook); }

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    const QString target = resolvePath(path);
    const QFileInfo info(target);
    if (!info.absoluteDir().exists())
        throw RunError(76, {}, target);
    if (info.isDir())
        throw RunError(75, {}, target);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw RunError(75, {}, target);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw RunError(61, {}, target);
    }
    if (failureHook() && failureHook()(target)) {
        file.cancelWriting();
        throw RunError(75, {}, target);
    }
    if (!file.commit())
        throw RunError(75, {}, target);
}

QByteArray readFileBytes(const QString& path)
{
    const QString source = resolvePath(path);
    QFile file(source);
    if (!QFileInfo(source).isFile())
        throw RunError(53, {}, source);
    if (!file.open(QIODevice::ReadOnly))
        throw RunError(75, {}, source);
    return file.readAll();
}

} // namespace platform
