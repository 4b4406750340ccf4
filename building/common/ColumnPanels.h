#pragma once
// The panels the column windows (concrete, steel, timber) lay out alike:
// the data panel UCframe1, the results panel UCframe2, the buckling panel
// FrPandeo of the steel and timber columns, and the data frame Frm1 with
// the title over the window's own frames, the plan and the elevation
// (their insides: building/common/ColumnSketch.h).
//
//   void frmPilX::arrangePanels() {
//       building::PanelDatosPilar(*UCframe1, {{planta, CmbPlanta->widget()},
//                                             {acero, CmbAcero->widget(), uso, CmbCaso->widget()},
//                                             {nullptr, nullptr, nullptr, cmdCatUso->widget()}});
//       building::PanelResultadosPilar(*UCframe2, heading, {{global, TxtRes1}, {axil, TxtRes2}});
//       building::MarcoPilar(*this, descripcion, {FrPandeo->widget(), FrClase->widget()});
//   }
#include <QList>
#include <QString>
#include <utility>

class QGridLayout;
class QVBoxLayout;
class QWidget;

namespace platform {
class Control;
class Form;
class TextBox;
}

namespace controls {
class ElementForm;
}

namespace building {

// The side panels UCframe1 "Datos iniciales" and UCframe2 "Resultados",
// then the data frame Frm1 with its caption; returns Frm1.
platform::Control* CreaMarcosPilar(controls::ElementForm& form, const QString& caption);

// A row of the data panel: a label and its box, twice. A row with only its
// first pair stretches its box across the panel; a row with only a last box
// holds a button at the right.
struct FilaDatos {
    QWidget* etiqueta1 = nullptr;
    QWidget* caja1 = nullptr;
    QWidget* etiqueta2 = nullptr;
    QWidget* caja2 = nullptr;
};

// The data panel: the rows in a grid of four columns.
void PanelDatosPilar(platform::Control& panel, const QList<FilaDatos>& filas);

// The results panel: the heading over the rows of a label and its box, each
// box locked (nothing in this edition fills them). Returns the grid, whose
// third column is free for a window's own box.
QGridLayout* PanelResultadosPilar(platform::Control& panel, QWidget* heading,
                                  const QList<std::pair<QWidget*, platform::TextBox*>>& filas);

// The buckling panel FrPandeo: for X then Y the labels Etiqueta(first) or
// Etiqueta(first + 1) ("β  =") and Etiqueta(first + 2) or Etiqueta(first + 3)
// ("x", "y"), the factor TxtBetaX or TxtBetaY and the bracing check
// ChkArriostradaX or ChkArriostradaY. Returns the grid, with its rows 0 and
// 1 in use and columns 3 to 5 free under the checks.
QGridLayout* PanelPandeo(platform::Form& form, int first);

// The data frame Frm1: the description label with txtTitulo across, then a
// row of the window's own frames stacked at the left, FrPlanta and FrAlzado.
// Returns the frame's layout for a window that adds below it.
QVBoxLayout* MarcoPilar(platform::Form& form, QWidget* descripcion, const QList<QWidget*>& propios);

} // namespace building
