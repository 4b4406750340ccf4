// The building data window's boxes: what they show of the building data in
// either unit system, what they give back, the use-letter keys, the groups,
// the enclosure total, the help buttons and the new-project mode.
#include "DatosGenFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace datosgen_test {
namespace {

using platform::MsgStyle::Critical;

struct RoundTrip {
    int sistema;
    float peso, tension, fabrica;                       // stored (t/m2)
    const char *pesoCaja, *tensionCaja, *fabricaCaja;   // shown
    float pesoVuelta, tensionVuelta, fabricaVuelta;     // stored again after accepting
};

TEST_F(DatosGenTest, LoadsSoilAndMasonryRoundTripThroughTheBoxes)
{
    const RoundTrip casos[] = {
        {1, 0.25f, 25, 405, " 250", "2.50", "41", 0.25f, 25, 410},
        {1, 0.2506f, 25, 405, " 251", "2.50", "41", 0.251f, 25, 410},
        {0, 0.25f, 25, 405, "2.5", "0.25", "4", 0.25f, 25, 400},
        {0, 0.2506f, 12.5f, 1000, "2.51", "0.13", "10", 0.251f, 13, 1000},
    };
    for (const RoundTrip& c : casos) {
        SCOPED_TRACE(std::string(c.pesoCaja) + (c.sistema == 1 ? " technical" : " SI"));
        edificio().comparte();
        core::Units.SistUnidades = std::int16_t(c.sistema);
        core::Datos.PesoPropP[1] = c.peso;
        core::Datos.TensAdmTerreno = c.tension;
        core::Datos.ResFabrica = c.fabrica;
        DatosGen& w = freshWindow();
        EXPECT_EQ(w.TxtPProP(1)->text(), QString::fromLatin1(c.pesoCaja));
        EXPECT_EQ(w.TxTens->text(), QString::fromLatin1(c.tensionCaja));
        EXPECT_EQ(w.TxResFab->text(), QString::fromLatin1(c.fabricaCaja));
        EXPECT_EQ(w.lbST(2)->visible(), c.sistema == 1);
        EXPECT_EQ(w.lbSI(2)->visible(), c.sistema != 1);

        w.pasaPanMat();
        EXPECT_FLOAT_EQ(core::Datos.PesoPropP[1], c.pesoVuelta);
        EXPECT_FLOAT_EQ(core::Datos.TensAdmTerreno, c.tensionVuelta);
        EXPECT_FLOAT_EQ(core::Datos.ResFabrica, c.fabricaVuelta);
    }
}

TEST_F(DatosGenTest, ShowingAndAcceptingKeepsEveryOtherValue)
{
    for (const char* separador : {".", ","}) {
        platform::setDecimalSeparator(QString::fromLatin1(separador));
        for (int sistema : {1, 0}) {
            SCOPED_TRACE(std::string(separador) + (sistema == 1 ? " technical" : " SI"));
            edificio().comparte();
            core::Units.SistUnidades = std::int16_t(sistema);
            const DatosObra antes = DatosObra::compartidos();
            DatosGen& w = freshWindow();
            EXPECT_EQ(w.TxCot(0)->text(), QString::fromLatin1(separador).prepend(QLatin1Char('3')) + "20");
            w.pasaPanMat();
            EXPECT_EQ(registros(DatosObra::compartidos()), registros(antes));
        }
    }
}

TEST_F(DatosGenTest, DisplayOfTheOtherBoxes)
{
    DatosGen& w = window();
    EXPECT_EQ(w.cmbGeom(0)->listIndex(), 1);
    EXPECT_EQ(w.cmbGeom(1)->listIndex(), 1);
    EXPECT_EQ(w.TxtCUsoP(2)->text(), QStringLiteral("C"));
    EXPECT_EQ(w.TxtCUsoS(1)->text(), QStringLiteral("E"));
    EXPECT_EQ(w.TextDescr(0)->text(), QStringLiteral("Ladrillo {macizo}"));
    EXPECT_EQ(w.TextValor(0)->text(), QStringLiteral(" 100"));
    EXPECT_EQ(w.TextTotal->text(), QStringLiteral(" 200"));   // the stored total, not the sum
    EXPECT_EQ(w.TextDia(3)->text(), QStringLiteral("365"));
    EXPECT_EQ(w.TxCot(0)->text(), QStringLiteral("3.20"));
    EXPECT_EQ(w.TxCot(2)->text(), QStringLiteral("2.80"));
    EXPECT_EQ(w.CmbHorm->text(), QStringLiteral("HA-25"));
    EXPECT_EQ(w.CmbResis->text(), QStringLiteral("C24"));
    EXPECT_EQ(w.CmbServi->text(), QStringLiteral("Clase 2"));
    EXPECT_EQ(w.TxCoefMin->text(), QStringLiteral("2.50"));
    EXPECT_EQ(w.TxtDensFabr->text(), QStringLiteral("1800"));
    EXPECT_FLOAT_EQ(building::CalcHorm.Fck, 2500.0f);
    EXPECT_FLOAT_EQ(building::CalcHorm.CoefArido, 1.0f);
    // Groups follow their check boxes.
    EXPECT_TRUE(w.CmbHorm->enabled());
    EXPECT_FALSE(w.CmbAcP->enabled());
    EXPECT_FALSE(w.cmdAyuda->enabled());
    EXPECT_EQ(w.Label15(0)->label()->palette().color(QPalette::WindowText), QColor(112, 128, 192));
    w.ChAcero->setValue(1);
    EXPECT_TRUE(w.CmbAcP->enabled());
    EXPECT_EQ(w.Label15(0)->label()->palette().color(QPalette::WindowText), QColor(11, 5, 112));
}

TEST_F(DatosGenTest, EnclosureTotalFollowsTheLayers)
{
    DatosGen& w = window();
    w.TextValor(5)->setText(QStringLiteral("12,5"));
    EXPECT_EQ(w.TextTotal->text(), QStringLiteral("213"));   // 212.5 in whole kg/m2
    freshWindow();
    core::Units.SistUnidades = 0;
    DatosGen& si = freshWindow();
    EXPECT_EQ(si.TextTotal->text(), QStringLiteral("2.00"));
    si.TextValor(0)->setText(QStringLiteral("1.5"));
    EXPECT_EQ(si.TextTotal->text(), QStringLiteral("2.50"));
}

TEST_F(DatosGenTest, TimeFactorsAreDerivedOnAccepting)
{
    DatosGen& w = window();
    const char* dias[] = {"0", "30", "90", "180"};
    for (int k = 0; k < 4; ++k)
        w.TextDia(k)->setText(QString::fromLatin1(dias[k]));
    w.TextDia(4)->setText(QStringLiteral("80"));
    w.TextDia(5)->setText(QStringLiteral("140"));   // no check: stored as typed
    w.pasaPanMat();
    const float esperados[] = {0.0f, 0.7f, 1.0f, 1.2f};
    for (int j = 0; j < 4; ++j)
        EXPECT_FLOAT_EQ(core::Datos.DiaEscalon[7 + j], esperados[j]) << j;
    EXPECT_FLOAT_EQ(core::Datos.DiaEscalon[6], 140.0f);
}

TEST_F(DatosGenTest, UseBoxesKeepOneLetter)
{
    DatosGen& w = window();
    w.show();
    const struct {
        platform::TextBox* box;
        int key;
        const char* queda;
    } casos[] = {
        {w.TxtCUsoP(1), Qt::Key_B, "B"},          // lower case b
        {w.TxtCUsoP(2), Qt::Key_H, "H"},
        {w.TxtCUsoS(1), Qt::Key_H, "A"},          // basements stop at G
        {w.TxtCUsoP(0), Qt::Key_Backspace, "A"},
        {w.TxtCUsoS(1), Qt::Key_5, "A"},
    };
    for (const auto& c : casos) {
        c.box->lineEdit()->setFocus();
        c.box->lineEdit()->end(false);
        QTest::keyClick(c.box->lineEdit(), Qt::Key(c.key));
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.queda)) << c.box->name().toStdString() << c.key;
        EXPECT_EQ(c.box->lineEdit()->text(), c.box->text());
    }
}

TEST_F(DatosGenTest, HelpButtonsShowTheirTexts)
{
    DatosGen& w = window();
    ui.expectMsgMatching([](const QString& t) {
          return t.startsWith(QString::fromUtf8("DEFINICIÓN DE SOBRECARGAS"))
              && t.endsWith(QString::fromUtf8("  G.- Cubiertas accesibles sólo para conservación."))
              && t.count(QStringLiteral("\r\n")) == 9;
      })
        .style(platform::MsgStyle::Question);
    w.cmdCatUso->click();
    // The texts replace the language's for the rest of the run.
    EXPECT_EQ(core::Msg(1038), QStringLiteral("  A.- Zonas residenciales."));

    const QString br = QStringLiteral("\r\n");
    ui.expectMsg(QStringLiteral("M696") + br + "M697" + br + "M698" + br + "M699" + br + br + "M700" + br + "M701" + br
                     + "M702" + br + "M703",
                 platform::MsgStyle::Question)
        .title(QStringLiteral("M704"));
    w.ChMadera->setValue(1);
    w.cmdAyuda->click();
    ui.verify();
}

// The masonry tool opens by its form name, through the registry (without
// it the button shows the menus' "not available" message, the same routine
// the menus use), without blocking, and knows who opened it.
TEST_F(DatosGenTest, MasonryToolOpensThroughTheRegistry)
{
    ASSERT_TRUE(platform::Forms::isRegistered(QStringLiteral("frmFabrica")));
    DatosGen& w = window();
    w.show();
    w.cmdFabr->click();
    platform::Form* fabrica = platform::Forms::instance(QStringLiteral("frmFabrica"));
    EXPECT_TRUE(fabrica->isVisible());
    EXPECT_FALSE(fabrica->isModal());
    EXPECT_EQ(building::Estado.FormOrigen, QStringLiteral("DatosGen"));
    EXPECT_TRUE(ui.prompts().empty());
    fabrica->unload();
}

TEST_F(DatosGenTest, NewProjectMustBeAcceptedBeforeClosing)
{
    core::Principal.NuevaObra = true;
    DatosGen& w = window();
    w.show();
    EXPECT_FALSE(w.Cancelar->visible());
    ui.expectMsg(QStringLiteral("M250"), platform::MsgStyle::Exclamation).title(QStringLiteral("M134"));
    EXPECT_FALSE(w.unload(platform::Form::FromControlMenu));
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(core::Principal.NuevaObra);
    ui.verify();

    w.Aceptar->click();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(w.Grabado);
    EXPECT_FALSE(core::Principal.NuevaObra);
    EXPECT_TRUE(QFile::exists(inProject(QStringLiteral("DATOS.~CE"))));

    // Out of new-project mode the window closes and cancels freely.
    DatosGen& otra = window();
    EXPECT_TRUE(otra.Cancelar->visible());
    otra.Cancelar->click();
    EXPECT_FALSE(otra.isLoaded());
}

} // namespace
} // namespace datosgen_test
