// The plan scheme of the regular-frame beam window: the load table, the
// beam's position and ends, the fitting of the selection, and the plan
// sketch's rules, GUI-free and through the window.
#include "regbeam_fixture.h"

#include "concrete_members/PlanScheme.h"

#include <cmath>

using namespace regbeam_test;
namespace esquema = concrete_members::esquema;

namespace {

constexpr long Selected = 0xC0FFFF;   // RGB(255, 255, 192)

void pick(frmVigRegHorm& f, int button) { f.optViga(button)->setValue(true); }

// What the plan writes into the beam: its five loads and the two slab spans.
struct Written {
    QStringList loads;
    QString left, right;
};

Written written(frmVigRegHorm& f)
{
    Written w;
    for (int k : {1, 2, 3, 5, 6})
        w.loads << f.TxtQ(k)->text();
    w.left = f.TxCota(5)->text();
    w.right = f.TxCota(6)->text();
    return w;
}

} // namespace

TEST(PlanScheme, LoadTableRowsOfTheWorkedExampleAndTheirZeroCases)
{
    struct Case {
        int nf, R;
        double v, A, B, q, p;
        bool computed;
        double w, P;
    };
    // Default plan: v = 1, spans 5, q = 0.8 t/m2, p = 0.8 t/m.
    const Case cases[] = {
        {3, 1, 1, 1, 5, 0.8, 0.8, true, 3.18667, 2.38667},
        {3, 2, 1, 5, 5, 0.8, 0.8, true, 4.41333, 4.41333},
        {1, 1, 1, 1, 5, 0.8, 0.8, true, 3.84, 2.88},
        {1, 2, 1, 5, 5, 0.8, 0.8, true, 2.56, 1.92},
        {2, 2, 1, 5, 5, 0.8, 0.8, true, 4.74667, 4.74667},
        {2, 3, 1, 5, 5, 0.8, 0.8, true, 2.46667, 1.66667},
        {3, 3, 1, 5, 5, 0.8, 0.8, true, 4.0, 4.0},
        // No overhang: every v term goes.
        {1, 1, 0, 0, 5, 0.8, 0.8, true, 2.8, 2.0},
        // A zero span or storey load where a row divides by it: nothing.
        {1, 1, 1, 1, 0, 0.8, 0.8, false, 0, 0},
        {1, 2, 1, 0, 5, 0.8, 0.8, false, 0, 0},
        {3, 2, 1, 0, 5, 0.8, 0.8, false, 0, 0},
        {3, 1, 1, 1, 5, 0.0, 0.8, false, 0, 0},
        {2, 3, 1, 5, 5, 0.0, 0.8, false, 0, 0},
        // Rows that divide by no storey load still give a load.
        {3, 3, 1, 5, 5, 0.0, 0.8, true, 0.0, 4.0},
        // A row the fitting never leaves.
        {1, 3, 1, 5, 5, 0.8, 0.8, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto r = esquema::CargasViga(c.nf, c.R, c.v, c.A, c.B, c.q, c.p);
        ASSERT_EQ(r.has_value(), c.computed) << c.nf << "/" << c.R << " A=" << c.A << " q=" << c.q;
        if (!r)
            continue;
        EXPECT_NEAR(r->w, c.w, 1e-5) << c.nf << "/" << c.R;
        EXPECT_NEAR(r->P, c.P, 1e-5) << c.nf << "/" << c.R;
    }
}

TEST(PlanScheme, PositionFittingAndEnds)
{
    EXPECT_EQ(esquema::PosicionViga(-1), (esquema::Posicion{0, 0, 1}));
    EXPECT_EQ(esquema::PosicionViga(7), (esquema::Posicion{2, 7, 3}));
    struct Fit {
        int selected, np, nf, I, C, R;
    };
    const Fit fits[] = {
        {2, 2, 3, 1, 2, 1},   // "2" frame spans: column 3 moves to 2
        {5, 1, 3, 3, 1, 2},   // "1": to the first column
        {7, 3, 1, 4, 2, 2},   // "1" slab span: row 3 moves to 2
        {8, 1, 1, 3, 1, 2},   // both
        {8, 4, 3, 8, 3, 3},   // more spans than buttons: nothing moves
    };
    for (const Fit& c : fits)
        EXPECT_EQ(esquema::AjustaPosicion(esquema::PosicionViga(c.selected), c.np, c.nf),
                  (esquema::Posicion{c.C, c.I, c.R}))
            << c.selected;
    struct End {
        int C, np;
        double left, right;
        int izq, der;
    };
    const End ends[] = {
        {1, 4, 1.1, 1.1, 2, 1}, {1, 4, 0, 1.1, 0, 1}, {2, 4, 0, 0, 1, 1},
        {3, 3, 0, 0, 1, 0},     {3, 3, 0, 0.8, 1, 2}, {1, 1, 0, 0.8, 0, 2},
    };
    for (const End& e : ends)
        EXPECT_EQ(esquema::ExtremosViga(e.C, e.np, e.left, e.right), (esquema::Extremos{e.izq, e.der}))
            << e.C << "/" << e.np;
    EXPECT_FALSE(esquema::CuentasValidas(esquema::TramosPortico(-1), 3));
    EXPECT_FALSE(esquema::CuentasValidas(4, esquema::TramosForjado(-1)));
}

TEST_F(RegBeamWindow, WorkedExampleRowsInTechnicalAndSiUnits)
{
    struct Case {
        int system, slabEntry, button;
        const char *q1, *q2, *P;
    };
    // Storey 1: q = 0.8 t/m2, enclosure 800 kg/m; the default plan.
    const Case cases[] = {
        {1, 0, 0, "3.19", "3", "2"}, {1, 0, 4, "4.41", "4", "4"}, {1, 2, 0, "3.84", "4", "3"},
        {1, 2, 3, "2.56", "3", "2"}, {1, 1, 4, "4.75", "5", "5"}, {1, 1, 6, "2.47", "2", "2"},
        {1, 0, 6, "4.00", "4", "4"}, {0, 0, 0, "31.87", "32", "24"},
    };
    for (const Case& c : cases) {
        if (core::Units.SistUnidades != c.system) {
            platform::Forms::reset();
            core::Units.SistUnidades = std::int16_t(c.system);
        }
        frmVigRegHorm& f = window();
        f.CmbPlanta->setListIndex(1);
        EXPECT_EQ(f.TxtQ(7)->text(), c.system == 1 ? "800" : "8.0");
        f.cmbTrForj->setListIndex(c.slabEntry);
        pick(f, c.button);
        const QString row = QStringLiteral("units %1, slab entry %2, button %3").arg(c.system).arg(c.slabEntry).arg(c.button);
        EXPECT_EQ(f.TxtQ(1)->text(), c.q1) << row.toStdString();
        EXPECT_EQ(f.TxtQ(2)->text(), c.q2) << row.toStdString();
        EXPECT_EQ(f.TxtQ(3)->text(), c.q2) << row.toStdString();
        EXPECT_EQ(f.TxtQ(5)->text(), c.P) << row.toStdString();
        EXPECT_EQ(f.TxtQ(6)->text(), c.P) << row.toStdString();
    }
}

TEST_F(RegBeamWindow, DefaultPlanGivesSpanCantileversEndsAndSlabSpans)
{
    frmVigRegHorm& f = window();
    EXPECT_EQ(f.cmbTrPort->text(), ">3");
    EXPECT_EQ(f.cmbTrForj->text(), ">2");
    EXPECT_TRUE(f.optViga(0)->value());
    EXPECT_EQ(f.TxCota(0)->text(), "1.10");
    EXPECT_EQ(f.TxCota(1)->text(), "6.00");
    EXPECT_FALSE(f.txtCotHz(5)->visible());
    EXPECT_EQ(f.TxCota(4)->text(), "1.10");   // copied although its box is hidden
    EXPECT_EQ(f.ChVigIzq->value(), 2);
    EXPECT_EQ(f.ChVigDer->value(), 1);
    EXPECT_TRUE(f.TxCota(0)->visible());      // the left cantilever is drawn
    EXPECT_FALSE(f.TxCota(4)->visible());
    EXPECT_EQ(f.ColorBoton(0), Selected);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(f.ColorBoton(i), platform::RGB(163, 185, 155)) << i;

    // Another beam: its slab spans for transverse bending, in the shortest form.
    f.txtCotVert(2)->setText(QStringLiteral("4.50"));
    pick(f, 4);
    EXPECT_EQ(f.TxCota(5)->text(), "5");
    EXPECT_EQ(f.TxCota(6)->text(), "4.5");
    EXPECT_EQ(f.ChVigIzq->value(), 1);
    EXPECT_EQ(f.TxCota(1)->text(), "6.00");
    f.txtCotVert(1)->setText(QStringLiteral("5,25"));
    EXPECT_EQ(f.TxCota(5)->text(), "5.25");
}

TEST_F(RegBeamWindow, SelectionFitsWhenSpansAreReduced)
{
    frmVigRegHorm& f = window();
    f.CmbPlanta->setListIndex(1);
    pick(f, 8);
    f.cmbTrPort->setListIndex(2);            // "2" frame spans
    EXPECT_TRUE(f.optViga(7)->value());
    EXPECT_EQ(f.TxCota(1)->text(), f.txtCotHz(2)->text());
    f.cmbTrPort->setListIndex(3);            // "1"
    EXPECT_TRUE(f.optViga(6)->value());
    EXPECT_EQ(f.ChVigIzq->value(), 2);
    EXPECT_EQ(f.ChVigDer->value(), 2);       // the single span ends on the right cantilever

    f.cmbTrForj->setListIndex(2);            // "1" slab span: up one row
    EXPECT_TRUE(f.optViga(3)->value());
    EXPECT_EQ(f.TxtQ(1)->text(), "2.56");    // the far edge frame of the single span
    EXPECT_EQ(f.TxCota(5)->text(), "5");
    EXPECT_EQ(f.ColorBoton(3), Selected);
    EXPECT_EQ(f.ColorBoton(6), platform::RGB(163, 185, 155));

    // Three frame spans, a third-column beam: the right end follows the
    // right cantilever; with more spans it is always continuous.
    f.cmbTrPort->setListIndex(1);
    pick(f, 2);
    EXPECT_EQ(f.ChVigDer->value(), 2);
    f.txtCotHz(5)->setText(QStringLiteral("0"));
    EXPECT_EQ(f.ChVigDer->value(), 0);
    EXPECT_TRUE(f.ShVigDer->visible());
    f.cmbTrPort->setListIndex(0);
    EXPECT_EQ(f.ChVigDer->value(), 1);
    // A first-column beam without left cantilever ends there.
    f.txtCotHz(0)->setText(QStringLiteral("0"));
    pick(f, 0);
    EXPECT_EQ(f.ChVigIzq->value(), 0);
    pick(f, 1);
    EXPECT_EQ(f.ChVigIzq->value(), 1);
}

TEST_F(RegBeamWindow, ZeroOverhangSpanOrLoadNeverFails)
{
    frmVigRegHorm& f = window();
    // The roof of a project without loads: q = 0, the loads stay as designed.
    EXPECT_EQ(f.TxtQ(1)->text(), "2.1");
    EXPECT_EQ(f.TxtQ(5)->text(), "4");

    f.CmbPlanta->setListIndex(1);
    f.cmbTrForj->setListIndex(2);            // one slab span, edge frame
    f.txtCotVert(0)->setText(QStringLiteral("0"));
    EXPECT_EQ(f.TxtQ(1)->text(), "2.80");    // q B / 2 + p
    EXPECT_EQ(f.TxtQ(5)->text(), "2");       // p B / 2
    EXPECT_FALSE(f.Shape7->visible());
    EXPECT_FALSE(f.LcotV(0)->visible());
    EXPECT_TRUE(f.Shape1->visible());

    // A slab span of 0 divides nothing: the loads stay.
    f.txtCotVert(1)->setText(QStringLiteral("0"));
    EXPECT_EQ(f.TxtQ(1)->text(), "2.80");
    f.txtCotVert(1)->setText(QStringLiteral("abc"));
    EXPECT_EQ(f.TxtQ(1)->text(), "2.80");
    f.txtCotVert(1)->setText(QStringLiteral("5"));
    EXPECT_EQ(f.TxtQ(1)->text(), "2.80");
    f.txtCotVert(0)->setText(QStringLiteral("1"));
    EXPECT_EQ(f.TxtQ(1)->text(), "3.84");
}

TEST_F(RegBeamWindow, SketchRulesPlaceTheCoverPanelsAndShowTheEdges)
{
    frmVigRegHorm& f = window();
    struct Frames {
        int entry;
        double panel;
        bool continues;
    };
    for (const Frames& c : {Frames{3, 1830, false}, Frames{2, 2625, false}, Frames{1, 3405, false},
                            Frames{0, 3885, true}}) {
        f.cmbTrPort->setListIndex(c.entry);
        EXPECT_EQ(f.Picture2->left(), c.panel) << c.entry;
        EXPECT_EQ(f.txtCotHz(5)->visible(), !c.continues) << c.entry;
        EXPECT_EQ(f.LForj(4)->borderStyle, c.continues ? 3 : 1) << c.entry;
        EXPECT_EQ(f.LForj(2)->borderColor, c.continues ? platform::RGB(255, 255, 0) : 0) << c.entry;
        // With more than three spans no right cantilever is drawn.
        EXPECT_EQ(f.Shape6->visible(), !c.continues) << c.entry;
        EXPECT_EQ(f.LForj(4)->x1(), c.continues ? 1 : 300) << c.entry;
    }
    struct Slabs {
        int entry;
        double panel;
        bool line;
    };
    for (const Slabs& c : {Slabs{2, 1455, false}, Slabs{1, 2145, false}, Slabs{0, 2490, true}}) {
        f.cmbTrForj->setListIndex(c.entry);
        EXPECT_EQ(f.Picture3->top(), c.panel) << c.entry;
        EXPECT_EQ(f.LineHoriz->visible(), c.line) << c.entry;
    }

    // One frame span without cantilevers.
    f.cmbTrPort->setListIndex(3);
    f.txtCotHz(0)->setText(QStringLiteral("0"));
    f.txtCotHz(5)->setText(QStringLiteral("0"));
    EXPECT_EQ(f.Picture2->left(), 1830);
    EXPECT_EQ(f.Shape1->left(), 840);
    EXPECT_EQ(f.LForj(0)->x1(), 840);
    EXPECT_EQ(f.LForj(8)->x2(), 840);
    EXPECT_FALSE(f.LVueloI(0)->visible());
    EXPECT_FALSE(f.LcotH(8)->visible());
    EXPECT_EQ(f.LForj(2)->x1(), 1);
    EXPECT_EQ(f.LForj(3)->x1(), 1);
    EXPECT_EQ(f.Shape8->width(), 0);
    EXPECT_FALSE(f.LVueloD(6)->visible());
    f.txtCotHz(0)->setText(QStringLiteral("1.5"));
    EXPECT_EQ(f.Shape7->left(), 555);
    EXPECT_TRUE(f.LVueloI(5)->visible());
}

// A value typed over a load or a slab span the plan computes stays through
// an edit of a box it is not computed from, and is replaced, as the plan
// writes it for the same edit, by an edit of one of its own inputs: the
// loads follow the storey, the enclosure, the overhang, the two strips
// beside the beam, the slab-span count and the row; each slab span its own
// strip and the row. The beam is the first of the edge frame.
TEST_F(RegBeamWindow, TypedLoadsAndSlabSpansAreReplacedOnlyByTheirOwnInputs)
{
    core::Datos.PesoPropP[2] = 0.4f;   // storey 2: other loads than storey 1
    core::Datos.SobrUsoP[2] = 0.3f;
    using Edit = void (*)(frmVigRegHorm&);
    struct Row {
        const char* what;
        Edit edit;
        bool loads, left, right;   // replaced
    };
    const Row rows[] = {
        {"the left cantilever", [](frmVigRegHorm& f) { f.txtCotHz(0)->setText(QStringLiteral("1.50")); }, false,
         false, false},
        {"the beam's own span", [](frmVigRegHorm& f) { f.txtCotHz(1)->setText(QStringLiteral("6.50")); }, false,
         false, false},
        {"another frame span", [](frmVigRegHorm& f) { f.txtCotHz(2)->setText(QStringLiteral("7.00")); }, false,
         false, false},
        {"the frame-span count", [](frmVigRegHorm& f) { f.cmbTrPort->setListIndex(1); }, false, false, false},
        {"another beam of the row", [](frmVigRegHorm& f) { pick(f, 1); }, false, false, false},
        {"a slab strip not beside the beam", [](frmVigRegHorm& f) { f.txtCotVert(2)->setText(QStringLiteral("4.00")); },
         false, false, false},
        {"the storey", [](frmVigRegHorm& f) { f.CmbPlanta->setListIndex(2); }, true, false, false},
        {"the enclosure", [](frmVigRegHorm& f) { f.TxtQ(7)->setText(QStringLiteral("900")); }, true, false, false},
        {"the overhang", [](frmVigRegHorm& f) { f.txtCotVert(0)->setText(QStringLiteral("1.50")); }, true, true,
         false},
        {"the strip beyond the beam", [](frmVigRegHorm& f) { f.txtCotVert(1)->setText(QStringLiteral("5.50")); },
         true, false, true},
        {"the slab-span count", [](frmVigRegHorm& f) { f.cmbTrForj->setListIndex(1); }, true, false, false},
        {"the row", [](frmVigRegHorm& f) { pick(f, 3); }, true, true, true},
    };
    auto open = [this]() -> frmVigRegHorm& {
        platform::Forms::release(QStringLiteral("frmVigRegHorm"));
        frmVigRegHorm& f = window();
        f.CmbPlanta->setListIndex(1);
        return f;
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        frmVigRegHorm& plain = open();
        r.edit(plain);
        const Written plan = written(plain);

        frmVigRegHorm& f = open();
        f.TxtQ(1)->setText(QStringLiteral("5.00"));
        for (int k : {2, 3})
            f.TxtQ(k)->setText(QStringLiteral("5"));
        for (int k : {5, 6})
            f.TxtQ(k)->setText(QStringLiteral("9"));
        f.TxCota(5)->setText(QStringLiteral("7"));
        f.TxCota(6)->setText(QStringLiteral("8"));
        const Written typed = written(f);
        r.edit(f);
        const Written now = written(f);
        EXPECT_EQ(now.loads, r.loads ? plan.loads : typed.loads);
        EXPECT_EQ(now.left, r.left ? plan.left : typed.left);
        EXPECT_EQ(now.right, r.right ? plan.right : typed.right);
    }
    EXPECT_TRUE(ui.prompts().empty());
}

// Another window's main button rewrites the shared storey loads: the plan
// goes on with those of the storey this window shows.
TEST_F(RegBeamWindow, LoadsFollowTheWindowsOwnStoreyWhateverTheSharedValuesHold)
{
    frmVigRegHorm& f = window();
    f.CmbPlanta->setListIndex(1);
    f.TxtQ(1)->setText(QStringLiteral("5.00"));
    controls::Calc.CargaPerm = 2.0f;
    controls::Calc.CargaVar = 1.0f;
    f.txtCotHz(0)->setText(QStringLiteral("1.50"));
    EXPECT_EQ(f.TxtQ(1)->text(), "5.00");
    f.txtCotVert(0)->setText(QStringLiteral("0"));
    EXPECT_EQ(f.TxtQ(1)->text(), "2.47");   // q B / 2 - q B / 12 + p with storey 1's q = 0.8, not 3
}
