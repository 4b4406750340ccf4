#pragma once
// One conversion of a version-3 project: every coded file of the project
// folder, in the order of the folder listing, handed to the window that owns
// its code. The run reads and writes no element file itself; the windows do.
//
// The run sees the main window and the element windows through two small
// interfaces, so that it can be driven by the real windows (Converter.cpp)
// or by stand-ins.
#include "shell/converter/ConversionTable.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace shell {

// The main window as a run sees it.
class ConversionHost {
public:
    virtual ~ConversionHost() = default;
    // The open project's folder.
    virtual QString folder() = 0;
    // true: takes no input and shows the hourglass; false: back to normal.
    virtual void setBusy(bool busy) = 0;
    // Progress shown while the run lasts ("" clears it).
    virtual void setStatus(const QString& text) = 0;
    // Re-reads the open project (version, contents, the button).
    virtual void reread() = 0;
};

struct NotConverted {
    QString file;     // the file left as it was: "<title>.~<CC>", "Datos.lCE", ...
    QString reason;   // shown after the name
};

// How one step of a run ended: converted, or not and why. `file` is the
// file that stayed as it was (the step's own file when empty); `reason` the
// text shown after it (an incomplete load when empty). A converted step may
// leave files it writes after its own that could not be written (the
// building data's listing, written after DATOS.~CE): `unwritten`.
struct StepResult {
    bool converted = false;
    QString file;
    QString reason;
    std::vector<NotConverted> unwritten;
};

// The window of one element type while the run drives it.
class ElementDriver {
public:
    virtual ~ElementDriver() = default;
    // Item count of the window's list of saved elements (the titles of the
    // project's listing fragments); the first use loads the window.
    virtual int count() = 0;
    virtual QString title(int index) = 0;
    // Picks the entry (the window loads the element), yields once to pending
    // events and, only after a complete load of the listed title's own data
    // file, runs the main routine that saves it.
    virtual StepResult convert(int index) = 0;
    // Closes (unloads) the window.
    virtual void close() = 0;
};

// The windows the run drives. An empty answer or a null driver: the window
// is not available in this program, and its files are passed over.
class ConversionWindows {
public:
    virtual ~ConversionWindows() = default;
    // Re-saves the building data through their window (DATOS.~CE and its
    // listing Datos.lCE).
    virtual std::optional<StepResult> buildingData() = 0;
    // Re-saves the actions element "Acciones" through its window.
    virtual std::optional<StepResult> actions() = 0;
    virtual std::unique_ptr<ElementDriver> element(const FilaConversion& row) = 0;
};

struct ConversionResult {
    QStringList converted;                   // file names written, each once
    std::vector<NotConverted> notConverted;  // left as they were, each once
    // Files of converted steps that could not be written, each once.
    std::vector<NotConverted> notWritten;
};

// Runs one conversion and shows the completion message; on a project
// folder that is not there, only a message that nothing was converted.
ConversionResult RunConversion(ConversionHost& host, ConversionWindows& windows);

// A step whose write of `path` failed for the reason `why`.
StepResult NotWritten(const QString& path, const QString& why);
// A step whose file `path` could not be read for the reason `why`.
StepResult NotRead(const QString& path, const QString& why);

// Message 1307, followed by the files not converted and then the files not
// written, when there are any.
QString CompletionMessage(const ConversionResult& result);

// The progress text: the window at work and how many files are done.
QString ProgressText(const QString& code, int done);

// Whether the project in `folder` still holds an element the converter
// would convert: a listing fragment "<title>.l<CC>" of a code it handles
// (other than the building data's) whose data file is still in the record
// layout of version 3. A run that did not finish leaves such elements, and
// the main window then offers "CONVERTIR" again.
bool QuedaPorConvertir(const QString& folder);

// New message numbers of the converter.
inline constexpr int MsgConvirtiendo = 1907;       // "Convirtiendo:"
inline constexpr int MsgConvertidos = 1908;        // "elementos convertidos:"
inline constexpr int MsgNoConvertidos = 1909;      // header of the list
inline constexpr int MsgSinVentana = 1910;         // the window is not available
inline constexpr int MsgSinCambios = 1911;         // incomplete load: file left as it was
inline constexpr int MsgYOtros = 1912;             // "... and n more"
inline constexpr int MsgSinListado = 1914;         // a data file without a listing fragment
inline constexpr int MsgNombreIlegible = 1915;     // a name this system cannot read
inline constexpr int MsgDatosRechazados = 1916;    // the window refused the element's data
inline constexpr int MsgNoEscritos = 1953;         // header of the files not written
inline constexpr int MsgNoLeido = 1957;            // "No se pudo leer", followed by the reason
inline constexpr int MsgSinCarpetaObra = 1993;     // the project folder is not there: nothing converted
// Lines of the list shown at most; the rest are counted.
inline constexpr int LineasMaximas = 40;

} // namespace shell
