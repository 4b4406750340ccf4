#include "shell/Escritorio.h"

#include "core/Messages.h"
#include "core/Shell.h"
#include "platform/forms/Responder.h"

namespace shell {

using platform::MsgBox;
namespace MsgStyle = platform::MsgStyle;

QString TextoCorreoRehusado(const QString& salto) { return core::Msg(157) + salto + core::Msg(158); }
QString TextoWebRehusada(const QString& salto) { return core::Msg(142) + salto + core::Msg(143); }

bool AbreCorreo(const QString& direccion, const QString& salto)
{
    QString d = direccion;
    if (core::EnviaMail(d))
        return true;
    MsgBox(TextoCorreoRehusado(salto), MsgStyle::Exclamation, core::Msg(34));
    return false;
}

bool AbreWebAviso(const QString& direccion, const QString& salto)
{
    QString d = direccion;
    if (core::AbreWeb(d))
        return true;
    MsgBox(TextoWebRehusada(salto), MsgStyle::Exclamation, core::Msg(34));
    return false;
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
