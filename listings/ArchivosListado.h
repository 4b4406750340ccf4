#pragma once
// A listing fragment read a piece at a time, up to the size the listing
// takes of one fragment. Names are matched without regard to case.
// Failures raise platform::RunError whose source is the file.
#include "platform/files/FileDescriptor.h"
#include "platform/files/ReadFile.h"

#include <QByteArrayView>
#include <QString>

namespace listings {

// The largest fragment merged into the listing: far above any real one,
// and what the preview reads whole.
inline constexpr qint64 MaxFragmentoBytes = platform::MaxFileBytes;

// A fragment open for reading. Opening never waits (a FIFO in its place
// would block until someone wrote to it) and takes a regular file of any
// size. Errors: 53 when nothing, or a folder, is there; 75 for something
// that is not a regular file (reason platform::notARegularFile()) and when
// it cannot be opened or read.
class FragmentoAbierto {
public:
    explicit FragmentoAbierto(const QString& path);
    FragmentoAbierto(const FragmentoAbierto&) = delete;
    FragmentoAbierto& operator=(const FragmentoAbierto&) = delete;

    // Whether the fragment is larger than MaxFragmentoBytes: by the size it
    // had when opened (learnt without reading it, so a sparse file of
    // gigabytes costs nothing), or because more than that was read (it grew
    // while being read).
    bool excede() const;
    // At most `max` bytes into `into`; how many, 0 at the end. Reading
    // stops one byte past MaxFragmentoBytes: from there on it gives 0.
    qsizetype lee(char* into, qsizetype max);

private:
    QString ruta_;
    platform::FileDescriptor fd_;
    qint64 tamano_ = 0;
    qint64 leidos_ = 0;
};

} // namespace listings
