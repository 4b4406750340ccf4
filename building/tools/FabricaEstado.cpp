#include "building/tools/FabricaEstado.h"

#include "platform/RunError.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/RecordLayout.h"

#include <cmath>

namespace building::tools {

namespace {

QStringList lista(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* s : items)
        out << QString::fromUtf8(s);
    return out;
}

// The bare name a record carries: "TxtQ(3)" is stored as "TxtQ".
QString nombreRegistro(const QString& control)
{
    const qsizetype paren = control.indexOf(u'(');
    return paren < 0 ? control : control.left(paren);
}

// The list of a combo of the state file; nullptr for a text box.
const QStringList* listaDe(const QString& control)
{
    if (control == QLatin1String("cmbTipoFabr"))
        return &ListaTipoFabrica();
    if (control == QLatin1String("cmbTipo"))
        return &ListaMaterial();
    if (control == QLatin1String("cmbMuro"))
        return &ListaMuro();
    if (control == QLatin1String("cmbMortero"))
        return &ListaMortero();
    if (control == QLatin1String("cmbCatControl"))
        return &ListaCatControl();
    if (control == QLatin1String("CmbCatEjec"))
        return &ListaCatEjecucion();
    return nullptr;
}

} // namespace

const QStringList& OrdenFabrica()
{
    static const QStringList orden = lista({
        "txtFk", "TxtQ(3)", "TxtQ(4)", "TxtQ(5)", "TxtQ(2)", "txtCoefFluencia", "txtGm", "TxtQ(6)", "TxtQ(0)",
        "TxtDensidad", "TxtQ(1)", "cmbTipoFabr", "cmbTipo", "cmbMuro", "cmbMortero", "cmbCatControl", "CmbCatEjec",
    });
    return orden;
}

const QStringList& ListaTipoFabrica()
{
    static const QStringList l = lista({"Ladrillo macizo junta delg.", "Ladrillo macizo", "Ladrillo perforado",
                                        "Bloques aligerados", "Bloques huecos", "Sillería", "Mampostería"});
    return l;
}

const QStringList& ListaMaterial()
{
    static const QStringList l = lista({"Pieza cerámica", "Silico-calcáreos", "Hormigón ordinario",
                                        "Hormigón celular", "Piedra artificial", "Piedra natural"});
    return l;
}

const QStringList& ListaMortero()
{
    static const QStringList l = lista({"Mortero ordinario", "Mortero junta delgada", "Mortero ligero"});
    return l;
}

const QStringList& ListaMuro()
{
    static const QStringList l = lista({"Muro de una hoja", "Muro de dos hojas"});
    return l;
}

const QStringList& ListaCatControl()
{
    static const QStringList l = lista({" I", "II"});
    return l;
}

const QStringList& ListaCatEjecucion()
{
    static const QStringList l = lista({" A", " B", " C"});
    return l;
}

bool EstadoFabricaValido(const QByteArray& bytes)
{
    try {
        platform::RecordReader r = platform::RecordReader::fromBytes(bytes);
        for (const QString& control : OrdenFabrica()) {
            if (r.text() != nombreRegistro(control))
                return false;
            const QString valor = r.text();
            const QStringList* items = listaDe(control);
            if (!items)
                continue;
            const double indice = platform::textToNumber(valor);
            if (indice != std::floor(indice) || indice < 0 || indice >= items->size())
                return false;
        }
        return true;
    } catch (const platform::RunError&) {
        return false;
    }
}

} // namespace building::tools
