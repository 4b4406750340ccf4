#include "core/WindowHelpers.h"

#include "core/Messages.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"

namespace core {

void MarcaEnLista(platform::ListBox& list, const QString& text)
{
    for (int i = 0; i < list.listCount(); ++i)
        if (list.list(i) == text)
            list.setSelected(i, true);
}

bool FormCargada(const platform::Form& form) { return platform::Forms::isLoaded(&form); }

QString IndiceControl(const platform::Control& control)
{
    return control.index() < 0 ? QStringLiteral("-1") : QString::number(control.index());
}

void BarraProgreso(platform::PictureBox& picture, float value, float total)
{
    if (!(total > 0))
        return;
    const double w = picture.scaleWidth() / total;
    picture.line(picture.scaleLeft(), picture.scaleTop(), picture.scaleLeft() + value * w,
                 picture.scaleTop() + picture.scaleHeight(), picture.foreColor(), platform::PictureBox::BoxFilled);
}

void SiempreEncima(bool flag, platform::Form& form) { form.setTopmost(flag); }

platform::Form* VentanaDisponible(const QString& name)
{
    if (platform::Form* f = platform::Forms::instance(name))
        return f;
    platform::MsgBox(Msg(MsgVentanaNoDisponible), platform::MsgStyle::Exclamation);
    return nullptr;
}

} // namespace core
