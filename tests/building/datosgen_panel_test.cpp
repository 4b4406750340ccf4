// The building in elevation: row pitch and levels, storey names, the last
// level, arrays that grow and keep hidden rows, copying the first row.
#include "DatosGenFixture.h"
#include "support/run_Scratch.h"

#include <QDir>
#include <QImage>

namespace datosgen_test {
namespace {

double paso(DatosGen& w) { return w.lnViga1(1)->y1() - w.lnViga1(0)->y1(); }

TEST_F(DatosGenTest, OneStoreyNoBasement)
{
    core::Storeys.NumPlantas = 1;
    core::Storeys.NumSotanos = 0;
    DatosGen& w = window();
    EXPECT_EQ(w.N, 1);
    EXPECT_DOUBLE_EQ(paso(w), 510);
    const double y0 = (w.Geom->height() - 800 - 510 - 150) / 2.0 + 800;
    EXPECT_DOUBLE_EQ(w.lnViga1(0)->y1(), y0);
    EXPECT_DOUBLE_EQ(w.Ln(3)->y1(), y0 + 510);
    EXPECT_DOUBLE_EQ(w.Ln(4)->y2(), y0 + 510);
    EXPECT_EQ(w.lblPlanta(0)->caption(), QStringLiteral("M2"));
    EXPECT_TRUE(w.lblPlanta(0)->visible());
    EXPECT_FALSE(w.AsignaC(0)->visible());
    EXPECT_FALSE(w.AsignaC(1)->visible());
    // The last level: columns 150 long and 5 wide, no height box.
    EXPECT_DOUBLE_EQ(w.lnSop1(1)->y2() - w.lnSop1(1)->y1(), 150);
    EXPECT_EQ(w.lnSop3(1)->borderWidth, 5);
    EXPECT_EQ(w.lnSop3(0)->borderWidth, 2);
    EXPECT_DOUBLE_EQ(w.LnCotV(1)->y2() - w.LnCotV(1)->y1(), 150);
    EXPECT_FALSE(w.TxCot.exists(1) && w.TxCot(1)->visible());
    EXPECT_TRUE(w.TxCot(0)->visible());
    EXPECT_FALSE(w.TxtPProS(1)->visible());
}

TEST_F(DatosGenTest, PitchByNumberOfBands)
{
    const struct {
        int plantas, sotanos, paso;
    } casos[] = {{6, 0, 510}, {7, 0, 440}, {12, 0, 360}, {16, 0, 310}, {12, 4, 310}, {2, 4, 510}};
    for (const auto& c : casos) {
        core::Storeys.NumPlantas = std::int16_t(c.plantas);
        core::Storeys.NumSotanos = std::int16_t(c.sotanos);
        DatosGen& w = freshWindow();
        EXPECT_DOUBLE_EQ(paso(w), c.paso) << c.plantas << "+" << c.sotanos;
    }
}

TEST_F(DatosGenTest, SixteenStoreysAndFourBasements)
{
    core::Storeys.NumPlantas = 16;
    core::Storeys.NumSotanos = 4;
    DatosGen& w = window();
    EXPECT_EQ(w.N, 20);
    EXPECT_EQ(w.lblPlanta(0)->caption(), QStringLiteral("M1 15"));
    EXPECT_EQ(w.lblPlanta(14)->caption(), QStringLiteral("M1 1"));
    EXPECT_EQ(w.lblPlanta(15)->caption(), QStringLiteral("M2"));
    EXPECT_EQ(w.lblPlanta(16)->caption(), QStringLiteral("M3-1"));
    EXPECT_EQ(w.lblPlanta(19)->caption(), QStringLiteral("M3-4"));
    EXPECT_TRUE(w.AsignaC(0)->visible());
    EXPECT_TRUE(w.AsignaC(1)->visible());
    EXPECT_TRUE(w.TxtSobrS(4)->visible());
    EXPECT_TRUE(w.TxtSobrP(16)->visible());
    EXPECT_FALSE(w.TxtSobrP(17)->visible());   // one spare row, hidden
    EXPECT_DOUBLE_EQ(w.Ln(3)->y1(), w.lnViga1(16)->y1());
    // Rows sit on their slab line (to the pixel the twips round to).
    EXPECT_NEAR(w.TxtConcP(5)->top() + w.TxtConcP(5)->height() + 40, w.lnViga1(5)->y1(), 15);
    EXPECT_NEAR(w.TxtConcS(2)->top() + w.TxtConcS(2)->height() + 40, w.lnViga1(18)->y1(), 15);
}

TEST_F(DatosGenTest, HiddenRowsKeepTheirValues)
{
    core::Storeys.NumPlantas = 5;
    core::Storeys.NumSotanos = 0;
    DatosGen& w = window();
    w.TxtSobrP(4)->setText(QStringLiteral("444"));
    w.TxtSobrP(5)->setText(QStringLiteral("555"));
    w.TxCot(4)->setText(QStringLiteral("4.40"));
    w.cmbGeom(0)->setListIndex(2);
    EXPECT_FALSE(w.TxtSobrP(4)->visible());
    w.cmbGeom(0)->setListIndex(4);
    EXPECT_TRUE(w.TxtSobrP(5)->visible());
    EXPECT_EQ(w.TxtSobrP(4)->text(), QStringLiteral("444"));
    EXPECT_EQ(w.TxtSobrP(5)->text(), QStringLiteral("555"));
    EXPECT_EQ(w.TxCot(4)->text(), QStringLiteral("4.40"));
}

// More storeys or basements than shown so far: each new row repeats the
// loads, the letter and the height of the one above it, the first basement
// those of the ground floor slab; and accepting stores what is shown.
TEST_F(DatosGenTest, NewStoreysAndBasementsRepeatTheRowAboveIntoTheFile)
{
    DatosGen& w = window();   // two storeys and one basement
    ASSERT_EQ(w.TxtSobrP(2)->text(), QStringLiteral(" 300"));
    ASSERT_EQ(w.TxtCUsoP(2)->text(), QStringLiteral("C"));
    w.cmbGeom(1)->setListIndex(0);   // no basement, then back to three
    w.cmbGeom(0)->setListIndex(3);   // four storeys
    w.cmbGeom(1)->setListIndex(3);
    const struct {
        const char* fila;
        platform::TextBox *pp, *cp, *su, *tn, *uso;
        const char* esperado[5];
    } filas[] = {
        {"storey 3", w.TxtPProP(3), w.TxtConcP(3), w.TxtSobrP(3), w.TxtSTabP(3), w.TxtCUsoP(3), {" 300", " 150", " 300", " 100", "C"}},
        {"storey 4", w.TxtPProP(4), w.TxtConcP(4), w.TxtSobrP(4), w.TxtSTabP(4), w.TxtCUsoP(4), {" 300", " 150", " 300", " 100", "C"}},
        {"basement 1 as stored", w.TxtPProS(1), w.TxtConcS(1), w.TxtSobrS(1), w.TxtSTabS(1), w.TxtCUsoS(1), {" 350", " 200", " 400", " 0", "E"}},
        {"basement 2", w.TxtPProS(2), w.TxtConcS(2), w.TxtSobrS(2), w.TxtSTabS(2), w.TxtCUsoS(2), {" 350", " 200", " 400", " 0", "E"}},
        {"basement 3", w.TxtPProS(3), w.TxtConcS(3), w.TxtSobrS(3), w.TxtSTabS(3), w.TxtCUsoS(3), {" 350", " 200", " 400", " 0", "E"}},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.fila);
        platform::TextBox* cajas[] = {f.pp, f.cp, f.su, f.tn, f.uso};
        for (int c = 0; c < 5; ++c) {
            EXPECT_TRUE(cajas[c]->visible()) << c;
            EXPECT_EQ(cajas[c]->text(), QString::fromLatin1(f.esperado[c])) << c;
        }
    }
    // Heights: the bands shown before keep theirs, new ones repeat the one above.
    const char* alturas[] = {"3.20", "3.00", "2.80", "2.80", "2.80", "2.80", "2.80"};
    for (int b = 0; b < 7; ++b)
        EXPECT_EQ(w.TxCot(b)->text(), QString::fromLatin1(alturas[b])) << b;

    w.Aceptar_Click();
    ASSERT_TRUE(w.Grabado);
    const DatosObra d = written();
    EXPECT_EQ(d.NumPlantas, 4);
    EXPECT_EQ(d.NumSotanos, 3);
    for (int i : {3, 4}) {
        EXPECT_FLOAT_EQ(d.datos.PesoPropP[i], 0.3f) << i;
        EXPECT_FLOAT_EQ(d.datos.SobrUsoP[i], 0.3f) << i;
        EXPECT_EQ(d.datos.CatUsoP[i], QStringLiteral("C")) << i;
    }
    for (int j : {2, 3}) {
        EXPECT_FLOAT_EQ(d.datos.PesoPropS[j], 0.35f) << j;
        EXPECT_FLOAT_EQ(d.datos.SobrUsoS[j], 0.4f) << j;
        EXPECT_EQ(d.datos.CatUsoS[j], QStringLiteral("E")) << j;
    }
    for (int b = 2; b < 7; ++b)
        EXPECT_FLOAT_EQ(d.datos.AltPlanta[b], 2.8f) << b;
}

// The first basement ever shown takes the ground floor slab's values.
TEST_F(DatosGenTest, AFirstBasementRepeatsTheGroundFloorSlab)
{
    core::Storeys.NumSotanos = 0;
    DatosGen& w = window();
    w.cmbGeom(1)->setListIndex(1);
    EXPECT_EQ(w.TxtSobrS(1)->text(), w.TxtSobrP(2)->text());
    EXPECT_EQ(w.TxtCUsoS(1)->text(), QStringLiteral("C"));
    EXPECT_EQ(w.TxCot(2)->text(), w.TxCot(1)->text());
}

TEST_F(DatosGenTest, CopyFirstRowToTheOthers)
{
    core::Storeys.NumPlantas = 4;
    core::Storeys.NumSotanos = 2;
    DatosGen& w = window();
    w.TxtSobrP(1)->setText(QStringLiteral("300"));
    w.TxtCUsoP(1)->setText(QStringLiteral("B"));
    w.TxCot(0)->setText(QStringLiteral("3.10"));
    const QString cubierta = w.TxtSobrP(0)->text();
    w.AsignaC(0)->raise(QStringLiteral("Click"));
    for (int r = 2; r <= 4; ++r) {
        EXPECT_EQ(w.TxtSobrP(r)->text(), QStringLiteral("300")) << r;
        EXPECT_EQ(w.TxtCUsoP(r)->text(), QStringLiteral("B")) << r;
        EXPECT_EQ(w.TxCot(r - 1)->text(), QStringLiteral("3.10")) << r;
    }
    EXPECT_EQ(w.TxtSobrP(0)->text(), cubierta);
    EXPECT_EQ(w.TxCot(4)->text(), QStringLiteral("0.00"));   // the first basement band stays

    w.TxtPProS(1)->setText(QStringLiteral("500"));
    w.TxCot(4)->setText(QStringLiteral("3.30"));
    w.AsignaC(1)->raise(QStringLiteral("Click"));
    EXPECT_EQ(w.TxtPProS(2)->text(), QStringLiteral("500"));
    EXPECT_EQ(w.TxCot(5)->text(), QStringLiteral("3.30"));

    // With one storey there is nothing to copy to.
    w.cmbGeom(0)->setListIndex(0);
    w.TxtSobrP(1)->setText(QStringLiteral("1"));
    w.AsignaC(0)->raise(QStringLiteral("Click"));
    EXPECT_EQ(w.TxtSobrP(2)->text(), QStringLiteral("300"));
}

// A picture of the window for a person to look at (testsupport::lookFile).
TEST_F(DatosGenTest, WindowPicture)
{
    core::Storeys.NumPlantas = 5;
    core::Storeys.NumSotanos = 2;
    for (int i = 3; i <= 5; ++i) {
        core::Datos.PesoPropP[i] = 0.3f;
        core::Datos.CargaPermP[i] = 0.15f;
        core::Datos.SobrUsoP[i] = 0.2f;
        core::Datos.TabiqNieveP[i] = 0.1f;
        core::Datos.CatUsoP[i] = QStringLiteral("A");
    }
    core::Datos.PesoPropS[2] = 0.35f;
    core::Datos.CatUsoS[2] = QStringLiteral("E");
    for (int b = 3; b <= 6; ++b)
        core::Datos.AltPlanta[b] = 3.0f;
    DatosGen& w = window();
    w.show();
    const QImage picture = w.window()->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(testsupport::lookFile(QStringLiteral("datosgen_window.png"))));
    // With its title bar and frame it fits a 1024 x 768 screen.
    EXPECT_LE(picture.width(), 1000);
    EXPECT_LE(picture.height(), 730);
}

} // namespace
} // namespace datosgen_test
