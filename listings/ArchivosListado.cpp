#include "listings/ArchivosListado.h"

#include "platform/RunError.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"

#include <cerrno>

#include <unistd.h>

namespace listings {

using platform::RunError;

FragmentoAbierto::FragmentoAbierto(const QString& path)
    : ruta_(platform::resolvePath(path)), fd_(platform::openRegularFile(ruta_))
{
}

qsizetype FragmentoAbierto::lee(char* into, qsizetype max)
{
    for (;;) {
        const ssize_t n = ::read(fd_.get(), into, size_t(max));
        if (n >= 0)
            return qsizetype(n);
        if (errno != EINTR)
            throw RunError(75, {}, ruta_);
    }
}

} // namespace listings
