#include "steel_timber/frmVigMade.h"

#include "building/common/ConcreteInputs.h"
#include "building/common/BoxValue.h"
#include "controls/elementframe/CalcData.h"
#include "core/Subrut.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"
#include "steel_timber/AceroMadera.h"
#include "steel_timber/CalculoMadera.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace steel_timber {

using platform::Control;
using platform::RGB;
using namespace controls::alzado;

namespace {

// The section picture, twips: a 30 x 50 outline of fixed height, centred.
constexpr double SecW = 4800, SecH = 1750;
constexpr double Centre = 1800, Top = 300, Height = 900;
constexpr double BoxW = 480;
const long Wood = RGB(222, 190, 140);


} // namespace

const QStringList& frmVigMade::OrdenControles()
{
    static const QStringList order{
        "txtTitulo",    "CmbPlanta", "cmbPart",   "CmbResis",  "CmbServi",  "CmbCargaComp", "txtEF",
        "CmbUso",       "txtResF1",  "txtResF2",  "TextDviga(0)", "TextDviga(1)", "CmTramos", "TxCota(0)",
        "TxCota(1)",    "TxCota(2)", "TxCota(3)", "TxCota(4)", "TxtQ(0)",   "TxtQ(1)",      "TxtQ(2)",
        "TxtQ(3)",      "TxtQ(4)",   "TxtQ(5)",   "TxtQ(6)",   "ChPilIzq",  "ChPilDer",     "ChVigIzq",
        "ChVigDer",     "TxtRes1",   "TxtRes2",   "TxtRes3",   "TxtRes4",
    };
    return order;
}

frmVigMade::frmVigMade()
    : VigaAceroMadera(QStringLiteral("frmVigMade"), QStringLiteral("Vigas de Madera"), QStringLiteral("Viga de Madera"))
{
}

void frmVigMade::buildControls()
{
    creaMarcos(false);
    create(FrCargaComp, Frm1)->setCaption(QStringLiteral("Factor de carga compartida"));
    create(FrFuego, Frm1)->setCaption(QStringLiteral("Resistencia al fuego"));
    createSection();
    Control* pct = PctViga;

    // The stored controls, in the window's control order.
    create(txtTitulo, Frm1)->setText(QStringLiteral("Viga Madera. Pilar 01-02"));
    create(CmbPlanta, UCframe1);
    create(cmbPart, UCframe1);
    create(CmbResis, UCframe1);
    create(CmbServi, UCframe1);
    create(CmbCargaComp, FrCargaComp);
    create(txtEF, FrFuego)->setText(QStringLiteral("60"));
    create(CmbUso, FrFuego);
    create(txtResF1, FrFuego);
    create(txtResF2, FrFuego);
    create(TextDviga, 0, PctSeccion)->setText(QStringLiteral("30"));
    create(TextDviga, 1, PctSeccion)->setText(QStringLiteral("50"));
    create(CmTramos, pct);
    for (int i = 0; i <= 4; ++i)
        creaCota(i);
    const char* loads[] = {"1", "2.1", "1.2", "1.5", "1", "4", "4"};
    for (int i = 0; i <= 6; ++i)
        creaCarga(i, loads[i]);
    creaExtremos(QStringLiteral("ChPilDer"));
    creaResultados();
    terminaAlzado();

    for (const QString& s : ListaResistenciaMadera())
        CmbResis->addItem(s);
    for (const QString& s : ListaServicioMadera())
        CmbServi->addItem(s);
    CmbCargaComp->addItem(QStringLiteral("Elemento aislado"));
    CmbCargaComp->addItem(QStringLiteral("Elemento conectado"));
    CmbUso->addItem(QStringLiteral("viv. y ofic."));
    CmbUso->addItem(QStringLiteral("Uso público"));
    create(cmdAyuda, UCframe1)->setCaption(QStringLiteral("Clases:"));
    TextDviga(0)->move(Centre - BoxW / 2, Top + Height + 60, BoxW, BoxHeight);
    TextDviga(1)->move(Shape2->left() + Shape2->width() + 60, Top + 300, BoxW, BoxHeight);
    lblCerc1(5)->move(TextDviga(1)->left() + BoxW + 60, Top + 300, 400, BoxHeight);
    lblCerc1(6)->move(TextDviga(0)->left() + BoxW + 60, Top + Height + 60, 400, BoxHeight);
    arrange();

    conectaAlzado();
    for (int i : {0, 1}) {
        TextDviga(i)->onChange([this, i] { TextDviga_Change(i); });
        TextDviga(i)->onLostFocus([this, i] { TextDviga_LostFocus(i); });
    }
    ConectaBotonesInfo(*this, building::TextosCategoria::Idioma);
}

void frmVigMade::createSection()
{
    auto* pct = create(PctSeccion, Frm1);
    pct->setBackColor(White);
    pct->widget()->setFixedSize(platform::TwipsToPx(SecW), platform::TwipsToPx(SecH));
    auto* title = create<platform::Label>(QStringLiteral("EtSeccion"), -1, pct);
    title->setCaption(QStringLiteral("Sección (cm):"));
    title->move(60, 40, 1500, BoxHeight);
    auto* outline = create(Shape2, pct);
    outline->fillStyle = 0;
    outline->fillColor = Wood;
    outline->borderColor = Ink;
    const double w0 = 30.0 / 50.0 * Height;
    outline->move(Centre - w0 / 2, Top, w0, Height);
    for (int i : {5, 6})
        create(lblCerc1, i, pct)->setCaption(QStringLiteral("cm."));
}

void frmVigMade::arrange()
{
    cmdAyuda->widget()->setFixedSize(70, 22);
    colocaDatos({{QStringLiteral("Planta"), {CmbPlanta->widget()}},
                 {QStringLiteral("Partición"), {cmbPart->widget()}},
                 {QStringLiteral("Resistente"), {CmbResis->widget(), cmdAyuda->widget()}},
                 {QStringLiteral("Servicio"), {CmbServi->widget()}}});

    auto label = [this](int i, const char* text, Control* in) {
        auto* lb = create<platform::Label>(QStringLiteral("EtMadera"), i, in);
        lb->setCaption(QString::fromUtf8(text));
        return lb->widget();
    };
    auto* share = new QHBoxLayout(FrCargaComp->clientWidget());
    share->setContentsMargins(8, 24, 8, 8);
    share->addWidget(CmbCargaComp->widget(), 0, Qt::AlignTop);

    auto* fire = new QGridLayout(FrFuego->clientWidget());
    fire->setContentsMargins(8, 24, 8, 8);
    fire->setHorizontalSpacing(6);
    fire->setVerticalSpacing(4);
    txtEF->widget()->setFixedWidth(48);
    fire->addWidget(label(0, "EF=", FrFuego), 0, 0);
    fire->addWidget(txtEF->widget(), 0, 1);
    fire->addWidget(label(1, "min", FrFuego), 0, 2);
    fire->addWidget(label(2, "Uso", FrFuego), 1, 0);
    fire->addWidget(CmbUso->widget(), 1, 1, 1, 2);
    fire->addWidget(label(3, "Coeficientes seguridad:", FrFuego), 0, 3, 1, 2);
    const char* names[] = {"Flector", "Corte"};
    platform::TextBox* res[] = {txtResF1, txtResF2};
    for (int i = 0; i < 2; ++i) {
        fire->addWidget(label(4 + i, names[i], FrFuego), i + 1, 3);
        res[i]->widget()->setFixedWidth(60);
        res[i]->setLocked(true);
        fire->addWidget(res[i]->widget(), i + 1, 4);
    }

    auto* below = new QHBoxLayout;
    below->addWidget(PctSeccion->widget(), 0, Qt::AlignTop);
    below->addWidget(FrCargaComp->widget(), 0, Qt::AlignTop);
    below->addWidget(FrFuego->widget(), 0, Qt::AlignTop);
    below->addStretch(1);
    colocaMarcos(below);
}

// ---- load -----------------------------------------------------------------------------

void frmVigMade::comboDefaults()
{
    // The combos first (the storey last: the roof's rules), then the formats.
    nuevaVentana();
    primerasEntradas({cmbPart, CmbResis, CmbServi, CmbCargaComp, CmbUso, CmTramos});
    formatea();
}

// ---- handlers ---------------------------------------------------------------------------

void frmVigMade::TextDviga_Change(int index)
{
    if (index != 0 && index != 1)
        return;
    controls::ProporcionSeccion(*this, building::ValorCaja(*TextDviga(0)), building::ValorCaja(*TextDviga(1)), Centre);
}

void frmVigMade::TextDviga_LostFocus(int index)
{
    platform::TextBox& box = *TextDviga(index);
    const QString kept = SeccionMinimaMadera(box.text());
    if (kept != box.text())
        box.setText(kept);
}

// ---- main button ------------------------------------------------------------------------

void frmVigMade::mainValues()
{
    guardaViga();
    controls::CalculationData& c = controls::Calc;
    // The letter as the building data window shows it (loaded, hidden, when it was not open).
    c.CatUsoPlanta = building::LeeCargasPlanta(CmbPlanta->listIndex()).CatUso;
    c.AnchoViga = float(building::ValorCaja(*TextDviga(0)) / 100);
    c.CantoViga = float(building::ValorCaja(*TextDviga(1)) / 100);
}

} // namespace steel_timber
