#pragma once
// The update information file "Infover.txt" on the publisher's server and
// its judgement against the program's own version. Four lines, each a free
// label word followed by its value: the product word, the major version,
// the minor version and the address of the installer.
#include <QByteArray>
#include <QString>

namespace shell {

inline constexpr int VersionMayor = 3;
inline constexpr int VersionMenor = 50;
inline constexpr char ProductoVericasta[] = "Vericasta";

// The second word of each of the first four lines (empty when missing).
struct Infover {
    QString producto;
    QString mayor;
    QString menor;
    QString direccion;
};

// Removes one CR at the start and one at the end of a line.
void LimpiaCh13(QString& texto);

// Reads the file's bytes, one character per byte (a UTF-8 byte-order mark
// at the start skipped). Lines are separated by LF, a run of LF counting as
// one; words by blanks, likewise.
Infover LeeInfover(const QByteArray& datos);

enum class Veredicto {
    OtroPrograma,   // another product or another major version
    SinNovedad,     // this program's version or an older one
    Nueva,          // a newer minor version of this major version
};

struct Comparacion {
    Veredicto veredicto = Veredicto::OtroPrograma;
    QString versionWeb;   // "3.51"; empty for another program
};

// The major and minor values are read as plain version numbers (digits,
// optionally a point or comma and digits); anything else reads as 0.
Comparacion ComparaVersion(const Infover& info);

// The program's own version as shown, "3.50".
QString VersionPrograma();

} // namespace shell
