// The steel base plate, steel stair and timber stair windows: opened under
// their form names as the menu opens them, with their defaults and control
// orders; "CALCULAR" saves at once, asks before replacing an element with a
// listing and reports a save that fails while the program goes on; the
// gusset, stair-type and stringer sketches; pictures.
#include "concrete_floors/floors_fixture.h"

#include "platform/files/AtomicFile.h"
#include "platform/forms/ErrorTrap.h"
#include "steel_timber/PlantillasAceroMadera.h"
#include "steel_timber/RegisterWindows.h"

#include <QDir>

using namespace floors_test;
using steel_timber::frmBasMet;
using steel_timber::frmEscMade;
using steel_timber::frmEscMet;

namespace {

// The expected order of the base plate's controls, with array elements written as name(index). The
// first test compares it both with OrdenControles() and with what createdStored() returns, so
// adding or moving a control means changing this list as well. Its 25 names also fix the number of
// lines a saved element has.
const QStringList kBase = {
    "CmbTornillos", "CmbAcero",  "TxtRes1(2)", "TxtRes1(0)",     "TxtRes1(1)",     "TxCota(2)", "TxCota(4)",
    "Text1",        "TxMy",      "TxMx",       "TxEspCartY",     "TxEspCartX",     "TxNumTorY", "TxNumTorX",
    "ChY",          "ChX",       "TxCotaCartY(1)", "TxCotaCartY(0)", "UCPerfil1",  "TxCota(3)", "TxCotaCartX(1)",
    "TxCotaCartX(0)", "TxCota(1)", "TxCota(0)", "txtTitulo",
};

// Order matters here, and array indices need not ascend: OptLosa runs 0, 3, 1, 2. Sorting the
// entries would break the comparison.
const QStringList kEscalera = {
    "CmbAcero",    "TxtRes1",     "TxtRes2",     "TxtRes3",     "TxtRes4",     "UCPerfil1",   "txtTitulo",
    "OptLosa(0)",  "OptLosa(3)",  "OptLosa(1)",  "OptLosa(2)",  "txtSolado",   "txtSobrUso",  "txtAncho(1)",
    "txtAncho(0)", "TxCotaH2(0)", "TxCotaH2(1)", "TxCotaH2(2)", "TxCotaH2(3)", "TxCotaH2(4)", "OptH2izqS(1)",
    "OptH2izqS(0)", "OptH2izqI(0)", "OptH2izqI(1)", "OptH2der(0)", "OptH2der(1)", "TxCotaH1(0)", "TxCotaH1(1)",
    "TxCotaH1(2)", "TxCotaH1(3)", "OptH1izq(0)", "OptH1izq(1)", "OptH1der(1)", "OptH1der(0)", "TxCotaRampa(0)",
    "TxCotaRampa(1)", "OptRampaApoIzq(1)", "OptRampaApoIzq(0)", "OptRampaApoDer(0)", "OptRampaApoDer(1)",
    "TxCotaDesc(0)", "TxCotaDesc(1)", "TxCotaDesc(2)", "TxCotaDesc(3)", "TxCotaDesc(4)", "OptDApoIzq(2)",
    "OptDApoIzq(0)", "OptDApoDer(0)", "OptDApoDer(2)",
};

// Eight names, which together with the heading line give the nine lines expected of a saved timber
// stair.
const QStringList kEscaleraMadera = {"CmbPlanta", "CmbServi", "CmbResis", "TxtRes3",
                                     "TxtRes2",   "TxtRes1",  "TxtRes4",  "txtTitulo"};

// Registers the form names before each test body, so that open() can find a window by name. The
// destructor clears the write failure hook even when a test stops early, otherwise a hook left in
// place would make the saves of later tests fail.
struct Templates : FloorsWindow<frmBasMet> {
    Templates() { steel_timber::registerSteelTimberWindows(); }
    ~Templates() override { platform::setWriteFailureHook({}); }

    // The window of a form name, as the menu opens it for its code.
    template <class W>
    W& open(const char* form)
    {
        // The cast accepts a base class as well as the exact window type; the failing save test
        // relies on this to handle three different forms through PlantillaAceroMadera.
        auto* w = dynamic_cast<W*>(platform::Forms::instance(QString::fromLatin1(form)));
        EXPECT_NE(w, nullptr) << form;
        w->ensureLoaded();
        return *w;
    }
    QString question(const QString& title) const
    {
        // Builds the full prompt text from message codes around the title: "Base pilar 01" gives
        // M10Base pilar 01M11, a carriage return, then M12.
        return QStringLiteral("M10") + title + QStringLiteral("M11\rM12");
    }
};

// Checks what the three windows have in common through their shared base class. Captions and
// titles go through fromUtf8 because they carry accents; the element code is plain ASCII.
void expectFrame(steel_timber::PlantillaAceroMadera& f, const char* caption, const char* title, const char* label,
                 const char* code)
{
    EXPECT_EQ(f.caption(), QString::fromUtf8(caption));
    EXPECT_EQ(f.txtTitulo->text(), QString::fromUtf8(title));
    EXPECT_EQ(f.LbDesarrollo->caption(), QString::fromUtf8(label));
    EXPECT_EQ(f.CmdCalcular->caption(), "CALCULAR");
    EXPECT_TRUE(f.CmdCalcular->enabled());
    EXPECT_FALSE(f.UCBhelp->visible());
    EXPECT_FALSE(f.Lbvers->visible());
    // The code reappears in file names: "LS" gives the .~LS element file and the .lLS listing used
    // further down.
    EXPECT_EQ(f.elementCode(), QString::fromLatin1(code));
}

} // namespace

TEST_F(Templates, EachOpensUnderItsFormNameWithItsDefaults)
{
    frmBasMet& b = open<frmBasMet>("frmBasMet");
    expectFrame(b, "Bases metálicas", "Base pilar 01", "MODULO EN DESARROLLO", "LS");
    EXPECT_EQ(frmBasMet::OrdenControles(), kBase);
    EXPECT_EQ(createdStored(b), kBase);
    EXPECT_EQ(b.CmbTornillos->listIndex(), 0);
    // List positions count from zero, so this is the tenth bolt entry, while the default choice is
    // the first.
    EXPECT_EQ(b.CmbTornillos->list(9), "12.9");
    EXPECT_EQ(b.CmbAcero->listIndex(), 0);
    EXPECT_EQ(b.UCPerfil1->Num(), "2");
    EXPECT_EQ(b.UCPerfil1->Perfil(), "UPN");
    EXPECT_EQ(b.UCPerfil1->Tamano(), "80");
    EXPECT_EQ(b.Text1->text(), "80");
    EXPECT_EQ(b.TxCota(0)->text(), "60");
    EXPECT_TRUE(b.lbST(0)->visible());   // technical units
    EXPECT_FALSE(b.lbSI(0)->visible());

    frmEscMet& e = open<frmEscMet>("frmEscMet");
    expectFrame(e, "Escaleras Metálicas", "Escalera Metálica 01", "MODULO EN DESARROLLO", "LZ");
    EXPECT_EQ(createdStored(e), kEscalera);
    EXPECT_EQ(frmEscMet::OrdenControles(), kEscalera);
    EXPECT_EQ(e.CmbAcero->listIndex(), 0);
    EXPECT_EQ(e.UCPerfil1->Perfil(), "IPN");
    EXPECT_TRUE(e.OptLosa(0)->value());
    EXPECT_EQ(e.LabelTrSup->caption(), "M983");
    EXPECT_FALSE(e.txtAncho(1)->visible());
    EXPECT_EQ(e.TxCotaH2(3)->text(), "1.4");
    // Read through the generic lookup by name and index, where a boolean property comes back as
    // the text "True".
    EXPECT_TRUE(e.control(QStringLiteral("OptDApoIzq"), 0).get(QStringLiteral("Value")) == "True");

    frmEscMade& m = open<frmEscMade>("frmEscMade");
    expectFrame(m, "Escaleras Madera", "Escalera Madera 01", "MODULO PENDIENTE DE DESARROLLAR", "ME");
    EXPECT_EQ(createdStored(m), kEscaleraMadera);
    EXPECT_EQ(m.CmbPlanta->listCount(), 0);
    // Unchosen is -1, not 0, even for a filled list: CmbResis has at least twenty entries, as the
    // next check shows.
    for (auto* c : {m.CmbPlanta.get(), m.CmbServi.get(), m.CmbResis.get()})
        EXPECT_EQ(c->listIndex(), -1) << c->name().toStdString();
    EXPECT_EQ(m.CmbResis->list(19), "GL36");
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(Templates, CalcularSavesAtOnceAndAsksBeforeReplacingAListedElement)
{
    frmBasMet& b = open<frmBasMet>("frmBasMet");
    const QString file = path("Base pilar 01.~LS");
    b.TxMx->setText(QStringLiteral("3.5"));
    b.CmdCalcular->click();   // no listing: no question
    EXPECT_TRUE(ui.prompts().empty());
    QStringList written = lines(readFile(file));
    // The heading line, one line for each of the 24 ordinary controls in kBase, and four for
    // UCPerfil1, 29 in all.
    ASSERT_EQ(written.size(), 1 + 24 + 4);   // the picker takes four lines
    EXPECT_EQ(written.value(0), "Vericasta 3\t3.50");
    // A stored line holds the control name and its type in brackets, then the property and its
    // value, separated by tabs.
    EXPECT_TRUE(written.contains("TxMx [TextBox]\t.Text\t3.5"));
    EXPECT_EQ(b.Lbvers->caption(), "vers: ");

    writeFile(path("Base pilar 01.lLS"), kListing);
    // A marker replaces the saved content, so that answering No can be seen to leave the file
    // untouched and answering Yes to overwrite it.
    writeFile(file, "antes");
    ui.expectMsg(question("Base pilar 01"), platform::MsgStyle::YesNo + platform::MsgStyle::Exclamation)
        .title("M13")
        .answer(platform::Answer::No);
    b.CmdCalcular->click();
    ui.verify();
    EXPECT_EQ(readFile(file), "antes");
    ui.expectMsg(question("Base pilar 01")).answer(platform::Answer::Yes);
    b.CmdCalcular->click();
    ui.verify();
    EXPECT_EQ(lines(readFile(file)).value(0), "Vericasta 3\t3.50");

    // Listed now, it reads back into a fresh window.
    platform::Forms::reset();
    steel_timber::registerSteelTimberWindows();
    frmBasMet& again = open<frmBasMet>("frmBasMet");
    // Stops the test here if the list is not exactly one entry long, since the next step chooses
    // entry 0.
    ASSERT_EQ(again.List1->listCount(), 1);
    again.List1->setListIndex(0);
    // The 3.5 typed at the start comes back from the file written after the Yes answer; choosing
    // the list entry is enough to load it.
    EXPECT_EQ(again.TxMx->text(), "3.5");
    EXPECT_EQ(again.Lbvers->caption(), "vers: ");

    // The timber stair keeps its combos unchosen.
    frmEscMade& m = open<frmEscMade>("frmEscMade");
    // This title has no listing, so the save goes ahead and no answer is queued for it.
    m.CmdCalcular->click();
    written = lines(readFile(path("Escalera Madera 01.~ME")));
    for (const char* c : {"CmbPlanta", "CmbServi", "CmbResis"})
        EXPECT_TRUE(written.contains(QString::fromLatin1(c) + " [ComboBox]\t.ListIndex\t-1")) << c;
    EXPECT_EQ(written.size(), 9);
}

TEST_F(Templates, AFailingSaveIsReportedAndTheProgramGoesOn)
{
    // Returning true makes the write fail, whatever the path.
    platform::setWriteFailureHook([](const QString&) { return true; });
    for (const char* form : {"frmBasMet", "frmEscMet", "frmEscMade"}) {
        SCOPED_TRACE(form);
        auto& f = open<steel_timber::PlantillaAceroMadera>(form);
        // The frame's message names the file it could not write.
        const QString file = f.txtTitulo->text();
        ui.expectMsgMatching([file](const QString& text) { return text.startsWith("M1913 ") && text.contains(file); });
        f.CmdCalcular->click();
        ui.verify();
        // A failed save must leave three things true: the window knows that it did not save, it
        // stays loaded, and no program end has been requested.
        EXPECT_FALSE(f.lastSaveDone());
        EXPECT_TRUE(f.isLoaded());
        EXPECT_FALSE(platform::ProgramEndRequested());
    }
    // None of the three failed saves may leave a file behind in the project folder.
    EXPECT_TRUE(QDir(project.path()).entryList(QDir::Files).isEmpty());
    // Once writing works again, the same window saves.
    platform::setWriteFailureHook({});
    auto& b = open<frmBasMet>("frmBasMet");
    b.CmdCalcular->click();
    EXPECT_TRUE(b.lastSaveDone());
    EXPECT_TRUE(QFile::exists(path("Base pilar 01.~LS")));
}

TEST_F(Templates, GussetSketchFollowsTheTwoBoxes)
{
    frmBasMet& b = open<frmBasMet>("frmBasMet");
    // Order: no gussets, X only, Y only, both. Exactly one picture is visible in each state.
    auto shown = [&] {
        return QList<bool>{b.ImgPbase->visible(), b.ImgPx->visible(), b.ImgPy->visible(), b.ImgPxy->visible()};
    };
    EXPECT_EQ(shown(), (QList<bool>{true, false, false, false}));
    EXPECT_FALSE(b.LbEspesor->visible());
    EXPECT_FALSE(b.TxCotaCartX(0)->visible());
    b.ChX->setValue(1);
    EXPECT_EQ(shown(), (QList<bool>{false, true, false, false}));
    EXPECT_TRUE(b.TxCotaCartX(0)->visible());
    EXPECT_TRUE(b.TxEspCartX->visible());
    EXPECT_TRUE(b.ImgCartX->visible());
    EXPECT_FALSE(b.TxEspCartY->visible());
    EXPECT_TRUE(b.LbEspesor->visible());
    b.ChY->setValue(1);
    EXPECT_EQ(shown(), (QList<bool>{false, false, false, true}));
    EXPECT_TRUE(b.TxCotaCartY(1)->visible());
    // Clearing X while Y stays ticked reaches the Y-only state from the state with both. LbEspesor
    // goes only when the last box is cleared.
    b.ChX->setValue(0);
    EXPECT_EQ(shown(), (QList<bool>{false, false, true, false}));
    EXPECT_FALSE(b.LabeleX->visible());
    b.ChY->setValue(0);
    EXPECT_FALSE(b.LbEspesor->visible());
}

TEST_F(Templates, StairTypesAndStringers)
{
    frmEscMet& e = open<frmEscMet>("frmEscMet");
    // The panels are listed in the order of OptLosa 0 to 3, so the single true value moves along
    // with the chosen index.
    auto panels = [&] {
        QList<bool> v;
        for (const char* p : {"Pic1T", "Pic2T", "PicRa", "PicDe"})
            v << e.control(QString::fromLatin1(p)).visible();
        return v;
    };
    EXPECT_EQ(panels(), (QList<bool>{true, false, false, false}));
    e.OptLosa(1)->setValue(true);
    EXPECT_EQ(panels(), (QList<bool>{false, true, false, false}));
    // The second width belongs to type 1 alone; choosing type 2 must hide it again and bring the
    // M983 caption back.
    EXPECT_TRUE(e.txtAncho(1)->visible());
    EXPECT_EQ(e.LabelTrSup->caption(), "M982");
    e.OptLosa(2)->setValue(true);
    EXPECT_EQ(panels(), (QList<bool>{false, false, true, false}));
    EXPECT_FALSE(e.txtAncho(1)->visible());
    EXPECT_EQ(e.LabelTrSup->caption(), "M983");
    e.OptLosa(3)->setValue(true);
    EXPECT_EQ(panels(), (QList<bool>{false, false, false, true}));

    // Two stringers switch every sketch; a new size alone does not.
    const double x0 = e.TxCotaH2(4)->left();
    e.UCPerfil1->setNum(QStringLiteral("2"));
    // Index 0 is the sketch for one stringer and index 1 the one for two. All four pairs must
    // switch, although only the panel of type 3 is showing.
    for (const char* img : {"Img1T", "Img2T", "ImgRa", "ImgDe"}) {
        EXPECT_TRUE(e.control(QString::fromLatin1(img), 1).get(QStringLiteral("Visible")) == "True") << img;
        EXPECT_FALSE(e.control(QString::fromLatin1(img), 0).get(QStringLiteral("Visible")) == "True") << img;
    }
    EXPECT_EQ(e.TxCotaH2(4)->left(), 2640);
    EXPECT_EQ(e.TxCotaH2(4)->top(), 405);
    // Moves the box to a place the layout does not use. If changing the size laid out the sketch
    // again, left would return to 2640 instead of staying at 90.
    e.TxCotaH2(4)->move(90, 90);
    e.UCPerfil1->setTamano(QStringLiteral("120"));
    EXPECT_EQ(e.TxCotaH2(4)->left(), 90);
    e.UCPerfil1->setNum(QStringLiteral("1"));
    EXPECT_EQ(e.TxCotaH2(4)->left(), x0);
    EXPECT_TRUE(e.control(QStringLiteral("Img1T"), 0).get(QStringLiteral("Visible")) == "True");
}

// Checks nothing itself; it puts the windows into fuller states first, with both gussets ticked
// and stair type 1 chosen, and hands each one to lookAt with a file name.
TEST_F(Templates, PicturesForALook)
{
    frmBasMet& b = open<frmBasMet>("frmBasMet");
    b.ChX->setValue(1);
    b.ChY->setValue(1);
    lookAt(b, QStringLiteral("frmBasMet.png"));
    frmEscMet& e = open<frmEscMet>("frmEscMet");
    e.OptLosa(1)->setValue(true);
    lookAt(e, QStringLiteral("frmEscMet.png"));
    lookAt(open<frmEscMade>("frmEscMade"), QStringLiteral("frmEscMade.png"));
}
