#pragma once
// The audit annex of the open project: thirteen sheets of tables and free
// texts, chosen by the numbered tabs above them. Opening restores the annex
// from Anejos.~DP (or, the first time in an SI project, turns the design's
// kg units into N), shows the project's enclosure layers and first storey
// height, and recomputes the enclosure totals. "Guardar y salir" writes
// Anejos.~DP and the report Anejos.rtf and closes the window; when either
// cannot be written the user is told and the window stays open with
// everything typed. Closing it any other way keeps nothing.
//
// The controls come from the sheet declarations of AnejosHojas.h: the 601
// boxes are created in the state file's order.
#include "controls/button/UCButton.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace listings {

struct TablaCerramiento;

class frmDatosProy : public platform::Form {
public:
    frmDatosProy() : Form(QStringLiteral("frmDatosProy")) {}

    platform::Ctl<platform::Label> Label4{this, "Label4"};
    platform::Ctl<platform::PictureBox> Picture1{this, "Picture1"};
    platform::CtlArray<platform::Label> LbHoja{this, "LbHoja"};
    platform::CtlArray<platform::PictureBox> PctHoja{this, "PctHoja"};
    platform::Ctl<platform::Line> Line1{this, "Line1"};
    platform::Ctl<controls::UCButton> UCBguardar{this, "UCBguardar"};

    platform::CtlArray<platform::Label> LabelTit31{this, "LabelTit31"};
    platform::CtlArray<platform::TextBox> Text321a{this, "Text321a"};
    platform::CtlArray<platform::TextBox> Text321b{this, "Text321b"};
    platform::CtlArray<platform::TextBox> Text321c{this, "Text321c"};
    platform::CtlArray<platform::TextBox> Text3125{this, "Text3125"};

    // Shows sheet i (0 = sheet 1) and marks its tab.
    void LbHoja_Click(int i);
    // Writes the state file and the report, then closes the window.
    void UCBguardar_Click();

    // A box of the sheets by name and index.
    platform::TextBox& caja(const QString& nombre, int indice = -1);

protected:
    void build() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void construyeHoja(int hoja);
    void conectaCajas();
    // The floor-load column `columna` after an entry in row `fila`.
    void SumaForjado(const QString& columna, int fila);
    // The total of one column (Text321b or Text321c) of an enclosure table.
    void TotalCerramiento(platform::CtlArray<platform::TextBox>& columna, const TablaCerramiento& tabla);
};

} // namespace listings
