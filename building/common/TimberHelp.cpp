#include "building/common/TimberHelp.h"

#include "core/Messages.h"
#include "platform/forms/Responder.h"

namespace building {

void AyudaClasesMadera()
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
