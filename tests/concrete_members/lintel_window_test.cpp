// The lintel window's own inputs: control order, defaults, panels per
// lintel type, bar groups, the slab option, the load it shows and the
// masonry properties tool.
#include "lintel_fixture.h"
#include "stored_rows.h"

#include "building/Compartidos.h"
#include "building/RegistroVentanas.h"
#include "building/tools/frmFabrica.h"
#include "concrete_members/LintelLoads.h"
#include "concrete_members/RegisterWindows.h"
#include "core/Messages.h"
#include "core/Subrut.h"
#include "platform/forms/Twips.h"
#include "support/run_Scratch.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>

using namespace lintel_test;

namespace {

// A click of the user on a check box.
void userClick(platform::CheckBox& box) { box.checkBox()->click(); }

} // namespace

TEST_F(LintelWindow, StoredControlsFollowTheWindowsControlOrder)
{
    const QStringList expected = stored_rows::names(stored_rows::expand(kOrdenMI));
    ASSERT_EQ(expected.size(), 46);
    EXPECT_EQ(frmMDint::OrdenControles(), expected);
    EXPECT_EQ(stored_rows::createdOrder(window()), expected);
}

TEST_F(LintelWindow, NewWindowTakesTheWallFromTheProjectAndShowsTheLoadInEachUnitSystem)
{
    struct Case {
        int system;
        bool slab;
        const char *strength, *dead, *live, *total;
        bool siLabels;
    };
    const Case cases[] = {{1, true, "40.5", "1.2", "1", "3.6", false},
                          {1, false, "40.5", "1.2", "1", "1.4", false},
                          {0, true, "4.05", "12", "10", "36", true},
                          {0, false, "4.05", "12", "10", "14", true}};
    for (const Case& c : cases) {
        core::Units.SistUnidades = std::int16_t(c.system);
        frmMDint& f = window();
        EXPECT_EQ(f.TxtQ(0)->text(), c.strength) << c.system;
        EXPECT_EQ(f.TxCoefMin->text(), "2.2");
        EXPECT_EQ(f.TxtDensidad->text(), "1900");
        EXPECT_EQ(f.TxtQ(2)->text(), c.dead) << c.system;
        EXPECT_EQ(f.TxtQ(3)->text(), c.live) << c.system;
        EXPECT_EQ(f.TxtCota(0)->text(), "4.90");
        EXPECT_EQ(f.TxtCota(3)->text(), "2.40");
        for (int i = 0; i <= 3; ++i) {
            EXPECT_EQ(f.lbSI(i)->visible(), c.siLabels) << i;
            EXPECT_EQ(f.lbST(i)->visible(), !c.siLabels) << i;
        }
        if (!c.slab)
            userClick(*f.chkForjado);
        EXPECT_EQ(f.TxtQ(1)->text(), c.total) << c.system << c.slab;
        EXPECT_NEAR(controls::Calc.LuzElem, 5.1, 1e-6);
        EXPECT_NEAR(controls::Calc.CargaPerm, c.slab ? 2.59536 : 1.39536, 1e-5);
        EXPECT_NEAR(controls::Calc.CargaVar, c.slab ? 1.0 : 0.0, 1e-6);
        f.unload();
    }
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(LintelWindow, NewWindowShowsTheConcreteLintel)
{
    frmMDint& f = window();
    EXPECT_EQ(f.CmbDintel->text(), "Hormigón");
    EXPECT_TRUE(f.UCframe5(0)->visible());
    EXPECT_FALSE(f.UCframe5(1)->visible());
    EXPECT_FALSE(f.UCframe5(2)->visible());
    EXPECT_TRUE(f.CmbHorm->visible());
    EXPECT_TRUE(f.Shape2->visible());
    EXPECT_EQ(f.Shape2->fillStyle, 0);
    for (int k : {0, 3})
        EXPECT_TRUE(f.UCArVig(k)->visible()) << k;
    for (int k : {1, 2, 4})
        EXPECT_FALSE(f.UCArVig(k)->visible()) << k;
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(f.ChArV(k)->value(), 0);
    EXPECT_EQ(f.chkForjado->value(), 1);
    EXPECT_TRUE(f.UCframeF->visible());
    EXPECT_TRUE(f.Shape4->visible());
    EXPECT_TRUE(f.TxtCota(2)->visible());
    EXPECT_FALSE(f.TxtCota(3)->visible());
    EXPECT_EQ(f.CmbRecub->text(), "30");
    EXPECT_EQ(f.CmbRecub->listCount(), 12);
    EXPECT_EQ(f.Shape1->backColor, platform::RGB(224, 224, 224));
    EXPECT_EQ(f.ColorOn, platform::RGB(128, 128, 128));
    EXPECT_EQ(f.ColorOff, platform::RGB(180, 192, 176));
    // The reference shapes lie beyond the note's shown width.
    EXPECT_NEAR(f.Picture1->width(), 2323, 15);   // to the pixel
    EXPECT_GE(f.ShapeH->left(), 2323);
    EXPECT_EQ(f.txtTitulo->text(), "Dintel Fábrica 01");
}

TEST_F(LintelWindow, EachLintelTypeShowsItsPanels)
{
    struct Case {
        int type;
        int frame;          // material frame shown in the concrete frame's place
        bool grade;         // the concrete grade, in the concrete frame
        bool perfil, section, bars, fire, shear;
        int fill;           // section fill style
        long colour;        // lintel colour in both sketches
    };
    const Case cases[] = {
        {1, 1, false, true, false, false, false, true, 0, platform::RGB(174, 189, 215)},
        {2, 2, false, false, true, false, true, true, 4, platform::RGB(255, 192, 128)},
        {3, 0, false, false, false, true, false, false, 0, platform::RGB(215, 165, 128)},
        {0, 0, true, false, true, true, false, true, 0, platform::RGB(224, 224, 224)},
    };
    frmMDint& f = window();
    const double left = f.UCframe5(0)->left(), top = f.UCframe5(0)->top();
    for (const Case& c : cases) {
        f.CmbDintel->setListIndex(c.type);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(f.UCframe5(i)->visible(), i == c.frame) << c.type << " frame " << i;
        EXPECT_DOUBLE_EQ(f.UCframe5(c.frame)->left(), left) << c.type;
        EXPECT_DOUBLE_EQ(f.UCframe5(c.frame)->top(), top) << c.type;
        if (c.frame == 0) {
            EXPECT_EQ(f.CmbHorm->visible(), c.grade) << c.type;
            EXPECT_EQ(f.Label5->visible(), c.grade) << c.type;
        }
        EXPECT_EQ(f.UCPerfil1->visible(), c.perfil) << c.type;
        EXPECT_EQ(f.Shape2->visible(), c.section) << c.type;
        EXPECT_EQ(f.TextDviga(0)->visible(), c.section) << c.type;
        EXPECT_EQ(f.lblCerc1(3)->visible(), c.section) << c.type;
        EXPECT_EQ(f.UCArVig(3)->visible(), c.bars) << c.type;
        EXPECT_EQ(f.LnAv(7)->visible(), c.bars) << c.type;
        EXPECT_EQ(f.UCframeFuego->visible(), c.fire) << c.type;
        EXPECT_EQ(f.TxtRes1(1)->visible(), c.shear) << c.type;
        EXPECT_EQ(f.LblRes2(0)->visible(), c.shear) << c.type;
        EXPECT_EQ(f.ShapeV->backColor, c.colour) << c.type;
        EXPECT_EQ(f.Shape1->backColor, c.colour) << c.type;
        if (c.section) {
            EXPECT_EQ(f.Shape2->fillStyle, c.fill) << c.type;
        }
    }
    f.CmbDintel->setListIndex(1);
    EXPECT_DOUBLE_EQ(f.UCPerfil1->left(), 3360);
    for (auto* s : f.UCArCer.members())
        EXPECT_FALSE(s->visible());
    // Masonry: the concrete frame without its grade, bottom bars and their lines only.
    f.CmbDintel->setListIndex(3);
    for (int k : {0, 1, 2, 4})
        EXPECT_FALSE(f.UCArVig(k)->visible()) << k;
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(f.LnAv(k)->visible(), k >= 7) << k;
    EXPECT_TRUE(f.ChArV(3)->visible());
    EXPECT_FALSE(f.ChArV(1)->visible());
    f.ChArV(3)->setValue(1);
    f.CmbDintel->setListIndex(0);
    f.CmbDintel->setListIndex(3);
    EXPECT_TRUE(f.UCArVig(4)->visible());
}

TEST_F(LintelWindow, HatchedTimberSectionIsDrawnOverItsBackColour)
{
    frmMDint& f = window();
    f.CmbDintel->setListIndex(2);
    f.show();
    QApplication::processEvents();
    const QImage img = f.Shape2->widget()->grab().toImage();
    int back = 0, hatch = 0;
    for (int y = 4; y < img.height() - 4; ++y)
        for (int x = 4; x < img.width() - 4; ++x) {
            const QColor c = img.pixelColor(x, y);
            back += c == QColor(255, 224, 192);
            hatch += c == QColor(255, 128, 0);
        }
    EXPECT_GT(back, hatch);
    EXPECT_GT(hatch, 20);
}

TEST_F(LintelWindow, OptionalBarGroupsShowTheirPickerAndColourTheirLines)
{
    frmMDint& f = window();
    const long on = platform::RGB(128, 128, 128), off = platform::RGB(180, 192, 176);
    struct Case {
        int check, picker;
        std::vector<int> lines;
    };
    for (const Case& c : {Case{1, 1, {1, 2}}, Case{2, 2, {3, 4}}, Case{3, 4, {8}}}) {
        userClick(*f.ChArV(c.check));
        EXPECT_TRUE(f.UCArVig(c.picker)->visible()) << c.check;
        for (int l : c.lines)
            EXPECT_EQ(f.LnAv(l)->borderColor, on) << c.check << " line " << l;
        userClick(*f.ChArV(c.check));
        EXPECT_FALSE(f.UCArVig(c.picker)->visible()) << c.check;
        for (int l : c.lines)
            EXPECT_EQ(f.LnAv(l)->borderColor, off) << c.check << " line " << l;
    }
}

TEST_F(LintelWindow, UntickingTheSlabHidesItAndDropsItsLoads)
{
    frmMDint& f = window();
    userClick(*f.chkForjado);
    for (int k = 10; k <= 14; ++k)
        EXPECT_FALSE(f.LCot(k)->visible()) << k;
    EXPECT_FALSE(f.TxtCota(2)->visible());
    EXPECT_FALSE(f.Shape4->visible());
    EXPECT_FALSE(f.UCframeF->visible());
    EXPECT_EQ(f.TxtQ(1)->text(), "1.4");
    userClick(*f.chkForjado);
    EXPECT_TRUE(f.UCframeF->visible());
    EXPECT_EQ(f.TxtQ(1)->text(), "3.6");
}

TEST_F(LintelWindow, EveryInputOfTheLoadRecomputesItAtOnce)
{
    frmMDint& f = window();
    struct Case {
        platform::TextBox* box;
        const char* text;
        const char* total;
    };
    const Case cases[] = {
        {f.TxtDensidad, "1000", "2.93"},   // 0.6 x 5.10 x 24 x 1000 -> 0.73 + slab 2.2
        {f.txtEspesor, "12", "2.57"},
        {f.TxtCota(0), "2,40", "2.39"},
        {f.TxtCota(1), "0", "2.37"},
        {f.TxtQ(2), "0.5", "1.67"},
        {f.TxtQ(3), "0", "0.67"},
    };
    for (const Case& c : cases) {
        c.box->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(f.TxtQ(1)->text(), c.total) << c.text;
    }
    // Typing over the total recomputes it.
    f.TxtQ(1)->setText(QStringLiteral("9"));
    EXPECT_EQ(f.TxtQ(1)->text(), "0.67");
    // The masonry strength does not enter the load, but its change recomputes it.
    {
        core::LeyendoGuard reading;
        f.TxtQ(1)->setText(QStringLiteral("9"));
    }
    EXPECT_EQ(f.TxtQ(1)->text(), "9");
    f.TxtQ(0)->setText(QStringLiteral("50"));
    EXPECT_EQ(f.TxtQ(1)->text(), "0.67");
}

TEST(LintelLoads, RoundedBeforeTheUnitFactorAndNothingForNoNumber)
{
    using namespace concrete_members::dintel;
    struct Case {
        const char *density, *dead, *live;
        int system;
        bool slab;
        const char* total;
    };
    const Case cases[] = {
        {"0", "1.234", "0", 1, true, "1.23"},   {"0", "12.34", "0", 0, true, "12.3"},
        {"0", "1,235", "0", 1, true, "1.24"},   {"0", "5", "5", 1, false, "0"},
        {"", "", "", 0, true, "0"},
        // A flag other than 1 is SI, as the window's unit change reads it.
        {"1900", "1.2", "1.0", 2, true, "16.2"},
        {"1e300", "0", "0", 1, false, ""},       // beyond single precision: no number
    };
    for (const Case& c : cases) {
        DatosCarga d;
        d.luz = QStringLiteral("4.90");
        d.apoyo = QStringLiteral("0.20");
        d.espesor = QStringLiteral("24");
        d.densidad = QString::fromLatin1(c.density);
        d.forjado = c.slab;
        d.concarga = QString::fromLatin1(c.dead);
        d.sobrecarga = QString::fromLatin1(c.live);
        d.sistema = c.system;
        const CargaDintel r = CalculaCarga(d);
        EXPECT_EQ(r.total, c.total) << c.density << " " << c.dead;
        EXPECT_EQ(r.valida, !r.total.isEmpty());
    }
}

TEST_F(LintelWindow, TotalUsesTheRegionalDecimalSeparator)
{
    platform::setDecimalSeparator(QStringLiteral(","));
    frmMDint& f = window();
    EXPECT_EQ(f.TxtQ(1)->text(), "3,6");
    EXPECT_EQ(f.TxtQ(0)->text(), "40,5");
}

TEST_F(LintelWindow, ZeroLoadGivesZeroAndTheMainButtonSavesWithoutAMessage)
{
    frmMDint& f = window();
    userClick(*f.chkForjado);
    f.TxtDensidad->setText(QStringLiteral("0"));
    EXPECT_EQ(f.TxtQ(1)->text(), "0");
    for (int type = 0; type < 4; ++type) {
        f.CmbDintel->setListIndex(type);
        f.CmdCalcular_Click();
        EXPECT_TRUE(f.lastSaveDone()) << type;
    }
    f.CmbDintel->setListIndex(0);
    f.cmbControl->setListIndex(2);
    f.CmdCalcular_Click();
    EXPECT_FLOAT_EQ(controls::Calc.GammaFMedio, 1.5f);   // gamma G
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(LintelWindow, MainButtonCopiesTheValuesOfEachLintelType)
{
    core::Datos.TipoAceroLam = 5;   // S 355
    frmMDint& f = window();
    const controls::CalculationData& c = controls::Calc;
    auto bars = [](int n, double d, double fyd) { return n * 3.14159265358979 * d * d / 4e6 * fyd; };

    // Concrete: materials, weighted factor, section, five bar groups, three stirrup rows.
    f.CmbHorm->setListIndex(5);
    f.CmbAcero->setListIndex(2);
    f.cmbControl->setListIndex(2);
    f.CmbRecub->setListIndex(9);
    f.TextDviga(0)->setText(QStringLiteral("30"));
    f.TextDviga(1)->setText(QStringLiteral("45"));
    f.ChArV(2)->setValue(1);
    f.UCArVig(3)->setNumBarras(QStringLiteral("3"));
    f.UCArVig(3)->setDiametro(QStringLiteral("16 "));
    f.UCArCer(1)->setSeparacion(QStringLiteral("15"));
    f.CmdCalcular_Click();
    const double fyd = 51000 / 1.15;
    EXPECT_FLOAT_EQ(c.Fck, 3000);
    EXPECT_FLOAT_EQ(c.Fyd, float(fyd));
    EXPECT_FLOAT_EQ(c.Recubrimiento, 0.06f);
    EXPECT_NEAR(c.GammaFMedio, (1.5 * 2.59536 + 1.6 * 1.0) / 3.59536, 1e-5);
    EXPECT_FLOAT_EQ(c.AnchoViga, 0.30f);
    EXPECT_FLOAT_EQ(c.CantoViga, 0.45f);
    EXPECT_NEAR(c.BarrasExtra[0], bars(2, 12, fyd), 1e-3);
    EXPECT_FLOAT_EQ(c.BarrasExtra[1], 0);
    EXPECT_NEAR(c.BarrasExtra[2], bars(2, 12, fyd), 1e-3);
    EXPECT_NEAR(c.BarrasExtra[3], bars(3, 16, fyd), 1e-3);
    EXPECT_FLOAT_EQ(c.BarrasExtra[4], 0);
    EXPECT_NEAR(c.Cercos[1], 2 * bars(1, 8, fyd), 1e-3);
    EXPECT_EQ(c.SepCercos[1], "15");
    EXPECT_EQ(c.TituloElem, "Dintel Fábrica 01");

    // Masonry: Fcd from the strength the data hold, bottom bars whatever the check boxes.
    f.CmbDintel->setListIndex(3);
    userClick(*f.chkForjado);
    f.cmbControl->setListIndex(1);   // reduced
    f.CmdCalcular_Click();
    EXPECT_FLOAT_EQ(c.Fck, 3000);
    EXPECT_FLOAT_EQ(c.Fcd, 1000);
    EXPECT_FLOAT_EQ(c.Fyd, float(0.75 * 51000 / 1.15));
    EXPECT_NEAR(c.BarrasExtra[4], bars(2, 12, 0.75 * fyd), 1e-3);
    EXPECT_NEAR(c.GammaFMedio, 1.6, 1e-6);   // no variable load without the slab
    EXPECT_TRUE(f.TxtCota(2)->visible());
    for (int k = 10; k <= 14; ++k)
        EXPECT_TRUE(f.LCot(k)->visible()) << k;

    // Steel: the grade's yield strength, the picker's section.
    f.CmbDintel->setListIndex(1);
    f.UCPerfil1->setPerfil(QStringLiteral("UPN"));
    f.UCPerfil1->setTamano(QStringLiteral("200"));
    for (auto [entry, fy] : {std::pair{0, 36000.0f}, std::pair{2, 26000.0f}, std::pair{7, 45500.0f}}) {
        f.cmbAceroPerfil->setListIndex(entry);
        f.CmdCalcular_Click();
        EXPECT_FLOAT_EQ(c.Fyk, fy) << entry;
    }
    QString area = f.UCPerfil1->Area(), ix = f.UCPerfil1->Ix(), ancho = f.UCPerfil1->Ancho();
    EXPECT_FLOAT_EQ(c.PerfilArea, float(core::ValPunto(area)));
    EXPECT_FLOAT_EQ(c.PerfilIx, float(core::ValPunto(ix)));
    EXPECT_GT(c.PerfilArea, 0);
    EXPECT_FLOAT_EQ(c.CantoViga, 0.2f);
    EXPECT_FLOAT_EQ(c.AnchoViga, float(core::ValPunto(ancho) / 100));
    EXPECT_FLOAT_EQ(c.GammaG, 1.35f);
    EXPECT_FLOAT_EQ(c.GammaQ, 1.5f);

    // Timber.
    f.CmbDintel->setListIndex(2);
    f.TextDviga(0)->setText(QStringLiteral("20"));
    f.CmdCalcular_Click();
    EXPECT_FLOAT_EQ(c.AnchoViga, 0.20f);
    EXPECT_FLOAT_EQ(c.GammaG, 1.35f);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(LintelWindow, TimberClassesHelp)
{
    frmMDint& f = window();
    f.CmbDintel->setListIndex(2);
    QString text;
    for (int n : {696, 697, 698, 699})
        text += core::Msg(n) + QStringLiteral("\r\n");
    text += QStringLiteral("\r\n");
    for (int n : {700, 701, 702})
        text += core::Msg(n) + QStringLiteral("\r\n");
    text += core::Msg(703);
    ui.expectMsg(text, platform::MsgStyle::Question).title(core::Msg(704));
    f.cmdAyuda->click();
}

struct LintelAndMasonryTool : LintelWindow {
    LintelAndMasonryTool()
    {
        building::registerBuildingWindows();
        concrete_members::registerConcreteMemberWindows();
        building::Estado.reset();
    }
};

TEST_F(LintelAndMasonryTool, CalcularResistenciaOpensTheToolAndTakesItsValues)
{
    frmMDint& f = platform::Forms::get<frmMDint>();
    f.show();
    QString fk, gm;
    ui.expectModal(QStringLiteral("frmFabrica"), [&](platform::Form& form) {
        auto& tool = static_cast<building::tools::frmFabrica&>(form);
        EXPECT_TRUE(tool.isModal());
        tool.CmbCatEjec->setListIndex(1);
        tool.TxtDensidad->setText(QStringLiteral("1500"));
        fk = tool.TxtQ(3)->text();
        gm = tool.txtGm->text();
        tool.CmdSalir->click();
    });
    f.cmdDefRes->click();
    ui.verify();
    EXPECT_EQ(building::Estado.FormOrigen, "frmMDint");
    EXPECT_FALSE(fk.isEmpty());
    EXPECT_EQ(f.TxtQ(0)->text(), fk);
    EXPECT_EQ(f.TxCoefMin->text(), gm);
    EXPECT_EQ(f.TxtDensidad->text(), "1500");
    // 0.6 x 5.10 x 0.24 x 1.5 + slab 2.2 = 3.3016
    EXPECT_EQ(f.TxtQ(1)->text(), "3.3");
    EXPECT_TRUE(f.isVisible());
}

TEST_F(LintelWindow, LooksRightWithEachLintelType)
{
    frmMDint& f = window();
    f.show();
    for (int t = 0; t < 4; ++t) {
        f.CmbDintel->setListIndex(t);
        QApplication::processEvents();
        const QImage shot = f.window()->grab().toImage();
        EXPECT_LE(shot.width(), 1024);
        EXPECT_LE(shot.height(), 768);
        shot.save(testsupport::lookFile(QStringLiteral("frmMDint%1.png").arg(t)));
    }
}
