#include "building/soil/frmSuelo.h"

#include "building/soil/SueloCalc.h"
#include "building/soil/SueloListados.h"
#include "controls/elementframe/CalcData.h"
#include "controls/elementframe/ResultsFollow.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/elementfiles/ElementOps.h"
#include "core/rtf/MRtf.h"
#include "core/units/Units.h"
#include "core/warnings/Warnings.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/TextFile.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace building::soil {

using platform::Control;
using platform::TextBox;

namespace {

// Messages for a result left without a value: by a zero divisor, and by
// inputs outside the bearing formula (no vertical load or one leaning too
// far, a depth below ground level, a friction angle past the tables, a
// shape factor outside its formula's values, an inclination or slope factor
// outside 0..1).
constexpr int MsgSinResultado = 1940;
constexpr int MsgFueraDeLaFormula = 1992;

double valor(const TextBox& box)
{
    QString text = box.text();
    return core::ValPunto(text);
}

bool cargando() { return core::Run.LeyendoElem; }

// The full-precision text the hidden work boxes receive.
QString completo(double value) { return platform::generalNumber(value); }

// "0.00" of a factor, or nothing for a factor without a value.
QString factor(double value) { return std::isfinite(value) ? core::Formato2(value) : QString(); }

// Sketches of the foundation types.
const QColor kTierra(214, 190, 150), kHormigon(200, 200, 196), kTinta(40, 40, 40), kCota(60, 90, 160),
    kCarga(190, 30, 30), kFondo(255, 255, 255);

QImage lienzo(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(kFondo);
    return img;
}

void flecha(QPainter& p, QPointF desde, QPointF hasta)
{
    p.setPen(QPen(kCarga, 2));
    p.drawLine(desde, hasta);
    const QPointF d = hasta - desde;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0)
        return;
    const QPointF u = d / len, n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(hasta);
    head.lineTo(hasta - 7 * u + 4 * n);
    head.lineTo(hasta - 7 * u - 4 * n);
    head.closeSubpath();
    p.fillPath(head, kCarga);
}

void texto(QPainter& p, const QRectF& r, const QString& t, QColor c = kCota, int flags = Qt::AlignCenter)
{
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, flags, t);
}

// Plan of a footing: length L by width B.
QImage DibujoPlanta(int w, int h)
{
    QImage img = lienzo(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF zap(28, 14, w - 48, h - 44);
    p.setPen(QPen(kTinta, 1.5));
    p.setBrush(kHormigon);
    p.drawRect(zap);
    p.setBrush(QColor(150, 150, 146));
    p.drawRect(QRectF(zap.center() - QPointF(9, 9), QSizeF(18, 18)));
    p.setPen(QPen(kCota, 1));
    const double yl = zap.bottom() + 12, xb = zap.left() - 12;
    p.drawLine(QPointF(zap.left(), yl), QPointF(zap.right(), yl));
    p.drawLine(QPointF(xb, zap.top()), QPointF(xb, zap.bottom()));
    texto(p, QRectF(zap.left(), yl, zap.width(), 16), QStringLiteral("L"));
    texto(p, QRectF(0, zap.center().y() - 8, xb - 2, 16), QStringLiteral("B"), kCota, Qt::AlignRight | Qt::AlignVCenter);
    p.end();
    return img;
}

// Section of a footing below ground: depth D, loads V and H.
QImage DibujoSeccion(int w, int h)
{
    QImage img = lienzo(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double suelo = 40, base = h - 12;
    p.fillRect(QRectF(0, suelo, w, h - suelo), kTierra);
    p.setPen(QPen(kTinta, 1.5));
    p.drawLine(QPointF(0, suelo), QPointF(w, suelo));
    const QRectF zap(w * 0.2, base - 20, w * 0.6, 20);
    p.setBrush(kHormigon);
    p.drawRect(zap);
    p.drawRect(QRectF(w * 0.5 - 8, suelo - 14, 16, zap.top() - suelo + 14));
    flecha(p, QPointF(w * 0.5, 0), QPointF(w * 0.5, suelo - 16));
    flecha(p, QPointF(w * 0.5 - 34, suelo - 20), QPointF(w * 0.5 - 10, suelo - 20));
    texto(p, QRectF(w * 0.5 + 4, 0, 20, 14), QStringLiteral("V"), kCarga, Qt::AlignLeft);
    texto(p, QRectF(w * 0.5 - 40, suelo - 36, 16, 14), QStringLiteral("H"), kCarga, Qt::AlignLeft);
    p.setPen(QPen(kCota, 1));
    const double x = w - 12;
    p.drawLine(QPointF(x, suelo), QPointF(x, base));
    texto(p, QRectF(x - 22, (suelo + base) / 2 - 8, 18, 16), QStringLiteral("D"), kCota, Qt::AlignRight | Qt::AlignVCenter);
    p.end();
    return img;
}

// Section of a raft under a building.
QImage DibujoLosa(int w, int h)
{
    QImage img = lienzo(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double suelo = 34, base = h - 20;
    p.fillRect(QRectF(0, suelo, w, h - suelo), kTierra);
    p.setPen(QPen(kTinta, 1.5));
    p.drawLine(QPointF(0, suelo), QPointF(w, suelo));
    const QRectF losa(12, base - 18, w - 24, 18);
    p.setBrush(kHormigon);
    p.drawRect(losa);
    for (int k = 0; k < 4; ++k) {
        const double x = losa.left() + 14 + k * (losa.width() - 28) / 3;
        p.drawRect(QRectF(x - 6, 4, 12, losa.top() - 4));
    }
    p.setPen(QPen(kCota, 1));
    p.drawLine(QPointF(losa.left(), h - 6), QPointF(losa.right(), h - 6));
    texto(p, QRectF(losa.left(), h - 20, losa.width(), 12), QStringLiteral("L x B"));
    p.end();
    return img;
}

} // namespace

const QStringList& frmSuelo::OrdenControles()
{
    static const QStringList order{
        "txtV",   "txtHy",  "txtIg",     "txtIq",     "txtIc",         "txtHx",      "txtB",     "txtSg",
        "txtSq",  "txtSc",  "txtA",      "txtDg",     "txtDq",         "txtDc",      "txtD",     "txtTg",
        "txtTq",  "txtTc",  "txtAng",    "txtQd",     "txtKsp",        "txtQu",      "txtS",     "txtAp",
        "chkServ", "txtSPT", "txtAnchoEfect", "txtAsiento", "ComboCim", "Text6",     "Text1",    "txtNg",
        "txtNq",  "txtNc",  "txtTa",     "txtTaServ", "Text5",         "txtTitulo",  "txtTadm",  "txtServ",
        "Text4",  "CmbTerreno", "Text3", "Text2",
    };
    return order;
}

frmSuelo::frmSuelo() : ElementForm(QStringLiteral("frmSuelo")) {}

QList<Control*> frmSuelo::topPanels() { return {FraDatos.get(), FraResultados.get()}; }

void frmSuelo::buildControls()
{
    setCaption(QStringLiteral("Definición del terreno de cimentación"));
    createGroups();
    createStored();
    createLabels();
    arrangePanels();
    wireHandlers();
}

void frmSuelo::createGroups()
{
    create(FraDatos)->setCaption(QStringLiteral("Datos iniciales"));
    create(FraResultados)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Terreno de cimentación"));
    create(FraCimiento, frm)->setCaption(QStringLiteral("Tipo Cimiento"));
    create(FraHundimiento, frm)->setCaption(QStringLiteral("DETERMINACIÓN DE LA PRESIÓN DE HUNDIMIENTO"));
    create(FraInclin, FraHundimiento)->setCaption(QStringLiteral("Fact.inclinación"));
    create(FraForma, FraHundimiento)->setCaption(QStringLiteral("Factor forma"));
    create(FraProf, FraHundimiento)->setCaption(QStringLiteral("Fact.profundidad"));
    create(FraTalud, FraHundimiento)->setCaption(QStringLiteral("Factor talud"));
    create(FraRoca, frm)->setCaption(QStringLiteral("DETERMINACIÓN DE LA PRESIÓN DE SERVICIO EN ROCA"));
    create(FraGranular, frm)->setCaption(QStringLiteral("DETERMINACIÓN PRESIÓN DE SERVICIO EN SUELOS GRANULARES"));

    const int ancho = 150, alto = 96;
    for (auto* pic : {create(PictureAis, FraCimiento), create(PictureSot, FraCimiento), create(PictureLosa, FraCimiento)})
        pic->widget()->setFixedSize(pic == PictureLosa.get() ? 2 * ancho + 6 : ancho, alto);
    PictureAis->setPicture(DibujoPlanta(ancho, alto));
    PictureSot->setPicture(DibujoSeccion(ancho, alto));
    PictureLosa->setPicture(DibujoLosa(2 * ancho + 6, alto));
    PictureLosa->setVisible(false);
}

void frmSuelo::createStored()
{
    Control* frm = &control(QStringLiteral("Frm1"));
    auto text = [this](Ctl<TextBox>& box, Control* in, const char* design) {
        create(box, in)->setText(QString::fromUtf8(design));
    };
    // The stored controls, one per line, in the window's control order.
    text(txtV, FraInclin, "250");
    text(txtHy, FraInclin, "0");
    text(txtIg, FraInclin, "1.00");
    text(txtIq, FraInclin, "1.00");
    text(txtIc, FraInclin, "1.00");
    text(txtHx, FraInclin, "0");
    text(txtB, FraForma, "2.00");
    text(txtSg, FraForma, "1.00");
    text(txtSq, FraForma, "1.00");
    text(txtSc, FraForma, "1.00");
    text(txtA, FraForma, "2.00");
    text(txtDg, FraProf, "1.00");
    text(txtDq, FraProf, "1.00");
    text(txtDc, FraProf, "1.00");
    text(txtD, FraProf, "0.8");
    text(txtTg, FraTalud, "1.00");
    text(txtTq, FraTalud, "1.00");
    text(txtTc, FraTalud, "1.00");
    text(txtAng, FraTalud, "0");
    text(txtQd, FraRoca, "1.00");
    text(txtKsp, FraRoca, "1.00");
    text(txtQu, FraRoca, "20000");
    text(txtS, FraRoca, "300");
    text(txtAp, FraRoca, "5");
    create(chkServ, FraGranular)->setCaption(QStringLiteral("Cumple las condiciones:"));
    text(txtSPT, FraGranular, "20");
    text(txtAnchoEfect, FraGranular, "2.00");
    text(txtAsiento, FraGranular, "25");
    create(ComboCim, FraCimiento);
    text(Text6, FraCimiento, "2");
    text(Text1, FraCimiento, "0");
    text(txtNg, frm, "");
    text(txtNq, frm, "");
    text(txtNc, frm, "");
    text(txtTa, frm, "30");
    text(txtTaServ, frm, "30");
    text(Text5, frm, "30");
    text(txtTitulo, frm, "Suelo 01");
    text(txtTadm, FraResultados, "");
    text(txtServ, FraResultados, "");
    text(Text4, FraDatos, "6");
    create(CmbTerreno, FraDatos);
    text(Text3, FraDatos, "1800");
    text(Text2, FraDatos, "30");

    for (const char* t : {"Definir datos...", "Arenas", "Arena limosa", "Limos", "Arcilla blanda", "Arcilla dura",
                          "Roca meteorizada", "Roca sana"})
        CmbTerreno->addItem(QString::fromUtf8(t));
    for (const char* t : {"Zapata rectangular", "Zapata corrida", "Zapata circular", "Losa cimentación"})
        ComboCim->addItem(QString::fromUtf8(t));

    // Design state: hidden work boxes, the rock group hidden, the granular
    // inputs off until their conditions are ticked.
    for (TextBox* box : {txtNg.get(), txtNq.get(), txtNc.get(), txtTa.get(), txtTaServ.get(), Text5.get()})
        box->setVisible(false);
    FraRoca->setVisible(false);
    for (TextBox* box : {txtAnchoEfect.get(), txtAsiento.get(), txtSPT.get()})
        box->setEnabled(false);
    txtTadm->setLocked(true);
    txtServ->setLocked(true);
}

void frmSuelo::createLabels()
{
    int n = 0;
    auto label = [&](const char* t, Control* in) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(QString::fromUtf8(t));
        return lb;
    };
    create(lblAncho, FraForma)->setCaption(QStringLiteral("Ancho"));
    create(lblLargo, FraForma)->setCaption(QStringLiteral("Largo"));
    create(lblCohesion, FraDatos)->setCaption(QStringLiteral("Cohesión (kN/m2)"));
    create(lblRozamiento, FraDatos)->setCaption(QStringLiteral("Angulo rozamiento interno (º)"));
    // Captions placed by the groups' layouts, in this order.
    for (const char* t : {"Fuerz. V", "Fuerz. Hx", "Fuerz. Hy", "ig =", "iq =", "ic ="})
        label(t, FraInclin);
    for (const char* t : {"sg =", "sq =", "sc ="})
        label(t, FraForma);
    for (const char* t : {"Prof. D", "dg =", "dq =", "dc ="})
        label(t, FraProf);
    for (const char* t : {"Ang.talud", "º", "tg =", "tq =", "tc ="})
        label(t, FraTalud);
    for (const char* t : {"Resistencia a compresión de la roca sana qu (kN/m2)",
                          "Espaciamiento de discontinuidades (mm): s > 300 mm", "Apertura de discontinuidades (mm)",
                          "a < 5 mm en junta sana; a < 25 mm en junta rellena de suelo", "Parámetro Ksp",
                          "Presión de servicio  (kN/m2)"})
        label(t, FraRoca);
    for (const char* t : {"Suelo horizontal <10%", "Inclinación carga <10%", "Asiento adm. hasta 25 mm", "N golpes SPT",
                          "Ancho efectivo", "Asiento adm. mm"})
        label(t, FraGranular);
    for (const char* t : {"Ancho efect.(m)", "Sobrec. (kN/m2)"})
        label(t, FraCimiento);
    for (const char* t : {"Tipo suelo", "Densidad (Kg/m3)"})
        label(t, FraDatos);
    for (const char* t : {"Tensión admisible (kN/m2)", "de hundimiento", "de servicio"})
        label(t, FraResultados);
    label("Descripción:", &control(QStringLiteral("Frm1")));
}

void frmSuelo::arrangePanels()
{
    // The captions of a group, in the order createLabels made them.
    auto captions = [this](Control* group) {
        QList<QWidget*> out;
        for (Control* c : members(QStringLiteral("Etiqueta")))
            if (c->container() == group)
                out << c->widget();
        return out;
    };
    auto grid = [](Control* group, int top = 24) {
        auto* g = new QGridLayout(group->widget());
        g->setContentsMargins(8, top, 8, 6);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(3);
        return g;
    };
    auto narrow = [](TextBox* box, int w = 56) {
        box->widget()->setFixedWidth(w);
        return box->widget();
    };

    // Initial data and results, beside the buttons; the bar keeps its
    // height whichever groups the soil type shows below it.
    const int barra = 136;
    FraDatos->widget()->setFixedHeight(barra);
    FraResultados->widget()->setFixedHeight(barra);
    control(QStringLiteral("UCframeRecDat")).widget()->setMaximumHeight(barra);
    {
        const auto l = captions(FraDatos);
        auto* g = grid(FraDatos, 26);
        g->addWidget(l[0], 0, 0);
        g->addWidget(CmbTerreno->widget(), 0, 1);
        g->addWidget(l[1], 1, 0);
        g->addWidget(narrow(Text3, 70), 1, 1, Qt::AlignLeft);
        g->addWidget(lblCohesion->widget(), 2, 0);
        g->addWidget(narrow(Text4, 70), 2, 1, Qt::AlignLeft);
        g->addWidget(lblRozamiento->widget(), 3, 0);
        g->addWidget(narrow(Text2, 70), 3, 1, Qt::AlignLeft);
        g->setRowStretch(4, 1);
    }
    {
        const auto l = captions(FraResultados);
        auto* g = grid(FraResultados, 26);
        g->addWidget(l[0], 0, 0, 1, 2);
        g->addWidget(l[1], 1, 0);
        g->addWidget(narrow(txtTadm, 80), 1, 1);
        g->addWidget(l[2], 2, 0);
        g->addWidget(narrow(txtServ, 80), 2, 1);
        g->setRowStretch(3, 1);
    }

    // The four factor groups: inputs on the left, factors on the right.
    {
        const auto l = captions(FraInclin);
        auto* g = grid(FraInclin);
        TextBox* in[] = {txtV, txtHx, txtHy};
        TextBox* out[] = {txtIg, txtIq, txtIc};
        for (int r = 0; r < 3; ++r) {
            g->addWidget(l[r], r, 0);
            g->addWidget(narrow(in[r]), r, 1);
            g->addWidget(l[3 + r], r, 2, Qt::AlignRight);
            g->addWidget(narrow(out[r], 46), r, 3);
        }
    }
    {
        const auto l = captions(FraForma);
        auto* g = grid(FraForma);
        g->addWidget(lblAncho->widget(), 0, 0);
        g->addWidget(narrow(txtB), 0, 1);
        g->addWidget(lblLargo->widget(), 1, 0);
        g->addWidget(narrow(txtA), 1, 1);
        TextBox* out[] = {txtSg, txtSq, txtSc};
        for (int r = 0; r < 3; ++r) {
            g->addWidget(l[r], r, 2, Qt::AlignRight);
            g->addWidget(narrow(out[r], 46), r, 3);
        }
    }
    {
        const auto l = captions(FraProf);
        auto* g = grid(FraProf);
        g->addWidget(l[0], 0, 0);
        g->addWidget(narrow(txtD), 0, 1);
        TextBox* out[] = {txtDg, txtDq, txtDc};
        for (int r = 0; r < 3; ++r) {
            g->addWidget(l[1 + r], r, 2, Qt::AlignRight);
            g->addWidget(narrow(out[r], 46), r, 3);
        }
    }
    {
        const auto l = captions(FraTalud);
        auto* g = grid(FraTalud);
        g->addWidget(l[0], 0, 0);
        auto* ang = new QHBoxLayout;
        ang->setSpacing(2);
        ang->addWidget(narrow(txtAng, 46));
        ang->addWidget(l[1]);
        g->addLayout(ang, 0, 1);
        TextBox* out[] = {txtTg, txtTq, txtTc};
        for (int r = 0; r < 3; ++r) {
            g->addWidget(l[2 + r], r, 2, Qt::AlignRight);
            g->addWidget(narrow(out[r], 46), r, 3);
        }
    }
    {
        auto* g = grid(FraHundimiento, 26);
        g->addWidget(FraInclin->widget(), 0, 0);
        g->addWidget(FraForma->widget(), 0, 1);
        g->addWidget(FraProf->widget(), 1, 0);
        g->addWidget(FraTalud->widget(), 1, 1);
    }
    {
        const auto l = captions(FraRoca);
        auto* g = grid(FraRoca, 26);
        g->addWidget(l[0], 0, 0);
        g->addWidget(narrow(txtQu, 70), 0, 1);
        g->addWidget(l[1], 1, 0);
        g->addWidget(narrow(txtS, 70), 1, 1);
        g->addWidget(l[2], 2, 0);
        g->addWidget(narrow(txtAp, 70), 2, 1);
        g->addWidget(l[3], 3, 0, 1, 2);
        g->addWidget(l[4], 4, 0);
        g->addWidget(narrow(txtKsp, 70), 4, 1);
        g->addWidget(l[5], 5, 0);
        g->addWidget(narrow(txtQd, 70), 5, 1);
        g->setRowStretch(6, 1);
    }
    {
        const auto l = captions(FraGranular);
        auto* g = grid(FraGranular, 26);
        // The conditions under the check box, the inputs beside them.
        g->addWidget(chkServ->widget(), 0, 0);
        for (int k = 0; k < 3; ++k) {
            g->addWidget(l[k], 1 + k, 0);
            l[k]->setContentsMargins(20, 0, 0, 0);
        }
        TextBox* in[] = {txtSPT, txtAnchoEfect, txtAsiento};
        for (int k = 0; k < 3; ++k) {
            g->addWidget(l[3 + k], k, 1);
            g->addWidget(narrow(in[k]), k, 2);
        }
        g->setColumnStretch(0, 1);
    }
    {
        const auto l = captions(FraCimiento);
        auto* g = grid(FraCimiento, 26);
        g->addWidget(ComboCim->widget(), 0, 0, 1, 2);
        g->addWidget(PictureAis->widget(), 1, 0);
        g->addWidget(PictureSot->widget(), 1, 1);
        g->addWidget(PictureLosa->widget(), 1, 0, 1, 2);
        auto* row = new QHBoxLayout;
        row->addWidget(l[0]);
        row->addSpacing(4);
        row->addWidget(narrow(Text6));
        row->addSpacing(14);
        row->addWidget(l[1]);
        row->addSpacing(4);
        row->addWidget(narrow(Text1));
        row->addStretch(1);
        g->addLayout(row, 2, 0, 1, 2);
        g->setRowStretch(3, 1);
    }

    // The data frame: title, foundation type and the bearing (or rock)
    // group, the granular group below.
    Control* frm = &control(QStringLiteral("Frm1"));
    frm->widget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* f = new QGridLayout(frm->widget());
    f->setContentsMargins(8, 26, 8, 8);
    f->setSpacing(6);
    auto* title = new QHBoxLayout;
    title->addWidget(captions(frm).value(0));
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title, 0, 0, 1, 3);
    f->addWidget(FraCimiento->widget(), 1, 0, 2, 1);
    f->addWidget(FraHundimiento->widget(), 1, 1);
    f->addWidget(FraRoca->widget(), 1, 1);
    f->addWidget(FraGranular->widget(), 2, 1);
    f->setRowStretch(3, 1);
    f->setColumnStretch(2, 1);
}

void frmSuelo::wireHandlers()
{
    CmbTerreno->onClick([this] { CmbTerreno_Click(); });
    ComboCim->onClick([this] { ComboCim_Click(); });
    txtB->onChange([this] { txtB_Change(); });
    txtB->onLostFocus([this] { txtB_LostFocus(); });
    txtB->onKeyPress([this](int& key) {
        if (key == platform::Key::Return)
            txtB_LostFocus();
    });
    // Rules that rewrite another box or ask the user wait for the whole value.
    Text6->onValueEntered([this] { Text6_Entered(); });
    for (TextBox* box : {txtV.get(), txtHx.get(), txtHy.get()})
        box->onValueEntered([this] { AvisoSinCargaVertical(); });
    chkServ->onClick([this] { chkServ_Click(); });

    // Each computed box and the inputs it follows. A soil type sets the
    // density and the friction angle, the effective width sets the width.
    controls::ResultsFollow(*this)
        .add({CmbTerreno, ComboCim, Text3, Text4, Text2, Text6, Text1, txtB, txtA, txtV, txtHx, txtHy, txtD, txtDg,
              txtDq, txtDc, txtSc, txtSq, txtSg, txtIc, txtIq, txtIg, txtTc, txtTq, txtTg, txtAng, txtQu, txtS, txtAp,
              chkServ, txtSPT, txtAsiento},
             [this] { PresionCaducada(); })
        .add({txtA, txtB, ComboCim, Text2}, [this] { FactForma(); })
        .add({txtD, Text3}, [this] { Sobrecarga(); })
        .add({txtD, Text6, txtA, txtB, ComboCim, Text2}, [this] { FactProfundidad(); })
        .add({txtV, txtHx, txtHy, Text2}, [this] { FactInclin(); })
        .add({txtAng, Text2}, [this] { FactTalud(); })
        .add({Text2}, [this] { FactCapacidad(); });
}

// The allowable pressures stand for the inputs the main button computed
// them from. On sound rock they follow their inputs at once, as choosing
// the rock shows them; otherwise they are left empty until the main button
// runs again.
void frmSuelo::PresionCaducada()
{
    if (CmbTerreno->listIndex() == RocaSana) {
        RocaEnCajas();
        return;
    }
    txtTadm->setText(QString());
    txtServ->setText(QString());
}

void frmSuelo::ownDefaults()
{
    for (TextBox* box : {txtA.get(), txtB.get(), txtD.get(), txtDg.get(), txtAnchoEfect.get()})
        box->setText(core::Formato2(valor(*box)));
    FactForma();
    Sobrecarga();
    FactProfundidad();
    FactInclin();
    FactTalud();
}

// Soil type: the presets and which groups apply. While an element is
// being read only the enabling and the groups follow; its stored values
// stay as the file holds them.
void frmSuelo::CmbTerreno_Click()
{
    const int i = CmbTerreno->listIndex();
    for (TextBox* box : {Text3.get(), Text4.get(), Text5.get(), Text2.get()})
        box->setEnabled(i == 0);
    const bool roca = i == RocaSana;
    if (!cargando()) {
        if (const auto preset = PresetDeTerreno(i)) {
            Text3->setText(completo(preset->densidad));
            Text4->setText(completo(preset->cohesion));
            Text5->setText(completo(preset->coeficiente));
            Text2->setText(completo(preset->rozamiento));
        }
        // The rock result is shown at once; its listing is written only by
        // the main button, together with the element's data.
        if (roca)
            CalRoca(false);
    }
    FraHundimiento->setVisible(!roca);
    FraGranular->setVisible(!roca);
    FraRoca->setVisible(roca);
    for (Control* c : {static_cast<Control*>(Text2), static_cast<Control*>(Text4),
                       static_cast<Control*>(lblCohesion), static_cast<Control*>(lblRozamiento)})
        c->setVisible(!roca);
}

// Foundation type: captions, the pictures and, from the user, the type's
// default dimensions.
void frmSuelo::ComboCim_Click()
{
    const int i = ComboCim->listIndex();
    PictureLosa->setVisible(false);
    PictureAis->setVisible(true);
    PictureSot->setVisible(true);
    if (i < -1 || i > 3)
        return;
    const bool circular = i == 2;
    lblLargo->setVisible(true);
    lblLargo->setCaption(circular ? QStringLiteral("Diámetro") : QStringLiteral("Largo"));
    lblAncho->setVisible(!circular);
    txtB->setVisible(!circular);
    if (i == 3) {
        PictureLosa->setVisible(true);
        PictureAis->setVisible(false);
        PictureSot->setVisible(false);
    }
    if (cargando())
        return;
    switch (i) {
    case 1:
        txtA->setText(QStringLiteral("Inf."));
        setWidth(QStringLiteral("2.00"));
        break;
    case 2:
        txtA->setText(QStringLiteral("2.00"));
        break;
    case 3:
        txtA->setText(QStringLiteral("20.00"));
        setWidth(QStringLiteral("20.00"));
        break;
    default:
        txtA->setText(QStringLiteral("2.00"));
        setWidth(QStringLiteral("2.00"));
        break;
    }
}

// The width: the effective width of the granular group follows at once;
// the box itself is shown with two decimals once the edit is finished, or
// at once when the program set it.
void frmSuelo::txtB_Change()
{
    if (cargando())
        return;
    const double b = valor(*txtB);
    txtAnchoEfect->setText(core::Formato2(b));
    if (widthFromCode_)
        txtB->setText(core::Formato2(b));
}

void frmSuelo::txtB_LostFocus()
{
    if (!cargando())
        setWidth(core::Formato2(valor(*txtB)));
}

void frmSuelo::setWidth(const QString& text)
{
    const bool before = widthFromCode_;
    widthFromCode_ = true;
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{widthFromCode_, before};
    txtB->setText(text);
}

void frmSuelo::Text6_Entered()
{
    if (!cargando())
        setWidth(Text6->text());
}

void frmSuelo::Sobrecarga() { Text1->setText(core::Formato0(valor(*Text3) / 100 * valor(*txtD))); }

void frmSuelo::FactProfundidad()
{
    const auto d = FactoresProfundidad(valor(*txtD), anchoDeCalculo(), valor(*Text2));
    txtDc->setText(d ? core::Formato2(d->c) : QString());
    txtDq->setText(d ? core::Formato2(d->q) : QString());
}

void frmSuelo::FactTalud()
{
    const Factores t = FactoresTalud(valor(*txtAng), valor(*Text2));
    txtTc->setText(core::Formato2(t.c));
    txtTq->setText(core::Formato2(t.q));
    txtTg->setText(core::Formato2(t.g));
}

void frmSuelo::chkServ_Click()
{
    const bool on = chkServ->value() == 1;
    for (TextBox* box : {txtAnchoEfect.get(), txtAsiento.get(), txtSPT.get()})
        box->setEnabled(on);
}

frmSuelo::Lados frmSuelo::lados() const
{
    const double L = valor(*txtA);
    // A circle's width is its diameter, whatever the box it hides holds.
    return {L, ComboCim->listIndex() == 2 ? L : valor(*txtB)};
}

double frmSuelo::anchoDeCalculo() const
{
    const Lados l = lados();
    return AnchoDeCalculo(valor(*Text6), l.L, l.B);
}

void frmSuelo::FactForma()
{
    const Lados l = lados();
    const Factores s = FactoresForma(l.L, l.B, valor(*Text2));
    txtSc->setText(core::Formato2(s.c));
    txtSq->setText(core::Formato2(s.q));
    txtSg->setText(core::Formato2(s.g));
}

void frmSuelo::AvisoSinCargaVertical()
{
    if (!cargando() && valor(*txtV) <= 0)
        platform::MsgBox(core::Msg(1219) + u'\r' + core::Msg(1220), platform::MsgStyle::Exclamation, core::Msg(9));
}

// Without a vertical load the factors stand as they were.
void frmSuelo::FactInclin()
{
    const double V = valor(*txtV);
    if (V <= 0)
        return;
    const Factores i = FactoresInclinacion(valor(*txtHx), valor(*txtHy), V, valor(*Text2));
    txtIc->setText(factor(i.c));
    txtIq->setText(factor(i.q));
    txtIg->setText(factor(i.g));
}

std::optional<Factores> frmSuelo::FactCapacidad()
{
    const auto N = FactoresCapacidad(valor(*Text2));
    txtNc->setText(N ? completo(N->c) : QString());
    txtNq->setText(N ? completo(N->q) : QString());
    txtNg->setText(N ? completo(N->g) : QString());
    return N;
}

void frmSuelo::avisoSinResultado(int mensaje)
{
    if (inMainRun_ && warnedThisRun_.contains(mensaje))
        return;
    warnedThisRun_ << mensaje;
    platform::MsgBox(core::Msg(mensaje), platform::MsgStyle::Exclamation, core::Msg(9));
}

void frmSuelo::mainValues()
{
    struct Run {
        frmSuelo& f;
        explicit Run(frmSuelo& w) : f(w)
        {
            f.inMainRun_ = true;
            f.warnedThisRun_.clear();
        }
        ~Run() { f.inMainRun_ = false; }
    } run(*this);
    controls::Calc.TituloElem = txtTitulo->text();
    CalGranular();
    if (CmbTerreno->listIndex() == RocaSana)
        CalRoca(true);
    else
        Calc_Suelo();
}

void frmSuelo::Calc_Suelo()
{
    const double q = valor(*Text1), anchoEf = anchoDeCalculo(), gamma = valor(*Text3) / 100, c = valor(*Text4),
                 phi = valor(*Text2);
    core::WarningsList& avisos = core::Warnings;
    avisos.IndAviso = 1;
    const bool granular = chkServ->value() == 1;
    if (granular && c >= 8) {
        avisos.add(core::Msg(1221));
        avisos.add(core::Msg(1030));
    }

    const auto N = FactCapacidad();

    // The correction factors as their boxes hold them; a box left empty
    // (a factor its formula could not give) leaves the pressure undefined.
    bool definidos = true;
    auto lee = [&](TextBox* cc, TextBox* cq, TextBox* cg) {
        for (TextBox* box : {cc, cq, cg})
            if (box->text().trimmed().isEmpty())
                definidos = false;
        return Factores{valor(*cc), valor(*cq), valor(*cg)};
    };
    const Factores s = lee(txtSc, txtSq, txtSg);
    const Factores d = lee(txtDc, txtDq, txtDg);
    const Factores i = lee(txtIc, txtIq, txtIg);
    const Factores t = lee(txtTc, txtTq, txtTg);
    const double beta = valor(*txtAng);
    if (beta > phi / 2) {
        avisos.add(core::Msg(1174));
        avisos.add(core::Msg(1175));
    }

    const bool dentro = DentroDeLaFormula(valor(*txtD), valor(*txtHx), valor(*txtHy), valor(*txtV), phi, s, i, t);
    const double qa =
        N && definidos && dentro ? PresionHundimiento(c, q, anchoEf, gamma, *N, d, s, i, t) / 3 : NAN;
    if (std::isfinite(qa)) {
        txtTa->setText(completo(qa));
        txtTadm->setText(core::Formato2(qa));
    } else {
        txtTa->setText(QString());
        txtTadm->setText(QString());
        avisoSinResultado(dentro ? MsgSinResultado : MsgFueraDeLaFormula);
    }

    const QString servicio = txtTaServ->text();
    if (!granular) {
        txtServ->setText(QStringLiteral("No"));
    } else if (EsNumero(servicio)) {
        txtServ->setText(core::Formato2(valor(*txtTaServ)));
    } else {
        txtServ->setText(QString());
        avisoSinResultado(MsgSinResultado);
    }

    if (avisos.close() >= 1) {
        QString lista = QStringLiteral(" ");
        for (int k = 1; k <= avisos.TotalAvisos; ++k)
            lista += QStringLiteral("\r\n") + avisos.Avisos[k];
        platform::MsgBox(lista, platform::MsgStyle::Exclamation, core::Msg(29));
    }
    ListaHundimiento();
}

bool frmSuelo::RocaEnCajas()
{
    const auto roca = CalculaRoca(valor(*txtQu), valor(*txtAp), valor(*txtS), valor(*Text6));
    const QString qd = roca ? core::Formato0(roca->qd) : QString();
    txtKsp->setText(roca ? core::Formato2(roca->Ksp) : QString());
    txtQd->setText(qd);
    txtTadm->setText(qd);
    txtServ->setText(qd);
    return roca.has_value();
}

void frmSuelo::CalRoca(bool listing)
{
    core::Warnings.IndAviso = 1;
    if (!RocaEnCajas())
        avisoSinResultado(MsgSinResultado);
    core::Warnings.close();
    if (listing)
        ListaServicio();
}

void frmSuelo::CalGranular()
{
    const auto g = CalculaGranular(valor(*txtD), valor(*txtB), valor(*txtAsiento), valor(*txtSPT));
    txtTaServ->setText(g ? completo(g->qs) : QString());
}

void frmSuelo::ListaHundimiento()
{
    core::RtfIni(core::normalisedSystem(core::Units.SistUnidades));
    writeListing(soil::ListaHundimiento(controls::Calc.TituloElem, caja(), chkServ->value() == 1, core::Warnings));
}

void frmSuelo::ListaServicio()
{
    core::RtfIni(core::normalisedSystem(core::Units.SistUnidades));
    writeListing(soil::ListaServicio(controls::Calc.TituloElem, caja(), core::Warnings));
}

TextoCaja frmSuelo::caja()
{
    return [this](const char* name) { return control(QString::fromLatin1(name)).get(QStringLiteral("Text")); };
}

// The fragment goes beside the element's data file; a title that cannot
// name a file, or a data file the save that follows cannot replace (one the
// user protected), writes nothing: that save says why.
void frmSuelo::writeListing(const QStringList& lines)
{
    const QString title = txtTitulo->text();
    if (!core::TituloGrabable(title))
        return;
    const QString path = core::RutaListado(*this, title);
    if (path.isEmpty() || !core::DatosReemplazables(core::RutaDatos(*this, title)))
        return;
    platform::writeTextLines(path, lines);
}

} // namespace building::soil
