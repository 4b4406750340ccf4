#include "shell/DescripcionRtf.h"

#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/Subrut.h"
#include "core/WorkingFolder.h"
#include "core/rtf/MRtf.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/text/TextFile.h"

#include <QStringList>

namespace shell {

void DescripcionRtf()
{
    platform::Trap(QStringLiteral("Menu_DescripcionRtf"), [] {
        const QString codigo = core::CodigoForm(QStringLiteral("Menu"));
        if (codigo.isEmpty())
            return; // no element code: message 180 was shown, no file name is built
        const QString folder = core::ConBarra(core::Obra.RutaObra);
        const QStringList description =
            platform::readTextLines(folder + QStringLiteral("Descr.~") + codigo);

        QStringList lines;
        lines.reserve(description.size() + 4);
        lines << core::LineaRtf(QStringLiteral("Cabe"), {}, {})
              << core::LineaRtf(QStringLiteral("Tit1"), core::Msg(145), {})
              << core::LineaRtf(QStringLiteral("Tit2"), core::Msg(146), {});
        for (const QString& line : description)
            lines << core::LineaRtf(QStringLiteral("Tex1"), core::RtfTextoUsuario(line), {});
        lines << core::LineaRtf(QStringLiteral("FinD"), {}, {});

        platform::writeTextLines(folder + QStringLiteral("Descripcion.l") + codigo, lines);
    });
}

} // namespace shell
