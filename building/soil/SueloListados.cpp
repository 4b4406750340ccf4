#include "building/soil/SueloListados.h"

#include "core/Messages.h"
#include "core/Subrut.h"
#include "core/rtf/MRtf.h"

#include <QRegularExpression>

namespace building::soil {

using core::Msg;

namespace {

QString linea(const char* codigo, const QString& texto = {}, const QString& valor = {})
{
    return core::LineaRtf(QString::fromLatin1(codigo), texto, valor);
}

// What the user typed, safe inside RTF.
QString tecleado(const QString& texto) { return core::RtfTextoUsuario(texto); }

const QString kKn = QStringLiteral(" kN/m2");
const QString kMm = QStringLiteral(" mm");

// The input lines both listings open with.
void Cabecera(QStringList& l, const QString& tit2, const TextoCaja& caja)
{
    l << linea("Cabe") << linea("Tit1", Msg(1000)) << linea("Tit2", tit2) << linea("Tit3", Msg(48));
    l << linea("Tex1", Msg(1002), tecleado(caja("Text3")));
    l << linea("Tex1", Msg(1003), tecleado(caja("Text4")));
    l << linea("Tex1", Msg(1004), tecleado(caja("Text2")));
    l << linea("Tit3", Msg(1005));
    l << linea("Tex1", Msg(1006), ValorListado(caja("Text6"), Msg(57)));
}

// The warnings of the last calculation, or the line saying there are none.
void Avisos(QStringList& l, const core::WarningsList& avisos)
{
    l << linea("Tit3", Msg(29));
    if (avisos.IndAviso > 1) {
        for (int k = 1; k <= avisos.TotalAvisos && k <= core::WarningsList::kLast; ++k)
            l << linea("Tex1", avisos.Avisos[k]);
    } else {
        l << linea("Tex1", Msg(84));
    }
    l << linea("FinD");
}

} // namespace

bool EsNumero(const QString& texto)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?(\\d|[.,]\\d)"));
    return numero.match(texto).hasMatch();
}

QString ValorListado(const QString& texto, const QString& unidad, double factor)
{
    if (!EsNumero(texto))
        return tecleado(texto);
    QString t = texto;
    return core::Formato2(factor * core::ValPunto(t)) + unidad;
}

QStringList ListaHundimiento(const QString& titulo, const TextoCaja& caja, bool granular,
                             const core::WarningsList& avisos)
{
    QStringList l;
    Cabecera(l, Msg(1001) + tecleado(titulo), caja);
    l << linea("Tex1", Msg(1007), ValorListado(caja("txtD"), Msg(57)));
    l << linea("Tex1", Msg(1008), ValorListado(caja("Text1"), {}));
    l << linea("Tit3", Msg(1009));
    const int termino[] = {1010, 1011, 1012};
    auto factores = [&](const char* c, const char* q, const char* g, const char* sc, const char* sq,
                        const char* sg) {
        const char* cajas[] = {c, q, g};
        const char* simbolos[] = {sc, sq, sg};
        for (int k = 0; k < 3; ++k)
            l << linea("Tex1", Msg(termino[k]) + QString::fromLatin1(simbolos[k]), ValorListado(caja(cajas[k]), {}));
    };
    factores("txtNc", "txtNq", "txtNg", "(Nc):", "(Nq):", "(Ng):");
    l << linea("Tit3", Msg(1013)) << linea("Tit3", Msg(1014));
    factores("txtDc", "txtDq", "txtDg", "(dc):", "(dq):", "(dg):");
    l << linea("Tit3", Msg(1015));
    factores("txtSc", "txtSq", "txtSg", "(sc):", "(sq):", "(sg):");
    l << linea("Tit3", Msg(1016));
    factores("txtIc", "txtIq", "txtIg", "(ic):", "(iq):", "(ig):");
    l << linea("Tit3", Msg(1017));
    factores("txtTc", "txtTq", "txtTg", "(tc):", "(tq):", "(tg):");
    if (granular) {
        const QString guion = QStringLiteral("        - ");
        l << linea("Tit3", Msg(1022)) << linea("Tex1", Msg(1023));
        l << linea("Tex1", guion + Msg(1024)) << linea("Tex1", guion + Msg(1025)) << linea("Tex1", guion + Msg(1026));
        l << linea("Tex1", Msg(1027), ValorListado(caja("txtAnchoEfect"), QStringLiteral(" m")));
        l << linea("Tex1", Msg(1028), ValorListado(caja("txtAsiento"), kMm));
        l << linea("Tex1", Msg(1029), ValorListado(caja("txtSPT"), {}));
    }
    l << linea("Tit3", Msg(1018));
    // The hidden box holds a third of the bearing pressure.
    l << linea("Tex1", Msg(1019), ValorListado(caja("txtTa"), kKn, 3));
    l << linea("Tex1", Msg(1020), ValorListado(caja("txtTadm"), kKn));
    l << linea("Tex1", Msg(1021), ValorListado(caja("txtServ"), kKn));
    Avisos(l, avisos);
    return l;
}

QStringList ListaServicio(const QString& titulo, const TextoCaja& caja, const core::WarningsList& avisos)
{
    QStringList l;
    Cabecera(l, QStringLiteral("Suelo:  ") + tecleado(titulo), caja);
    l << linea("Tex1", Msg(1170), ValorListado(caja("txtQu"), kKn));
    l << linea("Tex1", Msg(1171), ValorListado(caja("txtS"), kMm));
    l << linea("Tex1", Msg(1172), ValorListado(caja("txtAp"), kMm));
    l << linea("Tex1", Msg(1173), ValorListado(caja("txtKsp"), {}));
    l << linea("Tit3", Msg(1018));
    l << linea("Tex1", Msg(1021), ValorListado(caja("txtQd"), kKn));
    Avisos(l, avisos);
    return l;
}

} // namespace building::soil
