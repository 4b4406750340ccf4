// The other kinds of control: scroll bars, tabs, drive and folder lists,
// list view, timer, menus, pictures and figures.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Twips.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class frmTipos : public Form {
public:
    frmTipos() : Form(QStringLiteral("frmTipos")) {}

    Ctl<Menu> mnuArchivo{this, "mnuArchivo"};
    Ctl<Menu> mnuSalir{this, "mnuSalir"};
    Ctl<HScrollBar> HScroll1{this, "HScroll1"};
    Ctl<TabStrip> TabStrip1{this, "TabStrip1"};
    Ctl<DriveListBox> Drive1{this, "Drive1"};
    Ctl<DirListBox> Dir1{this, "Dir1"};
    Ctl<ListView> ListView1{this, "ListView1"};
    Ctl<Timer> Timer1{this, "Timer1"};
    Ctl<PictureBox> Pct1{this, "Pct1"};
    Ctl<Line> Line1{this, "Line1"};
    Ctl<Shape> Shape1{this, "Shape1"};
    Ctl<Image> Image1{this, "Image1"};

    QStringList log;

protected:
    void build() override
    {
        create(mnuArchivo)->setCaption(QStringLiteral("&Archivo"));
        create(mnuSalir, mnuArchivo)->setCaption(QStringLiteral("&Salir"));
        create(HScroll1)->setRange(0, 10);
        create(TabStrip1);
        TabStrip1->addTab(QStringLiteral("Cargas"));
        TabStrip1->addTab(QStringLiteral("Armado"));
        create(Drive1);
        create(Dir1);
        create(ListView1);
        create(Timer1);
        create(Pct1)->move(0, 0, 1500, 600);
        create(Line1, Pct1);
        create(Shape1, Pct1);
        create(Image1);
        for (Control* c : controls())
            for (const char* e : {"Change", "Click", "Timer", "ItemClick"})
                c->on(QString::fromLatin1(e), [this, c, e] { log << c->name() + u'_' + QLatin1String(e); });
    }
};

struct Kinds : ::testing::Test {
    frmTipos& f = Forms::get<frmTipos>();
    void SetUp() override { f.log.clear(); }
    void TearDown() override { Forms::reset(); }
};

} // namespace

TEST_F(Kinds, EachKindRaisesOnceOnARealChange)
{
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("b/c"));
    QDir(tmp.path()).mkpath(QStringLiteral("A"));
    f.ListView1->addColumn(QStringLiteral("Título"));
    f.ListView1->addRow({QStringLiteral("Viga 1")});
    f.ListView1->addRow({QStringLiteral("Viga 2")});

    const struct {
        const char* what;
        std::function<void()> assign;
        const char* event;
    } cases[] = {
        {"scroll value", [&] { f.HScroll1->setValue(4); }, "HScroll1_Change"},
        {"selected tab", [&] { f.TabStrip1->setSelectedTab(2); }, "TabStrip1_Click"},
        {"folder path", [&] { f.Dir1->setPath(tmp.path()); }, "Dir1_Change"},
        {"folder row", [&] { f.Dir1->setListIndex(0); }, "Dir1_Click"},
        {"list view row", [&] { f.ListView1->selectRow(1); }, "ListView1_ItemClick"},
        {"late-bound tab", [&] { f.TabStrip1->set(QStringLiteral("SelectedItem"), QStringLiteral("1")); }, "TabStrip1_Click"},
    };
    for (const auto& c : cases) {
        f.log.clear();
        c.assign();
        c.assign();
        EXPECT_EQ(f.log, QStringList{QString::fromLatin1(c.event)}) << c.what;
    }
    // Subfolders sorted without regard to case; List(-1) is the folder itself.
    ASSERT_EQ(f.Dir1->listCount(), 2);
    EXPECT_EQ(QFileInfo(f.Dir1->list(0)).fileName(), "A");
    EXPECT_EQ(QFileInfo(f.Dir1->list(1)).fileName(), "b");
    EXPECT_EQ(f.Dir1->list(-1), QDir::cleanPath(tmp.path()));
    EXPECT_EQ(f.Dir1->get(QStringLiteral("List(-2)")), QDir::cleanPath(QFileInfo(tmp.path()).absolutePath()));

    const struct {
        const char* what;
        std::function<void()> assign;
        int error;
    } faults[] = {
        {"scroll beyond Max", [&] { f.HScroll1->setValue(11); }, 380},
        {"tab 3 of 2", [&] { f.TabStrip1->setSelectedTab(3); }, 381},
        {"missing folder", [&] { f.Dir1->setPath(tmp.path() + QStringLiteral("/no")); }, 76},
        {"unknown drive", [&] { f.Drive1->setDrive(QStringLiteral("Q:\\")); }, 68},
        {"column 0", [&] { f.ListView1->get(QStringLiteral("ColumnHeaders(0).Text")); }, 381},
    };
    for (const auto& fault : faults) {
        try {
            fault.assign();
            ADD_FAILURE() << fault.what << " accepted";
        } catch (const RunError& e) {
            EXPECT_EQ(e.number, fault.error) << fault.what;
        }
    }
}

TEST_F(Kinds, UserActionsReachTheSameHandlers)
{
    f.show();
    f.HScroll1->bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    f.TabStrip1->tabBar()->setCurrentIndex(1);
    f.mnuSalir->action()->trigger();
    f.Timer1->setInterval(1);
    f.Timer1->fire();
    EXPECT_EQ(f.log, (QStringList{"HScroll1_Change", "TabStrip1_Click", "mnuSalir_Click", "Timer1_Timer"}));
    EXPECT_EQ(f.HScroll1->value(), 1);
    EXPECT_EQ(f.TabStrip1->selectedTab(), 2);
}

TEST_F(Kinds, LanguagePackPropertiesByName)
{
    f.ListView1->addColumn(QStringLiteral("a"));
    f.ListView1->addColumn(QStringLiteral("b"));
    f.ListView1->set(QStringLiteral("ColumnHeaders(2).Text"), QStringLiteral("Tipo"));
    f.TabStrip1->set(QStringLiteral("Tabs(1).Caption"), QStringLiteral("Loads"));
    f.TabStrip1->set(QStringLiteral("Tabs(1).ToolTipText"), QStringLiteral("tip"));
    f.mnuArchivo->set(QStringLiteral("Caption"), QStringLiteral("&File"));
    EXPECT_EQ(f.ListView1->tree()->headerItem()->text(1), "Tipo");
    EXPECT_EQ(f.TabStrip1->tabBar()->tabText(0), "Loads");
    EXPECT_EQ(f.TabStrip1->tabToolTip(1), "tip");
    EXPECT_EQ(f.mnuArchivo->action()->text(), "&File");
    EXPECT_EQ(f.mnuSalir->get(QStringLiteral("Checked")), "False");
    f.mnuSalir->set(QStringLiteral("Visible"), QStringLiteral("False"));
    EXPECT_FALSE(f.mnuSalir->action()->isVisible());
}

TEST_F(Kinds, TimerStopsWhenItsWindowUnloads)
{
    f.Timer1->setInterval(10);
    EXPECT_TRUE(f.Timer1->enabled());
    f.Timer1->setEnabled(false);
    EXPECT_EQ(f.Timer1->get(QStringLiteral("Enabled")), "False");
    f.unload();
    EXPECT_TRUE(f.Timer1->enabled()); // back with its design values
    EXPECT_EQ(f.Timer1->interval(), 0);
}

TEST_F(Kinds, PictureDrawingKeepsItsContentAndUsesItsScale)
{
    PictureBox& p = *f.Pct1;
    p.setBackColor(RGB(255, 255, 255));
    EXPECT_DOUBLE_EQ(p.scaleWidth(), 1500);
    p.line(0, 0, 750, 600, RGB(255, 0, 0), PictureBox::BoxFilled);
    QImage img = p.image();
    EXPECT_EQ(img.size(), QSize(100, 40));
    EXPECT_EQ(img.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(90, 10), QColor(255, 255, 255));

    p.scale(0, 0, 10, 4); // user units: 10 across, 4 down
    p.line(9, 0, 10, 4, RGB(0, 0, 255), PictureBox::BoxFilled);
    img = p.image();
    EXPECT_EQ(img.pixelColor(95, 20), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(10, 10), QColor(255, 0, 0)); // earlier drawing kept

    p.cls();
    EXPECT_EQ(p.image().pixelColor(10, 10), QColor(255, 255, 255));
    try {
        p.scale(0, 0, 0, 4);
        ADD_FAILURE() << "empty scale accepted";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number, 5);
    }
}

TEST_F(Kinds, LinesAndShapesSitInTheirContainerInTwips)
{
    f.Line1->setPoints(150, 150, 1350, 150);
    EXPECT_EQ(f.Line1->widget()->parentWidget(), f.Pct1->widget());
    EXPECT_TRUE(f.Line1->widget()->geometry().contains(QPoint(10, 10)));
    EXPECT_TRUE(f.Line1->widget()->geometry().contains(QPoint(90, 10)));
    f.Shape1->move(300, 75, 600, 300);
    EXPECT_EQ(f.Shape1->widget()->geometry(), QRect(20, 5, 40, 20));
    EXPECT_EQ(f.Shape1->get(QStringLiteral("Left")), "300");
    EXPECT_EQ(TwipsToPx(1440), 96);
}
