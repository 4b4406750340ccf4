// A list box picks what the user or the code picks, never what the focus
// lands on: a window made active with the list first, Tab into the list, or
// coming back to the window from another one leave it with nothing picked
// and raise no Click; a click or a navigation key afterwards picks as always.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "support/forms_ShowActive.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

class frmLista : public Form {
public:
    frmLista() : Form(QStringLiteral("frmLista")) {}

    Ctl<ListBox> List1{this, "List1"};
    Ctl<TextBox> Txt{this, "Txt"};
    QStringList log;

protected:
    void build() override
    {
        create(List1)->move(120, 120, 2400, 1500);
        create(Txt)->move(120, 1800, 2400, 300);
        resizeTwips(3000, 2600);
        for (const char* t : {"Alfa", "Beta", "Gamma"})
            List1->addItem(QString::fromLatin1(t));
        List1->onClick([this] { log << QStringLiteral("List1_Click ") + List1->text(); });
    }
};

// Another window of the program, to leave the list's window for a while.
class frmOtra : public Form {
public:
    frmOtra() : Form(QStringLiteral("frmOtra")) {}
    Ctl<TextBox> Txt{this, "Txt"};

protected:
    void build() override
    {
        create(Txt);
        resizeTwips(2000, 600);
    }
};

struct ListFocus : ::testing::Test {
    void TearDown() override { Forms::reset(); }
};

QListWidget* widgetOf(frmLista& f) { return f.List1->listWidget(); }

} // namespace

TEST_F(ListFocus, TheFocusArrivingPicksNothingAndAClickOrAnArrowKeyStillPicks)
{
    const struct {
        const char* how;
        std::function<void(frmLista&)> arrive;
    } arrivals[] = {
        {"the window made active", [](frmLista& f) { ASSERT_TRUE(testsupport::ShowActive(f)); }},
        {"Tab from the box",
         [](frmLista& f) {
             f.Txt->setFocus();   // where the window will open with the focus
             ASSERT_TRUE(testsupport::ShowActive(f));
             ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(f.Txt->lineEdit()));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         }},
        {"back from another window",
         [](frmLista& f) {
             ASSERT_TRUE(testsupport::ShowActive(f));
             ASSERT_TRUE(testsupport::ShowActive(Forms::get<frmOtra>()));
             ASSERT_TRUE(testsupport::ShowActive(f));
         }},
    };
    const struct {
        const char* what;
        std::function<void(frmLista&)> act;
        const char* picked;   // nullptr: nothing
    } then[] = {
        {"nothing", [](frmLista&) {}, nullptr},
        {"a click on the first entry",
         [](frmLista& f) {
             QListWidget* l = widgetOf(f);
             QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
         },
         "Alfa"},
        {"a click on the second entry",
         [](frmLista& f) {
             QListWidget* l = widgetOf(f);
             QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
         },
         "Beta"},
        {"the Down key", [](frmLista& f) { QTest::keyClick(widgetOf(f), Qt::Key_Down); }, "Alfa"},
        {"the End key", [](frmLista& f) { QTest::keyClick(widgetOf(f), Qt::Key_End); }, "Gamma"},
    };
    for (const auto& a : arrivals)
        for (const auto& t : then) {
            SCOPED_TRACE(std::string(a.how) + ", then " + t.what);
            frmLista& f = Forms::get<frmLista>();
            a.arrive(f);
            ASSERT_EQ(QApplication::focusWidget(), widgetOf(f));
            EXPECT_EQ(f.List1->listIndex(), -1);
            EXPECT_EQ(f.log.join(u','), QString());
            EXPECT_TRUE(widgetOf(f)->selectedItems().isEmpty());

            t.act(f);
            if (t.picked) {
                EXPECT_EQ(f.log.join(u','), QStringLiteral("List1_Click ") + QLatin1String(t.picked));
                EXPECT_EQ(f.List1->text(), QLatin1String(t.picked));
            } else {
                EXPECT_EQ(f.log.join(u','), QString());
                EXPECT_EQ(f.List1->listIndex(), -1);
            }
            Forms::reset();
        }
}
