#pragma once
// Shared values of the element data files and the program version written
// into them.
#include <QString>

namespace core {

// The program's version: major 3, minor 50, written "3.50".
inline constexpr int VersionMayor = 3;
inline constexpr int VersionMenor = 50;
// Major plus minor / 100, as the files compare it (3.5).
inline constexpr float VersionPrograma = float(VersionMayor) + float(VersionMenor) / 100.0f;
// The product tag at the head of element and building-data files.
inline const QString EtiquetaProducto = QStringLiteral("Vericasta 3");

struct ElementFileState {
    // Version of the element file read last: 3.01 for the record layout,
    // the tag line's version for the tab layout.
    float VersionElem = 0.0f;

    void reset() { *this = ElementFileState{}; }
};

inline ElementFileState ElemFile;

// How reading an element file ended.
enum class LoadStatus {
    Loaded,    // every line or record was applied
    Missing,   // no data file of that title (or no usable title)
    Refused,   // another product or a newer version: nothing was read
    Failed,    // a run-time error was reported and answered "Retry" (a record
               // file cut off inside a text among them: no shortened value)
    NotOffered,   // a stored list index the window no longer offers (a storey
                  // the building lost): a message named the element, the
                  // values read before it stay
};

} // namespace core
