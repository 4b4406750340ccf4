#pragma once
// The template element windows of foundations and masonry: frames ready for
// element types that have no data entry yet. The blank template
// frmEnBlanco and seven placeholders (frmLosCime, frmMArco, frmMArma,
// frmSolArma, frmUniAto, frmUniSol, frmVigFlot) share one class; each is
// one row of a table (caption, new title, whether it carries the two
// footing bar pickers). They keep their data with "CALCULAR" and no more.
//
// No menu item, converter code or element-table row names them: they are
// registered under their form names only, and opened they show message 180
// and save nothing until their type gets a row in the element table.
#include "controls/elementframe/TemplateForm.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/UCZapatas.h"

#include <QStringList>

namespace foundations {

using platform::Ctl;
using platform::CtlArray;

class frmPlantilla : public controls::TemplateForm {
public:
    struct Tipo {
        const char* form;
        const char* caption;
        const char* titulo;
        bool armados;     // UCArmZap(0), UCArmZap(1)
    };
    // The eight windows, frmEnBlanco first.
    static const std::vector<Tipo>& Tipos();
    // Registers the eight form names.
    static void Registra();

    explicit frmPlantilla(const Tipo& tipo);

    bool enBlanco() const;
    // The stored controls, in the window's control order.
    QStringList OrdenControles() const;

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"};
    Ctl<platform::ComboBox> CmbRecub{this, "CmbRecub"}, CmbHorm{this, "CmbHorm"}, CmbAcero{this, "CmbAcero"},
        cmbControl{this, "cmbControl"};
    CtlArray<platform::TextBox> TxtRes1{this, "TxtRes1"};
    Ctl<platform::TextBox> txCuelgue{this, "txCuelgue"}, TxCercos{this, "TxCercos"};
    CtlArray<controls::UCZapatas> UCArmZap{this, "UCArmZap"};

protected:
    void buildTemplate() override;
    QList<platform::Control*> topPanels() override;
    bool selectsFirstEntries() const override;
    void comboDefaults() override;
    void calculationEntry() override;

private:
    void creaEnBlanco();
    void creaMarcador();
    void disponTitulo(bool armados);

    Tipo tipo_;
    int avisos_ = 0;
};

} // namespace foundations
