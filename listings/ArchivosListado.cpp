#include "listings/ArchivosListado.h"

#include "platform/RunError.h"
#include "platform/files/FileNames.h"

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace listings {

using platform::RunError;

FragmentoAbierto::FragmentoAbierto(const QString& path)
    : ruta_(platform::resolvePath(path)), fd_(platform::openRegularFile(ruta_))
{
    struct stat st {};
    if (::fstat(fd_.get(), &st) != 0)
        throw RunError(75, {}, ruta_);
    tamano_ = qint64(st.st_size);
}

bool FragmentoAbierto::excede() const
{
    return tamano_ > MaxFragmentoBytes || leidos_ > MaxFragmentoBytes;
}

qsizetype FragmentoAbierto::lee(char* into, qsizetype max)
{
    const qint64 quedan = MaxFragmentoBytes + 1 - leidos_;
    if (quedan <= 0)
        return 0;
    max = qsizetype(std::min<qint64>(max, quedan));
    for (;;) {
        const ssize_t n = ::read(fd_.get(), into, size_t(max));
        if (n >= 0) {
            leidos_ += n;
            return qsizetype(n);
        }
        if (errno != EINTR)
            throw RunError(75, {}, ruta_);
    }
}

} // namespace listings
