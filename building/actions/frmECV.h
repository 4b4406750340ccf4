#pragma once
// The wind-zone picker of the actions window: a map of Spain on which a
// click finds the wind zone A, B or C in a hidden copy of the map painted in
// the zones' key colours; "Aceptar" leaves it in the actions group
// (ZonaViento).
#include "controls/button/UCButton.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace building {

class frmECV : public platform::Form {
public:
    frmECV() : Form(QStringLiteral("frmECV")) {}

    platform::Ctl<platform::PictureBox> MapaViento{this, "MapaViento"}, MapaVientoColores{this, "MapaVientoColores"};
    platform::Ctl<platform::ComboBox> cmbZonEol{this, "cmbZonEol"};
    platform::Ctl<controls::UCButton> Acepta{this, "Acepta"};

    void MapaViento_MouseDown(double x, double y);
    void Acepta_Click();

protected:
    void build() override;
    void Form_Load() override;
};

} // namespace building
