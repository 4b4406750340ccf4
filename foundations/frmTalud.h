#pragma once
// The slope window: height and angle of an earth slope, a surcharge on the
// crest, drainage, an optional hard stratum below the toe, and the soil
// taken from a list of typical soils. It computes only its sketch.
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "foundations/SketchModel.h"

namespace foundations {

using platform::Ctl;
using platform::CtlArray;

class frmTalud : public controls::ElementForm {
public:
    frmTalud();

    static const QStringList& OrdenControles();

    // Design points of the sketch (twips): the crest, the toe line, the
    // leftmost toe.
    static constexpr double CrestaX = 4965, CrestaY = 855, PieY = 2265, PieMinX = 585;

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"};
    Ctl<platform::TextBox> TxtAngulo{this, "TxtAngulo"}, TxtDensidad{this, "TxtDensidad"},
        txCuelgue{this, "txCuelgue"}, TxCercos{this, "TxCercos"};
    Ctl<platform::ComboBox> CmbTalud{this, "CmbTalud"};
    CtlArray<platform::TextBox> TxtRes1{this, "TxtRes1"}, TxCotaTalud{this, "TxCotaTalud"};
    CtlArray<platform::OptionButton> optDrenaje{this, "optDrenaje"};
    Ctl<platform::CheckBox> chkEstrato{this, "chkEstrato"};
    Ctl<platform::PictureBox> Picture2{this, "Picture2"};
    CtlArray<platform::Line> LineT{this, "LineT"};
    Ctl<platform::Line> LineV{this, "LineV"}, Line1{this, "Line1"}, Line5{this, "Line5"}, Line6{this, "Line6"},
        LineEstrato{this, "LineEstrato"};
    Ctl<platform::Shape> Shape1{this, "Shape1"}, Shape2{this, "Shape2"};

    const SketchModel& boceto() const { return boceto_; }
    // Where the toe stands for the last angle drawn (before the sketch's
    // right edge holds it).
    double pie() const { return pie_; }

protected:
    PickForm pickForm() const override { return PickForm::Double; }
    void buildControls() override;
    QList<platform::Control*> topPanels() override;

private:
    void TxCotaTalud_Change();
    void chkEstrato_Click();
    void TxtQ_Change();

    SketchModel boceto_;
    double pie_ = 0;
};

} // namespace foundations
