#pragma once
// The printer choice shown before printing: lists the system's printers,
// starts on the current one, makes a clicked printer the current printer at
// once and shows where it prints. Whether the user accepted is left in
// Impresion.ImpresionAceptada.
#include "controls/button/UCButton.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace listings {

struct EstadoImpresion {
    // True when the printer choice was closed with "Aceptar". The listing
    // window clears it before showing the choice.
    bool ImpresionAceptada = false;

    void reset() { *this = EstadoImpresion{}; }
};

inline EstadoImpresion Impresion;

class frmSelPrinter : public platform::Form {
public:
    frmSelPrinter() : Form(QStringLiteral("frmSelPrinter")) {}

    platform::Ctl<platform::PictureBox> Picture1{this, "Picture1"};
    platform::Ctl<platform::ListBox> LstPrinters{this, "LstPrinters"};
    platform::Ctl<platform::Label> Label1{this, "Label1"};
    platform::Ctl<platform::Label> LbPort{this, "LbPort"};
    platform::Ctl<controls::UCButton> Aceptar{this, "Aceptar"};
    platform::Ctl<controls::UCButton> Cancelar{this, "Cancelar"};

    // True while the list is being filled.
    bool Llenando = false;

protected:
    void build() override;
    void Form_Load() override;

private:
    void LlenaImpresoras();
    void MuestraPuerto();
    void LstPrinters_Click();
};

} // namespace listings
