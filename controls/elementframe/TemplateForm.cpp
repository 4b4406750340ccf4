#include "controls/elementframe/TemplateForm.h"

#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/elementfiles/ElementOps.h"
#include "platform/files/FileNames.h"
#include "platform/forms/Responder.h"

namespace controls {

TemplateForm::TemplateForm(QString name) : ElementForm(std::move(name)) {}

void TemplateForm::buildControls()
{
    CmdCalcular->setCaption(QStringLiteral("CALCULAR"));
    CmdCalcular->setEnabled(true);
    UCBhelp->setVisible(false);
    Lbvers->setVisible(false);
    buildTemplate();
}

void TemplateForm::mainValues()
{
    // Without an element code there is no file to write.
    const QString code = core::CodigoForm(*this);
    if (code.isEmpty()) {
        refuseSave();
        return;
    }
    const QString title = txtTitulo->text();
    if (!core::TituloValido(title))
        return;   // the save itself reports the title
    if (!platform::fileExists(core::RutaListado(*this, title)))
        return;
    const QString text = core::Msg(10) + title + core::Msg(11) + u'\r' + core::Msg(12);
    if (platform::MsgBox(text, platform::MsgStyle::YesNo + platform::MsgStyle::Exclamation, core::Msg(13))
        == platform::Answer::No)
        refuseSave();
}

} // namespace controls
