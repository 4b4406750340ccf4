#pragma once
// The copy dialog: copies the project picked in the main window into a new
// project folder beside it, with the project's ordinary files only.
#include "controls/button/ButtonLook.h"
#include "controls/button/UCButton.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace shell {

class Copiar : public platform::Form, public controls::Botones<7> {
public:
    Copiar() : Form(QStringLiteral("Copiar")) {}

    platform::Ctl<platform::Label> Label1{this, "Label1"};
    platform::Ctl<platform::Label> direct{this, "direct"};
    platform::Ctl<platform::Label> Label2{this, "Label2"};
    platform::Ctl<platform::TextBox> NombAct{this, "NombAct"};
    platform::Ctl<platform::Label> Label3{this, "Label3"};
    platform::Ctl<platform::TextBox> Nuev{this, "Nuev"};
    platform::Ctl<controls::UCButton> si{this, "si"};
    platform::Ctl<controls::UCButton> Cancelar{this, "Cancelar"};

    void si_Click();

protected:
    void build() override;
    void Form_Load() override;
};

// Copies the ordinary files of `origen` into the new folder `destino`
// (hidden files, the folder-icon files and subfolders stay behind). On a
// failure nothing of the copy is left and the error is raised.
void CopiaObra(const QString& origen, const QString& destino);

} // namespace shell
