#include "shell/Escritorio.h"

#include "core/Messages.h"
#include "core/Shell.h"
#include "platform/forms/Responder.h"

namespace shell {

using platform::MsgBox;
namespace MsgStyle = platform::MsgStyle;

QString TextoCorreoRehusado(const QString& salto) { return core::Msg(157) + salto + core::Msg(158); }
QString TextoWebRehusada(const QString& salto) { return core::Msg(142) + salto + core::Msg(143); }

namespace {

// Hands the address to the desktop; a refusal is said with `rehusado`.
bool Abre(bool (*entrega)(QString&), const QString& direccion, const QString& rehusado)
{
    QString d = direccion;
    if (entrega(d))
        return true;
    MsgBox(rehusado, MsgStyle::Exclamation, core::Msg(34));
    return false;
}

} // namespace

bool AbreCorreo(const QString& direccion, const QString& salto)
{
    return Abre(core::EnviaMail, direccion, TextoCorreoRehusado(salto));
}

bool AbreWebAviso(const QString& direccion, const QString& salto)
{
    return Abre(core::AbreWeb, direccion, TextoWebRehusada(salto));
}

bool AbreCarpeta(const QString& ruta)
{
    QString r = ruta;
    if (!r.isEmpty() && core::AbreDocumento(r) == 33)
        return true;
    MsgBox(core::Msg(MsgCarpetaNoAbierta) + QStringLiteral("\r\n") + ruta, MsgStyle::Exclamation, core::Msg(34));
    return false;
}

} // namespace shell
