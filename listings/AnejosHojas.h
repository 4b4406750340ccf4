#pragma once
// The thirteen sheets of the audit annex as data: the text boxes in the
// order the state file Anejos.~DP stores them, their design texts, which
// boxes are bold, read-only, multi-line or cycle through "Sí"/"No"/"No
// procede", the captions of the labels and frames, and the plan each sheet
// is laid out by. The annex window only turns this into controls; nothing
// here touches a widget.
//
// The sums and totals the window keeps in its boxes are here as well, on
// plain texts, so that they can be checked without a window.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace listings {

// A control of the annex: its name and its index in a control array (-1
// for a single control).
struct RefAnejo {
    QString nombre;
    int indice = -1;
    bool operator==(const RefAnejo&) const = default;
};

inline constexpr int NumHojas = 13;
inline constexpr int NumCajasAnejo = 601;

// The text boxes of sheet `hoja` (0 = sheet 1) in the state file's order.
std::vector<RefAnejo> CajasHoja(int hoja);
// All 601 text boxes in the state file's order: sheet 13 first, sheet 1 last.
const std::vector<RefAnejo>& OrdenCajasAnejo();

// The design text of a text box ("" for most).
QString TextoInicialAnejo(const RefAnejo& caja);
// Computed sums and totals: bold and read-only.
bool CajaCalculada(const RefAnejo& caja);
// Bold boxes: the computed ones and the total-row names that hold the height.
bool CajaNegrita(const RefAnejo& caja);
bool CajaMultilinea(const RefAnejo& caja);
// The arrays whose boxes cycle "Sí" -> "No" -> "No procede" on a double click.
bool CiclaSiNo(const QString& nombreArray);

// Labels and frames with their design captions. Labels whose caption is
// the letter "g" in the Symbol font are marked `simbolo`.
struct RotuloAnejo {
    RefAnejo ref;
    QString caption;
    bool marco = false;     // an owner-drawn frame (UCframe)
    bool simbolo = false;
};
// Every label and frame that lies on a sheet, with the sheet it lies on.
struct RotuloEnHoja {
    int hoja;
    RotuloAnejo rotulo;
};
const std::vector<RotuloEnHoja>& RotulosAnejo();
// The design caption of a label or frame of the sheets ("" when none).
QString CaptionAnejo(const RefAnejo& ref);

// How a sheet is laid out: frames stacked, each a column of blocks.
struct CeldaPlan {
    RefAnejo ref;           // empty name: an empty cell
    int columnas = 1;       // columns the cell spans
};
struct BloquePlan {
    enum class Tipo {
        Titulo,   // one label across the frame
        Tabla,    // rows of cells; the first row holds the column titles
        Texto,    // a multi-line box across the frame
    };
    Tipo tipo = Tipo::Titulo;
    RefAnejo ref;                             // Titulo: the label; Texto: the box
    std::vector<std::vector<CeldaPlan>> filas; // Tabla
    std::vector<int> anchos;                  // Tabla: relative column widths
    int lineas = 3;                           // Texto: lines shown
};
struct MarcoPlan {
    RefAnejo marco;
    std::vector<BloquePlan> bloques;
};
struct PlanHoja {
    std::vector<MarcoPlan> marcos;
};
const std::array<PlanHoja, NumHojas>& PlanHojas();

// ---- Texts and sums ---------------------------------------------------------

// The unit texts of load boxes and their SI counterparts.
inline const QString kUdSupTecnica = QStringLiteral(" kg/m²");
inline const QString kUdLinTecnica = QStringLiteral(" kg/m");
inline const QString kUdSupSI = QStringLiteral(" N/m²");
inline const QString kUdLinSI = QStringLiteral(" N/m");

// A design text as a project in SI units first shows it: exactly " kg/m²"
// becomes " N/m²" and exactly " kg/m" becomes " N/m"; any other text stays.
QString TextoEnSI(const QString& texto);

// "Sí" -> "No" -> "No procede" -> "Sí", compared exactly; any other text stays.
QString SiguienteSiNo(const QString& texto);

// A sum or product as the annex writes it: the plain single-precision form
// with its leading blank (" 450", " 1.25", "-3").
QString TextoSuma(double valor);

// The number a box holds, read with a decimal comma or point (0 when none).
float ValorCaja(QString texto);

// The height a total-row name holds: the number after its first "=", or
// the number at its start when it has no "=".
float AlturaTotal(const QString& texto);

// A total-row name with the first storey height: the text up to and
// including its first "=" (nothing when it has none), the height with two
// decimals and a point, and " m.".
QString TextoAltura(const QString& texto, float altura);

// The enclosure, partition and parapet tables: layer rows and total row of
// the Text321a/b/c arrays.
struct TablaCerramiento {
    int primera;
    int ultima;
    int total;
};
inline constexpr std::array<TablaCerramiento, 4> TablasCerramiento{{
    {7, 12, 13},    // facade
    {14, 19, 20},   // courtyard
    {21, 24, 25},   // interior partitions
    {26, 30, 31},   // parapets
}};
// The table whose layer rows hold `fila`, or nullptr.
const TablaCerramiento* TablaDeCapa(int fila);
// The table whose total row is `fila`, or nullptr.
const TablaCerramiento* TablaDeTotal(int fila);

// The total of one column: the sum of its layer texts times the height the
// total-row name holds, followed by the unit of load per metre.
QString TextoTotalCerramiento(const QStringList& capas, const QString& nombreTotal, bool tecnico);

// Floor-load column (16 rows): after an entry in row `fila`, row 8 sums rows
// 0 to 7 (entries there), row 14 sums rows 9 to 13 (entries there), and
// row 15 is always rows 8 and 14 added.
void SumasForjado(std::array<QString, 16>& columna, int fila);
// The twelve value columns of the floor-load table: "Text3125a" .. "Text3125l".
const QStringList& ColumnasForjado();

} // namespace listings
