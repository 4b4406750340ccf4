#include "shell/dialogs/BorraEst.h"
#include "shell/dialogs/DialogButtons.h"

#include "core/Messages.h"
#include "core/Shell.h"
#include "core/language/TraduceForm.h"
#include "platform/files/FileNames.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Responder.h"
#include "shell/dialogs/DialogMessages.h"
#include "shell/dialogs/ElidedPath.h"
#include "shell/dialogs/ObrasPrincipal.h"
#include "shell/dialogs/modDisco.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <functional>

namespace shell {

using namespace platform;

void BorraEst::build()
{
    setCaption(QStringLiteral("Borrar obra"));
    create(Label1)->setCaption(QStringLiteral("¿ Seguro que desea borrar la obra siguiente ?"));
    create(Label2)->setCaption(QStringLiteral("Carpeta:"));
    create(direct)->setBorder(true);
    ShowPathElidedInTheMiddle(*direct);
    create(Label3)->setCaption(QStringLiteral("Nombre:"));
    create(Borr)->setBorder(true);
    create(si)->setCaption(QStringLiteral("Aceptar"));
    create(Cancelar)->setCaption(QStringLiteral("Cancelar"));

    auto* grid = new QGridLayout(client());
    grid->addWidget(Label1->widget(), 0, 0, 1, 2);
    grid->addWidget(Label2->widget(), 1, 0);
    grid->addWidget(direct->widget(), 1, 1);
    grid->addWidget(Label3->widget(), 2, 0);
    grid->addWidget(Borr->widget(), 2, 1);
    grid->setColumnStretch(1, 1);
    grid->addLayout(FilaBotones({si.get(), Cancelar.get()}), 3, 0, 1, 2);
    resizeTwips(6000, 2200);

    si->onClick([this] { si_Click(); });
    Cancelar->onClick([this] { unload(); });
    // Enter presses the button that has the focus: "Aceptar" accepts, and
    // "Cancelar" cancels, never deleting what the user chose to keep.
    const auto enterPresses = [](std::function<void()> press) {
        return [press](int& key) {
            if (key == '\r') {
                key = 0;
                press();
            }
        };
    };
    si->onKeyPress(enterPresses([this] { si_Click(); }));
    Cancelar->onKeyPress(enterPresses([this] { unload(); }));
}

void BorraEst::Form_Load()
{
    Trap(QStringLiteral("Form_Load"), [this] {
        core::TraduceForm(*this);
        direct->setCaption(CarpetaObras());
        Borr->setCaption(ObraElegida());
    });
}

void BorraEst::si_Click()
{
    const QString nombre = Borr->caption();
    const QString carpeta = CarpetaObras();
    // Only a named project folder directly inside the folder shown.
    if (nombre.isEmpty() || carpeta.isEmpty()) {
        unload();
        return;
    }
    if (!NombreValido(nombre)) {
        MsgBox(core::Msg(MsgNombreObraNoValido), MsgStyle::Exclamation, core::Msg(165));
        unload();
        return;
    }
    const QString ruta = joinPath(carpeta, nombre);
    if (pathExists(ruta)) {
        // A refusal of the bin is reported there; the project stays listed.
        if (core::EnviaPapelera(ruta))
            RefrescaObras();
    } else {
        MsgBox(core::Msg(249) + ruta, MsgStyle::Critical, core::Msg(165));
    }
    unload();
}

} // namespace shell
