/*
 * Drives the unit code through test windows made of labels, text boxes and lists that are found by
 * name and index. CambiaUnidades switches the unit labels and rescales the load boxes, LeeCarga
 * and PonCarga read and write one box, and LlenaPlantas fills a storey list. The system, storey
 * counts, messages and decimal separator are globals, put back after each test. The last test
 * opens the units window itself through a scripted responder.
 */
#include "core/Messages.h"
#include "core/units/LoadBoxes.h"
#include "core/units/SistUnid.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "platform/forms/Forms.h"
#include "platform/numbers/NumberText.h"
#include "support/forms_ScriptedResponder.h"
#include "support/units_TestWindow.h"

#include <gtest/gtest.h>

#include <exception>

using testsupport::UnitsTestWindow;
using Item = UnitsTestWindow::Item;

namespace {

// The comma is set before each test because the expected texts are written with it. TearDown
// clears the shared state, so a test that changes the unit system or the storeys does not reach
// the next one.
class UnitsWindows : public ::testing::Test {
protected:
    void SetUp() override { platform::setDecimalSeparator(QStringLiteral(",")); }
    void TearDown() override
    {
        platform::setDecimalSeparator(QString());
        core::Units.reset();
        core::Storeys.reset();
        core::Msg.reset();
        platform::Forms::reset();
    }
    testsupport::ScriptedResponder ui;   // no prompt expected
};

// An element window with two label pairs, three load boxes of the three
// factor kinds and a storey list.
std::vector<Item> elementWindow()
{
    // A box and its factor label share an index: TxtQ(1) is scaled by the caption of LbQSI(1). The
    // technical and SI labels are paired in the same way, and one of each pair is visible after a
    // switch.
    return {
        {Item::Label, "lbST", 0, "t"},     {Item::Label, "lbSI", 0, "kN"},
        {Item::Label, "lbST", 1, "kg/m2"}, {Item::Label, "lbSI", 1, "kN/m2"},
        {Item::Text, "TxtQ", 0, "2,5"},    {Item::Label, "LbQSI", 0, "10"},
        {Item::Text, "TxtQ", 1, "350"},    {Item::Label, "LbQSI", 1, ".01"},
        {Item::Text, "TxtQ", 2, "25"},     {Item::Label, "LbQSI", 2, "0.1"},
        {Item::Combo, "CmbPlanta", -1, ""},
    };
}

QStringList loads(UnitsTestWindow& w)
{
    return {w.text("TxtQ", 0), w.text("TxtQ", 1), w.text("TxtQ", 2)};
}

TEST_F(UnitsWindows, SiRescalesLoadBoxesAndLeeCargaReadsThemBack)
{
    UnitsTestWindow w(QStringLiteral("frmVigHorm"), elementWindow());
    // CambiaUnidades is told the system by its argument, but LeeCarga has no such argument and
    // goes by this global. The two must agree, or the boxes would be read in other units than they
    // show.
    core::Units.SistUnidades = 0;
    core::CambiaUnidades(w, 0);
    // Each text is multiplied by its own caption: 2,5 × 10 = 25, 350 × .01 = 3,5 and 25 × 0.1 =
    // 2,5.
    EXPECT_EQ(loads(w), (QStringList{"25", "3,5", "2,5"}));
    // Writing a box raises its change event, once for each box and in the order of the index.
    EXPECT_EQ(w.changes, (QStringList{"TxtQ(0)", "TxtQ(1)", "TxtQ(2)"}));
    for (int i : {0, 1}) {
        EXPECT_FALSE(w.visible("lbST", i));
        EXPECT_TRUE(w.visible("lbSI", i));
    }
    EXPECT_DOUBLE_EQ(core::LeeCarga(w, 0), 2.5);
    // Captions such as .01 have no exact binary value, so dividing by them comes back only near
    // the number typed; the factor 10 is exact.
    EXPECT_NEAR(core::LeeCarga(w, 1), 350, 1e-4);
    EXPECT_NEAR(core::LeeCarga(w, 2), 25, 1e-5);
}

TEST_F(UnitsWindows, TechnicalKeepsTextsAndSwitchingBackDividesNothing)
{
    UnitsTestWindow w(QStringLiteral("frmVigHorm"), elementWindow());
    core::CambiaUnidades(w, 1);
    EXPECT_EQ(loads(w), (QStringList{"2,5", "350", "25"}));
    EXPECT_TRUE(w.changes.isEmpty());
    EXPECT_TRUE(w.visible("lbST", 1));
    EXPECT_FALSE(w.visible("lbSI", 1));

    // A switch to SI does not look at the system shown before, so the second call multiplies
    // again: 2,5 becomes 25 and then 250, and 350 becomes 3,5 and then 0,035. A caller must
    // therefore ask for SI once for each set of technical texts.
    core::CambiaUnidades(w, 0);
    core::CambiaUnidades(w, 0);
    EXPECT_EQ(loads(w), (QStringList{"250", "0,035", "0,25"}));
    // Going to technical units changes the labels and leaves the numbers as they are. To show
    // technical values again, the caller has to write them.
    core::CambiaUnidades(w, 1);
    EXPECT_EQ(loads(w), (QStringList{"250", "0,035", "0,25"}));
    EXPECT_TRUE(w.visible("lbST", 0));

    // Any flag but 1 is SI.
    core::CambiaUnidades(w, 2);
    EXPECT_EQ(w.text("TxtQ", 0), "2500");
}

TEST_F(UnitsWindows, BuildingDataBoxesHaveFixedFactors)
{
    // These boxes have no factor label beside them; the factors belong to the window, which is
    // known by its name. The storey loads are taken at a hundredth: 300 becomes 3.
    UnitsTestWindow w(QStringLiteral("DatosGen"), {
        {Item::Label, "lbST", 0, "kg/m2"}, {Item::Label, "lbSI", 0, "kN/m2"},
        {Item::Text, "TxtPProP", 0, "300"}, {Item::Text, "TxtConcP", 0, "200"},
        {Item::Text, "TxtSobrP", 0, "150"}, {Item::Text, "TxtSTabP", 0, "100"},
        {Item::Text, "TxtPProP", 1, "350"}, {Item::Text, "TxtConcP", 1, "120"},
        {Item::Text, "TxtSobrP", 1, "200"}, {Item::Text, "TxtSTabP", 1, "50"},
        {Item::Text, "TxtPProS", 1, "400"}, {Item::Text, "TxtConcS", 1, "10"},
        {Item::Text, "TxtSobrS", 1, "500"}, {Item::Text, "TxtSTabS", 1, "0"},
        {Item::Text, "TextValor", 0, "12,5"}, {Item::Text, "TextValor", 1, "90"},
        {Item::Text, "TxTens", -1, "2"}, {Item::Text, "TxResFab", -1, "45"},
        // Not part of the building data: left alone.
        {Item::Text, "TxtQ", 0, "7"}, {Item::Label, "LbQSI", 0, "10"},
    });
    core::CambiaUnidades(w, 0);
    const QStringList storeyLoads{w.text("TxtPProP", 0), w.text("TxtConcP", 0), w.text("TxtSobrP", 0),
                                  w.text("TxtSTabP", 0), w.text("TxtPProP", 1), w.text("TxtConcP", 1),
                                  w.text("TxtSobrP", 1), w.text("TxtSTabP", 1), w.text("TxtPProS", 1),
                                  w.text("TxtConcS", 1), w.text("TxtSobrS", 1), w.text("TxtSTabS", 1)};
    EXPECT_EQ(storeyLoads, (QStringList{"3", "2", "1,5", "1", "3,5", "1,2", "2", "0,5", "4", "0,1", "5", "0"}));
    // TextValor is scaled by 0,01 and TxTens by 0,1. TxTens is written with two decimals, hence
    // 0,20 and not 0,2, and TxResFab as a whole number.
    EXPECT_EQ(w.text("TextValor", 0), "0,125");
    EXPECT_EQ(w.text("TextValor", 1), "0,9");
    EXPECT_EQ(w.text("TxTens"), "0,20");
    EXPECT_EQ(w.text("TxResFab"), "5");   // 4,5 rounds away from zero
    // TxtQ(0) has a factor label of 10, yet it stays at 7: in this window the general rule for
    // load boxes is not applied.
    EXPECT_EQ(w.text("TxtQ", 0), "7");
    EXPECT_TRUE(w.visible("lbSI", 0));
    // The four boxes of storey index 0 are written before any other. Change handlers run in this
    // order, so it is part of what is checked.
    EXPECT_EQ(w.changes.first(), "TxtPProP(0)");
    EXPECT_EQ(w.changes.mid(1, 3), (QStringList{"TxtConcP(0)", "TxtSobrP(0)", "TxtSTabP(0)"}));
}

// Each window lacks one control: what comes before it is done, nothing after.
TEST_F(UnitsWindows, MissingControlStopsQuietly)
{
    struct Case {
        const char* window;
        std::vector<Item> items;
        QStringList texts;           // TxtQ(0), TxtQ(1) afterwards
        bool siLabelShown;           // lbSI(0)
    };
    // Labels come before loads. In frmMuros the first pair is switched, but lbST(1) has no
    // partner, so TxtQ(0) keeps its 2 although its factor label is there. Simply running out of
    // pairs is no obstacle: elementWindow() has two and its loads are rescaled.
    const std::vector<Case> table = {
        // Actions and soil windows: no unit labels at all.
        {"frmAccio", {{Item::Text, "TxtQ", 0, "2"}, {Item::Label, "LbQSI", 0, "10"},
                      {Item::Text, "TxtQ", 1, "3"}, {Item::Label, "LbQSI", 1, "10"}},
         {"2", "3"}, false},
        // Load boxes without factor labels: labels switch, loads stay.
        {"frmForMaci", {{Item::Label, "lbST", 0, "t"}, {Item::Label, "lbSI", 0, "kN"},
                        {Item::Text, "TxtQ", 0, "2"}, {Item::Text, "TxtQ", 1, "3"}},
         {"2", "3"}, true},
        // A technical label without its SI partner ends the label loop.
        {"frmMuros", {{Item::Label, "lbST", 0, "t"}, {Item::Label, "lbSI", 0, "kN"},
                      {Item::Label, "lbST", 1, "t/m"},
                      {Item::Text, "TxtQ", 0, "2"}, {Item::Label, "LbQSI", 0, "10"},
                      {Item::Text, "TxtQ", 1, "3"}, {Item::Label, "LbQSI", 1, "10"}},
         {"2", "3"}, true},
        // A gap in the factor labels: the first box is done, the rest not.
        {"frmZap", {{Item::Label, "lbST", 0, "t"}, {Item::Label, "lbSI", 0, "kN"},
                    {Item::Text, "TxtQ", 0, "2"}, {Item::Label, "LbQSI", 0, "10"},
                    {Item::Text, "TxtQ", 1, "3"},
                    {Item::Text, "TxtQ", 2, "4"}, {Item::Label, "LbQSI", 2, "10"}},
         {"20", "3"}, true},
        // The new-project dialog only switches its labels.
        {"NuevaEst", {{Item::Label, "lbST", 0, "t"}, {Item::Label, "lbSI", 0, "kN"},
                      {Item::Text, "TxtQ", 0, "2"}, {Item::Label, "LbQSI", 0, "10"},
                      {Item::Text, "TxtQ", 1, "3"}, {Item::Label, "LbQSI", 1, "10"}},
         {"2", "3"}, true},
    };
    for (const Case& c : table) {
        UnitsTestWindow w(QString::fromLatin1(c.window), c.items);
        // The missing control must not reach the caller as an exception, and what was already
        // switched is not undone.
        EXPECT_NO_THROW(core::CambiaUnidades(w, 0)) << c.window;
        EXPECT_EQ((QStringList{w.text("TxtQ", 0), w.text("TxtQ", 1)}), c.texts) << c.window;
        // frmAccio has no lbSI to ask about, so its false in the table is not compared.
        if (w.find(QStringLiteral("lbSI"), 0)) {
            EXPECT_EQ(w.visible("lbSI", 0), c.siLabelShown) << c.window;
        }
    }
}

TEST_F(UnitsWindows, BuildingDataWithoutMasonryStrengthKeepsWhatWasDone)
{
    // The boxes with index 1 of the first group are absent too, but that does not end the work, as
    // TxtSobrS(1) still goes from 500 to 5. The lack of TxtSTabS(1) does end it, before TextValor,
    // TxTens and the equally absent TxResFab have their turn.
    UnitsTestWindow w(QStringLiteral("DatosGen"), {
        {Item::Label, "lbST", 0, "kg/m2"}, {Item::Label, "lbSI", 0, "kN/m2"},
        {Item::Text, "TxtPProP", 0, "300"}, {Item::Text, "TxtConcP", 0, "200"},
        {Item::Text, "TxtSobrP", 0, "150"}, {Item::Text, "TxtSTabP", 0, "100"},
        {Item::Text, "TxtPProS", 1, "400"}, {Item::Text, "TxtConcS", 1, "10"},
        {Item::Text, "TxtSobrS", 1, "500"},
        {Item::Text, "TextValor", 0, "90"},
        {Item::Text, "TxTens", -1, "2"},
    });
    core::CambiaUnidades(w, 0);
    EXPECT_EQ(w.text("TxtConcP", 0), "2");
    EXPECT_EQ(w.text("TxtSobrS", 1), "5");   // done before the missing TxtSTabS(1)
    EXPECT_EQ(w.text("TextValor", 0), "90"); // after it: untouched
    EXPECT_EQ(w.text("TxTens"), "2");
}

TEST_F(UnitsWindows, PonCargaWritesInTheWindowsUnits)
{
    struct Case {
        int system;
        int box;
        float value, factor;
        int format;
        const char* separator;
        const char* text;
    };
    // The value is given in technical units. In SI it is multiplied by the caption and by the
    // extra factor: 25 × 0.1 × 2 = 5 in box 2, and 350 × .01 is written as 3,50. Format 100 keeps
    // the point even when the separator is a comma.
    const Case table[] = {
        {1, 0, 1.5f, 1, 2, ",", "1,50"}, {1, 0, 1.5f, 1, 2, ".", "1.50"}, {1, 0, 1.5f, 1, 7, ",", "1.5"},
        {0, 0, 2.5f, 1, 1, ",", "25,0"}, {0, 1, 350, 1, 2, ",", "3,50"},  {0, 2, 25, 2, 0, ",", "5"},
        {0, 0, 0.05f, 1, 100, ",", "0.5"},
    };
    for (const Case& c : table) {
        platform::setDecimalSeparator(QString::fromLatin1(c.separator));
        // A new window for each row, so that the text compared cannot be left over from the row
        // before.
        UnitsTestWindow w(QStringLiteral("frmVigHorm"), elementWindow());
        core::Units.SistUnidades = static_cast<std::int16_t>(c.system);
        core::PonCarga(w, c.box, c.value, c.factor, c.format);
        EXPECT_EQ(w.text("TxtQ", c.box), c.text) << c.value << " format " << c.format;
    }
}

TEST_F(UnitsWindows, LoadBoxWithoutControlsIsTheCallersError)
{
    // There is a box but no LbQSI(0), so it has no factor to go by in SI.
    UnitsTestWindow w(QStringLiteral("frmForMaci"), {{Item::Text, "TxtQ", 0, "2"}});
    core::Units.SistUnidades = 1;
    EXPECT_DOUBLE_EQ(core::LeeCarga(w, 0), 2.0);   // technical units need no factor
    core::PonCarga(w, 0, 3, 1, 0);
    EXPECT_EQ(w.text("TxtQ", 0), "3");
    core::Units.SistUnidades = 0;
    // Unlike CambiaUnidades, which stops quietly, reading and writing a single box throw when a
    // control they need is missing. The index 4 shows the same for the box itself. Callers must
    // ask for boxes that exist.
    EXPECT_THROW(core::LeeCarga(w, 0), std::exception);
    EXPECT_THROW(core::PonCarga(w, 0, 3, 1, 0), std::exception);
    EXPECT_THROW(core::LeeCarga(w, 4), std::exception);
}

TEST_F(UnitsWindows, LlenaPlantasAppendsStoreyNames)
{
    for (int n : {1, 2, 3, 17})
        core::Msg.set(n, QStringLiteral("M%1").arg(n));
    core::Storeys.NumPlantas = 3;
    core::Storeys.NumSotanos = 2;
    UnitsTestWindow w(QStringLiteral("frmVigHorm"), elementWindow());
    auto& list = static_cast<platform::ComboBox&>(w.control(QStringLiteral("CmbPlanta")));
    // An entry put in beforehand shows that the list is added to and not cleared; a caller that
    // fills it twice gets the storeys twice.
    list.addItem(QStringLiteral("previa"));
    core::LlenaPlantas(w, 0);
    QStringList entries;
    for (int k = 0; k < list.listCount(); ++k)
        entries << list.list(k);
    EXPECT_EQ(entries, (QStringList{"previa", "M17", "M1 2", "M1 1", "M2", "M3-1", "M3-2"}));
    // Filling chooses nothing, so a caller that wants a storey selected has to set it afterwards.
    EXPECT_EQ(list.listIndex(), -1);
}

TEST_F(UnitsWindows, SistUnidShowsTheProjectsSystem)
{
    struct Case {
        std::int16_t system;
        const char* chosen;
        const char* units;
    };
    const Case table[] = {
        {1, "Técnico", "m.  kg.  cm.  kg/m2  kg/cm2  t/m    m·t  "},
        {0, "Internacional", "m.  N.  cm.  kN/m2  N/mm2  kN/m    m·kN  "},
    };
    for (const Case& c : table) {
        core::Units.SistUnidades = c.system;
        auto& window = platform::Forms::instance<core::SistUnid>();
        // The steps are handed over before the window is shown, because a modal show does not
        // return until the window is closed. The click on Aceptar at their end is what closes it.
        ui.expectModal(QStringLiteral("SistUnid"), [&](platform::Form& f) {
            auto& s = static_cast<core::SistUnid&>(f);
            const bool technical = c.system == 1;
            for (int i : {0, 1}) {
                EXPECT_EQ(s.lbST(i)->visible(), technical);
                EXPECT_EQ(s.lbSI(i)->visible(), !technical);
            }
            auto& shown = technical ? s.lbST : s.lbSI;
            EXPECT_EQ(shown(0)->caption(), QString::fromUtf8(c.chosen));
            EXPECT_EQ(shown(1)->caption(), QString::fromUtf8(c.units));
            // Both unit lines are padded with blanks to 41 characters, although their units differ
            // in length. The raised dot counts as one, as the size is in characters and not in
            // bytes.
            EXPECT_EQ(shown(1)->caption().size(), 41);
            EXPECT_EQ(s.caption(), "Unidades");
            EXPECT_EQ(s.lbDescripcion(6)->caption(), "Resistencias o tensiones");
            EXPECT_EQ(s.lbUdST(6)->caption(), "kp/cm2");
            // Both numbers rest on 9,81: 1 N/mm2 is 100 N/cm2, and 100 / 9,81 gives 10,194 kp/cm2.
            // They are the same whichever system the project uses.
            EXPECT_EQ(s.lbSIaST(6)->caption(), "10,194");
            EXPECT_EQ(s.lbSTaSI(0)->caption(), "9,81");
            s.Aceptar->click();
        });
        window.show(platform::Form::Modal);
        // The window must be unloaded here, as the next row shows it again with the other system.
        EXPECT_FALSE(window.isLoaded());
        ui.verify();
    }
}

} // namespace
