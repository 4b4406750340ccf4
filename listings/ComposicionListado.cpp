#include "listings/ComposicionListado.h"

#include "core/Messages.h"
#include "core/rtf/MRtf.h"
#include "platform/text/Cp1252.h"

#include <algorithm>

namespace listings {
namespace {

const QString kTresParrafos = QStringLiteral("\\par\\par\\par");
const QByteArray kMarcaUtf8 = "\xEF\xBB\xBF";
const QByteArray kCabeceraRtf = "{\\rtf";

// Room for a byte-order mark and the start of an RTF header.
constexpr qsizetype kTrozoMinimo = 16;

QString linea(const char* codigo, const QString& texto = {})
{
    return core::LineaRtf(QString::fromLatin1(codigo), texto, {});
}

} // namespace

ComposicionListado::ComposicionListado(const QString& fecha, EscrituraListado escribe, qsizetype trozo)
    : escribe_(std::move(escribe)),
      fecha_(fecha),
      entrada_(std::max(trozo, kTrozoMinimo), Qt::Uninitialized),
      salida_(std::max(trozo, kTrozoMinimo), Qt::Uninitialized)
{
    for (const QString& l :
         {linea("Cabe"),
          linea("Tit1", QStringLiteral("Vericasta 3.50   ") + QChar(0x00A9)
                            + QStringLiteral(" Todos los derechos reservados")),
          linea("Tit3", core::Msg(239)), linea("Tit2", core::Msg(240)), linea("Tit3", core::Msg(241)),
          linea("Tit3", core::Msg(242)), linea("Tit3", core::Msg(243) + u' ' + fecha_), kTresParrafos})
        lineaFija(l);
}

bool ComposicionListado::anade(const QString& codigo, const LecturaFragmento& lee)
{
    // Enough of the start to tell the header: up to its first line end, or
    // a byte-order mark and five bytes, or all the fragment holds.
    qsizetype leidos = 0;
    bool alFinal = false;
    for (;;) {
        const qsizetype n = lee(entrada_.data() + leidos, entrada_.size() - leidos);
        leidos += n;
        alFinal = n == 0;
        if (alFinal || leidos >= kMarcaUtf8.size() + kCabeceraRtf.size()
            || QByteArrayView(entrada_.constData(), leidos).contains('\n'))
            break;
    }
    QByteArrayView inicio(entrada_.constData(), leidos);
    if (inicio.startsWith(kMarcaUtf8))
        inicio = inicio.sliced(kMarcaUtf8.size());
    if (!inicio.startsWith(kCabeceraRtf))
        return false;

    // The type title goes once over a run of fragments of one type.
    linea_ = 1;
    primeraCopiada_ = codigo == codigoPrevio_ ? 3 : 2;
    codigoPrevio_ = codigo;
    largo_ = 0;
    llaveRetenida_ = crRetenido_ = false;
    for (char c : inicio)
        byteDeFragmento(c);
    if (!alFinal)
        for (qsizetype n; (n = lee(entrada_.data(), entrada_.size())) > 0;)
            for (const char c : QByteArrayView(entrada_.constData(), n))
                byteDeFragmento(c);
    if (largo_ > 0)
        finDeLinea();
    lineaFija(kTresParrafos);
    return true;
}

void ComposicionListado::termina()
{
    for (const QString& l : {linea("Tex1", core::Msg(244) + u' ' + fecha_), kTresParrafos,
                             linea("Tex1", core::Msg(245)), kTresParrafos + QStringLiteral("}")})
        lineaFija(l);
    vacia();
}

void ComposicionListado::lineaFija(const QString& linea)
{
    for (char c : platform::encodeCp1252(linea))
        pon(c);
    pon('\r');
    pon('\n');
}

void ComposicionListado::vacia()
{
    if (usados_ == 0)
        return;
    const qsizetype n = usados_;
    usados_ = 0;
    escribe_(QByteArrayView(salida_.constData(), n));
}

void ComposicionListado::byteDeFragmento(char c)
{
    if (c == '\n') {
        finDeLinea();
        return;
    }
    ++largo_;
    if (linea_ < primeraCopiada_)
        return;
    if (c == '}' && largo_ == 1) {
        llaveRetenida_ = true;
        return;
    }
    if (c == '\r') {
        // Only a CR before the line end is dropped; "}" and one CR may
        // still be the whole line.
        if (crRetenido_)
            sueltaRetenidos();
        crRetenido_ = true;
        return;
    }
    sueltaRetenidos();
    pon(c);
}

void ComposicionListado::sueltaRetenidos()
{
    if (llaveRetenida_)
        pon('}');
    if (crRetenido_)
        pon('\r');
    llaveRetenida_ = crRetenido_ = false;
}

void ComposicionListado::finDeLinea()
{
    // A "}" still held back is the whole line (a CR after it is dropped
    // with the line end): it is left out.
    if (linea_ >= primeraCopiada_ && !llaveRetenida_) {
        pon('\r');
        pon('\n');
    }
    ++linea_;
    largo_ = 0;
    llaveRetenida_ = crRetenido_ = false;
}

} // namespace listings
