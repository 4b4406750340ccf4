#include "concrete_floors/frmForjUnid2.h"

#include "concrete_floors/SlabCatalogue.h"
#include "core/Messages.h"
#include "core/Subrut.h"
#include "core/elementfiles/ElementOps.h"
#include "core/language/TraduceForm.h"
#include "platform/RunError.h"
#include "platform/files/ReadFile.h"
#include "platform/files/FileNames.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace concrete_floors {

using platform::RGB;

namespace {

// A record gave more joist lines than the editor takes.
constexpr int MsgFilasRecortadas = 1969;
// A joist row without a name cannot be saved.
constexpr int MsgViguetaSinNombre = 1970;
// The catalogue was rewritten but its backup could not be kept.
constexpr int MsgCatalogoSinCopia = 1971;

constexpr double RowStep = 300;       // twips between rows
constexpr double RowHeight = 285;
constexpr double GridTop = 60;        // the template row's top
constexpr double GridLeft = 60;
constexpr double ColumnGap = 30;
constexpr double GridHeight = GridTop + 6 * RowStep + 60;
constexpr double HeadHeight = 1580;
constexpr double DimW = 3400, DimH = 1600;

struct Column {
    double width;
    const char* heading;
    const char* design;   // the template row's text
};
const std::array<Column, 13> kColumns{{
    {750, "Tipo de vigueta", "V1"},
    {1050, "Mód. resistente (cm3/m)", "1075502"},
    {560, nullptr, "3.75"},   // β: Label8
    {820, "Momento último (m·kN/m)", "19.61"},
    {720, "E·Ih", "8701"},
    {720, "E·Ifis", "5373"},
    {660, "Mo", "8.59"},
    {660, "Mo'", "9.33"},
    {660, "Mo2", "11.79"},
    {700, "Vu (kN/m) (1)", "18.68"},
    {700, "Vu (kN/m) (2)", "13.19"},
    {700, "Vu (kN/m) (3)", "26.39"},
    {820, "Rasante Vu (kN/m)", "137.26"},
}};

double columnLeft(int column)
{
    double left = GridLeft;
    for (int k = 0; k < column; ++k)
        left += kColumns[std::size_t(k)].width + ColumnGap;
    return left;
}

const double GridWidth = columnLeft(13) + GridLeft;

const long White = RGB(255, 255, 255);
const long Ink = RGB(40, 40, 40);
const long Concrete = RGB(228, 228, 222);
const long Block = RGB(205, 190, 170);
const long Steel = RGB(150, 150, 142);
const long Red = RGB(220, 0, 0);

void error(const QString& text) { platform::MsgBox(text, platform::MsgStyle::OkOnly, QStringLiteral("Error")); }

} // namespace

frmForjUnid2::frmForjUnid2() : Form(QStringLiteral("frmForjUnid2")) {}

bool frmForjUnid2::OpElegido() const
{
    return isLoaded() && Elegido->value();
}

std::array<CtlArray<platform::TextBox>*, 13> frmForjUnid2::columnas()
{
    return {&TXFnombre, &TXFmod, &TXFbeta, &TXFmomUlt, &TXFrig, &TXFrigfis, &TXFMo,
            &TXFMop,    &TXFMo2, &TXFcort1, &TXFcort2, &TXFcort3, &TXFras};
}

platform::TextBox* frmForjUnid2::cell(int column, int row) { return (*columnas()[std::size_t(column)])(row); }

// ---------------------------------------------------------------- building

void frmForjUnid2::build()
{
    setCaption(QStringLiteral("Fichas Forjados"));
    create(FrDatos)->setCaption(QStringLiteral("Datos iniciales"));
    const char* kinds[] = {"Armado", "Pretensado", "Losa Alveolada"};
    for (int k = 0; k < 3; ++k)
        create(OpTipoFor, k, FrDatos)->setCaption(QString::fromUtf8(kinds[k]));
    create<platform::Label>(QStringLiteral("LbLista"), -1, FrDatos)->setCaption(QStringLiteral("Lista forjados"));
    create<platform::Label>(QStringLiteral("LbCargar"), -1, FrDatos)->setCaption(QStringLiteral("Cargar tipo  forjado:"));
    create(ListFor, FrDatos);
    create(UCBforjMas, FrDatos)->setCaption(QStringLiteral("Añadir forjado"));
    create(UCBforjMenos, FrDatos)->setCaption(QStringLiteral("Borrar forjado"));

    create(FrFichas)->setCaption(QStringLiteral("Fichas Forjados"));
    create<platform::Label>(QStringLiteral("LbFicha"), -1, FrFichas)->setCaption(QStringLiteral("Ficha Forjado:"));
    create(TxFor, FrFichas)->setMaxLength(LongitudNombreForjado);
    create<platform::Label>(QStringLiteral("LbDim"), -1, FrFichas)->setCaption(QStringLiteral("Dimensiones en cm."));
    const char* dimLabels[] = {"Ancho vigueta", "Intereje", "Canto bovedilla", "Capa compresión", "Canto total"};
    Ctl<platform::TextBox>* dims[] = {&TXFanchoVig, &TXFintereje, &TXFcantoBov, &TXFcompr, &TXFcanto};
    const char* dimDesign[] = {"10", "70", "25", "5", "30"};
    for (int k = 0; k < 5; ++k) {
        create<platform::Label>(QStringLiteral("LbDim%1").arg(k), -1, FrFichas)
            ->setCaption(QString::fromUtf8(dimLabels[k]));
        create(*dims[k], FrFichas)->setText(QString::fromLatin1(dimDesign[k]));
    }
    TXFcanto->setLocked(true);
    create(PctDim, FrFichas);
    buildPictures();
    create<platform::Label>(QStringLiteral("LbLineas"), -1, FrFichas)->setCaption(QStringLiteral("Línea de viguetas"));
    buildGrid();
    create(UCBmas, FrFichas)->setCaption(QStringLiteral("Añadir tipo vigueta"));
    create(UCBmenos, FrFichas)->setCaption(QStringLiteral("Borrar ultima vigueta"));
    create(UCBguardar, FrFichas)->setCaption(QStringLiteral("Guardar cambios"));

    create(UCBelegir)->setCaption(QStringLiteral("Elegir"));
    create(UCBcancela)->setCaption(QStringLiteral("Cancelar"));
    create(Nlin)->setVisible(false);
    create(TxIndice)->setText(QStringLiteral("1"));
    TxIndice->setVisible(false);
    create(Elegido)->setCaption(QStringLiteral("Elegido"));
    Elegido->setVisible(false);

    arrange();
    wireHandlers();
}

void frmForjUnid2::buildPictures()
{
    PctDim->setBackColor(White);
    PctDim->widget()->setFixedSize(platform::TwipsToPx(DimW), platform::TwipsToPx(DimH));
    create(LineTop, PctDim)->setPoints(150, 150, 600, 150);
    LineTop->setVisible(false);
    for (int k = 0; k < 3; ++k) {
        platform::PictureBox* p = create(PtFor, k, PctDim);
        p->setBackColor(White);
        p->move(150, 150, 3100, 1300);
        p->setVisible(false);
        auto box = [p](double x, double y, double w, double h, long fill) {
            p->line(x, y, x + w, y + h, fill, platform::PictureBox::BoxFilled);
            p->line(x, y, x + w, y + h, Ink, platform::PictureBox::Box);
        };
        box(0, 0, 3100, 280, Concrete);   // topping
        if (k == 2) {
            box(0, 280, 3100, 800, Concrete);
            for (int c = 0; c < 5; ++c)
                p->circle(330 + c * 610, 680, 260, Ink);
            continue;
        }
        box(0, 280, 400, 760, Block);
        box(700, 280, 1700, 760, Block);
        box(2700, 280, 400, 760, Block);
        for (double axis : {550.0, 2550.0}) {
            box(axis - 150, 280, 300, 760, k == 0 ? Concrete : Steel);
            box(axis - 220, 1040, 440, 200, k == 0 ? Concrete : Steel);
            if (k == 1)
                for (double dx : {-100.0, 0.0, 100.0})
                    p->circle(axis + dx, 1140, 30, Ink);
            else
                p->line(axis - 150, 1100, axis + 150, 1100, Red);
        }
    }
}

void frmForjUnid2::buildGrid()
{
    create(PctCabecera, FrFichas)->setBackColor(RGB(236, 236, 236));
    PctCabecera->widget()->setFixedSize(platform::TwipsToPx(GridWidth), platform::TwipsToPx(HeadHeight));
    auto heading = [this](const QString& name, const QString& text, double left, double top, double width,
                          double height) {
        auto* l = create<platform::Label>(name, -1, PctCabecera);
        l->setCaption(text);
        l->setAlignment(2);
        l->setWordWrap(true);
        l->move(left, top, width, height);
        QFont small = l->label()->font();
        small.setPointSizeF(7.5);
        l->label()->setFont(small);
        return l;
    };
    heading(QStringLiteral("LbBandas"), QStringLiteral("ESFUERZOS POR BANDAS DE 1 metro"), columnLeft(1), 0,
            columnLeft(13) - columnLeft(1), 240);
    heading(QStringLiteral("LbFlexion"), QStringLiteral("FLEXION POSITIVA"), columnLeft(1), 250,
            columnLeft(4) - columnLeft(1), 240);
    heading(QStringLiteral("LbRigidez"), QStringLiteral("Rigidez (m2·kN/m)"), columnLeft(4), 250,
            columnLeft(6) - columnLeft(4), 480);
    heading(QStringLiteral("LbServicio"), QStringLiteral("Momento de servicio según clase exposición (m·kN/m)"),
            columnLeft(6), 250, columnLeft(9) - columnLeft(6), 720);
    heading(QStringLiteral("LbCortante"), QStringLiteral("CORTANTE"), columnLeft(9), 250,
            columnLeft(13) - columnLeft(9), 240);
    for (int c = 0; c < 13; ++c) {
        const Column& col = kColumns[std::size_t(c)];
        const double top = c >= 6 && c <= 8 ? 1000 : 760;
        if (col.heading)
            heading(QStringLiteral("LbCol%1").arg(c), QString::fromUtf8(col.heading), columnLeft(c), top, col.width,
                    HeadHeight - top);
    }
    create(Label8, PctCabecera)->setCaption(QStringLiteral("β"));
    Label8->setAlignment(2);
    Label8->move(columnLeft(2), 760, kColumns[2].width, HeadHeight - 760);

    create(PctFilas, FrFichas)->setBackColor(White);
    PctFilas->widget()->setFixedSize(platform::TwipsToPx(GridWidth), platform::TwipsToPx(GridHeight));
    create(ShRoja, PctFilas);
    ShRoja->borderColor = Red;
    ShRoja->borderWidth = 2;
    ShRoja->move(0, GridTop - 30, GridWidth, RowHeight + 60);
    ShRoja->refresh();
    for (int c = 0; c < 13; ++c) {
        platform::TextBox* t = create(*columnas()[std::size_t(c)], 0, PctFilas);
        t->setText(QString::fromLatin1(kColumns[std::size_t(c)].design));
        t->move(columnLeft(c), GridTop, kColumns[std::size_t(c)].width, RowHeight);
        t->setVisible(false);
        if (c == 0)
            t->setMaxLength(building::LongitudNombreVigueta);
    }
    create(VScroll, FrFichas)->setVisible(false);
    VScroll->widget()->setFixedHeight(platform::TwipsToPx(GridHeight));
}

void frmForjUnid2::arrange()
{
    auto* page = new QVBoxLayout(client());

    auto* datos = new QGridLayout(FrDatos->widget());
    auto* kinds = new QVBoxLayout;
    for (int k = 0; k < 3; ++k)
        kinds->addWidget(OpTipoFor(k)->widget());
    kinds->addStretch();
    datos->addLayout(kinds, 0, 0, 3, 1);
    datos->addWidget(control(QStringLiteral("LbLista")).widget(), 0, 1);
    datos->addWidget(control(QStringLiteral("LbCargar")).widget(), 1, 1);
    datos->addWidget(ListFor->widget(), 0, 2, 3, 1);
    ListFor->widget()->setFixedHeight(110);
    ListFor->widget()->setMinimumWidth(300);
    auto* slabButtons = new QVBoxLayout;
    for (auto* b : {UCBforjMas.get(), UCBforjMenos.get()}) {
        b->widget()->setFixedSize(130, 28);
        slabButtons->addWidget(b->widget());
    }
    slabButtons->addStretch();
    datos->addLayout(slabButtons, 0, 3, 3, 1);
    datos->setColumnStretch(4, 1);
    page->addWidget(FrDatos->widget());

    auto* fichas = new QGridLayout(FrFichas->widget());
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(control(QStringLiteral("LbFicha")).widget());
    nameRow->addWidget(TxFor->widget(), 1);
    fichas->addLayout(nameRow, 0, 0, 1, 2);
    auto* dims = new QGridLayout;
    dims->addWidget(control(QStringLiteral("LbDim")).widget(), 0, 0, 1, 2);
    const Ctl<platform::TextBox>* boxes[] = {&TXFanchoVig, &TXFintereje, &TXFcantoBov, &TXFcompr, &TXFcanto};
    for (int k = 0; k < 5; ++k) {
        dims->addWidget(control(QStringLiteral("LbDim%1").arg(k)).widget(), k + 1, 0);
        (*boxes[k])->widget()->setFixedWidth(60);
        dims->addWidget((*boxes[k])->widget(), k + 1, 1);
    }
    dims->addWidget(PctDim->widget(), 0, 2, 6, 1, Qt::AlignTop);
    dims->setColumnStretch(3, 1);
    fichas->addLayout(dims, 1, 0, 1, 2);
    fichas->addWidget(control(QStringLiteral("LbLineas")).widget(), 2, 0);
    fichas->addWidget(PctCabecera->widget(), 3, 0);
    fichas->addWidget(PctFilas->widget(), 4, 0);
    fichas->addWidget(VScroll->widget(), 4, 1);
    auto* rowButtons = new QHBoxLayout;
    for (auto* b : {UCBmas.get(), UCBmenos.get(), UCBguardar.get()}) {
        b->widget()->setFixedSize(160, 28);
        rowButtons->addWidget(b->widget());
    }
    rowButtons->addStretch();
    fichas->addLayout(rowButtons, 5, 0, 1, 2);
    page->addWidget(FrFichas->widget());

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    for (auto* b : {UCBelegir.get(), UCBcancela.get()}) {
        b->widget()->setFixedSize(110, 30);
        bottom->addWidget(b->widget());
    }
    page->addLayout(bottom);
}

void frmForjUnid2::wireHandlers()
{
    for (int k = 0; k < 3; ++k)
        OpTipoFor(k)->onClick([this, k] { OpTipoFor_Click(k); });
    ListFor->onClick([this] { ListFor_Click(); });
    Nlin->onChange([this] { Nlin_Change(); });
    TXFcantoBov->onChange([this] { CalculaCanto(); });
    TXFcompr->onChange([this] { CalculaCanto(); });
    VScroll->onChange([this] { VScroll_Change(); });
    UCBforjMas->onClick([this] {
        if (ListFor->listCount() > NumForjados)
            platform::MsgBox(QStringLiteral("Antes de añadir más forjados, debe guardar los cambios del nuevo"),
                             platform::MsgStyle::OkOnly, QStringLiteral("Aviso"));
        else
            NuevoForjado();
    });
    UCBforjMenos->onClick([this] {
        // Nothing selected (an empty catalogue): there is nothing to remove.
        if (ListFor->listIndex() < 0)
            return;
        const int answer = platform::MsgBox(core::Msg(903) + QStringLiteral("\r\n") + core::Msg(904),
                                            platform::MsgStyle::YesNo + platform::MsgStyle::Exclamation,
                                            core::Msg(904));
        if (answer != platform::Answer::Yes)
            return;
        const int k = ListFor->listIndex() + 1;
        GuardaForjado(2);
        reloadAndSelect(k - 1);
    });
    UCBguardar->onClick([this] {
        // Nothing selected: no record to write over, and none is made up.
        if (ListFor->listIndex() < 0)
            return;
        const int k = ListFor->listIndex() + 1;
        if (GuardaForjado(0))
            reloadAndSelect(k - 1);
    });
    UCBmas->onClick([this] {
        const int n = rowCount() + 1;
        Nlin->setText(QString::number(n));
        TxIndice->setText(QString::number(n));
        if (n <= FilasVisibles)
            VScroll_Change();
        else
            VScroll->setValue(n - FilasVisibles + 1);
        RecuadraMe(cell(0, n)->top(), n);
    });
    UCBmenos->onClick([this] {
        const int n = rowCount() - 1;
        TxIndice->setText(QStringLiteral("1"));
        Nlin->setText(QString::number(n));
        if (VScroll->visible())
            VScroll->setValue(1);
        VScroll_Change();
        RecuadraMe(cell(0, 1)->top(), 1);
    });
    UCBelegir->onClick([this] {
        Elegido->setValue(true);
        hide();
    });
    UCBcancela->onClick([this] {
        Elegido->setValue(false);
        hide();
    });
}

// ---------------------------------------------------------------- loading

void frmForjUnid2::Form_Load()
{
    core::TraduceForm(*this, 0);
    NumForjados = 0;
    FilasVisibles = 6;
    VScroll->setSteps(1, 6);
    TopPlantilla = TXFnombre(0)->top();
    FilasPedidas = 0;
    FilasCreadas = 0;
    PrimeraFila = PrimeraAnterior = 1;
    OpTipoFor(1)->setValue(true);
}

void frmForjUnid2::Form_Activate()
{
    platform::Form* slab = platform::Forms::instance(QStringLiteral("frmForjUnid"));
    int kind = 0;
    QString slabName, joistName;
    if (slab && slab->isLoaded()) {
        kind = platform::ToInt(slab->control(QStringLiteral("cmbTipoFor")).get(QStringLiteral("ListIndex")));
        slabName = slab->control(QStringLiteral("TxNumFor")).get(QStringLiteral("Text"));
        joistName = slab->control(QStringLiteral("TxNumVig")).get(QStringLiteral("Text"));
    }
    if (kind < 0 || kind > 2)
        kind = 0;
    for (int k = 0; k < 3; ++k)
        OpTipoFor(k)->setValue(false);
    OpTipoFor(kind)->setValue(true);
    if (slabName.isEmpty())
        return;
    int entry = 0;
    for (int i = 0; i < ListFor->listCount(); ++i)
        if (ListFor->list(i) == slabName)
            entry = i;
    if (ListFor->listCount() > 0)
        ListFor->setListIndex(entry);
    const int count = rowCount();
    int row = 1;
    for (int i = 1; i <= count; ++i)
        if (cell(0, i)->text() == joistName)
            row = i;
    TxIndice->setText(QString::number(row));
    if (count > FilasVisibles) {
        VScroll->setVisible(true);
        VScroll->setValue(std::min(row, count - FilasVisibles + 1));
    } else {
        VScroll->setVisible(false);
    }
    VScroll_Change();
    RecuadraMe(cell(0, row)->top(), row);
}

// ---------------------------------------------------------------- handlers

void frmForjUnid2::OpTipoFor_Click(int t)
{
    const QPointF start(LineTop->x1(), LineTop->y1());
    for (int k = 0; k < 3; ++k) {
        PtFor(k)->setVisible(false);
        PtFor(k)->move(start.x(), start.y());
    }
    TipoForjado = t;
    PtFor(t)->setVisible(true);
    RutaFichero = RutaCatalogo(t);
    Label8->setCaption(t == 0 ? QStringLiteral("-") : QStringLiteral("β"));
    ListFor->clear();
    if (platform::fileExists(RutaFichero)) {
        LeeListaForjados();
        if (NumForjados > 0) {
            ListFor->setListIndex(0);
            return;
        }
    }
    NumForjados = 0;
    NuevoForjado();
}

void frmForjUnid2::LeeListaForjados()
{
    ListFor->clear();
    QByteArray bytes;
    try {
        bytes = platform::readFileBytes(RutaFichero);
    } catch (const platform::RunError&) {
    }
    const QStringList names = ListaForjados(bytes);
    for (const QString& name : names)
        ListFor->addItem(name);
    NumForjados = int(names.size());
}

void frmForjUnid2::NuevoForjado()
{
    ListFor->addItem(QStringLiteral("Nuevo Forjado"));
    ListFor->setListIndex(ListFor->listCount() - 1);
}

void frmForjUnid2::ListFor_Click()
{
    const int k = ListFor->listIndex() + 1;
    if (k < 1)
        return;
    if (k > NumForjados) {
        TxFor->setText(ListFor->list(k - 1));
        Nlin->setText(QStringLiteral("1"));
        const char* defaults[] = {"10", "60", "25", "5"};
        const Ctl<platform::TextBox>* boxes[] = {&TXFanchoVig, &TXFintereje, &TXFcantoBov, &TXFcompr};
        for (int i = 0; i < 4; ++i)
            (*boxes[i])->setText(QString::fromLatin1(defaults[i]));
        CalculaCanto();
        return;
    }
    TxIndice->setText(QStringLiteral("1"));
    LeeForjado(k);
    if (VScroll->visible())
        VScroll->setValue(1);
    VScroll_Change();
}

void frmForjUnid2::LeeForjado(int n)
{
    QByteArray bytes;
    try {
        bytes = platform::readFileBytes(RutaFichero);
    } catch (const platform::RunError&) {
        return;
    }
    const std::optional<LecturaForjado> record = concrete_floors::LeeForjado(bytes, n);
    if (!record)
        return;
    TxFor->setText(record->ficha.nombre);
    const Ctl<platform::TextBox>* boxes[] = {&TXFanchoVig, &TXFintereje, &TXFcantoBov, &TXFcompr};
    for (int i = 0; i < 4; ++i)
        (*boxes[i])->setText(record->ficha.dimensiones[std::size_t(i)]);
    Nlin->setText(QString::number(record->filas));
    const int rows = std::min(int(record->ficha.viguetas.size()), rowCount());
    for (int i = 1; i <= rows; ++i)
        for (int c = 0; c < 13; ++c)
            cell(c, i)->setText(record->ficha.viguetas[std::size_t(i - 1)][std::size_t(c)]);
    if (record->recortada)
        platform::MsgBox(core::Msg(MsgFilasRecortadas), platform::MsgStyle::Exclamation);
}

void frmForjUnid2::CalculaCanto()
{
    QString block = TXFcantoBov->text(), topping = TXFcompr->text();
    const float total = float(core::ValPunto(block) + core::ValPunto(topping));
    QString text = platform::invariantNumber(total, platform::Precision::Single);
    text.replace(u'.', platform::decimalSeparator());
    TXFcanto->setText(text);
}

void frmForjUnid2::Nlin_Change()
{
    QString text = Nlin->text();
    if (text.isEmpty())
        return;
    const double value = core::ValPunto(text);
    if (value < 0.5) {
        Nlin->setText(QStringLiteral("1"));
        return;
    }
    const int n = int(std::lround(std::min<double>(value, MaxFilasForjado)));
    FilasPedidas = n;
    if (n == FilasCreadas)
        return;
    for (int i = FilasCreadas + 1; i <= n; ++i)
        createRow(i);
    for (int i = FilasCreadas; i > n; --i)
        showRow(i, false);
    AjustaScroll();
    FilasCreadas = n;
    VScroll_Change();
}

void frmForjUnid2::AjustaScroll()
{
    if (FilasPedidas <= FilasVisibles) {
        VScroll->setVisible(false);
        PrimeraFila = 1;
        return;
    }
    VScroll->setVisible(true);
    VScroll->setRange(1, FilasPedidas - FilasVisibles + 1);
    VScroll->setValue(1);
}

void frmForjUnid2::VScroll_Change()
{
    if (FilasPedidas != FilasCreadas)
        return;
    PrimeraFila = VScroll->visible() ? VScroll->value() : 1;
    for (int i = PrimeraAnterior; i < PrimeraAnterior + FilasVisibles; ++i)
        if (i >= 1 && i <= FilasCreadas)
            showRow(i, false);
    const int last = std::min(PrimeraFila + FilasVisibles - 1, FilasCreadas);
    for (int i = PrimeraFila; i <= last; ++i) {
        for (int c = 0; c < 13; ++c)
            cell(c, i)->move(cell(c, 0)->left(), TopPlantilla + (i - PrimeraFila) * RowStep);
        showRow(i, true);
    }
    if (last >= PrimeraFila) {
        const int row = std::clamp(focusedRow(), PrimeraFila, last);
        RecuadraMe(cell(0, row)->top(), row);
    }
    PrimeraAnterior = PrimeraFila;
}

void frmForjUnid2::RecuadraMe(double top, int row)
{
    ShRoja->move(ShRoja->left(), top - 30);
    TxIndice->setText(QString::number(row));
}

// ---------------------------------------------------------------- rows

void frmForjUnid2::createRow(int row)
{
    for (int c = 0; c < 13; ++c) {
        CtlArray<platform::TextBox>& array = *columnas()[std::size_t(c)];
        platform::TextBox* t = array.exists(row) ? array(row) : create(array, row, PctFilas);
        const platform::TextBox* model = array(0);
        t->move(model->left(), model->top(), model->width(), model->height());
        t->setText(model->text());
        t->setVisible(false);
        if (c == 0)
            t->setMaxLength(building::LongitudNombreVigueta);
        t->onGotFocus([this, c, row] { RecuadraMe(cell(c, row)->top(), row); });
    }
}

void frmForjUnid2::showRow(int row, bool on)
{
    for (int c = 0; c < 13; ++c)
        cell(c, row)->setVisible(on);
}

int frmForjUnid2::rowCount()
{
    QString text = Nlin->text();
    return std::clamp(int(std::lround(core::ValPunto(text))), 0, FilasCreadas);
}

int frmForjUnid2::focusedRow()
{
    QString text = TxIndice->text();
    return int(std::lround(core::ValPunto(text)));
}

// ---------------------------------------------------------------- saving

bool frmForjUnid2::GuardaForjado(int mode)
{
    const int k = ListFor->listIndex() + 1;
    if (k < 1)
        return false;
    std::optional<QByteArray> record;
    if (mode < 2) {
        FichaForjado ficha;
        ficha.nombre = TxFor->text();
        const Ctl<platform::TextBox>* boxes[] = {&TXFanchoVig, &TXFintereje, &TXFcantoBov, &TXFcompr};
        for (int i = 0; i < 4; ++i)
            ficha.dimensiones[std::size_t(i)] = (*boxes[i])->text();
        for (int i = 1; i <= rowCount(); ++i) {
            building::FichaVigueta row;
            for (int c = 0; c < 13; ++c)
                row[std::size_t(c)] = cell(c, i)->text();
            ficha.viguetas.push_back(row);
        }
        if (const int row = FilaSinNombre(ficha)) {
            platform::MsgBox(core::Msg(MsgViguetaSinNombre), platform::MsgStyle::Exclamation);
            return false;
        }
        // The catalogue is Windows-1252: what it cannot hold is told, not changed.
        QString typed = ficha.nombre;
        for (const QString& d : ficha.dimensiones)
            typed += d;
        for (const building::FichaVigueta& row : ficha.viguetas)
            for (const QString& cellText : row)
                typed += cellText;
        if (!core::TextoGrabable(typed))
            return false;
        record = LineasForjado(ficha);
    }
    switch (GuardaCatalogo(RutaFichero, k, record)) {
    case building::GuardadoViguetas::Hecho:
    case building::GuardadoViguetas::SinFichero:
        break;
    case building::GuardadoViguetas::FalloEscritura:
        error(QStringLiteral("No se efectuó la copia del fichero de forjados"));
        break;
    case building::GuardadoViguetas::FalloCopia:
        error(core::Msg(MsgCatalogoSinCopia));
        break;
    }
    return true;
}

void frmForjUnid2::reloadAndSelect(int position)
{
    LeeListaForjados();
    if (ListFor->listCount() == 0)
        return;
    ListFor->setListIndex(std::min(position, ListFor->listCount() - 1));
}

} // namespace concrete_floors
