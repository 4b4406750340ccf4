#pragma once
// The steel section class tool: for every size of one rolled-section series
// its dimensions and its class for the web in bending and in compression,
// for one structural steel grade. The steel element windows open it with
// AbreClaseAcero(); nothing flows back to them, and it stores nothing.
#include "controls/button/UCButton.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/UCPerfil.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/rtf/RichTextBox.h"

namespace building::tools {

class frmClaseAcero : public platform::Form {
public:
    frmClaseAcero() : Form(QStringLiteral("frmClaseAcero")) {}

    platform::Ctl<controls::UCframe> UCframeINI{this, "UCframeINI"};
    platform::Ctl<platform::Label> lblAcer{this, "lblAcer"}, LblPerfil{this, "LblPerfil"};
    platform::Ctl<platform::ComboBox> CmbAcero{this, "CmbAcero"}, CmbPerfil{this, "CmbPerfil"};
    platform::Ctl<controls::UCPerfil> UCPerfil1{this, "UCPerfil1"};
    platform::CtlArray<platform::ComboBox> CmbTam{this, "CmbTam"};
    platform::Ctl<platform::RichTextBox> RichTextBox1{this, "RichTextBox1"};
    platform::Ctl<controls::UCButton> CmdCalcular{this, "CmdCalcular"}, CmdSalir{this, "CmdSalir"};

    // The class table of the chosen grade and the picker's series. No grade
    // chosen (or one without a yield strength): an empty table. A series
    // other than the six: "Sección no soportada", the table as it was (none
    // since that series was picked).
    void CmdCalcular_Click();

protected:
    void build() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void layOut();

    // The series of the table shown ("" when none), and whether the table
    // is being computed (the selector is driven through every size).
    QString serieTabla_;
    bool calculando_ = false;
};

// What the class button of a steel window does: the tool takes the window's
// grade list index (the same list: "Idem gral.", "A37" ... "S 450") and its
// section series, and is shown modally. A series other than "UPN", "IPN",
// "IPE", "HEA", "HEB", "HEM" (a typed section) gives "Sección no soportada"
// and the tool is not shown. True when it was shown.
bool AbreClaseAcero(int indiceAcero, const QString& perfil);

} // namespace building::tools
