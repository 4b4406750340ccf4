#pragma once
// Handing the masonry tool's results back to the window that opened it.
//
// An opener names itself in building::Estado.FormOrigen and shows the tool
// (frmFabrica); when the tool unloads, however it is closed, it calls
// DevuelveFabrica(FormOrigen, texts), which runs the write-back registered
// under exactly that name (case included). A name without a write-back
// gets nothing.
//
// The four openers of the tool have their write-back registered by
// RegistraDestinosFabrica() (building::registerBuildingWindows() calls it):
//
//   "DatosGen"  TxResFab <- fk; TxCoefMin <- gammaM; TxtDensFabr <- density;
//               cmbCatControl.ListIndex <- control; CmbCatEjec.ListIndex <- execution
//   "frmMuros"  TxtQ(0) <- fk; TxCoefMin <- gammaM;
//               CmbCatEjec.ListIndex <- execution + 1 (its list starts with "Idem. gral");
//               TxtDensidad <- density
//   "frmMDint"  TxtQ(0) <- fk; TxCoefMin <- gammaM; TxtDensidad <- density
//   "frmMCerr"  TxtQ(0) <- fxk1; TxtQ(1) <- fxk2; TxCoefMin <- gammaM
//
// Each writes by control name into the shared instance of the window
// registered under that form name (created and loaded hidden when needed);
// each write runs the control's own handler. Nothing is written while no
// window class is registered under the name. So an opener with these
// controls needs only its registration and, before showing the tool:
//
//   building::Estado.FormOrigen = QStringLiteral("frmMuros");
//   core::SiempreEncima(core::Principal.SiempreVisible, fabrica);
//   fabrica.show(platform::Form::Modal);
//
// An opener that needs something else registers its own write-back under
// its name, after building::registerBuildingWindows():
//
//   building::tools::RegistraDestinoFabrica(QStringLiteral("frmMuros"),
//       [](const building::tools::TextosFabrica& t) { ... });
#include <QString>

#include <functional>

namespace building::tools {

// The results as the tool shows them ("No" for a flexural strength the
// masonry does not have), and its two category list indices.
struct TextosFabrica {
    QString fk;          // TxtQ(3)
    QString fxk1;        // TxtQ(5)
    QString fxk2;        // TxtQ(6)
    QString gammaM;      // txtGm
    QString densidad;    // TxtDensidad
    int catControl = 0;  // cmbCatControl.ListIndex
    int catEjecucion = 0;// CmbCatEjec.ListIndex
};

using DestinoFabrica = std::function<void(const TextosFabrica&)>;

// Registers the write-back of the window named `formName`, replacing an
// earlier one; an empty function removes it.
void RegistraDestinoFabrica(const QString& formName, DestinoFabrica destino);

// Runs the write-back registered under exactly `formOrigen`; false when
// there is none.
bool DevuelveFabrica(const QString& formOrigen, const TextosFabrica& textos);

// Registers the write-backs of the four openers listed above.
void RegistraDestinosFabrica();

} // namespace building::tools
