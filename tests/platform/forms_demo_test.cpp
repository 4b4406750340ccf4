// A small element-like window laid out as the windows of the program are,
// grabbed offscreen to look at (forms_demo.png in the test folder). The
// time to create, load and unload a window of 300 controls is in
// bench/forms_bench.cpp.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Twips.h"
#include "support/run_Scratch.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Builds one window of mixed controls, lays it out with Qt layouts and renders it to a picture for
// a person to judge, with a few coarse checks besides. The form declares its controls as members,
// and build() first creates and fills them, then arranges their widgets. That order matters,
// because the layouts take the widgets the controls hold. The test fetches the form from Forms,
// shows it, grabs its window and resets Forms at the end.
class frmDemo : public Form {
public:
    frmDemo() : Form(QStringLiteral("frmDemo")) {}

    Ctl<Label> LbTitulo{this, "LbTitulo"};
    Ctl<TextBox> txtTitulo{this, "txtTitulo"};
    Ctl<ListBox> List1{this, "List1"};
    Ctl<Frame> Frm1{this, "Frm1"};
    Ctl<ComboBox> CmbHorm{this, "CmbHorm"};
    Ctl<ComboBox> CmbAcero{this, "CmbAcero"};
    // Index i of TxtQ and of lbST belong to the same load: the box holds its value, the label its
    // unit.
    CtlArray<TextBox> TxtQ{this, "TxtQ"};
    CtlArray<Label> lbST{this, "lbST"};
    Ctl<CheckBox> ChkPeso{this, "ChkPeso"};
    Ctl<Frame> FrApoyo{this, "FrApoyo"};
    CtlArray<OptionButton> OpApoyo{this, "OpApoyo"};
    Ctl<PictureBox> PctViga{this, "PctViga"};
    Ctl<CommandButton> CmdCalcular{this, "CmdCalcular"};
    Ctl<CommandButton> CmdSalir{this, "CmdSalir"};
    Ctl<Label> Lbvers{this, "Lbvers"};

protected:
    // A frame is created before the controls placed in it, since it is passed to their create() as
    // the container. The order of the create() calls is also the order of controls().
    void build() override
    {
        setCaption(QStringLiteral("Viga de hormigón"));
        create(LbTitulo)->setCaption(QStringLiteral("Título"));
        create(txtTitulo)->setText(QStringLiteral("Viga Hormigón. P 01-02"));
        create(List1);
        for (const char* t : {"Viga 1", "Viga 2", "Zuncho P3"})
            List1->addItem(QString::fromUtf8(t));
        create(Frm1)->setCaption(QStringLiteral("Datos iniciales"));
        create(CmbHorm, Frm1);
        for (const char* t : {"Idem gral.", "HA-25", "HA-30"})
            CmbHorm->addItem(QString::fromUtf8(t));
        // List indexes count from 0, so 1 selects "HA-25" here, and 2 selects "B-500-S" below.
        CmbHorm->setListIndex(1);
        create(CmbAcero, Frm1);
        for (const char* t : {"Idem gral.", "B-400-S", "B-500-S"})
            CmbAcero->addItem(QString::fromUtf8(t));
        CmbAcero->setListIndex(2);
        const char* loads[] = {"Carga permanente", "Sobrecarga", "Puntual"};
        const char* units[] = {"t/m", "t/m", "ton"};
        for (int i = 0; i < 3; ++i) {
            // Gives 1.50, 3.00 and 4.50, with two decimals.
            create(TxtQ, i, Frm1)->setText(QString::number(1.5 * (i + 1), 'f', 2));
            create(lbST, i, Frm1)->setCaption(QString::fromUtf8(units[i]));
        }
        create(ChkPeso, Frm1)->setCaption(QStringLiteral("Incluir peso propio"));
        // 1 is ticked; a check box value is a number, not a bool, as 2 is a further state.
        ChkPeso->setValue(1);
        create(FrApoyo)->setCaption(QStringLiteral("Apoyos"));
        const char* supports[] = {"Biapoyada", "Empotrada", "Voladizo"};
        for (int i = 0; i < 3; ++i)
            create(OpApoyo, i, FrApoyo)->setCaption(QString::fromUtf8(supports[i]));
        // Options in one frame exclude each other, so this leaves "Biapoyada" as the only one set.
        OpApoyo(0)->setValue(true);
        create(PctViga);
        create(CmdCalcular)->setCaption(QStringLiteral("CONVERTIR"));
        create(CmdSalir)->setCaption(QStringLiteral("SALIR"));
        create(Lbvers)->setCaption(QStringLiteral("vers:  3.01"));

        // Input panel: Qt layouts.
        auto* grid = new QGridLayout(Frm1->widget());
        // The plain labels are made without a parent; the grid belongs to the frame's widget,
        // which takes them as children and deletes them with itself.
        grid->addWidget(new QLabel(QStringLiteral("Hormigón")), 0, 0);
        grid->addWidget(CmbHorm->widget(), 0, 1, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("Acero")), 1, 0);
        grid->addWidget(CmbAcero->widget(), 1, 1, 1, 2);
        for (int i = 0; i < 3; ++i) {
            // Rows 0 and 1 hold the combos, so load i goes in row 2 + i: "Puntual", i = 2, lands
            // in row 4, and the tick box follows in row 5 across all three columns.
            grid->addWidget(new QLabel(QString::fromUtf8(loads[i])), 2 + i, 0);
            grid->addWidget(TxtQ(i)->widget(), 2 + i, 1);
            grid->addWidget(lbST(i)->widget(), 2 + i, 2);
        }
        grid->addWidget(ChkPeso->widget(), 5, 0, 1, 3);
        auto* opts = new QVBoxLayout(FrApoyo->widget());
        for (auto* o : OpApoyo.members())
            opts->addWidget(o->widget());

        // The sketch: absolute twips inside the picture.
        PctViga->widget()->setFixedSize(TwipsToPx(3600), TwipsToPx(1200));
        PctViga->setBorder(true);
        PctViga->setBackColor(RGB(255, 255, 255));
        PctViga->drawWidth = 2;
        PctViga->line(300, 600, 3300, 600, RGB(0, 0, 0));
        PctViga->line(300, 450, 3300, 450, RGB(0, 0, 160), PictureBox::Box);
        // A triangle under each end of the beam: for x = 300 the apex is (300, 600) and the base
        // runs from 150 to 450 at y = 900.
        for (double x : {300.0, 3300.0}) {
            PctViga->line(x, 600, x - 150, 900, RGB(0, 0, 0));
            PctViga->line(x, 600, x + 150, 900, RGB(0, 0, 0));
            PctViga->line(x - 150, 900, x + 150, 900, RGB(0, 0, 0));
        }

        auto* left = new QVBoxLayout;
        left->addWidget(LbTitulo->widget());
        left->addWidget(txtTitulo->widget());
        left->addWidget(List1->widget());
        // With its height fixed, the list leaves the column's spare height to the stretch at the
        // bottom.
        List1->widget()->setFixedHeight(TwipsToPx(1400));
        left->addWidget(Lbvers->widget());
        left->addStretch();
        auto* right = new QVBoxLayout;
        right->addWidget(Frm1->widget());
        auto* row = new QHBoxLayout;
        row->addWidget(FrApoyo->widget());
        row->addWidget(PctViga->widget());
        right->addLayout(row);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(CmdCalcular->widget());
        buttons->addWidget(CmdSalir->widget());
        right->addLayout(buttons);
        auto* top = new QHBoxLayout(client());
        // Stretch 2 to 5: about 200 and 500 of 700 spare pixels, as far as the minimum sizes
        // allow.
        top->addLayout(left, 2);
        top->addLayout(right, 5);
    }
};

} // namespace

TEST(Demo, ElementWindowLooksLikeATidyForm)
{
    auto& f = Forms::get<frmDemo>();
    f.show();
    QWidget* w = f.window();
    w->adjustSize();
    // Lets pending layout and paint events run before the grab.
    QApplication::processEvents();
    const QPixmap shot = w->grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(testsupport::lookFile(QStringLiteral("forms_demo.png"))));
    EXPECT_GT(shot.width(), 400);
    // 15 single controls and two arrays of three make 18, and the three options 21 less the arrays
    // counted twice; the plain QLabels are not controls of the form.
    EXPECT_EQ(f.controls().size(), 21u);
    Forms::reset();
}
