// One-way joist slab elements: version-3 files converted through the window
// as the converter does it, with every stored value kept (also a joist sheet
// of its own); the joist type file rewritten only for an element that uses
// its sheet; zero loads; the catalogue hand-over; a picture for a look.
#include "floors_fixture.h"

#include "building/common/JoistFile.h"
#include "concrete_floors/CatalogueHandOver.h"
#include "concrete_floors/frmForjUnid.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

using concrete_floors::frmForjUnid;
using namespace floors_test;

namespace {

// Every stored control in the window's control order, with values other
// than the window's own; `sheet` chooses "Sí" with the joist sheet "V7".
std::vector<Stored> joistRows(bool sheet)
{
    // The two options share one flag and always get opposite values, so exactly one of OpSiNo(0)
    // and OpSiNo(1) is true in the stored element.
    const char* yes = sheet ? "#TRUE#" : "#FALSE#";
    const char* no = sheet ? "#FALSE#" : "#TRUE#";
    // Each row gives a control's name, its kind, the tokens as the version-3 file holds them and
    // the values expected after conversion. The order counts: Combo1 is stored before CmbPlanta,
    // and picking a storey sets Combo1, so "Muros" survives only if the later storey does not
    // overwrite it. Trailing blanks inside the bar and stirrup diameters are dropped ("8 " becomes
    // "8"), while decimal commas and the leading blank of " 32" are kept. The title row is empty
    // because the title is passed separately.
    return {
        {"CmbAmbEspec", Combo, {"2"}, {"2"}},
        {"CmbAmbGral", Combo, {"3"}, {"3"}},
        {"Combo1", Combo, {"1"}, {"1"}},          // "Muros", set before the storey
        {"cmbControl", Combo, {"1"}, {"1"}},      // reduced
        {"CmbAcero", Combo, {"1"}, {"1"}},        // B-400-S
        {"CmbHorm", Combo, {"1"}, {"4"}},         // the older grade list: HA-25
        {"CmbPlanta", Combo, {"1"}, {"1"}},
        {"CmbRecub", Combo, {"5"}, {"5"}},
        {"TxtRes4", Text, {"\"1.10\""}, {"1.10"}},
        {"TxtRes3", Text, {"\"OK\""}, {"OK"}},
        {"TxtRes2", Text, {"\"0.95\""}, {"0.95"}},
        {"TxtRes1", Text, {"\"Sí\""}, {"Sí"}},
        {"TxNumVig", Text, {"\"V7\""}, {"V7"}},
        {"TxNumFor", Text, {"\"Forjado 27+5\""}, {"Forjado 27+5"}},
        {"TXFras", Text, {"\"140.5\""}, {"140.5"}},
        {"TXFcort3", Text, {"\"27.1\""}, {"27.1"}},
        {"TXFcort2", Text, {"\"13.5\""}, {"13.5"}},
        {"TXFMo2", Text, {"\"12.2\""}, {"12.2"}},
        {"TXFcort1", Text, {"\"19\""}, {"19"}},
        {"TXFMop", Text, {"\"9.6\""}, {"9.6"}},
        {"TXFMo", Text, {"\"8.8\""}, {"8.8"}},
        {"TXFrigfis", Text, {"\"5500\""}, {"5500"}},
        {"TXFmod", Text, {"\"1100000\""}, {"1100000"}},
        {"TXFbeta", Text, {"\"3,9\""}, {"3,9"}},
        {"TXFrig", Text, {"\"8900\""}, {"8900"}},
        {"TXFmomUlt", Text, {"\"20.5\""}, {"20.5"}},
        {"TXFnombre", Text, {"\"V7\""}, {"V7"}},
        {"txtForj(4)", Text, {"\" 32\""}, {" 32"}},   // as the window wrote it, leading blank
        {"txtForj(2)", Text, {"\"27\""}, {"27"}},
        {"txtForj(3)", Text, {"\"5\""}, {"5"}},
        {"txtForj(1)", Text, {"\"72\""}, {"72"}},
        {"txtForj(0)", Text, {"\"12\""}, {"12"}},
        {"cmbTipoFor", Combo, {"1"}, {"1"}},
        {"UCMall(0)", Mesh, {"\"6\"", "\"25\""}, {"6", "25"}},
        {"UCMall(1)", Mesh, {"\"5.5\"", "\"20\""}, {"5.5", "20"}},
        {"OpSiNo(0)", Option, {yes}, {sheet ? "True" : "False"}},
        {"OpSiNo(1)", Option, {no}, {sheet ? "False" : "True"}},
        {"txtTitulo", Text, {}, {}},
        {"OpTramo(5)", Option, {"#FALSE#"}, {"False"}},
        {"TxTrAd(1)", Text, {"\"5.1\""}, {"5.1"}},
        {"TxTrAd(0)", Text, {"\"4.2\""}, {"4.2"}},
        {"OpTramo(0)", Option, {"#TRUE#"}, {"True"}},
        {"OpTramo(1)", Option, {"#FALSE#"}, {"False"}},
        {"OpTramo(2)", Option, {"#FALSE#"}, {"False"}},
        {"OpTramo(3)", Option, {"#FALSE#"}, {"False"}},
        {"OpTramo(4)", Option, {"#FALSE#"}, {"False"}},
        {"OpCort(1)", Option, {"#TRUE#"}, {"True"}},
        {"OpCort(0)", Option, {"#FALSE#"}, {"False"}},
        {"UCArCer(1)", Stirrups, {"\"2\"", "\"8 \"", "\"15\""}, {"2", "8", "15"}},
        {"UCArVig(3)", Bars, {"\"1\"", "\"10 \""}, {"1", "10"}},
        {"UCArVig(0)", Bars, {"\"2\"", "\"8 \""}, {"2", "8"}},
        {"UCArVig(7)", Bars, {"\"3\"", "\"12 \""}, {"3", "12"}},
        {"Text1", Text, {"\"Texto\""}, {"Texto"}},
        {"txtBeta", Text, {"\"35.5\""}, {"35.5"}},
        {"TxtQ(9)", Text, {"\"80\""}, {"80"}},
        {"ChMas2", Check, {"1"}, {"1"}},
        {"ChMas1", Check, {"1"}, {"1"}},
        {"TxtQ(4)", Text, {"\"2200\""}, {"2200"}},
        {"OpAncho(1)", Option, {"#FALSE#"}, {"False"}},
        {"OpAncho(0)", Option, {"#TRUE#"}, {"True"}},
        {"TxtQ(3)", Text, {"\"2100\""}, {"2100"}},
        {"OpPosit(1)", Option, {"#TRUE#"}, {"True"}},
        {"OpPosit(0)", Option, {"#FALSE#"}, {"False"}},
        {"cmbCercos(0)", Combo, {"1"}, {"1"}},
        {"ChArV(5)", Check, {"1"}, {"1"}},
        {"ChMacizadoDer", Check, {"1"}, {"1"}},
        {"ChMacizadoIzq", Check, {"1"}, {"1"}},
        {"TxCota(3)", Text, {"\"1.30\""}, {"1.30"}},
        {"TxtQ(6)", Text, {"\"0.3\""}, {"0.3"}},
        {"ChVigDer", Check, {"2"}, {"2"}},
        {"ChVigIzq", Check, {"1"}, {"1"}},        // a cantilever at the free left end
        {"TxtQ(5)", Text, {"\"0.25\""}, {"0.25"}},
        {"TxtPil(1)", Text, {"\"35\""}, {"35"}},
        {"TxtPil(0)", Text, {"\"25\""}, {"25"}},
        {"TxCota(0)", Text, {"\"7.00\""}, {"7.00"}},   // beyond the span read later: kept
        {"TxtQ(8)", Text, {"\"150\""}, {"150"}},
        {"TxtQ(7)", Text, {"\"200,5\""}, {"200,5"}},
        {"TxtQ(1)", Text, {"\"250\""}, {"250"}},
        {"TxtQ(2)", Text, {"\"100\""}, {"100"}},
        {"UCArVig(5)", Bars, {"\"2\"", "\"16 \""}, {"2", "16"}},
        {"UCArVig(2)", Bars, {"\"1\"", "\"10 \""}, {"1", "10"}},
        {"TxLv(1)", Text, {"\"1.5\""}, {"1.5"}},
        {"TxLv(2)", Text, {"\"1.0\""}, {"1.0"}},
        {"TxLv(4)", Text, {"\"1.6\""}, {"1.6"}},
        {"TxLv(5)", Text, {"\"0.9\""}, {"0.9"}},
        {"ChArV(1)", Check, {"1"}, {"1"}},
        {"ChArV(2)", Check, {"1"}, {"1"}},
        {"ChArV(4)", Check, {"1"}, {"1"}},
        {"TxtQ(0)", Text, {"\"300\""}, {"300"}},
        {"TxCota(1)", Text, {"\"6.20\""}, {"6.20"}},
        {"UCArVig(1)", Bars, {"\"2\"", "\"10 \""}, {"2", "10"}},
        {"UCArVig(4)", Bars, {"\"3\"", "\"12 \""}, {"3", "12"}},
        {"TxCota(2)", Text, {"\"0.90\""}, {"0.90"}},
        {"TxtPil(2)", Text, {"\"40\""}, {"40"}},
        {"TxtPil(3)", Text, {"\"45\""}, {"45"}},
    };
}

// The element's sheet as its joist line.
QString elementJoistLine()
{
    // The thirteen fields run name, TXFmod, TXFbeta, TXFmomUlt, TXFrig, TXFrigfis, TXFMo, TXFMop,
    // TXFMo2, TXFcort1 to TXFcort3 and TXFras, which is not the order of joistRows. The values
    // repeat those rows, so a change to a sheet value there must be made here too.
    return building::LineaVigueta({"V7", "1100000", "3,9", "20.5", "8900", "5500", "8.8", "9.6", "12.2", "19",
                                   "13.5", "27.1", "140.5"});
}

// Gives every test a fresh joist type file in the program folder and no backup beside it, whatever
// the test before did to them.
struct JoistElements : FloorsWindow<frmForjUnid> {
    QString viguetas = platform::programFolder() + QStringLiteral("/Viguetas");
    // The exact bytes written to Viguetas, kept so that tests can compare the whole file and not
    // just the line they expect to change.
    QByteArray original;
    JoistElements()
    {
        // Eight joist types; the seventh is the element's, the fourth twice "V4".
        for (int n = 1; n <= 8; ++n) {
            // The names come out as V1, V2, V3, V4, V4, V6, V7, V8: there is no "V5", and "V7"
            // stays on the seventh line, which is index 6 after a split.
            const QString name = QStringLiteral("V%1").arg(n == 5 ? 4 : n);
            // Only the name and the modulus vary, so the modulus tells which line a sheet was read
            // from: the two "V4" lines hold 4000 and 5000.
            building::FichaVigueta s{name, QString::number(1000 * n), "3.75", "19.61", "8701", "5373", "8.59",
                                     "9.33", "11.79", "18.68", "13.19", "26.39", "137.26"};
            // Lines end in CR LF and are joined as bytes, so splitting on '\n' leaves a '\r' at
            // the end of each line and an empty last piece.
            original += platform::encodeCp1252(building::LineaVigueta(s)) + "\r\n";
        }
        writeFile(viguetas, original);
        // A backup left by an earlier run would spoil the checks that none was written.
        QFile::remove(viguetas + QStringLiteral("_00"));
    }
    // Runs before the base class is torn down and removes both files, since they lie in the
    // program folder and would outlast the test.
    ~JoistElements() override
    {
        QFile::remove(viguetas);
        QFile::remove(viguetas + QStringLiteral("_00"));
    }
};

} // namespace

TEST_F(JoistElements, VersionThreeSlabWithoutSheetConvertsWithEveryStoredValue)
{
    // The expected file is built from the same rows as the input, so the row count is pinned
    // first; it equals the 95 names of the window's control order.
    ASSERT_EQ(joistRows(false).size(), 95u);
    // The title also becomes the file name, so its accented letters have to survive both in the
    // path and in the text.
    const QString title = QStringLiteral("Forjado 1ª planta");
    addElement(QStringLiteral("HU"), joistRows(false), title);
    frmForjUnid& f = window();
    // The argument is the element's position in the window's list, counted from 0.
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(lines(readFile(path(title + ".~HU"))), expectedTabLines(joistRows(false), title));
    EXPECT_EQ(f.Lbvers->caption(), "vers:  3.01");
    // The stored options and ends stand, and are drawn.
    EXPECT_EQ(f.Combo1->text(), "Muros");
    // The stored value 2 of ChVigDer is still written to the converted file although the box
    // itself is disabled.
    EXPECT_FALSE(f.ChVigDer->enabled());   // the left end span: the right end continues
    EXPECT_TRUE(f.PictureIzq->visible());
    // PcAncho belongs to the capacity given as a moment; the element stores both OpCort(1) and
    // OpPosit(1) as true.
    EXPECT_TRUE(f.PcAncho->visible());
    EXPECT_TRUE(f.PctMacizadoIzq->visible());
    EXPECT_FALSE(f.UCArCer(1)->visible());  // prestressed joists
    // Viguetas is left alone by an element that does not use its sheet.
    EXPECT_EQ(readFile(viguetas), original);
    // A backup appears only along with a rewrite, so its absence confirms that none was tried.
    EXPECT_FALSE(QFile::exists(viguetas + QStringLiteral("_00")));

    // Converting also fills the shared calculation data, so the figures below come from the stored
    // controls and not from the fresh window.
    const controls::CalculationData& c = controls::Calc;
    EXPECT_EQ(c.TituloElem, title);
    // HA-25 gives 2500, a hundred times the grade. It also shows that the old grade index 1 was
    // mapped to index 4 before the strength was looked up.
    EXPECT_FLOAT_EQ(c.Fck, 2500);
    EXPECT_FLOAT_EQ(c.Fcd, 1000);
    EXPECT_FLOAT_EQ(c.Fyk, 41000);
    // Reduced control takes only 0.75 of the steel strength before dividing by 1.15: 0.75 x 41000
    // / 1.15 is about 26739.
    EXPECT_FLOAT_EQ(c.Fyd, float(0.75 * 41000 / 1.15));
    EXPECT_FLOAT_EQ(c.GammaG, 1.6f);
    EXPECT_FLOAT_EQ(c.GammaQ, 1.8f);
    // The loads per joist are divided by 1000: TxtQ(1) of 250 gives 0.25, and "200,5" in TxtQ(7)
    // gives 0.2005, so the decimal comma is read as a decimal mark.
    EXPECT_FLOAT_EQ(c.CargaPlaPP, 0.25f);
    EXPECT_FLOAT_EQ(c.CargaPlaSU, 0.2005f);
    // Permanent load is TxtQ(1) + TxtQ(2) = 250 + 100, variable load is TxtQ(7) + TxtQ(8) = 200.5
    // + 150, both over 1000.
    EXPECT_FLOAT_EQ(c.CargaPerm, 0.35f);
    EXPECT_FLOAT_EQ(c.CargaVar, 0.3505f);
    // The mean factor weighs each factor by its load: (0.56 + 0.6309) / 0.7005 is about 1.70. The
    // expected value is computed in double, hence the tolerance.
    EXPECT_NEAR(c.GammaFMedio, (1.6 * 0.35 + 1.8 * 0.3505) / 0.7005, 1e-5);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(JoistElements, SlabWithItsOwnSheetKeepsItAndRewritesOnlyTheLinesOfItsName)
{
    // Both elements are stored before the window is first asked for; the list then holds them in
    // this order, as the indexes 0 and 1 used below.
    addElement(QStringLiteral("HU"), joistRows(true), QStringLiteral("A con ficha"));
    addElement(QStringLiteral("HU"), joistRows(false), QStringLiteral("B sin ficha"));
    frmForjUnid& f = window();
    ASSERT_EQ(f.List1->listCount(), 2);

    ASSERT_TRUE(f.ConvertElement(0));
    // The element's own sheet, not line 1 of the file, is in the converted file.
    EXPECT_EQ(lines(readFile(path("A con ficha.~HU"))), expectedTabLines(joistRows(true), QStringLiteral("A con ficha")));
    // The list stands on the first entry, whose line in the file is "V1" with modulus 1000; the
    // 1100000 checked next can therefore come only from the element.
    EXPECT_EQ(f.ListViguetas->listIndex(), 0);
    EXPECT_EQ(f.TXFmod->text(), "1100000");
    // Its sheet replaced the line "V7"; every other byte is as it was; the
    // previous file is kept beside it.
    QList<QByteArray> expected = original.split('\n');
    // The line to replace is found by the name "V7", not by the list position, which is 0 here.
    // The '\r' is put back because the split removed only the '\n'.
    expected[6] = platform::encodeCp1252(elementJoistLine()) + "\r";
    EXPECT_EQ(readFile(viguetas), expected.join('\n'));
    // The backup holds the file as it was before the rewrite, byte for byte.
    EXPECT_EQ(readFile(viguetas + QStringLiteral("_00")), original);

    // The next element uses no sheet: the chosen joist type stays, the file too.
    const QByteArray after = readFile(viguetas);
    // This element carries the same "V7" sheet values, but its OpSiNo(0) is false, and that alone
    // keeps the joist file from being written.
    ASSERT_TRUE(f.ConvertElement(1));
    EXPECT_EQ(lines(readFile(path("B sin ficha.~HU"))), expectedTabLines(joistRows(false), QStringLiteral("B sin ficha")));
    EXPECT_EQ(f.ListViguetas->listIndex(), 0);
    EXPECT_EQ(readFile(viguetas), after);
    // A second rewrite would have replaced this backup with the already renewed file, so the
    // untouched original shows there was just one.
    EXPECT_EQ(readFile(viguetas + QStringLiteral("_00")), original);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(JoistElements, WithoutTheJoistFileTheSlabIsStillSavedAndTheUserTold)
{
    // The fixture has already written the file, so it has to go before the window is created and
    // the element converted.
    QFile::remove(viguetas);
    addElement(QStringLiteral("HU"), joistRows(true), QStringLiteral("Con ficha"));
    frmForjUnid& f = window();
    // The expected message is announced before the call that raises it, and verify() afterwards
    // checks that it was shown.
    ui.expectMsg(QStringLiteral("M1951"), platform::MsgStyle::Exclamation);
    EXPECT_TRUE(f.ConvertElement(0));
    ui.verify();
    EXPECT_EQ(lines(readFile(path("Con ficha.~HU"))), expectedTabLines(joistRows(true), QStringLiteral("Con ficha")));
    // The lone sheet of the element is not used to start a new joist file.
    EXPECT_FALSE(QFile::exists(viguetas));
}

TEST_F(JoistElements, AJoistFileThatCannotBeRewrittenOrBackedUpIsToldAndTheSlabStillSaved)
{
    // Clears the write-failure hook however the test ends; left in place, it would make writes
    // fail in later tests.
    struct NoFailures {
        ~NoFailures() { platform::setWriteFailureHook({}); }
    } noFailures;
    // The joist file as a successful rewrite leaves it: only the seventh line differs from the
    // original.
    QList<QByteArray> renewed = original.split('\n');
    renewed[6] = platform::encodeCp1252(elementJoistLine()) + "\r";
    struct Case {
        const char* title;
        const char* failing;     // the file whose write fails
        QString message;
        QByteArray viguetasAfter;
    };
    // The two failures end differently. If Viguetas itself cannot be written, it keeps its old
    // bytes; if only the backup fails, the rewrite still stands and just the previous version is
    // lost. In neither case is a "_00" file left.
    const Case cases[] = {
        {"A sin reescritura", "Viguetas", QStringLiteral("No se efectuó la copia del fichero de forjados"), original},
        {"B sin copia", "Viguetas_00", QStringLiteral("M1952"), renewed.join('\n')},
    };
    for (const Case& c : cases)
        addElement(QStringLiteral("HU"), joistRows(true), QString::fromUtf8(c.title));
    frmForjUnid& f = window();
    // The index picks the case and the listed element alike, so the cases must stay in the order
    // in which their titles are listed.
    for (int k = 0; k < 2; ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.title);
        // Each round starts from the same disk state, so the renewed lines of one case cannot pass
        // for the result of another.
        writeFile(viguetas, original);
        QFile::remove(viguetas + QStringLiteral("_00"));
        const QString failing = QString::fromLatin1(c.failing);
        // Only the file name is compared, so the write of the element's own file goes through and
        // the slab is saved while the joist file fails.
        platform::setWriteFailureHook([failing](const QString& path) { return QFileInfo(path).fileName() == failing; });
        ui.expectMsg(c.message, platform::MsgStyle::OkOnly).title(QStringLiteral("Error"));
        // A failure around the joist file is reported to the user but does not make the conversion
        // itself count as failed.
        EXPECT_TRUE(f.ConvertElement(k));
        ui.verify();
        platform::setWriteFailureHook({});
        const QString title = QString::fromUtf8(c.title);
        EXPECT_EQ(lines(readFile(path(title + ".~HU"))), expectedTabLines(joistRows(true), title));
        EXPECT_EQ(readFile(viguetas), c.viguetasAfter);
        EXPECT_FALSE(QFile::exists(viguetas + QStringLiteral("_00")));
    }
}

TEST_F(JoistElements, ZeroLoadsStillSave)
{
    frmForjUnid& f = window();
    // These four boxes make up the whole permanent and variable load, so zeroing them makes the
    // divisor of the mean factor zero.
    for (int k : {1, 2, 7, 8})
        f.TxtQ(k)->setText(QStringLiteral("0"));
    f.CmdCalcular_Click();
    EXPECT_TRUE(f.lastSaveDone());
    // No title was typed, so the element is saved under the name the window gives a new one.
    EXPECT_TRUE(QFile::exists(path("Forjado Unidir. 01.~HU")));
    // With no load to weigh by, the mean factor falls back to the permanent one instead of being 0
    // / 0.
    EXPECT_FLOAT_EQ(controls::Calc.GammaFMedio, controls::Calc.GammaG);
    EXPECT_FLOAT_EQ(controls::Calc.GammaG, 1.5f);   // the project's normal control
    EXPECT_FLOAT_EQ(controls::Calc.Fck, 3000);      // and its HA-30
    EXPECT_TRUE(ui.prompts().empty());
}

namespace {

// The catalogue editor as the one-way slab window sees it.
class EditorPrueba : public platform::Form, public concrete_floors::EleccionCatalogo {
public:
    // The form name has to match the one the slab window opens, since the test below registers and
    // expects it under that name.
    EditorPrueba() : Form(QStringLiteral("frmForjUnid2")) {}
    bool OpElegido() const override { return elegido; }
    // Starts false, so an editor that is merely hidden counts as left without a choice.
    bool elegido = false;

protected:
    // Creates the controls the slab window reads by name and index, with values unlike the
    // window's own, so a copied value can be told from an untouched one.
    void build() override
    {
        for (int k = 0; k < 3; ++k)
            create<platform::OptionButton>(QStringLiteral("OpTipoFor"), k);
        // Width, spacing, block depth and topping; the last two add up to the total depth of 22 +
        // 4 = 26 expected later.
        const char* dims[] = {"TXFanchoVig", "TXFintereje", "TXFcantoBov", "TXFcompr"};
        const char* values[] = {"11", "65", "22", "4"};
        for (int k = 0; k < 4; ++k)
            create<platform::TextBox>(QString::fromLatin1(dims[k]))->setText(QString::fromLatin1(values[k]));
        // Selects row 2 of the sheet table, so reading the first row by mistake would show "-1"
        // endings.
        create<platform::TextBox>(QStringLiteral("TxIndice"))->setText(QStringLiteral("2"));
        // Each text names its column and row, as "E12-2" for column 12, row 2, so a swapped column
        // or row is visible in the result. Rows count from 1, columns from 0.
        for (std::size_t k = 0; k < building::CajasFicha.size(); ++k)
            for (int r = 1; r <= 2; ++r)
                create<platform::TextBox>(QString::fromLatin1(building::CajasFicha[k]), r)
                    ->setText(QStringLiteral("E%1-%2").arg(k).arg(r));
        auto* list = create<platform::ListBox>(QStringLiteral("ListFor"));
        list->addItem(QStringLiteral("Forjado de catálogo"));
        list->setListIndex(0);
    }
};

} // namespace

TEST_F(JoistElements, CatalogueChoiceFillsTypeDimensionsAndSheet)
{
    // Must precede the click on UCFicha, which opens the editor by this name.
    platform::Forms::registerClass<EditorPrueba>(QStringLiteral("frmForjUnid2"));
    frmForjUnid& f = window();
    // UCFicha is enabled only while the sheet is chosen. The fixture's joist file is in place, so
    // this choice raises no message.
    f.OpSiNo(0)->setValue(true);

    // The callback plays the user while the modal form is open; hiding the form closes it, here
    // with nothing chosen.
    ui.expectModal(QStringLiteral("frmForjUnid2"), [](platform::Form& e) { e.hide(); });
    f.UCFicha->click();
    ui.verify();
    EXPECT_EQ(f.txtForj(1)->text(), "70");   // left without a choice: nothing changes

    ui.expectModal(QStringLiteral("frmForjUnid2"), [](platform::Form& e) {
        // The cast holds because EditorPrueba is the class registered under this name.
        static_cast<EditorPrueba&>(e).elegido = true;
        // Option 2 stands for the hollow-core slab, which brings the isolated span OpTramo(5) with
        // it.
        e.control(QStringLiteral("OpTipoFor"), 2).set(QStringLiteral("Value"), QStringLiteral("True"));
        e.hide();
    });
    f.UCFicha->click();
    ui.verify();
    EXPECT_EQ(f.cmbTipoFor->text(), "Losa Alveolada");
    EXPECT_TRUE(f.OpTramo(5)->value());
    EXPECT_EQ(f.txtForj(0)->text(), "11");
    EXPECT_EQ(f.txtForj(1)->text(), "65");
    // The total depth is computed anew from the copied parts and, like other computed depths,
    // carries a leading blank.
    EXPECT_EQ(f.txtForj(4)->text(), " 26");
    EXPECT_EQ(f.TXFnombre->text(), "E0-2");   // row 2 of each of the thirteen columns
    EXPECT_EQ(f.TXFras->text(), "E12-2");
    EXPECT_EQ(f.TxNumFor->text(), "Forjado de catálogo");
    EXPECT_EQ(f.TxNumVig->text(), "E0-2");
    // The loads per joist follow the new spacing: roof loads x 650.
    EXPECT_EQ(f.TxtQ(1)->text(), "195");
}

TEST_F(JoistElements, PictureOfALoadedSlabForALook)
{
    addElement(QStringLiteral("HU"), joistRows(false), QStringLiteral("F-1"));
    frmForjUnid& f = window();
    // Picks the element in the list as a user would, instead of going through ConvertElement.
    f.List1->setListIndex(0);
    lookAt(f, QStringLiteral("frmForjUnid.png"));
    f.OpSiNo(0)->setValue(true);
    // Set from code, since the type box is disabled for the user while the sheet is chosen; type 0
    // brings out the controls of the reinforced joist.
    f.cmbTipoFor->setListIndex(0);
    lookAt(f, QStringLiteral("frmForjUnid-ficha.png"));
}
