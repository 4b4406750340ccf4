// What the slab and drop-panel windows share: the rules without widgets
// (partitions by storey, the point load kept in its span, the rib width
// minimum, the drop-panel sides, the two-way slabs' main-button values);
// the windows reached by their form names and element codes; short and
// foreign element files of each that stay as they were; a span typed key by
// key into the one-way slabs as the same span set whole.
#include "floors_fixture.h"

#include "concrete_floors/FloorRules.h"
#include "concrete_floors/ForjadoPlaca.h"
#include "concrete_floors/RegisterWindows.h"
#include "concrete_floors/frmAbaco.h"
#include "concrete_floors/frmForjSitu.h"
#include "core/elementfiles/FormStateRecords.h"

using namespace concrete_floors;
using namespace floors_test;

TEST(FloorRules, PartitionsByStorey)
{
    // Three storeys, two basements: the roof and the basements carry none.
    const int expected[] = {2, 0, 0, 0, 2, 2};
    for (int storey = 0; storey < 6; ++storey)
        EXPECT_EQ(ParticionPlanta(storey, 3), expected[storey]) << storey;
}

TEST(FloorRules, PointLoadInsideTheSpan)
{
    struct Case {
        const char* what;
        int edited;
        double value, distance, span;
        bool oneWay;
        int box;
        double result;
    };
    const Case cases[] = {
        {"distance beyond the span lengthens it", 0, 7, 7, 5.5, false, 1, 7},
        {"span below the distance pulls the load back", 1, 1.5, 2, 1.5, false, 0, 1.5},
        {"inside the span nothing moves", 0, 2, 2, 5.5, false, -1, 0},
        {"one way: the span goes back to the distance", 1, 1.5, 2, 1.5, true, 1, 2},
        {"one way: a distance beyond lengthens the span", 0, 7, 7, 2, true, 1, 7},
        {"one way: a cantilever edit checks it too", 2, 1.1, 3, 2, true, 1, 3},
        {"negative lengths count by size", 0, -7, -7, 5.5, false, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<AjusteCota> a = CargaEnVano(c.edited, c.value, c.distance, c.span, c.oneWay);
        ASSERT_TRUE(a.has_value());
        EXPECT_DOUBLE_EQ(a->auxCota, std::abs(c.distance));
        EXPECT_EQ(a->caja, c.box);
        if (c.box >= 0) {
            EXPECT_DOUBLE_EQ(a->valor, c.result);
        }
    }
    // A zero, or a cantilever of the joist slab, changes nothing.
    EXPECT_FALSE(CargaEnVano(1, 0, 2, 0, false));
    EXPECT_FALSE(CargaEnVano(0, 0, 0, 5, true));
    EXPECT_FALSE(CargaEnVano(2, 9, 7, 5, false));
}

TEST(FloorRules, DropPanelRibWidthSidesAndColumnOffset)
{
    EXPECT_EQ(AnchoNervioMinimo(0, 8), 12);
    EXPECT_EQ(AnchoNervioMinimo(0, 11.9), 12);
    EXPECT_FALSE(AnchoNervioMinimo(0, 12));
    EXPECT_EQ(AnchoNervioMinimo(1, 8), 10);
    EXPECT_FALSE(AnchoNervioMinimo(1, 11));
    EXPECT_FALSE(AnchoNervioMinimo(2, 8));
    EXPECT_FALSE(AnchoNervioMinimo(-1, 8));

    EXPECT_EQ(LadosAbaco(0), (std::pair{2.4, 2.4}));
    EXPECT_EQ(LadosAbaco(1), (std::pair{2.4, 1.6}));
    EXPECT_EQ(LadosAbaco(2), (std::pair{1.6, 1.6}));
    EXPECT_FALSE(LadosAbaco(3));
    EXPECT_DOUBLE_EQ(DesplazamientoPilar(0), 0);
    EXPECT_DOUBLE_EQ(DesplazamientoPilar(0.5), 300);
}

TEST(FloorRules, TwoWaySlabValues)
{
    column_test::loadBuilding();
    struct Case {
        int storey, grade, steel, control;
        double enclosure;
        float G, Q, auxCoef, fck, fcd, fyd, gammaG;
        int level;
    };
    const Case cases[] = {
        // The roof, the project's HA-30, B-500-S and normal control.
        {0, 0, 0, 0, 800, 0.45f, 0.18f, 0.8f, 3000, 2000, float(51000 / 1.15), 1.5f, 1},
        // A basement, reduced control: Fcd 1000 whatever the grade.
        {4, 6, 1, 1, 1500, 0.50f, 0.40f, 1.5f, 3500, 1000, float(0.75 * 41000 / 1.15), 1.6f, 0},
        // The ground floor, intense control.
        {3, 4, 2, 3, 0, 0.50f, 0.40f, 0.0f, 2500, float(2500 / 1.5), float(51000 / 1.15), 1.35f, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.storey);
        controls::CalculationData c;
        EXPECT_EQ(ValoresPlaca(k.storey, k.enclosure, k.grade, k.steel, k.control, c), k.level);
        EXPECT_FLOAT_EQ(c.CargaPerm, k.G);
        EXPECT_FLOAT_EQ(c.CargaVar, k.Q);
        EXPECT_FLOAT_EQ(c.AuxCoef, k.auxCoef);
        EXPECT_FLOAT_EQ(c.Fck, k.fck);
        EXPECT_FLOAT_EQ(c.Fcd, k.fcd);
        EXPECT_FLOAT_EQ(c.Fyd, k.fyd);
        EXPECT_FLOAT_EQ(c.GammaG, k.gammaG);
        EXPECT_NEAR(c.GammaFMedio, (c.GammaG * k.G + c.GammaQ * k.Q) / (k.G + k.Q), 1e-6);
    }
    // A storey without loads: the permanent factor.
    core::Datos.PesoPropP[1] = core::Datos.CargaPermP[1] = core::Datos.SobrUsoP[1] = core::Datos.TabiqNieveP[1] = 0;
    controls::CalculationData c;
    ValoresPlaca(1, 800, 0, 0, 0, c);
    EXPECT_FLOAT_EQ(c.GammaFMedio, c.GammaG);
    column_test::resetAll();
}

namespace {

struct FloorWindows : FloorsWindow<frmAbaco> {
    // A version-3 file of the window `name` with the window's own values,
    // then cut after ten records, and one with its third record renamed.
    void addDamaged(const QString& name, const QString& code)
    {
        platform::Form* w = platform::Forms::instance(name);
        ASSERT_NE(w, nullptr);
        auto records = [w](const char* title) {
            w->control(QStringLiteral("txtTitulo")).set(QStringLiteral("Text"), QString::fromLatin1(title));
            return core::BytesRegistros(*w).split('\n');
        };
        const QByteArray cut = records("Corto").mid(0, 10).join('\n') + '\n';
        QList<QByteArray> foreign = records("Otro");
        w->unload();
        writeFile(path(QStringLiteral("Corto.~") + code), cut);
        writeFile(path(QStringLiteral("Corto.l") + code), kListing);
        foreign[2].replace(foreign[2].indexOf('"') + 1, 1, "X");
        writeFile(path(QStringLiteral("Otro.~") + code), foreign.join('\n'));
        writeFile(path(QStringLiteral("Otro.l") + code), kListing);
    }
};

} // namespace

TEST_F(FloorWindows, WindowsAreReachedByTheirFormNamesAndElementCodes)
{
    registerConcreteFloorWindows();
    for (const auto& [name, code] : {std::pair{"frmForjRet", "HR"}, std::pair{"FRMFORMACI", "HQ"},
                                     std::pair{"frmForjSitu", "HS"}, std::pair{"frmabaco", "HV"}}) {
        auto* element = dynamic_cast<controls::ElementForm*>(platform::Forms::instance(QString::fromLatin1(name)));
        ASSERT_NE(element, nullptr) << name;
        EXPECT_EQ(element->List1->listCount(), 0);
        EXPECT_EQ(element->elementCode(), code);
    }
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(FloorWindows, ShortOrForeignFilesLeaveTheOldFileAsItWas)
{
    registerConcreteFloorWindows();
    for (const auto& [name, code] : {std::pair{"frmForjRet", "HR"}, std::pair{"frmForMaci", "HQ"},
                                     std::pair{"frmForjSitu", "HS"}, std::pair{"frmAbaco", "HV"}}) {
        SCOPED_TRACE(name);
        const QString c = QString::fromLatin1(code);
        addDamaged(QString::fromLatin1(name), c);
        const QByteArray shortBefore = readFile(path(QStringLiteral("Corto.~") + c));
        const QByteArray foreignBefore = readFile(path(QStringLiteral("Otro.~") + c));
        auto* w = dynamic_cast<controls::ElementForm*>(platform::Forms::instance(QString::fromLatin1(name)));
        ASSERT_EQ(w->List1->listCount(), 2);
        ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();   // read past its end
        ui.expectMsgMatching([](const QString& t) { return t.startsWith(QStringLiteral("M1355")); });
        for (int i = 0; i < 2; ++i)
            EXPECT_FALSE(w->ConvertElement(i)) << i;
        ui.verify();
        EXPECT_EQ(readFile(path(QStringLiteral("Corto.~") + c)), shortBefore);
        EXPECT_EQ(readFile(path(QStringLiteral("Otro.~") + c)), foreignBefore);
        w->unload();
    }
}

namespace {

struct OneWaySlabs : FloorsWindow<frmForjSitu> {
    OneWaySlabs()
    {
        testsupport::shareExampleBuildingData();
        registerConcreteFloorWindows();
    }
};

} // namespace

// The load stays inside the span once the span is whole, not at its first digit.
TEST_F(OneWaySlabs, ASpanTypedKeyByKeyEndsAsTheSpanSetWhole)
{
    using testsupport::Leave;
    const TypedSpan rows[] = {
        {"in situ: a longer span keeps the load", "frmForjSitu", "FS-1", "HS", "12", Leave::Tab, "2.00", "12"},
        {"in situ: a span below the load goes back to it", "frmForjSitu", "FS-1", "HS", "1.5", Leave::Stay, "2.00",
         " 2"},
        {"joists: a longer span keeps the load", "frmForjUnid", "F-1", "HU", "12", Leave::Tab, "2.00", "12"},
        {"joists: a span below the load pulls it back", "frmForjUnid", "F-1", "HU", "1.5", Leave::Return, "1.5",
         "1.5"},
    };
    for (const TypedSpan& row : rows)
        expectSpanTypedAsSetWhole(project.path(), row);
    EXPECT_TRUE(ui.prompts().empty());
}
