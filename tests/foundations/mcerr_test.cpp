// The cladding wall window: control order, the opening state with the
// masonry tool's values, the height by storey, a stored height kept
// through a load, and the conversion of a version-3 element.
#include "foundation_support.h"

#include "building/RegistroVentanas.h"
#include "building/tools/frmFabrica.h"
#include "core/Subrut.h"
#include "foundations/MurosCalc.h"
#include "foundations/RegisterWindows.h"
#include "foundations/frmMCerr.h"

using namespace foundation_test;
using foundations::frmMCerr;

namespace {

struct Cerr : Project {
    Cerr()
    {
        building::registerBuildingWindows();
        foundations::registerFoundationWindows();
        core::Datos.CoefFabrica = 2.5f;
        core::Datos.AltPlanta = {3.2f, 3.0f, 2.9f, 3.5f, 3.6f};
    }
    frmMCerr& window() { return platform::Forms::get<frmMCerr>(); }
};

std::vector<Stored> claddingRows()
{
    return {
        T("TxtQ(3)", "0.08"),  T("txtTitulo", ""),     O("OptCab(2)", false),  O("OptCab(1)", true),
        O("OptCab(0)", false), O("OptBase(0)", true),  O("OptBase(1)", false), O("OptIzq(1)", true),
        O("OptIzq(0)", false), O("OptDer(0)", false),  O("OptDer(1)", true),   O("OptCalc(1)", true),
        O("OptCalc(0)", false), T("TxtCota(1)", "2.35"), T("TxtCota(0)", "-4.50"), T("TxtCota(2)", "0.15"),
        T("TxtQ(2)", "0,2"),   C("CmbCatEjec", 2),     T("TxtQ(1)", "3.1"),    C("CmbPlanta", 1),
        T("TxtQ(0)", "1.4"),   T("TxCoefMin", "2.2"),  T("TxCatEjec", "B"),    T("TxtRes2", "x"),
        T("TxtRes1", "y"),     C("CmbFMort", 3),       C("CmbFMat", 4),
    };
}

} // namespace

TEST_F(Cerr, StoredControlsFollowTheFileOrder)
{
    const QStringList order = expandOrder(QStringLiteral(
        "TxtQ(3) T | txtTitulo T | OptCab(2..0) O | OptBase(0,1) O | OptIzq(1,0) O | OptDer(0,1) O | "
        "OptCalc(1,0) O | TxtCota(1) T | TxtCota(0) T | TxtCota(2) T | TxtQ(2) T | CmbCatEjec C | TxtQ(1) T | "
        "CmbPlanta C | TxtQ(0) T | TxCoefMin T | TxCatEjec T | TxtRes2 T | TxtRes1 T | CmbFMort C | CmbFMat C"));
    ASSERT_EQ(order.size(), 27);
    EXPECT_EQ(frmMCerr::OrdenControles(), order);
    EXPECT_EQ(storedOrder(window()), order);
}

TEST_F(Cerr, OpeningFixesThePanelAtItsBaseAndTakesTheMasonryToolsValues)
{
    // The tool's own values for the project, as it shows them.
    QString fxk1, fxk2, gm;
    {
        auto& fab = platform::Forms::get<building::tools::frmFabrica>();
        fxk1 = fab.TxtQ(5)->text();
        fxk2 = fab.TxtQ(6)->text();
        gm = fab.txtGm->text();
        platform::Forms::release(QStringLiteral("frmFabrica"));
    }
    auto general = [](QString t) { return platform::generalNumber(core::ValPunto(t)); };
    frmMCerr& f = window();
    EXPECT_FALSE(platform::Forms::instance<building::tools::frmFabrica>().isLoaded());
    EXPECT_EQ(f.caption(), "Cerramientos sometidos a acciones horizontales");
    EXPECT_EQ(f.txtTitulo->text(), "Muro cerramiento 01");
    EXPECT_EQ(f.CmbPlanta->listIndex(), 0);
    EXPECT_EQ(f.TxtCota(1)->text(), "1.00");
    EXPECT_EQ(f.TxtCota(0)->text(), "6.00");
    EXPECT_TRUE(f.OptCab(2)->value());
    EXPECT_TRUE(f.OptBase(1)->value());
    EXPECT_TRUE(f.OptIzq(0)->value());
    EXPECT_TRUE(f.OptDer(0)->value());
    EXPECT_TRUE(f.OptCalc(0)->value());
    EXPECT_EQ(f.TxtQ(3)->text(), "0.05");
    EXPECT_EQ(f.TxtQ(0)->text(), general(fxk1));
    EXPECT_EQ(f.TxtQ(1)->text(), general(fxk2));
    EXPECT_EQ(f.TxCoefMin->text(), general(gm));
    EXPECT_EQ(f.TxCatEjec->text(), "A");
    EXPECT_FALSE(f.CmbCatEjec->visible());
    EXPECT_EQ(f.CmbFMat->listIndex(), 0);
    f.cmdCatUso->click();   // does nothing
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(Cerr, CommaSystemShowsTheLoadsWithItsSeparator)
{
    Separator comma(",");
    frmMCerr& f = window();
    EXPECT_EQ(f.TxtQ(3)->text(), "0,05");
    EXPECT_EQ(f.TxtQ(2)->text(), "0,1");
    EXPECT_EQ(f.TxtCota(2)->text(), "0,12");
}

TEST_F(Cerr, HeightByStorey)
{
    frmMCerr& f = window();
    f.OptBase(0)->setValue(true);
    f.OptCab(1)->setValue(true);
    f.CmbPlanta->setListIndex(2);
    EXPECT_EQ(f.TxtCota(1)->text(), "2.70");
    EXPECT_TRUE(f.OptBase(0)->value());
    EXPECT_TRUE(f.OptCab(1)->value());
    f.CmbPlanta->setListIndex(0);
    EXPECT_EQ(f.TxtCota(1)->text(), "1.00");
    EXPECT_TRUE(f.OptBase(1)->value());
    EXPECT_TRUE(f.OptCab(2)->value());
    EXPECT_EQ(foundations::AlturaCerramiento(3.2f), "2.90");
}

TEST_F(Cerr, MasonryToolWritesItsValuesBack)
{
    frmMCerr& f = window();
    QString fxk1, fxk2, gm;
    ui.expectModal(QStringLiteral("frmFabrica"), [&](platform::Form& form) {
        auto& fab = static_cast<building::tools::frmFabrica&>(form);
        fab.cmbTipoFabr->setListIndex(0);
        fxk1 = fab.TxtQ(5)->text();
        fxk2 = fab.TxtQ(6)->text();
        gm = fab.txtGm->text();
        fab.unload();
    });
    f.cmdDefRes->click();
    EXPECT_EQ(f.TxtQ(0)->text(), fxk1);
    EXPECT_EQ(f.TxtQ(1)->text(), fxk2);
    EXPECT_EQ(f.TxCoefMin->text(), gm);
}

TEST_F(Cerr, VersionThreeElementKeepsItsStoredHeightAndConverts)
{
    const auto rows = claddingRows();
    addElement(*this, rows, "Cerramiento N", "MH");
    frmMCerr& f = window();
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(f.TxtCota(1)->text(), "2.35");
    EXPECT_TRUE(f.OptCab(1)->value());
    EXPECT_TRUE(f.OptBase(0)->value());
    EXPECT_EQ(lines(readFile(path("Cerramiento N.~MH"))), expectedTabLines(rows, "Cerramiento N"));

    // The same element over a window showing the top storey.
    platform::Forms::reset();
    auto top = rows;
    top[19] = C("CmbPlanta", 0);
    addElement(*this, top, "Cerramiento N", "MH");
    frmMCerr& g = window();
    g.CmbPlanta->setListIndex(3);
    ASSERT_TRUE(g.ConvertElement(0));
    EXPECT_EQ(g.TxtCota(1)->text(), "2.35");
    EXPECT_TRUE(g.OptCab(1)->value());
    EXPECT_EQ(lines(readFile(path("Cerramiento N.~MH"))), expectedTabLines(top, "Cerramiento N"));
}

TEST_F(Cerr, PictureForALook)
{
    addElement(*this, claddingRows(), "Cerramiento N", "MH");
    frmMCerr& f = window();
    f.List1->setListIndex(0);
    grabForALook(f, "frmMCerr.png");
}
