#include "building/common/InfoBoxes.h"

#include "core/Messages.h"
#include "platform/forms/Responder.h"

#include <QStringList>

namespace building {

namespace {

constexpr int kPrimeraCategoria = 1036;

const char* const kCategorias[] = {
    "DEFINICIÓN DE SOBRECARGAS Y COEF. DE SIMULTANEIDAD",
    "CATEGORÍAS DE USO- C.T.E.",
    "  A.- Zonas residenciales.",
    "  B.- Zonas administrativas.",
    "  C.- Zonas de acceso al público.",
    "        (a excepción de las de categorías A, B y D)",
    "  D.- Zonas comerciales.",
    "  E.- Zonas de tráfico y aparcamiento para vehículos ligeros.",
    "  F.- Cubiertas transitables accesibles privadamente.",
    "  G.- Cubiertas accesibles sólo para conservación.",
};

} // namespace

void MuestraCategoriasUso(TextosCategoria textos)
{
    QStringList lineas;
    for (int k = 0; k < 10; ++k) {
        if (textos == TextosCategoria::Propios)
            core::Msg.set(kPrimeraCategoria + k, QString::fromUtf8(kCategorias[k]));
        lineas << core::Msg(kPrimeraCategoria + k);
    }
    platform::MsgBox(lineas.join(QStringLiteral("\r\n")), platform::MsgStyle::Question);
}

void MuestraClasesMadera()
{
    const QString br = QStringLiteral("\r\n");
    QString texto;
    for (int n = 696; n <= 699; ++n)
        texto += core::Msg(n) + br;
    texto += br;
    for (int n = 700; n <= 702; ++n)
        texto += core::Msg(n) + br;
    texto += core::Msg(703);
    platform::MsgBox(texto, platform::MsgStyle::Question, core::Msg(704));
}

} // namespace building
