#pragma once
// The language chooser: lists the installed languages and stores the one
// accepted as the language setting, loading its messages.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace shell {

class frmIdioma : public platform::Form {
public:
    frmIdioma() : Form(QStringLiteral("frmIdioma")) {}

    platform::Ctl<platform::Label> Label1{this, "Label1"};
    platform::Ctl<platform::ListBox> List1{this, "List1"};
    platform::Ctl<platform::CommandButton> Cmdacepta{this, "Cmdacepta"};
    platform::Ctl<platform::CommandButton> Cmdcancela{this, "Cmdcancela"};

protected:
    void build() override;
    void Form_Load() override;

private:
    void Cmdacepta_Click();
};

// The main window's language command, as far as it concerns the language:
// the chooser shown modally, then the messages and the element table of the
// chosen language. The main window then refreshes its project display and
// translates itself.
void ElegirIdioma();

} // namespace shell
