#pragma once
// What the basement wall and the anchored wall windows share: the wall of
// one to four storeys below ground drawn storey by storey, re-stacked for
// the number of basements with its crown group (load arrows, ground line,
// backfill and surcharge bands, surcharge box) on the highest storey shown,
// the crown slab, the soil-stress box, the footing width and the design
// values of the main button.
//
// A window derives from it, gives its sketch offset and crown group in a
// Disposicion, and creates its stored controls in its own control order
// with the creators below (CotaMuro, ArmMuro, ArmZap ...), which place each
// control on the sketch. The re-stacking works on a twips model
// (boceto()), so tests read the design's numbers.
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/UCZapatas.h"
#include "foundations/SketchModel.h"

class QGridLayout;

namespace foundations {

using platform::Ctl;
using platform::CtlArray;

class MuroSotanoBase : public controls::ElementForm {
public:
    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"};
    Ctl<platform::ComboBox> CmbSot{this, "CmbSot"}, CmbRecub{this, "CmbRecub"}, cmbControl{this, "cmbControl"},
        CmbAcero{this, "CmbAcero"}, CmbHorm{this, "CmbHorm"};
    Ctl<platform::TextBox> TxtAngulo{this, "TxtAngulo"}, TxtDensidad{this, "TxtDensidad"},
        TxCotaAlto{this, "TxCotaAlto"}, TxCotaAncho{this, "TxCotaAncho"};
    Ctl<platform::CheckBox> Check1{this, "Check1"}, Check2{this, "Check2"}, CheckFM{this, "CheckFM"};
    CtlArray<platform::TextBox> TxCotaMuro{this, "TxCotaMuro"}, TxtRes1{this, "TxtRes1"};
    CtlArray<controls::UCZapatas> UCArmMuro{this, "UCArmMuro"}, UCArmZap{this, "UCArmZap"};
    Ctl<platform::PictureBox> PictMuro{this, "PictMuro"};
    Ctl<platform::Image> ImgAxil{this, "ImgAxil"};

    // The sketch in twips: storey pictures Image1..Image7, the footing, the
    // crown group.
    const SketchModel& boceto() const { return boceto_; }

    // The basement count the window works with: the CmbSot entry, or the
    // project's count for "Idem gral.".
    int NumeroSotanos() const;

    // What differs between the windows' sketches.
    struct Disposicion {
        double dx = 0, dy = 0;            // offset of the storey pictures
        bool dosVuelos = true;            // footing toes on both sides
        QString etiquetaSobr;             // surcharge label: "lblSobr" / "lblControl(0)"
        int cajaSobr = 3;                 // surcharge box TxtQ(i) and its unit labels
        QStringList flechasMto;           // crown moment arrows
        double zapX = 150, zapY[2] = {7950, 7600};   // footing pickers UCArmZap(0), (1)
    };

protected:

    explicit MuroSotanoBase(QString name, Disposicion d);

    PickForm pickForm() const override { return PickForm::Double; }
    QList<platform::Control*> topPanels() override;

    // Containers, the sketch pictures and the crown group (not stored).
    void creaBoceto();
    // Stored controls, each created and placed on the sketch.
    platform::TextBox* CotaMuro(int i);
    controls::UCZapatas* ArmMuro(int i);
    controls::UCZapatas* ArmZap(int i);
    // The wall and footing pickers in their stored order: UCArmMuro 15, 13,
    // 11, 9, 5, 7, 1, 3, 2, 0, UCArmZap(0), UCArmZap(1), UCArmMuro 4, 6 .. 14.
    void CreaArmados();
    platform::TextBox* Caja(const QString& name, int index, platform::Control* in, const QString& text);
    // Panels of the data frame (created before the stored controls in them).
    platform::PictureBox* Panel(const QString& name, const QString& caption);
    // The soil-stress panel (Check2, TxtQ(2), Check1) and the crown-load
    // panel (CheckFM, TxtQ(1), TxtQ(0)), each created in that order.
    void CreaTension(platform::Control* panel);
    void CreaCorona(platform::Control* panel);
    // A panel's grid with its title in the first row.
    QGridLayout* Rejilla(platform::Control* panel);
    // Layout of both panels, once their unit labels exist.
    void DisponTensionYCorona(platform::Control* tension, platform::Control* corona);
    // Materials, results and the frame's layout once everything exists.
    void disponComun(const QList<QPair<QString, platform::TextBox*>>& resultados, const QStringList& paneles);
    void enlazaComun();

    // The project's soil stress as TxtQ(2) shows it when the window opens.
    virtual QString tensionGeneral();

    // Hooks of the anchored wall.
    virtual void plantaVisible(int storey, bool on) {}
    virtual void trasCheckFM(int n) {}

    void CmbSot_Click();
    void CheckFM_Click();
    void restack(int n);
    void anchoZapata();
    void derivaMateriales();

    SketchModel boceto_;
    Disposicion d_;
};

} // namespace foundations
