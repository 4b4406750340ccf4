// libFuzzer target for the window-text file LngForms.txt: any bytes are read
// into sections, and the section of a window holding every kind of control
// a pack can name is applied to it without a run-time error escaping.
#include "core/language/TextosVentana.h"
#include "core/language/TraduceForm.h"
#include "fuzz/fuzz_Support.h"
#include "platform/forms/BrowseControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/OtherControls.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"

#include <cstddef>
#include <cstdint>

namespace {

class frmPrueba : public platform::Form {
public:
    frmPrueba() : Form(QStringLiteral("frmPrueba")) {}

protected:
    void build() override
    {
        create<platform::Label>(QStringLiteral("Label1"));
        create<platform::TextBox>(QStringLiteral("TxtQ"), 0);
        create<platform::TextBox>(QStringLiteral("TxtQ"), 2);
        auto* combo = create<platform::ComboBox>(QStringLiteral("CmbTipo"));
        for (const char* item : {"uno", "dos", "tres"})
            combo->addItem(QString::fromLatin1(item));
        auto* list = create<platform::ListBox>(QStringLiteral("List1"));
        list->addItem(QStringLiteral("uno"));
        create<platform::CheckBox>(QStringLiteral("ChOpcion"));
        create<platform::OptionButton>(QStringLiteral("OpApoyo"), 0);
        create<platform::CommandButton>(QStringLiteral("CmdSalir"));
        create<platform::Frame>(QStringLiteral("Frame1"));
        auto* menu = create<platform::Menu>(QStringLiteral("Carpeta"));
        create<platform::Menu>(QStringLiteral("Salir"), -1, menu);
        auto* vista = create<platform::ListView>(QStringLiteral("Vista"));
        vista->addColumn(QStringLiteral("A"));
        vista->addColumn(QStringLiteral("B"));
        auto* fichas = create<platform::TabStrip>(QStringLiteral("Fichas"));
        fichas->addTab(QStringLiteral("Hoja 1"));
        fichas->addTab(QStringLiteral("Hoja 2"));
        create<platform::DirListBox>(QStringLiteral("Dire"));
    }
};


} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    frmPrueba& form = fuzz_support::window<frmPrueba>();
    fuzz_support::beginInput();
    const QStringList lines = platform::splitLines(
        platform::decodeTextFile(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
    core::SeccionVentana(lines, QStringLiteral("Menu"));
    core::FormTraducible ventana(form);
    core::AplicaTextos(ventana, lines);
    return 0;
}
