// libFuzzer target for the element-file readers on a window with one control
// of every stored type, stand-in pickers, control arrays and controls not
// stored: any bytes are read (records, or handed over to the tab reader)
// without a crash, a hang or a sanitizer report, and what was read writes
// again in both layouts. Inputs start with an accepted tag line when their
// first byte is odd, so the fuzzer reaches the tab reader's blocks quickly.
#include "core/elementfiles/FormStateRecords.h"
#include "core/elementfiles/FormStateTab.h"
#include "fuzz/fuzz_Support.h"
#include "platform/RunError.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "tests/support/elementfile_StandIns.h"

#include <cstddef>
#include <cstdint>

namespace {

class frmVigHorm : public platform::Form {
public:
    frmVigHorm() : Form(QStringLiteral("frmVigHorm")) {}

protected:
    void build() override
    {
        create<platform::TextBox>(QStringLiteral("txtTitulo"));
        auto* horm = create<platform::ComboBox>(QStringLiteral("CmbHorm"));
        for (int i = 0; i < 10; ++i)
            horm->addItem(QString::number(i));
        create<platform::OptionButton>(QStringLiteral("OpApoyo"), 0);
        create<platform::OptionButton>(QStringLiteral("OpApoyo"), 1);
        create<platform::CheckBox>(QStringLiteral("ChVoladizo"));
        create<platform::Label>(QStringLiteral("lbST"), 0);
        create<standin::UCNumDiam>(QStringLiteral("UCArVig"));
        create<standin::UCMallazo>(QStringLiteral("UCMall"));
        create<platform::TextBox>(QStringLiteral("TxtQ"), 0);
        create<platform::TextBox>(QStringLiteral("TxtQ"), 2);
        create<standin::UCNumDiamSep>(QStringLiteral("UCEst"));
        create<standin::UCZapatas>(QStringLiteral("UCZap"));
        create<standin::UCPerfil>(QStringLiteral("UCPerfil1"));
        auto* tipo = create<platform::ComboBox>(QStringLiteral("CmbTipo"));
        tipo->addItem(QStringLiteral("a"));
        tipo->addItem(QStringLiteral("b"));
        create<platform::ListBox>(QStringLiteral("List1"));
        create<platform::CommandButton>(QStringLiteral("CmdCalcular"));
    }
};


} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto& form = fuzz_support::window<frmVigHorm>();
    fuzz_support::beginInput();
    standin::SetLog().clear();
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (size > 0 && (data[0] & 1))
        bytes.prepend("Vericasta 3\t3.50\r\n");
    core::LeeRegistros(form, bytes);
    try {
        core::BytesRegistros(form);
        core::TextoTab(form);
    } catch (const platform::RunError&) {
        // A picker text that is no number cannot be written; the writers
        // refuse it with a run-time error for the caller's trap.
    }
    return 0;
}
