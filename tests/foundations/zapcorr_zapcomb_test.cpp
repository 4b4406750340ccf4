// The strip and combined footing windows: defaults, the wall-type sections,
// the width and the bar rows, the chain of the combined footing, the moment
// arrows, and the conversion of a version-3 element of each.
#include "foundation_support.h"

#include "foundations/frmZapComb.h"
#include "foundations/frmZapCorr.h"
#include "support/element_TypedFresh.h"

using namespace foundation_test;
using foundations::frmZapComb;
using foundations::frmZapCorr;

namespace {

// Drives two footing windows the way a user would: it sets the text or value of one control and
// reads what the others then show, what the bar pickers hold and what a save writes. Corr and Comb
// each fetch their own form from platform::Forms, on top of the project folder that Project gives
// them. A separator or an element file that a test needs is put in place before the form is asked
// to load or convert. Most checks follow one chain: a length changes, the width of a picker
// follows, and its spacing is worked out again from an unchanged bar count.
struct Corr : Project {
    frmZapCorr& window() { return platform::Forms::get<frmZapCorr>(); }
};

struct Comb : Project {
    frmZapComb& window() { return platform::Forms::get<frmZapComb>(); }
};

} // namespace

TEST_F(Corr, StoredControlsFollowTheStoredControlOrder)
{
    // Groups in brackets stand for one control per index, so OpTipoMuro(0,1) counts as two and the
    // whole list as 18. The size is asserted first, so that a slip in the shorthand is told apart
    // from a wrong order in the window.
    const QStringList order = expandOrder(QStringLiteral(
        "txtTitulo T | CmbRecub C | CmbHorm C | CmbAcero C | cmbControl C | OpTipoMuro(0,1) O | TxCotaMuro T | "
        "TxCotaAncho T | TxCotaAlto T | TxtQ(0) T | TxtQ(1) T | TxtQ(2) T | Check1 K | UCArmZap(0) Z | UCArmZap(1) Z | "
        "TxtRes1(0,1) T"));
    ASSERT_EQ(order.size(), 18);
    EXPECT_EQ(frmZapCorr::OrdenControles(), order);
    EXPECT_EQ(storedOrder(window()), order);
}

TEST_F(Corr, LoadWritesTheStressWithAPointWhateverTheLocale)
{
    // Set before the window is fetched, so that the load itself runs with a comma as decimal
    // separator. The strip window still shows 2.50 here, while the combined one shows 2,50 under
    // the same separator.
    Separator comma(",");
    frmZapCorr& f = window();
    EXPECT_TRUE(f.OpTipoMuro(0)->value());
    EXPECT_TRUE(f.PtSeccZap(0)->visible());
    EXPECT_FALSE(f.PtSeccZap(1)->visible());
    EXPECT_EQ(f.TxtQ(0)->text(), "40");
    EXPECT_EQ(f.TxtQ(1)->text(), "0");
    EXPECT_EQ(f.TxtQ(2)->text(), "2.50");
    EXPECT_FALSE(f.TxtQ(2)->enabled());
    EXPECT_EQ(f.CmbRecub->text(), "50");
    EXPECT_EQ(f.UCArmZap(0)->Separacion(), "20");
    EXPECT_EQ(f.UCArmZap(1)->NumBarras(), "5");
    EXPECT_EQ(f.UCArmZap(1)->Separacion(), "20");
}

TEST_F(Corr, WallTypeShowsItsSectionAndTheWidthRespacesOnlyTheLongitudinalRow)
{
    frmZapCorr& f = window();
    // Type 0 is already chosen after loading, so the test goes to type 1 and back to see each
    // section both appear and disappear.
    f.OpTipoMuro(1)->setValue(true);
    EXPECT_TRUE(f.PtSeccZap(1)->visible());
    EXPECT_FALSE(f.PtSeccZap(0)->visible());
    f.OpTipoMuro(0)->setValue(true);
    EXPECT_TRUE(f.PtSeccZap(0)->visible());
    EXPECT_FALSE(f.PtSeccZap(1)->visible());

    // The bars share the width less 10, with one gap fewer than bars: 200 gives 190 over 7 gaps,
    // 27.14, cut to 27. Row 1 runs the other way and keeps its 5 bars at 20.
    f.TxCotaAncho->setText("200");
    EXPECT_EQ(f.UCArmZap(0)->NumBarras(), "8");
    EXPECT_EQ(f.UCArmZap(0)->Separacion(), "27");   // Int(190 / 7)
    EXPECT_EQ(f.UCArmZap(1)->NumBarras(), "5");
    EXPECT_EQ(f.UCArmZap(1)->Separacion(), "20");
    f.TxCotaAncho->setText("");
    EXPECT_EQ(f.UCArmZap(0)->AnchoZap(), 0.0f);   // an empty width reaches the picker as 0
    // No room for the bars, there or in a width typed in metres: no
    // spacing, shown or stored, and the count stands.
    for (const char* narrow : {"", "1,8"}) {
        // Less 10, a width of 0 or 1.8 is negative, so there is nothing to divide among the 7
        // gaps. The picker shows an empty spacing, and the save writes it as 0.
        f.TxCotaAncho->setText(QString::fromLatin1(narrow));
        EXPECT_EQ(f.UCArmZap(0)->NumBarras(), "8") << narrow;
        EXPECT_EQ(f.UCArmZap(0)->Separacion(), "") << narrow;
        f.CmdCalcular_Click();
        EXPECT_EQ(pickerLines(lines(readFile(path("Zapata Corrida 01.~ZC"))), "UCArmZap(0)"),
                  (QStringList{"UCArmZap(0) [UCZapatas]\t.NumBarras\t8", "\t.Diametro\t12", "\t.Separacion\t0"}))
            << narrow;
    }
    // A usable width brings the spacing back after the blank one, from the count of 8 that was
    // kept: Int(170 / 7) is 24.
    f.TxCotaAncho->setText("180");
    EXPECT_EQ(f.UCArmZap(0)->Separacion(), "24");

    f.Check1->setValue(0);
    EXPECT_TRUE(f.TxtQ(2)->enabled());
    f.Check1->setValue(1);
    EXPECT_FALSE(f.TxtQ(2)->enabled());
    EXPECT_EQ(f.TxtQ(2)->text(), "2.50");

    // Values the window would not produce by itself, so that a save that wrote to the shared Calc
    // would show. IndAviso starts at 9 for the same reason: the save has to bring it to 1.
    controls::Calc.Recubrimiento = 0.02f;
    controls::Calc.CargaPerm = 7;
    core::Warnings.IndAviso = 9;
    f.CmdCalcular_Click();
    EXPECT_TRUE(f.lastSaveDone());
    EXPECT_EQ(core::Warnings.IndAviso, 1);
    EXPECT_FLOAT_EQ(controls::Calc.Recubrimiento, 0.02f);   // it hands nothing on
    EXPECT_FLOAT_EQ(controls::Calc.CargaPerm, 7);
}

TEST_F(Corr, VersionThreeElementConvertsWithEveryStoredValue)
{
    // The rows stand in the stored order, since the converted file is compared line by line.
    // Decimal commas and points are mixed on purpose of the comparison: each text must come out as
    // it went in. The spacing 31 is not what 9 bars in 180 would get, Int(170 / 8) = 21, so a
    // conversion that respaced the row when the width arrived would fail here.
    const std::vector<Stored> rows{
        T("txtTitulo", "x"),       C("CmbRecub", 2),          C("CmbHorm", 3, 6),  C("CmbAcero", 1),
        C("cmbControl", 3),        O("OpTipoMuro(0)", false), O("OpTipoMuro(1)", true),
        T("TxCotaMuro", "24"),     T("TxCotaAncho", "180"),   T("TxCotaAlto", "45"), T("TxtQ(0)", "32,5"),
        T("TxtQ(1)", "-1.5"),      T("TxtQ(2)", "1,8"),       K("Check1", 0),
        Z("UCArmZap(0)", "9", "16", "31"),                    Z("UCArmZap(1)", "6", "10", "16"),
        T("TxtRes1(0)", ""),       T("TxtRes1(1)", ""),
    };
    addElement(*this, rows, "Muro patio", "ZC");
    frmZapCorr& f = window();
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_TRUE(f.PtSeccZap(1)->visible());
    EXPECT_EQ(f.UCArmZap(0)->AnchoZap(), 180.0f);
    EXPECT_EQ(lines(readFile(path("Muro patio.~ZC"))), expectedTabLines(rows, "Muro patio"));
}

TEST_F(Corr, PictureForALook) { grabForALook(window(), "frmZapCorr.png"); }

TEST_F(Comb, StoredControlsFollowTheStoredControlOrder)
{
    // TxtQ(3,2) puts index 3 before index 2, and the order inside the brackets counts.
    // TxtRes1(0..2) is a range of three, which brings the list to 28.
    const QStringList order = expandOrder(QStringLiteral(
        "txtTitulo T | CmbRecub C | CmbHorm C | CmbAcero C | cmbControl C | TxCota(0,1) T | TxCota(2,3) T | "
        "TxCota(4) T | TxCota(5) T | TxCota(6) T | TxCota(7) T | TxCota(8) T | TxCota(9) T | TxtQ(0,1) T | "
        "TxtQ(3,2) T | TxtQ(4) T | Check1 K | UCArmZap(0) Z | UCArmZap(1) Z | UCArmZap(2) Z | UCArmZap(3) Z | "
        "TxtRes1(0..2) T"));
    ASSERT_EQ(order.size(), 28);
    EXPECT_EQ(frmZapComb::OrdenControles(), order);
    EXPECT_EQ(storedOrder(window()), order);
}

TEST_F(Comb, LoadShowsTheChainTotalAndNoMomentArrows)
{
    Separator comma(",");
    frmZapComb& f = window();
    EXPECT_EQ(f.TxCota(8)->text(), "170");
    EXPECT_EQ(f.TxtQ(4)->text(), "2,50");
    for (auto* img : {f.ImgMto1mas.get(), f.ImgMto1menos.get(), f.ImgMto2mas.get(), f.ImgMto2menos.get()})
        EXPECT_FALSE(img->visible());
    EXPECT_TRUE(f.ImgAxil->visible());
    EXPECT_EQ(f.UCArmZap(0)->Separacion(), "14");
    // The transverse row loads with a width of 180, not with the 170 of the chain total. Its 14
    // bars show the difference: Int(170 / 13) is 13, where a width of 170 would give Int(160 / 13)
    // = 12.
    EXPECT_EQ(f.UCArmZap(1)->NumBarras(), "14");
    EXPECT_EQ(f.UCArmZap(1)->Separacion(), "13");
    EXPECT_EQ(f.UCArmZap(1)->AnchoZap(), 180.0f);
}

TEST_F(Comb, ChainTotalAndGapStayConsistent)
{
    frmZapComb& f = window();
    f.TxCota(4)->setText("50");
    EXPECT_EQ(f.TxCota(8)->text(), "180");
    EXPECT_EQ(f.TxCota(5)->text(), "30");
    EXPECT_EQ(f.UCArmZap(1)->AnchoZap(), 180.0f);
    // Back to the loaded overhang, so that the parts other than the gap add up to 140 again, the
    // sum the steps below start from.
    f.TxCota(4)->setText("40");
    // The steps run in order on one window, each from the state the last one left. A typed total
    // moves the gap: 200 - 140 = 60, then 120 - 140 = -20. A typed part moves the total and leaves
    // the gap: with 50 in box 4 the others make 150, and 150 - 20 = 130. An empty total counts as
    // 0, so the gap becomes 0 - 112.5.
    struct Step {
        int box;
        const char* text;
        const char* total;
        const char* gap;
        float transverse;   // width of both transverse rows afterwards
    } steps[] = {
        {8, "200", "200", "60", 200},     // the total: the gap and the transverse rows follow
        {8, "120", "120", "-20", 120},    // shorter than the other parts: a negative gap
        {4, "50", "130", "-20", 130},     // a part of the chain: the total and the rows follow
        {5, "0", "150", "0", 150},        // a gap of 0 is accepted
        {4, "12.5", "112.5", "0", 112.5},
        {1, "45", "112.5", "0", 112.5},   // a side across changes nothing
        {8, "", "", "-112.5", 0},
    };
    for (const Step& s : steps) {
        f.TxCota(s.box)->setText(QString::fromLatin1(s.text));
        SCOPED_TRACE(s.text);
        EXPECT_EQ(f.TxCota(8)->text(), s.total);
        EXPECT_EQ(f.TxCota(5)->text(), s.gap);
        EXPECT_EQ(f.UCArmZap(1)->AnchoZap(), s.transverse);
        EXPECT_EQ(f.UCArmZap(3)->AnchoZap(), s.transverse);
    }
    // Box 9 is the width across and feeds only rows 0 and 2. Row 1 keeps the 0 that the empty
    // total of the last step gave it.
    f.TxCota(9)->setText("130");
    EXPECT_EQ(f.UCArmZap(0)->AnchoZap(), 130.0f);
    EXPECT_EQ(f.UCArmZap(2)->AnchoZap(), 130.0f);
    EXPECT_EQ(f.UCArmZap(1)->AnchoZap(), 0.0f);
}

TEST_F(Comb, TransverseRowsOfAStoredFootingFollowItsChainLikeTypedFresh)
{
    // Each call resets the forms, so no edit from an earlier row carries over. The element file is
    // written before the window is fetched, so that index 0 of List1 can select it.
    const auto pick = [this]() -> platform::Form& {
        platform::Forms::reset();
        testsupport::putExampleElement(project.path(), "ZB-3-4", "ZB");
        frmZapComb& f = window();
        f.List1->setListIndex(0);
        return f;
    };
    // TxCota(8) is not among the names: it is the sum of the chain, and typing it would change the
    // gap. The pickers come after the lengths, because a length entered later would respace them.
    const testsupport::TypedFresh steps{
        pick,
        [this]() -> platform::Form& {
            platform::Forms::reset();
            return window();
        },
        {"txtTitulo", "CmbRecub", "CmbHorm", "CmbAcero", "cmbControl", "TxCota(0)", "TxCota(1)", "TxCota(2)",
         "TxCota(3)", "TxCota(4)", "TxCota(5)", "TxCota(6)", "TxCota(7)", "TxCota(9)", "TxtQ(0)", "TxtQ(1)",
         "TxtQ(3)", "TxtQ(2)", "Check1", "TxtQ(4)", "UCArmZap(0)", "UCArmZap(1)", "UCArmZap(2)", "UCArmZap(3)"},
        [](platform::Form& f) { static_cast<frmZapComb&>(f).CmdCalcular_Click(); }};
    // The box and the pointer are captured by value, as the returned function outlives this call;
    // the texts are string literals, so the pointer stays valid. The cast holds because both
    // functions in steps return a frmZapComb.
    auto edit = [](int box, const char* text) {
        return [box, text](platform::Form& f) { static_cast<frmZapComb&>(f).TxCota(box)->setText(text); };
    };
    // Each row changes one part of a chain that starts at 30 + 40 + 35 + 60 + 40 = 205, so the
    // totals become 265, 265, 145, 220 and 195.
    const testsupport::FollowRow rows[] = {
        {"left overhang 40 -> 100", edit(4, "100")},
        {"right overhang 40 -> 100", edit(6, "100")},
        {"clear gap 60 -> 0", edit(5, "0")},
        {"column 1 along 30 -> 45", edit(0, "45")},
        {"column 2 along 35 -> 25", edit(2, "25")},
    };
    for (const testsupport::FollowRow& row : rows)
        testsupport::expectFollowsLikeTypedFresh(steps, row);

    // Both overhangs: 15 bars over 325 cm.
    frmZapComb& f = static_cast<frmZapComb&>(pick());
    // 15 bars over 205 give Int(195 / 14) = 13. With both overhangs at 100 the total grows by 120
    // to 325, and Int(315 / 14) is 22 with the count still 15.
    ASSERT_EQ(f.UCArmZap(1)->Separacion(), "13");
    f.TxCota(4)->setText("100");
    f.TxCota(6)->setText("100");
    EXPECT_EQ(f.TxCota(8)->text(), "325");
    for (int row : {1, 3}) {
        EXPECT_EQ(f.UCArmZap(row)->NumBarras(), "15");
        EXPECT_EQ(f.UCArmZap(row)->Separacion(), "22");
    }
}

TEST_F(Comb, MomentArrowsFollowTheSignOfEachColumnsMoment)
{
    frmZapComb& f = window();
    // Zero and an empty box both hide the two arrows. The case -0,5 needs the comma read as a
    // decimal sign: a reading that stopped there would give 0 and no arrow. Column 1 ends on a
    // positive moment, which the check after the loop relies on.
    struct Case {
        int box;
        const char* m;
        bool plus, minus;
    } cases[] = {{1, "-5", false, true}, {1, "0", false, false}, {1, "5", true, false},
                 {2, "-0,5", false, true}, {2, "", false, false}, {2, "7", true, false}};
    for (const Case& c : cases) {
        f.TxtQ(c.box)->setText(QString::fromLatin1(c.m));
        platform::Image* plus = c.box == 1 ? f.ImgMto1mas.get() : f.ImgMto2mas.get();
        platform::Image* minus = c.box == 1 ? f.ImgMto1menos.get() : f.ImgMto2menos.get();
        EXPECT_EQ(plus->visible(), c.plus) << c.box << " " << c.m;
        EXPECT_EQ(minus->visible(), c.minus) << c.box << " " << c.m;
    }
    EXPECT_TRUE(f.ImgMto1mas->visible());   // column 1 keeps its own arrow
    // After this save the cover is expected in the shared Calc, whereas the strip window leaves
    // Calc as it found it.
    f.CmdCalcular_Click();
    EXPECT_FLOAT_EQ(controls::Calc.Recubrimiento, 0.05f);
    EXPECT_TRUE(f.lastSaveDone());
}

TEST_F(Comb, VersionThreeElementConvertsWithEveryStoredValue)
{
    // Nothing may be worked out again on the way. The total 210 less the other parts, 160, would
    // make the gap 50, and rows 1 and 3 would be spaced at 18 and 20 instead of the stored 17 and
    // 19.
    const std::vector<Stored> rows{
        T("txtTitulo", "x"), C("CmbRecub", 9), C("CmbHorm", 2, 5), C("CmbAcero", 2), C("cmbControl", 2),
        T("TxCota(0)", "35"), T("TxCota(1)", "40"), T("TxCota(2)", "45"), T("TxCota(3)", "50"),
        T("TxCota(4)", "25"), T("TxCota(5)", "999"),   // a gap the chain does not add up to: kept
        T("TxCota(6)", "55"), T("TxCota(7)", "60"), T("TxCota(8)", "210"), T("TxCota(9)", "140"),
        T("TxtQ(0)", "33"), T("TxtQ(1)", "-2,5"), T("TxtQ(3)", "44"), T("TxtQ(2)", "3"), T("TxtQ(4)", "2.2"),
        K("Check1", 0), Z("UCArmZap(0)", "7", "12", "21"), Z("UCArmZap(1)", "12", "16", "17"),
        Z("UCArmZap(2)", "6", "10", "26"), Z("UCArmZap(3)", "11", "20", "19"), T("TxtRes1(0)", ""),
        T("TxtRes1(1)", ""), T("TxtRes1(2)", ""),
    };
    addElement(*this, rows, "ZC 3-4", "ZB");
    frmZapComb& f = window();
    f.TxCota(4)->setText("80");   // another element on screen first
    ASSERT_TRUE(f.ConvertElement(0));
    // The arrows follow the converted moments, -2,5 for column 1 and 3 for column 2, so the stored
    // texts also reach the drawing.
    EXPECT_TRUE(f.ImgMto1menos->visible());
    EXPECT_TRUE(f.ImgMto2mas->visible());
    EXPECT_EQ(lines(readFile(path("ZC 3-4.~ZB"))), expectedTabLines(rows, "ZC 3-4"));
}

TEST_F(Comb, PictureOfALoadedElementForALook)
{
    frmZapComb& f = window();
    // A freshly loaded window hides all four moment arrows; a positive moment puts one of them in
    // the picture.
    f.TxtQ(1)->setText("3");
    grabForALook(f, "frmZapComb.png");
}
