#include "listings/ArchivosListado.h"

#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace listings {

using platform::RunError;

FragmentoAbierto::FragmentoAbierto(const QString& path) : ruta_(platform::resolvePath(path))
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer. What was opened is checked, so nothing can be swapped in.
    fd_ = ::open(QFile::encodeName(ruta_).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw RunError(53, {}, ruta_);
        // A socket cannot be opened at all; say what it is.
        if (platform::unreadableReason(ruta_) == platform::notARegularFile())
            platform::refuseFile(ruta_, platform::notARegularFile());
        throw RunError(75, {}, ruta_);
    }
    struct stat st {};
    const bool visto = ::fstat(fd_, &st) == 0;
    if (visto && S_ISREG(st.st_mode))
        return;
    ::close(fd_);
    fd_ = -1;
    if (!visto)
        throw RunError(75, {}, ruta_);
    if (S_ISDIR(st.st_mode))
        throw RunError(53, {}, ruta_);
    platform::refuseFile(ruta_, platform::notARegularFile());
}

FragmentoAbierto::~FragmentoAbierto()
{
    if (fd_ >= 0)
        ::close(fd_);
}

qsizetype FragmentoAbierto::lee(char* into, qsizetype max)
{
    for (;;) {
        const ssize_t n = ::read(fd_, into, size_t(max));
        if (n >= 0)
            return qsizetype(n);
        if (errno != EINTR)
            throw RunError(75, {}, ruta_);
    }
}

ListadoNuevo::ListadoNuevo(const QString& path)
    : destino_(platform::resolvePath(path)), archivo_(QFile::encodeName(destino_).toStdString())
{
    if (!archivo_.create())
        throw platform::writeError(archivo_, destino_);
}

void ListadoNuevo::escribe(QByteArrayView bytes)
{
    if (!archivo_.write(bytes.data(), std::size_t(bytes.size())))
        throw platform::writeError(archivo_, destino_);
}

void ListadoNuevo::guarda()
{
    if (!archivo_.finish() || !archivo_.commit())
        throw platform::writeError(archivo_, destino_);
}

} // namespace listings
