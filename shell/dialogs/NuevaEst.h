#pragma once
// The new-project dialog: a project folder in the folder the main window
// shows, with its description (DESCR.~CE and its listing fragment), the
// project's unit system and, when wanted, the program's folder icon. When it
// closes with core::Principal.NuevaObra set, the main window opens the
// building-data window.
#include "controls/button/ButtonLook.h"
#include "controls/button/UCButton.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace shell {

class NuevaEst : public platform::Form, public controls::Botones<7> {
public:
    NuevaEst() : Form(QStringLiteral("NuevaEst")) {}

    platform::Ctl<platform::Label> Label7{this, "Label7"};
    platform::Ctl<platform::Label> direct{this, "direct"};
    platform::Ctl<platform::Label> Label6{this, "Label6"};
    platform::Ctl<platform::TextBox> Nuev{this, "Nuev"};
    platform::Ctl<platform::Label> Label1{this, "Label1"};
    platform::Ctl<platform::TextBox> Text1{this, "Text1"};
    platform::Ctl<platform::Label> Label2{this, "Label2"};
    platform::Ctl<platform::TextBox> Text2{this, "Text2"};
    platform::Ctl<platform::Label> Label3{this, "Label3"};
    platform::Ctl<platform::TextBox> Text3{this, "Text3"};
    platform::Ctl<platform::Label> Label4{this, "Label4"};
    platform::Ctl<platform::TextBox> Text4{this, "Text4"};
    platform::Ctl<platform::Label> Label5{this, "Label5"};
    platform::Ctl<platform::TextBox> descrN{this, "descrN"};
    platform::Ctl<platform::Frame> Frame1{this, "Frame1"};
    platform::CtlArray<platform::OptionButton> OpSistema{this, "OpSistema"};
    platform::CtlArray<platform::Label> lbST{this, "lbST"};
    platform::CtlArray<platform::Label> lbSI{this, "lbSI"};
    platform::Ctl<platform::CheckBox> ChUsarIco{this, "ChUsarIco"};
    platform::Ctl<controls::UCButton> si{this, "si"};
    platform::Ctl<controls::UCButton> Cancelar{this, "Cancelar"};

    void si_Click();

protected:
    void build() override;
    void Form_Load() override;

private:
    void OpSistema_Click(int index);
    void Nuev_KeyPress(int& keyAscii);
    void Nuev_Change();
    bool creaObra(const QString& ruta, const QString& nombre);
};

} // namespace shell
