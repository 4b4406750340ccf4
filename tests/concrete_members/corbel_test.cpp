// The short-corbel window: control order, the typology table and its
// pictures, the depth rule, cot theta, the beam forces of an eccentric
// column in both unit systems, and what the main button stores.
#include "special_fixture.h"

#include "concrete_members/MensulaCalc.h"
#include "support/forms_TypeKeys.h"

#include <cmath>
#include <limits>

using namespace special_test;
using namespace concrete_members;

namespace {

// One list serves two checks: the order the window class declares and the order in which a live
// window creates its stored controls. Adding, removing or moving a stored control means changing
// this list and the count of 34 as well.
const QStringList kOrder = {
    "OpTipo(0)",  "OpTipo(1)",  "OpTipo(2)",  "OpTipo(3)",  "Hormig",     "TextCtg",    "TxCota(0)",
    "TxCota(1)",  "TxCota(2)",  "TxCota(3)",  "TxCota(4)",  "TxCota(5)",  "TxCota(6)",  "TxtQ(0)",
    "TxtQ(1)",    "TxtQ(2)",    "TxtQ(3)",    "txtMom",     "txtCort",    "UCArmPrinc", "UCArmCercos",
    "UCArmColgar", "TxArmado",  "TxCercos",   "txCuelgue",  "TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)",
    "TxtRes1(3)", "CmbHorm",    "CmbAcero",   "cmbControl", "CmbRecub",   "txtTitulo",
};

// The pictures shown, in index order.
QList<int> shownPictures(frmMensCorta& f)
{
    // The tests compare this list exactly, so a picture left visible from another typology fails
    // them just as a missing one does.
    QList<int> shown;
    for (auto* img : f.ImageM.members())
        if (img->visible())
            shown << img->index();
    return shown;
}

} // namespace

TEST_F(SpecialWindow, CorbelStoredControlsFollowTheControlOrder)
{
    // Stops the test here if the list above was edited to the wrong length, before the two
    // order-sensitive comparisons.
    ASSERT_EQ(kOrder.size(), 34);
    EXPECT_EQ(frmMensCorta::OrdenControles(), kOrder);
    EXPECT_EQ(createdStored(corbel()), kOrder);
}

TEST_F(SpecialWindow, CorbelOpensAsASimpleCorbel)
{
    frmMensCorta& f = corbel();
    EXPECT_TRUE(f.OpTipo(0)->value());
    EXPECT_EQ(f.Tipo(), 0);
    EXPECT_EQ(f.Hormig->text(), "Hormigonado monolítico");
    EXPECT_EQ(f.TextCtg->text(), "1.4");
    EXPECT_EQ(f.CmbRecub->text(), "50");
    EXPECT_EQ(f.CmbRecub->listCount(), 12);
    EXPECT_EQ(f.CmbHorm->listCount(), 7);
    EXPECT_EQ(f.TxCota(2)->text(), "60");
    EXPECT_EQ(f.TxCota(3)->text(), "15");
    EXPECT_EQ(shownPictures(f), (QList<int>{0, 1}));
    // Both pictures hang from Line1: picture 1 starts at its first point, picture 0 has its top at
    // the second point's height.
    EXPECT_EQ(f.ImageM(1)->left(), f.Line1->x1());
    EXPECT_EQ(f.ImageM(1)->top(), f.Line1->y1());
    EXPECT_EQ(f.ImageM(0)->top(), f.Line1->y2());
    EXPECT_EQ(f.txtTitulo->text(), "Ménsula 01");
    EXPECT_FALSE(f.CmdCalcular->enabled());
}

TEST_F(SpecialWindow, EachTypologyShowsItsPicturesLengthsAndPanels)
{
    frmMensCorta& f = corbel();
    struct Case {
        int tipo;
        const char *cota2, *cota3;
        QList<int> pictures;   // with depths 90 and 60
        bool hanger, width, span, moment, beamLoad;
    };
    // Typology 0 comes last because the window opens on it: choosing it after the others proves
    // that 60 and 15, its pictures and its panels are restored, not merely left from opening.
    const Case cases[] = {
        {1, "80", "30", {3, 4}, true, false, false, false, false},
        {2, "80", "30", {6, 7}, false, true, false, true, false},
        {3, "80", "30", {9, 10}, false, true, true, true, true},
        {0, "60", "15", {0, 1}, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        f.OpTipo(c.tipo)->setValue(true);
        EXPECT_EQ(f.Tipo(), c.tipo);
        EXPECT_EQ(f.TxCota(2)->text(), c.cota2) << c.tipo;
        EXPECT_EQ(f.TxCota(3)->text(), c.cota3) << c.tipo;
        EXPECT_EQ(shownPictures(f), c.pictures) << c.tipo;
        // The casts give the braced list a single element type, which the range-for needs to
        // deduce it. These five controls must appear and vanish together.
        for (platform::Control* h : {static_cast<platform::Control*>(f.LbColgar), static_cast<platform::Control*>(f.UCArmColgar),
                                     static_cast<platform::Control*>(f.LbColgar2), static_cast<platform::Control*>(f.LblRes2(3)),
                                     static_cast<platform::Control*>(f.TxtRes1(3))})
            EXPECT_EQ(h->visible(), c.hanger) << c.tipo << " " << h->name().toStdString();
        EXPECT_EQ(f.TxCota(5)->visible(), c.width) << c.tipo;
        EXPECT_EQ(f.TxCota(6)->visible(), c.span) << c.tipo;
        EXPECT_EQ(f.PictureM->visible(), c.moment) << c.tipo;
        EXPECT_EQ(f.PictureV->visible(), c.beamLoad) << c.tipo;
    }
    // Only 0 to 3 are typologies; an index on either side gives a null pointer, so a caller with
    // an unchecked index must test the result.
    EXPECT_EQ(Tipologia(4), nullptr);
    EXPECT_EQ(Tipologia(-1), nullptr);
}

TEST_F(SpecialWindow, ElevationPictureTurnsAtADepthDifferenceOfFive)
{
    frmMensCorta& f = corbel();
    f.OpTipo(2)->setValue(true);
    struct Case {
        const char *root, *end;
        int picture;
    };
    // A difference of 5 already counts as a step: 90 - 86 = 4 shows picture 8, 90 - 85 = 5 shows
    // picture 7. The last row gives the same 5 with decimal commas; if those texts read as 0, the
    // difference would be 0 and picture 8 would show.
    const Case cases[] = {{"90", "86", 8}, {"90", "85", 7}, {"90", "60", 7}, {"90", "90", 8}, {"90,5", "85,5", 7}};
    for (const Case& c : cases) {
        // The outer depth goes in first because it can raise the support depth; writing the
        // support last leaves the row's own value standing.
        f.TxCota(1)->setText(QString::fromLatin1(c.end));
        f.TxCota(0)->setText(QString::fromLatin1(c.root));
        EXPECT_EQ(shownPictures(f), (QList<int>{6, c.picture})) << c.root << " " << c.end;
    }
    // The same limit holds in the calculation without a window; typology 0 has picture 1 for the
    // stepped shape and 2 for the nearly level one.
    const TipologiaMensula& t = *Tipologia(0);
    EXPECT_EQ(ImagenAlzado(t, 90, 86), 2);
    EXPECT_EQ(ImagenAlzado(t, 90, 85), 1);
}

TEST_F(SpecialWindow, OuterDepthRaisesTheDepthAtTheSupport)
{
    frmMensCorta& f = corbel();
    f.TxCota(0)->setText(QStringLiteral("90"));
    f.TxCota(1)->setText(QStringLiteral("100"));
    EXPECT_EQ(f.TxCota(0)->text(), "100");
    // With the support raised from 90 to 100 the difference is 0, below 5, hence picture 2.
    EXPECT_EQ(shownPictures(f), (QList<int>{0, 2}));
    f.TxCota(0)->setText(QStringLiteral("70"));     // typed below: left as typed
    EXPECT_EQ(f.TxCota(0)->text(), "70");
    EXPECT_EQ(f.TxCota(1)->text(), "100");
}

// The rule waits for the whole outer depth: a "60" typed and corrected to
// "45" over a support depth of 50 leaves 50, as "45" set whole does.
TEST_F(SpecialWindow, OuterDepthTypedKeyByKeyRaisesTheSupportOnlyForTheWholeValue)
{
    struct Row {
        const char *slip, *depth, *support;
    };
    for (const Row& r : {Row{"60", "45", "50"}, Row{"", "55", "55"}})
        for (bool keys : {false, true}) {
            SCOPED_TRACE(std::string(r.depth) + (keys ? " typed key by key" : " set whole"));
            // A fresh window for each pass, so no depth or focus carries over from the one before.
            platform::Forms::reset();
            frmMensCorta& f = corbel();
            f.TxCota(0)->setText(QStringLiteral("50"));
            f.TxCota(1)->setText(QStringLiteral("40"));
            // The slip is typed only in the key-by-key pass, and Leave::Stay keeps the focus in
            // the box so that the 60 is never a finished value. Were it applied, the support would
            // go to 60 and the later 45 would not bring it back, since the rule only raises.
            if (keys && *r.slip) {
                ASSERT_TRUE(testsupport::EnterValue(*f.TxCota(1), QString::fromLatin1(r.slip), keys, testsupport::Leave::Stay));
            }
            ASSERT_TRUE(testsupport::EnterValue(*f.TxCota(1), QString::fromLatin1(r.depth), keys));
            EXPECT_EQ(f.TxCota(1)->text(), r.depth);
            EXPECT_EQ(f.TxCota(0)->text(), r.support);
        }
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(SpecialWindow, CastingGivesCotTheta)
{
    frmMensCorta& f = corbel();
    const char* expected[] = {"1.4", "1.0", "0.6"};
    // Runs downwards because the window already opens at 1.4, the value of entry 0; taking that
    // entry last makes each selection a real change.
    for (int i : {2, 1, 0}) {
        f.Hormig->setListIndex(i);
        EXPECT_EQ(f.TextCtg->text(), expected[i]) << i;
    }
    EXPECT_EQ(CotgTheta(-1), 0);
    EXPECT_EQ(CotgTheta(3), 0);
}

TEST(CorbelCalc, BeamForcesOfAnEccentricColumn)
{
    struct Case {
        double q, L, a, factor;
        const char *md, *vd;
    };
    // The shears follow factor x q x (L/2 - a): 2 x (2.5 - 0.8) = 3.4, ten times that with factor
    // 10, and 1 x (1 - 1.4) = -.4 once the column passes mid-span. The texts keep two decimals at
    // most, drop the zero before the point and hold a leading space where a minus would stand.
    const Case cases[] = {
        {2, 5, 0.8, 1, " 1.64", " 3.4"},
        {2, 5, 0.8, 10, " 16.4", " 34"},
        {0, 5, 0.8, 1, " 0", " 0"},
        {1, 2, 1.4, 1, "-.02", "-.4"},     // the column past mid-span
        {1, 0.25, 0, 1, " .01", " .13"},   // 0.125: halves away from zero
    };
    for (const Case& c : cases) {
        const EsfuerzosViga e = EsfuerzosVigaExcentrica(c.q, c.L, c.a, c.factor);
        EXPECT_EQ(TextoEsfuerzo(e.Md), c.md) << c.q << " " << c.a;
        EXPECT_EQ(TextoEsfuerzo(e.Vd), c.vd) << c.q << " " << c.a;
    }
    // Lengths of 70 and 20, as typed in the window, give the 0.8 used as a in the rows above.
    EXPECT_DOUBLE_EQ(BrazoMensula(70, 20), 0.8);
    EXPECT_EQ(TextoEsfuerzo(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(TextoEsfuerzo(std::nan("")), "");
}

TEST_F(SpecialWindow, EccentricColumnShowsItsBeamForcesInTechnicalUnits)
{
    frmMensCorta& f = corbel();
    f.OpTipo(3)->setValue(true);
    // These entries reproduce the first row of the calculation test: 70 and 20 give a = 0.8, and a
    // span of 500 is L = 5.
    f.TxCota(2)->setText(QStringLiteral("70"));
    f.TxCota(3)->setText(QStringLiteral("20"));
    f.TxCota(6)->setText(QStringLiteral("500"));
    f.TxtQ(3)->setText(QStringLiteral("2"));
    EXPECT_EQ(f.txtMom->text(), " 1.64");
    EXPECT_EQ(f.txtCort->text(), " 3.4");
    // A load that is no number the platform can hold leaves the results empty.
    f.TxtQ(3)->setText(QStringLiteral("1e999"));
    EXPECT_EQ(f.txtMom->text(), "");
    EXPECT_EQ(f.txtCort->text(), "");
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(SpecialWindow, EccentricColumnShowsItsBeamForcesInSiUnits)
{
    // Set before corbel() opens the window, so that its unit labels and starting load come up in
    // SI.
    core::Units.SistUnidades = 0;
    frmMensCorta& f = corbel();
    EXPECT_TRUE(f.lbSI(5)->visible());
    EXPECT_EQ(f.lbSI(5)->caption(), "m·kN");
    EXPECT_EQ(f.TxtQ(0)->text(), "400");
    f.OpTipo(3)->setValue(true);
    f.TxCota(2)->setText(QStringLiteral("70"));
    f.TxCota(3)->setText(QStringLiteral("20"));
    // A load of 20 here gives the results of q = 2 with factor 10. The span is not typed, so the
    // expected 34 relies on the window opening with 500: 20 x (2.5 - 0.8) = 34.
    f.TxtQ(3)->setText(QStringLiteral("20"));
    EXPECT_EQ(f.txtMom->text(), " 16.4");
    EXPECT_EQ(f.txtCort->text(), " 34");
}

TEST_F(SpecialWindow, CorbelMainButtonTakesGradesFromItsOwnList)
{
    // Must precede the opening of the window: entry 0 of its grade list is expected to yield this
    // grade, 3500, while the later entries carry their own.
    core::Datos.TipoHormigon = 5;    // HA-35
    frmMensCorta& f = corbel();
    struct Case {
        int entry;
        float fck;
    };
    // Entry 0 is tried last on purpose, because the 3500 it leaves selected is what the Fcd check
    // below divides by 1.5.
    for (const Case& c : {Case{1, 2500}, Case{6, 5000}, Case{2, 3000}, Case{0, 3500}}) {
        f.CmbHorm->setListIndex(c.entry);
        // The handler is called directly, since the button itself is disabled when the window
        // opens.
        f.CmdCalcular_Click();
        EXPECT_FLOAT_EQ(controls::Calc.Fck, c.fck) << c.entry;
    }
    f.CmbAcero->setListIndex(1);
    f.cmbControl->setListIndex(3);
    f.CmbRecub->setListIndex(11);
    f.TxCota(2)->setText(QStringLiteral("75"));
    // A marker value placed before the second run, to show whether the handler overwrites it.
    controls::Calc.CargaPerm = 7;
    f.CmdCalcular_Click();
    const controls::CalculationData& c = controls::Calc;
    EXPECT_FLOAT_EQ(c.Fyk, 41000);
    EXPECT_FLOAT_EQ(c.GammaG, 1.35f);
    EXPECT_FLOAT_EQ(c.GammaQ, 1.5f);
    EXPECT_FLOAT_EQ(c.GammaFMedio, 1.5f);   // the forces are entered factored
    EXPECT_FLOAT_EQ(c.Fcd, float(3500 / 1.5));
    // Stored lengths are in metres: the last of the 12 cover entries gives 0.07, and the 75 typed
    // above becomes 0.75.
    EXPECT_FLOAT_EQ(c.Recubrimiento, 0.07f);
    EXPECT_FLOAT_EQ(c.AuxCota, 0.75f);
    EXPECT_FLOAT_EQ(c.CargaPerm, 7);         // no storey: left as it was
    EXPECT_TRUE(f.lastSaveDone());
    // The file takes its name from the title the window opened with, which this test never
    // changes.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Ménsula 01.~HW"))));
}
