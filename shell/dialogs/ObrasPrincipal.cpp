#include "shell/dialogs/ObrasPrincipal.h"

#include "core/WindowHelpers.h"
#include "core/WorkingFolder.h"
#include "platform/forms/BrowseControls.h"
#include "platform/forms/ListControls.h"
#include "shell/splash/Splash.h"

namespace shell {
namespace {

platform::Form* Principal()
{
    platform::Form* menu = VentanaPrincipal();
    return menu && menu->isLoaded() ? menu : nullptr;
}

template <class T>
T* ControlDe(const char* nombre)
{
    platform::Form* menu = Principal();
    return menu ? dynamic_cast<T*>(menu->find(QString::fromLatin1(nombre))) : nullptr;
}

} // namespace

QString CarpetaObras()
{
    if (auto* dire = ControlDe<platform::DirListBox>("Dire"))
        return dire->path();
    return core::Obra.CarpetaTrabajo;
}

QString ObraElegida()
{
    auto* lista = ControlDe<platform::ListBox>("List1");
    return lista && lista->listIndex() >= 0 ? lista->text() : QString();
}

void RefrescaObras()
{
    if (auto* dire = ControlDe<platform::DirListBox>("Dire")) {
        dire->refresh();
        dire->raise(QStringLiteral("Change"));
    }
}

void MarcaObra(const QString& nombre)
{
    if (auto* lista = ControlDe<platform::ListBox>("List1"))
        core::MarcaEnLista(*lista, nombre);
}

} // namespace shell
