#pragma once
// The help viewer: shows one topic of the help texts of the current
// language, scrolled to the topic's start, and moves to any other topic
// through its menus; prints and saves the text. It opens on the topic of
// the window the main window opened last (core::Principal.CodigoActual).
#include "controls/button/ButtonLook.h"
#include "controls/button/UCButton.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/rtf/RichTextBox.h"

namespace shell {

class frmHelp : public platform::Form, public controls::Botones<7> {
public:
    frmHelp() : Form(QStringLiteral("frmHelp")) {}

    platform::Ctl<platform::Label> Label1{this, "Label1"};
    platform::Ctl<platform::Label> LbTema{this, "LbTema"};
    platform::Ctl<platform::RichTextBox> RichTextBox1{this, "RichTextBox1"};
    platform::Ctl<controls::UCButton> Imprime{this, "Imprime"};
    platform::Ctl<controls::UCButton> Save{this, "Save"};
    platform::Ctl<controls::UCButton> Salir{this, "Salir"};

    using Item = platform::Ctl<platform::Menu>;
    Item Dat{this, "Dat"}, mnuGeneral{this, "mnuGeneral"}, mnuAcciones{this, "mnuAcciones"};
    Item Hormigon{this, "Hormigon"}, Hgral{this, "Hgral"}, VigasH{this, "VigasH"}, VigasHR{this, "VigasHR"},
        PilaresH{this, "PilaresH"}, Forjado_Unidireccional{this, "Forjado_Unidireccional"},
        mnuForjSitu{this, "mnuForjSitu"}, Forjado_Reticular{this, "Forjado_Reticular"},
        mnuForjMacizo{this, "mnuForjMacizo"}, Abacos{this, "Abacos"}, Mensula{this, "Mensula"},
        Vigapared{this, "Vigapared"}, mnuEscal{this, "mnuEscal"};
    Item Acero{this, "Acero"}, Agral{this, "Agral"}, VigasA{this, "VigasA"}, PilaresA{this, "PilaresA"},
        mnuBasas{this, "mnuBasas"}, ForMet{this, "ForMet"}, mnuEscalMet{this, "mnuEscalMet"};
    Item Madera{this, "Madera"}, Mgral{this, "Mgral"}, VigMad{this, "VigMad"}, PilMad{this, "PilMad"},
        ForMad{this, "ForMad"}, mnuEscalMad{this, "mnuEscalMad"};
    Item Fabrica{this, "Fabrica"}, Fgral{this, "Fgral"}, Muros_fabrica{this, "Muros_fabrica"},
        mnuCerram{this, "mnuCerram"}, mnuDintel{this, "mnuDintel"};
    Item Cimentacion{this, "Cimentacion"}, Cgral{this, "Cgral"}, mnuTerreno{this, "mnuTerreno"},
        Zapatas_aisladas{this, "Zapatas_aisladas"}, Zapatas_combinadas{this, "Zapatas_combinadas"},
        Zapatas_corridas{this, "Zapatas_corridas"}, Pilotes{this, "Pilotes"}, MuroSotano{this, "MuroSotano"},
        MuroConten{this, "MuroConten"}, MuroAnclado{this, "MuroAnclado"}, Taludes{this, "Taludes"};

    // The shown topic: its code, its group's title and file (the stem, then
    // the whole path), its start and the group's end position.
    QString Codigo;
    QString Titulo;
    QString Raiz;
    QString Fichero;
    int Inicio = 1;
    int Fin = 1;

    // From Codigo and the language setting: title, positions and file.
    void TomaDatos();

protected:
    void build() override;
    void Form_Activate() override;

private:
    void buildMenus();
    void MuestraTema();
    void EligeTema(const char* codigo);
    void Imprime_Click();
    void Save_Click();
};

} // namespace shell
