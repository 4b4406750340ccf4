/*
 * Checks a rich text box as a control on a form: lookup by name, properties set and read as text,
 * and when its change callback runs. The callback adds to a log in the form, which the tests
 * compare after loading, assigning and typing. The form comes from a shared registry that is reset
 * after each test.
 */
#include "platform/forms/Forms.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/rtf/RichTextEdit.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace platform;

namespace {

class frmListadoPrueba : public Form {
public:
    frmListadoPrueba() : Form(QStringLiteral("frmListadoPrueba")) {}
    Ctl<RichTextBox> RichTextBox1{this, "RichTextBox1"};
    QStringList log;

protected:
    void build() override
    {
        create(RichTextBox1);
        // One entry per notification, so the tests can count them and not just see that one came.
        RichTextBox1->onChange([this] { log << QStringLiteral("Change"); });
    }
};

struct RichTextBoxControl : ::testing::Test {
    frmListadoPrueba& f = Forms::get<frmListadoPrueba>();
    // Drops entries logged while the form was being obtained.
    void SetUp() override { f.log.clear(); }
    void TearDown() override { Forms::reset(); }
};

} // namespace

TEST_F(RichTextBoxControl, IsFoundByNameWithItsTypeAndProperties)
{
    // The name is given in lower case on purpose: lookup ignores case.
    Control* c = f.find(QStringLiteral("richtextbox1"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->typeName(), QStringLiteral("RichTextBox"));
    // The leading dot is ignored, so ".Text" and "Text" reach the same property.
    c->set(QStringLiteral(".Text"), QStringLiteral("Sin listado"));  // as a language pack does
    EXPECT_EQ(c->get(QStringLiteral("Text")), QStringLiteral("Sin listado"));
    c->set(QStringLiteral("SelStart"), QStringLiteral("4"));
    EXPECT_EQ(c->get(QStringLiteral("SelStart")), QStringLiteral("4"));
    c->set(QStringLiteral("Locked"), QStringLiteral("True"));
    EXPECT_TRUE(f.RichTextBox1->edit()->isReadOnly());
}

TEST_F(RichTextBoxControl, ChangeIsRaisedForRealChangesAndUserEdits)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Viga.lHJ")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1 Viga\\par}");
    file.close();

    f.RichTextBox1->loadFile(file.fileName());
    f.RichTextBox1->loadFile(file.fileName()); // the same text again
    EXPECT_EQ(f.log, QStringList{QStringLiteral("Change")});

    f.log.clear();
    // Only the first assignment changes the text; the second must stay silent.
    f.RichTextBox1->setText(QStringLiteral("otro"));
    f.RichTextBox1->setText(QStringLiteral("otro"));
    EXPECT_EQ(f.log, QStringList{QStringLiteral("Change")});

    f.log.clear();
    f.show();
    QTest::keyClicks(f.RichTextBox1->edit(), QStringLiteral("ab"));
    // One notification for each key typed, not one for the whole input.
    EXPECT_EQ(f.log, (QStringList{QStringLiteral("Change"), QStringLiteral("Change")}));
    EXPECT_TRUE(f.RichTextBox1->text().contains(QStringLiteral("ab")));
}
