// The masonry properties tool as a window: its control order, defaults in
// both unit systems, presets, the state file Fabrica.dat, and the write-back
// into the window that opened it (the building data window and doubles of
// the wall windows).
#include "DatosGenFixture.h"

#include "building/tools/DevuelveFabrica.h"
#include "building/tools/MensajesHerramientas.h"
#include "building/tools/frmFabrica.h"
#include "core/RunState.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"
#include "support/run_Scratch.h"

namespace datosgen_test {
namespace {

using building::tools::frmFabrica;
using platform::ComboBox;
using platform::Ctl;
using platform::CtlArray;
using platform::Forms;
using platform::TextBox;

// What a wall window offers the tool: the boxes it writes, each logging its handler.
class MuroDoble : public platform::Form {
public:
    explicit MuroDoble(const char* name) : Form(QString::fromLatin1(name)) {}
    CtlArray<TextBox> TxtQ{this, "TxtQ"};
    Ctl<TextBox> TxCoefMin{this, "TxCoefMin"}, TxtDensidad{this, "TxtDensidad"};
    Ctl<ComboBox> CmbCatEjec{this, "CmbCatEjec"};
    QStringList log;

protected:
    void build() override
    {
        // The index is captured by value, so each handler still logs its own box, TxtQ(0) or
        // TxtQ(1), after the loop has ended.
        for (int i = 0; i <= 1; ++i)
            create(TxtQ, i)->onChange([this, i] { log << QStringLiteral("TxtQ(%1)").arg(i); });
        create(TxCoefMin)->onChange([this] { log << QStringLiteral("TxCoefMin"); });
        create(TxtDensidad)->onChange([this] { log << QStringLiteral("TxtDensidad"); });
        create(CmbCatEjec)->onClick([this] { log << QStringLiteral("CmbCatEjec"); });
        // The leading "Idem. gral" entry shifts the categories by one against the tool's own list:
        // index 1 in the tool is " B", which is index 2 here. A write-back that copied the index
        // unchanged would select " A".
        for (const char* s : {"Idem. gral", " A", " B", " C"})
            CmbCatEjec->addItem(QString::fromLatin1(s));
    }
};
// The two doubles offer the same boxes and differ just in their names, because the tool picks what
// to write from the name in Estado.FormOrigen.
class frmMurosDoble : public MuroDoble {
public:
    frmMurosDoble() : MuroDoble("frmMuros") {}
};
class frmMCerrDoble : public MuroDoble {
public:
    frmMCerrDoble() : MuroDoble("frmMCerr") {}
};

class FabricaTest : public DatosGenTest {
protected:
    void SetUp() override
    {
        DatosGenTest::SetUp();
        // Registering the doubles under the real window names makes the tool's write-back, and
        // Forms::instance in the tests, reach them by name.
        Forms::registerClass<frmMurosDoble>(QStringLiteral("frmMuros"));
        Forms::registerClass<frmMCerrDoble>(QStringLiteral("frmMCerr"));
    }

    // Loads the window if it is not loaded, and that is when the units are applied and Fabrica.dat
    // is read. A call after unload() or CmdSalir therefore starts from the file or the defaults,
    // while repeated calls in between return the same loaded window.
    frmFabrica& tool() { return Forms::get<frmFabrica>(); }
    QString estado() const { return inProject(QStringLiteral("Fabrica.dat")); }
    QByteArray estadoBytes() const { return platform::readFileBytes(estado()); }

    // fk, fvk, fxk1, fxk2, E, creep, gammaM as shown.
    static QStringList resultados(frmFabrica& f)
    {
        // The box indexes do not follow the order of the list: E is TxtQ(2) but comes fifth. Tests
        // that index into this list, such as the state file one, depend on these positions.
        return {f.TxtQ(3)->text(), f.TxtQ(4)->text(), f.TxtQ(5)->text(), f.TxtQ(6)->text(),
                f.TxtQ(2)->text(), f.txtCoefFluencia->text(), f.txtGm->text()};
    }
    // Gives the selected indexes as text, in the order the six lists have in the state file. The
    // defaults are 2, 0, 0, 0, 0, 0.
    static QStringList listas(frmFabrica& f)
    {
        QStringList out;
        for (ComboBox* c : {f.cmbTipoFabr.get(), f.cmbTipo.get(), f.cmbMuro.get(), f.cmbMortero.get(),
                            f.cmbCatControl.get(), f.CmbCatEjec.get()})
            out << QString::number(c->listIndex());
        return out;
    }
};

TEST_F(FabricaTest, StoredControlsAreCreatedInTheStateFileOrder)
{
    // This order is part of the file format. A record holds the control's name without its index,
    // so the seven TxtQ records can be told apart by position alone, and moving a control would
    // give old files another meaning.
    const QStringList orden = {
        "txtFk", "TxtQ(3)", "TxtQ(4)", "TxtQ(5)", "TxtQ(2)", "txtCoefFluencia", "txtGm", "TxtQ(6)", "TxtQ(0)",
        "TxtDensidad", "TxtQ(1)", "cmbTipoFabr", "cmbTipo", "cmbMuro", "cmbMortero", "cmbCatControl", "CmbCatEjec",
    };
    EXPECT_EQ(frmFabrica::OrdenControles(), orden);
    QStringList creados;
    // Labels and buttons are not stored, so they are left out. A negative index marks a control
    // that is not in an array, and the others get their index added to match the expected names.
    for (platform::Control* c : tool().controls())
        if (c->typeName() == QLatin1String("TextBox") || c->typeName() == QLatin1String("ComboBox"))
            creados << (c->index() < 0 ? c->name() : QStringLiteral("%1(%2)").arg(c->name()).arg(c->index()));
    EXPECT_EQ(creados, orden);
}

TEST_F(FabricaTest, DefaultsInBothUnitSystems)
{
    // The unit system has to be set before the first tool() call, since the defaults are filled in
    // as the window loads.
    core::Units.SistUnidades = 0;
    frmFabrica& si = tool();
    EXPECT_EQ(si.TxtQ(0)->text(), QStringLiteral("20"));
    EXPECT_EQ(si.TxtQ(1)->text(), QStringLiteral("10"));
    EXPECT_EQ(si.TxtDensidad->text(), QStringLiteral("1500"));
    EXPECT_EQ(listas(si), QStringList({"2", "0", "0", "0", "0", "0"}));
    // The expected fk equals 0.55 x 20^0.65 x 10^0.25 = 6.855, shown as 6.86. E is 1000 times the
    // unrounded fk, hence 6855 and not 6860; txtFk below keeps all the digits.
    EXPECT_EQ(resultados(si), QStringList({"6.86", "0.30", "0.10", "0.40", "6855", "1.50", "1.70"}));
    EXPECT_EQ(si.txtFk->text(), QStringLiteral("6.85539031622576"));
    EXPECT_TRUE(si.lbSI(3)->visible());
    EXPECT_FALSE(si.lbST(3)->visible());
    // Without this unload the next tool() call would return the window already filled in with the
    // first unit system.
    si.unload();

    core::Units.SistUnidades = 1;
    frmFabrica& tec = tool();
    EXPECT_EQ(tec.TxtQ(0)->text(), QStringLiteral("200"));
    EXPECT_EQ(tec.TxtQ(1)->text(), QStringLiteral("100"));
    // Strengths are ten times the previous ones, while creep and gammaM have no units and stay the
    // same. The 68554 again comes from the unrounded 68.5539.
    EXPECT_EQ(resultados(tec), QStringList({"68.55", "3.00", "1.00", "4.00", "68554", "1.50", "1.70"}));
    EXPECT_TRUE(tec.lbST(0)->visible());
    EXPECT_EQ(core::Datos.CatEjecFab, 0);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(FabricaTest, PresetsThinJointStoneAndPartialFactor)
{
    core::Units.SistUnidades = 0;
    frmFabrica& f = tool();
    // Thin joint: a perforated brick keeps the general formula, a solid one switches.
    f.cmbMortero->setListIndex(1);
    EXPECT_EQ(f.TxtQ(3)->text(), QStringLiteral("6.86"));
    f.cmbTipoFabr->setListIndex(1);
    EXPECT_EQ(f.TxtQ(3)->text(), QStringLiteral("10.21"));   // 0.8 x 20^0.85
    EXPECT_EQ(f.TxtDensidad->text(), QStringLiteral("1800"));

    // The mortar list is still at 1 (thin joint) here. Index 2 gives "No" as well, and going back
    // to 0 restores the number, so the text must be worked out again on each change and not stick.
    f.cmbTipo->setListIndex(4);   // artificial stone: no flexural strength with thin or light mortar
    EXPECT_EQ(f.TxtQ(5)->text(), QStringLiteral("No"));
    EXPECT_EQ(f.TxtQ(6)->text(), QStringLiteral("No"));
    f.cmbMortero->setListIndex(2);
    EXPECT_EQ(f.TxtQ(5)->text(), QStringLiteral("No"));
    f.cmbMortero->setListIndex(0);
    EXPECT_EQ(f.TxtQ(5)->text(), QStringLiteral("0.10"));

    // Choosing a masonry type also sets the piece type, the density and the creep coefficient, so
    // the following checks need no other input. Here it moves the piece type from 4 to 5.
    f.cmbTipoFabr->setListIndex(5);   // ashlar
    EXPECT_EQ(f.cmbTipo->listIndex(), 5);
    EXPECT_EQ(f.TxtDensidad->text(), QStringLiteral("2800"));
    EXPECT_EQ(f.txtCoefFluencia->text(), QStringLiteral("0.00"));
    f.cmbTipoFabr->setListIndex(6);   // rubble: natural stone, creep as ashlar
    EXPECT_EQ(f.TxtDensidad->text(), QStringLiteral("2600"));
    EXPECT_EQ(f.txtCoefFluencia->text(), QStringLiteral("0.00"));
    f.cmbTipoFabr->setListIndex(3);
    EXPECT_EQ(f.cmbTipo->listIndex(), 2);
    EXPECT_EQ(f.TxtDensidad->text(), QStringLiteral("1600"));

    // gammaM depends on both lists. By execution index, control index 0 gives 1.70 for 0 and 2.20
    // for 1; control index 1 gives 2.00, 2.50 and 3.00 for 0, 1 and 2. The execution category also
    // goes to core::Datos at once, without waiting for the window to close.
    f.CmbCatEjec->setListIndex(1);
    f.cmbCatControl->setListIndex(1);
    EXPECT_EQ(f.txtGm->text(), QStringLiteral("2.50"));
    EXPECT_EQ(core::Datos.CatEjecFab, 1);
    f.CmbCatEjec->setListIndex(2);
    EXPECT_EQ(f.txtGm->text(), QStringLiteral("3.00"));
    EXPECT_EQ(core::Datos.CatEjecFab, 2);
}

TEST_F(FabricaTest, InputsWithoutAResultLeaveTheBoxesEmpty)
{
    frmFabrica& f = tool();
    // A negative strength has no real power, so fk and the E derived from it are blank while the
    // other results stay. The numbers are in technical units, which apply when a test sets none.
    f.TxtQ(0)->setText(QStringLiteral("-50"));
    EXPECT_EQ(resultados(f), QStringList({"", "3.00", "1.00", "4.00", "", "1.50", "1.70"}));
    EXPECT_EQ(f.txtFk->text(), QString());
    f.TxtQ(0)->setText(QStringLiteral("1e999"));
    EXPECT_EQ(f.TxtQ(3)->text(), QString());
    // Text that is not a number counts as zero and gives 0.00, unlike the negative and overflowing
    // inputs, which give an empty box.
    f.TxtQ(0)->setText(QStringLiteral("abc"));
    EXPECT_EQ(f.TxtQ(3)->text(), QStringLiteral("0.00"));
    f.TxtQ(0)->setText(QStringLiteral("200"));
    // An empty mortar strength also counts as zero: fk becomes 0.00 and fvk drops from 3.00 to
    // 1.00, its value for the weakest mortar.
    f.TxtQ(1)->setText(QString());
    EXPECT_EQ(f.TxtQ(3)->text(), QStringLiteral("0.00"));
    EXPECT_EQ(f.TxtQ(4)->text(), QStringLiteral("1.00"));
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(FabricaTest, SalirWritesTheStateFileInOrderAndItIsReadBack)
{
    // The masonry type must come first, because its preset overwrites the density; set later, it
    // would replace 2450 with 2600. The steps are a lambda because the first window is closed
    // without saving and they have to be entered again.
    auto entra = [](frmFabrica& f) {
        f.cmbTipoFabr->setListIndex(6);
        f.TxtDensidad->setText(QStringLiteral("2450"));   // not the preset's
        f.TxtQ(0)->setText(QStringLiteral("250"));
        f.TxtQ(1)->setText(QStringLiteral("50"));
        f.cmbMuro->setListIndex(1);
        f.cmbMortero->setListIndex(2);
        f.cmbCatControl->setListIndex(1);
        f.CmbCatEjec->setListIndex(2);
    };
    frmFabrica& f = tool();
    entra(f);
    const QStringList shown = resultados(f);
    const QString fk = f.txtFk->text();

    // Closing from the title bar keeps no state.
    f.unload();
    EXPECT_FALSE(platform::fileExists(estado()));

    frmFabrica& g = tool();
    entra(g);
    g.CmdSalir->click();
    EXPECT_FALSE(g.isLoaded());

    // The file is Windows-1252 text with CRLF line ends. Texts are quoted and list indexes are
    // not, and the last line also ends in CRLF, which explains the empty final element expected
    // below.
    const QStringList lineas = platform::decodeCp1252(estadoBytes()).split(QStringLiteral("\r\n"));
    const QStringList esperadas = {
        "\"txtFk\",\"" + fk + "\"",
        "\"TxtQ\",\"" + shown[0] + "\"",
        "\"TxtQ\",\"" + shown[1] + "\"",
        "\"TxtQ\",\"" + shown[2] + "\"",
        "\"TxtQ\",\"" + shown[4] + "\"",
        "\"txtCoefFluencia\",\"" + shown[5] + "\"",
        "\"txtGm\",\"" + shown[6] + "\"",
        "\"TxtQ\",\"" + shown[3] + "\"",
        "\"TxtQ\",\"250\"",
        "\"TxtDensidad\",\"2450\"",
        "\"TxtQ\",\"50\"",
        "\"cmbTipoFabr\",6",
        "\"cmbTipo\",5",
        "\"cmbMuro\",1",
        "\"cmbMortero\",2",
        "\"cmbCatControl\",1",
        "\"CmbCatEjec\",2",
        "",
    };
    EXPECT_EQ(lineas, esperadas);
    // Worked value: 250 and 50 are 25 and 5 in SI units, and 0.5 x 25^0.65 x 5^0.25 = 6.0586,
    // which is 60.586 in technical units. It is shown as 60.59, with E as 60586.
    EXPECT_EQ(shown, QStringList({"60.59", "1.50", "No", "No", "60586", "0.00", "3.00"}));

    // Read back: every value as saved, the density included (no preset over it).
    frmFabrica& h = tool();
    EXPECT_EQ(listas(h), QStringList({"6", "5", "1", "2", "1", "2"}));
    EXPECT_EQ(h.TxtDensidad->text(), QStringLiteral("2450"));
    EXPECT_EQ(h.TxtQ(0)->text(), QStringLiteral("250"));
    EXPECT_EQ(h.TxtQ(1)->text(), QStringLiteral("50"));
    EXPECT_EQ(resultados(h), shown);
    EXPECT_FALSE(core::Run.LeyendoElem);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(FabricaTest, DamagedStateFileGivesTheDefaultsAndAMessage)
{
    const QByteArray danados[] = {
        QByteArray("\"txtFk\",\"1\"\r\n\"TxtQ\",\"2\"\r\n"),
        QByteArray("Vericasta 3\t3.5\r\ntxtFk\t1\r\n"),
        QByteArray("\0\1\2garbage", 12),
    };
    // The first sample begins like a good file but stops after two of the seventeen records.
    // Nothing of it may be kept: the tool has to fall back to the full set of defaults, not mix
    // them with what was read.
    for (const QByteArray& bytes : danados) {
        platform::writeFileAtomically(estado(), bytes);
        // The message appears while the window loads, so it has to be expected before tool() is
        // called.
        ui.expectMsg(core::Msg(building::tools::MsgFabricaDanada), platform::MsgStyle::Exclamation);
        frmFabrica& f = tool();
        ui.verify();
        EXPECT_EQ(listas(f), QStringList({"2", "0", "0", "0", "0", "0"}));
        EXPECT_EQ(f.TxtQ(0)->text(), QStringLiteral("200"));
        EXPECT_EQ(f.TxtQ(3)->text(), QStringLiteral("68.55"));
        f.unload();
        // Neither the failed read nor the closing may rewrite the damaged file.
        EXPECT_EQ(estadoBytes(), bytes);
    }
    // A state file is found whatever the capitals of its name.
    QFile::remove(estado());
    // Index 5 differs from the default 2, so finding it after the rename shows that the file was
    // really read.
    tool().cmbTipoFabr->setListIndex(5);
    tool().CmdSalir->click();
    QFile::rename(estado(), inProject(QStringLiteral("FABRICA.DAT")));
    EXPECT_EQ(tool().cmbTipoFabr->listIndex(), 5);
}

TEST_F(FabricaTest, FailedSaveIsReportedAndTheOldFileStays)
{
    tool().cmbTipoFabr->setListIndex(4);
    tool().CmdSalir->click();
    const QByteArray antes = estadoBytes();

    frmFabrica& f = tool();
    f.cmbTipoFabr->setListIndex(0);
    // From here on each write is made to fail, after a good file has been saved for comparison.
    // The message is matched by its beginning because more text follows the carriage return.
    platform::setWriteFailureHook([](const QString&) { return true; });
    ui.expectMsgMatching([](const QString& text) {
        return text.startsWith(core::Msg(building::tools::MsgFabricaNoGuardada) + QStringLiteral("\r"));
    }).style(platform::MsgStyle::Critical);
    f.CmdSalir->click();
    ui.verify();
    // The window stays open after a failed save, so the values entered are not lost.
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(estadoBytes(), antes);
}

TEST_F(FabricaTest, HelpShowsTheExecutionCategories)
{
    QStringList lineas;
    // Messages 1067 and 1069 appear twice because the help text repeats those lines under a later
    // category.
    for (int n : {1060, 1061, 1062, 1063, 1064, 1065, 1066, 1067, 1068, 1069, 1070, 1071, 1067, 1069, 1072, 1073})
        lineas << QStringLiteral("M%1").arg(n);
    ui.expectMsg(lineas.join(QStringLiteral("\r\n")), platform::MsgStyle::Question);
    tool().cmdAyuda->click();
}

TEST_F(FabricaTest, ResultsGoBackIntoTheBuildingDataWindow)
{
    DatosGen& datos = window();
    datos.show();
    datos.cmdFabr->click();
    EXPECT_EQ(building::Estado.FormOrigen, QStringLiteral("DatosGen"));
    // Forms::instance does not load the window, so the checks below show that the button itself
    // opened it.
    frmFabrica& f = Forms::instance<frmFabrica>();
    ASSERT_TRUE(f.isVisible());   // beside the building data window, not modal
    EXPECT_FALSE(f.isModal());
    f.CmbCatEjec->setListIndex(1);
    f.cmbCatControl->setListIndex(1);
    f.cmbTipoFabr->setListIndex(3);
    EXPECT_EQ(f.txtGm->text(), QStringLiteral("2.50"));
    const QString fk = f.TxtQ(3)->text();
    f.CmdSalir->click();

    // Closing the tool fills in the boxes but stores nothing yet; the values reach the written
    // data through Aceptar_Click further down.
    EXPECT_EQ(datos.TxResFab->text(), fk);
    EXPECT_EQ(datos.TxCoefMin->text(), QStringLiteral("2.50"));
    EXPECT_EQ(datos.TxtDensFabr->text(), QStringLiteral("1600"));
    EXPECT_EQ(datos.cmbCatControl->text(), QStringLiteral("II"));
    EXPECT_EQ(datos.CmbCatEjec->text(), QStringLiteral(" B"));
    EXPECT_TRUE(datos.isVisible());

    // Accepting stores them.
    datos.Aceptar_Click();
    EXPECT_FLOAT_EQ(written().datos.CoefFabrica, 2.5f);
    EXPECT_EQ(written().datos.CatEjecFab, 1);
    EXPECT_EQ(written().datos.CatControlFab, 1);
    EXPECT_FLOAT_EQ(written().datos.DensFabrica, 1600);
}

TEST_F(FabricaTest, ResultsGoBackIntoTheWallWindowsByTheirNames)
{
    // Naming the opener is enough to direct the write-back. It happens on unload(), so closing
    // from the title bar also delivers the values, although it saves no state file.
    building::Estado.FormOrigen = QStringLiteral("frmMuros");
    frmFabrica& f = tool();
    f.CmbCatEjec->setListIndex(1);
    f.TxtDensidad->setText(QStringLiteral("1750"));
    f.unload();
    auto& muros = Forms::instance<frmMurosDoble>();
    EXPECT_EQ(muros.TxtQ(0)->text(), QStringLiteral("68.55"));
    EXPECT_EQ(muros.TxtQ(1)->text(), QString());
    EXPECT_EQ(muros.TxCoefMin->text(), QStringLiteral("2.20"));
    EXPECT_EQ(muros.CmbCatEjec->listIndex(), 2);   // " B" after "Idem. gral"
    EXPECT_EQ(muros.TxtDensidad->text(), QStringLiteral("1750"));
    // The log shows that each write ran the wall window's own handler once and in this order.
    // TxtQ(1) is missing because this window takes fk alone.
    EXPECT_EQ(muros.log, QStringList({"TxtQ(0)", "TxCoefMin", "CmbCatEjec", "TxtDensidad"}));

    // The cladding wall loads the tool and unloads it at once, only to receive its values.
    building::Estado.FormOrigen = QStringLiteral("frmMCerr");
    platform::Form* fabrica = Forms::instance(QStringLiteral("frmFabrica"));
    fabrica->load();
    tool().cmbTipo->setListIndex(4);
    tool().cmbMortero->setListIndex(1);
    fabrica->unload();
    auto& cerr = Forms::instance<frmMCerrDoble>();
    // The same two boxes receive the flexural strengths here, not fk, so their meaning depends on
    // the opener. Density and execution category are not sent, which leaves them empty and
    // unselected.
    EXPECT_EQ(cerr.TxtQ(0)->text(), QStringLiteral("No"));
    EXPECT_EQ(cerr.TxtQ(1)->text(), QStringLiteral("No"));
    EXPECT_EQ(cerr.TxCoefMin->text(), QStringLiteral("1.70"));
    EXPECT_EQ(cerr.TxtDensidad->text(), QString());
    EXPECT_EQ(cerr.CmbCatEjec->listIndex(), -1);
    EXPECT_FALSE(muros.isVisible());
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(FabricaTest, AnOpenerPlugsInItsOwnWriteBackByItsExactName)
{
    QList<building::tools::TextosFabrica> recibidos;
    // The callback receives the texts as shown in the tool and the list indexes counted from 0,
    // with no shift for an "Idem. gral" entry.
    building::tools::RegistraDestinoFabrica(QStringLiteral("frmPrueba"),
                                            [&](const building::tools::TextosFabrica& t) { recibidos << t; });
    building::Estado.FormOrigen = QStringLiteral("frmPrueba");
    frmFabrica& f = tool();
    f.cmbCatControl->setListIndex(1);
    f.cmbTipo->setListIndex(4);
    f.cmbMortero->setListIndex(2);
    f.unload();
    ASSERT_EQ(recibidos.size(), 1);
    EXPECT_EQ(recibidos[0].fk, QStringLiteral("68.55"));
    EXPECT_EQ(recibidos[0].fxk1, QStringLiteral("No"));
    EXPECT_EQ(recibidos[0].fxk2, QStringLiteral("No"));
    EXPECT_EQ(recibidos[0].gammaM, QStringLiteral("2.00"));
    EXPECT_EQ(recibidos[0].densidad, QStringLiteral("1500"));
    EXPECT_EQ(recibidos[0].catControl, 1);
    EXPECT_EQ(recibidos[0].catEjecucion, 0);

    // Names compare exactly; an unknown opener gets nothing.
    for (const char* otro : {"frmprueba", "FRMMUROS", "frmOtra", ""}) {
        building::Estado.FormOrigen = QString::fromLatin1(otro);
        tool().unload();
    }
    EXPECT_EQ(recibidos.size(), 1);
    EXPECT_FALSE(Forms::instance<frmMurosDoble>().isLoaded());

    // An empty function removes the entry. The lambda refers to the local list recibidos, so it
    // must not stay registered after the test ends.
    building::tools::RegistraDestinoFabrica(QStringLiteral("frmPrueba"), {});
    building::Estado.FormOrigen = QStringLiteral("frmPrueba");
    tool().unload();
    EXPECT_EQ(recibidos.size(), 1);
}

TEST_F(FabricaTest, LooksRight)
{
    frmFabrica& f = tool();
    f.show();
    // The checks cover the size, which has to fit a 1024 x 768 screen, and the saving of the
    // picture; its appearance is left to whoever opens the file.
    const QImage picture = f.window()->grab().toImage();
    EXPECT_LE(picture.width(), 1024);
    EXPECT_LE(picture.height(), 768);
    EXPECT_TRUE(picture.save(testsupport::lookFile(QStringLiteral("frmFabrica.png"))));
}

} // namespace
} // namespace datosgen_test
