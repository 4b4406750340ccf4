// The slab catalogue editor: choosing the kind, the window of joist rows
// and its scroll bar, the row and slab buttons, saving and removing slabs,
// and the hand-over to the one-way joist slab window ("Elegir",
// "Cancelar") with the preselection from that window.
#include "floors_fixture.h"

#include "building/common/JoistFile.h"
#include "concrete_floors/SlabCatalogue.h"
#include "concrete_floors/frmForjUnid.h"
#include "concrete_floors/frmForjUnid2.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ProgramFolder.h"

#include <QCoreApplication>
#include <QFocusEvent>

using concrete_floors::FichaForjado;
using concrete_floors::frmForjUnid;
using concrete_floors::frmForjUnid2;
using namespace floors_test;

namespace {

const QByteArray kPreamble = "Catalogo de prueba\r\n";

// A slab of `rows` joist rows "V1".."V<rows>"; row r's modulus is 1000 seed + r.
FichaForjado slab(const QString& name, int rows, int seed, std::array<QString, 4> dims = {"10", "60", "25", "5"})
{
    FichaForjado f;
    f.nombre = name;
    f.dimensiones = dims;
    for (int r = 1; r <= rows; ++r)
        f.viguetas.push_back({QStringLiteral("V%1").arg(r), QString::number(1000 * seed + r), "3.75", "19.61", "8701",
                              "5373", "8.59", "9.33", "11.79", "18.68", "13.19", "26.39",
                              QStringLiteral("%1.5").arg(r)});
    return f;
}

// The rows shown, checked alike in all thirteen columns.
std::vector<int> shownRows(frmForjUnid2& e)
{
    std::vector<int> shown;
    for (int i = 1; e.TXFnombre.exists(i); ++i) {
        const bool on = e.TXFnombre(i)->visible();
        for (auto* column : e.columnas())
            EXPECT_EQ((*column)(i)->visible(), on) << column->name().toStdString() << "(" << i << ")";
        if (on)
            shown.push_back(i);
    }
    return shown;
}

// The user clicks into a cell.
void focus(platform::Control* cell)
{
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(cell->widget(), &in);
}

std::vector<int> range(int first, int last)
{
    std::vector<int> r;
    for (int i = first; i <= last; ++i)
        r.push_back(i);
    return r;
}

// Every value of the slab window that the hand-over could touch.
QStringList snapshot(platform::Form& f)
{
    QStringList values;
    for (const platform::Control* c : f.controls()) {
        const QString kind = c->typeName();
        const QString property = kind == "TextBox" ? "Text" : kind == "ComboBox" ? "ListIndex"
                               : kind == "CheckBox" || kind == "OptionButton" ? "Value" : QString();
        if (!property.isEmpty())
            values << nameOf(c) + u'=' + c->get(property) + (c->visible() ? "" : " (oculto)");
    }
    return values;
}

struct CatalogueEditor : FloorsWindow<frmForjUnid2> {
    CatalogueEditor()
    {
        platform::Forms::registerClass<frmForjUnid2>(QStringLiteral("frmForjUnid2"));
        removeFiles();
    }
    ~CatalogueEditor() override
    {
        platform::setWriteFailureHook({});
        platform::Forms::reset();
        removeFiles();
    }
    void removeFiles()
    {
        for (int k = 0; k < 3; ++k) {
            QFile::remove(catalogue(k));
            QFile::remove(catalogue(k) + "_00");
        }
        QFile::remove(joistFile());
    }
    // Files of the test's program folder, at paths the test builds itself:
    // never one the program's lookups return, which a fault could point at
    // the installed files.
    static QString inProgramFolder(const QString& name) { return qEnvironmentVariable("VERICASTA_HOME") + u'/' + name; }
    static QString catalogue(int kind) { return inProgramFolder(concrete_floors::FicheroCatalogo(kind)); }
    static QString joistFile() { return inProgramFolder(QStringLiteral("Viguetas")); }
    void writeCatalogue(int kind, const std::vector<FichaForjado>& slabs)
    {
        QByteArray bytes = kPreamble;
        for (const FichaForjado& s : slabs)
            bytes += concrete_floors::LineasForjado(s);
        writeFile(catalogue(kind), bytes);
    }
    // The prestressed catalogue of the scrolling cases.
    void writeScrollingCatalogue()
    {
        writeCatalogue(1, {slab("Seis", 6, 1), slab("Siete", 7, 2), slab("Diez", 10, 3, {"12", "65", "20", "4"}),
                           slab("Veinte", 20, 4), slab("Tres", 3, 5)});
    }
    frmForjUnid& slabWindow()
    {
        frmForjUnid& s = platform::Forms::get<frmForjUnid>();
        building::FichaVigueta v{"Vg", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"};
        writeFile(joistFile(), platform::encodeCp1252(building::LineaVigueta(v)) + "\r\n");
        s.OpSiNo(0)->setValue(true);   // the sheet in use: its catalogue button enabled
        return s;
    }
};

} // namespace

TEST_F(CatalogueEditor, MissingCatalogueOffersANewSlab)
{
    frmForjUnid2& e = window();
    EXPECT_EQ(e.caption(), "Fichas Forjados");
    EXPECT_TRUE(e.OpTipoFor(1)->value());   // the prestressed catalogue first
    EXPECT_TRUE(e.PtFor(1)->visible());
    EXPECT_FALSE(e.PtFor(0)->visible());
    EXPECT_EQ(e.Label8->caption(), "β");
    ASSERT_EQ(e.ListFor->listCount(), 1);
    EXPECT_EQ(e.ListFor->list(0), "Nuevo Forjado");
    EXPECT_EQ(e.ListFor->listIndex(), 0);
    EXPECT_EQ(e.TxFor->text(), "Nuevo Forjado");
    EXPECT_EQ(QStringList({e.TXFanchoVig->text(), e.TXFintereje->text(), e.TXFcantoBov->text(), e.TXFcompr->text(),
                           e.TXFcanto->text()}),
              QStringList({"10", "60", "25", "5", "30"}));
    EXPECT_EQ(e.Nlin->text(), "1");
    EXPECT_EQ(shownRows(e), range(1, 1));
    EXPECT_EQ(e.TXFnombre(1)->text(), "V1");   // from the template row
    EXPECT_EQ(e.TXFras(1)->text(), "137.26");
    EXPECT_FALSE(e.VScroll->visible());

    // A second new slab waits until the first is saved.
    ui.expectMsg(QStringLiteral("Antes de añadir más forjados, debe guardar los cambios del nuevo"),
                 platform::MsgStyle::OkOnly)
        .title(QStringLiteral("Aviso"));
    e.UCBforjMas->click();
    ui.verify();
    EXPECT_EQ(e.ListFor->listCount(), 1);

    e.OpTipoFor(0)->setValue(true);
    EXPECT_EQ(e.Label8->caption(), "-");
    EXPECT_TRUE(e.PtFor(0)->visible());
    EXPECT_FALSE(e.PtFor(1)->visible());
    EXPECT_EQ(e.ListFor->list(0), "Nuevo Forjado");
    EXPECT_EQ(ui.prompts().size(), 1u);
}

TEST_F(CatalogueEditor, RowWindowFollowsTheScrollBar)
{
    writeScrollingCatalogue();
    frmForjUnid2& e = window();
    EXPECT_EQ(e.ListFor->listCount(), 5);
    EXPECT_EQ(e.ListFor->listIndex(), 0);   // "Seis": six rows, no bar
    EXPECT_EQ(shownRows(e), range(1, 6));
    EXPECT_FALSE(e.VScroll->visible());
    EXPECT_EQ(e.TXFmod(6)->text(), "1006");
    for (int i = 1; i <= 6; ++i)
        EXPECT_DOUBLE_EQ(e.TXFcort2(i)->top(), e.TopPlantilla + (i - 1) * 300);

    e.ListFor->setListIndex(1);   // "Siete": the bar runs from 1 to 2
    EXPECT_TRUE(e.VScroll->visible());
    EXPECT_EQ(e.VScroll->get("Min"), "1");
    EXPECT_EQ(e.VScroll->get("Max"), "2");
    EXPECT_EQ(shownRows(e), range(1, 6));
    focus(e.TXFMo(5));
    EXPECT_EQ(e.TxIndice->text(), "5");
    e.VScroll->setValue(2);
    EXPECT_EQ(shownRows(e), range(2, 7));
    EXPECT_DOUBLE_EQ(e.TXFnombre(7)->top(), e.TopPlantilla + 5 * 300);
    e.VScroll->setValue(1);   // back: nothing of the old window stays
    EXPECT_EQ(shownRows(e), range(1, 6));

    e.ListFor->setListIndex(3);   // "Veinte", scrolled to its last rows
    EXPECT_EQ(e.VScroll->get("Max"), "15");
    e.VScroll->setValue(15);
    EXPECT_EQ(shownRows(e), range(15, 20));
    EXPECT_EQ(e.TxIndice->text(), "15");   // the frame kept inside the window
    EXPECT_DOUBLE_EQ(e.ShRoja->top(), e.TXFnombre(15)->top() - 30);
    e.ListFor->setListIndex(4);   // "Tres"
    EXPECT_EQ(shownRows(e), range(1, 3));
    EXPECT_FALSE(e.VScroll->visible());
    EXPECT_EQ(e.TXFnombre(3)->text(), "V3");
    EXPECT_EQ(e.TXFmod(3)->text(), "5003");
    EXPECT_EQ(e.TxIndice->text(), "1");
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(CatalogueEditor, RowButtonsAddAndRemoveTheLastRow)
{
    writeScrollingCatalogue();
    frmForjUnid2& e = window();
    e.TXFras(1)->setText("edited");
    e.UCBmas->click();   // a seventh row from the template, the window on it
    EXPECT_EQ(e.Nlin->text(), "7");
    EXPECT_EQ(e.TxIndice->text(), "7");
    EXPECT_TRUE(e.VScroll->visible());
    EXPECT_EQ(e.VScroll->value(), 2);
    EXPECT_EQ(shownRows(e), range(2, 7));
    EXPECT_EQ(e.TXFnombre(7)->text(), "V1");
    EXPECT_EQ(e.TXFmod(7)->text(), "1075502");
    EXPECT_DOUBLE_EQ(e.ShRoja->top(), e.TXFnombre(7)->top() - 30);

    e.UCBmenos->click();
    EXPECT_EQ(e.Nlin->text(), "6");
    EXPECT_EQ(e.TxIndice->text(), "1");
    EXPECT_FALSE(e.VScroll->visible());
    EXPECT_EQ(shownRows(e), range(1, 6));
    EXPECT_EQ(e.TXFras(1)->text(), "edited");

    e.ListFor->setListIndex(4);   // three rows down to the one a slab keeps
    for (int k = 0; k < 3; ++k)
        e.UCBmenos->click();
    EXPECT_EQ(e.Nlin->text(), "1");
    EXPECT_EQ(shownRows(e), range(1, 1));
    EXPECT_EQ(e.TXFnombre(1)->text(), "V1");
    e.UCBmas->click();   // a row made again starts from the template, not from its old texts
    EXPECT_EQ(e.TXFmod(2)->text(), "1075502");
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(CatalogueEditor, SaveAddAndRemoveSlabs)
{
    frmForjUnid2& e = window();
    const QString file = catalogue(1);
    e.TxFor->setText("Forjado A");
    e.TXFanchoVig->setText("12.4");
    e.TXFintereje->setText("60,2");
    e.TXFnombre(1)->setText(" A 12 ");
    e.UCBguardar->click();
    ASSERT_EQ(e.ListFor->listCount(), 1);
    EXPECT_EQ(e.ListFor->listIndex(), 0);
    EXPECT_EQ(e.TXFanchoVig->text(), "12");   // reloaded as stored
    EXPECT_EQ(e.TXFintereje->text(), "60");
    EXPECT_EQ(e.TXFnombre(1)->text(), "A_12");
    const QByteArray one = readFile(file);
    EXPECT_TRUE(one.startsWith("~\xB7~\xB7~\xB7~\xB7~\xB7~\r\nForjado A\r\n    12   60   25   5\r\n 1 \r\n    A_12   "));

    e.UCBforjMas->click();
    EXPECT_EQ(e.ListFor->list(1), "Nuevo Forjado");
    EXPECT_EQ(e.ListFor->listIndex(), 1);
    e.TxFor->setText(QStringLiteral("Forjado ñ"));
    e.UCBmas->click();
    e.TXFnombre(2)->setText("");   // a joist row without a name is not written
    ui.expectMsg(QStringLiteral("M1970"), platform::MsgStyle::Exclamation);
    e.UCBguardar->click();
    ui.verify();
    EXPECT_EQ(readFile(file), one);
    EXPECT_EQ(e.ListFor->listCount(), 2);
    e.TXFnombre(2)->setText("B2");
    e.UCBguardar->click();
    EXPECT_EQ(e.ListFor->listCount(), 2);
    EXPECT_EQ(e.ListFor->listIndex(), 1);
    EXPECT_EQ(e.Nlin->text(), "2");
    EXPECT_EQ(concrete_floors::ListaForjados(readFile(file)), (QStringList{"Forjado A", QStringLiteral("Forjado ñ")}));
    EXPECT_TRUE(readFile(file).startsWith(one));
    EXPECT_EQ(readFile(file + "_00"), one);

    // Removing asks first; "No" keeps everything.
    const QString ask = QStringLiteral("M903\r\nM904");
    const int style = platform::MsgStyle::YesNo + platform::MsgStyle::Exclamation;
    const QByteArray two = readFile(file);
    e.ListFor->setListIndex(0);
    ui.expectMsg(ask, style).title("M904").answer(platform::Answer::No);
    e.UCBforjMenos->click();
    ui.verify();
    EXPECT_EQ(readFile(file), two);
    ui.expectMsg(ask, style).title("M904").answer(platform::Answer::Yes);
    e.UCBforjMenos->click();
    ui.verify();
    EXPECT_EQ(e.ListFor->listCount(), 1);
    EXPECT_EQ(e.ListFor->listIndex(), 0);
    EXPECT_EQ(e.TxFor->text(), QStringLiteral("Forjado ñ"));
    ui.expectMsg(ask, style).title("M904").answer(platform::Answer::Yes);
    e.UCBforjMenos->click();
    ui.verify();
    EXPECT_EQ(e.ListFor->listCount(), 0);
    EXPECT_EQ(e.ListFor->listIndex(), -1);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(readFile(file).isEmpty());

    // Nothing selected: saving and removing leave the file alone.
    writeFile(file, two);
    e.UCBguardar->click();
    e.UCBforjMenos->click();
    EXPECT_EQ(readFile(file), two);
    EXPECT_EQ(ui.prompts().size(), 4u);
    e.UCBforjMas->click();
    EXPECT_EQ(e.ListFor->list(0), "Nuevo Forjado");
}

// The catalogue is Windows-1252: a character it cannot hold, in the slab's
// name, a dimension or a joist row, is told and nothing is written (never
// saved as "?").
TEST_F(CatalogueEditor, TextTheCatalogueCannotHoldIsToldAndNothingIsWritten)
{
    writeCatalogue(1, {slab("Uno", 2, 1)});
    const QByteArray before = readFile(catalogue(1));
    frmForjUnid2& e = window();
    ASSERT_EQ(e.ListFor->listIndex(), 0);
    platform::TextBox* boxes[] = {e.TxFor.get(), e.TXFintereje.get(), e.TXFnombre(2), e.TXFras(1)};
    for (platform::TextBox* box : boxes) {
        SCOPED_TRACE(nameOf(box).toStdString());
        const QString kept = box->text();
        box->setText(kept + QStringLiteral(u"Ω"));
        ui.expectMsg(QStringLiteral(u"M1918\r\nΩ"), platform::MsgStyle::Exclamation);
        e.UCBguardar->click();
        ui.verify();
        EXPECT_EQ(readFile(catalogue(1)), before);
        EXPECT_EQ(box->text(), kept + QStringLiteral(u"Ω")) << "what was typed stays";
        box->setText(kept);
    }
    EXPECT_FALSE(QFile::exists(catalogue(1) + "_00"));
}

TEST_F(CatalogueEditor, DamagedOrUnwritableCatalogueIsTold)
{
    const QByteArray sep = platform::encodeCp1252(concrete_floors::SeparadorForjados) + "\r\n";
    // The count of the first record far too large; the second one's file ends early.
    const QByteArray bytes = kPreamble + sep + "Enorme\r\n 10 60 25 5\r\n 1000000 \r\n" + sep
                           + "Corto\r\n 10 60\r\n 3 \r\n    V1   5\r\n";
    writeFile(catalogue(1), bytes);
    ui.expectMsg(QStringLiteral("M1969"), platform::MsgStyle::Exclamation);
    frmForjUnid2& e = window();
    ui.verify();
    EXPECT_EQ(e.Nlin->text(), "999");
    EXPECT_EQ(e.VScroll->get("Max"), "994");
    EXPECT_EQ(shownRows(e), range(1, 6));
    EXPECT_EQ(e.TXFnombre(999)->text(), "");   // past the end of the file
    EXPECT_EQ(e.TXFras(999)->text(), "");

    e.ListFor->setListIndex(1);
    EXPECT_EQ(e.Nlin->text(), "3");   // the lines it lacks are empty rows
    EXPECT_EQ(shownRows(e), range(1, 3));
    EXPECT_EQ(e.TXFmod(1)->text(), "5");
    EXPECT_EQ(e.TXFbeta(1)->text(), "");
    EXPECT_EQ(e.TXFnombre(3)->text(), "");
    EXPECT_EQ(e.TXFcantoBov->text(), "");

    // A failed rewrite: said so, the catalogue as it was.
    platform::setWriteFailureHook([](const QString&) { return true; });
    ui.expectMsg(QStringLiteral("No se efectuó la copia del fichero de forjados"), platform::MsgStyle::OkOnly)
        .title("Error");
    e.TXFnombre(2)->setText("V2");
    e.TXFnombre(3)->setText("V3");
    e.UCBguardar->click();
    ui.verify();
    EXPECT_EQ(readFile(catalogue(1)), bytes);
}

TEST_F(CatalogueEditor, ElegirHandsTheChosenRowToTheSlabWindow)
{
    writeScrollingCatalogue();
    writeCatalogue(2, {slab("Alveolar 20", 2, 7, {"0", "120", "20", "5"})});
    frmForjUnid& s = slabWindow();
    s.cmbTipoFor->setListIndex(1);
    s.TxNumFor->setText("Diez");
    s.TxNumVig->setText("V10");

    // The last row of a ten-row slab: rows 5 to 10 with the frame on row 10.
    ui.expectModal(QStringLiteral("frmForjUnid2"), [](platform::Form& f) {
        auto& e = static_cast<frmForjUnid2&>(f);
        EXPECT_TRUE(e.OpTipoFor(1)->value());
        EXPECT_EQ(e.ListFor->text(), "Diez");
        EXPECT_TRUE(e.VScroll->visible());
        EXPECT_EQ(e.VScroll->value(), 5);
        EXPECT_EQ(shownRows(e), range(5, 10));
        EXPECT_EQ(e.TxIndice->text(), "10");
        EXPECT_DOUBLE_EQ(e.ShRoja->top(), e.TXFnombre(10)->top() - 30);
        e.UCBelegir->click();
    });
    s.UCFicha->click();
    ui.verify();
    EXPECT_EQ(s.cmbTipoFor->listIndex(), 1);
    EXPECT_EQ(QStringList({s.txtForj(0)->text(), s.txtForj(1)->text(), s.txtForj(2)->text(), s.txtForj(3)->text(),
                           s.txtForj(4)->text()}),
              QStringList({"12", "65", "20", "4", " 24"}));
    EXPECT_EQ(s.TXFnombre->text(), "V10");
    EXPECT_EQ(s.TXFmod->text(), "3010");
    EXPECT_EQ(s.TXFras->text(), "10.50");
    EXPECT_EQ(s.TxNumFor->text(), "Diez");
    EXPECT_EQ(s.TxNumVig->text(), "V10");
    EXPECT_EQ(s.TxtQ(1)->text(), "195");   // the loads per joist follow the spacing

    // Another kind and row: the slab window's type rules follow.
    ui.expectModal(QStringLiteral("frmForjUnid2"), [](platform::Form& f) {
        auto& e = static_cast<frmForjUnid2&>(f);
        EXPECT_EQ(e.ListFor->text(), "Diez");   // preselected again on every display
        e.OpTipoFor(2)->setValue(true);
        EXPECT_EQ(e.ListFor->text(), "Alveolar 20");
        focus(e.TXFcort1(2));
        e.UCBelegir->click();
    });
    s.UCFicha->click();
    ui.verify();
    EXPECT_EQ(s.cmbTipoFor->listIndex(), 2);
    EXPECT_TRUE(s.OpTramo(5)->value());
    EXPECT_FALSE(s.txtForj(0)->visible());
    EXPECT_TRUE(s.OpCort(1)->value());
    EXPECT_EQ(s.txtForj(1)->text(), "120");
    EXPECT_EQ(s.TXFnombre->text(), "V2");
    EXPECT_EQ(s.TXFmod->text(), "7002");
    EXPECT_EQ(s.TxNumFor->text(), "Alveolar 20");
    EXPECT_EQ(s.TxNumVig->text(), "V2");
}

TEST_F(CatalogueEditor, CancelarChangesNothing)
{
    writeScrollingCatalogue();
    frmForjUnid& s = slabWindow();
    s.cmbTipoFor->setListIndex(1);
    s.TxNumFor->setText("Siete");
    const QStringList before = snapshot(s);
    const QByteArray file = readFile(catalogue(1));
    ui.expectModal(QStringLiteral("frmForjUnid2"), [](platform::Form& f) {
        auto& e = static_cast<frmForjUnid2&>(f);
        EXPECT_EQ(e.ListFor->text(), "Siete");
        EXPECT_EQ(e.TxIndice->text(), "1");   // no row of that name: the first
        e.OpTipoFor(0)->setValue(true);
        e.TXFanchoVig->setText("99");
        e.TXFnombre(1)->setText("Otro");
        e.UCBcancela->click();
    });
    s.UCFicha->click();
    ui.verify();
    EXPECT_EQ(snapshot(s), before);
    EXPECT_EQ(readFile(catalogue(1)), file);

    // Unloading the slab window unloads the editor too.
    s.unload();
    EXPECT_FALSE(platform::Forms::instance<frmForjUnid2>().isLoaded());
}

TEST_F(CatalogueEditor, PictureForALook)
{
    // Shown from the slab window, as the program does: the slab and joist it names preselected.
    writeScrollingCatalogue();
    frmForjUnid& s = slabWindow();
    s.cmbTipoFor->setListIndex(1);
    s.TxNumFor->setText("Diez");
    s.TxNumVig->setText("V8");
    frmForjUnid2& e = window();
    lookAt(e, QStringLiteral("frmForjUnid2.png"));
    EXPECT_EQ(shownRows(e), range(5, 10));
    e.hide();
    s.cmbTipoFor->setListIndex(0);
    lookAt(e, QStringLiteral("frmForjUnid2-armado.png"));
}
