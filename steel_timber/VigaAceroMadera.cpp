#include "steel_timber/VigaAceroMadera.h"

#include "building/common/ConcreteInputs.h"
#include "building/common/BoxValue.h"
#include "controls/elementframe/CalcData.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Storeys.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace steel_timber {

using platform::Control;
using namespace controls::alzado;

namespace {

// The elevation picture, twips.
constexpr double PictureWidth = 9500, PictureHeight = 3900;

} // namespace

QString LetraCategoriaDatos(int storey)
{
    const core::BuildingData& d = core::Datos;
    const int storeys = core::Storeys.NumPlantas;
    if (storey < 0)
        return {};
    if (storey <= storeys)
        return storey <= core::BuildingData::MaxPlantas ? d.CatUsoP[size_t(storey)] : QString();
    const int j = storey - storeys;
    return j <= core::BuildingData::MaxSotanos ? d.CatUsoS[size_t(j)] : QString();
}

VigaAceroMadera::VigaAceroMadera(QString name, QString caption, QString frameCaption)
    : ElementForm(std::move(name)), caption_(std::move(caption)), frameCaption_(std::move(frameCaption))
{
}

void VigaAceroMadera::creaMarcos(bool apoyos)
{
    setCaption(caption_);
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(frameCaption_);
    auto* pct = create(PctViga, frm);
    pct->setBackColor(White);
    pct->widget()->setFixedSize(platform::TwipsToPx(PictureWidth), platform::TwipsToPx(PictureHeight));
    controls::AlzadoOpciones elevation;
    elevation.apoyosSimples = apoyos;
    controls::CreaAlzadoViga(*this, *pct, elevation);

    const char* st[] = {"t/m", "ton", "ton"};
    const char* si[] = {"kN/m", "kN", "kN"};
    for (int i = 0; i < 3; ++i) {
        Control* in = i == 2 ? static_cast<Control*>(UCframe2) : frm;
        create(lbST, i, in)->setCaption(QString::fromLatin1(st[i]));
        create(lbSI, i, in)->setCaption(QString::fromLatin1(si[i]));
        lbSI(i)->setVisible(false);
    }
    for (int i = 0; i <= 6; ++i) {
        create(LbQSI, i, frm)->setCaption(QStringLiteral("10"));
        LbQSI(i)->setVisible(false);
    }
}

void VigaAceroMadera::creaCota(int i)
{
    static const char* const texts[] = {"1.10", " 5.50", " 2.00", " 2.00", "1.10"};
    create(TxCota, i, PctViga)->setText(QString::fromLatin1(texts[i]));
}

void VigaAceroMadera::creaCarga(int i, const char* text)
{
    // The point loads stand in their small pictures: P1, P2 at the segment
    // ends, P at the tip of each cantilever.
    Control* in = PctViga;
    if (i == 0)
        in = PtP(2);
    else if (i == 4)
        in = PtP(3);
    else if (i == 5)
        in = PtP(1);
    else if (i == 6)
        in = PtP(4);
    create(TxtQ, i, in)->setText(QString::fromLatin1(text));
}

void VigaAceroMadera::creaExtremos(const QString& nombreDer)
{
    create(ChPilIzq, PctViga);
    create<platform::CheckBox>(nombreDer, -1, PctViga);
    create(ChVigIzq, PctViga);
    create(ChVigDer, PctViga);
}

void VigaAceroMadera::creaResultados()
{
    for (auto* res : {&TxtRes1, &TxtRes2, &TxtRes3, &TxtRes4})
        create(*res, UCframe2);
}

void VigaAceroMadera::terminaAlzado()
{
    for (Control* c : controls())
        controls::ColocaEnAlzado(*c);
    for (const char* t : {"1", "2", "3"})
        CmTramos->addItem(QString::fromLatin1(t));
    for (const QString& s : building::ListaParticion())
        cmbPart->addItem(s);

    // Design state: a column over each support, a beam beyond each end.
    for (auto* c : {ChPilIzq.get(), ChPilDer.get(), ChVigIzq.get(), ChVigDer.get()})
        c->setValue(1);
    ChPilIzq->setCaption(QStringLiteral("pilar"));
    ChPilDer->setCaption(QStringLiteral("pilar"));
    for (auto* c : {ChVigIzq.get(), ChVigDer.get()})
        c->setToolTipText(QStringLiteral("Viga contigua / voladizo / extremo libre"));
    controls::AlzadoDiseno(*this);
}

void VigaAceroMadera::colocaDatos(const QList<QPair<QString, QList<QWidget*>>>& rows)
{
    auto* g = new QGridLayout(UCframe1->clientWidget());
    g->setContentsMargins(8, 26, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    int r = 0;
    for (const auto& [text, widgets] : rows) {
        auto* lb = create<platform::Label>(QStringLiteral("EtDatos"), r, UCframe1);
        lb->setCaption(text);
        g->addWidget(lb->widget(), r, 0);
        int col = 1;
        for (QWidget* w : widgets)
            g->addWidget(w, r, col++);
        ++r;
    }
    g->setRowStretch(r, 1);
}

void VigaAceroMadera::colocaMarcos(QLayout* debajo)
{
    auto label = [this](const QString& name, int i, const char* text, Control* in) {
        auto* lb = create<platform::Label>(name, i, in);
        lb->setCaption(QString::fromUtf8(text));
        return lb->widget();
    };

    // "Coeficientes seguridad:" with the four result boxes.
    auto* r = new QGridLayout(UCframe2->clientWidget());
    r->setContentsMargins(8, 26, 8, 8);
    r->setVerticalSpacing(3);
    r->addWidget(label(QStringLiteral("EtResultados"), 0, "Coeficientes seguridad:", UCframe2), 0, 0, 1, 3);
    const char* names[] = {"Flector", "Corte", "Flecha act.", "Cumple"};
    platform::TextBox* res[] = {TxtRes1, TxtRes2, TxtRes3, TxtRes4};
    for (int i = 0; i < 4; ++i) {
        r->addWidget(label(QStringLiteral("EtResultados"), i + 1, names[i], UCframe2), i + 1, 0);
        res[i]->widget()->setFixedWidth(70);
        res[i]->setLocked(true);
        r->addWidget(res[i]->widget(), i + 1, 1);
    }
    auto* shear = new QHBoxLayout;
    shear->addWidget(lbST(2)->widget());
    shear->addWidget(lbSI(2)->widget());
    r->addLayout(shear, 2, 2);

    // The data frame: title, note on the loads, the elevation, the window's row.
    auto* f = new QVBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    f->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->addWidget(label(QStringLiteral("EtViga"), 0, "Descripción:", Frm1));
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    auto* note = new QHBoxLayout;
    note->addWidget(label(QStringLiteral("EtViga"), 1, "Cargas totales (con.+sobr.) sin mayorar en", Frm1));
    note->addWidget(lbST(0)->widget());
    note->addWidget(lbSI(0)->widget());
    note->addWidget(label(QStringLiteral("EtViga"), 2, ", cargas puntuales en", Frm1));
    note->addWidget(lbST(1)->widget());
    note->addWidget(lbSI(1)->widget());
    note->addStretch(1);
    f->addLayout(note);
    f->addWidget(PctViga->widget(), 0, Qt::AlignLeft);
    if (debajo)
        f->addLayout(debajo);
    f->addStretch(1);
}

void VigaAceroMadera::conectaAlzado()
{
    ChPilIzq->onClick([this] { controls::ColumnaEncima_Click(*this, true); });
    ChPilDer->onClick([this] { controls::ColumnaEncima_Click(*this, false); });
    ChVigIzq->onClick([this] { izq_.Click(true); });
    ChVigDer->onClick([this] { der_.Click(true); });
    for (auto* box : TxCota.members()) {
        const int i = box->index();
        box->onValueEntered([this, i] { diagram_.TxCota_Change(i); });
    }
    for (auto* box : TxtQ.members()) {
        const int i = box->index();
        box->onChange([this, i] { diagram_.TxtQ_Change(i); });
    }
    CmTramos->onClick([this] { diagram_.CmTramos_Click(); });
    CmbPlanta->onClick([this] { CmbPlanta_Click(); });
}

void VigaAceroMadera::nuevaVentana()
{
    diagram_.reset();
    izq_.reset();
    der_.reset();
}

void VigaAceroMadera::formatea()
{
    core::LeyendoGuard reformatting;
    for (int i = 1; i <= 6; ++i)
        TxtQ(i)->setText(platform::generalNumber(building::ValorCaja(*TxtQ(i))));
    for (int i = 1; i <= 4; ++i)
        TxCota(i)->setText(core::Formato2(building::ValorCaja(*TxCota(i))));
}

void VigaAceroMadera::primerasEntradas(std::initializer_list<platform::ComboBox*> combos)
{
    for (platform::ComboBox* c : combos)
        if (c->listCount() > 0)
            c->setListIndex(0);
    if (CmbPlanta->listCount() > 0)
        CmbPlanta->setListIndex(0);
}

void VigaAceroMadera::afterPick() { diagram_.CmTramos_Click(); }

void VigaAceroMadera::CmbPlanta_Click()
{
    const int k = CmbPlanta->listIndex();
    if (!controls::ReglasPlantaViga(*this, k) || core::Run.LeyendoElem)
        return;
    const QString letter = LetraCategoriaDatos(k);
    controls::Calc.CatUsoPlanta = letter;
    ponCategoria(letter);
}

void VigaAceroMadera::guardaViga()
{
    controls::CalculationData& c = controls::Calc;
    c.TituloElem = txtTitulo->text();
    building::GuardaCargas(building::LeeCargasPlanta(CmbPlanta->listIndex(), false), c);
    c.LuzElem = float(building::ValorCaja(*TxCota(1)));
    c.LuzElem2 = float(building::ValorCaja(*TxCota(2)));
    c.LuzElem3 = float(building::ValorCaja(*TxCota(3)));
}

} // namespace steel_timber
