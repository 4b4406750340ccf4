#include "listings/ListadoObra.h"

#include "core/ElementTable.h"
#include "core/Messages.h"
#include "platform/files/FileNames.h"

#include <QDir>

#include <algorithm>

namespace listings {
namespace {

const QString kDescripcion = QStringLiteral("Descripcion");
const QString kDatos = QStringLiteral("Datos");

bool esLetra(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

Reloj& reloj()
{
    static Reloj r;
    return r;
}

} // namespace

bool EsFragmento(const QString& fileName)
{
    const qsizetype n = fileName.size();
    if (n < 5 || fileName.contains(u'/'))
        return false;
    if (fileName[n - 4] != u'.' || (fileName[n - 3] != u'l' && fileName[n - 3] != u'L') || !esLetra(fileName[n - 2])
        || !esLetra(fileName[n - 1]))
        return false;
    // "notas.log" has the shape too: the code must name an element type.
    const QString codigo = fileName.right(2).toUpper();
    return std::find(core::Tabla.TablaCodigo.begin(), core::Tabla.TablaCodigo.end(), codigo)
           != core::Tabla.TablaCodigo.end();
}

QStringList FragmentosDeCarpeta(const QString& folder)
{
    QStringList out;
    for (const QString& name : platform::listFolder(folder, QDir::Files))
        if (EsFragmento(name))
            out << name;
    return out;
}

QString disk2lista(const QString& fileName)
{
    const QString codigo = fileName.right(2).toUpper();
    QString titulo = fileName.left(fileName.size() - 4);
    if (titulo == kDescripcion)
        titulo = core::Msg(883);
    else if (titulo == kDatos)
        titulo = core::Msg(179);
    return codigo + QStringLiteral(": ") + titulo;
}

QString lista2disk(const QString& listText)
{
    const QString codigo = listText.left(2);
    QString titulo = listText.mid(4);
    if (titulo == core::Msg(883))
        titulo = kDescripcion;
    else if (titulo == core::Msg(179))
        titulo = kDatos;
    return titulo + QStringLiteral(".l") + codigo;
}

QString lista2diskC(const QString& listText)
{
    return listText.mid(4) + QStringLiteral(".~") + listText.left(2);
}

QString lista2diskB(const QString& listText)
{
    return listText.mid(4) + QStringLiteral(".bmp");
}

QString CodigoFragmento(const QString& fileName) { return fileName.right(2); }

bool AntesEnLista(const QString& a, const QString& b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

bool EsArchivoDeObra(const QString& fileName)
{
    return fileName.compare(QStringLiteral("DATOS.~CE"), Qt::CaseInsensitive) == 0
           || fileName.compare(QStringLiteral("DESCR.~CE"), Qt::CaseInsensitive) == 0;
}

QString FechaListado()
{
    const QDate hoy = reloj() ? reloj()() : QDate::currentDate();
    return hoy.toString(QStringLiteral("dd-MM-yyyy"));
}

void SetReloj(Reloj r) { reloj() = std::move(r); }

} // namespace listings
