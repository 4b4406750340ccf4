#pragma once
// The start-up window. Loading it prepares the run (message table, element
// table, listing vocabulary, documents folder, working folder and project,
// run-time file check, a project named on the command line); it shows the
// product and version for a moment and hands over to the main window
// "Menu". Shown again from the main window it is the about window, which
// stays until it is clicked.
#include "controls/button/ButtonLook.h"
#include "controls/button/UCButton.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace shell {

class Splash : public platform::Form, public controls::Botones<11> {
public:
    Splash();

    // How long the window stays at start before it hands over, in ms.
    static constexpr int IntervaloTimer = 2500;

    platform::Ctl<platform::Timer> Timer1{this, "Timer1"};
    platform::Ctl<platform::Label> Lbversion{this, "Lbversion"};
    platform::Ctl<platform::Label> Label3{this, "Label3"};
    platform::Ctl<platform::Label> Label10{this, "Label10"};
    platform::Ctl<platform::Label> Label7{this, "Label7"};
    platform::Ctl<platform::Label> Label6{this, "Label6"};
    platform::Ctl<controls::UCButton> UCButMail{this, "UCButMail"};
    platform::CtlArray<controls::UCButton> UCButWeb{this, "UCButWeb"};

    // Registers the extended control classes with the platform: nothing to
    // do here; always true.
    static bool IniciaControlesXP();

    // Closing requests: a click on the window, on Label6 or Label7.
    void Form_Click();

protected:
    void build() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void cargar();
    void Timer1_Timer();
    void UCButMail_Click();
    void UCButWeb_Click(int index);
};

// The main window by its form name; nullptr while no such window is registered.
platform::Form* VentanaPrincipal();

} // namespace shell
