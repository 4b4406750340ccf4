#include "foundations/frmMuroAnclado.h"

#include "core/RunState.h"
#include "core/Subrut.h"
#include "foundations/Artwork.h"
#include "foundations/FoundationParts.h"
#include "foundations/PresetSuelo.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace foundations {

using platform::Control;

namespace {

MuroSotanoBase::Disposicion disposicion()
{
    MuroSotanoBase::Disposicion d;
    d.dx = 405;
    d.dy = -45;
    d.dosVuelos = false;
    d.etiquetaSobr = QStringLiteral("lblControl(0)");
    d.cajaSobr = 8;
    d.flechasMto = {QStringLiteral("ImgMto")};
    d.zapX = 150;
    d.zapY[0] = 7980;
    d.zapY[1] = 8260;
    return d;
}

QString arr(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// Anchor frames from storey 1 up, and the anchor pictures of storeys 1..4.
constexpr double FrameTop[4] = {6885, 5325, 3735, 2085};
const char* const kAnclaje[4] = {"Image11", "Image10", "Image9", "Image8"};
const RectTw kAnclajeRect[4] = {{585, 6360, 2880, 495}, {585, 4800, 2880, 495}, {600, 3210, 2880, 495},
                                {600, 1560, 2880, 495}};

} // namespace

const QStringList& frmMuroAnclado::OrdenControles()
{
    static const QStringList order = [] {
        QStringList o{"TxtQ(4)", "txtAng(0)", "txtSep(0)", "txtSep(1)", "txtAng(1)", "TxtQ(5)",
                      "txtSep(2)", "txtAng(2)", "TxtQ(6)", "txtSep(3)", "txtAng(3)", "TxtQ(7)",
                      "Check2", "TxtQ(2)", "Check1", "TxtQ(3)", "TxtAngulo", "TxtDensidad", "CmbTalud",
                      "optEmpuje(0)", "optEmpuje(1)", "cmbTerz", "CheckFM", "TxtQ(1)", "TxtQ(0)", "TxtQ(8)",
                      "txtTitulo", "TxCotaAlto"};
        for (int i = 0; i <= 11; ++i)
            o << arr("TxCotaMuro", i);
        for (int i : {15, 13, 11, 9, 5, 7, 1, 3, 2, 0})
            o << arr("UCArmMuro", i);
        o << "UCArmZap(0)" << "UCArmZap(1)";
        for (int i : {4, 6, 8, 10, 12, 14})
            o << arr("UCArmMuro", i);
        o << "TxCotaAncho" << "TxVuelo" << "CmbSot" << "CmbRecub" << "cmbControl" << "CmbAcero" << "CmbHorm"
          << "TxtRes1(3)" << "TxtRes1(0)" << "TxtRes1(1)" << "TxtRes1(2)";
        return o;
    }();
    return order;
}

frmMuroAnclado::frmMuroAnclado() : MuroSotanoBase(QStringLiteral("frmMuroAnclado"), disposicion()) {}

void frmMuroAnclado::buildControls()
{
    setCaption(QStringLiteral("Muro Anclado"));
    bloqueados_.clear();
    creaBoceto();
    Control* pic = PictMuro;
    for (int k = 0; k < 4; ++k) {
        auto* img = create<platform::Image>(QString::fromLatin1(kAnclaje[k]), -1, pic);
        const RectTw& r = kAnclajeRect[k];
        img->move(r.left, r.top, r.width, r.height);
        PonDibujo(img, Dibujo(Pieza::Anclaje, r.width, r.height));
        img->setVisible(k == 0);
        img->widget()->lower();
        auto* f = create(frmAnclaje, k, pic);
        f->setBackColor(platform::RGB(250, 246, 232));
        f->move(0, FrameTop[k], 1635, 1050);
    }
    auto* suelo = Panel(QStringLiteral("Frame4"), QStringLiteral("Datos del terreno"));
    auto* hipotesis = Panel(QStringLiteral("Frame6"), QStringLiteral("Hipótesis de cálculo"));
    auto* tension = Panel(QStringLiteral("Frame2"), QStringLiteral("Tensión admisible terreno"));
    auto* corona = Panel(QStringLiteral("Frame1"), QStringLiteral("Cargas coronación por metro"));

    // Anchors of storey k: force, angle, spacing in the frame's rows.
    auto anchor = [&](const char* kind, int k) {
        const QString name = QString::fromLatin1(kind);
        const int row = name == QLatin1String("TxtQ") ? 0 : name == QLatin1String("txtAng") ? 1 : 2;
        const char* text[3] = {"40", "25", "300"};
        const int index = row == 0 ? k + 4 : k;
        auto* box = Caja(name, index, frmAnclaje(k), QString::fromLatin1(text[row]));
        box->move(990, 45 + 320 * row, 420, 285);
    };

    // The stored controls, in the window's control order.
    anchor("TxtQ", 0);
    anchor("txtAng", 0);
    anchor("txtSep", 0);
    for (int k = 1; k <= 3; ++k) {
        anchor("txtSep", k);
        anchor("txtAng", k);
        anchor("TxtQ", k);
    }
    CreaTension(tension);
    Caja(QStringLiteral("TxtQ"), 3, suelo, QStringLiteral("1.00"));
    create(TxtAngulo, suelo)->setText(QStringLiteral("30"));
    create(TxtDensidad, suelo)->setText(QStringLiteral("1800"));
    create(CmbTalud, suelo);
    create(optEmpuje, 0, hipotesis)->setCaption(QStringLiteral("Empuje en reposo"));
    create(optEmpuje, 1, hipotesis)->setCaption(QStringLiteral("Empuje de Terzagui-Peck"));
    optEmpuje(1)->setValue(true);
    create(cmbTerz, hipotesis);
    CreaCorona(corona);
    Caja(QStringLiteral("TxtQ"), 8, pic, QStringLiteral("0.3"));
    boceto_.define(QStringLiteral("TxtQ(8)"), {1095, 480, 420, 225});
    create(txtTitulo, Frm1)->setText(QStringLiteral("Muro Anclado 01"));
    Caja(QStringLiteral("TxCotaAlto"), -1, pic, QStringLiteral("50"))->move(4050, 7650, 450, 285);
    for (int i = 0; i <= 11; ++i)
        CotaMuro(i);
    CreaArmados();
    Caja(QStringLiteral("TxCotaAncho"), -1, pic, QStringLiteral("90"))->setLocked(true);
    TxCotaAncho->move(2900, 8180, 450, 285);
    create(TxVuelo, pic)->setText(QStringLiteral("60"));
    TxVuelo->move(4050, 7250, 450, 285);
    create(CmbSot, UCframe1);
    create(CmbRecub, UCframe1);
    create(cmbControl, UCframe1);
    create(CmbAcero, UCframe1);
    create(CmbHorm, UCframe1);
    for (int i : {3, 0, 1, 2})
        create(TxtRes1, i, UCframe2);

    for (const QString& item : ItemsSuelo())
        CmbTalud->addItem(item);
    for (const char* item : {"Arenas", "Arcillas plásticas: Base firme", "Arcillas plásticas: Base blanda",
                             "Arcillas fisuradas"})
        cmbTerz->addItem(QString::fromUtf8(item));
    for (const char* item : {"Idem gral.", "1", "2", "3", "4"})
        CmbSot->addItem(QString::fromLatin1(item));
    LlenaCombosCimentacion(*this);

    // Labels and units.
    const char* anchorLabels[3] = {"Tensión", "Ángulo", "Separación"};
    for (int k = 0; k < 4; ++k)
        for (int row = 0; row < 3; ++row)
            Etiqueta(*this, frmAnclaje(k), QString::fromUtf8(anchorLabels[row]), 30, 75 + 320 * row, 960);
    auto* sobr = addMember<platform::Label>(QStringLiteral("lblControl"), 0, pic);
    sobr->setCaption(QStringLiteral("Sobrecarga"));
    sobr->widget()->setStyleSheet(QStringLiteral("font-size: 7pt;"));
    boceto_.define(QStringLiteral("lblControl(0)"), {150, 480, 900, 195});
    UnitLabels(*this, 0, corona, QStringLiteral("t."), QStringLiteral("kN"), QStringLiteral("10"));
    UnitLabels(*this, 1, tension, QStringLiteral("Kg/cm2"), QStringLiteral("N/mm2"), QStringLiteral("10"));
    UnitLabels(*this, 2, corona, QStringLiteral("m·t"), QStringLiteral("m·kN"), QStringLiteral("0.1"));
    UnitLabels(*this, 3, suelo, QStringLiteral("t/m2"), QStringLiteral("kN/m2"), QStringLiteral("10"));
    for (int k = 0; k < 4; ++k) {
        UnitLabels(*this, 4 + k, frmAnclaje(k), QStringLiteral("t."), QStringLiteral("kN"), QStringLiteral("10"));
        lbST(4 + k)->move(1430, 75, 205, 240);
        lbSI(4 + k)->move(1430, 75, 205, 240);
        Etiqueta(*this, frmAnclaje(k), QStringLiteral("º"), 1430, 395, 200);
        Etiqueta(*this, frmAnclaje(k), QStringLiteral("H"), 1430, 715, 200);
    }
    UnitLabels(*this, 8, pic, QStringLiteral("t/m2"), QStringLiteral("kN/m2"), QStringLiteral("10"));
    boceto_.define(QStringLiteral("lbST(8)"), {1560, 495, 450, 210});
    boceto_.define(QStringLiteral("lbSI(8)"), {1560, 495, 450, 210});
    Etiqueta(*this, pic, QStringLiteral("*"), 4520, 7280, 120);
    auto* sep = create(UCsep, Frm1);
    sep->setCaption(QStringLiteral("Esquema muro"));

    auto* g = Rejilla(suelo);
    g->addWidget(Etiqueta(*this, suelo, QStringLiteral("Cohesión"))->widget(), 1, 0);
    g->addWidget(TxtQ(3)->widget(), 1, 1);
    g->addWidget(lbST(3)->widget(), 1, 2);
    g->addWidget(lbSI(3)->widget(), 1, 2);
    g->addWidget(Etiqueta(*this, suelo, QStringLiteral("Angulo rozamiento interno (º)"))->widget(), 2, 0);
    g->addWidget(TxtAngulo->widget(), 2, 1);
    g->addWidget(Etiqueta(*this, suelo, QStringLiteral("Densidad (Kg/m3)"))->widget(), 3, 0);
    g->addWidget(TxtDensidad->widget(), 3, 1);
    g->addWidget(CmbTalud->widget(), 4, 0, 1, 3);
    g = Rejilla(hipotesis);
    g->addWidget(optEmpuje(0)->widget(), 1, 0);
    g->addWidget(optEmpuje(1)->widget(), 2, 0);
    g->addWidget(cmbTerz->widget(), 3, 0, 1, 2);
    auto* info = create(ucOK2, hipotesis);
    info->setCaption(QStringLiteral("Información empujes"));
    info->widget()->setFixedSize(150, 24);
    g->addWidget(info->widget(), 1, 1);
    DisponTensionYCorona(tension, corona);
    sep->widget()->setFixedSize(120, 24);
    disponComun({{QStringLiteral("Anclajes"), TxtRes1(3)}, {QStringLiteral("Muro"), TxtRes1(0)},
                 {QStringLiteral("Terreno"), TxtRes1(1)}, {QStringLiteral("Zapata"), TxtRes1(2)}},
                {QStringLiteral("Frame4"), QStringLiteral("Frame6"), QStringLiteral("Frame2"), QStringLiteral("Frame1"),
                 QStringLiteral("UCsep")});
    creaPaneles();

    enlazaComun();
    CmbTalud->onClick([this] { PresetSuelo(*this, *TxtQ(3)); });
    for (int i = 0; i <= 1; ++i)
        optEmpuje(i)->onClick([this, i] { cmbTerz->setVisible(i == 1); });
    TxVuelo->onChange([this] { anchoZapata(); });
    for (int i = 0; i <= 8; ++i)
        TxtQ(i)->onChange([this] { TxtQ_Change(); });
    ucOK2->onClick([this] { AbrePanel(*UCSuelo); });
    UCOK1->onClick([this] { CierraPanel(*UCSuelo); });
    UCsep->onClick([this] { AbrePanel(*UCfrSep); });
    UCOK3->onClick([this] { CierraPanel(*UCfrSep); });
}

void frmMuroAnclado::creaPaneles()
{
    auto panel = [&](Ctl<controls::UCframe>& handle, const QString& caption, Pieza pieza, Ctl<controls::UCButton>& ok,
                     const QStringList& captions) {
        auto* p = create(handle);
        p->setCaption(caption);
        p->frame()->setBorderStyle(12);
        p->move(0, 0, 6600, 4200);
        auto* img = create<platform::Image>(handle.name() + QStringLiteral("Dibujo"), -1, p);
        img->move(150, 450, 6300, 3000);
        PonDibujo(img, Dibujo(pieza, 6300, 3000));
        int n = 0;
        for (const QString& c : captions) {
            auto* lb = Etiqueta(*this, p, c, 200 + 2100 * (n % 3), 3450 + 260 * (n / 3), 2050);
            if (c == QLatin1String("Anclajes"))
                lb->setForeColor(platform::RGB(255, 0, 0));
            ++n;
        }
        auto* b = create(ok, p);
        b->setCaption(QStringLiteral("Salir"));
        b->move(5400, 60, 1000, 330);
        p->setVisible(false);
    };
    panel(UCSuelo, QStringLiteral("Definición de empujes"), Pieza::EmpujesInfo, UCOK1,
          {QStringLiteral("Hipótesis de empuje en Reposo"), QStringLiteral("Hipótesis de Terzagui-Peck"),
           QStringLiteral("Arcillas fisuradas"), QStringLiteral("Arcillas plásticas"), QStringLiteral("Arenas"),
           QStringLiteral("Anclajes"), QStringLiteral("Anclajes"), QStringLiteral("Base firme: m= 1"),
           QStringLiteral("Base blanda: m = 0,4")});
    panel(UCfrSep, QStringLiteral("Esquema muro"), Pieza::EsquemaMuro, UCOK3, {QStringLiteral("H"), QStringLiteral("V")});
}

void frmMuroAnclado::comboDefaults()
{
    CmbRecub->setListIndex(7);
    TxtQ(2)->setText(TensionTerrenoTexto(true));
}

void frmMuroAnclado::ownDefaults()
{
    // The load boxes in the general number format of the system.
    core::LeyendoGuard rewriting;
    for (int i = 0; i <= 8; ++i)
        TxtQ(i)->setText(platform::generalNumber(Valor(*TxtQ(i))));
}

QString frmMuroAnclado::tensionGeneral()
{
    QString texto = MuroSotanoBase::tensionGeneral();
    return platform::generalNumber(core::ValPunto(texto));
}

void frmMuroAnclado::plantaVisible(int storey, bool on)
{
    if (storey >= 2 && storey <= 4)
        control(QString::fromLatin1(kAnclaje[storey - 1])).setVisible(on);
}

void frmMuroAnclado::trasCheckFM(int n)
{
    // An element being read in a project without basements keeps its
    // "Idem gral." and is drawn with one storey.
    const int shown = n == 0 && core::Run.LeyendoElem ? 1 : n;
    for (int k = 0; k < 4; ++k)
        frmAnclaje(k)->setVisible(k < shown);
}

void frmMuroAnclado::TxtQ_Change()
{
    ImgAxil->setVisible(Valor(*TxtQ(0)) != 0);
    ImgMto->setVisible(Valor(*TxtQ(1)) != 0);
}

void frmMuroAnclado::AbrePanel(controls::UCframe& panel)
{
    QWidget* win = window();
    const double h = platform::PxToTwips(win->frameGeometry().height());
    const double w = platform::PxToTwips(win->frameGeometry().width());
    panel.move((w - panel.width()) / 2, (h - panel.height()) / 2);
    if (bloqueados_.empty()) {
        Control* left[] = {&control(QStringLiteral("UCframeRecDat")), CmdCalcular, Listado1, UCBhelp, CmdSalir,
                           UCframe1, UCframe2, Frm1};
        for (Control* c : left) {
            bloqueados_.push_back({c, c->enabled()});
            c->setEnabled(false);
        }
    }
    panel.setVisible(true);
    panel.widget()->raise();
}

void frmMuroAnclado::CierraPanel(controls::UCframe& panel)
{
    panel.setVisible(false);
    if (UCSuelo->visible() || UCfrSep->visible())
        return;
    for (auto& [c, on] : bloqueados_)
        c->setEnabled(on);
    bloqueados_.clear();
}

} // namespace foundations
