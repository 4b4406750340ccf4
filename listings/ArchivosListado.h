#pragma once
// The files of a merge, each a piece at a time: a listing fragment read,
// and listado.rtf written through the program's safe write, so that the old
// listing stays as it was until the new one is complete and in its place.
// Names are matched without regard to case. Failures raise
// platform::RunError whose source is the file.
#include "imaging/io/AtomicFile.h"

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
    ~FragmentoAbierto();
    FragmentoAbierto(const FragmentoAbierto&) = delete;
    FragmentoAbierto& operator=(const FragmentoAbierto&) = delete;

    // At most `max` bytes into `into`; how many, 0 at the end.
    qsizetype lee(char* into, qsizetype max);

private:
    QString ruta_;
    int fd_ = -1;
};

// A listing being written. Nothing has the listing's name until guarda();
// going without it leaves the old listing untouched. Errors as
// platform/files/AtomicFile.h gives them.
class ListadoNuevo {
public:
    explicit ListadoNuevo(const QString& path);
    ListadoNuevo(const ListadoNuevo&) = delete;
    ListadoNuevo& operator=(const ListadoNuevo&) = delete;

    void escribe(QByteArrayView bytes);
    // Puts the complete listing in place of the old one.
    void guarda();

private:
    QString destino_;
    imaging::io::AtomicFile archivo_;
};

} // namespace listings
