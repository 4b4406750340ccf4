// The soil window driven as a user would: control order, the state it
// opens in, "CONVERTIR" on the defaults with its listing, the warnings box,
// the inputs that divide by zero, sound rock, foundation types and the
// width box.
#include "SueloFixture.h"
#include "support/forms_FocusAway.h"
#include "support/forms_RealMessages.h"
#include "support/forms_ShowActive.h"
#include "support/forms_TypeKeys.h"
#include "support/language_support.h"
#include "support/element_TypedFresh.h"
#include "support/run_Scratch.h"

#include "core/elementfiles/ElementMessages.h"
#include "platform/RunError.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

using namespace suelo_test;
using platform::Control;
using platform::TextBox;

namespace {

// The stored controls of the window, as the element file lists them.
const QStringList kOrden = {
    "txtV",    "txtHy",  "txtIg",         "txtIq",      "txtIc",    "txtHx", "txtB",  "txtSg",     "txtSq",
    "txtSc",   "txtA",   "txtDg",         "txtDq",      "txtDc",    "txtD",  "txtTg", "txtTq",     "txtTc",
    "txtAng",  "txtQd",  "txtKsp",        "txtQu",      "txtS",     "txtAp", "chkServ", "txtSPT",  "txtAnchoEfect",
    "txtAsiento", "ComboCim", "Text6",    "Text1",      "txtNg",    "txtNq", "txtNc", "txtTa",     "txtTaServ",
    "Text5",   "txtTitulo", "txtTadm",    "txtServ",    "Text4",    "CmbTerreno", "Text3", "Text2",
};

bool stored(const Control* c)
{
    static const QStringList kinds = {"TextBox", "ComboBox", "CheckBox", "OptionButton"};
    return kinds.contains(c->typeName());
}

QString kn(const char* v) { return QString::fromLatin1(v) + QStringLiteral(" kN/m2"); }
QString m(const char* v) { return QString::fromLatin1(v) + M(57); }

// The bearing listing of the design defaults up to the results, with the
// cohesion 8 and the granular block when that box is ticked, and the slope
// factors of 16 degrees when asked.
QStringList listaHundimiento(const QString& titulo, bool granular, const char* talud = "1.00")
{
    QStringList l{L("Cabe"), L("Tit1", M(1000)), L("Tit2", M(1001) + titulo), L("Tit3", M(48)),
                  L("Tex1", M(1002), "1800"), L("Tex1", M(1003), granular ? "8" : "6"), L("Tex1", M(1004), "30"),
                  L("Tit3", M(1005)), L("Tex1", M(1006), m("2.00")), L("Tex1", M(1007), m("0.80")),
                  L("Tex1", M(1008), "14.00"), L("Tit3", M(1009)),
                  L("Tex1", M(1010) + "(Nc):", "30.14"), L("Tex1", M(1011) + "(Nq):", "18.40"),
                  L("Tex1", M(1012) + "(Ng):", "15.07"), L("Tit3", M(1013)), L("Tit3", M(1014)),
                  L("Tex1", M(1010) + "(dc):", "1.00"), L("Tex1", M(1011) + "(dq):", "1.00"),
                  L("Tex1", M(1012) + "(dg):", "1.00"), L("Tit3", M(1015)),
                  L("Tex1", M(1010) + "(sc):", "1.20"), L("Tex1", M(1011) + "(sq):", "1.87"),
                  L("Tex1", M(1012) + "(sg):", "0.70"), L("Tit3", M(1016)),
                  L("Tex1", M(1010) + "(ic):", "1.00"), L("Tex1", M(1011) + "(iq):", "1.00"),
                  L("Tex1", M(1012) + "(ig):", "1.00"), L("Tit3", M(1017))};
    const QString t = QString::fromLatin1(talud);
    l << L("Tex1", M(1010) + "(tc):", t == "1.00" ? t : QStringLiteral("0.72"))
      << L("Tex1", M(1011) + "(tq):", t == "1.00" ? t : QStringLiteral("0.47"))
      << L("Tex1", M(1012) + "(tg):", t == "1.00" ? t : QStringLiteral("0.47"));
    if (granular)
        l << L("Tit3", M(1022)) << L("Tex1", M(1023)) << L("Tex1", "        - " + M(1024))
          << L("Tex1", "        - " + M(1025)) << L("Tex1", "        - " + M(1026))
          << L("Tex1", M(1027), "2.00 m") << L("Tex1", M(1028), "25.00 mm") << L("Tex1", M(1029), "20.00");
    return l;
}

QStringList cierre(const QString& hundimiento, const QString& admisible, const QString& servicio,
                   const QList<int>& avisos)
{
    QStringList l{L("Tit3", M(1018)), L("Tex1", M(1019), hundimiento), L("Tex1", M(1020), admisible),
                  L("Tex1", M(1021), servicio), L("Tit3", M(29))};
    if (avisos.isEmpty())
        l << L("Tex1", M(84));
    for (int n : avisos)
        l << L("Tex1", M(n));
    return l << L("FinD");
}

} // namespace

TEST_F(SueloWindow, StoredControlsFollowTheWindowsControlOrder)
{
    ASSERT_EQ(kOrden.size(), 44);
    EXPECT_EQ(frmSuelo::OrdenControles(), kOrden);
    QStringList created;
    for (Control* c : window().controls())
        if (stored(c))
            created << c->name();
    EXPECT_EQ(created, kOrden);
}

TEST_F(SueloWindow, OpensWithTheDesignDefaultsAndItsFactors)
{
    frmSuelo& f = window();
    EXPECT_EQ(f.caption(), "Definición del terreno de cimentación");
    EXPECT_EQ(f.txtTitulo->text(), "Suelo 01");
    EXPECT_EQ(f.CmbTerreno->text(), "Definir datos...");
    EXPECT_EQ(f.ComboCim->text(), "Zapata rectangular");
    EXPECT_EQ(f.Text1->text(), "14");   // γ 18 kN/m3 at 0.80 m
    EXPECT_EQ(f.txtD->text(), "0.80");
    EXPECT_EQ(f.txtA->text(), "2.00");
    EXPECT_EQ(f.txtB->text(), "2.00");
    EXPECT_EQ(f.txtAnchoEfect->text(), "2.00");
    const QStringList factors = {f.txtSc->text(), f.txtSq->text(), f.txtSg->text(), f.txtDc->text(), f.txtDq->text(),
                                 f.txtDg->text(), f.txtIc->text(), f.txtIq->text(), f.txtIg->text(), f.txtTc->text(),
                                 f.txtTq->text(), f.txtTg->text()};
    EXPECT_EQ(factors, QStringList({"1.20", "1.87", "0.70", "1.00", "1.00", "1.00", "1.00", "1.00", "1.00", "1.00",
                                    "1.00", "1.00"}));
    EXPECT_TRUE(f.Text3->enabled());
    EXPECT_TRUE(f.Text2->enabled());
    EXPECT_TRUE(f.FraHundimiento->visible());
    EXPECT_TRUE(f.FraGranular->visible());
    EXPECT_FALSE(f.FraRoca->visible());
    EXPECT_FALSE(f.txtSPT->enabled());
    EXPECT_FALSE(f.txtNc->visible());
    EXPECT_EQ(f.lblLargo->caption(), "Largo");
    EXPECT_EQ(ui.prompts().size(), 0u);
    EXPECT_TRUE(QDir(project.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(SueloWindow, ConvertirOnTheDefaultsGivesTheAllowablePressureListingAndFile)
{
    frmSuelo& f = window();
    f.CmdCalcular_Click();
    EXPECT_EQ(ui.prompts().size(), 0u);
    EXPECT_EQ(f.txtTadm->text(), "296.21");
    EXPECT_EQ(f.txtServ->text(), "No");
    EXPECT_EQ(f.txtNq->text(), "18.4011222187086");
    EXPECT_EQ(f.txtNc->text(), "30.139627791519");
    EXPECT_EQ(f.txtNg->text(), "15.0698138957595");
    EXPECT_EQ(f.txtTa->text(), "296.208784957099");
    EXPECT_EQ(f.txtTaServ->text(), "239.813333333333");
    EXPECT_TRUE(f.lastSaveDone());

    const QStringList data = lines(readFile(path("Suelo 01.~CS")));
    ASSERT_EQ(data.size(), 45);
    EXPECT_EQ(data[0], "Vericasta 3\t3.50");
    EXPECT_EQ(data[1], "txtV [TextBox]\t.Text\t250");
    EXPECT_EQ(data[36], "txtTaServ [TextBox]\t.Text\t239.813333333333");
    EXPECT_EQ(data[40], "txtServ [TextBox]\t.Text\tNo");
    EXPECT_EQ(data[42], "CmbTerreno [ComboBox]\t.ListIndex\t0");

    // A service box holding "No" is listed as it stands, with no unit.
    const QStringList expected =
        listaHundimiento("Suelo 01", false) + cierre(kn("888.63"), kn("296.21"), "No", {});
    EXPECT_EQ(lines(readFile(path("Suelo 01.lCS"))), expected);
}

// The listing is written with the main values, before the element: when
// it cannot be written the user is told which file and why, as for any
// element (no error report), and the element is not saved.
TEST_F(SueloWindow, AListingThatCannotBeWrittenIsNamedAndTheElementIsNotSaved)
{
    writeFile(path("Suelo 01.~CS"), "old");
    platform::setWriteFailureHook([](const QString& p) { return p.endsWith(QLatin1String(".lCS")); });
    ui.expectMsg(M(core::MsgNoEscrito) + u' ' + path("Suelo 01.lCS") + QStringLiteral("\r\n")
                     + platform::errorDescription(75),
                 platform::MsgStyle::Exclamation)
        .title(M(34));
    frmSuelo& f = window();
    f.CmdCalcular_Click();
    platform::setWriteFailureHook({});
    ui.verify();
    EXPECT_FALSE(f.lastSaveDone());
    EXPECT_EQ(readFile(path("Suelo 01.~CS")), "old");
    EXPECT_FALSE(QFile::exists(path("Suelo 01.lCS")));
}

// The warnings a calculation collects come in one box, in order, and the
// listing repeats them.
TEST_F(SueloWindow, HighSlopeAndCohesionWithTheGranularMethodWarnInOneBox)
{
    struct Caso {
        const char *cohesion, *talud;
        int granular;
        QList<int> avisos;
    } casos[] = {
        {"7.99", "15", 1, {}},
        {"8", "15", 1, {1221, 1030}},
        {"8", "15", 0, {}},
        {"6", "16", 0, {1174, 1175}},
        {"8", "16", 1, {1221, 1030, 1174, 1175}},
    };
    frmSuelo& f = window();
    for (const Caso& c : casos) {
        f.Text4->setText(QString::fromLatin1(c.cohesion));
        f.txtAng->setText(QString::fromLatin1(c.talud));
        f.chkServ->setValue(c.granular);
        if (!c.avisos.isEmpty()) {
            QString text = QStringLiteral(" ");
            for (int n : c.avisos)
                text += QStringLiteral("\r\n") + M(n);
            ui.expectMsg(text, platform::MsgStyle::Exclamation).title(M(29));
        }
        f.CmdCalcular_Click();
        ui.verify();
        EXPECT_EQ(f.txtServ->text(), c.granular ? "239.81" : "No") << c.cohesion << " " << c.talud;
        EXPECT_EQ(core::Warnings.TotalAvisos, c.avisos.size());
        QStringList warned;
        for (int n : c.avisos)
            warned << L("Tex1", M(n));
        if (warned.isEmpty())
            warned << L("Tex1", M(84));
        const QStringList listed = lines(readFile(path("Suelo 01.lCS")));
        ASSERT_GT(listed.size(), warned.size());
        EXPECT_EQ(listed.mid(listed.size() - 1 - warned.size(), warned.size()), warned);
    }
    // The last case in full: the granular block comes before the results,
    // and the bearing pressure is three times the hidden full-precision third
    // (3 x 174.66 would list 523.98).
    EXPECT_EQ(lines(readFile(path("Suelo 01.lCS"))),
              listaHundimiento("Suelo 01", true, "16")
                  + cierre(kn("523.99"), kn("174.66"), kn("239.81"), {1221, 1030, 1174, 1175}));
}

TEST_F(SueloWindow, NoVerticalLoadIsReportedOnceKeepsTheInclinationFactorsAndGivesNoPressure)
{
    frmSuelo& f = window();
    f.txtHx->setText(QStringLiteral("25"));
    EXPECT_EQ(f.txtIc->text(), "0.89");
    EXPECT_EQ(f.txtIq->text(), "0.90");
    ui.expectMsg(M(1219) + u'\r' + M(1220), platform::MsgStyle::Exclamation).title(M(9));
    f.txtV->setText(QStringLiteral("0"));
    ui.verify();
    EXPECT_EQ(f.txtIc->text(), "0.89");
    EXPECT_EQ(f.txtIq->text(), "0.90");
    EXPECT_EQ(f.txtIg->text(), "0.90");
    // Without a vertical load the formula does not hold, whatever the
    // factors: no pressure, and the note says why.
    ui.expectMsg(M(1992), platform::MsgStyle::Exclamation).title(M(9));
    f.CmdCalcular_Click();
    ui.verify();
    EXPECT_EQ(f.txtTadm->text(), "");
    EXPECT_EQ(f.txtTa->text(), "");
    EXPECT_TRUE(f.lastSaveDone());
}

// The vertical load is checked once its value is whole: a user emptying V
// to type another, or typing "-3", meets no message between the keys (the
// responder fails the test at one), and one message when the box is left.
// The factors end as for the same value set whole.
TEST_F(SueloWindow, VerticalLoadIsCheckedOnTheWholeValueNotAtEveryKey)
{
    using testsupport::Leave;
    struct Fila {
        const char* tecleado;
        Leave salida;
        bool aviso;
    } filas[] = {
        {"", Leave::Tab, true},  {"-", Leave::Tab, true},     {"-3", Leave::Tab, true},
        {"0", Leave::Return, true}, {"400", Leave::Tab, false}, {"-3", Leave::Stay, true},
    };
    for (const Fila& fila : filas) {
        SCOPED_TRACE(std::string("\"") + fila.tecleado + "\"");
        const QString texto = QString::fromLatin1(fila.tecleado);
        frmSuelo& f = window();
        f.txtHx->setText(QStringLiteral("25"));
        ASSERT_TRUE(testsupport::ShowActive(f));
        const auto antes = ui.prompts().size();
        testsupport::TypeKeys(*f.txtV, texto, Leave::Stay);
        EXPECT_EQ(f.txtV->text(), texto);
        EXPECT_EQ(ui.prompts().size(), antes);
        if (fila.aviso)
            ui.expectMsg(M(1219) + u'\r' + M(1220), platform::MsgStyle::Exclamation).title(M(9));
        if (fila.salida == Leave::Stay) {
            // The main button enters what is being typed; the formula then
            // has no vertical load either.
            ui.expectMsg(M(1992), platform::MsgStyle::Exclamation).title(M(9));
            f.CmdCalcular_Click();
        } else {
            QTest::keyClick(f.txtV->lineEdit(), fila.salida == Leave::Tab ? Qt::Key_Tab : Qt::Key_Return);
        }
        ui.verify();
        EXPECT_EQ(f.txtV->text(), texto);
        const QStringList tecleados{f.txtIc->text(), f.txtIq->text(), f.txtIg->text()};
        platform::Forms::reset();

        frmSuelo& g = window();
        g.txtHx->setText(QStringLiteral("25"));
        if (fila.aviso)
            ui.expectMsg(M(1219) + u'\r' + M(1220), platform::MsgStyle::Exclamation).title(M(9));
        g.txtV->setText(texto);
        ui.verify();
        EXPECT_EQ(tecleados, (QStringList{g.txtIc->text(), g.txtIq->text(), g.txtIg->text()}));
        platform::Forms::reset();
    }
}

// The width is reformatted as its box is left: another window or the box's
// own context menu taking the focus for a while leaves "2," unread, and the
// user types on; the effective width follows the whole value.
TEST_F(SueloWindow, AWidthTypedAcrossAnotherWindowOrItsContextMenuIsReadWhole)
{
    using testsupport::Away;
    for (const Away away : {Away::AnotherWindow, Away::ContextMenu}) {
        SCOPED_TRACE(testsupport::AwayName(away));
        platform::Forms::reset();
        frmSuelo& f = window();
        ASSERT_TRUE(testsupport::ShowActive(f));
        QLineEdit* edit = f.txtB->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("2,"));
        ASSERT_TRUE(testsupport::AwayAndBack(*f.txtB, away));
        QTest::keyClicks(edit, QStringLiteral("5"));
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(f.txtB->text(), "2.50");
        EXPECT_EQ(f.txtAnchoEfect->text(), "2.50");
    }
    EXPECT_TRUE(ui.prompts().empty());
}

// A box left without a new value raises nothing new: the vertical load set
// to 0 tells it once, and tabbing through its box tells it no more.
TEST_F(SueloWindow, NoVerticalLoadTabbedThroughIsToldOnce)
{
    frmSuelo& f = window();
    ui.expectMsg(M(1219) + u'\r' + M(1220), platform::MsgStyle::Exclamation).title(M(9));
    f.txtV->setText(QStringLiteral("0"));
    ui.verify();
    ASSERT_TRUE(testsupport::LeaveByTab(*f.txtV));
    EXPECT_EQ(ui.prompts().size(), 1u);
}

// The message that the vertical load raises as its box is left never takes
// the press that left it: once it is answered, CONVERTIR converts, the tick
// toggles and SALIR closes, by the mouse (its release lost in the message)
// as by the button's letter.
TEST_F(SueloWindow, TheMessageOnLeavingTheVerticalLoadKeepsThePress)
{
    const QString noLoad = M(1219) + u'\n' + M(1220);
    const struct {
        const char* what;
        std::function<void(frmSuelo&)> press;
        std::function<bool(frmSuelo&, int tickBefore)> done;
        QStringList messages;
    } cases[] = {
        {"CONVERTIR by the mouse", [](frmSuelo& f) { QTest::mousePress(f.CmdCalcular->widget(), Qt::LeftButton); },
         [](frmSuelo& f, int) { return f.lastSaveDone(); }, {noLoad, M(1992)}},
        {"CONVERTIR by its letter",
         [](frmSuelo& f) { testsupport::PressAltKey(f.CmdCalcular->button()->effectiveAccessKey()); },
         [](frmSuelo& f, int) { return f.lastSaveDone(); }, {noLoad, M(1992)}},
        {"the tick by the mouse",
         [](frmSuelo& f) { QTest::mousePress(f.chkServ->widget(), Qt::LeftButton, {}, QPoint(4, 4)); },
         [](frmSuelo& f, int tick) { return f.chkServ->value() == 1 - tick; }, {noLoad}},
        {"SALIR by the mouse", [](frmSuelo& f) { QTest::mousePress(f.CmdSalir->widget(), Qt::LeftButton); },
         [](frmSuelo& f, int) { return !f.isLoaded(); }, {noLoad}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::putExampleElement(project.path(), QStringLiteral("Terreno"), QStringLiteral("CS"));
        platform::Forms::reset();
        frmSuelo& f = window();
        f.List1->setListIndex(0);
        ASSERT_TRUE(f.CmdCalcular->enabled());
        const int tick = f.chkServ->value();
        ASSERT_TRUE(testsupport::ShowActive(f));
        testsupport::TypeKeys(*f.txtV, QStringLiteral("0"), testsupport::Leave::Stay);
        testsupport::RealMessages messages;
        c.press(f);
        QApplication::processEvents();
        EXPECT_EQ(messages.answered(), c.messages);
        EXPECT_TRUE(c.done(f, tick));
    }
}

// Inputs whose formulas divide by zero, or a depth below ground: the
// results stay empty, one message for each reason says why, nothing fails,
// and the element is still saved.
TEST_F(SueloWindow, ZeroFrictionAngleOrWidthLeaveTheResultEmptyWithOneMessage)
{
    struct Caso {
        const char *phi, *ancho, *prof;
        int granular;
        bool calculable;
        const char* servicio;
        int nota = 1940;   // the bearing result's
    } casos[] = {
        {"0", "2", "0.8", 0, false, "No"},
        {"", "2", "0.8", 1, false, "239.81"},
        {"30", "0", "2.5", 0, false, "No"},    // the depth factors divide by B'
        {"30", "0", "2.5", 1, false, ""},      // and the granular pressure by B: still one message
        {"30", "0", "1.5", 0, true, "No"},     // below 2 m nothing divides by B'
        {"0", "0", "3", 1, false, ""},
        {"30", "0", "-1", 1, false, "", 1992}, // a depth below ground: a note of its own, then the service's
    };
    for (const Caso& c : casos) {
        frmSuelo& f = window();
        f.Text2->setText(QString::fromLatin1(c.phi));
        f.Text6->setText(QString::fromLatin1(c.ancho));
        f.txtD->setText(QString::fromLatin1(c.prof));
        f.chkServ->setValue(c.granular);
        if (!c.calculable)
            ui.expectMsg(M(c.nota), platform::MsgStyle::Exclamation).title(M(9));
        if (QLatin1String(c.servicio).isEmpty() && (c.calculable || c.nota != 1940))
            ui.expectMsg(M(1940), platform::MsgStyle::Exclamation).title(M(9));
        f.CmdCalcular_Click();
        ui.verify();
        EXPECT_EQ(f.txtTadm->text().isEmpty(), !c.calculable) << c.phi << " " << c.ancho << " " << c.prof;
        EXPECT_EQ(f.txtServ->text(), QString::fromLatin1(c.servicio)) << c.phi << " " << c.ancho << " " << c.prof;
        EXPECT_TRUE(f.lastSaveDone());
        const QStringList listed = lines(readFile(path("Suelo 01.lCS")));
        ASSERT_FALSE(listed.isEmpty());
        if (!c.calculable) {
            // No number is listed for the pressures that could not be found.
            EXPECT_TRUE(listed.contains(L("Tex1", M(1019), QString())));
            EXPECT_TRUE(listed.contains(L("Tex1", M(1020), QString())));
        }
        platform::Forms::reset();
    }
}

TEST_F(SueloWindow, SoundRockShowsItsServicePressureAtOnceAndWritesNoFile)
{
    frmSuelo& f = window();
    // A bearing calculation with warnings first.
    f.txtAng->setText(QStringLiteral("16"));
    expectWarnings({1174, 1175});
    f.CmdCalcular_Click();
    ui.verify();
    QFile::remove(path("Suelo 01.lCS"));
    QFile::remove(path("Suelo 01.~CS"));

    f.CmbTerreno->setListIndex(7);
    EXPECT_EQ(f.Text3->text(), "2600");
    EXPECT_EQ(f.Text4->text(), "800");
    EXPECT_EQ(f.Text5->text(), "0.6");
    EXPECT_EQ(f.Text2->text(), "40");
    EXPECT_FALSE(f.Text3->enabled());
    EXPECT_TRUE(f.FraRoca->visible());
    EXPECT_FALSE(f.FraHundimiento->visible());
    EXPECT_FALSE(f.FraGranular->visible());
    EXPECT_FALSE(f.Text2->visible());
    EXPECT_FALSE(f.lblCohesion->visible());
    EXPECT_EQ(f.txtKsp->text(), "0.13");
    for (auto* box : {f.txtQd.get(), f.txtTadm.get(), f.txtServ.get()})
        EXPECT_EQ(box->text(), "2572");
    // The bearing factors follow the rock's 40 degrees, though only a
    // bearing calculation reads them.
    EXPECT_EQ(platform::fixedNumber(f.txtNq->text().toDouble(), 2, u"."), "64.20");
    // The rock's inputs are followed as they are typed, without a message:
    // a spacing being typed passes through 0.
    const auto before = ui.prompts().size();
    f.txtQu->setText(QStringLiteral("25000"));
    EXPECT_EQ(f.txtQd->text(), "3215");
    f.txtS->setText(QStringLiteral(""));
    EXPECT_EQ(f.txtQd->text(), "");
    f.txtS->setText(QStringLiteral("300"));
    f.txtQu->setText(QStringLiteral("20000"));
    EXPECT_EQ(f.txtTadm->text(), "2572");
    // The effective width B' sets the spacing ratio, 300 / 500 = 0.6: the
    // pressure follows it as it is typed, before the width takes it.
    ASSERT_TRUE(testsupport::ShowActive(f));
    testsupport::TypeKeys(*f.Text6, QStringLiteral("0.5"), testsupport::Leave::Stay);
    EXPECT_EQ(f.txtB->text(), "2.00");
    EXPECT_EQ(f.txtKsp->text(), "0.15");
    for (auto* box : {f.txtQd.get(), f.txtTadm.get(), f.txtServ.get()})
        EXPECT_EQ(box->text(), "2939");
    QTest::keyClick(f.Text6->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(f.txtB->text(), "0.50");
    EXPECT_EQ(f.txtQd->text(), "2939");
    f.Text6->setText(QStringLiteral("2"));
    EXPECT_EQ(f.txtQd->text(), "2572");
    EXPECT_EQ(ui.prompts().size(), before);
    EXPECT_TRUE(QDir(project.path()).entryList(QDir::Files).isEmpty());

    // "CONVERTIR": no warnings box, the service listing, then the element.
    const auto asked = ui.prompts().size();
    f.CmdCalcular_Click();
    EXPECT_EQ(ui.prompts().size(), asked);
    EXPECT_TRUE(f.lastSaveDone());
    const QStringList expected = {
        L("Cabe"), L("Tit1", M(1000)), L("Tit2", "Suelo:  Suelo 01"), L("Tit3", M(48)), L("Tex1", M(1002), "2600"),
        L("Tex1", M(1003), "800"), L("Tex1", M(1004), "40"), L("Tit3", M(1005)), L("Tex1", M(1006), m("2.00")),
        L("Tex1", M(1170), kn("20000.00")), L("Tex1", M(1171), "300.00 mm"), L("Tex1", M(1172), "5.00 mm"),
        L("Tex1", M(1173), "0.13"), L("Tit3", M(1018)), L("Tex1", M(1021), kn("2572.00")), L("Tit3", M(29)),
        L("Tex1", M(84)), L("FinD"),
    };
    EXPECT_EQ(lines(readFile(path("Suelo 01.lCS"))), expected);
    EXPECT_EQ(lines(readFile(path("Suelo 01.~CS"))).size(), 45);

    // Back to user data: the preset's values stay and can be typed over.
    f.CmbTerreno->setListIndex(0);
    EXPECT_EQ(f.Text3->text(), "2600");
    EXPECT_TRUE(f.Text3->enabled());
    EXPECT_TRUE(f.Text2->visible());
    EXPECT_TRUE(f.FraHundimiento->visible());
}

TEST_F(SueloWindow, RockWithoutJointSpacingGivesNoPressure)
{
    frmSuelo& f = window();
    f.txtS->setText(QStringLiteral("0"));
    ui.expectMsg(M(1940), platform::MsgStyle::Exclamation).title(M(9));
    f.CmbTerreno->setListIndex(7);
    ui.verify();
    for (auto* box : {f.txtKsp.get(), f.txtQd.get(), f.txtTadm.get(), f.txtServ.get()})
        EXPECT_EQ(box->text(), "");
    EXPECT_TRUE(QDir(project.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(SueloWindow, FoundationTypesSetTheirDimensionsCaptionsAndSketch)
{
    frmSuelo& f = window();
    struct Paso {
        int tipo;
        const char *largo, *ancho, *caption;
        bool anchoVisible, losa;
        const char* sq;
    } pasos[] = {
        {1, "Inf.", "2.00", "Largo", true, false, "1.00"},
        {2, "2.00", "2.00", "Diámetro", false, false, "1.87"},
        {1, "Inf.", "2.00", "Largo", true, false, "1.00"},
        {3, "20.00", "20.00", "Largo", true, true, "1.87"},
        {0, "2.00", "2.00", "Largo", true, false, "1.87"},
    };
    for (const Paso& p : pasos) {
        f.ComboCim->setListIndex(p.tipo);
        EXPECT_EQ(f.txtA->text(), QString::fromLatin1(p.largo)) << p.tipo;
        EXPECT_EQ(f.txtB->text(), QString::fromLatin1(p.ancho)) << p.tipo;
        EXPECT_EQ(f.lblLargo->caption(), QString::fromUtf8(p.caption)) << p.tipo;
        EXPECT_EQ(f.txtB->visible(), p.anchoVisible) << p.tipo;
        EXPECT_EQ(f.lblAncho->visible(), p.anchoVisible) << p.tipo;
        EXPECT_EQ(f.PictureLosa->visible(), p.losa) << p.tipo;
        EXPECT_EQ(f.PictureAis->visible(), !p.losa) << p.tipo;
        EXPECT_EQ(f.txtSq->text(), QString::fromLatin1(p.sq)) << p.tipo;
    }
    // A circular footing keeps the width it had in its hidden box, and
    // takes its diameter as its width.
    f.txtB->setText(QStringLiteral("3"));
    f.ComboCim->setListIndex(2);
    EXPECT_EQ(f.txtB->text(), "3");
    EXPECT_EQ(f.txtSq->text(), "1.87");
}

// The example project's soil element with one input at an edge of the
// bearing rules: a horizontal load of either sign, up to and past where its
// factors reach 0 (H/V = 0.785) and turn round (1.57, 3.3); the circle after
// the raft; the sides typed the other way round, a strip among them; an
// effective width over the shorter side; a depth given as a level, and
// ground level; an inclination factor typed over 1; steep slopes. Each gives
// a pressure between 0 and the element's own without that input (316.87
// kN/m2 without its horizontal load), or none with the note.
TEST_F(SueloWindow, EdgesOfTheBearingRulesOnTheExampleElement)
{
    // The element as it stands, then without its horizontal load.
    frmSuelo& ejemplo = pickExample();
    EXPECT_TRUE(ejemplo.lastLoadComplete());
    ejemplo.CmdCalcular_Click();
    EXPECT_EQ(ejemplo.txtTadm->text(), "301.02");
    ejemplo.txtHx->setText(QStringLiteral("0"));
    ejemplo.CmdCalcular_Click();
    EXPECT_EQ(ejemplo.txtTadm->text(), "316.87");
    EXPECT_EQ(ui.prompts().size(), 0u);
    const double sinCarga = 316.87;

    enum Esperado { Hasta, Igual, Ninguna };
    struct Caso {
        std::vector<std::pair<const char*, const char*>> datos;   // box and text; ComboCim its list index
        Esperado esperado;
        const char* admisible = "";   // what Igual expects
    };
    const Caso casos[] = {
        {{{"txtHx", "20"}}, Igual, "301.02"},
        {{{"txtHx", "-20"}}, Igual, "301.02"},
        {{{"txtHy", "-200"}}, Hasta},
        {{{"txtHx", "-200"}, {"txtHy", "-200"}}, Hasta},
        {{{"txtHx", "300"}}, Hasta},       // H/V 0.75
        {{{"txtHx", "312"}}, Ninguna},     // 0.78: ic below 0
        {{{"txtHy", "-316"}}, Ninguna},    // 0.79
        {{{"txtHx", "628"}}, Ninguna},     // 1.57
        {{{"txtHy", "640"}}, Ninguna},     // 1.60
        {{{"txtHx", "1320"}}, Ninguna},    // 3.3
        {{{"txtHx", "-1320"}}, Ninguna},
        {{{"txtHy", "-1320"}}, Ninguna},
        {{{"txtIq", "1.50"}}, Ninguna},
        // A circle's width is its diameter: r = 1, whatever width the type
        // before it left, and B' 2.50 counts as the diameter 2.00.
        {{{"ComboCim", "2"}}, Igual, "315.63"},
        {{{"ComboCim", "3"}, {"ComboCim", "2"}}, Igual, "315.63"},
        {{{"ComboCim", "2"}, {"Text6", "2"}}, Igual, "315.63"},
        {{{"txtA", "2.50"}, {"txtB", "3.00"}}, Igual, "316.87"},
        // A strip from five times the width on, whichever side is typed first.
        {{{"txtA", "12.50"}}, Igual, "247.97"},
        {{{"txtA", "2.50"}, {"txtB", "12.50"}}, Igual, "247.97"},
        // B' no larger than the shorter side: 1 x 3 typed either way round.
        {{{"txtHx", "20"}, {"txtA", "3"}, {"Text6", "1"}}, Igual, "204.02"},
        {{{"txtHx", "20"}, {"txtA", "1"}, {"Text6", "3"}}, Igual, "204.02"},
        {{{"txtD", "-1.20"}}, Ninguna},
        {{{"txtD", "0"}}, Igual, "84.77"},
        {{{"txtAng", "30"}}, Hasta},
        // From 45 degrees on a soil without cohesion bears nothing.
        {{{"txtAng", "45"}}, Igual, "0.00"},
        {{{"txtAng", "60"}}, Igual, "0.00"},
        {{{"txtAng", "100"}}, Igual, "0.00"},
    };
    for (const Caso& c : casos) {
        QString que;
        frmSuelo& f = pickExample();
        f.txtHx->setText(QStringLiteral("0"));
        for (const auto& [caja, texto] : c.datos) {
            put(f, QString::fromLatin1(caja), QString::fromLatin1(texto));
            que += QString::fromLatin1(caja) + u' ' + QString::fromLatin1(texto) + u' ';
        }
        SCOPED_TRACE(que.toStdString());
        if (c.esperado == Ninguna)
            ui.expectMsg(M(1992), platform::MsgStyle::Exclamation).title(M(9));
        if (f.txtAng->text() != "0")
            expectWarnings({1174, 1175});
        f.CmdCalcular_Click();
        ui.verify();
        const QString admisible = f.txtTadm->text();
        if (c.esperado == Ninguna) {
            EXPECT_EQ(admisible, "");
            EXPECT_EQ(f.txtTa->text(), "");
            // The factors show why: an inclination factor empty or outside
            // 0..1, or no depth factors.
            bool porQue = f.txtDc->text().isEmpty();
            for (TextBox* box : {f.txtIc.get(), f.txtIq.get(), f.txtIg.get()}) {
                const double v = box->text().toDouble();
                porQue = porQue || box->text().isEmpty() || v < 0 || v > 1;
            }
            EXPECT_TRUE(porQue);
        } else if (c.esperado == Igual) {
            EXPECT_EQ(admisible, QString::fromLatin1(c.admisible));
        } else {
            bool numero = false;
            const double qa = admisible.toDouble(&numero);
            EXPECT_TRUE(numero) << admisible.toStdString();
            EXPECT_GT(qa, 0);
            EXPECT_LT(qa, sinCarga);
        }
    }
}

// Every computed box follows every input it depends on: the example
// element, or the example 3 m deep beside a 10 degree slope on a footing
// 3.00 wide (B' 2.50 as it was), with one input changed gives what the same
// element typed fresh gives, shown and stored.
TEST_F(SueloWindow, ResultsFollowEveryInputLikeTheElementTypedFresh)
{
    platform::setDecimalSeparator(QStringLiteral(","));   // the example's own
    bool hondo = false;
    const testsupport::TypedFresh steps{
        [&]() -> platform::Form& {
            frmSuelo& f = pickExample();
            if (!hondo)
                return f;
            f.txtD->setText(QStringLiteral("3"));
            f.txtAng->setText(QStringLiteral("10"));
            f.txtB->setText(QStringLiteral("3,00"));
            f.CmdCalcular_Click();
            platform::Forms::reset();
            frmSuelo& g = window();
            g.List1->setListIndex(0);
            return g;
        },
        [&]() -> platform::Form& {
            platform::Forms::reset();
            return window();
        },
        {"txtTitulo", "ComboCim", "CmbTerreno", "Text3", "Text4", "Text2", "Text6", "txtB", "txtA", "txtV", "txtHy",
         "txtHx", "txtD", "txtDg", "txtAng", "txtQu", "txtS", "txtAp", "chkServ", "txtSPT", "txtAnchoEfect",
         "txtAsiento"},
        [](platform::Form& f) { static_cast<frmSuelo&>(f).CmdCalcular_Click(); }};

    struct Fila {
        const char *que, *caja, *valor;
        bool hondo = false;
        const char* admisible = nullptr;   // where checked by hand
        bool cohesion = false;             // warns of cohesion with the granular method
    } filas[] = {
        {"friction angle", "Text2", "22", false, "104,37"},
        {"soil type", "CmbTerreno", "4", false, nullptr, true},
        {"density", "Text3", "1600", false, "262,01"},
        {"effective width, deep", "Text6", "2", true},
        {"effective width as the width shows it, deep", "Text6", "3,00", true},
        {"friction angle, deep", "Text2", "22", true},
        {"length below the effective width, deep", "txtA", "2", true},
        {"soil type, deep", "CmbTerreno", "1", true},
    };
    for (const Fila& fila : filas) {
        hondo = fila.hondo;
        if (fila.cohesion)
            for (int press = 0; press < 2; ++press)
                expectWarnings({1221, 1030});
        testsupport::expectFollowsLikeTypedFresh(
            steps, {fila.que, [&](platform::Form& f) { put(f, fila.caja, QString::fromLatin1(fila.valor)); }});
        ui.verify();
        if (fila.admisible) {
            EXPECT_EQ(window().txtTadm->text(), QString::fromLatin1(fila.admisible)) << fila.que;
        }
    }
}

// The allowable pressures stand for the inputs the main button computed
// them from: an edit of one of them empties both until the button runs
// again, from the first key typed (sound rock shows its own at once). The
// title is no input of theirs. What the button then shows is the pressure
// of the new inputs.
TEST_F(SueloWindow, AllowablePressureIsEmptiedByAnEditOfItsInputsUntilTheMainButton)
{
    struct Fila {
        const char* que;
        std::vector<std::pair<const char*, const char*>> datos;   // box and text; a combo its list index
        bool vacia;                      // both results empty after the edit
        const char* admisible;           // after "CONVERTIR"
        const char* servicio = "209.53";
        const char* tecleado = nullptr;  // a box then typed key by key
    } filas[] = {
        {"sound rock, then sand", {{"CmbTerreno", "7"}, {"CmbTerreno", "1"}}, true, "398.48"},
        {"a 10 degree slope, typed", {}, true, "198.68", "209.53", "txtAng"},
        {"the friction angle", {{"Text2", "22"}}, true, "104.37"},
        {"the granular method left", {{"chkServ", "0"}}, true, "301.02", "No"},
        {"the blow count", {{"txtSPT", "30"}}, true, "301.02", "349.22"},   // 209.53 x 30 / 18
        {"a shape factor typed over", {{"txtSq", "1.70"}}, true, "298.46"},
        {"the title", {{"txtTitulo", "Otro"}}, false, "301.02"},
    };
    for (const Fila& fila : filas) {
        SCOPED_TRACE(fila.que);
        frmSuelo& f = pickExample();
        f.CmdCalcular_Click();
        ASSERT_EQ(f.txtTadm->text(), "301.02");
        ASSERT_EQ(f.txtServ->text(), "209.53");
        for (const auto& [caja, texto] : fila.datos) {
            put(f, QString::fromLatin1(caja), QString::fromLatin1(texto));
            if (QLatin1String(texto) == QLatin1String("7")) {
                EXPECT_EQ(f.txtTadm->text(), "2547");   // the rock's, at once
            }
        }
        if (fila.tecleado) {
            ASSERT_TRUE(testsupport::ShowActive(f));
            auto& box = static_cast<TextBox&>(f.control(QString::fromLatin1(fila.tecleado)));
            testsupport::TypeKeys(box, QStringLiteral("1"), testsupport::Leave::Stay);
            EXPECT_EQ(f.txtTadm->text(), "");
            testsupport::TypeKeys(box, QStringLiteral("10"));
        }
        EXPECT_EQ(f.txtTadm->text(), fila.vacia ? QString() : QStringLiteral("301.02"));
        EXPECT_EQ(f.txtServ->text(), fila.vacia ? QString() : QStringLiteral("209.53"));
        f.CmdCalcular_Click();
        EXPECT_EQ(f.txtTadm->text(), QString::fromLatin1(fila.admisible));
        EXPECT_EQ(f.txtServ->text(), QString::fromLatin1(fila.servicio));
    }
    EXPECT_TRUE(ui.prompts().empty());
}

// The main button gives no allowable pressure, only the note, where the
// bearing formula does not hold: no vertical load, a friction angle past
// the tables of the bearing factors, a shape factor outside what its
// formula gives, typed or stored by an earlier edition (the raft's width
// left under a circle). Pressed again on the same window, it says so again.
TEST_F(SueloWindow, InputsPastTheBearingFormulaGiveOnlyTheNoteAtEveryPress)
{
    struct Caso {
        std::vector<std::pair<const char*, const char*>> datos;
        const char* admisible;   // "" for none
        int sinCargaVertical = 0;   // the messages typing them gives
    } casos[] = {
        {{{"txtV", "-400"}, {"txtHx", "100"}}, "", 2},   // once 301.02, as if Hx were not there
        {{{"txtV", "0"}}, "", 1},
        {{{"txtV", "1"}, {"txtHx", "0"}}, "316.87"},
        {{{"Text2", "50"}}, "8572.98"},
        {{{"Text2", "50.01"}}, ""},
        {{{"Text2", "89"}}, ""},
        {{{"txtSg", "-2.00"}}, ""},
        {{{"txtSg", "0.69"}}, ""},
        {{{"txtSc", "1.21"}}, ""},
        {{{"txtSq", "0.99"}}, ""},
        {{{"txtSq", "1.88"}}, ""},   // past 1 + 1.5 tan 30 = 1.866, shown 1.87
        {{{"txtSq", "1.87"}}, "320.25"},   // within it
    };
    for (const Caso& c : casos) {
        QString que;
        frmSuelo& f = pickExample();
        for (int k = 0; k < c.sinCargaVertical; ++k)
            ui.expectMsg(M(1219) + u'\r' + M(1220), platform::MsgStyle::Exclamation).title(M(9));
        for (const auto& [caja, texto] : c.datos) {
            put(f, QString::fromLatin1(caja), QString::fromLatin1(texto));
            que += QString::fromLatin1(caja) + u' ' + QString::fromLatin1(texto) + u' ';
        }
        SCOPED_TRACE(que.toStdString());
        for (int press = 0; press < 2; ++press) {
            if (!*c.admisible)
                ui.expectMsg(M(1992), platform::MsgStyle::Exclamation).title(M(9));
            f.CmdCalcular_Click();
            ui.verify();
            EXPECT_EQ(f.txtTadm->text(), QString::fromLatin1(c.admisible));
            EXPECT_TRUE(f.lastSaveDone());
        }
    }

    // An element an earlier edition saved as a circle after a raft, with the
    // shape factors of the raft's width over the diameter.
    QByteArray bytes = readFile(language_support::sourceRoot() + QStringLiteral("/examples/Obra-ejemplo/Terreno.~CS"));
    for (const auto& [antes, ahora] : std::initializer_list<std::pair<const char*, const char*>>{
             {"\"txtB\",\"2,50\"", "\"txtB\",\"20,00\""}, {"\"txtSg\",\"0,75\"", "\"txtSg\",\"-2,00\""},
             {"\"txtSq\",\"1,72\"", "\"txtSq\",\"9,66\""}, {"\"txtSc\",\"1,17\"", "\"txtSc\",\"3,00\""},
             {"\"txtA\",\"3,00\"", "\"txtA\",\"2,00\""}, {"\"ComboCim\",0", "\"ComboCim\",2"}}) {
        ASSERT_TRUE(bytes.contains(antes)) << antes;
        bytes.replace(antes, ahora);
    }
    platform::Forms::reset();
    writeFile(path("Terreno.~CS"), bytes);
    writeFile(path("Terreno.lCS"), "{\\rtf1 Terreno\\par}\r\n");
    frmSuelo& f = window();
    f.List1->setListIndex(0);
    ASSERT_TRUE(f.lastLoadComplete());
    EXPECT_EQ(f.txtSq->text(), "9,66");
    ui.expectMsg(M(1992), platform::MsgStyle::Exclamation).title(M(9));
    f.CmdCalcular_Click();
    ui.verify();
    EXPECT_EQ(f.txtTadm->text(), "");
}

TEST_F(SueloWindow, DepthSetsTheSurchargeAndItsFactors)
{
    frmSuelo& f = window();
    f.txtD->setText(QStringLiteral("3"));
    EXPECT_EQ(f.Text1->text(), "54");
    EXPECT_EQ(f.txtDc->text(), "1.33");
    EXPECT_EQ(f.txtDq->text(), "1.30");
    f.txtD->setText(QStringLiteral("1.99"));
    EXPECT_EQ(f.txtDc->text(), "1.00");
    f.txtD->setText(QStringLiteral("2"));
    EXPECT_EQ(f.txtDc->text(), "1.27");
    EXPECT_EQ(f.txtDq->text(), "1.24");
    f.txtAng->setText(QStringLiteral("6"));
    EXPECT_EQ(f.txtTc->text(), "0.89");
    EXPECT_EQ(f.txtTq->text(), "0.79");
}

// Typing a width is not reformatted under the user's fingers: the effective
// width follows at once, the box itself when the edit is finished.
TEST_F(SueloWindow, TypedWidthIsReformattedWhenTheEditIsFinished)
{
    frmSuelo& f = window();
    QLineEdit* edit = f.txtB->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("2.5"));
    EXPECT_EQ(f.txtB->text(), "2.5");
    EXPECT_EQ(f.txtAnchoEfect->text(), "2.50");
    EXPECT_EQ(f.txtSc->text(), "1.16");   // 2.00 / 2.50: the shorter side over the longer
    ASSERT_TRUE(testsupport::LeaveByTab(*f.txtB));
    EXPECT_EQ(f.txtB->text(), "2.50");

    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("3"));
    EXPECT_EQ(f.txtB->text(), "3");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(f.txtB->text(), "3.00");

    // The effective width of the bearing formula sets the width at once.
    f.Text6->setText(QStringLiteral("1,5"));
    EXPECT_EQ(f.txtB->text(), "1.50");
    EXPECT_EQ(f.txtAnchoEfect->text(), "1.50");
}

// The width reshown as it is left, with nothing typed, is no change of it:
// the shape and depth factors of a soil report, typed over the computed
// ones, stay and give the pressure. The width typed anew recomputes them,
// even as the number it held.
TEST_F(SueloWindow, AWidthPassedThroughKeepsTheFactorsTyped)
{
    const struct {
        const char* separator;
        const char* stored;     // the width as the file holds it
        const char* typed;      // then typed into the width's box, if any
        const char* admisible;
        const char* sc;
    } filas[] = {
        {".", "2,50", nullptr, "235.57", "1.00"},
        {",", "2.50", nullptr, "235,57", "1,00"},
        {",", "2,5", nullptr, "235,57", "1,00"},
        {".", "2,50", "2.50", "301.02", "1.17"},
    };
    for (const auto& fila : filas) {
        SCOPED_TRACE(std::string(fila.separator) + " " + fila.stored);
        platform::setDecimalSeparator(QString::fromLatin1(fila.separator));
        platform::Forms::reset();
        QByteArray bytes =
            readFile(language_support::sourceRoot() + QStringLiteral("/examples/Obra-ejemplo/Terreno.~CS"));
        ASSERT_TRUE(bytes.contains("\"txtB\",\"2,50\""));
        bytes.replace("\"txtB\",\"2,50\"", QByteArray("\"txtB\",\"") + fila.stored + '"');
        writeFile(path("Terreno.~CS"), bytes);
        writeFile(path("Terreno.lCS"), "{\\rtf1 Terreno\\par}\r\n");
        frmSuelo& f = window();
        f.List1->setListIndex(0);
        ASSERT_EQ(f.txtB->text(), QString::fromLatin1(fila.stored));
        ASSERT_TRUE(testsupport::ShowActive(f));
        const QString one = QStringLiteral("1") + fila.separator + QStringLiteral("00");
        for (TextBox* box : {f.txtSc.get(), f.txtSq.get(), f.txtSg.get()})
            testsupport::TypeKeys(*box, one);
        f.txtIc->lineEdit()->setFocus();
        QTest::keyClick(f.txtIc->lineEdit(), Qt::Key_Tab);
        ASSERT_TRUE(f.txtB->lineEdit()->hasFocus());
        if (fila.typed)
            testsupport::TypeKeys(*f.txtB, QString::fromLatin1(fila.typed));
        else
            QTest::keyClick(f.txtB->lineEdit(), Qt::Key_Tab);
        EXPECT_EQ(f.txtB->text(), QStringLiteral("2") + fila.separator + QStringLiteral("50"));
        EXPECT_EQ(f.txtSc->text(), QString::fromLatin1(fila.sc));
        f.CmdCalcular_Click();
        EXPECT_EQ(f.txtTadm->text(), QString::fromLatin1(fila.admisible));
        EXPECT_TRUE(lines(readFile(path("Terreno.~CS"))).contains(QStringLiteral("txtTadm [TextBox]\t.Text\t")
                                                                  + fila.admisible));
    }
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(SueloWindow, PictureOfTheWindowForALook)
{
    frmSuelo& f = window();
    f.chkServ->setValue(1);
    ASSERT_TRUE(testsupport::ShowActive(f));
    const QImage shot = f.window()->grab().toImage();
    EXPECT_LE(shot.width(), 1024);
    EXPECT_LE(shot.height(), 768);
    shot.save(testsupport::lookFile(QStringLiteral("frmSuelo.png")));
    // A load leaning too far: no inclination factors and no result.
    f.txtHx->setText(QStringLiteral("200"));
    ui.expectMsg(M(1992), platform::MsgStyle::Exclamation).title(M(9));
    f.CmdCalcular_Click();
    ui.verify();
    QApplication::processEvents();
    f.window()->grab().toImage().save(testsupport::lookFile(QStringLiteral("frmSuelo-sin-resultado.png")));
    f.CmbTerreno->setListIndex(7);
    QApplication::processEvents();
    f.window()->grab().toImage().save(testsupport::lookFile(QStringLiteral("frmSuelo-roca.png")));
}


// The listing and the element are written only where they can be: a title
// that names no file writes neither, and a failed write of the listing is
// reported, retried at the user's answer, and then both are written.
TEST_F(SueloWindow, ListingIsNotWrittenWhereTheElementCannotBe)
{
    frmSuelo& f = window();
    f.txtTitulo->setText(QStringLiteral("a/b"));
    ui.expectMsg(M(1905), platform::MsgStyle::Exclamation);
    f.CmdCalcular_Click();
    ui.verify();
    EXPECT_FALSE(f.lastSaveDone());
    EXPECT_TRUE(QDir(project.path()).entryList(QDir::Files).isEmpty());

    f.txtTitulo->setText(QStringLiteral("Suelo 01"));
    writeFile(path("Suelo 01.lCS"), "{\\rtf1 antes}\r\n");
    int failures = 1;
    platform::setWriteFailureHook([&](const QString& target) {
        return target.endsWith(QStringLiteral(".lCS")) && failures-- > 0;
    });
    // The listing that cannot be written is named, as for any element, and
    // the element is not saved; pressed again, both are.
    ui.expectMsgMatching([this](const QString& t) { return t.startsWith(M(core::MsgNoEscrito) + u' ' + path("Suelo 01.lCS")); });
    f.CmdCalcular_Click();
    ui.verify();
    EXPECT_FALSE(f.lastSaveDone());
    EXPECT_EQ(readFile(path("Suelo 01.lCS")), "{\\rtf1 antes}\r\n");
    EXPECT_FALSE(QFile::exists(path("Suelo 01.~CS")));
    f.CmdCalcular_Click();
    platform::setWriteFailureHook({});
    EXPECT_TRUE(f.lastSaveDone());
    EXPECT_TRUE(readFile(path("Suelo 01.lCS")).startsWith("{\\rtf1\\ansi"));
    EXPECT_EQ(lines(readFile(path("Suelo 01.~CS"))).size(), 45);
}
