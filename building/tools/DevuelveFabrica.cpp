#include "building/tools/DevuelveFabrica.h"

#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"

#include <QHash>

namespace building::tools {

namespace {

QHash<QString, DestinoFabrica>& destinos()
{
    static QHash<QString, DestinoFabrica> tabla;
    return tabla;
}

// One write into the opener: a control (an array member when index >= 0),
// the property and the value it takes from the tool's texts.
struct Escritura {
    const char* control;
    int index;
    const char* propiedad;
    std::function<QString(const TextosFabrica&)> valor;
};

DestinoFabrica porControles(const QString& formName, std::vector<Escritura> escrituras)
{
    return [formName, escrituras = std::move(escrituras)](const TextosFabrica& t) {
        if (!platform::Forms::isRegistered(formName))
            return;
        platform::Form* f = platform::Forms::instance(formName);
        if (!f)
            return;
        for (const Escritura& e : escrituras)
            f->control(QString::fromLatin1(e.control), e.index)
                .set(QString::fromLatin1(e.propiedad), e.valor(t));
    };
}

} // namespace

void RegistraDestinoFabrica(const QString& formName, DestinoFabrica destino)
{
    if (destino)
        destinos().insert(formName, std::move(destino));
    else
        destinos().remove(formName);
}

bool DevuelveFabrica(const QString& formOrigen, const TextosFabrica& textos)
{
    const auto it = destinos().constFind(formOrigen);
    if (it == destinos().constEnd())
        return false;
    // A copy: the write-back may register again while it runs.
    const DestinoFabrica destino = it.value();
    destino(textos);
    return true;
}

void RegistraDestinosFabrica()
{
    const auto fk = [](const TextosFabrica& t) { return t.fk; };
    const auto gm = [](const TextosFabrica& t) { return t.gammaM; };
    const auto dens = [](const TextosFabrica& t) { return t.densidad; };
    const auto indice = [](int i) { return QString::number(i); };

    RegistraDestinoFabrica(QStringLiteral("DatosGen"),
                           porControles(QStringLiteral("DatosGen"),
                                        {{"TxResFab", -1, "Text", fk},
                                         {"TxCoefMin", -1, "Text", gm},
                                         {"TxtDensFabr", -1, "Text", dens},
                                         {"cmbCatControl", -1, "ListIndex",
                                          [indice](const TextosFabrica& t) { return indice(t.catControl); }},
                                         {"CmbCatEjec", -1, "ListIndex",
                                          [indice](const TextosFabrica& t) { return indice(t.catEjecucion); }}}));
    RegistraDestinoFabrica(QStringLiteral("frmMuros"),
                           porControles(QStringLiteral("frmMuros"),
                                        {{"TxtQ", 0, "Text", fk},
                                         {"TxCoefMin", -1, "Text", gm},
                                         {"CmbCatEjec", -1, "ListIndex",
                                          [indice](const TextosFabrica& t) { return indice(t.catEjecucion + 1); }},
                                         {"TxtDensidad", -1, "Text", dens}}));
    RegistraDestinoFabrica(QStringLiteral("frmMDint"),
                           porControles(QStringLiteral("frmMDint"),
                                        {{"TxtQ", 0, "Text", fk},
                                         {"TxCoefMin", -1, "Text", gm},
                                         {"TxtDensidad", -1, "Text", dens}}));
    RegistraDestinoFabrica(QStringLiteral("frmMCerr"),
                           porControles(QStringLiteral("frmMCerr"),
                                        {{"TxtQ", 0, "Text", [](const TextosFabrica& t) { return t.fxk1; }},
                                         {"TxtQ", 1, "Text", [](const TextosFabrica& t) { return t.fxk2; }},
                                         {"TxCoefMin", -1, "Text", gm}}));
}

} // namespace building::tools
