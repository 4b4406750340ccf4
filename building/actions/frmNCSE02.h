#pragma once
// The municipality picker of the actions window: the municipalities of the
// seismic code's annex (those with ab/g of 0.04 or more) with their basic
// acceleration and contribution coefficient, an index of communities and
// provinces, and the hazard map. A click on a municipality shows its ab/g;
// "Aceptar" leaves ab/g and K in the actions group (AbG, CoefContribK).
#include "building/actions/ZonasMapa.h"
#include "controls/button/UCButton.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/rtf/RichTextBox.h"

#include <optional>

namespace building {

class frmNCSE02 : public platform::Form {
public:
    frmNCSE02() : Form(QStringLiteral("frmNCSE02")) {}

    platform::Ctl<platform::ComboBox> CmbProv{this, "CmbProv"};
    platform::Ctl<platform::RichTextBox> RichTextBox1{this, "RichTextBox1"};
    platform::Ctl<platform::Label> Lbabg{this, "Lbabg"};
    platform::Ctl<platform::Image> Image1{this, "Image1"};
    platform::Ctl<controls::UCButton> Acepta{this, "Acepta"};

    void CmbProv_Click();
    // A click in the list (the caret stands in the clicked line).
    void RichTextBox1_Click();
    void Acepta_Click();

    // The list as read, and where each index entry's header line starts.
    const acciones::ListaMunicipios& lista() const { return lista_; }
    int posicionCabecera(int entry) const;

protected:
    void build() override;
    void Form_Load() override;

private:
    acciones::ListaMunicipios lista_;
    std::optional<acciones::Municipio> elegido_;
};

// The municipality list file of the program folder.
QString RutaMunicipios();

inline constexpr int MsgSinMunicipios = 1938;   // the municipality list is missing

} // namespace building
