// Boxes with a key filter of their own still take the editing keys, sent as
// a desktop's keyboard sends them: Backspace, Delete and Ctrl with a letter
// carry a control character as their text (QTest::keyClick sends none, and
// so never showed the fault). Boxes that keep characters out of a name still
// keep them out, typed or pasted.
#include "support/shell_ProgramWindows.h"

#include "platform/forms/BasicControls.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

// A key as the desktop's keyboard gives it.
struct DesktopKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

const DesktopKey Backspace{Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\x08")};
const DesktopKey Delete{Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")};
const DesktopKey Home{Qt::Key_Home, Qt::NoModifier, QString()};
const DesktopKey End{Qt::Key_End, Qt::NoModifier, QString()};

DesktopKey ctrl(char letter)
{
    return {Qt::Key(Qt::Key_A + (letter - 'A')), Qt::ControlModifier, QString(QChar(letter - 'A' + 1))};
}

void press(QWidget* box, const DesktopKey& k)
{
    QTest::sendKeyEvent(QTest::Click, box, k.key, k.text, k.modifiers);
}

void type(QWidget* box, const QString& text)
{
    for (QChar c : text) {
        const QChar upper = c.toUpper();
        press(box, {Qt::Key(upper.unicode()), Qt::NoModifier, QString(c)});
    }
}

struct Edit {
    const char* what;
    const char* start;
    std::function<void(QWidget*)> keys;
    const char* expected;
};

// Every edit starts with the cursor at the end of the box's text.
const std::vector<Edit>& Edits()
{
    static const std::vector<Edit> edits{
        {"Backspace", "V-12", [](QWidget* b) { press(b, Backspace); press(b, Backspace); }, "V-"},
        {"Delete", "V-12", [](QWidget* b) { press(b, Home); press(b, Delete); }, "-12"},
        {"Ctrl+A then typing", "V-1", [](QWidget* b) { press(b, ctrl('A')); type(b, QStringLiteral("V9")); }, "V9"},
        {"Ctrl+C then Ctrl+V", "P1",
         [](QWidget* b) { press(b, ctrl('A')); press(b, ctrl('C')); press(b, End); press(b, ctrl('V')); }, "P1P1"},
        {"Ctrl+X then Ctrl+V", "P1",
         [](QWidget* b) { press(b, ctrl('A')); press(b, ctrl('X')); type(b, QStringLiteral("Q")); press(b, ctrl('V')); },
         "QP1"},
        {"Ctrl+Z", "P1", [](QWidget* b) { type(b, QStringLiteral("7")); press(b, ctrl('Z')); }, "P1"},
    };
    return edits;
}

struct FilteredBox {
    const char* form;
    const char* box;
    bool keepsNameCharacters;   // refuses what a file name cannot hold
};

const FilteredBox Boxes[] = {
    {"frmVigHorm", "txtTitulo", true},    // the element frame, every element window's title
    {"NuevaEst", "Nuev", true},
    {"Copiar", "Nuev", false},
    {"frmVigRegHorm", "TxCota", false},
    {"frmVigPared", "TxtQ", false},
    {"frmSuelo", "txtB", false},
    {"frmDatosProy", "Text3125a", false},
    {"frmDatosProy", "Text321b", false},
};

class EditingKeys : public testsupport::ProgramWindowsTest {
protected:
    EditingKeys() : ProgramWindowsTest(1) {}

    void SetUp() override
    {
        ProgramWindowsTest::SetUp();
        core::Obra.CarpetaTrabajo = folder.path();
    }

    // The box's line edit, shown and focused in its window.
    QLineEdit* open(const FilteredBox& b)
    {
        platform::Form* form = platform::Forms::instance(QString::fromLatin1(b.form));
        if (!form)
            return nullptr;
        form->ensureLoaded();
        form->show();
        // Of an array, the first member the user can type into.
        const QString name = QString::fromLatin1(b.box);
        auto members = form->members(name);
        if (members.empty())
            members.push_back(form->find(name));
        for (platform::Control* c : members) {
            auto* box = dynamic_cast<platform::TextBox*>(c);
            if (!box || !box->lineEdit() || !box->lineEdit()->isEnabled() || box->lineEdit()->isReadOnly())
                continue;
            box->widget()->setVisible(true);
            box->lineEdit()->setFocus();
            return box->lineEdit();
        }
        return nullptr;
    }

    // Text set from code, with no undo history, the cursor at its end.
    void setText(QLineEdit* edit, const char* text)
    {
        edit->setText(QString::fromLatin1(text));
        edit->end(false);
    }
};

TEST_F(EditingKeys, EveryFilteredBoxTakesTheEditingKeysOfADesktopKeyboard)
{
    for (const FilteredBox& b : Boxes) {
        SCOPED_TRACE(std::string(b.form) + "." + b.box);
        QLineEdit* edit = open(b);
        ASSERT_TRUE(edit);
        for (const Edit& e : Edits()) {
            SCOPED_TRACE(e.what);
            QApplication::clipboard()->clear();
            setText(edit, e.start);
            e.keys(edit);
            EXPECT_EQ(edit->text(), QString::fromLatin1(e.expected));
        }
        platform::Forms::release(QString::fromLatin1(b.form));
    }
}

TEST_F(EditingKeys, NameBoxesStillKeepOutWhatAFileNameCannotHoldTypedOrPasted)
{
    for (const FilteredBox& b : Boxes) {
        if (!b.keepsNameCharacters)
            continue;
        SCOPED_TRACE(std::string(b.form) + "." + b.box);
        QLineEdit* edit = open(b);
        ASSERT_TRUE(edit);
        setText(edit, "V");
        for (const char* refused : {"/", ":", "*", "?", "<", "|"})
            press(edit, {Qt::Key(QChar::fromLatin1(refused[0]).unicode()), Qt::NoModifier, QString::fromLatin1(refused)});
        type(edit, QStringLiteral("1"));
        EXPECT_EQ(edit->text(), QStringLiteral("V1"));

        QApplication::clipboard()->setText(QStringLiteral("a/b\\c:d\te\u20ac"));
        press(edit, ctrl('V'));
        EXPECT_EQ(edit->text(), QStringLiteral("V1abcde\u20ac"));
        platform::Forms::release(QString::fromLatin1(b.form));
    }
}

} // namespace
