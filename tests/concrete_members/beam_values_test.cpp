// What the concrete beam window's main button stores, and its load boxes in
// SI units.
#include "beam_fixture.h"

#include "building/Compartidos.h"
#include "building/RegistroVentanas.h"
#include "concrete_members/ConcreteInputs.h"
#include "core/projectfiles/BuildingData.h"

#include <cmath>

using namespace beam_test;
using controls::Calc;

namespace {

// Force of n bars at the design strength. d is a diameter in mm, and d / 2000 is the radius in
// metres: one 12 mm bar has 1.131e-4 m2, which at fyd = 51000 / 1.15 gives about 5.016.
double bars(int n, double d, double fyd) { return n * 3.14159265358979 * std::pow(d / 2000, 2) * fyd; }

} // namespace

TEST_F(BeamWindow, SiProjectShowsSiCaptionsAndLoadBoxesTimesTen)
{
    // Replaces the fixture's 1 and must come before window(), because the captions and starting
    // loads are checked right after the window is created.
    core::Units.SistUnidades = 0;
    frmVigHorm& f = window();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(f.lbSI(i)->visible()) << i;
        EXPECT_FALSE(f.lbST(i)->visible()) << i;
    }
    const char* expected[] = {"10", "21", "12", "15", "10", "40", "40"};
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(f.TxtQ(i)->text(), expected[i]) << i;
}

TEST(ConcreteInputs, IdemGeneralCoverAndWeightedFactor)
{
    using namespace concrete_members;
    // Index 0 stands for "as in the building data" and returns the building's own index. The other
    // entries are shifted by that extra first line, so 5 gives 4.
    EXPECT_EQ(IndiceMaterial(0, 3), 3);
    EXPECT_EQ(IndiceMaterial(5, 3), 4);
    const int covers[] = {3, 4, 5, 6, 6, 7, 6};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(RecubPorExposicion(i), covers[i]);
    // An index past the last exposure class gives -1 instead of a cover.
    EXPECT_EQ(RecubPorExposicion(7), -1);
    // With both loads 0 a weighted mean would divide by zero, so the permanent factor is returned.
    // With equal loads it is the plain mean, 1.55.
    EXPECT_FLOAT_EQ(GammaFMedio(1.5f, 1.6f, 0, 0), 1.5f);
    EXPECT_FLOAT_EQ(GammaFMedio(1.5f, 1.6f, 0.5f, 0.5f), 1.55f);
    // The 33 under the root is 2500 / 100 + 8.
    EXPECT_NEAR(ModuloEc(2500, 1, 1), 850000 * std::cbrt(33.0), 1);
}

TEST_F(BeamWindow, MainButtonStoresMaterialsGeometryAndBarsUnrounded)
{
    frmVigHorm& f = window();
    f.CmbHorm->setListIndex(5);       // HA-30
    f.CmbAcero->setListIndex(2);      // B-500-S
    f.cmbControl->setListIndex(2);    // normal
    f.CmbRecub->setListIndex(4);      // 35
    f.TextDviga(0)->setText(QStringLiteral("25"));
    f.TextDviga(1)->setText(QStringLiteral("45"));
    f.txtPil(0)->setText(QStringLiteral("35"));
    f.TxCota(1)->setText(QStringLiteral("6,25"));
    // Layers 1 and 4 are ticked from the start, so this adds the second left layer.
    f.ChArV(2)->setValue(1);          // left layers 1 and 2, right layer 1
    f.UCArVig(2)->setNumBarras(QStringLiteral("3"));
    // The trailing blank belongs to the picker's own list text; the stored force must come out as
    // for 16.
    f.UCArVig(2)->setDiametro(QStringLiteral("16 "));
    f.UCArCer(1)->setSeparacion(QStringLiteral("12,5"));
    f.CmdCalcular_Click();

    const double fyd = 51000 / 1.15;
    EXPECT_FLOAT_EQ(Calc.Fck, 3000);
    EXPECT_FLOAT_EQ(Calc.Fyk, 51000);
    EXPECT_FLOAT_EQ(Calc.Fcd, float(3000 / 1.5));
    EXPECT_FLOAT_EQ(Calc.Fyd, float(fyd));
    EXPECT_FLOAT_EQ(Calc.GammaG, 1.5f);
    EXPECT_FLOAT_EQ(Calc.GammaQ, 1.6f);
    EXPECT_FLOAT_EQ(Calc.GammaC, 1.5f);
    EXPECT_FLOAT_EQ(Calc.GammaS, 1.15f);
    // The cover is entered in mm and the section in cm, while Calc holds metres: 35 becomes 0.035
    // and 25 becomes 0.25.
    EXPECT_FLOAT_EQ(Calc.Recubrimiento, 0.035f);
    EXPECT_FLOAT_EQ(Calc.AnchoViga, 0.25f);
    EXPECT_FLOAT_EQ(Calc.CantoViga, 0.45f);
    EXPECT_FLOAT_EQ(Calc.CantoPilIzq, 0.35f);
    EXPECT_FLOAT_EQ(Calc.LuzElem, 6.25f);
    EXPECT_EQ(Calc.TituloElem, "Viga Hormigón. P 01-02");
    EXPECT_NEAR(Calc.ArmSupCont, bars(2, 12, fyd), 1e-3);
    EXPECT_NEAR(Calc.BarrasExtra[1], bars(2, 12, fyd), 1e-3);
    EXPECT_NEAR(Calc.BarrasExtra[2], bars(3, 16, fyd), 1e-3);
    EXPECT_EQ(Calc.BarrasExtra[3], 0);
    // The sum of the ticked extra layers alone, about 10.03 + 26.75 = 36.78. The continuous top
    // bars stay apart in ArmSupCont and must not be counted here as well.
    EXPECT_NEAR(Calc.ArmSupIzq, bars(2, 12, fyd) + bars(3, 16, fyd), 1e-3);
    EXPECT_NEAR(Calc.BarrasExtra[4], bars(2, 12, fyd), 1e-3);
    EXPECT_EQ(Calc.BarrasExtra[5], 0);
    EXPECT_NEAR(Calc.ArmInfCont, bars(3, 16, fyd), 1e-3);
    EXPECT_EQ(Calc.ArmInfVano, 0);
    // One 8 mm stirrup crosses the section with two legs, hence twice a single bar: about 4.46.
    EXPECT_NEAR(Calc.Cercos[1], 2 * bars(1, 8, fyd), 1e-3);
    // The spacing is stored as the typed text, decimal comma included, not as a number.
    EXPECT_EQ(Calc.SepCercos[1], "12,5");
    EXPECT_FALSE(f.txtCort(0)->visible());
    EXPECT_FALSE(f.LbFlexTrans->visible());
}

// Extra top layers 1 to 3 lie over the left support, 4 to 6 over the right
// one: each counts at its own support only.
TEST_F(BeamWindow, EachExtraTopLayerCountsAtItsOwnSupport)
{
    frmVigHorm& f = window();
    for (int k = 1; k <= 6; ++k) {
        f.ChArV(k)->setValue(1);
        // Layer k gets k + 1 bars, so the counts differ and a layer added to the wrong support
        // changes both sums: 2 + 3 + 4 = 9 on the left, 5 + 6 + 7 = 18 on the right.
        f.UCArVig(k)->setNumBarras(QString::number(k + 1));
        f.UCArVig(k)->setDiametro(QStringLiteral("12 "));
    }
    f.CmdCalcular_Click();
    // Read back after the click, so this test depends on the layers and not on which steel is
    // selected.
    const float fyd = Calc.Fyd;
    for (int k = 1; k <= 6; ++k)
        EXPECT_NEAR(Calc.BarrasExtra[k], bars(k + 1, 12, fyd), 1e-3) << k;
    EXPECT_NEAR(Calc.ArmSupIzq, bars(2 + 3 + 4, 12, fyd), 1e-3);
    EXPECT_NEAR(Calc.ArmSupDer, bars(5 + 6 + 7, 12, fyd), 1e-3);
}

TEST_F(BeamWindow, ReducedControlTakesTheFixedConcreteDesignStrength)
{
    frmVigHorm& f = window();
    f.CmbHorm->setListIndex(5);      // HA-30
    f.CmbAcero->setListIndex(1);     // B-400-S
    f.cmbControl->setListIndex(1);   // reduced
    // These two are ticked by default; with them off, no extra layer is left at either support.
    for (int k : {1, 4})
        f.ChArV(k)->setValue(0);
    f.CmdCalcular_Click();
    // HA-30 would give 3000 / 1.5 = 2000 under normal control. Reduced control ignores the grade
    // and takes 1000, and the steel strength is cut to three quarters: 0.75 x 41000 / 1.15, about
    // 26739.
    EXPECT_FLOAT_EQ(Calc.Fcd, 1000);
    EXPECT_FLOAT_EQ(Calc.Fyd, float(0.75 * 41000 / 1.15));
    EXPECT_FLOAT_EQ(Calc.GammaG, 1.6f);
    EXPECT_FLOAT_EQ(Calc.GammaQ, 1.8f);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(Calc.BarrasExtra[k], 0) << k;
    EXPECT_EQ(Calc.ArmSupIzq, 0);
}

TEST_F(BeamWindow, IdemGeneralAndStoreyLoadsComeFromTheBuildingData)
{
    core::BuildingData& d = core::Datos;
    // The building data are shared by the whole program and the fixture does not reset them, so
    // the test clears them before and after.
    d.reset();
    d.TipoHormigon = 3;    // HA-25
    d.TipoArmadura = 1;    // B-500-S
    d.NivelControl = 1;    // normal
    // Index 0 of the P arrays is the roof; the S arrays start at 1 for the first basement. Own
    // weight and permanent load make up CargaPerm, 0.3 + 0.15 = 0.45, and the other two CargaVar,
    // 0.1 + 0.1 = 0.2.
    d.PesoPropP[0] = 0.3f, d.CargaPermP[0] = 0.15f, d.SobrUsoP[0] = 0.1f, d.TabiqNieveP[0] = 0.1f;
    d.CatUsoP[0] = QStringLiteral("G");
    d.PesoPropS[1] = 0.35f, d.CargaPermS[1] = 0.2f, d.SobrUsoS[1] = 0.4f, d.TabiqNieveS[1] = 0.1f;
    d.CatUsoS[1] = QStringLiteral("E");
    frmVigHorm& f = window();

    f.CmdCalcular_Click();   // the roof
    EXPECT_FLOAT_EQ(Calc.Fck, 2500);
    EXPECT_FLOAT_EQ(Calc.Fyk, 51000);
    EXPECT_FLOAT_EQ(Calc.GammaG, 1.5f);
    EXPECT_FLOAT_EQ(Calc.GammaQ, 1.6f);
    EXPECT_FLOAT_EQ(Calc.Fcd, float(2500 / 1.5));
    EXPECT_FLOAT_EQ(Calc.Fyd, float(51000 / 1.15));
    EXPECT_FLOAT_EQ(Calc.CargaPerm, 0.45f);
    EXPECT_FLOAT_EQ(Calc.CargaVar, 0.2f);
    EXPECT_FLOAT_EQ(Calc.CargaPlaTN, 0.1f);
    EXPECT_EQ(Calc.CatUsoPlanta, "G");
    // The factors weighted by their loads: (1.5 x 0.45 + 1.6 x 0.2) / 0.65, about 1.531.
    EXPECT_FLOAT_EQ(Calc.GammaFMedio, float((1.5 * 0.45f + 1.6 * 0.2f) / (0.45f + 0.2f)));

    // Entries 0 to 3 are the roof and the storeys, so entry 4 is basement 4 - 3 = 1 and reads the
    // S arrays at 1.
    f.CmbPlanta->setListIndex(4);   // 3 storeys above ground: the first basement
    f.CmdCalcular_Click();
    EXPECT_FLOAT_EQ(Calc.CargaPerm, 0.55f);
    EXPECT_FLOAT_EQ(Calc.CargaVar, 0.5f);
    EXPECT_FLOAT_EQ(Calc.CargaPlaPP, 0.35f);
    EXPECT_EQ(Calc.CatUsoPlanta, "E");

    f.CmbPlanta->setListIndex(5);   // the second basement carries no loads
    f.CmdCalcular_Click();
    EXPECT_EQ(Calc.CargaPerm, 0);
    // No loads to weight by, so the mean falls back to the permanent factor.
    EXPECT_FLOAT_EQ(Calc.GammaFMedio, Calc.GammaG);
    d.reset();
}

TEST_F(BeamWindow, GradeChoiceStoresTheModulusOfTheSharedStrength)
{
    frmVigHorm& f = window();
    building::CalcHorm.Fck = 2500;
    building::CalcHorm.CoefArido = 1.2f;
    // Entry 7 is not the 2500 grade set above, yet the modulus is expected from 2500: picking a
    // grade uses the shared strength already stored. Only the main button writes the new strength
    // there, 3000 for HA-30.
    f.CmbHorm->setListIndex(7);
    EXPECT_NEAR(Calc.ModuloEc, 850000 * 1.2 * std::cbrt(33.0), 1);
    f.CmbHorm->setListIndex(5);   // HA-30 through the main button
    f.CmdCalcular_Click();
    EXPECT_FLOAT_EQ(building::CalcHorm.Fck, 3000);
    // CalcHorm is not reset by the fixture, so its values would carry over into later tests.
    building::CalcHorm.reset();
}

TEST_F(BeamWindow, UseCategoryIsReadFromTheBuildingDataWindow)
{
    // Makes the building data window available under its name, so that the use category can be
    // read from it.
    building::registerBuildingWindows();
    core::Datos.reset();
    core::Datos.CatUsoP[2] = QStringLiteral("C");
    frmVigHorm& f = window();
    f.CmbPlanta->setListIndex(2);
    f.CmdCalcular_Click();
    EXPECT_EQ(Calc.CatUsoPlanta, "C");
    // The click has loaded this window without showing it; the user must not see it appear.
    platform::Form* datosGen = platform::Forms::instance(QStringLiteral("DatosGen"));
    ASSERT_NE(datosGen, nullptr);
    EXPECT_TRUE(datosGen->isLoaded());
    EXPECT_FALSE(datosGen->isVisible());
    // Only the window's box is edited here, not core::Datos, so the D expected below shows that
    // the box is what gets read.
    datosGen->control(QStringLiteral("TxtCUsoP"), 2).set(QStringLiteral("Text"), QStringLiteral("D"));
    f.CmdCalcular_Click();
    EXPECT_EQ(Calc.CatUsoPlanta, "D");
    core::Datos.reset();
}

// The building data window loaded hidden for one project must not give its
// letters to the next: after a switch the reader sees the new project's.
TEST_F(BeamWindow, UseCategoryFollowsAProjectSwitch)
{
    building::registerBuildingWindows();
    core::Datos.reset();
    core::Datos.CatUsoP[2] = QStringLiteral("C");
    core::Datos.CatUsoS[1] = QStringLiteral("E");
    frmVigHorm& f = window();
    f.CmbPlanta->setListIndex(2);
    f.CmdCalcular_Click();
    EXPECT_EQ(Calc.CatUsoPlanta, "C");

    // Another project is opened: its building data become the shared ones.
    QTemporaryDir other;
    // The beam window stays open over the switch; just the project path and the shared data
    // change, as they do when another project is opened.
    core::Obra.RutaObra = other.path();
    core::Datos.CatUsoP[2] = QStringLiteral("F");
    core::Datos.CatUsoS[1] = QStringLiteral("G");
    f.CmdCalcular_Click();
    // The hidden window was loaded with C, so letters kept from that load would show up here. The
    // basement letter is checked as well, since it comes from a separate array.
    EXPECT_EQ(Calc.CatUsoPlanta, "F");
    f.CmbPlanta->setListIndex(4);   // the first basement
    f.CmdCalcular_Click();
    EXPECT_EQ(Calc.CatUsoPlanta, "G");
    EXPECT_FALSE(platform::Forms::instance(QStringLiteral("DatosGen"))->isVisible());
    core::Datos.reset();
}
