#include "foundations/MuroSotanoBase.h"

#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/projectfiles/BuildingData.h"
#include "foundations/Artwork.h"
#include "foundations/FoundationCalc.h"
#include "foundations/FoundationParts.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace foundations {

using platform::Control;

namespace {

constexpr double SketchWidth = 6300, SketchHeight = 8550, BoxW = 450, BoxH = 285;

// Storey k = 1..4 of the design: top and bottom of its wall, top of the
// slab over it.
constexpr double WallTop[4] = {5595, 4335, 2730, 1095};
constexpr double WallBottom[4] = {7215, 5655, 4050, 2445};
constexpr double SlabTop[4] = {5595, 3990, 2385, 780};

struct Pic {
    const char* name;
    RectTw r;
    Pieza pieza;
};
const Pic kPlantas[7] = {
    {"Image1", {2460, 5595, 2355, 2205}, Pieza::MuroPlantaPie}, {"Image2", {2460, 4335, 2190, 1320}, Pieza::MuroPlanta},
    {"Image3", {2640, 3990, 2160, 405}, Pieza::Forjado},         {"Image4", {2460, 2730, 2190, 1320}, Pieza::MuroPlanta},
    {"Image5", {2640, 2385, 2160, 405}, Pieza::Forjado},         {"Image6", {2460, 1095, 2190, 1350}, Pieza::MuroPlanta},
    {"Image7", {2640, 780, 2160, 405}, Pieza::Forjado},
};

const char* kAnchor[5] = {"Image1", "Image1", "Image3", "Image5", "Image7"};

RectTw shifted(RectTw r, double dx, double dy)
{
    r.left += dx;
    r.top += dy;
    return r;
}

} // namespace

MuroSotanoBase::MuroSotanoBase(QString name, Disposicion d) : ElementForm(std::move(name)), d_(std::move(d)) {}

QList<Control*> MuroSotanoBase::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

int MuroSotanoBase::NumeroSotanos() const
{
    auto* self = const_cast<MuroSotanoBase*>(this);
    const int i = self->CmbSot->listIndex();
    return i <= 0 ? core::Storeys.NumSotanos : i;
}

void MuroSotanoBase::creaBoceto()
{
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Muro de Hormigón"));
    auto* pic = create(PictMuro, frm);
    pic->setBackColor(platform::RGB(255, 255, 255));
    pic->widget()->setFixedSize(platform::TwipsToPx(SketchWidth), platform::TwipsToPx(SketchHeight));

    boceto_ = SketchModel{};
    auto image = [&](const QString& name, const RectTw& r, Pieza pieza, bool shown = true) {
        auto* img = create<platform::Image>(name, -1, pic);
        img->move(r.left, r.top, r.width, r.height);
        PonDibujo(img, Dibujo(pieza, r.width, r.height));
        img->setVisible(shown);
        boceto_.define(name, r);
        return img;
    };
    for (const Pic& p : kPlantas)
        image(QString::fromLatin1(p.name), shifted(p.r, d_.dx, d_.dy), p.pieza);
    if (d_.dosVuelos) {
        image(QStringLiteral("ImageZ"), {2055, 7215, 1530, 945}, Pieza::ZapataDosVuelos);
        image(QStringLiteral("ImageZd"), {2040, 7215, 1545, 945}, Pieza::ZapataUnVuelo, false);
    } else {
        image(QStringLiteral("ImageZd"), {2445, 7170, 1545, 945}, Pieza::ZapataUnVuelo);
    }
    // The backfill band and the surcharge band with the ground line between.
    auto band = [&](const QString& name, const RectTw& r, long fill) {
        auto* s = create<platform::Shape>(name, -1, pic);
        s->fillStyle = 0;
        s->fillColor = fill;
        s->borderColor = fill;
        s->move(r.left, r.top, r.width, r.height);
        boceto_.define(name, r);
        s->widget()->lower();
    };
    const double x1 = d_.dosVuelos ? 135 : 105, x2 = d_.dosVuelos ? 2580 : 2985, y = d_.dosVuelos ? 825 : 780;
    band(QStringLiteral("Shape1"), d_.dosVuelos ? RectTw{135, 855, 2490, 300} : RectTw{105, 825, 2895, 300},
         platform::RGB(214, 190, 150));
    band(QStringLiteral("Shape2"), d_.dosVuelos ? RectTw{135, 420, 2475, 375} : RectTw{105, 390, 2895, 375},
         platform::RGB(200, 200, 200));
    auto* ground = create<platform::Line>(QStringLiteral("LnTierra"), -1, pic);
    ground->borderColor = platform::RGB(255, 0, 0);
    ground->borderWidth = 2;
    boceto_.defineLine(QStringLiteral("LnTierra"), {x1, y, x2, y});
    image(QStringLiteral("ImgAxil"), d_.dosVuelos ? RectTw{2685, 420, 195, 465} : RectTw{3075, 360, 195, 465},
          Pieza::FlechaAxil);
    if (d_.flechasMto.size() == 2) {
        image(d_.flechasMto[0], {2640, 495, 480, 300}, Pieza::MomentoMas, false);
        image(d_.flechasMto[1], {2595, 510, 465, 300}, Pieza::MomentoMenos, false);
    } else {
        image(d_.flechasMto[0], {3000, 435, 510, 330}, Pieza::MomentoMas, false);
    }
}

void MuroSotanoBase::CreaArmados()
{
    for (int i : {15, 13, 11, 9, 5, 7, 1, 3, 2, 0})
        ArmMuro(i);
    ArmZap(0);
    ArmZap(1);
    for (int i : {4, 6, 8, 10, 12, 14})
        ArmMuro(i);
}

platform::TextBox* MuroSotanoBase::Caja(const QString& name, int index, Control* in, const QString& text)
{
    auto* box = addMember<platform::TextBox>(name, index, in);
    box->setText(text);
    return box;
}

platform::PictureBox* MuroSotanoBase::Panel(const QString& name, const QString& caption)
{
    auto* p = create<platform::PictureBox>(name, -1, Frm1);
    p->setBackColor(platform::RGB(240, 240, 240));
    if (!caption.isEmpty())
        create<platform::Label>(name + QStringLiteral("Titulo"), -1, p)->setCaption(caption);
    return p;
}

platform::TextBox* MuroSotanoBase::CotaMuro(int i)
{
    const int k = i / 3, role = i % 3;
    const char* text[3] = {"30", "260", "30"};
    auto* box = Caja(QStringLiteral("TxCotaMuro"), i, PictMuro, QString::fromLatin1(text[role]));
    double l = 1950, t = WallTop[k] + 200;
    if (role == 1) {
        l = 2900;
        t = (WallTop[k] + WallBottom[k]) / 2 - 140;
        box->lineEdit()->setStyleSheet(QStringLiteral("background: #c8f0c8;"));
    } else if (role == 2) {
        l = 4000;
        t = SlabTop[k] + 60;
    }
    boceto_.define(QStringLiteral("TxCotaMuro(%1)").arg(i), shifted({l, t, BoxW, BoxH}, d_.dx, d_.dy));
    box->move(l + d_.dx, t + d_.dy, BoxW, BoxH);
    return box;
}

controls::UCZapatas* MuroSotanoBase::ArmMuro(int i)
{
    const int k = i / 4, r = i % 4;
    auto* p = addMember<controls::UCZapatas>(QStringLiteral("UCArmMuro"), i, PictMuro);
    p->setPor_metro(true);
    p->setAnchoZap(100);
    p->setNumBarras(r == 0 ? QStringLiteral("6") : QStringLiteral("5"));
    const double l = r < 2 ? 3300 : 4650;
    // The deepest storey's picture holds the slab over it: its upper
    // pickers stand lower, clear of the slab's box.
    const double upper = WallTop[k] + (k == 0 ? 350 : 250);
    const double t = r % 2 == 1 ? upper : (WallTop[k] + WallBottom[k]) / 2 + 150;
    p->move(l + d_.dx, t + d_.dy);
    return p;
}

controls::UCZapatas* MuroSotanoBase::ArmZap(int i)
{
    auto* p = addMember<controls::UCZapatas>(QStringLiteral("UCArmZap"), i, PictMuro);
    if (i == 0) {
        p->setAnchoZap(150);
    } else {
        p->setPor_metro(true);
        p->setAnchoZap(100);
        p->setNumBarras(QStringLiteral("5"));
    }
    p->move(d_.zapX, d_.zapY[i == 0 ? 0 : 1]);
    return p;
}

void MuroSotanoBase::CreaTension(Control* panel)
{
    auto* plastic = addMember<platform::CheckBox>(QStringLiteral("Check2"), -1, panel);
    plastic->setCaption(QStringLiteral("Admitir plastificación de muro"));
    plastic->setValue(1);
    Caja(QStringLiteral("TxtQ"), 2, panel, QStringLiteral("2.5"))->setEnabled(false);
    auto* idem = addMember<platform::CheckBox>(QStringLiteral("Check1"), -1, panel);
    idem->setCaption(QStringLiteral("Idem general"));
    idem->setValue(1);
}

void MuroSotanoBase::CreaCorona(Control* panel)
{
    auto* slab = addMember<platform::CheckBox>(QStringLiteral("CheckFM"), -1, panel);
    slab->setCaption(QStringLiteral("Forjado coronación"));
    slab->setValue(1);
    Caja(QStringLiteral("TxtQ"), 1, panel, QStringLiteral("0"));
    Caja(QStringLiteral("TxtQ"), 0, panel, QStringLiteral("10"));
}

QGridLayout* MuroSotanoBase::Rejilla(Control* panel)
{
    auto* g = new QGridLayout(panel->widget());
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(3);
    g->addWidget(control(panel->name() + QStringLiteral("Titulo")).widget(), 0, 0, 1, 4);
    return g;
}

void MuroSotanoBase::DisponTensionYCorona(Control* tension, Control* corona)
{
    QGridLayout* g = Rejilla(tension);
    g->addWidget(Check2->widget(), 1, 0, 1, 4);
    g->addWidget(TxtQ(2)->widget(), 2, 0);
    g->addWidget(lbST(1)->widget(), 2, 1);
    g->addWidget(lbSI(1)->widget(), 2, 1);
    g->addWidget(Check1->widget(), 2, 2);
    g = Rejilla(corona);
    g->addWidget(CheckFM->widget(), 1, 0, 1, 4);
    g->addWidget(Etiqueta(*this, corona, QStringLiteral("N="))->widget(), 2, 0, Qt::AlignRight);
    g->addWidget(TxtQ(0)->widget(), 2, 1);
    g->addWidget(lbST(0)->widget(), 2, 2);
    g->addWidget(lbSI(0)->widget(), 2, 2);
    g->addWidget(Etiqueta(*this, corona, QStringLiteral("M="))->widget(), 3, 0, Qt::AlignRight);
    g->addWidget(TxtQ(1)->widget(), 3, 1);
    g->addWidget(lbST(2)->widget(), 3, 2);
    g->addWidget(lbSI(2)->widget(), 3, 2);
}

void MuroSotanoBase::disponComun(const QList<QPair<QString, platform::TextBox*>>& resultados, const QStringList& paneles)
{
    auto* g = new QGridLayout(UCframe1->clientWidget());
    g->setContentsMargins(8, 26, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    const std::pair<const char*, platform::ComboBox*> combos[] = {
        {"Nº sótanos", CmbSot},   {"Hormigón", CmbHorm}, {"Acero", CmbAcero},
        {"Control", cmbControl}, {"Recubrimiento (mm.)", CmbRecub},
    };
    int n = 0;
    for (const auto& [label, combo] : combos) {
        g->addWidget(Etiqueta(*this, UCframe1, QString::fromUtf8(label))->widget(), n / 2, (n % 2) * 2);
        combo->widget()->setFixedWidth(96);
        g->addWidget(combo->widget(), n / 2, (n % 2) * 2 + 1);
        ++n;
    }
    // Results in pairs under their heading, so that the top row stays low.
    auto* r = new QGridLayout(UCframe2->clientWidget());
    r->setContentsMargins(8, 26, 8, 8);
    r->setHorizontalSpacing(6);
    r->setVerticalSpacing(4);
    r->addWidget(Etiqueta(*this, UCframe2, QStringLiteral("Coeficientes seguridad:"))->widget(), 0, 0, 1, 4);
    n = 0;
    for (const auto& [label, box] : resultados) {
        box->setLocked(true);
        box->widget()->setFixedWidth(56);
        r->addWidget(Etiqueta(*this, UCframe2, label)->widget(), 1 + n / 2, (n % 2) * 2);
        r->addWidget(box->widget(), 1 + n / 2, (n % 2) * 2 + 1);
        ++n;
    }
    r->setRowStretch(1 + (n + 1) / 2, 1);

    auto* f = new QHBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    f->addWidget(PictMuro->widget(), 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    auto* title = new QHBoxLayout;
    title->addWidget(Etiqueta(*this, Frm1, QStringLiteral("Descripción:"))->widget());
    title->addWidget(txtTitulo->widget(), 1);
    right->addLayout(title);
    for (const QString& p : paneles)
        right->addWidget(control(p).widget());
    for (const char* note : {"Armados por metro", "Cotas y separación en cm.", "*  Esta cota puede tomar valor cero"})
        right->addWidget(Etiqueta(*this, Frm1, QString::fromUtf8(note))->widget());
    right->addStretch(1);
    f->addLayout(right, 1);
}

void MuroSotanoBase::enlazaComun()
{
    EnlazaIdemGeneral(*this, *Check1, *TxtQ(2), [this] { return tensionGeneral(); });
    CmbSot->onClick([this] { CmbSot_Click(); });
    CheckFM->onClick([this] { CheckFM_Click(); });
    TxCotaAncho->onChange([this] { UCArmZap(0)->setAnchoZap(float(Valor(*TxCotaAncho))); });
    TxCotaMuro(0)->onChange([this] { anchoZapata(); });
}

QString MuroSotanoBase::tensionGeneral() { return TensionTerrenoVentana(*this, 2, true); }

void MuroSotanoBase::CmbSot_Click()
{
    trapped(QStringLiteral("CmbSot_Click"), {[this] {
        int n = CmbSot->listIndex();
        if (n < 0)
            return;
        if (n == 0) {
            n = core::Storeys.NumSotanos;
            const int total = core::Storeys.NumPlantas + core::Storeys.NumSotanos;
            for (int j = 1; j <= 4; ++j) {
                const int k = total - j;
                if (k > 0 && k <= core::BuildingData::MaxAlturas)
                    CopiaTexto(*TxCotaMuro(3 * (j - 1) + 1), core::Formato0(double(core::Datos.AltPlanta[std::size_t(k)]) * 100));
            }
        }
        // A project without basements: one storey (an element being read
        // keeps its stored entry and is drawn with one).
        const bool sinSotanos = n == 0;
        restack(sinSotanos ? 1 : n);
        CheckFM_Click();
        if (sinSotanos && !core::Run.LeyendoElem)
            CmbSot->setListIndex(1);
    }});
}

void MuroSotanoBase::restack(int n)
{
    for (int k = 2; k <= 4; ++k) {
        const bool on = n >= k;
        for (int i = 4 * (k - 1); i < 4 * k; ++i)
            UCArmMuro(i)->setVisible(on);
        for (int i = 3 * (k - 1); i < 3 * k; ++i)
            TxCotaMuro(i)->setVisible(on);
        control(QStringLiteral("Image%1").arg(2 * k - 2)).setVisible(on);
        control(QStringLiteral("Image%1").arg(2 * k - 1)).setVisible(on);
        plantaVisible(k, on);
    }
    const QString anchor = QString::fromLatin1(kAnchor[std::clamp(n, 0, 4)]);
    const RectTw a = boceto_.at(anchor);
    const bool top = anchor == QLatin1String("Image7");
    QStringList arrows = d_.flechasMto;
    arrows << QStringLiteral("ImgAxil");
    for (const QString& k : arrows)
        boceto_.setTop(k, a.top - boceto_.at(k).height);
    LineTw ground = boceto_.line(QStringLiteral("LnTierra"));
    ground.y1 = ground.y2 = a.top + 30;
    boceto_.setLine(QStringLiteral("LnTierra"), ground);
    boceto_.setTop(QStringLiteral("Shape1"), a.top + 30);
    boceto_.setTop(QStringLiteral("Shape2"), a.top - 415);
    const double g = top ? 90 : 445, h = top ? 75 : 445;
    const double labelH = boceto_.at(d_.etiquetaSobr).height;
    boceto_.setTop(d_.etiquetaSobr, a.top - g - labelH);
    boceto_.setTop(QStringLiteral("lbSI(%1)").arg(d_.cajaSobr), a.top - g - labelH);
    boceto_.setTop(QStringLiteral("lbST(%1)").arg(d_.cajaSobr), a.top - g - labelH);
    const QString box = QStringLiteral("TxtQ(%1)").arg(d_.cajaSobr);
    boceto_.setTop(box, a.top - h - boceto_.at(box).height);
    ApplySketch(*this, boceto_);
}

void MuroSotanoBase::CheckFM_Click()
{
    const int n = NumeroSotanos();
    CheckFM->setEnabled(n != 1);
    const bool v = CheckFM->value() == 1;
    if (n >= 2 && n <= 4) {
        control(QStringLiteral("Image%1").arg(2 * n - 1)).setVisible(v);
        TxCotaMuro(3 * (n - 1) + 2)->setVisible(v);
    }
    trasCheckFM(n);
}

void MuroSotanoBase::anchoZapata()
{
    double vuelos = 0;
    std::vector<Control*> toes = members(QStringLiteral("TxVuelo"));
    if (Control* single = find(QStringLiteral("TxVuelo")))
        toes.push_back(single);
    for (Control* c : toes)
        vuelos += Valor(*static_cast<platform::TextBox*>(c));
    CopiaTexto(*TxCotaAncho, AnchoZapata(Valor(*TxCotaMuro(0)), vuelos));
}

void MuroSotanoBase::derivaMateriales()
{
    // The wall check takes these; in this edition it only starts its warnings.
    (void)DerivaMateriales(CmbHorm->listIndex(), CmbAcero->listIndex(), cmbControl->listIndex(), CmbRecub->text(),
                           core::Datos);
}

} // namespace foundations
