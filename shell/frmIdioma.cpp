#include "shell/frmIdioma.h"

#include "core/language/CargaMensajes.h"
#include "core/language/PackFiles.h"
#include "core/language/RecargaIdioma.h"
#include "core/language/TraduceForm.h"
#include "platform/forms/Forms.h"

namespace shell {

void frmIdioma::build()
{
    create(Label1);
    create(List1);
    create(Cmdacepta);
    create(Cmdcancela);
    setCaption(QStringLiteral("Elegir idioma "));
    Label1->setCaption(QStringLiteral("Idiomas:"));
    Cmdacepta->setCaption(QStringLiteral("Aceptar"));
    Cmdcancela->setCaption(QStringLiteral("Cancelar"));
    Label1->move(240, 120, 2400, 255);
    List1->move(240, 420, 3000, 1800);
    Cmdacepta->move(240, 2400, 1400, 375);
    Cmdcancela->move(1840, 2400, 1400, 375);
    resizeTwips(3480, 3000);
    Cmdacepta->onClick([this] { Cmdacepta_Click(); });
    Cmdcancela->onClick([this] { unload(); });
}

void frmIdioma::Form_Load()
{
    platform::Trap(QStringLiteral("Form_Load"), [this] {
        core::TraduceForm(*this);
        List1->clear();
        for (const QString& language : core::IdiomasInstalados())
            List1->addItem(language);
        const QString current = core::IdiomaActual();
        for (int i = 0; i < List1->listCount(); ++i)
            if (List1->list(i) == current)
                List1->setListIndex(i);
    });
}

void frmIdioma::Cmdacepta_Click()
{
    if (List1->listIndex() < 0)
        return;
    core::GuardaIdioma(List1->text());
    core::CargaMensajes();
    unload();
}

void ElegirIdioma()
{
    platform::Forms::instance<frmIdioma>().show(platform::Form::Modal);
    core::RecargaIdioma();
}

} // namespace shell
