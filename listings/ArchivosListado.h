#pragma once
// A listing fragment read a piece at a time, whatever its size. Names are
// matched without regard to case. Failures raise platform::RunError whose
// source is the file.
#include "platform/files/FileDescriptor.h"

#include <QByteArrayView>
#include <QString>

namespace listings {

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

    // At most `max` bytes into `into`; how many, 0 at the end.
    qsizetype lee(char* into, qsizetype max);

private:
    QString ruta_;
    platform::FileDescriptor fd_;
};

} // namespace listings
