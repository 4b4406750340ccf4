// Span position and end states of the floor windows: the table over every
// position, the adjacent-span boxes, the end sketches of each window kind,
// and an element being read keeping its stored end states.
#include "building/common/SpanPosition.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"

#include <gtest/gtest.h>

using namespace building;
using platform::Ctl;
using platform::CtlArray;

namespace {

// A window with the span sketch's controls, of the kind given.
class TramoPrueba : public platform::Form {
public:
    explicit TramoPrueba(VentanaForjado kind) : Form(QStringLiteral("TramoPrueba")), tramo(*this, kind) {}

    CtlArray<platform::OptionButton> OpTramo{this, "OpTramo"};
    CtlArray<platform::PictureBox> PctCotaTrAdy{this, "PctCotaTrAdy"}, PtP{this, "PtP"};
    Ctl<platform::CheckBox> ChVigIzq{this, "ChVigIzq"}, ChVigDer{this, "ChVigDer"};
    Ctl<platform::Label> lblTramo{this, "lblTramo"}, LbCotaTrAd{this, "LbCotaTrAd"};
    TramoForjado tramo;

    platform::Control& c(const char* name, int index = -1) { return control(QString::fromLatin1(name), index); }

protected:
    void build() override
    {
        for (int i : {5, 0, 1, 2, 3, 4})
            create(OpTramo, i);
        create(PctCotaTrAdy, 0);
        create(PctCotaTrAdy, 1);
        create(LbCotaTrAd);
        create(lblTramo);
        create(ChVigIzq)->setValue(1);
        create(ChVigDer)->setValue(1);
        create(PtP, 1);
        create(PtP, 4);
        for (const char* name : {"PictureIzq", "PictureDer", "ShapeIzq", "ShapeDer", "LineIzq", "LineDer", "ShVigIzq",
                                 "ShVigDer", "LineVi", "LineVd", "LiViIz", "LiViDe"})
            create<platform::Label>(QString::fromLatin1(name));
        tramo.conecta();
    }
};

struct SpanPosition : ::testing::Test {
    SpanPosition()
    {
        for (int n = 18; n <= 23; ++n)
            core::Msg.set(n, QStringLiteral("M%1").arg(n));
    }
    ~SpanPosition() override
    {
        core::Msg.reset();
        core::Run.reset();
    }
};

} // namespace

TEST_F(SpanPosition, EachPositionSetsItsCaptionEndStatesAndWhichEndsAreFree)
{
    TramoPrueba f(VentanaForjado::Unidireccional);
    f.load();
    struct Row {
        int position;
        const char* caption;
        int left;
        bool leftFree;
        int right;
        bool rightFree;
    };
    const Row rows[] = {
        {5, "M18", 0, true, 0, true},  {0, "M19", 0, true, 2, false}, {1, "M20", 2, false, 2, false},
        {2, "M21", 2, false, 2, false}, {3, "M22", 2, false, 2, false}, {4, "M23", 2, false, 0, true},
    };
    for (const Row& r : rows) {
        const std::optional<PosicionExtremos> p = PosicionTramo(r.position);
        ASSERT_TRUE(p);
        EXPECT_EQ(core::Msg(p->mensaje), r.caption);
        f.OpTramo(r.position)->setValue(true);
        EXPECT_EQ(f.lblTramo->caption(), r.caption) << r.position;
        EXPECT_EQ(f.ChVigIzq->value(), r.left) << r.position;
        EXPECT_EQ(f.ChVigIzq->enabled(), r.leftFree) << r.position;
        EXPECT_EQ(f.ChVigDer->value(), r.right) << r.position;
        EXPECT_EQ(f.ChVigDer->enabled(), r.rightFree) << r.position;
    }
    EXPECT_FALSE(PosicionTramo(6));
    EXPECT_FALSE(PosicionTramo(-1));
    // At a free end the user switches between free and cantilever.
    f.ChVigDer->setValue(1);
    EXPECT_TRUE(f.PtP(4)->visible());
    EXPECT_EQ(f.ChVigIzq->value(), 2);
}

TEST_F(SpanPosition, AdjacentSpanBoxesOfTheSecondAndPenultimateSpans)
{
    TramoPrueba f(VentanaForjado::Unidireccional);
    f.load();
    f.OpTramo(1)->setValue(true);
    EXPECT_TRUE(f.PctCotaTrAdy(0)->visible());
    EXPECT_TRUE(f.LbCotaTrAd->visible());
    f.OpTramo(3)->setValue(true);
    EXPECT_TRUE(f.PctCotaTrAdy(0)->visible());   // choosing 3 does not hide picture 0
    EXPECT_TRUE(f.PctCotaTrAdy(1)->visible());
    f.OpTramo(2)->setValue(true);
    EXPECT_FALSE(f.PctCotaTrAdy(0)->visible());
    EXPECT_FALSE(f.PctCotaTrAdy(1)->visible());
    EXPECT_FALSE(f.LbCotaTrAd->visible());
}

TEST_F(SpanPosition, EndSketchesOfEachStateAndWindowKind)
{
    // Parts shown per state: cantilever picture, slab shape, slab line, tip
    // load, free-end shape, LineVi/LineVd, free-end line.
    struct Row {
        VentanaForjado kind;
        bool left;
        int state;
        VistaExtremo v;
    };
    const auto U = VentanaForjado::Unidireccional, S = VentanaForjado::InSitu, M = VentanaForjado::Madera,
               A = VentanaForjado::Acero;
    const Row rows[] = {
        {U, true, 1, {true, true, true, true, false, true, false}},
        {U, true, 2, {false, true, true, false, false, false, false}},
        {U, false, 2, {true, true, true, false, false, false, false}},
        {S, false, 2, {true, true, true, false, false, false, false}},
        {U, true, 0, {false, false, false, false, true, false, false}},
        {M, true, 2, {false, true, false, false, false, false, false}},
        {M, false, 2, {false, true, true, false, false, false, false}},
        {M, true, 0, {false, false, false, false, true, false, true}},
        {A, true, 2, {false, true, true, false, false, false, false}},
        {A, false, 0, {false, false, false, false, true, false, true}},
        {A, false, 1, {true, true, true, true, false, true, false}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.kind) << (r.left ? " left " : " right ") << r.state);
        TramoPrueba f(r.kind);
        f.load();
        platform::CheckBox& box = r.left ? *f.ChVigIzq : *f.ChVigDer;
        box.setValue(r.state == 1 ? 0 : 1);
        box.setValue(r.state);
        const std::optional<VistaExtremo> v = VistaDeExtremo(r.kind, r.left, r.state);
        ASSERT_TRUE(v);
        const bool expected[] = {r.v.voladizo, r.v.forjado, r.v.lineaForjado, r.v.cargaPunta, r.v.extremo, r.v.linea,
                                 r.v.lineaLibre};
        const bool got[] = {v->voladizo, v->forjado, v->lineaForjado, v->cargaPunta, v->extremo, v->linea, v->lineaLibre};
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(got[k], expected[k]) << "part " << k;
        const char* side = r.left ? "Izq" : "Der";
        EXPECT_EQ(f.c(QByteArray("Picture").append(side)).visible(), r.v.voladizo);
        EXPECT_EQ(f.c(QByteArray("Shape").append(side)).visible(), r.v.forjado);
        EXPECT_EQ(f.c(QByteArray("Line").append(side)).visible(), r.v.lineaForjado);
        EXPECT_EQ(f.PtP(r.left ? 1 : 4)->visible(), r.v.cargaPunta);
        EXPECT_EQ(f.c(QByteArray("ShVig").append(side)).visible(), r.v.extremo);
        EXPECT_EQ(f.c(r.left ? "LineVi" : "LineVd").visible(), r.v.linea);
        EXPECT_EQ(f.c(r.left ? "LiViIz" : "LiViDe").visible(), r.v.lineaLibre);
        f.unload();
    }
    EXPECT_FALSE(VistaDeExtremo(VentanaForjado::Unidireccional, true, 3));
}

TEST_F(SpanPosition, AnElementBeingReadKeepsItsStoredEndStates)
{
    TramoPrueba f(VentanaForjado::InSitu);
    f.load();
    f.ChVigIzq->setValue(1);
    f.ChVigDer->setValue(0);
    {
        core::LeyendoGuard reading;
        f.OpTramo(2)->setValue(true);   // read after the end states, as the in-situ slab stores them
    }
    EXPECT_EQ(f.ChVigIzq->value(), 1);
    EXPECT_EQ(f.ChVigDer->value(), 0);
    EXPECT_FALSE(f.ChVigIzq->enabled());
    EXPECT_EQ(f.lblTramo->caption(), "M21");
    EXPECT_TRUE(f.c("ShVigDer").visible());
}
