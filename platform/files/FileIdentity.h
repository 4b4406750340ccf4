#pragma once
// What tells one regular file at a path from another without reading it: a
// file replaced by another has a new inode, one rewritten in place another
// size or time. For keeping what was read of a file until it changes.
#include <QFile>
#include <QString>

#include <optional>

#include <sys/stat.h>

namespace platform {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};

    bool operator==(const FileIdentity& o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec
               && modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec
               && changed.tv_nsec == o.changed.tv_nsec;
    }
};

// The identity of the regular file at `path` (through a link too); nothing
// when no regular file is there.
inline std::optional<FileIdentity> regularFileIdentity(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

} // namespace platform
