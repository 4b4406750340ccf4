// The main window's dispatch: the unloading that opens the window of the
// chosen menu code, and the items that open dialogs, tools and help.
#include "shell/menu/Menu.h"
#include "shell/menu/MenuCodes.h"

#include "core/MainWindowState.h"
#include "core/Messages.h"
#include "core/Shell.h"
#include "core/Subrut.h"
#include "core/WindowHelpers.h"
#include "core/WorkingFolder.h"
#include "core/units/SistUnid.h"
#include "platform/files/FileNames.h"
#include "platform/files/ProgramFolder.h"
#include "platform/forms/DoEvents.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"

#include <QFileInfo>

namespace shell {

using namespace platform;

const CodigoMenuFila* FilaCodigo(const QString& codigo)
{
    for (const CodigoMenuFila& fila : CodigosMenu)
        if (codigo == QLatin1String(fila.codigo))
            return &fila;
    return nullptr;
}

void Menu::Form_Unload(int& cancel)
{
    Trap(QStringLiteral("Menu_Unload"), [&] {
        if (List1->listIndex() >= 0)
            GuardaDescr();
        GuardaDat();
        const CodigoMenuFila* fila = FilaCodigo(CodigoMenu);
        if (!fila)
            EndProgram();
        Form* ventana = VentanaDisponible(QString::fromLatin1(fila->ventana));
        if (!ventana) {
            // Nothing to open: the main window stays.
            CodigoMenu.clear();
            cancel = 1;
            return;
        }
        ventana->show();
        core::SiempreEncima(core::Principal.SiempreVisible, *ventana);
        core::Principal.CodigoActual = CodigoMenu;
        CodigoMenu.clear();
    });
}

// A dialog or tool shown modally over the main window.
void Menu::abreModal(const QString& name)
{
    Form* f = VentanaDisponible(name);
    if (!f)
        return;
    core::SiempreEncima(core::Principal.SiempreVisible, *f);
    f->show(Form::Modal);
}

void Menu::Nueva_Click()
{
    core::Principal.NuevaObra = false;
    abreModal(QStringLiteral("NuevaEst"));
    if (core::Principal.NuevaObra) {
        CodigoMenu = QStringLiteral("DAGE");
        unload();
    }
}

void Menu::Sistema_Unidades_Click()
{
    core::SiempreEncima(false, *this);
    Forms::instance<core::SistUnid>().show(Form::Modal);
    core::SiempreEncima(core::Principal.SiempreVisible, *this);
}

void Menu::HelpInstrucciones(const QString& tema)
{
    core::Principal.TemaInstrucc = tema;
    abreModal(QStringLiteral("Instrucc"));
}

void Menu::HelpEstructura_Click()
{
    core::Principal.CodigoActual = QStringLiteral("GRAL");
    abreModal(QStringLiteral("frmHelp"));
}

// The credits and about windows show the main window again when they close.
void Menu::ElAutor_Click()
{
    Form* f = VentanaDisponible(QStringLiteral("Autor"));
    if (!f)
        return;
    hide();
    core::SiempreEncima(core::Principal.SiempreVisible, *f);
    f->show();
}

void Menu::Acerca_Click()
{
    Form* f = VentanaDisponible(QStringLiteral("Splash"));
    if (!f)
        return;
    hide();
    core::SiempreEncima(core::Principal.SiempreVisible, *f);
    f->show();
}

// The search tool hands the chosen project back through the settings.
void Menu::Busca_Click()
{
    const QString buscador = core::ConBarra(programFolder()) + QStringLiteral("buscar");
    const QFileInfo programa(resolvePath(buscador));
    if (!programa.isFile() || !programa.isExecutable()) {
        // Said over this window: hidden, the program would end with the
        // message's closing.
        core::EjecutaPrograma(buscador);
        return;
    }
    core::SiempreEncima(false, *this);
    GuardaDat();
    hide();
    core::EjecutaPrograma(buscador);
    core::LeeGrabaNombre(QStringLiteral("NOMBRE.DAT"), QStringLiteral("L"));
    reabreCarpeta();
    DoEvents();
    show();
    core::MarcaEnLista(*List1, core::Obra.NombreObra);
    DoEvents();
}

} // namespace shell
