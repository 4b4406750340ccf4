// The slope window: control order, the toe by the slope's angle, the
// stratum and surcharge, the presets into locked boxes, and the conversion
// of a version-3 element.
#include "foundation_support.h"

#include "foundations/FoundationCalc.h"
#include "foundations/frmTalud.h"

using namespace foundation_test;
using foundations::frmTalud;

namespace {

struct Talud : Project {
    frmTalud& window() { return platform::Forms::get<frmTalud>(); }
};

} // namespace

TEST_F(Talud, StoredControlsFollowTheFileOrder)
{
    const QStringList order = expandOrder(QStringLiteral(
        "TxtQ(1) T | TxtAngulo T | TxtDensidad T | CmbTalud C | TxtRes1(0) T | txCuelgue T | TxCercos T | "
        "txtTitulo T | optDrenaje(0,1) O | TxCotaTalud(2) T | chkEstrato K | TxCotaTalud(0) T | TxCotaTalud(1) T | "
        "TxtQ(0) T"));
    ASSERT_EQ(order.size(), 15);
    EXPECT_EQ(frmTalud::OrdenControles(), order);
    EXPECT_EQ(storedOrder(window()), order);
}

TEST(TalusToe, ByTheAngleHeldAtTheLeftmostToe)
{
    using foundations::PieTalud;
    const double x1 = 585, y1 = 2265, x2 = 4965, y2 = 855;
    EXPECT_NEAR(*PieTalud(45, x1, y1, x2, y2), 3555, 1e-6);
    EXPECT_NEAR(*PieTalud(30, x1, y1, x2, y2), 4965 - 1410 * std::sqrt(3.0), 1e-6);   // about 2523
    EXPECT_EQ(*PieTalud(10, x1, y1, x2, y2), 585);   // about -3032 otherwise
    EXPECT_EQ(*PieTalud(90, x1, y1, x2, y2), 4965);
    EXPECT_NEAR(*PieTalud(120, x1, y1, x2, y2), 4965 + 1410 / std::sqrt(3.0), 1e-6);
    EXPECT_FALSE(PieTalud(0, x1, y1, x2, y2));
    EXPECT_FALSE(PieTalud(-20, x1, y1, x2, y2));
}

TEST_F(Talud, SketchFollowsTheAngleAndNothingElse)
{
    frmTalud& f = window();
    EXPECT_EQ(f.boceto().line("LineT(0)").x2, 3555);
    f.TxCotaTalud(2)->setText("30");
    EXPECT_NEAR(f.boceto().line("LineT(0)").x2, 2522.81, 0.01);
    EXPECT_EQ(f.boceto().line("LineT(1)").x1, f.boceto().line("LineT(0)").x2);
    f.TxCotaTalud(2)->setText("10");
    EXPECT_EQ(f.boceto().line("LineT(1)").x1, 585);
    f.TxCotaTalud(2)->setText("90");
    EXPECT_EQ(f.boceto().line("LineT(1)").x1, 4965);
    for (const char* a : {"0", "-5", "", "x"}) {
        f.TxCotaTalud(2)->setText(QString::fromLatin1(a));
        EXPECT_EQ(f.boceto().line("LineT(1)").x1, 4965) << a;
    }
    f.TxCotaTalud(2)->setText("179,99");   // held at the sketch's edge when drawn
    EXPECT_GT(f.pie(), 1e6);
    EXPECT_EQ(f.boceto().line("LineT(1)").x1, 7800);
    f.TxCotaTalud(0)->setText("500");
    EXPECT_EQ(f.boceto().line("LineT(1)").x1, 7800);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(Talud, StratumAndSurcharge)
{
    frmTalud& f = window();
    EXPECT_TRUE(f.Shape1->visible());
    f.chkEstrato->setValue(0);
    for (platform::Control* c : {static_cast<platform::Control*>(f.Shape1), static_cast<platform::Control*>(f.LineEstrato),
                                 static_cast<platform::Control*>(f.TxCotaTalud(1)), static_cast<platform::Control*>(f.Line6),
                                 static_cast<platform::Control*>(f.Line5)})
        EXPECT_FALSE(c->visible()) << c->name().toStdString();
    EXPECT_EQ(f.boceto().line("Line1").y2, 6120);   // the height line stays long
    f.chkEstrato->setValue(1);
    EXPECT_TRUE(f.TxCotaTalud(1)->visible());
    f.TxtQ(0)->setText("0");
    EXPECT_FALSE(f.Shape2->visible());
    f.TxtQ(0)->setText("0,2");
    EXPECT_TRUE(f.Shape2->visible());
}

TEST_F(Talud, PresetsFillTheLockedSoilBoxes)
{
    Separator comma(",");
    frmTalud& f = window();
    EXPECT_TRUE(f.TxtAngulo->locked());
    EXPECT_TRUE(f.TxtQ(1)->locked());
    EXPECT_EQ(f.CmbTalud->listIndex(), 0);
    EXPECT_EQ(f.TxtQ(1)->text(), "1.00");
    f.CmbTalud->setListIndex(4);
    EXPECT_EQ(f.TxtDensidad->text(), "1800");
    EXPECT_EQ(f.TxtQ(1)->text(), "7,5");
    EXPECT_EQ(f.TxtAngulo->text(), "20");
    f.CmbTalud->setListIndex(0);
    EXPECT_EQ(f.TxtQ(1)->text(), "7,5");
    f.CmbTalud->setListIndex(1);
    EXPECT_EQ(f.TxtQ(1)->text(), "0");
}

TEST_F(Talud, SiProjectWritesSiCohesions)
{
    core::Units.SistUnidades = 0;
    frmTalud& f = window();
    EXPECT_EQ(f.TxtQ(0)->text(), "5");
    EXPECT_EQ(f.TxtQ(1)->text(), "10");
    f.CmbTalud->setListIndex(4);
    EXPECT_EQ(f.TxtQ(1)->text(), "75");
}

namespace {

const std::vector<Stored> kTalud{
    T("TxtQ(1)", "2,5"), T("TxtAngulo", "20"), T("TxtDensidad", "2100"), C("CmbTalud", 7), T("TxtRes1(0)", ""),
    T("txCuelgue", "a"), T("TxCercos", "b"), T("txtTitulo", "x"), O("optDrenaje(0)", false),
    O("optDrenaje(1)", true), T("TxCotaTalud(2)", "120"), K("chkEstrato", 0), T("TxCotaTalud(0)", "0"),
    T("TxCotaTalud(1)", "80"), T("TxtQ(0)", "0"),
};

} // namespace

TEST_F(Talud, VersionThreeElementConvertsWithEveryStoredValue)
{
    core::Units.SistUnidades = 0;   // a stored preset keeps its stored cohesion
    addElement(*this, kTalud, "Talud norte", "ZT");
    frmTalud& f = window();
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_FALSE(f.Shape2->visible());
    EXPECT_FALSE(f.Shape1->visible());
    EXPECT_NEAR(f.pie(), 5779.06, 0.01);
    EXPECT_EQ(lines(readFile(path("Talud norte.~ZT"))), expectedTabLines(kTalud, "Talud norte"));
}

TEST_F(Talud, PictureForALook) { grabForALook(window(), "frmTalud.png"); }
