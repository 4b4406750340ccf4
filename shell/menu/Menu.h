#pragma once
// The main window: browses a drive and a working folder, lists the project
// folders found there (subfolders holding DESCR.~CE), shows the contents,
// version and description of the selected project, opens every other
// window by its menu code and keeps the user's preferences.
//
// Opening a window by code: the menu item stores the code in CodigoMenu and
// unloads this window; the unloading saves the description and the working
// folder, then shows the window the code names through the window registry.
// Each of those windows shows this one again when it closes, which loads it
// anew.
#include "controls/button/ButtonLook.h"
#include "controls/button/UCButton.h"
#include "core/WindowHelpers.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QSize>
#include <array>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace platform {
struct SettingKey;
}

namespace shell {

class Menu : public platform::Form, public controls::Botones<11> {
public:
    Menu() : Form(QStringLiteral("Menu")) {}

    // Browser.
    platform::Ctl<platform::DriveListBox> Drive1{this, "Drive1"};
    platform::Ctl<platform::DirListBox> Dire{this, "Dire"};
    platform::Ctl<platform::ListBox> List1{this, "List1"};
    platform::Ctl<platform::ListBox> Outlin{this, "Outlin"};
    platform::Ctl<platform::TextBox> descr{this, "descr"};
    platform::Ctl<platform::Label> Lbvers{this, "Lbvers"};
    platform::Ctl<platform::PictureBox> tachado{this, "tachado"};
    platform::Ctl<platform::Label> Lbtitulo{this, "Lbtitulo"};
    platform::Ctl<controls::UCButton> UCBconvertir{this, "UCBconvertir"};
    platform::Ctl<controls::UCButton> UCBexplorer{this, "UCBexplorer"};
    platform::Ctl<platform::ListBox> List3{this, "List3"};
    platform::Ctl<platform::ListBox> List2{this, "List2"};
    platform::Ctl<platform::ListBox> List4{this, "List4"};
    // Progress of a conversion while it runs.
    platform::Ctl<platform::Label> LbEstado{this, "LbEstado"};

    // Menus and their items.
    using Item = platform::Ctl<platform::Menu>;
    Item Carpeta{this, "Carpeta"}, Nueva{this, "Nueva"}, Copi{this, "Copi"}, Eliminar{this, "Eliminar"},
        Busca{this, "Busca"}, Salir{this, "Salir"};
    Item Preferencias{this, "Preferencias"}, Idioma{this, "Idioma"}, VerCarp{this, "VerCarp"},
        SiempreVisible{this, "SiempreVisible"}, BuscaVer{this, "BuscaVer"}, CapturaPantallas{this, "CapturaPantallas"},
        CapturaPantallasBMP{this, "CapturaPantallasBMP"}, CapturaPantallasJPG{this, "CapturaPantallasJPG"},
        CapturaPantallasPNG{this, "CapturaPantallasPNG"}, IconoCarp{this, "IconoCarp"}, AsociarIco{this, "AsociarIco"};
    Item Dat{this, "Dat"}, Sistema_Unidades{this, "Sistema_Unidades"}, DatGen{this, "DatGen"},
        mnuDatosProy{this, "mnuDatosProy"}, mnuAcciones{this, "mnuAcciones"};
    Item Hormigon{this, "Hormigon"}, VigasH{this, "VigasH"}, VigasHR{this, "VigasHR"}, PilaresH{this, "PilaresH"},
        Forjado_Unidireccional{this, "Forjado_Unidireccional"}, mnuForjSitu{this, "mnuForjSitu"},
        Forjado_Reticular{this, "Forjado_Reticular"}, mnuForjMacizo{this, "mnuForjMacizo"}, Abacos{this, "Abacos"},
        Mensula{this, "Mensula"}, Vigapared{this, "Vigapared"}, mnuEscal{this, "mnuEscal"},
        mnuHormig{this, "mnuHormig"};
    Item Acero{this, "Acero"}, VigasA{this, "VigasA"}, PilaresA{this, "PilaresA"}, mnuBasas{this, "mnuBasas"},
        ForMet{this, "ForMet"}, mnuEscalMet{this, "mnuEscalMet"};
    Item Madera{this, "Madera"}, VigMad{this, "VigMad"}, PilMad{this, "PilMad"}, ForMad{this, "ForMad"},
        mnuEscalMad{this, "mnuEscalMad"};
    Item Fabrica{this, "Fabrica"}, Muros_fabrica{this, "Muros_fabrica"}, mnuCerram{this, "mnuCerram"},
        mnuDintel{this, "mnuDintel"};
    Item Cimentacion{this, "Cimentacion"}, mnuTerreno{this, "mnuTerreno"}, Zapatas_aisladas{this, "Zapatas_aisladas"},
        Zapatas_combinadas{this, "Zapatas_combinadas"}, Zapatas_corridas{this, "Zapatas_corridas"},
        Pilotes{this, "Pilotes"}, MuroSotano{this, "MuroSotano"}, MuroConten{this, "MuroConten"},
        MuroAnclado{this, "MuroAnclado"}, Taludes{this, "Taludes"};
    Item kk{this, "kk"}, Listad{this, "Listad"};
    Item Ayuda{this, "Ayuda"}, HelpPrograma{this, "HelpPrograma"}, HelpPreguntas{this, "HelpPreguntas"},
        HelpNovedades{this, "HelpNovedades"}, HelpEstructura{this, "HelpEstructura"}, HelpEstrHorm{this, "HelpEstrHorm"},
        HelpEstrAcer{this, "HelpEstrAcer"}, HelpEstrMade{this, "HelpEstrMade"}, HelpEstrFabr{this, "HelpEstrFabr"},
        HelpEstrCime{this, "HelpEstrCime"}, ElAutor{this, "ElAutor"}, Acerca{this, "Acerca"};

    // Values of the window while it is loaded.
    QString CodigoMenu;              // code chosen by the last menu item
    std::int16_t DescrCambiada = 0;  // 1: the description changed since filled or saved
    bool Cargando = false;           // loading: preference items ignore clicks

    // Lists the projects of the folder shown by Dire again (the project
    // dialogs call it after creating, copying or deleting a project).
    void Dire_Change();
    // Opens the selected project (also after the converter and a language change).
    void List1_Click();
    void GuardaDescr();
    void Seleccion(bool enabled);
    // Writes the description listing of the open project.
    void DescripcionRtf();
    void VerMenus(bool visible);
    // True while the description box shows the hint instead of a description.
    bool muestraPista() const { return pista_; }

    // The screen size in pixels the load checks (tests set their own).
    using ScreenSize = std::function<QSize()>;
    static ScreenSize SetScreenSize(ScreenSize size);
    // The mounted volumes the drive list offers (tests set their own).
    using Volumes = std::function<QStringList()>;
    static Volumes SetVolumes(Volumes volumes);

protected:
    void build() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void buildMenus();
    void layOut();
    void Drive1_Change();
    void List1_KeyDown(int& keyCode, int shift);
    void descr_KeyDown();
    // A description that cannot be read is reported, and the box is then
    // empty and disabled.
    void MuestraDescr();
    // A project whose building data cannot be read is not selected.
    void anulaSeleccion();
    void GuardaDat();
    void UCBconvertir_Click();
    void UCBexplorer_Click();
    void Idioma_Click();
    void abreVentanaDeCodigo(const QString& codigo);
    void abreModal(const QString& ventana);
    void Nueva_Click();
    void Sistema_Unidades_Click();
    void ElAutor_Click();
    void Acerca_Click();
    void HelpInstrucciones(const QString& tema);
    void HelpEstructura_Click();
    void Busca_Click();
    void compruebaPantalla();
    void reabreCarpeta();
    // Preferences.
    void LeePreferencias();
    void AplicaVerCarpetas(bool mark);
    void BuscaVer_Click();
    void CapturaPantallas_Click();
    void Formato_Click(int which);
    void VerCarp_Click();
    void SiempreVisible_Click();
    void IconoCarp_Click();
    void AsociarIco_Click();
    bool cambiaMarca(Item& item, const platform::SettingKey& key);
    std::array<Item*, 9> itemsMarcados();
    int posicion(const Item& item);
    void ponMarca(Item& item, bool on);
    void repintaMarcas();
    void ponPista(bool on);

    bool pista_ = false;
    std::array<bool, 9> marks_{};
};

// Windows are reached through the registry (core/WindowHelpers.h).
using core::MsgVentanaNoDisponible;
using core::VentanaDisponible;

} // namespace shell
