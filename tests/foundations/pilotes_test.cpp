// The pile window: control order, the quick estimate, the tie-beam rule of
// "CONVERTIR", the first activation's defaults, the capacity panel and its
// calculation, and the conversion of a version-3 element.
#include "foundation_support.h"

#include "core/Messages.h"
#include "foundations/PiloteCalc.h"
#include "foundations/frmPilotes.h"
#include "support/element_TypedFresh.h"
#include "support/forms_FocusAway.h"
#include "support/forms_ShowActive.h"
#include "support/forms_TypeKeys.h"

#include <QComboBox>

using namespace foundation_test;
using foundations::frmPilotes;

namespace {

struct Pilotes : Project {
    Pilotes() { core::Msg.set(782, QStringLiteral("Faltan vigas de atado")); }
    ~Pilotes() override { core::Msg.reset(); }
    frmPilotes& window() { return platform::Forms::get<frmPilotes>(); }
    // The window as the menu opens it.
    frmPilotes& shown()
    {
        frmPilotes& f = window();
        f.show();
        return f;
    }
    // The example's pile P-1 in a fresh window, its capacity panel computed
    // and accepted (Q 59).
    frmPilotes& calculatedExample()
    {
        platform::Forms::reset();
        testsupport::putExampleElement(project.path(), "P-1", "ZI");
        frmPilotes& f = shown();
        f.List1->setListIndex(0);
        f.CmdCapacidad->click();
        f.UCOK2->click();
        f.UCOK1->click();
        return f;
    }
    // The element in the project folder picked in a new window.
    frmPilotes& reopened()
    {
        platform::Forms::reset();
        frmPilotes& f = shown();
        f.List1->setListIndex(0);
        return f;
    }
    QStringList stored() const { return lines(readFile(path("P-1.~ZI"))); }
};

// Keys typed into the pile count's box, its text selected first; '\b' is
// BackSpace.
void typeCount(frmPilotes& f, const QString& keys)
{
    QLineEdit* edit = f.CmbNumPil->combo()->lineEdit();
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    for (QChar c : keys) {
        if (c == u'\b')
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QString(c));
    }
}

std::vector<Stored> pileRows()
{
    std::vector<Stored> r{T("txtQadm", "312"), C("CmbApoyo", 1), K("ChNF", 0), C("CmbEstratos", 2),
                          T("TxtLongPil", "14.5")};
    const char* espesor[6] = {"6", "4.5", "4", "2", "3", "1"};
    const char* cohesion[6] = {"11", "12", "13", "14", "15", "60"};
    const char* rozam[6] = {"28", "29", "31", "32", "33", "35"};
    const char* spt[6] = {"21", "22", "23", "24", "25", "45"};
    const char* dens[6] = {"19", "19,5", "20", "20.5", "21", "22"};
    auto array = [&r](const char* name, const char* const* v) {
        for (int i = 0; i < 6; ++i)
            r.push_back(T(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), QString::fromLatin1(v[i])));
    };
    array("txtEspesor", espesor);
    array("txtCohesion", cohesion);
    array("txtRozam", rozam);
    array("txtSPT", spt);
    r.insert(r.end(), {C("CmbCaract", 1), C("cmbSuelo", 1), T("TxtNF", "7,5")});
    array("txtDens", dens);
    r.insert(r.end(), {T("txtQu", "25000"), T("txtAp", "4"), T("txtS", "350"), T("txtLe", "1.5"),
                       T("txtKsp", "0.45"), T("txtQd", "9000"),
                       T("TxtRes1(2)", "mejores"), T("TxtRes1(3)", "imposibles"),
                       C("cmbPil(5)", 3), C("cmbPil(4)", 2), C("cmbPil(3)", 1), C("cmbPil(2)", 4), C("cmbPil(1)", 5),
                       C("cmbPil(0)", 1), C("CmbTipos", 1), D("UCPilote", "8", "16"), D("UCEncepado", "10", "20"),
                       T("TxtQ(2)", "3"), T("TxtQ(1)", "4"), T("TxtQ(0)", "120"), C("CmbDiam", 5),
                       T("TxtLPilote", "14.5"), T("TxtQ(5)", "77"), T("TxtQ(3)", "30"), T("TxtQ(4)", "47"),
                       T("TxCota(0)", "35"), T("TxCota(1)", "40"), T("TxtH", "80"), K("ChRiostra(3)", 0),
                       K("ChRiostra(2)", 1), K("ChRiostra(1)", 1), K("ChRiostra(0)", 0), T("TxtSep", "150"),
                       T("txtTitulo", ""), T("TxCota(12)", "30"), T("TxCota(11)", "45"), T("TxtLong(0)", "3.5"),
                       T("TxtLong(1)", "4,5"), T("TxtLong(2)", "5"), T("TxtLong(3)", "6"), D("UCViga(2)", "5", "20"),
                       D("UCViga(3)", "4", "16"), C("CmbRecub", 5), C("cmbControl", 2), C("CmbAcero", 2),
                       // The highest grade of the pile window's own seven-entry list stays as stored.
                       C("CmbHorm", 6, 6), C("CmbNumPil", 1), T("TxtRes1(4)", "c"), T("TxtRes1(0)", "d"),
                       T("TxtRes1(1)", "e")});
    return r;
}

} // namespace

TEST_F(Pilotes, StoredControlsFollowTheFileOrder)
{
    const QStringList order = expandOrder(QStringLiteral(
        "txtQadm T | CmbApoyo C | ChNF K | CmbEstratos C | TxtLongPil T | txtEspesor(0..5) T | "
        "txtCohesion(0..5) T | txtRozam(0..5) T | txtSPT(0..5) T | CmbCaract C | cmbSuelo C | TxtNF T | "
        "txtDens(0..5) T | txtQu T | txtAp T | txtS T | txtLe T | txtKsp T | txtQd T | "
        "TxtRes1(2,3) T | cmbPil(5..0) C | CmbTipos C | UCPilote D | UCEncepado D | TxtQ(2,1,0) T | CmbDiam C | "
        "TxtLPilote T | TxtQ(5,3,4) T | TxCota(0,1) T | TxtH T | ChRiostra(3..0) K | TxtSep T | txtTitulo T | "
        "TxCota(12,11) T | TxtLong(0..3) T | UCViga(2,3) D | CmbRecub C | cmbControl C | CmbAcero C | "
        "CmbHorm C | CmbNumPil C | TxtRes1(4,0,1) T"));
    ASSERT_EQ(order.size(), 88);
    EXPECT_EQ(frmPilotes::OrdenControles(), order);
    EXPECT_EQ(storedOrder(window()), order);
}

TEST(PileEstimate, StructuralStressGroupLoadAndTheSmallerOfBoth)
{
    using namespace foundations;
    struct Sigma {
        int tipo, suelo;
        float sigma;
    } sigmas[] = {{0, 0, 750}, {1, 3, 750}, {2, 1, 600}, {3, 2, 500}, {4, -1, 500},
                  {4, 2, 400}, {5, 1, 0},   {6, 4, 350}, {9, 0, 0},   {-1, 2, 350}};
    for (const Sigma& s : sigmas)
        EXPECT_EQ(TensionEstructural(s.tipo, s.suelo), s.sigma) << s.tipo << " " << s.suelo;
    EXPECT_EQ(CargaGrupo(7, 4), 1800);
    EXPECT_EQ(CargaGrupo(3, 2), 175);
    EXPECT_EQ(CargaGrupo(8, 1), 0);
    EXPECT_EQ(CargaGrupo(0, 0), 0);
    EXPECT_NEAR(EstimacionRapida(30, 0, 1, 500), 35.343, 1e-3);      // the structural capacity governs
    EXPECT_FLOAT_EQ(EstimacionRapida(85, 5, 2, 750), 200);          // 425.7 > 400 / 2
    EXPECT_FLOAT_EQ(EstimacionRapida(30, 0, 1, 0), 0);
}

TEST(PileEstimate, GroupLoadOfEveryDiameterAndPileCount)
{
    using foundations::CargaGrupo;
    using foundations::DiametrosPilote;
    // Diameter (cm), then the load (t) of a group of 1, 2, 3 and 4 piles.
    const int table[8][5] = {
        {30, 50, 50, 75, 75},     {35, 50, 75, 100, 100},   {45, 50, 100, 175, 200},
        {55, 70, 175, 250, 300},  {65, 100, 250, 350, 500}, {85, 150, 400, 550, 800},
        {100, 275, 550, 825, 1100}, {125, 450, 900, 1350, 1800},
    };
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(DiametrosPilote[size_t(k)], table[k][0]);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(CargaGrupo(k, n), table[k][n]) << table[k][0] << " cm, " << n << " piles";
    }
}

TEST_F(Pilotes, FirstActivationSetsTypeTieBeamsAndTheQuickEstimate)
{
    frmPilotes& f = window();
    EXPECT_EQ(f.CmbTipos->listIndex(), 0);
    EXPECT_EQ(f.CmbRecub->text(), "50");
    EXPECT_EQ(f.CmbHorm->listCount(), 7);
    EXPECT_EQ(f.TxtLongPil->text(), "12");
    f.show();
    EXPECT_EQ(f.CmbTipos->listIndex(), 4);
    EXPECT_EQ(f.ChRiostra(0)->value(), 1);
    EXPECT_EQ(f.ChRiostra(2)->value(), 1);
    EXPECT_TRUE(f.ImgRiostra(0)->visible());
    EXPECT_TRUE(f.TxtLong(2)->visible());
    EXPECT_FALSE(f.ImgRiostra(1)->visible());
    EXPECT_EQ(f.sigma(), 500);
    EXPECT_EQ(f.TxtQ(5)->text(), "35");

    // Two piles of 85 cm, CPI-2: the group load governs.
    f.CmbNumPil->setListIndex(1);
    f.CmbTipos->setListIndex(0);
    f.CmbDiam->setListIndex(5);
    EXPECT_EQ(f.TxtQ(5)->text(), "200");
    // CPI-7 on a medium cohesive soil carries nothing structurally.
    f.CmbTipos->setListIndex(5);
    f.cmbPil(5)->setListIndex(1);
    f.CmbDiam->setListIndex(0);
    EXPECT_EQ(f.sigma(), 0);
    EXPECT_EQ(f.TxtQ(5)->text(), "0");
}

TEST_F(Pilotes, QuickEstimateFollowsThePileCountTypeAndGroundAsItFollowsTheDiameter)
{
    frmPilotes& f = shown();
    ASSERT_EQ(f.TxtQ(5)->text(), "35");   // one pile of 30 cm, CPI-6
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* q;
    } const steps[] = {
        {"two piles: 50 / 2", [&] { f.CmbNumPil->setListIndex(1); }, "25"},
        {"three piles: 75 / 3", [&] { f.CmbNumPil->setListIndex(2); }, "25"},
        {"one pile again", [&] { f.CmbNumPil->setListIndex(0); }, "35"},
        {"CPI-7 on a medium cohesive ground", [&] { f.CmbTipos->setListIndex(5); }, "0"},
        {"CPI-8 likewise", [&] { f.CmbTipos->setListIndex(6); }, "0"},
        {"CPI-8 on loose gravels and sands: 350", [&] { f.cmbPil(5)->setListIndex(3); }, "25"},
    };
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(f.TxtQ(5)->text(), s.q) << s.what;
    }
}

TEST_F(Pilotes, QuickEstimateOfAStoredPileFollowsItsInputsLikeTypedFresh)
{
    auto opened = [this]() -> platform::Form& {
        platform::Forms::reset();
        return shown();
    };
    QStringList inputs{"CmbApoyo", "ChNF", "CmbEstratos"};
    for (const char* array : {"txtEspesor", "txtCohesion", "txtRozam", "txtSPT"})
        for (int i = 0; i <= 5; ++i)
            inputs << QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i);
    inputs << "CmbCaract" << "cmbSuelo" << "TxtNF";
    for (int i = 0; i <= 5; ++i)
        inputs << QStringLiteral("txtDens(%1)").arg(i);
    inputs << "txtQu" << "txtAp" << "txtS" << "txtLe";
    for (int i = 5; i >= 0; --i)
        inputs << QStringLiteral("cmbPil(%1)").arg(i);
    inputs << "CmbNumPil" << "CmbTipos" << "UCPilote" << "UCEncepado" << "TxtQ(2)" << "TxtQ(1)" << "TxtQ(0)"
           << "CmbDiam" << "TxtLPilote" << "TxCota(0)" << "TxCota(1)" << "TxtH" << "ChRiostra(3)" << "ChRiostra(2)"
           << "ChRiostra(1)" << "ChRiostra(0)" << "TxtSep" << "txtTitulo" << "TxCota(12)" << "TxCota(11)"
           << "TxtLong(0)" << "TxtLong(1)" << "TxtLong(2)" << "TxtLong(3)" << "UCViga(2)" << "UCViga(3)"
           << "CmbRecub" << "cmbControl" << "CmbAcero" << "CmbHorm";
    // The example's pile: two piles of 45 cm, CPI-6 on loose gravels and
    // sands, stored with an estimate of 60 t where the table gives 50.
    const testsupport::TypedFresh steps{
        [&]() -> platform::Form& {
            testsupport::putExampleElement(project.path(), "P-1", "ZI");
            platform::Form& f = opened();
            static_cast<frmPilotes&>(f).List1->setListIndex(0);
            return f;
        },
        opened, inputs, [](platform::Form& f) { static_cast<frmPilotes&>(f).CmdCalcular_Click(); }};
    auto pick = [](auto member, int index) {
        return [member, index](platform::Form& f) { (static_cast<frmPilotes&>(f).*member)->setListIndex(index); };
    };
    const testsupport::FollowRow rows[] = {
        {"two piles -> three", pick(&frmPilotes::CmbNumPil, 2)},
        {"two piles -> one", pick(&frmPilotes::CmbNumPil, 0)},
        {"CPI-6 -> CPI-8", pick(&frmPilotes::CmbTipos, 6)},
        {"ground -> firm cohesive",
         [](platform::Form& f) {
             auto& p = static_cast<frmPilotes&>(f);
             p.cmbPil(0)->setListIndex(1);   // the list of a tip of at most three times the shaft
             p.cmbPil(5)->setListIndex(1);
         }},
    };
    for (const testsupport::FollowRow& row : rows)
        testsupport::expectFollowsLikeTypedFresh(steps, row);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(Pilotes, SiProjectShowsTheEstimateInKiloNewtons)
{
    core::Units.SistUnidades = 0;
    EXPECT_EQ(shown().TxtQ(5)->text(), "353");
}

TEST_F(Pilotes, LoadedPileTypeAndTieBeamsSurviveReactivation)
{
    addElement(*this, pileRows(), "Pilote P-3", "ZI");
    frmPilotes& f = shown();
    f.List1->setListIndex(0);
    f.hide();
    f.show();   // activated again
    EXPECT_EQ(f.CmbTipos->listIndex(), 1);
    EXPECT_EQ(f.ChRiostra(0)->value(), 0);
    EXPECT_EQ(f.ChRiostra(2)->value(), 1);

    // A choice of the user stands as well.
    platform::Forms::reset();
    frmPilotes& g = window();
    g.CmbTipos->setListIndex(2);
    g.show();
    EXPECT_EQ(g.CmbTipos->listIndex(), 2);
    EXPECT_EQ(g.ChRiostra(0)->value(), 0);
}

TEST(TieBeams, OneOrTwoPilesNeedTheirTieBeams)
{
    using foundations::RiostrasFaltan;
    struct Case {
        int piles;
        std::array<double, 4> L;   // upper, lower, right, left
        bool missing;
    } cases[] = {
        {1, {4, 4, 0, 0}, true},  {1, {4, 0, 4, 0}, false}, {1, {0, 4, 0, 4}, false}, {1, {0, 0, 4, 4}, true},
        {1, {0, 0, 0, 0}, true},  {2, {4, 0, 0, 0}, false}, {2, {0, 4, 0, 0}, false}, {2, {0, 0, 4, 4}, true},
        {3, {0, 0, 0, 0}, false}, {4, {0, 0, 0, 0}, false}, {0, {0, 0, 0, 0}, false}, {1, {-1, 0, 2, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RiostrasFaltan(c.piles, c.L), c.missing) << c.piles << " " << c.L[0] << c.L[1] << c.L[2] << c.L[3];
}

TEST_F(Pilotes, MainButtonRefusesACapWithoutItsTieBeams)
{
    frmPilotes& f = shown();
    f.txtTitulo->setText("P1");
    const QString file = path("P1.~ZI");
    auto refused = [&](const char* why) {
        ui.expectMsg(core::Msg(782), platform::MsgStyle::OkOnly);
        f.CmdCalcular_Click();
        EXPECT_FALSE(f.lastSaveDone()) << why;
        EXPECT_FALSE(QFile::exists(file)) << why;
        EXPECT_EQ(f.Lbvers->caption(), "vers: ") << why;
    };
    // One pile with the upper and lower tie beams only.
    f.ChRiostra(1)->setValue(1);
    f.ChRiostra(2)->setValue(0);
    refused("no right or left tie beam");
    // A ticked tie beam of length 0, empty or no number counts as missing.
    f.ChRiostra(2)->setValue(1);
    for (const char* length : {"0", "", "abc"}) {
        f.TxtLong(2)->setText(QString::fromLatin1(length));
        refused(length);
    }
    f.TxtLong(2)->setText("3,5");
    f.CmdCalcular_Click();
    EXPECT_TRUE(f.lastSaveDone());
    EXPECT_TRUE(QFile::remove(file));

    // Three piles need none: the check boxes go, whatever they hold is saved.
    f.CmbNumPil->setListIndex(2);
    for (int i = 0; i <= 3; ++i)
        EXPECT_FALSE(f.ChRiostra(i)->visible());
    EXPECT_FALSE(f.ImgRiostra(0)->visible());
    f.CmdCalcular_Click();
    EXPECT_TRUE(f.lastSaveDone());
    EXPECT_TRUE(lines(readFile(file)).contains("ChRiostra(2) [CheckBox]\t.Value\t1"));
}

TEST_F(Pilotes, PileCountPlacesTheTieBeamsOnTheCapOutline)
{
    frmPilotes& f = shown();
    const auto& b = f.boceto();
    const foundations::RectTw one = b.at("ShRiost(0)"), two = b.at("ShRiost(1)");
    EXPECT_EQ(b.at("ImgRiostra(0)").top + b.at("ImgRiostra(0)").height, one.top);
    EXPECT_EQ(b.at("ImgRiostra(1)").top, one.top + one.height);
    EXPECT_EQ(b.at("ChRiostra(0)").top, b.at("ImgRiostra(0)").top + 100);
    f.CmbNumPil->setListIndex(1);
    EXPECT_EQ(b.at("ImgRiostra(0)").top + b.at("ImgRiostra(0)").height, two.top);
    EXPECT_EQ(b.at("ImgRiostra(1)").top, two.top + two.height);
    EXPECT_EQ(b.at("ChRiostra(1)").top, b.at("ImgRiostra(1)").top + 100);
    EXPECT_NEAR(f.ChRiostra(1)->top(), b.at("ChRiostra(1)").top, 15);   // placed to the pixel
    EXPECT_FALSE(f.ChRiostra(2)->visible());
    EXPECT_FALSE(f.TxtLong(2)->visible());   // ticked but not shown
    EXPECT_TRUE(f.TxtSep->visible());
    EXPECT_TRUE(f.ImgPil(1)->visible());
    EXPECT_FALSE(f.ImgPil(0)->visible());
    f.CmbNumPil->setListIndex(0);
    EXPECT_FALSE(f.TxtSep->visible());
    EXPECT_TRUE(f.TxtLong(2)->visible());
}

TEST_F(Pilotes, TipStrataListFollowsTheTipToShaftRatio)
{
    frmPilotes& f = window();
    EXPECT_TRUE(f.cmbPil(1)->visible());
    EXPECT_FALSE(f.cmbPil(5)->visible());
    f.cmbPil(0)->setListIndex(1);
    EXPECT_TRUE(f.cmbPil(5)->visible());
    EXPECT_FALSE(f.cmbPil(1)->visible());
    f.cmbPil(0)->setListIndex(0);
    EXPECT_TRUE(f.cmbPil(1)->visible());
}

// ---- Capacity --------------------------------------------------------------

namespace {

foundations::DatosCapacidad defaults()
{
    foundations::DatosCapacidad d;
    d.espesor = {12, 5, 5, 5, 5, 0};
    d.cohesion = {10, 10, 10, 10, 10, 50};
    d.rozamiento = {30, 30, 30, 30, 30, 30};
    d.spt = {20, 20, 20, 20, 20, 40};
    d.densidad = {18, 18, 18, 18, 18, 18};
    d.qu = 20000;
    d.a = 5;
    d.s = 300;
    d.diametroCm = 30;
    d.sigma = 500;
    return d;
}

std::optional<foundations::ResultadoCapacidad> capacity(const foundations::DatosCapacidad& d)
{
    return foundations::CalculaCapacidad(d, foundations::SumaEstratos(d.espesor, d.ultimo));
}

} // namespace

TEST(PileCapacity, DefaultExampleOnRock)
{
    auto d = defaults();
    const auto r = capacity(d);
    ASSERT_TRUE(r);
    EXPECT_NEAR(*r->Ksp, 4 / (10 * std::sqrt(6.0)), 1e-9);
    EXPECT_NEAR(*r->qd, 3266.0, 0.5);
    EXPECT_EQ(r->Qadm, 407);
    EXPECT_NEAR(r->punta, 230.9, 0.05);
    EXPECT_NEAR(r->fuste, 176.3, 0.05);
    EXPECT_NEAR(r->Q, 353.43, 0.01);   // the structural capacity governs
    d.tecnico = true;
    const auto t = capacity(d);
    EXPECT_NEAR(t->punta, 23.09, 0.01);
    EXPECT_NEAR(t->fuste, 17.63, 0.01);
    EXPECT_NEAR(t->Q, 35.34, 0.01);
    EXPECT_EQ(t->Qadm, 407);   // always kN
}

TEST(PileCapacity, SoilTipBlowCountsAndLimits)
{
    using foundations::SumaEstratos;
    auto d = defaults();
    d.roca = false;
    auto r = capacity(d);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Ksp);
    // Granular tip: 50 · 2.5 · Nq(30°) = 2253 kN/m2.
    const double s = std::sin(double(float(30 * 3.14159265358979 / 180)));
    const double nq = (1 + s) / (1 - s) * std::exp(3.14159265358979 * std::tan(double(float(30 * 3.14159265358979 / 180))));
    EXPECT_NEAR(r->punta, 3.14159265358979 * 0.09 / 4 * 50 * 2.5 * nq / 3, 1e-6);
    d.cohesion[5] = 1e6;   // held at 20000
    EXPECT_NEAR(capacity(d)->punta, 3.14159265358979 * 0.09 / 4 * 20000 / 3, 1e-6);

    // Fine soil: 9 cu at the tip, 100 cu / (100 + cu) on the shaft, at most 100.
    d.suelo = 1;
    d.cohesion[5] = 50;
    r = capacity(d);
    EXPECT_NEAR(r->punta, 3.14159265358979 * 0.09 / 4 * 450 / 3, 1e-6);
    EXPECT_NEAR(r->fuste, 3.14159265358979 * 0.3 * 12 * (5000.0 / 150) / 3, 1e-6);

    // Blow counts: CPI-3 takes 0.8 of the shaft of CPI-2, the same tip factor.
    d.metodo = 1;
    d.sigma = 1e6;
    d.tipo = 0;
    const auto cpi2 = capacity(d);
    d.tipo = 1;
    const auto cpi3 = capacity(d);
    EXPECT_NEAR(cpi3->fuste, 0.8 * cpi2->fuste, 1e-9);
    EXPECT_NEAR(cpi3->punta, cpi2->punta, 1e-9);
    EXPECT_NEAR(cpi2->punta, 3.14159265358979 * 0.09 / 4 * 40 * 0.4 * 100 / 3, 1e-6);
    d.spt = {80, 20, 20, 20, 20, 90};   // both held at 50
    d.tipo = 0;
    EXPECT_NEAR(capacity(d)->punta, 3.14159265358979 * 0.09 / 4 * 50 * 0.4 * 100 / 3, 1e-6);
    EXPECT_NEAR(capacity(d)->fuste, 3.14159265358979 * 0.3 * 12 * (2.5 * 50 * 12 / 10 / 12) / 3, 1e-6);
}

TEST(PileCapacity, GranularShaftFrictionIsHeldAtItsLimit)
{
    // tau = sum of e * tan(phi) * f * K * gamma * z over the strata, / L;
    // at most 120 kN/m2 in granular soil.
    struct Case {
        const char* name;
        int tipo;   // CPI-2: f 0.9, K 1; CPI-4 and CPI-6: f 1, K 0.75
        std::vector<double> espesor, densidad, rozamiento;
        double tau;
    };
    const Case cases[] = {
        {"the default stratum", 4, {12}, {18}, {30}, 12 * std::tan(3.14159265358979 / 6) * 0.75 * 18 * 6 / 12},
        {"just under the limit", 0, {20}, {20}, {33}, 116.8934},    // 0.9 * 20 * 10 * tan 33
        {"one stratum past it", 0, {20}, {20}, {40}, 120},           // 151.04
        {"two strata past it", 2, {10, 15}, {19, 21}, {36, 42}, 120},   // 169.61
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = defaults();
        d.roca = false;
        d.sigma = 1e6;   // the pile shaft does not govern
        d.tipo = c.tipo;
        d.ultimo = int(c.espesor.size()) - 1;
        double L = 0;
        for (size_t i = 0; i < c.espesor.size(); ++i) {
            d.espesor[i] = c.espesor[i];
            d.densidad[i] = c.densidad[i];
            d.rozamiento[i] = c.rozamiento[i];
            L += c.espesor[i];
        }
        const auto r = capacity(d);
        ASSERT_TRUE(r);
        const double shaft = 3.14159265358979 * 0.3 * L * c.tau / 3;
        EXPECT_NEAR(r->fuste, shaft, 1e-3);
        EXPECT_NEAR(r->Q, r->punta + shaft, 1e-3);
    }
}

TEST(PileCapacity, ZeroDivisorsGiveNoResultInsteadOfAFault)
{
    auto d = defaults();
    d.espesor[0] = 0;   // strata total 0
    EXPECT_FALSE(capacity(d));
    d = defaults();
    d.s = 0;            // joint spacing 0 on rock
    EXPECT_FALSE(capacity(d));
    d.roca = false;     // not read on soil
    EXPECT_TRUE(capacity(d));
    d = defaults();
    d.diametroCm = 0;
    EXPECT_FALSE(capacity(d));
    d = defaults();
    d.roca = false;
    d.suelo = 1;
    d.cohesion[5] = -100;   // 100 + cu = 0
    EXPECT_FALSE(capacity(d));
}

// The granular formulas take friction angles below 90 degrees only: 89 at
// the tip is held at the tip limit, 90 or more in any stratum in use has no
// result; the other methods do not read the angles.
TEST(PileCapacity, FrictionAngleOfNinetyOrMoreHasNoResult)
{
    auto d = defaults();
    d.roca = false;
    d.rozamiento[5] = 89;
    const auto r = capacity(d);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->punta, 3.14159265358979 * 0.09 / 4 * 20000 / 3, 1e-6);
    EXPECT_FALSE(foundations::RozamientoImposible(d));
    const struct {
        int row;
        double angle;
        bool refused;
    } cases[] = {{5, 90, true}, {5, 135, true}, {0, 90, true}, {1, 95, false} /* stratum 2 not in use */};
    for (const auto& c : cases) {
        d = defaults();
        d.roca = false;
        d.rozamiento[size_t(c.row)] = c.angle;
        EXPECT_EQ(foundations::RozamientoImposible(d), c.refused) << c.row << " " << c.angle;
        EXPECT_EQ(!capacity(d), c.refused) << c.row << " " << c.angle;
        d.roca = true;   // a rock socket replaces the tip, not the shaft
        EXPECT_EQ(!capacity(d), c.refused) << c.row << " " << c.angle;
    }
    d = defaults();
    d.rozamiento[5] = 90;
    d.metodo = 1;
    EXPECT_TRUE(capacity(d));
    d.metodo = 0;
    d.suelo = 1;
    EXPECT_TRUE(capacity(d));
}

TEST(PileCapacity, LengthCheckAndStrataSketch)
{
    using namespace foundations;
    const auto e = SumaEstratos({1.1, 2.2, 2.5, 0, 0, 0}, 2);
    EXPECT_FLOAT_EQ(e.L, 5.8f);
    EXPECT_FLOAT_EQ(e.z[1], 2.2f);
    EXPECT_TRUE(LongitudCoincide("5.8", e.L));
    EXPECT_TRUE(LongitudCoincide("5,8", e.L));
    EXPECT_TRUE(LongitudCoincide("12.5", SumaEstratos({12.5, 0, 0, 0, 0, 0}, 0).L));
    EXPECT_FALSE(LongitudCoincide("5.9", e.L));
    EXPECT_FALSE(LongitudCoincide("", e.L));

    const auto b = DisponEstratos({2, 4, 6, 0, 0, 0}, 3, 6, 240, 3390);
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->y[1], 2.0 / 12 * 3151 + 240, 1e-9);
    EXPECT_NEAR(b->y[2], 6.0 / 12 * 3151 + 240, 1e-9);
    EXPECT_NEAR(b->altoNF, 3151.0 / 2, 1e-9);
    EXPECT_NEAR(b->topNF, 3390 - 3151.0 / 2, 1e-9);
    const auto dry = DisponEstratos({2, 4, 6, 0, 0, 0}, 3, 20, 240, 3390);
    EXPECT_EQ(dry->altoNF, 0);
    EXPECT_EQ(dry->topNF, 3390);
    EXPECT_FALSE(DisponEstratos({0, 0, 0, 0, 0, 0}, 3, 6, 240, 3390));
    EXPECT_FALSE(DisponEstratos({-2, 1, 0, 0, 0, 0}, 2, 6, 240, 3390));
}

TEST_F(Pilotes, PanelCalculatesTheDefaultExample)
{
    frmPilotes& f = shown();
    f.CmdCapacidad->click();
    EXPECT_TRUE(f.UCSuelo->visible());
    EXPECT_FALSE(f.control("Frm1").enabled());
    EXPECT_FALSE(f.CmdCalcular->enabled());
    EXPECT_EQ(f.UCSuelo->height(), frmPilotes::PanelRoca);
    f.UCOK2->click();
    EXPECT_EQ(f.txtKsp->text(), "0.16");
    EXPECT_EQ(f.txtQd->text(), "3266");
    EXPECT_EQ(f.txtQadm->text(), "407");
    EXPECT_EQ(f.TxtQ(3)->text(), "23");
    EXPECT_EQ(f.TxtQ(4)->text(), "18");
    EXPECT_EQ(f.TxtQ(5)->text(), "35");
    EXPECT_TRUE(f.UCSuelo->visible());

    // On soil the granular tip stands; back on rock the socket replaces it.
    f.CmbApoyo->setListIndex(1);
    EXPECT_EQ(f.UCSuelo->height(), frmPilotes::PanelSuelo);
    f.UCOK2->click();
    EXPECT_EQ(f.TxtQ(3)->text(), "5");
    f.CmbApoyo->setListIndex(0);
    f.UCOK2->click();
    EXPECT_EQ(f.TxtQ(3)->text(), "23");

    f.UCOK1->click();
    EXPECT_FALSE(f.UCSuelo->visible());
    EXPECT_TRUE(f.control("Frm1").enabled());
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(Pilotes, SiProjectCapacityInKiloNewtons)
{
    core::Units.SistUnidades = 0;
    frmPilotes& f = shown();
    f.CmdCapacidad->click();
    f.UCOK2->click();
    EXPECT_EQ(f.TxtQ(3)->text(), "231");
    EXPECT_EQ(f.TxtQ(4)->text(), "176");
    EXPECT_EQ(f.TxtQ(5)->text(), "353");
    EXPECT_EQ(f.txtQadm->text(), "407");
}

TEST_F(Pilotes, StrataRowsSketchAndALengthSuchAsFiveEightMetres)
{
    frmPilotes& f = shown();
    f.CmdCapacidad->click();
    f.CmbEstratos->setListIndex(2);
    f.txtEspesor(0)->setText("1.1");
    f.txtEspesor(1)->setText("2,2");
    f.txtEspesor(2)->setText("2.5");
    EXPECT_EQ(f.TxtLongPil->text(), "5.8");
    EXPECT_TRUE(f.txtEspesor(2)->visible());
    EXPECT_TRUE(f.txtDens(2)->visible());
    EXPECT_FALSE(f.txtSPT(2)->visible());
    EXPECT_FALSE(f.txtEspesor(3)->visible());
    EXPECT_TRUE(f.LineE(2)->visible());
    EXPECT_FALSE(f.LineE(3)->visible());
    EXPECT_NEAR(f.boceto().line("LineE(1)").y1, 1.1 / 5.8 * 3151 + 240, 1e-3);
    EXPECT_NEAR(f.boceto().at("LabelE(2)").top, 3.3 / 5.8 * 3151 + 240, 1e-3);
    // The water table at 10 m lies under the tip: no shading.
    EXPECT_EQ(f.boceto().at("ShNF").height, 0);
    f.TxtNF->setText("2.9");
    EXPECT_NEAR(f.boceto().at("ShNF").height, 2.9 / 5.8 * 3151, 1e-3);

    f.UCOK2->click();
    EXPECT_FALSE(f.txtQadm->text().isEmpty());
    EXPECT_EQ(f.TxtLPilote->text(), "5.8");

    // A total that is not the length shown: the message names both, and
    // nothing changes.
    core::Msg.set(9, QStringLiteral("Datos incorrectos"));
    core::Msg.set(frmPilotes::MsgLongitudEstratos, QStringLiteral("Estratos / pilote:"));
    f.txtQadm->setText("x");
    f.TxtLongPil->setText("6");
    ui.expectMsg(QStringLiteral("Estratos / pilote: 5.8 / 6"), platform::MsgStyle::Exclamation).title("Datos incorrectos");
    f.UCOK2->click();
    ui.verify();
    EXPECT_EQ(f.txtQadm->text(), "x");
    EXPECT_EQ(f.TxtLPilote->text(), "5.8");

    // Blow counts show their column only.
    f.CmbCaract->setListIndex(1);
    EXPECT_TRUE(f.txtSPT(1)->visible());
    EXPECT_TRUE(f.txtSPT(5)->visible());
    EXPECT_FALSE(f.txtRozam(1)->visible());
    EXPECT_FALSE(f.txtCohesion(5)->visible());
    EXPECT_TRUE(f.lblColumna(4)->visible());
    EXPECT_FALSE(f.lblColumna(1)->visible());
    f.ChNF->setValue(0);
    EXPECT_FALSE(f.ShNF->visible());
    EXPECT_EQ(ui.prompts().size(), 1u);
}

// The capacity panel's figures stand for the inputs "Calcular" computed
// them from. The example's pile (two strata of 6 and 8 m, 45 cm, CPI-6 on
// soil) gives Q 59 t; an edit of the length, the diameter, the count, the
// type, the support, the method, the soil, the rock or the strata empties
// the tip, the shaft, the kN figure and the rock socket's, shown and stored,
// and puts back the quick estimate (50 t), until "Calcular" runs again: 31 t
// once the strata make the 8 m pile. A "Calcular" whose strata do not add up
// to the pile length says so and changes nothing.
TEST_F(Pilotes, CapacityFiguresGoOnceAnInputChangesUntilCalcularRunsAgain)
{
    core::Msg.set(9, QStringLiteral("Datos incorrectos"));
    core::Msg.set(frmPilotes::MsgLongitudEstratos, QStringLiteral("Estratos / pilote:"));
    auto figures = [](frmPilotes& f) {
        return QStringList{f.TxtQ(5)->text(), f.TxtQ(3)->text(), f.TxtQ(4)->text(), f.txtQadm->text()};
    };
    {
        frmPilotes& f = calculatedExample();
        ASSERT_EQ(figures(f), (QStringList{"59", "20", "40", "592"}));
    }
    const struct {
        const char* what;
        std::function<void(frmPilotes&)> change;
        QStringList after;   // Q, tip, shaft, kN
    } rows[] = {
        {"the pile shortened to 8 m", [](frmPilotes& f) { testsupport::TypeKeys(*f.TxtLPilote, "8"); },
         {"50", "", "", ""}},
        {"a diameter of 55 cm", [](frmPilotes& f) { f.CmbDiam->setListIndex(3); }, {"88", "", "", ""}},
        {"one pile", [](frmPilotes& f) { f.CmbNumPil->setListIndex(0); }, {"50", "", "", ""}},
        {"CPI-4", [](frmPilotes& f) { f.CmbTipos->setListIndex(2); }, {"50", "", "", ""}},
        {"the second stratum 2 m thick", [](frmPilotes& f) { f.txtEspesor(1)->setText("2"); },
         {"50", "", "", ""}},
        {"the tip on rock", [](frmPilotes& f) { f.CmbApoyo->setListIndex(0); }, {"50", "", "", ""}},
        {"the joint spacing", [](frmPilotes& f) { f.txtS->setText("400"); }, {"50", "", "", ""}},
        {"three strata", [](frmPilotes& f) { f.CmbEstratos->setListIndex(2); }, {"50", "", "", ""}},
        {"blow counts", [](frmPilotes& f) { f.CmbCaract->setListIndex(1); }, {"50", "", "", ""}},
        {"a fine soil", [](frmPilotes& f) { f.cmbSuelo->setListIndex(1); }, {"50", "", "", ""}},
        {"the rock's strength", [](frmPilotes& f) { f.txtQu->setText("25000"); }, {"50", "", "", ""}},
        {"the first stratum's angle", [](frmPilotes& f) { f.txtRozam(0)->setText("29"); }, {"50", "", "", ""}},
        {"the second stratum's cohesion", [](frmPilotes& f) { f.txtCohesion(1)->setText("30"); },
         {"50", "", "", ""}},
        {"the second stratum's density", [](frmPilotes& f) { f.txtDens(1)->setText("20"); }, {"50", "", "", ""}},
        {"the tip's blow count", [](frmPilotes& f) { f.txtSPT(5)->setText("45"); }, {"50", "", "", ""}},
        {"the water table, which no figure reads", [](frmPilotes& f) { f.TxtNF->setText("6"); },
         {"59", "20", "40", "592"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        frmPilotes& f = calculatedExample();
        ASSERT_TRUE(testsupport::ShowActive(f));
        row.change(f);
        EXPECT_EQ(figures(f), row.after);
        const bool kept = row.after[1] == "20";
        EXPECT_EQ(f.txtKsp->text(), kept ? "0.50" : "");
        EXPECT_EQ(f.txtQd->text(), kept ? "10000" : "");
        f.CmdCalcular_Click();
        ASSERT_TRUE(f.lastSaveDone());
        const QStringList stored = lines(readFile(path("P-1.~ZI")));
        for (int i : {5, 3, 4})
            EXPECT_TRUE(stored.contains(QStringLiteral("TxtQ(%1) [TextBox]\t.Text\t").arg(i) + row.after[i == 5 ? 0 : i - 2]))
                << i;
        EXPECT_TRUE(stored.contains(QStringLiteral("txtQadm [TextBox]\t.Text\t") + row.after[3]));
    }

    // The shortened pile: "Calcular" cannot run while the strata still add
    // up to 14 m, and says so; with the strata of 8 m it gives 31 t.
    frmPilotes& f = calculatedExample();
    f.TxtLPilote->setText("8");
    f.CmdCapacidad->click();
    ui.expectMsg(QStringLiteral("Estratos / pilote: 14 / 8"), platform::MsgStyle::Exclamation).title("Datos incorrectos");
    f.UCOK2->click();
    ui.verify();
    EXPECT_EQ(figures(f), (QStringList{"50", "", "", ""}));
    EXPECT_EQ(f.TxtLPilote->text(), "8");
    f.txtEspesor(1)->setText("2");
    f.UCOK2->click();
    EXPECT_EQ(figures(f), (QStringList{"31", "20", "12", "315"}));
    EXPECT_EQ(f.TxtLPilote->text(), "8");
    EXPECT_EQ(ui.prompts().size(), 1u);
}

// A Q the user typed over the panel's figure (30 t from a soil report, over
// the example's 59) is no estimate: the length and the panel's inputs empty
// the panel's figures and leave it; the pile count, which the estimate reads,
// replaces it.
TEST_F(Pilotes, TypedCapacityStandsUntilAnInputOfTheEstimateChanges)
{
    frmPilotes& f = calculatedExample();
    ASSERT_EQ(f.TxtQ(5)->text(), "59");
    ASSERT_TRUE(testsupport::ShowActive(f));
    testsupport::TypeKeys(*f.TxtQ(5), "30");
    const struct {
        const char* what;
        std::function<void()> change;
        const char* q;
    } steps[] = {
        {"the pile shortened to 8 m", [&] { testsupport::TypeKeys(*f.TxtLPilote, "8"); }, "30"},
        {"the second stratum 2 m thick", [&] { f.txtEspesor(1)->setText("2"); }, "30"},
        {"the tip on rock", [&] { f.CmbApoyo->setListIndex(0); }, "30"},
        {"three piles: 175 / 3", [&] { f.CmbNumPil->setListIndex(2); }, "58"},
    };
    for (const auto& s : steps) {
        s.change();
        EXPECT_EQ(f.TxtQ(5)->text(), s.q) << s.what;
        EXPECT_EQ(f.TxtQ(3)->text(), "") << s.what;
        EXPECT_EQ(f.txtQadm->text(), "") << s.what;
    }
    f.CmdCalcular_Click();
    ASSERT_TRUE(f.lastSaveDone());
    EXPECT_TRUE(lines(readFile(path("P-1.~ZI"))).contains(QStringLiteral("TxtQ(5) [TextBox]\t.Text\t58")));
}

// Opened again, a Q stored beside the panel's figures that "Calcular" gives
// for the stored inputs is the panel's figure: an edit of the length or a
// stratum gives it back to the estimate (50 t), as in one session. A Q typed
// over the panel's figure, or stored with no panel figures beside it (the
// example's own 60 t), is the user's and stays. Reading the element changes
// none of them.
TEST_F(Pilotes, ReopenedPileQFollowsThePanelInputsWhenItIsThePanelsFigure)
{
    const auto calculated = [this](const char* typed) {
        return [this, typed] {
            frmPilotes& f = calculatedExample();
            ASSERT_TRUE(testsupport::ShowActive(f));
            if (typed)
                testsupport::TypeKeys(*f.TxtQ(5), QString::fromLatin1(typed));
            f.CmdCalcular_Click();
            ASSERT_TRUE(f.lastSaveDone());
        };
    };
    const auto example = [this] { testsupport::putExampleElement(project.path(), "P-1", "ZI"); };
    const auto length8 = [](frmPilotes& f) { testsupport::TypeKeys(*f.TxtLPilote, "8"); };
    const auto stratum = [](frmPilotes& f) { f.txtEspesor(1)->setText("2"); };
    const struct {
        const char* what;
        std::function<void()> store;
        std::function<void(frmPilotes&)> edit;
        QString read, after;
    } rows[] = {
        {"the panel's 59, the pile shortened to 8 m", calculated(nullptr), length8, "59", "50"},
        {"the panel's 59, the second stratum 2 m thick", calculated(nullptr), stratum, "59", "50"},
        {"30 typed over the panel's 59, the pile shortened to 8 m", calculated("30"), length8, "30", "30"},
        {"30 typed over the panel's 59, the second stratum 2 m thick", calculated("30"), stratum, "30", "30"},
        {"the example's 60 with no panel figures, the pile shortened to 8 m", example, length8, "60", "60"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.store();
        frmPilotes& f = reopened();
        EXPECT_EQ(f.TxtQ(5)->text(), row.read);
        ASSERT_TRUE(testsupport::ShowActive(f));
        row.edit(f);
        EXPECT_EQ(f.TxtQ(5)->text(), row.after);
        EXPECT_EQ(f.TxtQ(3)->text(), "");
        f.CmdCalcular_Click();
        ASSERT_TRUE(f.lastSaveDone());
        EXPECT_TRUE(stored().contains(QStringLiteral("TxtQ(5) [TextBox]\t.Text\t") + row.after));
        EXPECT_EQ(reopened().TxtQ(5)->text(), row.after);
    }
    EXPECT_TRUE(ui.prompts().empty());
}

// A pile count typed into its box is the entry it matches once the box is
// left, the one shown or another: stored, shown when the element is opened
// again and followed by the estimate, as a pick is (the entry shown picked
// again changes nothing). A text that matches no entry is no count.
TEST_F(Pilotes, TypedPileCountIsTheEntryItMatches)
{
    const struct {
        const char* what;
        const char* keys;
        int index;
        QString q;
        Qt::Key leave = Qt::Key_Tab;
    } rows[] = {
        {"2, the count shown", "2", 1, "60"},
        {"3, BackSpace, 2", "3\b2", 1, "60"},
        {"3: 175 / 3", "3", 2, "58"},
        {"3 and Return", "3", 2, "58", Qt::Key_Return},
        {"4, BackSpace, 1: one pile", "4\b1", 0, "50"},
        {"7, no entry", "7", -1, "60"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        testsupport::putExampleElement(project.path(), "P-1", "ZI");
        frmPilotes& f = reopened();
        ASSERT_EQ(f.TxtQ(5)->text(), "60");
        ASSERT_TRUE(testsupport::ShowActive(f));
        typeCount(f, QString::fromLatin1(row.keys));
        QTest::keyClick(QApplication::focusWidget(), row.leave);
        EXPECT_EQ(f.CmbNumPil->listIndex(), row.index);
        EXPECT_EQ(f.TxtQ(5)->text(), row.q);
        EXPECT_EQ(f.TxtSep->visible(), row.index != 0);
        f.CmdCalcular_Click();
        ASSERT_TRUE(f.lastSaveDone());
        EXPECT_TRUE(stored().contains(QStringLiteral("CmbNumPil [ComboBox]\t.ListIndex\t%1").arg(row.index)));
        frmPilotes& g = reopened();
        EXPECT_EQ(g.CmbNumPil->listIndex(), row.index);
        EXPECT_EQ(g.CmbNumPil->combo()->currentText(), row.index < 0 ? "" : QString::number(row.index + 1));
    }

    // One pile typed without the right or left tie beam: refused as a pick
    // of "1" is, whether Tab left the box or "CONVERTIR" ended the typing.
    for (bool tab : {true, false}) {
        SCOPED_TRACE(tab ? "Tab" : "CONVERTIR");
        testsupport::putExampleElement(project.path(), "P-1", "ZI");
        frmPilotes& f = reopened();
        f.ChRiostra(2)->setValue(0);
        ASSERT_TRUE(testsupport::ShowActive(f));
        typeCount(f, "1");
        if (tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ui.expectMsg(core::Msg(782), platform::MsgStyle::OkOnly);
        f.CmdCalcular_Click();
        ui.verify();
        EXPECT_FALSE(f.lastSaveDone());
        EXPECT_EQ(f.CmbNumPil->listIndex(), 0);
    }
}

// The count typed is taken when the box is left, not while another window
// holds the focus: back in the window, the user types on where they were.
TEST_F(Pilotes, TypedPileCountWaitsWhileAnotherWindowHoldsTheFocus)
{
    testsupport::putExampleElement(project.path(), "P-1", "ZI");
    frmPilotes& f = reopened();
    ASSERT_TRUE(testsupport::ShowActive(f));
    typeCount(f, "3");
    QLineEdit* edit = f.CmbNumPil->combo()->lineEdit();
    ASSERT_TRUE(testsupport::AnotherWindowForAWhile(f));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_NE(f.CmbNumPil->listIndex(), 2);
    EXPECT_EQ(f.TxtQ(5)->text(), "60");
    EXPECT_EQ(edit->text(), "3");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(f.CmbNumPil->listIndex(), 2);
    EXPECT_EQ(f.TxtQ(5)->text(), "58");
}

// After a "Calcular" that gives no capacity, an edit of a stratum or of the
// length gives Q back to the quick estimate.
TEST_F(Pilotes, NoCapacityGivesQBackToTheEstimateOnceAnInputChanges)
{
    core::Msg.set(9, QStringLiteral("Datos incorrectos"));
    core::Msg.set(frmPilotes::MsgSinCapacidad, QStringLiteral("Sin capacidad"));
    const struct {
        const char* what;
        std::function<void(frmPilotes&)> edit;
    } rows[] = {
        {"the stratum 12 m thick again", [](frmPilotes& f) { f.txtEspesor(0)->setText("12"); }},
        {"the panel closed, the pile 10 m long",
         [](frmPilotes& f) {
             f.UCOK1->click();
             testsupport::TypeKeys(*f.TxtLPilote, "10");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        platform::Forms::reset();
        frmPilotes& f = shown();
        ASSERT_TRUE(testsupport::ShowActive(f));
        f.CmdCapacidad->click();
        f.txtEspesor(0)->setText("0");
        ui.expectMsg(QStringLiteral("Sin capacidad"), platform::MsgStyle::Exclamation).title("Datos incorrectos");
        f.UCOK2->click();
        ui.verify();
        ASSERT_EQ(f.TxtQ(5)->text(), "");
        row.edit(f);
        EXPECT_EQ(f.TxtQ(5)->text(), "35");
    }
}

TEST_F(Pilotes, ZeroThicknessesAndSpacingGiveEmptyResultsAndSayWhy)
{
    core::Msg.set(9, QStringLiteral("Datos incorrectos"));
    core::Msg.set(frmPilotes::MsgSinCapacidad, QStringLiteral("Sin capacidad"));
    frmPilotes& f = shown();
    f.CmdCapacidad->click();
    const double line0 = f.boceto().line("LineE(1)").y1;
    f.txtEspesor(0)->setText("0");
    EXPECT_EQ(f.TxtLongPil->text(), "0");
    EXPECT_EQ(f.boceto().line("LineE(1)").y1, line0);
    EXPECT_EQ(f.boceto().at("ShNF").height, 0);
    ui.expectMsg(QStringLiteral("Sin capacidad"), platform::MsgStyle::Exclamation).title("Datos incorrectos");
    f.UCOK2->click();
    ui.verify();
    for (platform::TextBox* b : {f.TxtQ(3), f.TxtQ(4), f.TxtQ(5), f.txtQadm.get(), f.txtKsp.get(), f.txtQd.get()})
        EXPECT_EQ(b->text(), "") << b->name().toStdString();
    f.txtEspesor(0)->setText("12");
    f.txtS->setText("");
    ui.expectMsg(QStringLiteral("Sin capacidad"), platform::MsgStyle::Exclamation).title("Datos incorrectos");
    f.UCOK2->click();
    ui.verify();
    EXPECT_EQ(f.TxtQ(5)->text(), "");
    f.txtS->setText("300");
    f.UCOK2->click();
    EXPECT_EQ(f.TxtQ(5)->text(), "35");
    EXPECT_EQ(ui.prompts().size(), 2u);
}

TEST_F(Pilotes, FrictionAngleOfNinetyIsRefusedWithAMessage)
{
    core::Msg.set(9, QStringLiteral("Datos incorrectos"));
    core::Msg.set(frmPilotes::MsgRozamientoImposible, QStringLiteral("Rozamiento imposible"));
    frmPilotes& f = shown();
    f.CmdCapacidad->click();
    f.CmbApoyo->setListIndex(1);
    f.UCOK2->click();
    ASSERT_EQ(f.TxtQ(3)->text(), "5");
    f.txtRozam(5)->setText("90");
    ui.expectMsg(QStringLiteral("Rozamiento imposible"), platform::MsgStyle::Exclamation).title("Datos incorrectos");
    f.UCOK2->click();
    ui.verify();
    for (platform::TextBox* b : {f.TxtQ(3), f.TxtQ(4), f.TxtQ(5), f.txtQadm.get()})
        EXPECT_EQ(b->text(), "") << b->name().toStdString();
    f.txtRozam(5)->setText("89");
    f.UCOK2->click();
    EXPECT_EQ(f.TxtQ(3)->text(), "47");   // the tip limit, 20000 kN/m2, in t
    EXPECT_EQ(ui.prompts().size(), 1u);
}

TEST_F(Pilotes, VersionThreeElementConvertsWithEveryStoredValue)
{
    const auto rows = pileRows();
    addElement(*this, rows, "Pilote P-3", "ZI");
    frmPilotes& f = window();
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(f.CmbHorm->text(), "HA-50");
    EXPECT_EQ(f.TxtLongPil->text(), "14.5");   // not the strata total
    EXPECT_EQ(f.TxtQ(5)->text(), "77");         // not the quick estimate
    EXPECT_EQ(lines(readFile(path("Pilote P-3.~ZI"))), expectedTabLines(rows, "Pilote P-3"));
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(Pilotes, ShortFileIsReportedAndNotConverted)
{
    QByteArray cut = recordFile(pileRows(), "Corto");
    cut.truncate(cut.indexOf("\"CmbTipos\""));
    writeFile(path("Corto.~ZI"), cut);
    writeFile(path("Corto.lZI"), kListing);
    frmPilotes& f = window();
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();
    EXPECT_FALSE(f.ConvertElement(0));
    EXPECT_EQ(readFile(path("Corto.~ZI")), cut);
}

TEST_F(Pilotes, PictureForALook)
{
    addElement(*this, pileRows(), "Pilote P-3", "ZI");
    frmPilotes& f = shown();
    f.List1->setListIndex(0);
    grabForALook(f, "frmPilotes.png");
    f.CmdCapacidad->click();
    f.CmbApoyo->setListIndex(0);
    grabForALook(f, "frmPilotes-terreno.png");
}

