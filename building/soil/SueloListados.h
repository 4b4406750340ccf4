#pragma once
// The soil element's listing fragment <title>.lCS: the bearing listing
// after a bearing calculation, the service listing after a rock one. The
// lines are built from the texts of the window's boxes, named as the
// window names them; message texts come from the current language.
#include "core/warnings/Warnings.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace building::soil {

// The text of the window's box of that name.
using TextoCaja = std::function<QString(const char* nombre)>;

// Whether a box's text starts with a number ("2.00", "-1,5", ".5"); texts
// such as "No" or "" are listed as they stand, without a unit.
bool EsNumero(const QString& texto);

// A box's value for a listing: "0.00" of its number followed by the unit,
// or, for a box that holds no number, its text as it stands.
QString ValorListado(const QString& texto, const QString& unidad, double factor = 1);

QStringList ListaHundimiento(const QString& titulo, const TextoCaja& caja, bool granular,
                             const core::WarningsList& avisos);
QStringList ListaServicio(const QString& titulo, const TextoCaja& caja, const core::WarningsList& avisos);

} // namespace building::soil
