#pragma once
// The masonry properties tool: from the kind of unit, its material, the
// mortar, the leaves, the strengths of unit and mortar and the control and
// execution categories it shows the characteristic strengths, the modulus,
// the creep coefficient and the partial safety factor of the masonry.
//
// It keeps its inputs between uses in Fabrica.dat in the project folder,
// written by "SALIR" only, and when it unloads, however it is closed, it
// writes its results into the window named in building::Estado.FormOrigen
// (see DevuelveFabrica.h).
#include "controls/button/UCButton.h"
#include "controls/frame/UCframe.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace building::tools {

class frmFabrica : public platform::Form {
public:
    frmFabrica() : Form(QStringLiteral("frmFabrica")) {}

    // The stored controls, in the window's control order (Fabrica.dat's order).
    static const QStringList& OrdenControles();

    platform::Ctl<controls::UCframe> FrmDatos{this, "FrmDatos"}, FrmResultados{this, "FrmResultados"},
        FrmDeform{this, "FrmDeform"}, FrmSeguridad{this, "FrmSeguridad"};
    platform::Ctl<platform::TextBox> txtFk{this, "txtFk"}, txtCoefFluencia{this, "txtCoefFluencia"},
        txtGm{this, "txtGm"}, TxtDensidad{this, "TxtDensidad"};
    platform::CtlArray<platform::TextBox> TxtQ{this, "TxtQ"};
    platform::Ctl<platform::ComboBox> cmbTipoFabr{this, "cmbTipoFabr"}, cmbTipo{this, "cmbTipo"},
        cmbMuro{this, "cmbMuro"}, cmbMortero{this, "cmbMortero"}, cmbCatControl{this, "cmbCatControl"},
        CmbCatEjec{this, "CmbCatEjec"};
    platform::CtlArray<platform::Label> lbST{this, "lbST"}, lbSI{this, "lbSI"}, LbQSI{this, "LbQSI"};
    platform::Ctl<controls::UCButton> CmdSalir{this, "CmdSalir"}, cmdAyuda{this, "cmdAyuda"};

    // "SALIR": saves Fabrica.dat and unloads the tool; a failed save is
    // reported and the tool stays open.
    void CmdSalir_Click();
    void cmdAyuda_Click();

    // Fabrica.dat of the open project ("" without one).
    static QString RutaEstado();

protected:
    void build() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void createStored();
    void createLabels();
    void layOut();
    void wireHandlers();

    void cmbTipoFabr_Click();
    void CalResFabrica();
    void leeEstado();

    bool cargando_ = false;
    bool calculando_ = false;
};

} // namespace building::tools
