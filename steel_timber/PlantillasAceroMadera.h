#pragma once
// The steel and timber element windows still without a calculation: the
// steel column base plate (frmBasMet), the steel stair (frmEscMet) and the
// timber stair (frmEscMade). They keep their inputs with "CALCULAR" in the
// element file and compute nothing; a label on the data frame says so. The
// menu opens them by their codes; the converter never visits them.
//
// A save that cannot be written (a folder without write access, a full
// disk) is reported with a message and saves nothing; the program goes on.
#include "controls/elementframe/TemplateForm.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/UCPerfil.h"
#include "platform/forms/PictureControls.h"

#include <QLayout>

#include <utility>
#include <vector>

namespace steel_timber {

using platform::Ctl;
using platform::CtlArray;

// The frame of the three: the two top panels, the data frame with its
// label, and the checked save.
class PlantillaAceroMadera : public controls::TemplateForm {
public:
    PlantillaAceroMadera(QString name, QString caption, QString title, QString label);

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"};
    Ctl<platform::Label> LbDesarrollo{this, "LbDesarrollo"};

protected:
    QList<platform::Control*> topPanels() override;
    // The frames and the label; Frm1's layout is the window's.
    void creaMarco();
    // Frm1's layout: the label and the title over the window's `body`.
    void dispone(QLayout* body);
    // Label and control pairs in a panel's grid (a null control for a heading).
    void filas(platform::Control* panel, const QList<QPair<QString, platform::Control*>>& rows, int columns = 1);

    // Drawing on the sketches (twips; a colour below 0 for the default).
    platform::Line* linea(platform::Control* in, double x1, double y1, double x2, double y2, long colour = -1,
                          int width = 2);
    platform::Shape* figura(platform::Control* in, double l, double t, double w, double h, long fill = -1,
                            int kind = platform::Shape::Rectangle);
    void polilinea(platform::Control* in, const std::vector<std::pair<double, double>>& points, double dy = 0);
    platform::PictureBox* dibujo(const QString& name, int index, platform::Control* in, double l, double t, double w,
                                 double h);

private:
    QString caption_, title_, label_;
    int dibujos_ = 0;
};

class frmBasMet : public PlantillaAceroMadera {
public:
    frmBasMet();
    static const QStringList& OrdenControles();

    Ctl<platform::ComboBox> CmbTornillos{this, "CmbTornillos"}, CmbAcero{this, "CmbAcero"};
    CtlArray<platform::TextBox> TxtRes1{this, "TxtRes1"}, TxCota{this, "TxCota"}, TxCotaCartX{this, "TxCotaCartX"},
        TxCotaCartY{this, "TxCotaCartY"};
    Ctl<platform::TextBox> Text1{this, "Text1"}, TxMy{this, "TxMy"}, TxMx{this, "TxMx"}, TxEspCartY{this, "TxEspCartY"},
        TxEspCartX{this, "TxEspCartX"}, TxNumTorY{this, "TxNumTorY"}, TxNumTorX{this, "TxNumTorX"};
    Ctl<platform::CheckBox> ChY{this, "ChY"}, ChX{this, "ChX"};
    Ctl<controls::UCPerfil> UCPerfil1{this, "UCPerfil1"};
    Ctl<platform::PictureBox> ImgPbase{this, "ImgPbase"}, ImgPx{this, "ImgPx"}, ImgPy{this, "ImgPy"},
        ImgPxy{this, "ImgPxy"}, ImgCartX{this, "ImgCartX"}, ImgCartY{this, "ImgCartY"};
    Ctl<platform::Label> LabeleX{this, "LabeleX"}, LabeleY{this, "LabeleY"}, LbEspesor{this, "LbEspesor"};

    // The gusset sketch for the two boxes (the click of ChX and of ChY).
    void Cartelas_Click();

protected:
    void buildTemplate() override;
};

class frmEscMet : public PlantillaAceroMadera {
public:
    frmEscMet();
    static const QStringList& OrdenControles();

    Ctl<platform::ComboBox> CmbAcero{this, "CmbAcero"};
    Ctl<platform::TextBox> TxtRes1{this, "TxtRes1"}, TxtRes2{this, "TxtRes2"}, TxtRes3{this, "TxtRes3"},
        TxtRes4{this, "TxtRes4"}, txtSolado{this, "txtSolado"}, txtSobrUso{this, "txtSobrUso"};
    Ctl<controls::UCPerfil> UCPerfil1{this, "UCPerfil1"};
    CtlArray<platform::OptionButton> OptLosa{this, "OptLosa"};
    CtlArray<platform::TextBox> txtAncho{this, "txtAncho"}, TxCotaH2{this, "TxCotaH2"}, TxCotaH1{this, "TxCotaH1"},
        TxCotaRampa{this, "TxCotaRampa"}, TxCotaDesc{this, "TxCotaDesc"};
    // The four sketches of the stair types, in type order.
    CtlArray<platform::PictureBox> PicTipo{this, "PicTipo"};
    Ctl<platform::Label> LabelTrSup{this, "LabelTrSup"};

    void OptLosa_Click(int index);
    // The change of the stringer picker: single or double stringer pictures.
    void UCPerfil1_Change();

protected:
    void buildTemplate() override;

private:
    int largueros_ = 0;
};

class frmEscMade : public PlantillaAceroMadera {
public:
    frmEscMade();
    static const QStringList& OrdenControles();

    Ctl<platform::ComboBox> CmbPlanta{this, "CmbPlanta"}, CmbServi{this, "CmbServi"}, CmbResis{this, "CmbResis"};
    Ctl<platform::TextBox> TxtRes1{this, "TxtRes1"}, TxtRes2{this, "TxtRes2"}, TxtRes3{this, "TxtRes3"},
        TxtRes4{this, "TxtRes4"};

protected:
    void buildTemplate() override;
    bool selectsFirstEntries() const override { return false; }
    void comboDefaults() override;
    void calculationEntry() override;

private:
    int avisos_ = 0;
};

} // namespace steel_timber
