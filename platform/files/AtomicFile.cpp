#include "platform/files/AtomicFile.h"

#include "platform/RunError.h"
#include "platform/files/FileNames.h"
#include "platform/files/OpenFolder.h"
#include "platform/files/ReadFile.h"

#include "imaging/io/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <unistd.h>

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

} // namespace

RunError writeError(int number, const QString& target, const QString& why)
{
    QString description = errorDescription(number);
    if (!why.isEmpty())
        description += QStringLiteral(": ") + why;
    return RunError(number, description, target);
}

RunError writeError(const imaging::io::AtomicFile& file, const QString& target)
{
    using Failure = imaging::io::AtomicFile::Failure;
    switch (file.failure()) {
    case Failure::SymbolicLink:
        return refusal(target, linkNotWrittenThrough());
    case Failure::Directory:
        return refusal(target, QStringLiteral("en su lugar hay una carpeta"));
    case Failure::NotRegular:
        return refusal(target, notARegularFile());
    case Failure::NoFolder:
        return writeError(76, target);
    case Failure::Exists:
        return writeError(58, target);
    case Failure::ReadOnly:
        return refusal(target, QStringLiteral("el archivo es de solo lectura"));
    case Failure::NotPermitted:
        return refusal(target, QStringLiteral("no tiene permiso para escribir en el archivo"));
    case Failure::Changed:
        return refusal(target, QStringLiteral("otro programa lo ha cambiado mientras se guardaba"));
    case Failure::None:
    case Failure::System:
        break;
    }
    return systemWriteError(file.errorNumber(), target);
}

RunError systemWriteError(int error, const QString& target)
{
    switch (error) {
    case ENOSPC:
        return writeError(61, target);
    case EDQUOT:
        return writeError(61, target, QStringLiteral("se ha agotado la cuota de disco"));
    case EFBIG:
        return refusal(target, QStringLiteral("el archivo supera el tamaño máximo permitido"));
    case EACCES:
    case EPERM:
        return writeError(70, target);
    case EROFS:
        return refusal(target, QStringLiteral("el disco es de solo lectura"));
    case EIO:
        return writeError(57, target);
    case ENAMETOOLONG:
        return writeError(52, target, QStringLiteral("el nombre es demasiado largo para el sistema de archivos"));
    case ENOENT:
    case ENOTDIR:
        return writeError(76, target);
    default:
        return refusal(target, QString::fromLocal8Bit(std::strerror(error)));
    }
}


bool isRegularFileOrAbsent(const QString& path)
{
    return imaging::io::isRegularFileOrAbsent(QFile::encodeName(path).toStdString());
}

bool mayReplace(const QString& path) { return imaging::io::mayReplace(QFile::encodeName(path).toStdString()); }

QString notARegularFile() { return QStringLiteral("no es un archivo normal"); }

QString linkNotWrittenThrough() { return QStringLiteral("es un enlace simbólico y no se escribe a través de él"); }

void setWriteFailureHook(WriteFailureHook hook) { failureHook() = std::move(hook); }

bool nameFits(const QString& fileName)
{
    return QFile::encodeName(fileName).size() + TemporarySuffixMax <= NameMax;
}

WriteFailures::WriteFailures() : outer_(innermost()) { innermost() = this; }
WriteFailures::~WriteFailures() { innermost() = outer_; }

void writeFileAtomically(const QString& path, const QByteArray& bytes, NewFileOwner owner)
{
    AtomicWriter file(path, owner);
    file.write(bytes);
    file.commit();
}

AtomicWriter::AtomicWriter(const QString& path, NewFileOwner owner) : target_(checkedTarget(path))
{
    const std::string target = QFile::encodeName(target_).toStdString();
    if (::geteuid() == 0) {
        // The superuser's run may write in a folder of a user's, reached
        // through links of theirs: the folder is opened as every folder of a
        // user's home is, following no link they could point at a folder
        // that is not theirs (the program folder behind such a link is
        // neither seeded nor written in), and what it makes there is
        // theirs, as if they had made it.
        const QFileInfo where(target_);
        const FolderOpening opening = openFolderOnTheWay(where.absolutePath());
        if (!opening.folder) {
            if (opening.error == ELOOP)
                fail(refusal(opening.refusedLink, linkNotWrittenThrough()));
            fail(systemWriteError(opening.error, target_));
        }
        file_.emplace(opening.folder->fd.get(), QFile::encodeName(where.fileName()).toStdString(), target);
        file_->commitOnlyWhileAtItsPath();
        if (opening.folder->owner != 0)
            owner = NewFileOwner::FolderOwner;
    } else {
        file_.emplace(target);
    }
    if (owner == NewFileOwner::FolderOwner)
        file_->makeNewAsTheFolderOwners();
    if (!file_->create())
        fail(writeError(*file_, target_));
}

QString AtomicWriter::checkedTarget(const QString& path)
{
    const QString target = resolvePath(path);
    if (!QFileInfo(target).isSymLink() && !nameFits(QFileInfo(target).fileName()))
        fail(writeError(52, target, QStringLiteral("el nombre es demasiado largo para el sistema de archivos")));
    return target;
}

void AtomicWriter::write(QByteArrayView bytes)
{
    if (!file_->write(bytes.data(), std::size_t(bytes.size())))
        fail(writeError(*file_, target_));
}

void AtomicWriter::commit()
{
    if (!file_->finish())
        fail(writeError(*file_, target_));
    if (failureHook() && failureHook()(target_)) {
        file_->discard();
        fail(writeError(75, target_));
    }
    if (!file_->commit())
        fail(writeError(*file_, target_));
}

// Every failure is noted for whoever asked, then raised.
void AtomicWriter::fail(const RunError& error)
{
    for (WriteFailures* noted = innermost(); noted; noted = noted->outer_)
        noted->failures_.push_back({error.source, error.description});
    throw error;
}

void copyFileAtomically(const QString& from, const QString& to)
{
    const QString source = resolvePath(from);
    if (!QFileInfo::exists(source) && !QFileInfo(source).isSymLink())
        throw RunError(53, {}, source);
    if (!isRegularFileOrAbsent(source) || !QFileInfo(source).isFile())
        refuseFile(source, notARegularFile());
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        throw RunError(75, {}, source);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw RunError(75, {}, source);
    writeFileAtomically(to, bytes);
}

} // namespace platform
