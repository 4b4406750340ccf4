// Windows: control order, lookup, arrays, lifecycle and the registry.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "support/forms_ScriptedResponder.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class frmPrueba : public Form {
public:
    frmPrueba() : Form(QStringLiteral("frmPrueba")) {}

    Ctl<TextBox> txtTitulo{this, "txtTitulo"};
    Ctl<Frame> Frm1{this, "Frm1"};
    CtlArray<TextBox> TxtQ{this, "TxtQ"};
    Ctl<ComboBox> CmbHorm{this, "CmbHorm"};
    CtlArray<Label> lbST{this, "lbST"};
    Ctl<CommandButton> CmdSalir{this, "CmdSalir"};

    int loads = 0;          // module-level values
    int unloads = 0;
    bool refuseClose = false;
    QString note;

protected:
    void build() override
    {
        create(txtTitulo);
        create(Frm1);
        create(TxtQ, 2, Frm1);
        create(CmbHorm, Frm1);
        create(TxtQ, 0, Frm1);
        create(lbST, 1);
        create(TxtQ, 5, Frm1);
        create(CmdSalir);
        txtTitulo->setText(QStringLiteral("Viga 1"));
        CmbHorm->addItem(QStringLiteral("HA-25"));
        CmbHorm->addItem(QStringLiteral("HA-30"));
        CmdSalir->onClick([this] { unload(); });
    }
    void Form_Load() override { ++loads; }
    void Form_QueryUnload(int& cancel, int) override { cancel = refuseClose; }
    void Form_Unload(int&) override { ++unloads; }
};

struct Window : ::testing::Test {
    void TearDown() override { Forms::reset(); }
};

QStringList headers(Form& f)
{
    QStringList out;
    for (Control* c : f.controls())
        out << (c->index() < 0 ? c->name() : QStringLiteral("%1(%2)").arg(c->name()).arg(c->index()))
                + QStringLiteral(" [%1]").arg(c->typeName());
    return out;
}

} // namespace

TEST_F(Window, ControlsKeepCreationOrderWithArrayMembersInPlace)
{
    auto& f = Forms::instance<frmPrueba>();
    EXPECT_EQ(headers(f), (QStringList{"txtTitulo [TextBox]", "Frm1 [Frame]", "TxtQ(2) [TextBox]",
                                       "CmbHorm [ComboBox]", "TxtQ(0) [TextBox]", "lbST(1) [Label]",
                                       "TxtQ(5) [TextBox]", "CmdSalir [CommandButton]"}));
    EXPECT_EQ(f.TxtQ.lbound(), 0);
    EXPECT_EQ(f.TxtQ.ubound(), 5);
    EXPECT_EQ(f.TxtQ.count(), 3);
    EXPECT_TRUE(f.TxtQ.exists(2));
    EXPECT_FALSE(f.TxtQ.exists(1));
    EXPECT_EQ(f.TxtQ(2)->container(), f.Frm1.get());
}

TEST_F(Window, LookupIgnoresCaseAndReportsMisses)
{
    auto& f = Forms::instance<frmPrueba>();
    EXPECT_EQ(&f.control(QStringLiteral("TXTTITULO")), f.txtTitulo.get());
    EXPECT_EQ(&f.control(QStringLiteral("txtq"), 5), f.TxtQ(5));
    EXPECT_EQ(f.find(QStringLiteral("nada")), nullptr);

    const struct {
        const char* name;
        int index;
        int error;
    } misses[] = {{"nada", -1, 730}, {"TxtQ", 1, 340}, {"txtTitulo", 0, 343}, {"TxtQ", -1, 730}};
    for (const auto& m : misses) {
        try {
            f.control(QString::fromLatin1(m.name), m.index);
            ADD_FAILURE() << m.name << " found";
        } catch (const RunError& e) {
            EXPECT_EQ(e.number, m.error) << m.name << "(" << m.index << ")";
        }
    }
    try {
        f.TxtQ(1);
        ADD_FAILURE() << "gap found";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number, 340);
    }
}

TEST_F(Window, LateBoundPropertiesByName)
{
    auto& f = Forms::instance<frmPrueba>();
    Control& t = f.control(QStringLiteral("txtTitulo"));
    t.set(QStringLiteral(".Text"), QStringLiteral("Viga 2"));
    EXPECT_EQ(f.txtTitulo->text(), "Viga 2");
    EXPECT_EQ(t.get(QStringLiteral("text")), "Viga 2");
    Control& c = f.control(QStringLiteral("CmbHorm"));
    c.set(QStringLiteral("List(1)"), QStringLiteral("HA-35"));
    c.set(QStringLiteral("ListIndex"), QStringLiteral("1"));
    EXPECT_EQ(c.get(QStringLiteral("Text")), "HA-35");
    EXPECT_EQ(c.get(QStringLiteral("ListCount")), "2");
    c.set(QStringLiteral("Visible"), QStringLiteral("False"));
    EXPECT_EQ(c.get(QStringLiteral("Visible")), "False");
    EXPECT_EQ(f.TxtQ(0)->get(QStringLiteral("Index")), "0");

    const struct {
        const char* control;
        const char* property;
        const char* value;
        int error;
    } faults[] = {
        {"txtTitulo", "Caption", "x", 438},     // a text box has no caption
        {"CmbHorm", "ListIndex", "2", 380},     // beyond the list
        {"CmbHorm", "ListIndex", "dos", 13},    // not a number
        {"CmbHorm", "List(7)", "x", 381},
        {"txtTitulo", "Index", "", 343},        // not in an array
    };
    for (const auto& fault : faults) {
        Control& ctl = f.control(QString::fromLatin1(fault.control));
        try {
            if (*fault.value)
                ctl.set(QString::fromLatin1(fault.property), QString::fromLatin1(fault.value));
            else
                ctl.get(QString::fromLatin1(fault.property));
            ADD_FAILURE() << fault.control << "." << fault.property << " accepted";
        } catch (const RunError& e) {
            EXPECT_EQ(e.number, fault.error) << fault.control << "." << fault.property;
        }
    }
}

TEST_F(Window, FirstAccessLoadsWithoutShowing)
{
    auto& f = Forms::instance<frmPrueba>();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(Forms::isLoaded(&f));
    EXPECT_EQ(f.CmbHorm->listCount(), 2); // touching a control loads the window
    EXPECT_TRUE(f.isLoaded());
    EXPECT_TRUE(Forms::isLoaded(&f));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.loads, 1);
    f.show();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.loads, 1);
}

TEST_F(Window, UnloadKeepsModuleValuesAndResetsControls)
{
    auto& f = Forms::instance<frmPrueba>();
    f.note = QStringLiteral("kept");
    f.txtTitulo->setText(QStringLiteral("Viga 9"));
    f.TxtQ(5)->setText(QStringLiteral("1,5"));
    f.show();

    f.refuseClose = true;
    EXPECT_FALSE(f.unload());
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.unloads, 0);

    f.refuseClose = false;
    f.CmdSalir->click(); // the handler unloads its own window
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(Forms::isLoaded(&f));
    EXPECT_EQ(f.unloads, 1);
    EXPECT_EQ(f.note, "kept");

    EXPECT_EQ(f.txtTitulo->text(), "Viga 1"); // back with its design value
    EXPECT_EQ(f.TxtQ(5)->text(), "");
    EXPECT_EQ(f.loads, 2);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Window, ClosingByTheTitleBarAsksTheHandlers)
{
    auto& f = Forms::instance<frmPrueba>();
    f.show();
    f.refuseClose = true;
    f.window()->close();
    EXPECT_TRUE(f.isLoaded());
    f.refuseClose = false;
    f.window()->close();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.unloads, 1);
}

TEST_F(Window, RegistryGivesOneInstancePerNameWithoutRegardToCase)
{
    Forms::registerClass<frmPrueba>(QStringLiteral("frmPrueba"));
    Form* byName = Forms::instance(QStringLiteral("FRMPRUEBA"));
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName, &Forms::instance<frmPrueba>());
    EXPECT_EQ(Forms::instance(QStringLiteral("frmNadie")), nullptr);
    EXPECT_FALSE(byName->isLoaded());
    Forms::get<frmPrueba>().note = QStringLiteral("x");
    EXPECT_TRUE(byName->isLoaded());
    EXPECT_EQ(static_cast<frmPrueba*>(Forms::instance(QStringLiteral("frmprueba")))->note, "x");
}

TEST_F(Window, CaptionPointerTopmostAndEnabled)
{
    auto& f = Forms::instance<frmPrueba>();
    f.setCaption(QStringLiteral("Viga de hormigón"));
    EXPECT_EQ(f.window()->windowTitle(), "Viga de hormigón");
    f.show();
    f.setTopmost(true);
    EXPECT_TRUE(f.window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(f.isVisible());
    f.setTopmost(false);
    EXPECT_FALSE(f.window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    f.setMousePointer(Form::Hourglass);
    EXPECT_EQ(f.window()->cursor().shape(), Qt::WaitCursor);
    f.setMousePointer(Form::DefaultPointer);
    f.setEnabled(false);
    EXPECT_FALSE(f.enabled());
}
