// Windows that load, show and unload each other from their handlers, and
// keys seen by key handlers.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/KeyCodes.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class Principal;

class Elemento : public Form {
public:
    Elemento() : Form(QStringLiteral("frmElemento")) {}
    Ctl<TextBox> txtTitulo{this, "txtTitulo"};
    Ctl<ListBox> List1{this, "List1"};
    int deletes = 0;

protected:
    void build() override
    {
        create(txtTitulo);
        create(List1)->addItem(QStringLiteral("Viga 1"));
        txtTitulo->onKeyPress([](int& key) {
            if (QStringLiteral("\\:/*?\"<>|").contains(QChar(key)))
                key = 0;
        });
        List1->onKeyDown([this](int& code, int) {
            if (code == Key::Delete && List1->listIndex() >= 0)
                ++deletes;
        });
    }
    void Form_Unload(int&) override;
};

class Principal : public Form {
public:
    Principal() : Form(QStringLiteral("Menu")) {}
    int loads = 0;

protected:
    void build() override {}
    void Form_Load() override
    {
        ++loads;
        // The main window loads an element window and unloads it at once;
        // that window's unload shows the main window again.
        Forms::get<Elemento>().unload();
    }
};

void Elemento::Form_Unload(int&) { Forms::instance<Principal>().show(); }

struct Reentry : ::testing::Test {
    void TearDown() override { Forms::reset(); }
};

} // namespace

TEST_F(Reentry, ShowingAWindowFromInsideItsOwnLoadDoesNotLoadItAgain)
{
    auto& menu = Forms::instance<Principal>();
    menu.show();
    EXPECT_EQ(menu.loads, 1);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(Forms::instance<Elemento>().isLoaded());
    EXPECT_EQ(Forms::loaded(), std::vector<Form*>{&menu});
}

TEST_F(Reentry, KeyHandlersSeeTheUsersKeys)
{
    auto& f = Forms::get<Elemento>();
    f.show();
    QTest::keyClicks(f.txtTitulo->lineEdit(), QStringLiteral("P1/P2?"));
    EXPECT_EQ(f.txtTitulo->text(), "P1P2");
    QTest::keyClick(f.List1->listWidget(), Qt::Key_Delete);
    EXPECT_EQ(f.deletes, 0); // nothing selected
    f.List1->setListIndex(0);
    QTest::keyClick(f.List1->listWidget(), Qt::Key_Delete);
    EXPECT_EQ(f.deletes, 1);
}
