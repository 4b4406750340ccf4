#include "foundations/frmTalud.h"

#include "foundations/FoundationCalc.h"
#include "foundations/FoundationParts.h"
#include "foundations/PresetSuelo.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace foundations {

using platform::Control;

namespace {

constexpr double SketchWidth = 7800, SketchHeight = 3600, BoxW = 450, BoxH = 285;
constexpr double StratumY = 2950, HeightX = 7300;

} // namespace

const QStringList& frmTalud::OrdenControles()
{
    static const QStringList order{
        "TxtQ(1)",  "TxtAngulo",      "TxtDensidad",    "CmbTalud",       "TxtRes1(0)",
        "txCuelgue", "TxCercos",      "txtTitulo",      "optDrenaje(0)",  "optDrenaje(1)",
        "TxCotaTalud(2)", "chkEstrato", "TxCotaTalud(0)", "TxCotaTalud(1)", "TxtQ(0)",
    };
    return order;
}

frmTalud::frmTalud() : ElementForm(QStringLiteral("frmTalud")) {}

QList<Control*> frmTalud::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmTalud::buildControls()
{
    setCaption(QStringLiteral("Taludes"));
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Taludes"));
    auto* pic = create(Picture2, frm);
    pic->setBackColor(platform::RGB(255, 255, 255));
    pic->widget()->setFixedSize(platform::TwipsToPx(SketchWidth), platform::TwipsToPx(SketchHeight));
    auto* drenaje = create<platform::PictureBox>(QStringLiteral("PictDrenaje"), -1, frm);
    drenaje->setBackColor(platform::RGB(240, 240, 240));

    // The sketch: bands first, lines over them.
    boceto_ = SketchModel{};
    pie_ = 3555;
    auto shape = [&](Ctl<platform::Shape>& s, const RectTw& r, long fill, long border) {
        auto* sh = create(s, pic);
        sh->fillStyle = 0;
        sh->fillColor = fill;
        sh->borderColor = border;
        sh->move(r.left, r.top, r.width, r.height);
        boceto_.define(s.name(), r);
    };
    shape(Shape1, {0, StratumY, SketchWidth, 400}, platform::RGB(190, 170, 140), platform::RGB(190, 170, 140));
    shape(Shape2, {4950, 300, 2450, 500}, platform::RGB(235, 235, 235), platform::RGB(120, 120, 120));
    auto line = [&](const QString& name, int index, const LineTw& l, long colour, int width = 1, bool shown = true) {
        auto* ln = create<platform::Line>(name, index, pic);
        ln->borderColor = colour;
        ln->borderWidth = width;
        ln->setPoints(l.x1, l.y1, l.x2, l.y2);
        ln->setVisible(shown);
        boceto_.defineLine(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index), l);
    };
    const long ground = platform::RGB(90, 60, 30), dims = platform::RGB(200, 170, 0);
    line(QStringLiteral("LineT"), 0, {60, PieY, pie_, PieY}, ground, 2);
    line(QStringLiteral("LineT"), 1, {pie_, PieY, CrestaX, CrestaY}, ground, 2);
    line(QStringLiteral("LineT"), 2, {CrestaX, CrestaY, SketchWidth - 60, CrestaY}, ground, 2);
    line(QStringLiteral("LineV"), -1, {PieMinX, PieY, CrestaX, CrestaY}, ground, 1, false);
    line(QStringLiteral("Line1"), -1, {HeightX, CrestaY, HeightX, 6120}, dims, 2);
    line(QStringLiteral("LineAlto"), 0, {HeightX - 100, CrestaY, HeightX + 100, CrestaY}, dims, 2);
    line(QStringLiteral("LineAlto"), 1, {HeightX - 100, PieY, HeightX + 100, PieY}, dims, 2);
    line(QStringLiteral("LineEstrato"), -1, {0, StratumY, SketchWidth, StratumY}, platform::RGB(90, 60, 30), 2);
    line(QStringLiteral("Line6"), -1, {1300, PieY, 1300, StratumY}, dims, 2);
    line(QStringLiteral("Line5"), -1, {1200, StratumY, 1400, StratumY}, dims, 2);

    // The stored controls, in the window's control order.
    Control* datos = UCframe1;
    create(TxtQ, 1, datos)->setText(QStringLiteral("1.00"));
    create(TxtAngulo, datos)->setText(QStringLiteral("30"));
    create(TxtDensidad, datos)->setText(QStringLiteral("1800"));
    create(CmbTalud, datos);
    for (platform::TextBox* b : {TxtQ(1), TxtAngulo.get(), TxtDensidad.get()})
        b->setLocked(true);
    create(TxtRes1, 0, UCframe2)->setLocked(true);
    create(txCuelgue, frm)->setVisible(false);
    create(TxCercos, frm)->setVisible(false);
    create(txtTitulo, frm)->setText(QStringLiteral("Talud 01"));
    create(optDrenaje, 0, drenaje)->setCaption(QStringLiteral("Sin drenaje"));
    create(optDrenaje, 1, drenaje)->setCaption(QStringLiteral("Con drenaje efectivo"));
    optDrenaje(0)->setValue(true);
    auto box = [&](platform::TextBox* b, const char* text, double l, double t) {
        b->setText(QString::fromLatin1(text));
        b->move(l, t, BoxW, BoxH);
    };
    box(create(TxCotaTalud, 2, pic), "45", 3300, 1200);
    create(chkEstrato, frm)->setCaption(QStringLiteral("Estrato superficial duro"));
    chkEstrato->setValue(1);
    box(create(TxCotaTalud, 0, pic), "220", HeightX - 550, 1400);
    box(create(TxCotaTalud, 1, pic), "120", 1400, 2450);
    box(create(TxtQ, 0, pic), ".5", 5980, 420);
    for (const QString& item : ItemsSuelo())
        CmbTalud->addItem(item);

    // Labels and units.
    Etiqueta(*this, pic, QStringLiteral("Angulo talud (º)"), 1800, 1230, 1480);
    Etiqueta(*this, pic, QStringLiteral("Sobrecarga"), 5010, 440, 950);
    Etiqueta(*this, pic, QStringLiteral("Cotas en cm."), 120, 120, 1500);
    UnitLabels(*this, 0, pic, QStringLiteral("t/m2"), QStringLiteral("kN/m2"), QStringLiteral("10"));
    lbST(0)->move(6480, 440, 650, 240);
    lbSI(0)->move(6480, 440, 650, 240);
    UnitLabels(*this, 1, datos, QStringLiteral("t/m2"), QStringLiteral("kN/m2"), QStringLiteral("10"));

    auto* g = new QGridLayout(UCframe1->clientWidget());
    g->setContentsMargins(8, 26, 8, 8);
    g->setVerticalSpacing(4);
    auto row = [&](int r, const QString& label, Control* c, QWidget* unit = nullptr) {
        g->addWidget(Etiqueta(*this, UCframe1, label)->widget(), r, 0);
        c->widget()->setFixedWidth(70);
        g->addWidget(c->widget(), r, 1);
        if (unit)
            g->addWidget(unit, r, 2);
    };
    row(0, QStringLiteral("Cohesión"), TxtQ(1), lbST(1)->widget());
    g->addWidget(lbSI(1)->widget(), 0, 2);
    row(1, QStringLiteral("Angulo rozamiento interno (º)"), TxtAngulo);
    row(2, QStringLiteral("Densidad (Kg/m3)"), TxtDensidad);
    g->addWidget(CmbTalud->widget(), 3, 0, 1, 3);
    DisponResultados(UCframe2, {{QStringLiteral("Coeficientes seguridad:"), nullptr},
                                {QStringLiteral("Talud"), TxtRes1(0)}});

    auto* d = new QHBoxLayout(drenaje->widget());
    d->setContentsMargins(6, 3, 6, 3);
    d->addWidget(Etiqueta(*this, drenaje, QStringLiteral("Condiciones de drenaje:"))->widget());
    d->addWidget(optDrenaje(0)->widget());
    d->addWidget(optDrenaje(1)->widget());
    d->addStretch(1);
    auto* f = new QVBoxLayout(frm->clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    auto* title = new QHBoxLayout;
    title->addWidget(Etiqueta(*this, frm, QStringLiteral("Descripción:"))->widget());
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    f->addWidget(pic->widget(), 0, Qt::AlignLeft);
    f->addWidget(chkEstrato->widget());
    f->addWidget(drenaje->widget());
    f->addStretch(1);

    CmbTalud->onClick([this] { PresetSuelo(*this, *TxtQ(1)); });
    for (int i = 0; i <= 2; ++i)
        TxCotaTalud(i)->onChange([this] { TxCotaTalud_Change(); });
    chkEstrato->onClick([this] { chkEstrato_Click(); });
    for (int i = 0; i <= 1; ++i)
        TxtQ(i)->onChange([this] { TxtQ_Change(); });
}

void frmTalud::TxCotaTalud_Change()
{
    const float a = float(Valor(*TxCotaTalud(2)));
    const LineTw ref = boceto_.line(QStringLiteral("LineV"));
    const auto x = PieTalud(a, ref.x1, ref.y1, ref.x2, ref.y2);
    if (!x)
        return;
    pie_ = *x;
    // A toe far to the right (angles near 180°) is drawn at the sketch's edge.
    const double drawn = std::min(*x, SketchWidth);
    LineTw lower = boceto_.line(QStringLiteral("LineT(0)"));
    LineTw face = boceto_.line(QStringLiteral("LineT(1)"));
    lower.x2 = drawn;
    face.x1 = drawn;
    boceto_.setLine(QStringLiteral("LineT(0)"), lower);
    boceto_.setLine(QStringLiteral("LineT(1)"), face);
    LineT(0)->setPoints(lower.x1, lower.y1, lower.x2, lower.y2);
    LineT(1)->setPoints(face.x1, face.y1, face.x2, face.y2);
}

void frmTalud::chkEstrato_Click()
{
    const bool on = chkEstrato->value() == 1;
    for (Control* c : {static_cast<Control*>(Shape1), static_cast<Control*>(LineEstrato),
                       static_cast<Control*>(TxCotaTalud(1)), static_cast<Control*>(Line6),
                       static_cast<Control*>(Line5)})
        c->setVisible(on);
    if (on) {
        LineTw l = boceto_.line(QStringLiteral("Line1"));
        l.y2 = 6120;
        boceto_.setLine(QStringLiteral("Line1"), l);
        Line1->setPoints(l.x1, l.y1, l.x2, l.y2);
    }
}

void frmTalud::TxtQ_Change() { Shape2->setVisible(Valor(*TxtQ(0)) != 0); }

} // namespace foundations
