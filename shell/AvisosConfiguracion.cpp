#include "shell/AvisosConfiguracion.h"

#include "core/Messages.h"
#include "platform/forms/Responder.h"

namespace shell {

QString TextoAvisoConfiguracion(const platform::SettingsNotice& aviso)
{
    const QString salto = QStringLiteral("\r\n");
    const QString fichero = aviso.path + QStringLiteral(" (") + aviso.reason + u')';
    if (aviso.kind == platform::SettingsNotice::NotWritten)
        return core::Msg(MsgConfiguracionNoGuardada) + salto + fichero + salto + salto + core::Msg(MsgCambiosHastaCerrar);
    if (aviso.kind == platform::SettingsNotice::CopyKept)
        return core::Msg(MsgConfiguracionEnWindows1252) + salto + aviso.aside;
    if (aviso.kind == platform::SettingsNotice::LockSetAside)
        return core::Msg(MsgBloqueoConfiguracionApartado) + salto + fichero + salto + salto
               + core::Msg(MsgConfiguracionApartada) + salto + aviso.aside;
    QString texto = core::Msg(MsgConfiguracionNoLeida) + salto + fichero + salto + salto;
    if (aviso.kind == platform::SettingsNotice::LinkLeftAlone)
        return texto + core::Msg(MsgEnlaceConfiguracionSeDeja);
    if (aviso.aside.isEmpty())
        return texto + core::Msg(MsgConfiguracionNoApartada);
    return texto + core::Msg(MsgConfiguracionApartada) + salto + aviso.aside + salto + salto
           + core::Msg(MsgConfiguracionInicial);
}

void InstalaAvisosConfiguracion()
{
    platform::setSettingsNoticeHandler([](const platform::SettingsNotice& aviso) {
        platform::MsgBox(TextoAvisoConfiguracion(aviso), platform::MsgStyle::Exclamation);
    });
}

} // namespace shell
