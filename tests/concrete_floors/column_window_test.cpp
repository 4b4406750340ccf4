// The concrete column window's own inputs: control order, the fresh window in
// technical and SI units, storey changes, span edits, position choices, the
// enclosure box and the section.
#include "floors_fixture.h"

#include "concrete_floors/frmPilHorm.h"
#include "core/projectfiles/ProjectFiles.h"
#include "support/element_TypedFresh.h"
#include "support/example_Project.h"
#include "support/forms_ShowActive.h"
#include "support/forms_TypeKeys.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

using concrete_floors::frmPilHorm;
using namespace floors_test;
using platform::Control;

namespace {

// The stored controls of the window, as its element file lists them.
const QStringList kFileOrder = {
    "CmbPlanta",     "CmbRecub",      "CmbControl",    "CmbAcero",    "CmbHorm",     "TxtRes1",       "TxtRes2",
    "TxtRes3",       "txtW",          "LePil(0)",      "LePil(1)",    "LePil(2)",    "LePil(3)",      "LePil(4)",
    "LePil(5)",      "LePil(6)",      "LePil(7)",      "LePil(8)",    "LePil(9)",    "LePil(10)",     "LePil(11)",
    "CmbForma",      "cmbesviada",    "OpPosPil(2)",   "OpPosPil(1)", "OpPosPil(0)", "txtTitulo",     "UCArmPilar(1)",
    "UCArmPilar(3)", "UCArmPilar(2)", "UCArmPilar(4)", "ChPil(4)",    "ChPil(3)",    "txtTramo(4)",   "txtTramo(3)",
    "UCCercos",      "txtTramo(0)",   "UCArmPilar(0)", "UCNumDiamSep1", "LePil(12)", "TxtQ(2)",       "TxtQ(1)",
    "TxtQ(3)",       "TxtQ(0)",       "ChPilSup",
};


using ColumnWindow = FloorsWindow<frmPilHorm>;

QStringList forces(frmPilHorm& f) { return {f.TxtQ(3)->text(), f.TxtQ(1)->text(), f.TxtQ(2)->text()}; }

// The example project's building with its column P-3, an edge column of
// the second level carrying the floors above it.
struct ExampleColumn : ColumnWindow {
    ExampleColumn()
    {
        testsupport::shareExampleBuildingData();
        testsupport::putExampleElement(project.path(), QStringLiteral("P-3"), QStringLiteral("HP"));
    }
    frmPilHorm& picked()
    {
        platform::Forms::release(QStringLiteral("frmPilHorm"));
        frmPilHorm& f = window();
        f.List1->setListIndex(0);
        return f;
    }
};

frmPilHorm& column(platform::Form& f) { return static_cast<frmPilHorm&>(f); }

// Where a label's caption stands, in its container's coordinates.
QRect captionRect(Control& c)
{
    auto* l = qobject_cast<QLabel*>(c.widget());
    const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return QFontMetrics(l->font()).boundingRect(l->contentsRect(), flags, l->text()).translated(l->pos());
}

} // namespace

TEST_F(ColumnWindow, StoredControlsFollowTheFileOrder)
{
    ASSERT_EQ(kFileOrder.size(), 45);
    EXPECT_EQ(frmPilHorm::OrdenControles(), kFileOrder);
    EXPECT_EQ(createdStored(window()), kFileOrder);
}

TEST_F(ColumnWindow, FreshWindowShowsTheTopColumnUnderTheRoof)
{
    frmPilHorm& f = window();
    EXPECT_EQ(f.caption(), "Pilares de Hormigón Armado");
    ASSERT_EQ(f.CmbPlanta->listCount(), 5);   // levels 1 .. 5: no roof entry
    EXPECT_EQ(f.CmbPlanta->list(0), "M1 2");
    EXPECT_EQ(f.CmbPlanta->list(2), "M2");
    EXPECT_EQ(f.CmbPlanta->list(3), "M3-1");
    EXPECT_EQ(f.CmbPlanta->listIndex(), 0);
    EXPECT_EQ(f.CmbRecub->text(), "30");
    EXPECT_EQ(f.CmbControl->listIndex(), 0);
    EXPECT_EQ(f.cmbesviada->listIndex(), -1);
    EXPECT_TRUE(f.OpPosPil(0)->value());
    EXPECT_TRUE(f.Iniciado);
    EXPECT_EQ(f.ChPilSup->value(), 0);
    EXPECT_FALSE(f.ChPilSup->visible());
    EXPECT_EQ(f.LePil(0)->text(), "4.50");
    EXPECT_EQ(f.LePil(12)->text(), "3.00");
    EXPECT_EQ(f.TxtQ(0)->text(), "0");
    // The roof loads on an interior column, normal control: (1.5 x 0.45 + 1.6 x 0.18) x 22.5.
    EXPECT_EQ(forces(f), (QStringList{"21.67", "0.00", "0.00"}));
    EXPECT_FALSE(f.control(QStringLiteral("ShZap")).visible());
    EXPECT_TRUE(f.lbST(1)->visible());
    EXPECT_FALSE(f.lbSI(1)->visible());
    EXPECT_TRUE(f.Ptpilar(0)->visible());
    EXPECT_FALSE(f.TxtQ(0)->visible());
    EXPECT_TRUE(ui.prompts().empty());

    f.CmbPlanta->setListIndex(4);   // the lowest column stands on the footing
    EXPECT_TRUE(f.control(QStringLiteral("ShZap")).visible());
    EXPECT_EQ(f.LePil(12)->text(), "3.20");
}

TEST_F(ColumnWindow, SiProjectShowsTheEnclosureWithOneDecimalAndForcesTimesTen)
{
    core::Units.SistUnidades = 0;
    platform::setDecimalSeparator(QStringLiteral(","));
    frmPilHorm& f = window();
    // The centre column has no enclosure box, nor its unit.
    EXPECT_FALSE(f.lbSI(0)->visible());
    EXPECT_FALSE(f.lbST(0)->visible());
    EXPECT_TRUE(f.lbSI(1)->visible());
    EXPECT_EQ(f.TxtQ(0)->text(), "0");
    EXPECT_EQ(f.LePil(0)->text(), "4,50");
    EXPECT_EQ(f.TxtQ(1)->text(), "0,00");

    f.CmbPlanta->setListIndex(1);
    EXPECT_EQ(f.TxtQ(0)->text(), "7,5");   // 3 m x 0.25 t/m2 = 750 kg/m, 7.5 kN/m
    EXPECT_EQ(f.LePil(12)->text(), "3,00");
    // The edge column of item 2, floors 0 to 2 carried: 65.19 t and 0.20 m·t, in kN and m·kN.
    f.OpPosPil(1)->setValue(true);
    EXPECT_TRUE(f.lbSI(0)->visible());
    EXPECT_FALSE(f.lbST(0)->visible());
    f.CmbPlanta->setListIndex(2);
    EXPECT_EQ(forces(f), (QStringList{"651,93", "1,98", "0,00"}));
}

TEST_F(ColumnWindow, StoreyChangeTicksTheUpperColumnAndFillsHeightAndEnclosure)
{
    frmPilHorm& f = window();
    f.OpPosPil(1)->setValue(true);
    struct Case {
        int item;
        int upper;
        const char* enclosure;
        const char* height;
    };
    for (const Case& c : {Case{1, 1, "750", "3.00"}, Case{3, 1, "0", "3.50"}, Case{0, 0, "0", "3.00"},
                          Case{2, 1, "750", "3.00"}}) {
        f.CmbPlanta->setListIndex(c.item);
        EXPECT_EQ(f.ChPilSup->value(), c.upper) << c.item;
        EXPECT_EQ(f.ChPilSup->visible(), c.item != 0) << c.item;
        EXPECT_EQ(f.control(QStringLiteral("ShpilSup")).visible(), c.upper == 0) << c.item;
        EXPECT_EQ(f.TxtQ(0)->text(), c.enclosure) << c.item;
        EXPECT_EQ(f.control(QStringLiteral("LbP1"), 2).get(QStringLiteral("Caption")), c.enclosure) << c.item;
        EXPECT_EQ(f.LePil(12)->text(), c.height) << c.item;
    }
    // Edge column of item 2 with the floors above: the take-down's values.
    EXPECT_EQ(forces(f), (QStringList{"65.19", "0.20", "0.00"}));
    // Without the upper column only floor 2 is carried.
    f.ChPilSup->setValue(0);
    EXPECT_TRUE(f.control(QStringLiteral("ShpilSup")).visible());
    EXPECT_EQ(f.TxtQ(3)->text(), "29.91");
}

TEST_F(ColumnWindow, SpanEditsRecomputeOnlyWithUsableSpansAndShowTheLargerMomentFirst)
{
    frmPilHorm& f = window();
    f.CmbPlanta->setListIndex(2);
    f.OpPosPil(1)->setValue(true);
    const QStringList edge = forces(f);
    for (const char* bad : {"-0.5", "abc"}) {
        f.LePil(9)->setText(QStringLiteral("1.00"));
        f.TxtQ(3)->setText(QStringLiteral("typed"));
        f.LePil(9)->setText(QString::fromLatin1(bad));   // "abc" reads 0: a usable cantilever
        if (QLatin1String(bad) == QLatin1String("-0.5"))
            EXPECT_EQ(f.TxtQ(3)->text(), "typed");
        else
            EXPECT_NE(f.TxtQ(3)->text(), "typed");
    }
    f.LePil(9)->setText(QStringLiteral("1.00"));
    f.TxtQ(3)->setText(QStringLiteral("typed"));
    f.LePil(8)->setText(QStringLiteral("0"));
    EXPECT_EQ(f.TxtQ(3)->text(), "typed");
    f.LePil(8)->setText(QStringLiteral("5.15"));
    EXPECT_EQ(forces(f), edge);

    // A box of a hidden picture feeds nothing: a force typed over stays.
    f.TxtQ(3)->setText(QStringLiteral("typed"));
    f.LePil(0)->setText(QStringLiteral("6"));
    EXPECT_EQ(f.TxtQ(3)->text(), "typed");

    // Corner spans mirrored: the larger moment goes first after a span edit ...
    f.OpPosPil(2)->setValue(true);
    EXPECT_EQ(forces(f), (QStringList{"56.95", "1.31", "0.28"}));
    f.LePil(7)->setText(QStringLiteral("1.10"));
    f.LePil(5)->setText(QStringLiteral("4.60"));
    f.LePil(4)->setText(QStringLiteral("5.10"));
    f.LePil(6)->setText(QStringLiteral("1.00"));
    EXPECT_EQ(f.TxtQ(1)->text(), "1.31");
    EXPECT_EQ(f.TxtQ(2)->text(), "0.28");
    // ... and as computed after a storey change.
    f.CmbPlanta->setListIndex(1);
    f.CmbPlanta->setListIndex(2);
    EXPECT_EQ(f.TxtQ(1)->text(), "0.28");
    EXPECT_EQ(f.TxtQ(2)->text(), "1.31");
    // The height box is no span.
    f.TxtQ(3)->setText(QStringLiteral("typed"));
    f.LePil(12)->setText(QStringLiteral("4"));
    EXPECT_EQ(f.TxtQ(3)->text(), "typed");
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(ColumnWindow, PositionChoiceShowsItsPictureAndTheFacadeItems)
{
    frmPilHorm& f = window();
    const char* facade[] = {"ShVigIzq", "LnVigIzqI", "LnVigIzqS", "LbCer"};
    for (int k : {1, 2, 0}) {
        f.OpPosPil(k)->setValue(true);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(f.Ptpilar(j)->visible(), j == k) << k;
        EXPECT_EQ(f.Ptpilar(k)->left(), f.control(QStringLiteral("ShSitu")).left());
        for (const char* name : facade)
            EXPECT_EQ(f.control(QString::fromLatin1(name)).visible(), k > 0) << name;
        for (int j = 0; j < 2; ++j)
            EXPECT_EQ(f.control(QStringLiteral("LineP2"), j).visible(), k > 0);
        EXPECT_EQ(f.control(QStringLiteral("LbP1"), 2).visible(), k > 0);
        EXPECT_EQ(f.TxtQ(0)->visible(), k > 0);
        EXPECT_EQ(f.lbST(0)->visible(), k > 0);   // the box's unit goes with it
        EXPECT_FALSE(f.lbSI(0)->visible());
        EXPECT_TRUE(f.lbST(1)->visible());
        EXPECT_EQ(f.control(QStringLiteral("ShSis")).visible(), k == 0);
        EXPECT_EQ(f.control(QStringLiteral("LbCotaPuedeValorCero")).visible(), k > 0);
    }
}

// The factored forces' captions stand whole in the elevation: each inside
// its label and the picture, and "N=" and "M..... =" clear of their boxes.
TEST_F(ColumnWindow, FactoredForceCaptionsStandWholeBesideTheirBoxes)
{
    frmPilHorm& f = window();
    f.show();
    QApplication::processEvents();
    const QRect picture = f.control(QStringLiteral("PctAlzado")).widget()->rect();
    struct Case {
        const char* caption;
        int box;   // TxtQ(box) beside it; -1 none
    };
    for (const Case& c : {Case{"LbEsfuerzos", -1}, Case{"LbN", 3}, Case{"LbM", 1}}) {
        Control& label = f.control(QString::fromLatin1(c.caption));
        const QRect used = captionRect(label);
        EXPECT_TRUE(label.widget()->geometry().contains(used)) << c.caption;
        EXPECT_TRUE(picture.contains(used)) << c.caption;
        if (c.box >= 0) {
            EXPECT_LE(used.right(), f.TxtQ(c.box)->widget()->x()) << c.caption;
        }
    }
}

// In both section pictures, with every bar group shown, no caption lies
// under a picker, box or check.
TEST_F(ColumnWindow, SectionCaptionsStandClearOfPickersAndBoxes)
{
    frmPilHorm& f = window();
    f.show();
    for (int k : {3, 4})
        f.ChPil(k)->setValue(1);
    const QStringList kinds = {"TextBox", "CheckBox", "UCNumDiam", "UCNumDiamSep"};
    for (int shape : {0, 1}) {
        f.CmbForma->setListIndex(shape);
        QApplication::processEvents();
        const Control* picture = shape == 0 ? static_cast<Control*>(f.PctCuadr) : static_cast<Control*>(f.PctCir);
        for (Control* label : f.members(QStringLiteral("Etiqueta"))) {
            if (label->container() != picture)
                continue;
            const QRect used = captionRect(*label);
            for (Control* c : f.controls()) {
                if (c->container() == picture && c->visible() && kinds.contains(c->typeName())) {
                    EXPECT_FALSE(used.intersects(c->widget()->geometry()))
                        << label->get(QStringLiteral("Caption")).toStdString() << " under " << c->name().toStdString();
                }
            }
        }
    }
}

TEST_F(ColumnWindow, EnclosureEditEchoesInTheSketchAndLeavesTheForces)
{
    frmPilHorm& f = window();
    f.CmbPlanta->setListIndex(2);
    f.OpPosPil(1)->setValue(true);
    const QStringList shown = forces(f);
    f.TxtQ(3)->setText(QStringLiteral("typed"));
    f.TxtQ(0)->setText(QStringLiteral("1200"));
    EXPECT_EQ(f.control(QStringLiteral("LbP1"), 2).get(QStringLiteral("Caption")), "1200");
    // The take-down does not read that box: a force typed over stays.
    EXPECT_EQ(forces(f), (QStringList{"typed", shown[1], shown[2]}));
    f.TxtQ(3)->setText(shown[0]);

    // The forces follow the control level's load factors; the grade and the
    // steel are none of their inputs and leave a typed force alone.
    f.TxtQ(3)->setText(QStringLiteral("typed"));
    f.CmbHorm->setListIndex(7);
    f.CmbAcero->setListIndex(2);
    EXPECT_EQ(f.TxtQ(3)->text(), "typed");
    f.CmbControl->setListIndex(1);   // reduced: 1.6 and 1.8
    EXPECT_EQ(forces(f), (QStringList{"70.71", "0.15", "0.00"}));
    f.CmbControl->setListIndex(2);   // normal, the project's own
    EXPECT_EQ(forces(f), shown);
}

TEST_F(ColumnWindow, SectionShapeAndOptionalBarGroups)
{
    frmPilHorm& f = window();
    EXPECT_TRUE(f.PctCuadr->visible());
    EXPECT_TRUE(f.Lbnota->visible());
    EXPECT_FALSE(f.PctCir->visible());
    f.CmbForma->setListIndex(1);
    EXPECT_FALSE(f.PctCuadr->visible());
    EXPECT_FALSE(f.Lbnota->visible());
    EXPECT_TRUE(f.PctCir->visible());

    for (int k : {3, 4}) {
        EXPECT_FALSE(f.UCArmPilar(k)->visible());
        f.ChPil(k)->setValue(1);
        EXPECT_TRUE(f.UCArmPilar(k)->visible());
        EXPECT_TRUE(f.Pctllave(k)->visible());
        f.ChPil(k)->setValue(0);
        EXPECT_FALSE(f.Pctllave(k)->visible());
    }
}

TEST_F(ExampleColumn, ForcesFollowTheControlLevelAsTheColumnTypedFresh)
{
    // Saved with other building data, P-3 keeps its forces until an input of
    // them changes.
    frmPilHorm& f = picked();
    EXPECT_EQ(forces(f), (QStringList{"38.40", "1.52", "0.00"}));
    f.CmbControl->setListIndex(1);
    EXPECT_EQ(forces(f), (QStringList{"42.88", "2.25", "0.00"}));
    f.CmbControl->setListIndex(2);
    EXPECT_EQ(f.TxtQ(3)->text(), "39.56");

    QStringList typed = frmPilHorm::OrdenControles();
    for (const char* force : {"TxtQ(1)", "TxtQ(2)", "TxtQ(3)"})
        typed.removeAll(QString::fromLatin1(force));
    const testsupport::TypedFresh steps{
        [this]() -> platform::Form& { return picked(); },
        [this]() -> platform::Form& {
            platform::Forms::release(QStringLiteral("frmPilHorm"));
            return window();
        },
        typed, [](platform::Form& form) { column(form).CmdCalcular_Click(); }};
    const testsupport::FollowRow rows[] = {
        {"reduced control", [](platform::Form& form) { column(form).CmbControl->setListIndex(1); }},
        {"normal control", [](platform::Form& form) { column(form).CmbControl->setListIndex(2); }},
    };
    for (const testsupport::FollowRow& row : rows)
        testsupport::expectFollowsLikeTypedFresh(steps, row);
    EXPECT_TRUE(ui.prompts().empty());
}

// A force typed over, key by key as a user types it, stays through an edit
// of a box the take-down does not read and gives way to the take-down's
// value on an edit of one of its inputs.
TEST_F(ExampleColumn, ATypedForceStaysUntilOneOfItsInputsChanges)
{
    using Edit = std::function<void(frmPilHorm&)>;
    auto type = [](platform::TextBox* box, const char* text) { testsupport::TypeKeys(*box, QString::fromLatin1(text)); };
    const struct {
        const char* what;
        int force;   // TxtQ(force)
        const char* typed;
        Edit other, own;
    } rows[] = {
        {"N; the enclosure, then a span of the edge", 3, "50", [&](frmPilHorm& f) { type(f.TxtQ(0), "1200"); },
         [&](frmPilHorm& f) { type(f.LePil(8), "5.40"); }},
        {"N; a span of the centre, then the storey", 3, "50", [&](frmPilHorm& f) { type(f.LePil(0), "6"); },
         [](frmPilHorm& f) { f.CmbPlanta->setListIndex(2); }},
        {"N; a span of the corner, then the upper column", 3, "50", [&](frmPilHorm& f) { type(f.LePil(5), "6"); },
         [](frmPilHorm& f) { f.ChPilSup->setValue(0); }},
        {"N; grade, steel and section, then the control level", 3, "50",
         [&](frmPilHorm& f) {
             f.CmbHorm->setListIndex(5);
             f.CmbAcero->setListIndex(2);
             type(f.txtTramo(3), "35");
         },
         [](frmPilHorm& f) { f.CmbControl->setListIndex(1); }},
        {"Mx; the height, then the cantilever", 1, "3", [&](frmPilHorm& f) { type(f.LePil(12), "3.20"); },
         [&](frmPilHorm& f) { type(f.LePil(9), "1.20"); }},
        {"Mx; the enclosure, then the position", 1, "3", [&](frmPilHorm& f) { type(f.TxtQ(0), "900"); },
         [](frmPilHorm& f) { f.OpPosPil(2)->setValue(true); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        frmPilHorm& f = picked();
        ASSERT_TRUE(testsupport::ShowActive(f));
        platform::TextBox* box = f.TxtQ(r.force);
        type(box, r.typed);
        r.other(f);
        EXPECT_EQ(box->text(), r.typed);
        r.own(f);
        EXPECT_NE(box->text(), r.typed);
    }
    EXPECT_TRUE(ui.prompts().empty());
}

// A span typed key by key ends as the same span set whole: the check of the
// position's spans runs on the whole value, not on the keys it passes.
TEST_F(ExampleColumn, ASpanTypedKeyByKeyEndsAsTheSpanSetWhole)
{
    const struct {
        const char* what;
        int box;
        const char* whole;
        std::function<void(QLineEdit*)> keys;
    } rows[] = {
        {"12 over the inward span", 8, "12", [](QLineEdit* e) { QTest::keyClicks(e, "12"); }},
        {"5, erased, then 0: no span", 8, "0",
         [](QLineEdit* e) {
             QTest::keyClicks(e, "5");
             QTest::keyClick(e, Qt::Key_Backspace);
             QTest::keyClicks(e, "0");
         }},
        {"-, then 1: a cantilever below 0 on the way", 9, "-1", [](QLineEdit* e) { QTest::keyClicks(e, "-1"); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        frmPilHorm& whole = picked();
        whole.LePil(r.box)->setText(QString::fromLatin1(r.whole));
        const QStringList expected = forces(whole);

        frmPilHorm& f = picked();
        ASSERT_TRUE(testsupport::ShowActive(f));
        QLineEdit* edit = f.LePil(r.box)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        r.keys(edit);
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(f.LePil(r.box)->text(), r.whole);
        EXPECT_EQ(forces(f), expected);
    }
    EXPECT_TRUE(ui.prompts().empty());
}
