#pragma once
// The project listing without its window: which files of a project folder
// are listing fragments and how a fragment's file name and its list text
// map onto each other (listings/ComposicionListado.h merges them).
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

} // namespace listings
