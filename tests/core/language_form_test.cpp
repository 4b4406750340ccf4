/*
 * Checks how TraduceForm() applies the LngForms.txt of a language pack to small forms built in
 * code. Each test writes a pack, translates a form and compares its controls with the pack's text.
 * The result of TraduceForm() is the number of entries whose target the window lacks, so 0 means
 * that every target was found. Packs and the language setting are cleared before and after each
 * test, and with no setting stored the Español pack is the one used.
 */
#include <gtest/gtest.h>

#include "core/language/TraduceForm.h"
#include "platform/forms/BrowseControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/OtherControls.h"
#include "platform/forms/Form.h"
#include "support/language_support.h"

using namespace language_support;

namespace {

class frmPrueba : public platform::Form {
public:
    frmPrueba() : Form(QStringLiteral("frmPrueba")) {}

    platform::Ctl<platform::Label> Label1{this, "Label1"};
    // A control array may have gaps: build() creates members 0 and 2 only, so that a pack line for
    // TxtQ(1) meets a missing member.
    platform::CtlArray<platform::TextBox> TxtQ{this, "TxtQ"};
    platform::Ctl<platform::ComboBox> CmbTipo{this, "CmbTipo"};
    platform::Ctl<platform::CheckBox> ChOpcion{this, "ChOpcion"};

protected:
    void build() override
    {
        create(Label1);
        create(TxtQ, 0);
        create(TxtQ, 2);
        create(CmbTipo);
        create(ChOpcion);
        // These texts are what remains wherever the pack has no usable line, and the tests compare
        // against them.
        setCaption(QStringLiteral("Diseño"));
        Label1->setCaption(QStringLiteral("Etiqueta"));
        for (const char* item : {"uno", "dos", "tres"})
            CmbTipo->addItem(QString::fromLatin1(item));
        ChOpcion->setCaption(QStringLiteral("Opción"));
    }
};

// GoogleTest makes a new fixture for each test, so each one starts with an untranslated form.
class FormTranslation : public ::testing::Test {
protected:
    void SetUp() override { removePacks(); forgetLanguageSetting(); }
    void TearDown() override
    {
        form.unload();
        removePacks();
        forgetLanguageSetting();
    }
    frmPrueba form;
};

TEST_F(FormTranslation, SetsCaptionsTextsItemsAndTooltips)
{
    // Fields are separated by tabs, and a line that starts with a tab goes on with the control
    // named above it. The accented letters are single Windows-1252 bytes, so the expected texts
    // also check the decoding.
    writePackFile(QStringLiteral("Español"), QStringLiteral("LngForms.txt"), crlf({
        "frmPrueba [Form]",
        ".Caption\tVentana traducida",
        "Label1 [Label]\t.Caption\tR\xF3tulo",
        "\t.Tooltip\tAyuda del r\xF3tulo",
        "TxtQ(2) [TextBox]\t.Text\t2,5",
        "CmbTipo [ComboBox] (3)\t.Tooltip\tTipos",
        "\t.L1\tDOS",
        "ChOpcion [CheckBox]\t.Caption\tMarcar",
        "",
    }));
    EXPECT_EQ(core::TraduceForm(form), 0);
    EXPECT_EQ(form.caption(), QStringLiteral("Ventana traducida"));
    EXPECT_EQ(form.Label1->get(QStringLiteral("Caption")), QStringLiteral("Rótulo"));
    EXPECT_EQ(form.Label1->toolTipText(), QStringLiteral("Ayuda del rótulo"));
    EXPECT_EQ(form.TxtQ(2)->get(QStringLiteral("Text")), QStringLiteral("2,5"));
    EXPECT_EQ(form.TxtQ(0)->get(QStringLiteral("Text")), QString());
    // List entries count from 0: .L1 replaces "dos", the second item, and leaves "uno" alone.
    EXPECT_EQ(form.CmbTipo->list(1), QStringLiteral("DOS"));
    EXPECT_EQ(form.CmbTipo->list(0), QStringLiteral("uno"));
    EXPECT_EQ(form.CmbTipo->toolTipText(), QStringLiteral("Tipos"));
    EXPECT_EQ(form.ChOpcion->get(QStringLiteral("Caption")), QStringLiteral("Marcar"));
}

// Packs are installed by users: a line for something the window lacks is
// skipped and the lines after it still apply.
TEST_F(FormTranslation, LinesForWhatTheWindowLacksAreSkipped)
{
    writePackFile(QStringLiteral("Español"), QStringLiteral("LngForms.txt"), crlf({
        "frmPrueba [Form]",
        ".Caption\tT\xEDtulo",
        "Falta [Label]\t.Caption\tno existe",
        "Label1(4) [Label]\t.Caption\tno es una matriz",
        "TxtQ(1) [TextBox]\t.Text\tmiembro ausente",
        "CmbTipo [ComboBox] (9)\t.L7\tfuera de la lista",
        "TxtQ [TextBox]\t.Text\tla matriz sin \xEDndice",
        "ChOpcion [CheckBox]\t.Caption\tS\xED se aplica",
        "",
    }));
    // The five are an unknown control, an index on a control that is no array, the absent member
    // 1, list entry 7 of a three-item list, and an array named without an index. The form's
    // caption and the last line are applied and not counted.
    EXPECT_EQ(core::TraduceForm(form), 5);
    EXPECT_EQ(form.caption(), QStringLiteral("Título"));
    EXPECT_EQ(form.Label1->get(QStringLiteral("Caption")), QStringLiteral("Etiqueta"));
    // An entry beyond the end must not lengthen the list.
    EXPECT_EQ(form.CmbTipo->listCount(), 3);
    EXPECT_EQ(form.ChOpcion->get(QStringLiteral("Caption")), QStringLiteral("Sí se aplica"));
}

TEST_F(FormTranslation, TheTypeInTheFileDecidesNotTheControlsKind)
{
    // A label written as a text box takes ".Text": the label has no Text, so
    // nothing changes and nothing fails.
    writePackFile(QStringLiteral("Español"), QStringLiteral("LngForms.txt"), crlf({
        "frmPrueba [Form]", ".Caption\tx",
        "Label1 [TextBox]\t.Caption\tno se aplica",
        "ChOpcion [Label]\t.Caption\tcomo r\xF3tulo",
    }));
    // Both controls exist, so nothing is counted, although the Label1 line has no effect. ChOpcion
    // does have a caption, so treating it as a label works.
    EXPECT_EQ(core::TraduceForm(form), 0);
    EXPECT_EQ(form.Label1->get(QStringLiteral("Caption")), QStringLiteral("Etiqueta"));
    EXPECT_EQ(form.ChOpcion->get(QStringLiteral("Caption")), QStringLiteral("como rótulo"));
}

// Covers the kinds of control whose pack entries follow rules of their own: menus, list columns,
// tabs and folder lists.
class frmOtros : public platform::Form {
public:
    frmOtros() : Form(QStringLiteral("frmOtros")) {}

    platform::Ctl<platform::Menu> Carpeta{this, "Carpeta"};
    platform::Ctl<platform::Menu> Salir{this, "Salir"};
    platform::Ctl<platform::ListView> Vista{this, "Vista"};
    platform::Ctl<platform::TabStrip> Fichas{this, "Fichas"};
    platform::Ctl<platform::DirListBox> Dire{this, "Dire"};

protected:
    void build() override
    {
        create(Carpeta);
        // Salir is placed under Carpeta, yet the pack refers to it by its own name, without the
        // parent.
        create(Salir, Carpeta);
        create(Vista);
        create(Fichas);
        create(Dire);
        Carpeta->setCaption(QStringLiteral("Obra"));
        Salir->setCaption(QStringLiteral("Salir"));
        Vista->addColumn(QStringLiteral("A"));
        Vista->addColumn(QStringLiteral("B"));
        Fichas->addTab(QStringLiteral("Hoja 1"));
        Fichas->addTab(QStringLiteral("Hoja 2"));
    }
};

TEST_F(FormTranslation, MenusColumnsTabsAndFolderLists)
{
    // Columns and tabs count from 1, unlike list entries: .C2 is the second column, .v1 the
    // caption of the first tab and .t2 the tooltip of the second. A menu takes its text whatever
    // the property is called, and a folder list, having no caption, shows it as its tooltip.
    writePackFile(QStringLiteral("Español"), QStringLiteral("LngForms.txt"), crlf({
        "frmOtros [Form]", ".Caption\tOtros",
        "Carpeta [Menu]\t.Caption\tProject",
        "Salir [Menu]\t.Lo_que_sea\tExit",
        "Vista [ListView] (2)\t.Tooltip\tTabla",
        "\t.C2\tSegunda",
        "Fichas [TabStrip] (2)\t.v1\tPrimera",
        "\t.t2\tAyuda de la segunda",
        "Dire [DirListBox]\t.Caption\tCarpetas",
        "",
    }));
    frmOtros otros;
    EXPECT_EQ(core::TraduceForm(otros), 0);
    EXPECT_EQ(otros.Carpeta->caption(), QStringLiteral("Project"));
    EXPECT_EQ(otros.Salir->caption(), QStringLiteral("Exit"));
    EXPECT_EQ(otros.Vista->toolTipText(), QStringLiteral("Tabla"));
    EXPECT_EQ(otros.Vista->columnText(1), QStringLiteral("A"));
    EXPECT_EQ(otros.Vista->columnText(2), QStringLiteral("Segunda"));
    EXPECT_EQ(otros.Fichas->tabCaption(1), QStringLiteral("Primera"));
    EXPECT_EQ(otros.Fichas->tabToolTip(2), QStringLiteral("Ayuda de la segunda"));
    EXPECT_EQ(otros.Dire->toolTipText(), QStringLiteral("Carpetas"));
    // TearDown() unloads only the fixture's own form, so this local one is unloaded here.
    otros.unload();
}

} // namespace
