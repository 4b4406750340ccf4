#pragma once
// What the steel beam and the timber beam windows share: one span between
// two supports drawn in elevation (controls/elementframe/BeamElevation.h)
// with the column above each support, what lies beyond each end (nothing,
// an adjoining beam or a cantilever, cycled by the user's clicks), up to
// three load segments with their diagram (LoadSegments.h), the storey and
// partition choices with the storey rules, the result boxes, the unit
// labels, the formatting of the loads and lengths at load, and the storey
// loads and lengths the main buttons hand on.
//
// A beam window derives from it and creates its stored controls in its own
// control order with the helpers below, then calls terminaAlzado():
//
//   void frmVigX::buildControls() {
//       creaMarcos(...);                  // frames, elevation, unit labels
//       create(txtTitulo, Frm1); ...      // its stored controls, in order,
//       creaCota(0); creaCarga(1, "2.1"); ...    // lengths and loads where they stand
//       creaExtremos(QStringLiteral("ChPilDer")); creaResultados();
//       terminaAlzado();                  // placed, lists filled, design state
//       ...                               // its own panels; colocaMarcos(lower)
//   }
#include "controls/elementframe/BeamElevation.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/elementframe/LoadSegments.h"
#include "controls/frame/UCframe.h"

#include <QList>
#include <QPair>

class QWidget;
class QLayout;

namespace steel_timber {

using platform::Ctl;
using platform::CtlArray;

class VigaAceroMadera : public controls::ElementForm {
public:
    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"};
    Ctl<platform::ComboBox> CmbPlanta{this, "CmbPlanta"}, cmbPart{this, "cmbPart"}, CmTramos{this, "CmTramos"};
    Ctl<platform::TextBox> TxtRes1{this, "TxtRes1"}, TxtRes2{this, "TxtRes2"}, TxtRes3{this, "TxtRes3"},
        TxtRes4{this, "TxtRes4"};
    CtlArray<platform::TextBox> TxCota{this, "TxCota"};
    // The right column box is found whatever its spelling ("ChPilder" in the steel beam).
    Ctl<platform::CheckBox> ChPilIzq{this, "ChPilIzq"}, ChPilDer{this, "ChPilDer"}, ChVigIzq{this, "ChVigIzq"},
        ChVigDer{this, "ChVigDer"};
    Ctl<platform::PictureBox> PctViga{this, "PctViga"};
    CtlArray<platform::PictureBox> PtP{this, "PtP"};
    Ctl<platform::Shape> ShMaster{this, "ShMaster"}, ShpilIzq{this, "ShpilIzq"}, ShPilDer{this, "ShPilDer"},
        ShVigIzq{this, "ShVigIzq"}, ShVigDer{this, "ShVigDer"};
    CtlArray<platform::Shape> ShQ{this, "ShQ"};
    Ctl<platform::Line> LnVigIzq{this, "LnVigIzq"}, LnVigDer{this, "LnVigDer"};

protected:
    VigaAceroMadera(QString name, QString caption, QString frameCaption);

    QList<platform::Control*> topPanels() override { return {UCframe1.get(), UCframe2.get()}; }
    // The load steps set the combos themselves, storey last.
    bool selectsFirstEntries() const override { return false; }
    void afterPick() override;

    // The frames, the elevation with its figures (simple-support symbols
    // when `apoyos`), the unit labels lbST/lbSI(0..2) and LbQSI(0..6).
    void creaMarcos(bool apoyos);
    // A stored length box TxCota(i) or load box TxtQ(i) with its design text,
    // in the elevation.
    void creaCota(int i);
    void creaCarga(int i, const char* text);
    // The four end boxes (the right column box under `nombreDer`) and the
    // four result boxes, each in the order the two windows store them.
    void creaExtremos(const QString& nombreDer);
    void creaResultados();
    // After the stored controls: placed in the elevation, lists filled,
    // design state (columns and beams beyond both ends, no cantilever).
    void terminaAlzado();
    // The panels: "Datos iniciales" (the rows the window gives, label and
    // field), "Resultados", and the data frame with the title, the loads'
    // note, the elevation and the window's own row under it.
    void colocaDatos(const QList<QPair<QString, QList<QWidget*>>>& rows);
    void colocaMarcos(QLayout* debajo);
    // The handlers of the elevation, the diagram and the storey.
    void conectaAlzado();

    // Load steps: the ends and the diagram anew; the loads TxtQ(1..6) in the
    // general format and the lengths TxCota(1..4) with two decimals (read as
    // an element is, so no rule runs); the combos at their first entries,
    // the storey last so that its rules stand.
    void nuevaVentana();
    void formatea();
    void primerasEntradas(std::initializer_list<platform::ComboBox*> combos);

    // The storey rules and, unless an element is being read, the storey's
    // use-category letter from the building data, which the window may show.
    void CmbPlanta_Click();
    virtual void ponCategoria(const QString& letter) {}

    // Main button: the title, the storey's loads, the span and segment lengths.
    void guardaViga();

    controls::BeamEnd izq_{*this, true}, der_{*this, false};
    controls::LoadSegmentDiagram diagram_{*this};

private:
    QString caption_, frameCaption_;
};

// The use-category letter of a storey entry as the shared building data
// hold it (0 the roof; above NumPlantas the basements); "" outside them.
QString LetraCategoriaDatos(int storey);

} // namespace steel_timber
