/*
 * Carries the texts of the language pack onto a window. TraduceForm wraps a platform form and
 * fetches the pack's lines; AplicaTextos then picks the window's section and hands its texts over
 * one by one through VentanaTraducible, which keeps that step independent of the form layer. Texts
 * the window refuses are logged and counted, not raised.
 */
#include "core/language/TraduceForm.h"

#include <exception>

#include <QDebug>

#include "core/language/PackFiles.h"
#include "platform/forms/Form.h"

namespace core {

// A result of 0 also covers a window without a section, so it does not prove that anything was
// applied.
int AplicaTextos(VentanaTraducible& ventana, const QStringList& lineas)
{
    const auto section = SeccionVentana(lineas, ventana.nombreVentana());
    if (!section)
        return 0;
    if (section->caption)
        ventana.ponCaption(*section->caption);
    int skipped = 0;
    for (const TextoControl& texto : section->controles) {
        if (ventana.aplica(texto))
            continue;
        ++skipped;
        qWarning().noquote() << "LngForms.txt:" << ventana.nombreVentana() << "has no"
                             << texto.control << texto.index << texto.item;
    }
    return skipped;
}

QString FormTraducible::nombreVentana() const
{
    return form_.name();
}

void FormTraducible::ponCaption(const QString& caption)
{
    form_.setCaption(caption);
}

bool FormTraducible::aplica(const TextoControl& texto)
{
    platform::Control* control = form_.find(texto.control, texto.index);
    if (!control)
        return false;
    const QString item = QString::number(texto.item);
    // The item is not checked beforehand: a std::exception from setting it is turned into false,
    // so the caller can go on with the remaining texts.
    try {
        switch (texto.destino) {
        case DestinoTexto::Caption:
            control->set(QStringLiteral("Caption"), texto.valor);
            break;
        case DestinoTexto::ToolTip:
            control->setToolTipText(texto.valor);
            break;
        case DestinoTexto::Text:
            control->set(QStringLiteral("Text"), texto.valor);
            break;
        case DestinoTexto::ListItem:
            control->set(QStringLiteral("List(%1)").arg(item), texto.valor);
            break;
        case DestinoTexto::ColumnHeader:
            control->set(QStringLiteral("ColumnHeaders(%1).Text").arg(item), texto.valor);
            break;
        case DestinoTexto::TabCaption:
            control->set(QStringLiteral("Tabs(%1).Caption").arg(item), texto.valor);
            break;
        case DestinoTexto::TabToolTip:
            control->set(QStringLiteral("Tabs(%1).ToolTipText").arg(item), texto.valor);
            break;
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

int TraduceForm(platform::Form& ventana, int sinUso)
{
    // The adapter is a VentanaTraducible, so the call below picks the other overload and does not
    // recurse.
    FormTraducible form(ventana);
    return TraduceForm(form, sinUso);
}

int TraduceForm(VentanaTraducible& ventana, int)
{
    const auto lines = LeeLineas(ArchivoIdioma(QStringLiteral("LngForms.txt")));
    return lines ? AplicaTextos(ventana, *lines) : 0;
}

} // namespace core
