#pragma once
// Read-only window with the unit system in use and the equivalences between
// the technical and the SI units.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace core {

class SistUnid : public platform::Form {
public:
    SistUnid() : Form(QStringLiteral("SistUnid")) {}

    platform::Ctl<platform::Label> lbCabecera{this, "lbCabecera"};
    platform::Ctl<platform::Frame> FrElegido{this, "FrElegido"};
    platform::Ctl<platform::Frame> FrUnidades{this, "FrUnidades"};
    platform::CtlArray<platform::Label> lbST{this, "lbST"};
    platform::CtlArray<platform::Label> lbSI{this, "lbSI"};
    platform::Ctl<platform::Label> lbTabla{this, "lbTabla"};
    platform::CtlArray<platform::Label> lbColumna{this, "lbColumna"};
    platform::CtlArray<platform::Label> lbDescripcion{this, "lbDescripcion"};
    platform::CtlArray<platform::Label> lbUdSI{this, "lbUdSI"};
    platform::CtlArray<platform::Label> lbUdST{this, "lbUdST"};
    platform::CtlArray<platform::Label> lbSIaST{this, "lbSIaST"};
    platform::CtlArray<platform::Label> lbSTaSI{this, "lbSTaSI"};
    platform::Ctl<platform::CommandButton> Aceptar{this, "Aceptar"};

protected:
    void build() override;
    void Form_Load() override;
};

} // namespace core
