// Shared window helpers: list marking, loaded windows, array indices,
// progress bar and topmost.
#include "core/WindowHelpers.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Twips.h"

#include <QListWidget>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class frmAyuda : public Form {
public:
    frmAyuda() : Form(QStringLiteral("frmAyuda")) {}
    Ctl<ListBox> List1{this, "List1"};
    Ctl<ListBox> List2{this, "List2"};
    CtlArray<Label> lbSI{this, "lbSI"};
    Ctl<PictureBox> PicInfo3{this, "PicInfo3"};
    int clicks = 0;

protected:
    void build() override
    {
        create(List1);
        create(List2)->setMultiSelect(1);
        create(lbSI, 0);
        create(lbSI, 2);
        create(PicInfo3)->move(0, 0, 1500, 300);
        for (const char* t : {"Obra", "obra", "Obra", "Otra"}) {
            List1->addItem(QString::fromLatin1(t));
            List2->addItem(QString::fromLatin1(t));
        }
        List1->onClick([this] { ++clicks; });
    }
};

struct Helpers : ::testing::Test {
    void TearDown() override { Forms::reset(); }
};

} // namespace

TEST_F(Helpers, MarcaEnListaSelectsExactMatchesOnly)
{
    auto& f = Forms::get<frmAyuda>();
    core::MarcaEnLista(*f.List1, QStringLiteral("Obra"));
    EXPECT_EQ(f.List1->listIndex(), 2); // single selection: the last match, picked
    EXPECT_EQ(f.clicks, 2);
    f.List2->setSelected(3, true);
    core::MarcaEnLista(*f.List2, QStringLiteral("Obra"));
    EXPECT_TRUE(f.List2->selected(0));
    EXPECT_FALSE(f.List2->selected(1)); // "obra": case matters
    EXPECT_TRUE(f.List2->selected(2));
    EXPECT_TRUE(f.List2->selected(3)); // kept
    core::MarcaEnLista(*f.List2, QStringLiteral("nada"));
    EXPECT_EQ(f.List2->listWidget()->selectedItems().size(), 3);
}

TEST_F(Helpers, FormCargadaAndIndiceControl)
{
    auto& f = Forms::instance<frmAyuda>();
    EXPECT_FALSE(core::FormCargada(f));
    EXPECT_EQ(core::IndiceControl(*f.lbSI(2)), "2");
    EXPECT_TRUE(core::FormCargada(f));
    EXPECT_EQ(core::IndiceControl(*f.List1), "-1");
    f.unload();
    EXPECT_FALSE(core::FormCargada(f));
}

TEST_F(Helpers, BarraProgresoFillsItsShareWithoutClearing)
{
    auto& f = Forms::get<frmAyuda>();
    PictureBox& p = *f.PicInfo3;
    p.setForeColor(RGB(0, 0, 128));
    core::BarraProgreso(p, 25, 100);
    QImage img = p.image();
    EXPECT_EQ(img.pixelColor(20, 10), QColor(0, 0, 128));
    EXPECT_EQ(img.pixelColor(30, 10), QColor(255, 255, 255));
    p.setForeColor(RGB(0, 128, 0));
    core::BarraProgreso(p, 10, 100);
    img = p.image();
    EXPECT_EQ(img.pixelColor(5, 10), QColor(0, 128, 0));
    EXPECT_EQ(img.pixelColor(20, 10), QColor(0, 0, 128)); // not cleared first
    core::BarraProgreso(p, 10, 0); // no total: nothing drawn, no failure
}

TEST_F(Helpers, SiempreEncima)
{
    auto& f = Forms::get<frmAyuda>();
    core::SiempreEncima(false, f);
    EXPECT_FALSE(f.topmost());
    core::SiempreEncima(true, f);
    EXPECT_TRUE(f.window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}
