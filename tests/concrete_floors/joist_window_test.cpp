// The one-way joist slab window's own inputs: control order, the fresh
// window, loads per joist, total depth, the point-load clamp, the slab-type
// rules, the direct-data options, the extra bars and the joist sheet.
#include "floors_fixture.h"

#include "building/common/JoistFile.h"
#include "concrete_floors/frmForjUnid.h"
#include "platform/files/ProgramFolder.h"
#include "platform/forms/Twips.h"

#include <QDir>

using concrete_floors::frmForjUnid;
using namespace floors_test;
using platform::Control;

namespace {

// Written out by hand rather than taken from the window, so an accidental reorder is noticed. The
// same 95 names stand in the same order in joistRows of the conversion test, and both lists have
// to change together.
const QStringList kFileOrder = {
    "CmbAmbEspec",   "CmbAmbGral",  "Combo1",       "cmbControl",   "CmbAcero",      "CmbHorm",
    "CmbPlanta",     "CmbRecub",    "TxtRes4",      "TxtRes3",      "TxtRes2",       "TxtRes1",
    "TxNumVig",      "TxNumFor",    "TXFras",       "TXFcort3",     "TXFcort2",      "TXFMo2",
    "TXFcort1",      "TXFMop",      "TXFMo",        "TXFrigfis",    "TXFmod",        "TXFbeta",
    "TXFrig",        "TXFmomUlt",   "TXFnombre",    "txtForj(4)",   "txtForj(2)",    "txtForj(3)",
    "txtForj(1)",    "txtForj(0)",  "cmbTipoFor",   "UCMall(0)",    "UCMall(1)",     "OpSiNo(0)",
    "OpSiNo(1)",     "txtTitulo",   "OpTramo(5)",   "TxTrAd(1)",    "TxTrAd(0)",     "OpTramo(0)",
    "OpTramo(1)",    "OpTramo(2)",  "OpTramo(3)",   "OpTramo(4)",   "OpCort(1)",     "OpCort(0)",
    "UCArCer(1)",    "UCArVig(3)",  "UCArVig(0)",   "UCArVig(7)",   "Text1",         "txtBeta",
    "TxtQ(9)",       "ChMas2",      "ChMas1",       "TxtQ(4)",      "OpAncho(1)",    "OpAncho(0)",
    "TxtQ(3)",       "OpPosit(1)",  "OpPosit(0)",   "cmbCercos(0)", "ChArV(5)",      "ChMacizadoDer",
    "ChMacizadoIzq", "TxCota(3)",   "TxtQ(6)",      "ChVigDer",     "ChVigIzq",      "TxtQ(5)",
    "TxtPil(1)",     "TxtPil(0)",   "TxCota(0)",    "TxtQ(8)",      "TxtQ(7)",       "TxtQ(1)",
    "TxtQ(2)",       "UCArVig(5)",  "UCArVig(2)",   "TxLv(1)",      "TxLv(2)",       "TxLv(4)",
    "TxLv(5)",       "ChArV(1)",    "ChArV(2)",     "ChArV(4)",     "TxtQ(0)",       "TxCota(1)",
    "UCArVig(1)",    "UCArVig(4)",  "TxCota(2)",    "TxtPil(2)",    "TxtPil(3)",
};


// The two permanent loads first, then the two variable ones, in the texts the window shows.
QStringList loads(frmForjUnid& f)
{
    return {f.TxtQ(1)->text(), f.TxtQ(2)->text(), f.TxtQ(7)->text(), f.TxtQ(8)->text()};
}

// Starts without a joist file, so a test that needs one calls writeJoists before it chooses the
// sheet.
struct JoistWindow : FloorsWindow<frmForjUnid> {
    QString viguetas = platform::programFolder() + QStringLiteral("/Viguetas");
    JoistWindow() { QFile::remove(viguetas); }
    ~JoistWindow() override
    {
        QFile::remove(viguetas);
        QFile::remove(viguetas + QStringLiteral("_00"));
    }
    // A joist type file of `count` lines: joist n named "V<n>", its modulus 1000 n.
    void writeJoists(int count)
    {
        QByteArray bytes;
        // Here every name is distinct, so both the name and the modulus tell the line: joist 10 is
        // "V10" with 10000.
        for (int n = 1; n <= count; ++n) {
            building::FichaVigueta s{QStringLiteral("V%1").arg(n), QString::number(1000 * n), "3.75", "19.61",
                                     "8701", "5373", "8.59", "9.33", "11.79", "18.68", "13.19", "26.39", "137.26"};
            bytes += platform::encodeCp1252(building::LineaVigueta(s)) + "\r\n";
        }
        writeFile(viguetas, bytes);
    }
};

} // namespace

TEST_F(JoistWindow, StoredControlsFollowTheFileOrder)
{
    // Guards the hand-written list itself before it is used to judge the window.
    ASSERT_EQ(kFileOrder.size(), 95);
    // The declared order and the controls actually created are checked separately, so a stored
    // control added in just one of the two places is caught.
    EXPECT_EQ(frmForjUnid::OrdenControles(), kFileOrder);
    EXPECT_EQ(createdStored(window()), kFileOrder);
}

TEST_F(JoistWindow, FreshWindowShowsTheRoofLoadsPerJoist)
{
    // The joist file does not exist at this point; building the window with the sheet unchosen
    // raises no message, as the last check confirms.
    frmForjUnid& f = window();
    EXPECT_EQ(f.caption(), "Forjados Unidireccionales");
    ASSERT_EQ(f.CmbPlanta->listCount(), 6);
    EXPECT_EQ(f.CmbPlanta->listIndex(), 0);
    EXPECT_EQ(f.CmbPlanta->list(0), "M17");
    EXPECT_EQ(f.Combo1->text(), "Ninguna");
    EXPECT_EQ(f.CmbRecub->text(), "30");
    EXPECT_EQ(f.cmbTipoFor->text(), "Armado");
    // Roof loads (t/m2) times the 70 cm spacing times 10: kg per metre of joist.
    EXPECT_EQ(loads(f), (QStringList{"210", "105", "70", "56"}));
    // The initial depth is plain text without a leading blank; the blank appears once the depth is
    // computed from its parts.
    EXPECT_EQ(f.txtForj(4)->text(), "30");
    EXPECT_EQ(f.TxCota(1)->text(), "5.50");
    EXPECT_EQ(f.TxtQ(5)->text(), "0.2");
    // The design positions and ends: interior span, cantilevers at both ends.
    EXPECT_TRUE(f.OpTramo(2)->value());
    EXPECT_EQ(f.lblTramo->caption(), "M21");
    // An interior span goes on at both sides, so the ends are ticked and their drawings are
    // visible.
    EXPECT_EQ(f.ChVigIzq->value(), 1);
    EXPECT_TRUE(f.ChVigIzq->enabled());
    EXPECT_TRUE(f.PictureIzq->visible());
    EXPECT_TRUE(f.PtP(4)->visible());
    EXPECT_FALSE(f.PctCotaTrAdy(0)->visible());
    // Direct data, not the sheet.
    EXPECT_TRUE(f.OpSiNo(1)->value());
    EXPECT_TRUE(f.PctnoFicha->visible());
    EXPECT_FALSE(f.PctFicha->visible());
    EXPECT_FALSE(f.ListViguetas->visible());
    EXPECT_FALSE(f.UCFicha->enabled());
    // The list has twelve fixed entries even with no joist file, so its length says nothing about
    // the number of lines in the file.
    EXPECT_EQ(f.ListViguetas->listCount(), 12);
    EXPECT_EQ(f.ListViguetas->list(11), "Vigueta v12");
    EXPECT_EQ(f.Label33->caption(), "-");
    EXPECT_EQ(f.OpAncho(1)->caption(), "M15");
    EXPECT_EQ(f.ColorActivo, platform::RGB(128, 128, 128));
    EXPECT_EQ(f.ColorInactivo, platform::RGB(180, 192, 176));
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(JoistWindow, StoreyAndSpacingGiveTheLoadsPerJoistInEitherUnits)
{
    frmForjUnid& f = window();
    // Picking a storey sets both the partitions and the loads: 0.35, 0.15, 0.20 and 0.10 t/m2 at
    // the 70 cm spacing.
    f.CmbPlanta->setListIndex(2);
    EXPECT_EQ(f.Combo1->text(), "Tabiques");
    EXPECT_EQ(loads(f), (QStringList{"245", "105", "140", "70"}));
    // A new spacing changes the loads, not the partitions picked.
    f.Combo1->setListIndex(1);
    // The same surface loads are scaled again, for example 0.35 x 60 x 10 = 210, while "Muros"
    // stays because only a storey change resets Combo1.
    f.txtForj(1)->setText(QStringLiteral("60"));
    EXPECT_EQ(loads(f), (QStringList{"210", "90", "120", "60"}));
    EXPECT_EQ(f.Combo1->text(), "Muros");
    f.CmbPlanta->setListIndex(4);   // first basement
    EXPECT_EQ(f.Combo1->text(), "Ninguna");
    // At 60 cm the basement's 0.40, 0.10, 0.40 and 0 t/m2 give these values; a zero load is shown
    // as "0".
    EXPECT_EQ(loads(f), (QStringList{"240", "60", "240", "0"}));

    // The total follows each part: 20 + 5 = 25, then 20 + 4.5 = 24.5. A comma is accepted on
    // input, but the result is written with a point and a leading blank.
    f.txtForj(2)->setText(QStringLiteral("20"));
    EXPECT_EQ(f.txtForj(4)->text(), " 25");
    f.txtForj(3)->setText(QStringLiteral("4,5"));
    EXPECT_EQ(f.txtForj(4)->text(), " 24.5");
}

TEST_F(JoistWindow, SiProjectShowsLoadsPerJoistWithOneDecimal)
{
    // Set before the window is first created, because the fresh texts are already in the project's
    // units.
    core::Units.SistUnidades = 0;
    frmForjUnid& f = window();
    EXPECT_TRUE(f.lbSI(0)->visible());
    // The 210 kg of the other system become 2.1, a hundredth; 56 kg would be 0.56 and is rounded
    // to "0.6".
    EXPECT_EQ(f.TxtQ(1)->text(), "2.1");
    EXPECT_EQ(f.TxtQ(7)->text(), "0.7");
    EXPECT_EQ(f.TxtQ(8)->text(), "0.6");
    EXPECT_EQ(f.TxtQ(5)->text(), "2");   // 0.2 t at a cantilever tip: 2 kN
    EXPECT_EQ(f.TxtQ(3)->text(), "19.5");
}

TEST_F(JoistWindow, PointLoadStaysInsideTheSpan)
{
    frmForjUnid& f = window();
    // TxCota(0) is the load's position and TxCota(1) the span. A load at 7 lies beyond the span of
    // 5.50, so the span grows to meet it.
    f.TxCota(0)->setText(QStringLiteral("7"));
    EXPECT_EQ(f.TxCota(1)->text(), "7");
    EXPECT_DOUBLE_EQ(f.AuxCota, 7);
    // A position inside the span leaves the span alone; it does not shrink back to 5.50.
    f.TxCota(0)->setText(QStringLiteral("2"));
    EXPECT_EQ(f.TxCota(1)->text(), "7");
    // Seen from the other side, a span cut below the load's position of 2 pulls the load back to
    // its end.
    f.TxCota(1)->setText(QStringLiteral("1.5"));
    EXPECT_EQ(f.TxCota(0)->text(), "1.5");
    f.TxCota(1)->setText(QStringLiteral("0,5"));
    // The comma is read as a decimal mark, and the adjusted box gets the number without its
    // leading zero.
    EXPECT_EQ(f.TxCota(0)->text(), ".5");
    // A zero changes nothing, nor do the cantilevers.
    f.TxCota(1)->setText(QStringLiteral("0"));
    EXPECT_EQ(f.TxCota(0)->text(), ".5");
    // The cantilever lengths take no part in the clamp, even when longer than the span.
    f.TxCota(2)->setText(QStringLiteral("9"));
    EXPECT_EQ(f.TxCota(0)->text(), ".5");
}

TEST_F(JoistWindow, SlabTypeRules)
{
    frmForjUnid& f = window();
    // What one slab type shows: the continuous flag governs the span positions, the reinforced
    // flag the stirrups and direct-data options.
    struct Row {
        int type;
        bool continuous, reinforced;
        const char *optionCaption, *beta;
    };
    // The fresh window already stands on type 0, so it comes last: its row then proves that the
    // changes made by types 1 and 2 are undone.
    for (const Row& r : {Row{1, true, false, "M15", "β"}, Row{2, false, false, "M16", "β"}, Row{0, true, true, "M15", "-"}}) {
        SCOPED_TRACE(r.type);
        f.cmbTipoFor->setListIndex(r.type);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(f.PtFor(k)->visible(), k == r.type);
        EXPECT_EQ(f.txtForj(0)->visible(), r.type != 2);
        // OpTramo(5), the isolated span, is left out of this range because it remains the choice
        // when the other five are hidden.
        for (int k = 0; k <= 4; ++k)
            EXPECT_EQ(f.OpTramo(k)->visible(), r.continuous);
        // The casts give the braced list one element type, which the loop needs because the
        // controls are of different classes.
        for (Control* c : {static_cast<Control*>(f.lblCercos(1)), static_cast<Control*>(f.lblCercos(2)),
                           static_cast<Control*>(f.UCArCer(1)), static_cast<Control*>(f.cmbCercos(0)),
                           static_cast<Control*>(f.OpPosit(0)), static_cast<Control*>(f.UCArVig(7)),
                           static_cast<Control*>(f.ChMas1), static_cast<Control*>(f.OpCort(0))})
            EXPECT_EQ(c->visible(), r.reinforced) << nameOf(c).toStdString();
        // The types also switch the options themselves: reinforced joists select index 0 of both
        // pairs, the others index 1, which in turn shows PcAncho.
        EXPECT_EQ(f.OpPosit(0)->value(), r.reinforced);
        EXPECT_EQ(f.OpPosit(1)->value(), !r.reinforced);
        EXPECT_EQ(f.OpCort(0)->value(), r.reinforced);
        EXPECT_EQ(f.OpCort(1)->value(), !r.reinforced);
        EXPECT_EQ(f.PcAncho->visible(), !r.reinforced);
        EXPECT_EQ(f.OpAncho(1)->caption(), r.optionCaption);
        EXPECT_EQ(f.Label33->caption(), QString::fromUtf8(r.beta));
    }
    // The hollow-core slab is an isolated span with free ends.
    f.cmbTipoFor->setListIndex(2);
    EXPECT_TRUE(f.OpTramo(5)->value());
    EXPECT_EQ(f.lblTramo->caption(), "M18");
    EXPECT_EQ(f.ChVigIzq->value(), 0);
    EXPECT_TRUE(f.ChVigDer->enabled());
}

TEST_F(JoistWindow, DirectDataOptionsExtraBarsAndSolidZones)
{
    frmForjUnid& f = window();
    // "Cortante máximo:" gives the positive capacity as a moment.
    f.OpCort(1)->setValue(true);
    EXPECT_TRUE(f.OpPosit(1)->value());
    EXPECT_TRUE(f.PcAncho->visible());
    f.OpPosit(0)->setValue(true);
    EXPECT_FALSE(f.PcAncho->visible());

    EXPECT_TRUE(f.ChArV(2)->visible());
    // Ticking the second bar locks the first, so the bars can be taken away only in reverse order;
    // the line's colour shows whether the bar is active.
    f.ChArV(2)->setValue(1);
    EXPECT_FALSE(f.ChArV(1)->enabled());
    EXPECT_TRUE(f.UCArVig(2)->visible());
    EXPECT_TRUE(f.TxLv(2)->visible());
    EXPECT_EQ(f.LnAv(2)->borderColor, f.ColorActivo);
    f.ChArV(2)->setValue(0);
    EXPECT_TRUE(f.ChArV(1)->enabled());
    EXPECT_EQ(f.LnAv(2)->borderColor, f.ColorInactivo);
    // Unticking a bar also hides the box for the one after it, so ChArV(5) cannot be ticked
    // without ChArV(4).
    f.ChArV(4)->setValue(0);
    EXPECT_FALSE(f.ChArV(5)->visible());
    EXPECT_FALSE(f.UCArVig(4)->visible());

    // The same chain holds here: ChMas1 reveals ChMas2, and a ticked ChMas2 locks ChMas1.
    f.ChMas1->setValue(1);
    EXPECT_TRUE(f.UCArVig(0)->visible());
    EXPECT_TRUE(f.ChMas2->visible());
    f.ChMas2->setValue(1);
    EXPECT_TRUE(f.UCArVig(3)->visible());
    EXPECT_FALSE(f.ChMas1->enabled());

    // Each side's solid zone has its own drawing, so the left one has to stay hidden.
    f.ChMacizadoDer->setValue(1);
    EXPECT_TRUE(f.PctMacizadoDer->visible());
    EXPECT_TRUE(f.control(QStringLiteral("ShMacizadoDer")).visible());
    EXPECT_FALSE(f.PctMacizadoIzq->visible());
}

TEST_F(JoistWindow, SheetChoiceReadsTheJoistFile)
{
    // Written before the sheet is chosen, since that choice reads the file at once.
    writeJoists(10);
    frmForjUnid& f = window();
    f.OpSiNo(0)->setValue(true);
    EXPECT_TRUE(f.ListViguetas->visible());
    EXPECT_EQ(f.ListViguetas->listIndex(), 0);
    EXPECT_EQ(f.TXFnombre->text(), "V1");
    EXPECT_EQ(f.TXFmod->text(), "1000");
    EXPECT_EQ(f.TXFras->text(), "137.26");
    EXPECT_TRUE(f.PctFicha->visible());
    EXPECT_FALSE(f.PctnoFicha->visible());
    EXPECT_TRUE(f.UCFicha->enabled());
    EXPECT_FALSE(f.cmbTipoFor->enabled());
    // In sheet mode the spacing comes from the catalogue, so its box is locked; choosing "No"
    // below unlocks it.
    EXPECT_TRUE(f.txtForj(1)->locked());
    EXPECT_TRUE(f.OpAncho(0)->value());

    f.ListViguetas->setListIndex(11);   // "Vigueta v12" of a file of ten lines: line 10
    EXPECT_EQ(f.TXFnombre->text(), "V10");
    EXPECT_EQ(f.TXFmod->text(), "10000");
    // "No" hides the list and keeps its choice.
    f.OpSiNo(1)->setValue(true);
    EXPECT_FALSE(f.ListViguetas->visible());
    EXPECT_EQ(f.ListViguetas->listIndex(), 11);
    EXPECT_FALSE(f.txtForj(1)->locked());
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(JoistWindow, MissingOrEmptyJoistFileIsToldAndTheSheetStays)
{
    frmForjUnid& f = window();
    // A name found in no file, so any overwriting of the sheet would show.
    f.TXFnombre->setText(QStringLiteral("Mia"));
    ui.expectMsg(QStringLiteral("M1951"), platform::MsgStyle::Exclamation);
    f.OpSiNo(0)->setValue(true);
    ui.verify();
    EXPECT_EQ(f.TXFnombre->text(), "Mia");
    // An existing file with no lines is treated like an absent one and gives the same message.
    writeFile(viguetas, {});
    ui.expectMsg(QStringLiteral("M1951"), platform::MsgStyle::Exclamation);
    f.ListViguetas->setListIndex(3);
    ui.verify();
    // The failed read leaves the modulus the window started with, neither blank nor zero.
    EXPECT_EQ(f.TXFmod->text(), "1075502");
}
