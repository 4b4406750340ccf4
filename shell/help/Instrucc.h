#pragma once
// The instructions viewer: the program's instructions ("prog"), the
// frequent questions ("faq") or the news of the version ("Noved") of the
// current language, chosen by core::Principal.TemaInstrucc. With the
// instructions it carries the check box of the start-up reminder (setting
// "Aviso").
#include "controls/button/ButtonLook.h"
#include "controls/button/UCButton.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/rtf/RichTextBox.h"

namespace shell {

class Instrucc : public platform::Form, public controls::Botones<7> {
public:
    Instrucc() : Form(QStringLiteral("Instrucc")) {}

    platform::Ctl<platform::RichTextBox> RichTextBox1{this, "RichTextBox1"};
    platform::Ctl<platform::CheckBox> Check1{this, "Check1"};
    platform::Ctl<platform::Shape> ShColFondo{this, "ShColFondo"};
    platform::Ctl<controls::UCButton> Imprime{this, "Imprime"};
    platform::Ctl<controls::UCButton> Save{this, "Save"};
    platform::Ctl<controls::UCButton> Salir{this, "Salir"};

    // The text file of the topic shown.
    QString Fichero;

protected:
    void build() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void Save_Click();
    bool conAviso_ = false;   // the check box was shown
};

} // namespace shell
