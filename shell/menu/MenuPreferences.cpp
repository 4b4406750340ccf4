// The preference items of the main window, stored in the settings store.
#include "shell/menu/Menu.h"

#include "core/MainWindowState.h"
#include "core/Messages.h"
#include "core/WindowHelpers.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/settings/Settings.h"

namespace shell {

using namespace platform;

namespace {

// A yes/no setting counts as yes unless it is exactly "No".
bool si(const SettingKey& key) { return readSetting(key) != u"No"; }

} // namespace

void Menu::LeePreferencias()
{
    const bool carpetas = si(setting::VerCarpetas);
    ponMarca(VerCarp, carpetas);
    AplicaVerCarpetas(carpetas);

    const bool visible = si(setting::SiempreVisible);
    ponMarca(SiempreVisible, visible);
    core::Principal.SiempreVisible = visible;
    core::SiempreEncima(visible, *this);

    ponMarca(BuscaVer, si(setting::BuscaVersion));

    const QString formato = readSetting(setting::CapturaPantallasFormato);
    ponMarca(CapturaPantallasBMP, formato == u"BMP");
    ponMarca(CapturaPantallasJPG, formato == u"JPG");
    ponMarca(CapturaPantallasPNG, formato == u"PNG");

    const bool captura = si(setting::CapturaPantallas);
    ponMarca(CapturaPantallas, captura);
    for (Item* f : {&CapturaPantallasBMP, &CapturaPantallasJPG, &CapturaPantallasPNG})
        (*f)->setEnabled(captura);

    const bool icono = si(setting::IconoCarpeta);
    ponMarca(IconoCarp, icono);
    core::Principal.UsarIconoCarpeta = icono;

    const bool asociar = si(setting::AsociarIcono);
    ponMarca(AsociarIco, asociar);
    core::Principal.AsociarIcono = asociar;
}

// "Ver Carpetas" changes nothing in this window.
void Menu::AplicaVerCarpetas(bool) {}

bool Menu::cambiaMarca(Item& item, const SettingKey& key)
{
    const bool on = !marks_[posicion(item)];
    ponMarca(item, on);
    writeSetting(key, on ? QStringLiteral("Si") : QStringLiteral("No"));
    return on;
}

void Menu::BuscaVer_Click()
{
    if (Cargando) {
        repintaMarcas();
        return;
    }
    if (!cambiaMarca(BuscaVer, setting::BuscaVersion))
        return;
    if (Form* update = VentanaDisponible(QStringLiteral("frmActualizaViaWeb"))) {
        core::SiempreEncima(core::Principal.SiempreVisible, *update);
        update->show();
    }
}

void Menu::CapturaPantallas_Click()
{
    if (Cargando) {
        repintaMarcas();
        return;
    }
    const bool on = cambiaMarca(CapturaPantallas, setting::CapturaPantallas);
    for (Item* f : {&CapturaPantallasBMP, &CapturaPantallasJPG, &CapturaPantallasPNG})
        (*f)->setEnabled(on);
}

void Menu::Formato_Click(int which)
{
    if (Cargando) {
        repintaMarcas();
        return;
    }
    Item* items[] = {&CapturaPantallasBMP, &CapturaPantallasJPG, &CapturaPantallasPNG};
    static const char16_t* const kFormatos[] = {u"BMP", u"JPG", u"PNG"};
    if (!marks_[posicion(*items[which])]) {
        for (int i = 0; i < 3; ++i)
            ponMarca(*items[i], i == which);
        writeSetting(setting::CapturaPantallasFormato, QString::fromUtf16(kFormatos[which]));
    } else {
        repintaMarcas();
    }
    if (which == 2) {
        const QString crlf = QStringLiteral("\r\n");
        MsgBox(core::Msg(984) + crlf + core::Msg(985) + crlf + core::Msg(986) + crlf + core::Msg(987) + crlf
                   + core::Msg(988),
               MsgStyle::Information, core::Msg(989));
    }
}

void Menu::VerCarp_Click()
{
    if (Cargando) {
        repintaMarcas();
        return;
    }
    AplicaVerCarpetas(cambiaMarca(VerCarp, setting::VerCarpetas));
}

void Menu::SiempreVisible_Click()
{
    if (Cargando) {
        repintaMarcas();
        return;
    }
    const bool on = cambiaMarca(SiempreVisible, setting::SiempreVisible);
    core::Principal.SiempreVisible = on;
    core::SiempreEncima(on, *this);
}

// Their marks follow the settings only.
void Menu::IconoCarp_Click() { repintaMarcas(); }
void Menu::AsociarIco_Click() { repintaMarcas(); }

// The marks are kept here as well: a user's click on a checkable menu entry
// has already flipped the entry's own mark when the Click handler runs.
std::array<Menu::Item*, 9> Menu::itemsMarcados()
{
    return {&VerCarp, &SiempreVisible, &BuscaVer, &CapturaPantallas, &CapturaPantallasBMP,
            &CapturaPantallasJPG, &CapturaPantallasPNG, &IconoCarp, &AsociarIco};
}

int Menu::posicion(const Item& item)
{
    const auto order = itemsMarcados();
    for (int i = 0; i < int(order.size()); ++i)
        if (order[i] == &item)
            return i;
    return 0;
}

void Menu::ponMarca(Item& item, bool on)
{
    marks_[posicion(item)] = on;
    item->setChecked(on);
}

void Menu::repintaMarcas()
{
    const auto order = itemsMarcados();
    for (int i = 0; i < int(order.size()); ++i)
        (*order[i])->setChecked(marks_[i]);
}

} // namespace shell
