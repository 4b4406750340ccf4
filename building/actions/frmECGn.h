#pragma once
// The snow-zone picker of the actions window. It shows a map of Spain;
// a click finds the zone under the mouse in a hidden copy of the map whose
// zones are painted in their key colours.
//
// It picks the winter climatic zone 1..7 and an altitude, which a click in
// the list of provincial capitals can take; "Aceptar" leaves both in the
// actions group (AltitudNieve, ZonaNieve).
#include "controls/button/UCButton.h"
#include "platform/forms/Controls.h"
#include "platform/files/ShippedFiles.h"
#include "platform/forms/Form.h"
#include "platform/rtf/RichTextBox.h"

namespace building {

class frmECGn : public platform::Form {
public:
    frmECGn() : Form(QStringLiteral("frmECGn")) {}

    platform::Ctl<platform::PictureBox> MapaNieve{this, "MapaNieve"}, MapaNieveColores{this, "MapaNieveColores"};
    platform::Ctl<platform::ComboBox> cmbZonNie{this, "cmbZonNie"};
    platform::Ctl<platform::Label> LbZonaNieve{this, "LbZonaNieve"}, LbAltitud{this, "LbAltitud"};
    platform::Ctl<platform::RichTextBox> RichTextBox1{this, "RichTextBox1"};
    platform::Ctl<controls::UCButton> Acepta{this, "Acepta"};

    // A mouse button pressed on the map at (x, y) twips.
    void MapaNieve_MouseDown(double x, double y);
    // A click in the capital list (the caret stands in the clicked line).
    void RichTextBox1_Click();
    void Acepta_Click();

protected:
    void build() override;
    void Form_Load() override;
};

// A map of the program folder (null when missing or unreadable).
QImage ImagenMapa(platform::ShippedFile map);

} // namespace building
