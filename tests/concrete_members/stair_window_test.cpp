// The stair and ramp window's own inputs: control order, default state,
// slab types, end groups and the main button.
#include "stair_fixture.h"
#include "stored_rows.h"

#include "concrete_members/StairRules.h"
#include "support/element_TypedFresh.h"
#include "support/run_Scratch.h"

#include <QApplication>
#include <QDir>

using namespace stair_test;

TEST_F(StairWindow, StoredControlsFollowTheWindowsControlOrder)
{
    const QStringList expected = stored_rows::names(stored_rows::expand(kOrdenHZ));
    ASSERT_EQ(expected.size(), 90);
    EXPECT_EQ(frmEscHorm::OrdenControles(), expected);
    EXPECT_EQ(stored_rows::createdOrder(window()), expected);
}

TEST_F(StairWindow, NewWindowShowsTheTwoFlightStairWithItsDefaults)
{
    frmEscHorm& f = window();
    EXPECT_TRUE(f.OptLosa(1)->value());
    EXPECT_FALSE(f.PictH1->visible());
    EXPECT_TRUE(f.PictH2->visible());
    EXPECT_FALSE(f.PictRampa->visible());
    EXPECT_FALSE(f.PictHD->visible());
    for (const char* group : {"OptH1izq", "OptH1der", "OptH2izqS", "OptH2izqI", "OptH2der", "OptRampaApoIzq",
                              "OptRampaApoDer", "OptDApoIzq", "OptDApoDer"})
        EXPECT_EQ(f.control(QString::fromLatin1(group), 0).get(QStringLiteral("Value")), "True") << group;
    EXPECT_EQ(f.CmbRecub->text(), "30");
    EXPECT_EQ(f.CmbRecub->listCount(), 12);
    EXPECT_EQ(f.CmbRecub->list(11), "70");
    EXPECT_EQ(f.txtAncho(2)->text(), "2.10");
    EXPECT_EQ(f.TxCotaH2(3)->text(), "1.40");
    EXPECT_EQ(f.TxCotaRampa(0)->text(), "6.25");
    EXPECT_EQ(f.txtTitulo->text(), "Escalera Hormigón 01");
    EXPECT_EQ(f.UCNumDiamH2(10)->NumBarras(), "4");
    EXPECT_EQ(f.UCNumDiamH1(0)->NumBarras(), "6");
    EXPECT_FALSE(f.UCNumDiamH2(10)->visible());
    EXPECT_FALSE(f.LnColgado->visible());
    EXPECT_FALSE(f.CmdCalcular->enabled());
    EXPECT_FALSE(core::Run.LeyendoElem);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(StairWindow, LoadsOnTheSlabFollowTheUnitSystem)
{
    struct Case {
        int system;
        const char *live, *finish, *unit;
    };
    for (const Case& c : {Case{1, "400", "100", "kg/m2"}, Case{0, "4", "1", "kN/m2"}}) {
        core::Units.SistUnidades = std::int16_t(c.system);
        frmEscHorm& f = window();
        EXPECT_EQ(f.txtSobrUso->text(), c.live) << c.system;
        EXPECT_EQ(f.txtSolado->text(), c.finish) << c.system;
        EXPECT_EQ(f.Label10->caption(), c.unit) << c.system;
        f.unload();
    }
}

TEST_F(StairWindow, SlabTypeShowsItsSketchItsLandingsAndSetsTheSecondLandingWidth)
{
    struct Case {
        int type;
        const char* picture;
        bool landing1, landing2;
        const char* width2;
    };
    const Case cases[] = {{0, "PictH1", true, true, "1,20"},
                          {1, "PictH2", true, true, "2.50"},
                          {2, "PictRampa", false, false, "1,20"},
                          {3, "PictHD", true, false, "1,20"}};
    frmEscHorm& f = window();
    f.OptLosa(3)->setValue(true);
    f.txtAncho(0)->setText(QStringLiteral("1,20"));
    for (const Case& c : cases) {
        f.OptLosa(c.type)->setValue(true);
        for (const char* p : {"PictH1", "PictH2", "PictRampa", "PictHD"})
            EXPECT_EQ(f.control(QString::fromLatin1(p)).visible(), QLatin1String(p) == QLatin1String(c.picture))
                << c.type << p;
        EXPECT_EQ(f.Label3->visible(), c.landing1) << c.type;
        EXPECT_EQ(f.TxtCanto(1)->visible(), c.landing1) << c.type;
        EXPECT_EQ(f.txtAncho(1)->visible(), c.landing1) << c.type;
        EXPECT_EQ(f.Label7->visible(), c.landing2) << c.type;
        EXPECT_EQ(f.TxtCanto(2)->visible(), c.landing2) << c.type;
        EXPECT_EQ(f.txtAncho(2)->visible(), c.landing2) << c.type;
        EXPECT_EQ(f.txtAncho(2)->text(), c.width2) << c.type;
    }
    // The second landing follows a later edit of the slab width too.
    f.txtAncho(0)->setText(QStringLiteral("1.50"));
    EXPECT_EQ(f.txtAncho(2)->text(), "1.50");
    f.OptLosa(1)->setValue(true);
    f.txtAncho(0)->setText(QStringLiteral("1.00"));
    EXPECT_EQ(f.txtAncho(2)->text(), "2.10");
}

TEST_F(StairWindow, SecondLandingOfAReadStairFollowsItsSlabWidthAsTypedFresh)
{
    // A one-flight stair 1.20 wide, its second landing as the type gave it.
    {
        frmEscHorm& f = window();
        f.txtAncho(0)->setText(QStringLiteral("1.20"));
        f.OptLosa(0)->setValue(true);
        ASSERT_EQ(f.txtAncho(2)->text(), "1.20");
        f.CmdCalcular_Click();
        ASSERT_TRUE(f.lastSaveDone());
        // Listed once its listing exists.
        stored_rows::writeFile(project.path() + QStringLiteral("/Escalera Hormigón 01.lHZ"), "{\\rtf1 }");
    }
    auto reopened = [this]() -> frmEscHorm& {
        platform::Forms::release(QStringLiteral("frmEscHorm"));
        return window();
    };
    auto stair = [](platform::Form& form) -> frmEscHorm& { return static_cast<frmEscHorm&>(form); };
    // A user types the type and the slab width in either order; the second
    // landing's width is the type's to give.
    QStringList typeFirst = frmEscHorm::OrdenControles();
    typeFirst.removeAll(QStringLiteral("txtAncho(2)"));
    QStringList widthFirst = typeFirst;
    widthFirst.removeAll(QStringLiteral("txtAncho(0)"));
    widthFirst.prepend(QStringLiteral("txtAncho(0)"));
    const testsupport::FollowRow row{"the slab width", [&](platform::Form& form) {
                                         stair(form).txtAncho(0)->setText(QStringLiteral("1.50"));
                                     }};
    for (const QStringList& typed : {typeFirst, widthFirst}) {
        const testsupport::TypedFresh steps{
            [&]() -> platform::Form& {
                frmEscHorm& f = reopened();
                f.List1->setListIndex(0);
                return f;
            },
            reopened, typed, [&](platform::Form& form) { stair(form).CmdCalcular_Click(); }};
        testsupport::expectFollowsLikeTypedFresh(steps, row);
    }
    // The window typed last shows the one-flight rule's width.
    EXPECT_EQ(window().txtAncho(2)->text(), "1.50");
}

TEST(StairRules, SecondLandingWidthAndTypeNumbers)
{
    using namespace concrete_members::escalera;
    EXPECT_EQ(AnchoDescansillo2(DosTramos, QStringLiteral("1,20")), "2.50");
    EXPECT_EQ(AnchoDescansillo2(DosTramos, QStringLiteral("1.005")), "2.11");
    EXPECT_EQ(AnchoDescansillo2(DosTramos, QStringLiteral("")), "0.10");
    EXPECT_EQ(AnchoDescansillo2(Rampa, QStringLiteral("abc")), "abc");
    const int numbers[] = {0, 1, 2, 3, 4, 0};
    for (int i = -1; i <= 4; ++i)
        EXPECT_EQ(NumeroTipoLosa(i), numbers[i + 1]) << i;
}

TEST_F(StairWindow, EachEndGroupShowsTheImageOfItsOption)
{
    frmEscHorm& f = window();
    const std::pair<const char*, const char*> groups[] = {
        {"OptH1izq", "ImgH1ApoIzq"},         {"OptH1der", "ImgH1ApoDer"},     {"OptH2izqS", "ImgH2ApoIzqS"},
        {"OptH2izqI", "ImgH2ApoIzqI"},       {"OptRampaApoIzq", "ImgRampaApoIzq"},
        {"OptRampaApoDer", "ImgRampaApoDer"}, {"OptDApoIzq", "ImgDaIzq"},      {"OptDApoDer", "ImgDaDer"}};
    for (const auto& [options, images] : groups)
        for (int pick : {2, 1, 0}) {
            f.control(QString::fromLatin1(options), pick).set(QStringLiteral("Value"), QStringLiteral("True"));
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(f.control(QString::fromLatin1(images), i).visible(), i == pick) << options << pick;
        }
}

TEST_F(StairWindow, RightEndOfTheTwoFlightStairHangsTheLandingOnlyWhenColgado)
{
    frmEscHorm& f = window();
    EXPECT_EQ(f.OptH2der(0)->caption(), "Libre");
    EXPECT_EQ(f.OptH2der(1)->caption(), "Apoyado");
    EXPECT_EQ(f.OptH2der(2)->caption(), "Colgado");
    struct Case {
        int option;
        bool free, support, hanger;
    };
    for (const Case& c : {Case{2, true, false, true}, Case{1, false, true, false}, Case{0, true, false, false},
                          Case{2, true, false, true}}) {
        f.OptH2der(c.option)->setValue(true);
        EXPECT_EQ(f.ImgH2ApoDer(0)->visible(), c.free) << c.option;
        EXPECT_EQ(f.ImgH2ApoDer(1)->visible(), c.support) << c.option;
        EXPECT_EQ(f.UCNumDiamH2(10)->visible(), c.hanger) << c.option;
        EXPECT_EQ(f.LnColgado->visible(), c.hanger) << c.option;
    }
}

TEST_F(StairWindow, ThicknessTypedInAnyRowLabelsEverySketch)
{
    frmEscHorm& f = window();
    f.TxtCanto(2)->setText(QStringLiteral("0,35"));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(f.LbCanto(k)->caption(), "0,35") << k;
    f.TxtCanto(0)->setText(QStringLiteral("0.18"));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(f.LbCanto(k)->caption(), "0.18") << k;
}

TEST_F(StairWindow, MainButtonSavesAnyDimensionsAndPassesTheSlabTypeNumber)
{
    frmEscHorm& f = window();
    f.TxCotaH1(1)->setText(QStringLiteral("0"));
    f.TxCotaRampa(0)->setText(QStringLiteral("-2"));
    f.TxtCanto(0)->setText(QString());
    f.CmbHorm->setListIndex(5);       // HA-30
    f.CmbAcero->setListIndex(2);      // B-500-S
    f.cmbControl->setListIndex(2);    // normal
    f.CmbRecub->setListIndex(11);     // 70
    f.UCNumDiamRampa(1)->setNumBarras(QStringLiteral("8"));
    f.UCNumDiamRampa(1)->setDiametro(QStringLiteral("12 "));
    for (int type = 0; type < 4; ++type) {
        f.OptLosa(type)->setValue(true);
        core::Warnings.IndAviso = 7;
        f.CmdCalcular_Click();
        EXPECT_TRUE(f.lastSaveDone()) << type;
        EXPECT_EQ(f.TipoLosaCalculo, type + 1);
        EXPECT_EQ(core::Warnings.IndAviso, 1);
    }
    EXPECT_TRUE(ui.prompts().empty());
    EXPECT_TRUE(QFile::exists(project.path() + QStringLiteral("/Escalera Hormigón 01.~HZ")));

    const controls::CalculationData& c = controls::Calc;
    const double fyd = 51000 / 1.15;
    EXPECT_EQ(c.TituloElem, "Escalera Hormigón 01");
    EXPECT_FLOAT_EQ(c.Fck, 3000);
    EXPECT_FLOAT_EQ(c.Fyd, float(fyd));
    EXPECT_FLOAT_EQ(c.Fcd, 2000);
    EXPECT_FLOAT_EQ(c.GammaG, 1.5f);
    EXPECT_FLOAT_EQ(c.GammaQ, 1.6f);
    EXPECT_FLOAT_EQ(c.Recubrimiento, 0.07f);
    EXPECT_NEAR(c.BarrasExtra[0], 6 * 3.14159265 * 0.005 * 0.005 * fyd, 1e-3);
    EXPECT_NEAR(c.BarrasExtra[1], 8 * 3.14159265 * 0.006 * 0.006 * fyd, 1e-3);
}

TEST_F(StairWindow, LooksRightWithEachSlabType)
{
    frmEscHorm& f = window();
    f.show();
    for (int k = 0; k < 4; ++k) {
        f.OptLosa(k)->setValue(true);
        QApplication::processEvents();
        const QImage shot = f.window()->grab().toImage();
        EXPECT_LE(shot.width(), 1024);
        EXPECT_LE(shot.height(), 768);
        shot.save(testsupport::lookFile(QStringLiteral("frmEscHorm%1.png").arg(k)));
    }
}
