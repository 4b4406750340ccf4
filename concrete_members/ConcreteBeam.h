#pragma once
// What the concrete beam windows share beyond the elevation of every beam
// window (controls/elementframe/BeamElevation.h): the bar lines LnAv(0..10)
// on the beam, the places of the bar pickers, extra-layer boxes, bar-length
// boxes and stirrup pickers below it with their labels, the extra layers
// over the supports and at midspan, the small cross-section with its
// stirrup, the transverse-bending switch, and the values the main button
// stores for the section and the bars.
namespace platform {
class Control;
class Form;
class PictureBox;
} // namespace platform

class QLayout;

namespace controls {
class ElementForm;
class UCframe;
} // namespace controls

namespace concrete_members {

// Rows and columns of the bars below the elevation, twips.
namespace armado {
constexpr double BarsTop = 3850;
constexpr double BarRow[3] = {4150, 4480, 4810};
constexpr double StirrupRow = 5200;
constexpr double LeftCol = 1700, MidCol = 4100, RightCol = 7000;
constexpr double SectionHeight = 900;
// The section's boxes hold three digits; "cm." beside them.
constexpr double SectionBoxWidth = 420, SectionUnitWidth = 300;
} // namespace armado

// The materials panel "Datos iniciales": its labels ("Hormigón", "Acero",
// "Control", "Planta", "Partición", "Expos.", "+", "Recubrimiento (mm.)")
// and the grid of its combos, which exist already.
void PanelMateriales(controls::ElementForm& form, controls::UCframe& frame);

// The results panel: "Coeficientes seguridad:" over the boxes TxtRes1..4
// with their labels; `unidadCorte` (may be null) beside the shear box.
void PanelResultados(controls::ElementForm& form, controls::UCframe& frame, QLayout* unidadCorte = nullptr);

// The bar lines on the beam, LnAv(0..10), in the present colour for the
// bars shown in the design and the absent colour for the others (read by
// the windows at load).
void CreaLineasArmado(controls::ElementForm& form, platform::PictureBox& pct);

// The labels of the bar rows and the stirrups ("Refuerzo sobre apoyo izq.",
// "sup.", "Cercos:", ...); the stirrups' note at `notaCercos`, the length
// notes along the bottom at `notas`.
void CreaEtiquetasArmado(controls::ElementForm& form, platform::PictureBox& pct, double notaCercos, double notas);

// The cross-section: its label, the outline Shape2 of a 30 x 40 section
// `height` high, centred on `centre` with its top at `top`, the stirrup
// lines Linecer(0..3) and the "cm." labels lblCerc1(4) (under the width
// box) and lblCerc1(5) (beside the depth box).
void CreaSeccion(controls::ElementForm& form, platform::PictureBox& pct, double centre, double top,
                 double height = armado::SectionHeight);

// Places a stored control of the bars or the section: UCArVig(0..8),
// ChArV, TxLv, UCArCer, txtCort, and TextDviga beside a section `height`
// high centred on `centre` with its top at `top` (the width box under it,
// the depth box at mid-height right of the 30 x 40 outline). Other
// controls are left where they are.
void ColocaArmado(platform::Control& control, double centre, double top, double height = armado::SectionHeight);

// The design state of the bars: the first extra layer over each support
// ticked and shown, the second's box shown, the rest hidden; bar lengths
// disabled; the warning boxes hidden.
void ArmadoDiseno(platform::Form& form);

// An extra-layer box ChArV(k) clicked (k 1..6 or 8): its bars, length box
// and line colour follow it; a further layer can be added only above a
// ticked one and a layer removed only while the one above it is clear.
void CapaExtra_Click(platform::Form& form, int k, long presente, long ausente);

// The section boxes changed: the outline keeps its height and centre and
// takes the width over depth ratio up to 3.5, with the depth box and its
// "cm." beside it, and the stirrup is redrawn; transverse bending is
// available only when the width reaches twice the depth plus the narrower
// of the two supports' boxes txtPil(pilA), txtPil(pilB).
void SeccionViga_Change(controls::ElementForm& form, double centre, int pilA, int pilB);

// A section or support box's whole value: a transverse-bending switch no
// longer available is unticked (an element being read keeps its stored
// tick). A half-typed width never clears it.
void FlexionTransversal_Entered(platform::Form& form, int pilA, int pilB);

// Wires the section boxes TextDviga(0), TextDviga(1) and the two supports'
// boxes txtPil(pilA), txtPil(pilB): the sketch and the switch's
// availability follow each key, the untick the whole value.
void ConectaSeccionViga(controls::ElementForm& form, double centre, int pilA, int pilB);

// A section or support box left: below 15 cm it becomes "15".
void MinimoQuince(platform::Control& box);

// The general exposure class chosen (CmbAmbGral): the cover of the class;
// an element being read keeps its stored cover.
void Exposicion_Click(platform::Form& form);

// ChTrans clicked: the slab spans TxCota(5), TxCota(6) can be typed only
// while it is ticked.
void FlexionTransversal_Click(platform::Form& form);

// The main button's values of a concrete beam: title, storey loads,
// materials and design values, section, cover, span and segment lengths,
// the supports' depths along the beam (txtPil(pilIzq), txtPil(pilDer)),
// the bars as capacities and the stirrups; then the warnings are hidden.
void GuardaVigaHormigon(platform::Form& form, int pilIzq, int pilDer);

} // namespace concrete_members
