#pragma once
// The project listing without its window: which files of a project folder
// are listing fragments, how a fragment's file name and its list text map
// onto each other, and how the ticked fragments are merged into
// listado.rtf. Lines are Windows-1252 text without their CR LF.
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace listings {

// The merged listing's file name in the project folder.
inline const QString ArchivoListadoNombre = QStringLiteral("listado.rtf");
// The older plain-text listing, copied to listado.rtf when that is missing.
inline const QString ArchivoListadoTexto = QStringLiteral("listado.txt");

// A listing fragment's file name: a non-empty title, ".l" (any case) and the
// two-letter code (any case) of an element type of the element table. Other
// files of the folder are not fragments.
bool EsFragmento(const QString& fileName);
// The fragments of a folder, sorted as the list shows them.
QStringList FragmentosDeCarpeta(const QString& folder);

// List text "<CC>: <title>" of a fragment file name; the titles "Descripcion"
// and "Datos" (exactly so) show as messages 883 and 179.
QString disk2lista(const QString& fileName);
// The fragment file name of a list text (messages 883 and 179 back to
// "Descripcion" and "Datos").
QString lista2disk(const QString& listText);
// The element's data file name and picture name of a list text (without
// the two replacements).
QString lista2diskC(const QString& listText);
QString lista2diskB(const QString& listText);

// The element code of a fragment file name: its last two characters.
QString CodigoFragmento(const QString& fileName);

// The order of the list: without regard to case, then by case so that
// every run sees the same order.
bool AntesEnLista(const QString& a, const QString& b);

// The project data files that deleting from the listing never touches.
bool EsArchivoDeObra(const QString& fileName);

// Today's date as the listing writes it (dd-mm-yyyy). Tests fix the clock.
QString FechaListado();
using Reloj = std::function<QDate()>;
void SetReloj(Reloj reloj);   // an empty function: the system's clock

// A fragment file as the merge takes it. Line 1 is its RTF header and
// line 2 the title of its element type.
struct Fragmento {
    QString codigo;       // CodigoFragmento of its file name
    QStringList lineas;
};

// Whether the lines read from a fragment can go into the listing: an RTF
// header on the first line.
bool FragmentoValido(const QStringList& lineas);

// Builds listado.rtf line by line: the opening lines with the date, each
// fragment from its line 2 (from line 3 when its code is the code of the
// fragment before it), leaving out the lines that are exactly "}" and
// followed by three paragraph marks, then the closing lines.
class ComposicionListado {
public:
    explicit ComposicionListado(const QString& fecha);
    void anade(const Fragmento& fragmento);
    // The whole listing, closed.
    QStringList termina() const;

private:
    QString fecha_;
    QString codigoPrevio_;
    QStringList lineas_;
};

} // namespace listings
