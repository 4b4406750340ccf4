#pragma once
// The delete dialog: sends the project picked in the main window, its
// folder with everything in it, to the recycle bin after the user confirms.
#include "controls/button/ButtonLook.h"
#include "controls/button/UCButton.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace shell {

class BorraEst : public platform::Form, public controls::Botones<7> {
public:
    BorraEst() : Form(QStringLiteral("BorraEst")) {}

    platform::Ctl<platform::Label> Label1{this, "Label1"};
    platform::Ctl<platform::Label> Label2{this, "Label2"};
    platform::Ctl<platform::Label> direct{this, "direct"};
    platform::Ctl<platform::Label> Label3{this, "Label3"};
    platform::Ctl<platform::Label> Borr{this, "Borr"};
    platform::Ctl<controls::UCButton> si{this, "si"};
    platform::Ctl<controls::UCButton> Cancelar{this, "Cancelar"};

    void si_Click();

protected:
    void build() override;
    void Form_Load() override;
};

} // namespace shell
