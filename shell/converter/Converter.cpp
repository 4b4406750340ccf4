#include "shell/converter/Converter.h"

#include "building/DatosGen.h"
#include "building/actions/frmAccio.h"
#include "controls/elementframe/ElementForm.h"
#include "core/Messages.h"
#include "core/elementfiles/ElementOps.h"
#include "core/WorkingFolder.h"
#include "platform/files/AtomicFile.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Forms.h"
#include "shell/menu/Menu.h"

namespace shell {

namespace {

// The main window while a conversion runs.
class MenuHost : public ConversionHost {
public:
    explicit MenuHost(Menu& menu) : menu_(menu) {}
    QString folder() override { return core::Obra.RutaObra; }
    void setBusy(bool busy) override
    {
        menu_.setEnabled(!busy);
        menu_.setMousePointer(busy ? platform::Form::Hourglass : platform::Form::DefaultPointer);
    }
    void setStatus(const QString& text) override { menu_.LbEstado->setCaption(text); }
    void reread() override { menu_.List1_Click(); }

private:
    Menu& menu_;
};

// The shared instance of a registered window, or nullptr.
platform::Form* registered(const char* name)
{
    const QString form = QString::fromLatin1(name);
    return platform::Forms::isRegistered(form) ? platform::Forms::instance(form) : nullptr;
}

class ProgramWindows : public ConversionWindows {
public:
    std::optional<StepResult> buildingData() override
    {
        auto* datos = dynamic_cast<building::DatosGen*>(registered("DatosGen"));
        if (!datos)
            return std::nullopt;
        // A failed write is not told by the window: the failures noted here
        // say which file it was and why, and the completion message names it.
        const core::EscriturasCalladas calladas;
        platform::WriteFailures failures;
        QString error;
        // The routine has no trap of its own: an error in it is reported
        // here and, on "Retry", the building data count as not converted.
        const bool ran = platform::Trap(QStringLiteral("DatosGen_Aceptar_Click"), [datos, &error] {
            try {
                datos->Aceptar_Click();
            } catch (const platform::RunError& e) {
                error = e.description;
                throw;
            }
        });
        const bool written = ran && datos->Grabado;
        const bool datosWritten = datos->DatosEscritos;
        if (datos->isLoaded())
            datos->unload();
        if (written)
            return StepResult{true, {}, {}, {}};
        if (datosWritten) {
            // DATOS.~CE holds the converted data: only its listing, written
            // after it, is left as it was.
            const StepResult listing = failures.empty()
                ? NotWritten(QStringLiteral("Datos.lCE"), error)
                : NotWritten(failures.failures().front().path, failures.failures().front().reason);
            return StepResult{true, {}, {}, {{listing.file, listing.reason}}};
        }
        if (!failures.empty())
            return NotWritten(failures.failures().front().path, failures.failures().front().reason);
        return NotWritten(QStringLiteral("DATOS.~CE"), error);
    }
    std::optional<StepResult> actions() override
    {
        const core::EscriturasCalladas calladas;
        platform::WriteFailures failures;
        const std::optional<bool> saved = building::ConvierteAcciones();
        if (!saved)
            return std::nullopt;
        if (*saved)
            return StepResult{true, {}, {}, {}};
        if (!failures.empty())
            return NotWritten(failures.failures().front().path, failures.failures().front().reason);
        return StepResult{};   // not loaded completely
    }
    std::unique_ptr<ElementDriver> element(const FilaConversion& row) override
    {
        auto* window = dynamic_cast<controls::ElementForm*>(registered(row.ventana));
        return window ? std::make_unique<ElementWindow>(*window) : nullptr;
    }

private:
    class ElementWindow : public ElementDriver {
    public:
        explicit ElementWindow(controls::ElementForm& window) : window_(window) {}
        int count() override { return window_.List1->listCount(); }
        QString title(int index) override { return window_.List1->list(index); }
        StepResult convert(int index) override
        {
            if (window_.ConvertElement(index))
                return {true, {}, {}, {}};
            if (window_.lastSaveRefused())
                return {false, {}, core::Msg(MsgDatosRechazados), {}};
            const core::Grabacion& failure = window_.lastSaveFailure();
            if (!failure.fallida())
                return {};   // not loaded completely: nothing was saved
            if (failure.porTitulo)
                return {false, {}, u'(' + failure.motivo + u')', {}};
            return NotWritten(failure.fichero, failure.motivo);
        }
        void close() override { window_.unload(); }

    private:
        controls::ElementForm& window_;
    };
};

} // namespace

std::unique_ptr<ConversionWindows> VentanasDelPrograma() { return std::make_unique<ProgramWindows>(); }

ConversionResult ConvierteObra(Menu& menu, ConversionWindows& windows)
{
    MenuHost host(menu);
    return RunConversion(host, windows);
}

ConversionResult ConvierteObra(Menu& menu)
{
    const std::unique_ptr<ConversionWindows> windows = VentanasDelPrograma();
    return ConvierteObra(menu, *windows);
}

} // namespace shell
