// The template element windows: each opens with its defaults and the
// "CALCULAR" frame; without a row in the element table it saves nothing,
// with one it saves, asks before replacing an element that has a listing,
// and reads an element back without a version label.
#include "foundation_support.h"

#include "core/Messages.h"
#include "foundations/RegisterWindows.h"
#include "foundations/frmPlantillas.h"

using namespace foundation_test;
using foundations::frmPlantilla;

namespace {

struct Plantillas : Project {
    Plantillas()
    {
        foundations::registerFoundationWindows();
        core::Msg.set(180, QStringLiteral("Ventana sin tipo de elemento."));
        core::Msg.set(10, QStringLiteral("Ya existe '"));
        core::Msg.set(11, QStringLiteral("'."));
        core::Msg.set(12, QStringLiteral("¿Sustituirlo?"));
        core::Msg.set(13, QStringLiteral("Guardar"));
    }
    ~Plantillas() override { core::Msg.reset(); }

    frmPlantilla& open(const QString& name)
    {
        auto* f = dynamic_cast<frmPlantilla*>(platform::Forms::instance(name));
        EXPECT_NE(f, nullptr) << name.toStdString();
        f->ensureLoaded();
        return *f;
    }
    // Gives the window a row of the element table, as a type put to use would have.
    void giveRow(const char* form, const char* code)
    {
        core::Tabla.TablaForm[0] = QString::fromLatin1(form).toUpper();
        core::Tabla.TablaCodigo[0] = QString::fromLatin1(code);
    }
    void expect180() { ui.expectMsg(core::Msg(180), platform::MsgStyle::Critical); }
};

} // namespace

TEST_F(Plantillas, EachOpensWithItsDefaultsAndSavesNothingWithoutAnElementType)
{
    ASSERT_EQ(frmPlantilla::Tipos().size(), 8u);
    for (const frmPlantilla::Tipo& t : frmPlantilla::Tipos()) {
        const QString name = QString::fromLatin1(t.form);
        SCOPED_TRACE(t.form);
        expect180();
        frmPlantilla& f = open(name);
        EXPECT_EQ(f.caption(), QString::fromUtf8(t.caption));
        EXPECT_EQ(f.txtTitulo->text(), QString::fromUtf8(t.titulo));
        EXPECT_EQ(f.CmdCalcular->caption(), "CALCULAR");
        EXPECT_TRUE(f.CmdCalcular->enabled());
        EXPECT_FALSE(f.UCBhelp->visible());
        EXPECT_FALSE(f.Lbvers->visible());
        EXPECT_TRUE(f.Listado1->visible());
        EXPECT_EQ(storedOrder(f), f.OrdenControles());
        EXPECT_EQ(f.UCArmZap.count() == 2, t.armados);
        if (f.enBlanco()) {
            for (auto* c : {f.CmbRecub.get(), f.CmbHorm.get(), f.CmbAcero.get(), f.cmbControl.get()})
                EXPECT_EQ(c->listIndex(), -1) << c->name().toStdString();
            EXPECT_EQ(f.CmbHorm->list(6), "HA-50");
            EXPECT_EQ(f.CmbHorm->listCount(), 7);
            EXPECT_FALSE(f.txCuelgue->visible());
        } else {
            EXPECT_EQ(f.CmbRecub->text(), "50");
            for (auto* c : {f.CmbHorm.get(), f.CmbAcero.get(), f.cmbControl.get()})
                EXPECT_EQ(c->listIndex(), 0) << c->name().toStdString();
            EXPECT_EQ(f.CmbHorm->listCount(), 10);
            EXPECT_EQ(f.TxtQ(0)->text(), "2.5");
            EXPECT_FALSE(f.TxtQ(0)->enabled());
        }
        expect180();
        f.CmdCalcular->click();
        EXPECT_FALSE(f.lastSaveDone());
        EXPECT_TRUE(QDir(project.path()).entryList(QDir::Files).isEmpty());
        platform::Forms::reset();
    }
}

TEST_F(Plantillas, SiProjectShowsTheSoilStressInNewtonPerSquareMillimetre)
{
    core::Units.SistUnidades = 0;
    expect180();
    EXPECT_EQ(open("frmMArco").TxtQ(0)->text(), "0.25");
}

TEST_F(Plantillas, WithAnElementTypeItSavesAsksBeforeReplacingAndReadsBack)
{
    giveRow("frmLosCime", "ZL");
    frmPlantilla& f = open("frmLosCime");
    const QString file = path("Losa Cimentación 01.~ZL");
    f.UCArmZap(0)->setNumBarras("7");
    f.CmdCalcular->click();   // no listing: no question
    ASSERT_TRUE(f.lastSaveDone());
    QStringList written = lines(readFile(file));
    EXPECT_EQ(written.value(0), "Vericasta 3\t3.50");
    EXPECT_TRUE(written.contains("UCArmZap(0) [UCZapatas]\t.NumBarras\t7"));

    // An element with a listing is replaced only on Yes.
    writeFile(path("Losa Cimentación 01.lZL"), kListing);
    writeFile(file, "antes");
    const QString question = QStringLiteral("Ya existe 'Losa Cimentación 01'.\r¿Sustituirlo?");
    ui.expectMsg(question, platform::MsgStyle::YesNo + platform::MsgStyle::Exclamation)
        .title("Guardar")
        .answer(platform::Answer::No);
    f.CmdCalcular->click();
    EXPECT_FALSE(f.lastSaveDone());
    EXPECT_EQ(readFile(file), "antes");
    ui.expectMsg(question).answer(platform::Answer::Yes);
    f.CmdCalcular->click();
    EXPECT_TRUE(f.lastSaveDone());
    written = lines(readFile(file));
    EXPECT_EQ(written.value(0), "Vericasta 3\t3.50");

    // Read back into a fresh window: no version shown, the button untouched.
    platform::Forms::reset();
    frmPlantilla& g = open("frmLosCime");
    ASSERT_EQ(g.List1->listCount(), 1);
    g.CmbHorm->setListIndex(4);
    g.List1->setListIndex(0);
    EXPECT_EQ(g.UCArmZap(0)->NumBarras(), "7");
    EXPECT_EQ(g.CmbHorm->listIndex(), 0);
    EXPECT_EQ(g.Lbvers->caption(), "vers: ");
    EXPECT_TRUE(g.CmdCalcular->enabled());
    EXPECT_TRUE(g.lastLoadComplete());
}

TEST_F(Plantillas, BlankTemplateSavesItsConcreteGrade)
{
    giveRow("frmEnBlanco", "ZK");
    frmPlantilla& f = open("frmEnBlanco");
    f.CmbHorm->setListIndex(6);
    f.CmbRecub->setListIndex(3);
    f.CmdCalcular->click();
    const QStringList written = lines(readFile(path("En Blanco 01.~ZK")));
    EXPECT_TRUE(written.contains("CmbHorm [ComboBox]\t.ListIndex\t6"));
    EXPECT_TRUE(written.contains("CmbAcero [ComboBox]\t.ListIndex\t-1"));
    EXPECT_TRUE(written.contains("txCuelgue [TextBox]\t.Text\t"));
}

TEST_F(Plantillas, PictureForALook)
{
    giveRow("frmSolArma", "ZS");
    grabForALook(open("frmSolArma"), "frmSolArma.png");
    giveRow("frmEnBlanco", "ZK");
    grabForALook(open("frmEnBlanco"), "frmEnBlanco.png");
}
