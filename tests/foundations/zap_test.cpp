// The isolated footing window: control order, defaults, the plan reshape,
// the three cases, units, the "Idem general" stress of every foundation
// window, the storey sums of its main button and the conversion of a
// version-3 element.
#include "foundation_support.h"

#include "core/Messages.h"
#include "foundations/FoundationCalc.h"
#include "foundations/RegisterWindows.h"
#include "foundations/frmZap.h"
#include "support/forms_ShowActive.h"
#include "support/forms_TypeKeys.h"

using namespace foundation_test;
using foundations::frmZap;
using foundations::RectTw;

namespace {

struct Zap : Project {
    frmZap& window() { return platform::Forms::get<frmZap>(); }
};

const char* kOrder =
    "txtTitulo T | CmbRecub C | CmbHorm C | CmbAcero C | cmbControl C | OpPosPil(0..2) O | TxDimZap(0..11) T | "
    "TxPil(0..7) T | TxDist(0) T | TxDist(1) T | TxtQ(0..12) T | Check1 K | chkRiostra K | UCArmZap(0..7) Z | "
    "UCViga(0..3) D | UCCercosViga(0,1) S | TxCota(0) T | TxCota(2) T | TxCota(3,4) T | TxCota(5) T | TxCota(8) T | "
    "TxCota(9) T | TxCota(10) T | TxCota(11,12) T | TxCota(13) T | TxCota(1,6,7) T | TxtRes1(0..5) T";

} // namespace

TEST_F(Zap, StoredControlsFollowTheStoredControlOrder)
{
    const QStringList order = expandOrder(QString::fromLatin1(kOrder));
    ASSERT_EQ(order.size(), 79);
    EXPECT_EQ(frmZap::OrdenControles(), order);
    EXPECT_EQ(storedOrder(window()), order);
}

TEST_F(Zap, LoadShowsTheCentredFootingWithDerivedSpacingsAndCopies)
{
    Separator comma(",");
    frmZap& f = window();
    EXPECT_EQ(f.CmbRecub->text(), "50");
    EXPECT_EQ(f.CmbHorm->listIndex(), 0);
    EXPECT_TRUE(f.OpPosPil(0)->value());
    EXPECT_EQ(f.TxDimZap(2)->text(), "110");
    EXPECT_EQ(f.TxDimZap(3)->text(), "220");
    EXPECT_EQ(f.TxCota(9)->text(), "150");
    EXPECT_EQ(f.TxCota(5)->text(), "110");   // the last side along X copied
    EXPECT_EQ(f.UCArmZap(0)->Separacion(), "20");
    EXPECT_EQ(f.UCArmZap(2)->Separacion(), "14");
    EXPECT_EQ(f.UCArmZap(3)->Separacion(), "30");
    EXPECT_EQ(f.UCArmZap(3)->NumBarras(), "8");
    EXPECT_EQ(f.UCArmZap(3)->Diametro(), "12 ");
    EXPECT_EQ(f.UCViga(0)->NumBarras(), "4");
    EXPECT_EQ(f.UCCercosViga(1)->Separacion(), "15");
    EXPECT_EQ(f.TxtQ(0)->text(), "40");
    EXPECT_EQ(f.TxtQ(6)->text(), "25");
    EXPECT_EQ(f.TxtQ(12)->text(), "2,50");   // the project's 25 t/m2 in kg/cm2, regional separator
    EXPECT_FALSE(f.TxtQ(12)->enabled());
    EXPECT_EQ(f.txtTitulo->text(), "Zapata Aislada 01");
    // The edge footing, 110 by 220, is drawn narrower and taller; the others as designed.
    EXPECT_EQ(f.plano().at("ShZap(2)"), (RectTw{435, 2450, 865, 1145}));
    EXPECT_EQ(f.plano().at("ShZap(3)"), (RectTw{3255, 2482, 1080, 1080}));
    EXPECT_EQ(f.plano().at("ShZap(0)"), (RectTw{435, 405, 1000, 1000}));
    EXPECT_FALSE(f.CmdCalcular->enabled());
    EXPECT_TRUE(ui.prompts().empty());
}

TEST(ZapReshape, SidesFivePercentApartReshapeEachFootingAboutItsColumn)
{
    using foundations::Encaje;
    using foundations::ReformaZapata;
    const RectTw c{3255, 2482, 1080, 1080}, e{435, 2520, 1005, 1005}, k{435, 405, 1000, 1000};
    struct Case {
        RectTw design;
        Encaje encaje;
        double x, y;
        std::optional<RectTw> drawn;
    } cases[] = {
        {c, Encaje::Centro, 105, 100, RectTw{3185, 2552, 1220, 940}},   // ratio exactly 1.05
        {c, Encaje::Centro, 95, 100, RectTw{3325, 2412, 940, 1220}},    // ratio exactly 0.95
        {c, Encaje::Centro, 100, 104, c},                               // near-equal sides
        {e, Encaje::Borde, 105, 100, RectTw{435, 2590, 1145, 865}},
        {e, Encaje::Borde, 95, 100, RectTw{435, 2450, 865, 1145}},
        {k, Encaje::Esquina, 200, 100, RectTw{435, 405, 1140, 860}},
        {k, Encaje::Esquina, 100, 200, RectTw{435, 405, 860, 1140}},
        {c, Encaje::Centro, 0, 100, std::nullopt},
        {c, Encaje::Centro, 100, -5, std::nullopt},
    };
    for (const Case& t : cases)
        EXPECT_EQ(ReformaZapata(t.design, t.encaje, t.x, t.y), t.drawn) << t.x << " x " << t.y;
}

TEST_F(Zap, SideBoxesReshapeTheCentredFootingAndAnEmptySideLeavesIt)
{
    frmZap& f = window();
    f.TxDimZap(0)->setText("105");
    f.TxDimZap(1)->setText("100");
    EXPECT_EQ(f.plano().at("ShZap(3)"), (RectTw{3185, 2552, 1220, 940}));
    EXPECT_EQ(f.TxCota(9)->text(), "105");
    const QString section = f.TxCota(10)->text();
    f.TxDimZap(1)->setText("");
    EXPECT_EQ(f.plano().at("ShZap(3)"), (RectTw{3185, 2552, 1220, 940}));
    f.TxDimZap(1)->setText("0");
    EXPECT_EQ(f.plano().at("ShZap(3)"), (RectTw{3185, 2552, 1220, 940}));
    EXPECT_EQ(f.TxCota(10)->text(), section);   // a side along Y copies nothing
    EXPECT_EQ(f.UCArmZap(1)->AnchoZap(), 0.0f);   // a width of 0 reaches the picker
    f.TxDist(1)->setText("750");
    EXPECT_EQ(f.TxCota(2)->text(), "600");
    f.TxDist(0)->setText("650");
    EXPECT_EQ(f.TxCota(2)->text(), "650");
    f.TxPil(4)->setText("35");
    EXPECT_EQ(f.TxCota(0)->text(), "35");
}

TEST_F(Zap, EachCaseShowsOnlyItsInputs)
{
    frmZap& f = window();
    using platform::Control;
    auto shown = [](auto& array, int first, int last) {
        QList<int> out;
        for (int i = first; i <= last; ++i)
            if (array(i)->visible())
                out << i;
        return out;
    };
    struct Expect {
        QList<int> panels, rows, sides, depth, columns;
        bool centred, yBeam, xDist, yDist, xResults, yResults;
    } expect[3] = {
        {{0}, {0, 1}, {0, 1, 8}, {0}, {0, 1}, true, true, false, false, false, false},
        {{0, 1}, {2, 3}, {2, 3, 9}, {1}, {2, 3}, false, false, true, false, true, false},
        {{1, 2, 3}, {4, 5}, {4, 5, 10}, {2}, {4, 5}, false, true, true, true, true, true},
    };
    bool yBeamBefore = true;
    for (int p : {2, 0, 2, 1, 0, 2}) {
        f.OpPosPil(p)->setValue(true);
        Expect e = expect[p];
        if (p == 0)
            e.yBeam = yBeamBefore;   // the centred case leaves them as they were
        yBeamBefore = e.yBeam;
        SCOPED_TRACE(p);
        EXPECT_EQ(shown(f.PtCargas, 0, 3), e.panels);
        EXPECT_EQ(shown(f.UCArmZap, 0, 7), e.rows);
        EXPECT_EQ(shown(f.LbArm, 0, 7), e.rows);
        EXPECT_EQ(shown(f.TxDimZap, 0, 11), e.sides);
        EXPECT_EQ(shown(f.LbH, 0, 3), e.depth);
        EXPECT_EQ(shown(f.TxPil, 0, 7), e.columns);
        EXPECT_EQ(f.PtSeccZap(0)->visible(), e.centred);
        EXPECT_EQ(f.PtSeccZap(1)->visible(), !e.centred);
        for (Control* c : {static_cast<Control*>(f.PtVigCent), static_cast<Control*>(f.UCViga(2)),
                           static_cast<Control*>(f.UCViga(3)), static_cast<Control*>(f.UCCercosViga(1)),
                           static_cast<Control*>(f.Lbcer)})
            EXPECT_EQ(c->visible(), e.yBeam);
        EXPECT_EQ(shown(f.LnCota, 0, 4).size(), e.xDist ? 5 : 0);
        EXPECT_EQ(f.TxDist(0)->visible(), e.xDist);
        EXPECT_EQ(f.LbDist(0)->visible(), e.xDist);
        EXPECT_EQ(shown(f.LnCota, 5, 9).size(), e.yDist ? 5 : 0);
        EXPECT_EQ(f.TxDist(1)->visible(), e.yDist);
        EXPECT_EQ(f.LblRes3(0)->visible(), e.xResults);
        EXPECT_EQ(f.TxtRes1(3)->visible(), e.xResults);
        EXPECT_EQ(f.LblRes3(1)->visible(), e.yResults);
        EXPECT_EQ(f.TxtRes1(5)->visible(), e.yResults);
        EXPECT_FALSE(f.chkRiostra->visible());
    }
    // The edge and corner cases copy their column, side and depth into the section.
    f.TxPil(2)->setText("45");
    f.OpPosPil(1)->setValue(true);
    EXPECT_EQ(f.TxCota(0)->text(), "45");
    EXPECT_EQ(f.TxCota(5)->text(), "110");
    EXPECT_EQ(f.TxCota(13)->text(), "50");
}

// Every foundation window's "Idem general": ticked again by the user, the
// soil-stress box shows the project's stress as a fresh window does, in its
// units and format; a stored element keeps its stored stress.
TEST_F(Zap, IdemGeneralBringsBackTheProjectsStressInEveryWindow)
{
    Separator comma(",");
    const struct Case {
        const char* form;
        int k;
        const char *example, *code;   // a stored element with the check ticked
    } cases[] = {
        {"frmZap", 12, nullptr, nullptr},       {"frmZapCorr", 2, "ZC-1", "ZC"},
        {"frmZapComb", 4, "ZB-3-4", "ZB"},      {"frmMuroH", 2, "MS-1", "ZM"},
        {"frmMuroAnclado", 2, "MA-1", "ZR"},    {"frmMuroCont", 2, "MC-1", "ZO"},
    };
    foundations::registerFoundationWindows();
    for (const Case& c : cases)
        if (c.example)
            testsupport::putExampleElement(project.path(), QString::fromLatin1(c.example), QString::fromLatin1(c.code));
    for (int system : {1, 0})
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, system %2").arg(QLatin1String(c.form)).arg(system).toStdString());
            platform::Forms::reset();
            core::Units.SistUnidades = system;
            auto* f = dynamic_cast<controls::ElementForm*>(platform::Forms::instance(QString::fromLatin1(c.form)));
            ASSERT_NE(f, nullptr);
            f->ensureLoaded();
            auto& check = static_cast<platform::CheckBox&>(f->control(QStringLiteral("Check1")));
            auto& box = static_cast<platform::TextBox&>(f->control(QStringLiteral("TxtQ"), c.k));
            const QString fresh = box.text();
            ASSERT_NE(fresh, "3");
            check.setValue(0);
            EXPECT_TRUE(box.enabled());
            box.setText("3");
            check.setValue(1);
            EXPECT_FALSE(box.enabled());
            EXPECT_EQ(box.text(), fresh);
            if (!c.example)
                continue;
            check.setValue(0);
            f->List1->setListIndex(0);
            EXPECT_EQ(check.value(), 1);
            EXPECT_EQ(box.text(), "2.00");
        }
}

TEST_F(Zap, SiProjectShowsLoadsTimesTenAndTheStressInNewtonPerSquareMillimetre)
{
    core::Units.SistUnidades = 0;
    frmZap& f = window();
    EXPECT_EQ(f.TxtQ(0)->text(), "400");
    EXPECT_EQ(f.TxtQ(6)->text(), "250");
    EXPECT_EQ(f.TxtQ(12)->text(), "0.25");
    EXPECT_TRUE(f.lbSI(0)->visible());
    EXPECT_FALSE(f.lbST(1)->visible());
}

TEST(StoreySums, RoofToGroundThenBasementsInSinglePrecision)
{
    core::BuildingData d;
    for (int i = 0; i <= 19; ++i) {
        d.PesoPropP[i] = 0.3f + i;
        d.CargaPermP[i] = 0.1f;
        d.TabiqNieveP[i] = 0.1f;
        d.SobrUsoP[i] = 0.2f;
    }
    for (int j = 0; j <= 5; ++j) {
        d.PesoPropS[j] = 100;
        d.CargaPermS[j] = 10;
        d.TabiqNieveS[j] = 1;
        d.SobrUsoS[j] = 1000;
    }
    struct Case {
        int plantas, sotanos;
        float perm, var;
    } cases[] = {
        {1, 0, (0.3f + 0.1f + 0.1f) + (1.3f + 0.1f + 0.1f), 0.2f + 0.2f},          // entries 0 and 1 only
        {1, 2, (0.3f + 0.1f + 0.1f) + (1.3f + 0.1f + 0.1f) + 111 + 111, 0.4f + 2000},  // S rows 1 and 2, never 0
        {0, 0, 0.3f + 0.1f + 0.1f, 0.2f},
        {30, 9, 0, 0},   // counts beyond the building data read only what it holds
    };
    cases[3].perm = 0;
    cases[3].var = 0;
    for (int i = 0; i <= 19; ++i) {
        cases[3].perm += d.PesoPropP[i] + d.CargaPermP[i] + d.TabiqNieveP[i];
        cases[3].var += d.SobrUsoP[i];
    }
    for (int j = 1; j <= 5; ++j) {
        cases[3].perm += 111;
        cases[3].var += 1000;
    }
    for (const Case& c : cases) {
        const auto s = foundations::SumaCargasEdificio(d, c.plantas, c.sotanos);
        EXPECT_FLOAT_EQ(s.CargaPerm, c.perm) << c.plantas << "/" << c.sotanos;
        EXPECT_FLOAT_EQ(s.CargaVar, c.var) << c.plantas << "/" << c.sotanos;
    }
}

// The bars of a side follow its width: one typed in metres ("1,8" for
// 180 cm), an empty or a negative one has no room for eight bars, so no
// spacing (shown empty, stored as the number 0, never negative), and the
// count stands. Typed key by key, the spacing follows
// each key and the count is derived back from it once the width is whole,
// so the width ends as the same width set whole ("18" gives 9 bars at 1 cm,
// as the picker's rule does for eight bars over 18 cm).
TEST_F(Zap, ASideTooNarrowForItsBarsGivesNoSpacingAndATypedSideEndsAsOneSetWhole)
{
    using testsupport::Leave;
    const struct {
        const char* typed;
        Leave leave;
        const char* count;
        const char* spacing;
        const char* spacingWhileTyping;
    } rows[] = {
        {"1,8", Leave::Tab, "8", "", ""},        {"", Leave::Tab, "8", "", ""},
        {"180", Leave::Return, "8", "24", "24"}, {"18", Leave::Tab, "9", "1", "1"},
        {"-150", Leave::Tab, "8", "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        frmZap& f = window();
        ASSERT_TRUE(testsupport::ShowActive(f));
        testsupport::TypeKeys(*f.TxDimZap(0), QString::fromLatin1(r.typed), Leave::Stay);
        EXPECT_EQ(f.UCArmZap(0)->NumBarras(), "8");   // not yet derived
        EXPECT_EQ(f.UCArmZap(0)->Separacion(), r.spacingWhileTyping);
        QTest::keyClick(f.TxDimZap(0)->lineEdit(), r.leave == Leave::Tab ? Qt::Key_Tab : Qt::Key_Return);
        EXPECT_EQ(f.UCArmZap(0)->NumBarras(), r.count);
        EXPECT_EQ(f.UCArmZap(0)->Separacion(), r.spacing);
        f.CmdCalcular_Click();
        ASSERT_TRUE(f.lastSaveDone());
        const QStringList stored{QStringLiteral("UCArmZap(0) [UCZapatas]\t.NumBarras\t") + r.count,
                                 QStringLiteral("\t.Diametro\t12"),
                                 QStringLiteral("\t.Separacion\t") + (*r.spacing ? r.spacing : "0")};
        EXPECT_EQ(pickerLines(lines(readFile(path("Zapata Aislada 01.~ZA"))), "UCArmZap(0)"), stored);
        platform::Forms::reset();

        frmZap& g = window();
        g.TxDimZap(0)->setText(QString::fromLatin1(r.typed));
        EXPECT_EQ(g.UCArmZap(0)->NumBarras(), r.count);
        EXPECT_EQ(g.UCArmZap(0)->Separacion(), r.spacing);
        platform::Forms::reset();
    }
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(Zap, MainButtonHandsTheBuildingLoadsAndCoverAndSavesEmptyBoxes)
{
    core::Storeys.NumPlantas = 1;
    core::Storeys.NumSotanos = 1;
    core::Datos.PesoPropP = {0.5f, 0.4f, 9};
    core::Datos.SobrUsoP = {0.1f, 0.2f, 9};
    core::Datos.CargaPermS[1] = 0.25f;
    core::Datos.SobrUsoS[1] = 0.5f;
    frmZap& f = window();
    for (int i = 0; i <= 11; ++i)
        f.TxDimZap(i)->setText("");
    f.TxtQ(0)->setText("");
    f.OpPosPil(2)->setValue(true);
    f.CmdCalcular_Click();
    EXPECT_TRUE(f.lastSaveDone());
    EXPECT_FLOAT_EQ(controls::Calc.CargaPerm, 0.5f + 0.4f + 0.25f);
    EXPECT_FLOAT_EQ(controls::Calc.CargaVar, 0.1f + 0.2f + 0.5f);
    EXPECT_FLOAT_EQ(controls::Calc.Recubrimiento, 0.05f);
    EXPECT_TRUE(f.TxtRes1(5)->visible());
    EXPECT_TRUE(QFile::exists(path("Zapata Aislada 01.~ZA")));
    EXPECT_EQ(f.Lbvers->caption(), "vers:  0");
}

namespace {

std::vector<Stored> zapRows()
{
    std::vector<Stored> rows{T("txtTitulo", "x"), C("CmbRecub", 3), C("CmbHorm", 1, 4), C("CmbAcero", 2),
                             C("cmbControl", 1), O("OpPosPil(0)", false), O("OpPosPil(1)", false),
                             O("OpPosPil(2)", true)};
    const char* dims[] = {"160", "140", "120", "230", "180", "185", "90", "95", "55", "60", "65", "70"};
    for (int i = 0; i <= 11; ++i)
        rows.push_back(T(QStringLiteral("TxDimZap(%1)").arg(i), QString::fromLatin1(dims[i])));
    for (int i = 0; i <= 7; ++i)
        rows.push_back(T(QStringLiteral("TxPil(%1)").arg(i), QString::number(31 + i)));
    rows.push_back(T("TxDist(0)", "620"));
    rows.push_back(T("TxDist(1)", "480"));
    for (int i = 0; i <= 11; ++i)
        rows.push_back(T(QStringLiteral("TxtQ(%1)").arg(i), i % 3 == 0 ? QStringLiteral("4%1,5").arg(i) : QString::number(i)));
    rows.push_back(T("TxtQ(12)", "1,75"));
    rows.push_back(K("Check1", 0));
    rows.push_back(K("chkRiostra", 1));   // never shown, still kept
    const char* counts[] = {"7", "9", "6", "10", "11", "5", "4", "3"};
    const char* seps[] = {"21", "15", "19", "22", "13", "40", "25", "33"};
    for (int i = 0; i <= 7; ++i)
        rows.push_back(Z(QStringLiteral("UCArmZap(%1)").arg(i), counts[i], i % 2 ? "16" : "10", seps[i]));
    rows.push_back(D("UCViga(0)", "3", "20"));
    rows.push_back(D("UCViga(1)", "2", "16"));
    rows.push_back(D("UCViga(2)", "5", "25"));
    rows.push_back(D("UCViga(3)", "3", "12"));
    rows.push_back(Z("UCCercosViga(0)", "4", "6", "12", NumDiamSep));
    rows.push_back(Z("UCCercosViga(1)", "2", "10", "18", NumDiamSep));
    const char* cotas[] = {"0", "2", "3", "4", "5", "8", "9", "10", "11", "12", "13", "1", "6", "7"};
    for (const char* c : cotas)
        rows.push_back(T(QStringLiteral("TxCota(%1)").arg(QLatin1String(c)), QStringLiteral("c%1").arg(QLatin1String(c))));
    for (int i = 0; i <= 5; ++i)
        rows.push_back(T(QStringLiteral("TxtRes1(%1)").arg(i), ""));
    return rows;
}

} // namespace

TEST_F(Zap, VersionThreeElementConvertsWithEveryStoredValue)
{
    addElement(*this, zapRows(), "Zapata P-7", "ZA");
    frmZap& f = window();
    // Another element on screen first: its state must not leak into the converted one.
    f.OpPosPil(1)->setValue(true);
    f.TxDimZap(0)->setText("300");
    ASSERT_EQ(f.List1->listCount(), 1);
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(f.Lbvers->caption(), "vers:  3.01");
    EXPECT_TRUE(f.OpPosPil(2)->value());
    EXPECT_TRUE(f.TxDist(1)->visible());
    EXPECT_FALSE(f.PtCargas(0)->visible());
    EXPECT_TRUE(f.TxtQ(12)->enabled());
    // The corner footing 180 by 185 (ratio above 0.95): drawn as designed.
    EXPECT_EQ(f.plano().at("ShZap(0)"), (RectTw{435, 405, 1000, 1000}));
    EXPECT_EQ(f.plano().at("ShZap(2)"), (RectTw{435, 2450, 865, 1145}));
    const QStringList expected = expectedTabLines(zapRows(), "Zapata P-7");
    ASSERT_EQ(expected.size(), 1 + 79 + 10 * 2 + 4);
    EXPECT_EQ(lines(readFile(path("Zapata P-7.~ZA"))), expected);
}

TEST_F(Zap, ShortFileIsReportedAndNotConverted)
{
    QByteArray cut = recordFile(zapRows(), "Corta");
    cut.truncate(cut.indexOf("\"UCArmZap\""));
    writeFile(path("Corta.~ZA"), cut);
    writeFile(path("Corta.lZA"), kListing);
    frmZap& f = window();
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();
    EXPECT_FALSE(f.ConvertElement(0));
    EXPECT_EQ(readFile(path("Corta.~ZA")), cut);
}

TEST_F(Zap, PictureOfALoadedElementForALook)
{
    addElement(*this, zapRows(), "Zapata P-7", "ZA");
    frmZap& f = window();
    f.List1->setListIndex(0);
    grabForALook(f, "frmZap.png");
    f.OpPosPil(0)->setValue(true);
    grabForALook(f, "frmZap-centro.png");
}
