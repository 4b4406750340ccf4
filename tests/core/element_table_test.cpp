// The element table and the code of a window.
#include "core/ElementTable.h"
#include "core/Messages.h"
#include "platform/forms/Form.h"
#include "support/forms_ScriptedResponder.h"

#include <gtest/gtest.h>

namespace {

// Bare form with only a name, so that CodigoForm can be asked through a form object as well as
// through a string.
class Sin : public platform::Form {
public:
    explicit Sin(const QString& name) : Form(name) {}

protected:
    void build() override {}
};

// SetUp fills the messages before it builds the table, because the rows take their names from the
// message texts at the moment TablaElementos runs. TearDown resets both globals, so no test sees
// another's texts or rows.
struct ElementTable : ::testing::Test {
    void SetUp() override
    {
        // Each text spells its own number, so a row named "M181" shows that it took message 181.
        for (int n : {145, 180, 181, 898, 1188})
            core::Msg.set(n, QStringLiteral("M%1").arg(n));
        core::TablaElementos();
    }
    void TearDown() override
    {
        core::Msg.reset();
        core::Tabla.reset();
    }
};

} // namespace

TEST_F(ElementTable, CodesOfWindowsByCapitalisedName)
{
    testsupport::ScriptedResponder ui;
    const struct {
        const char* form;
        const char* code;
    } cases[] = {{"Menu", "CE"},       {"DatosGen", "CE"}, {"frmVigHorm", "HJ"},   {"FRMVIGHORM", "HJ"},
                 {"frmSuelo", "CS"},   {"frmMCerr", "MH"}, {"frmDatosProy", "DP"}, {"frmAccio", "CK"},
                 {"frmTalud", "ZT"},   {"frmForMaci", "HQ"}};
    // The third and fourth cases differ only in case and both give HJ, so the lookup must ignore
    // case.
    for (const auto& c : cases)
        EXPECT_EQ(core::CodigoForm(QString::fromLatin1(c.form)), QString::fromLatin1(c.code)) << c.form;
    Sin beam(QStringLiteral("frmVigHorm"));
    EXPECT_EQ(core::CodigoForm(beam), "HJ");
    EXPECT_FALSE(beam.isLoaded()); // asking the code does not load the window
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(ElementTable, AWindowWithoutARowGivesMessage180AndNoCode)
{
    testsupport::ScriptedResponder ui;
    ui.expectMsg(QStringLiteral("M180"), platform::MsgStyle::Critical).title(QStringLiteral("Vericasta 3"));
    EXPECT_EQ(core::CodigoForm(QStringLiteral("frmFabrica")), "");
}

TEST_F(ElementTable, RowsFollowTheMessageTexts)
{
    EXPECT_EQ(core::Tabla.TablaNombre[0], "M145");
    EXPECT_EQ(core::Tabla.TablaNombre[2], "M145");
    EXPECT_EQ(core::Tabla.TablaNombre[3], "M181");
    EXPECT_EQ(core::Tabla.TablaNombre[34], "M1188");
    EXPECT_EQ(core::Tabla.TablaNombre[35], "M898");
    core::Msg.set(181, QStringLiteral("Beam"));
    // The rows hold copies: setting message 181 alone would leave "M181" in row 3 until the table
    // is built again. Codes and form names must survive the rebuild.
    core::TablaElementos(); // after a change of language
    EXPECT_EQ(core::Tabla.TablaNombre[3], "Beam");
    EXPECT_EQ(core::Tabla.TablaCodigo[3], "HJ");
    EXPECT_EQ(core::Tabla.TablaForm[3], "FRMVIGHORM");
    QStringList codes;
    // Joining the whole column pins both order and count: 36 codes, with HJ in row 3, CS in row 34
    // and MH in row 35.
    for (const QString& c : core::Tabla.TablaCodigo)
        codes << c;
    EXPECT_EQ(codes.join(u' '), "CE CE CK HJ HK HP HU HS HR HQ HV HW HY HZ LJ LP LS LQ LZ MB MC MD ME MF MI ZA ZB ZC "
                                "ZI ZM ZO ZR ZT DP CS MH");
}
