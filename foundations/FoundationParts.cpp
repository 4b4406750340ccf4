#include "foundations/FoundationParts.h"

#include "controls/elementframe/CalcData.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/elementframe/ResultsFollow.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Units.h"
#include "foundations/FoundationCalc.h"
#include "foundations/PresetSuelo.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QGridLayout>
#include <QLineEdit>

namespace foundations {

using platform::Control;

void LlenaCombosCimentacion(platform::Form& form)
{
    auto fill = [&form](const char* name, const QStringList& items) {
        if (auto* c = dynamic_cast<platform::ComboBox*>(form.find(QString::fromLatin1(name))))
            for (const QString& item : items)
                c->addItem(item);
    };
    QStringList recub, horm{QStringLiteral("Idem gral.")};
    for (int mm = 15; mm <= 70; mm += 5)
        recub << QString::number(mm);
    for (int grade = 10; grade <= 50; grade += 5)
        horm << QStringLiteral("HA-%1").arg(grade);
    fill("CmbRecub", recub);
    fill("CmbHorm", horm);
    fill("CmbAcero", {QStringLiteral("Idem gral."), QStringLiteral("B-400-S"), QStringLiteral("B-500-S")});
    fill("cmbControl", {QStringLiteral("Idem gral."), QStringLiteral("Reducido"), QStringLiteral("Normal"),
                        QStringLiteral("Intenso")});
}

void HormigonesSiete(platform::ComboBox& combo)
{
    combo.clear();
    combo.addItem(QStringLiteral("Idem gral."));
    for (int grade = 25; grade <= 50; grade += 5)
        combo.addItem(QStringLiteral("HA-%1").arg(grade));
}

namespace {
const char* const kCombosZapata[4][2] = {
    {"CmbRecub", "Recubrimiento (mm.)"}, {"CmbHorm", "Hormigón"}, {"CmbAcero", "Acero"}, {"cmbControl", "Control"}};
}

void CreaCombosZapata(platform::Form& form, Control* frame)
{
    auto& element = static_cast<controls::ElementForm&>(form);
    for (const auto& c : kCombosZapata)
        element.addMember<platform::ComboBox>(QString::fromLatin1(c[0]), -1, frame);
    LlenaCombosCimentacion(form);
}

void DisponCombosZapata(platform::Form& form, Control* frame)
{
    std::vector<std::pair<QString, Control*>> rows;
    for (const auto& c : kCombosZapata)
        rows.push_back({QString::fromUtf8(c[1]), form.find(QString::fromLatin1(c[0]))});
    DisponMateriales(frame, rows);
}

QString TensionTerrenoTexto(bool conPunto)
{
    const double kgcm2 = double(core::Datos.TensAdmTerreno) / 10.0;
    return conPunto ? core::FormatoPunto2(kgcm2) : core::Formato2(kgcm2);
}

QString TensionTerrenoVentana(platform::Form& form, int k, bool conPunto)
{
    const QString texto = TensionTerrenoTexto(conPunto);
    if (core::normalisedSystem(core::Units.SistUnidades) == 1)
        return texto;
    QString factor = form.control(QStringLiteral("LbQSI"), k).get(QStringLiteral("Caption"));
    return core::rescaledLoad(texto, core::ValPunto(factor));
}

void EnlazaIdemGeneral(controls::ElementForm& form, platform::CheckBox& idem, platform::TextBox& box,
                       const std::function<QString()>& general)
{
    platform::CheckBox* check = &idem;
    platform::TextBox* target = &box;
    idem.onClick([check, target] { target->setEnabled(check->value() != 1); });
    // Ticked again by the user, the box shows the project's stress once more.
    controls::ResultsFollow(form).add({&idem}, [check, target, general] {
        if (check->value() == 1)
            target->setText(general());
    });
}

void DisponTensionZapata(platform::Form& form, Control* panel, platform::TextBox& box)
{
    auto* s = new QGridLayout(panel->widget());
    s->addWidget(form.control(QStringLiteral("lbTens")).widget(), 0, 0, 1, 3);
    box.widget()->setFixedWidth(70);
    s->addWidget(box.widget(), 1, 0);
    s->addWidget(form.control(QStringLiteral("lbST"), 1).widget(), 1, 1);
    s->addWidget(form.control(QStringLiteral("lbSI"), 1).widget(), 1, 1);
    s->addWidget(form.control(QStringLiteral("Check1")).widget(), 1, 2);
}

void PresetSuelo(platform::Form& form, platform::TextBox& cohesion)
{
    if (core::Run.LeyendoElem)
        return;
    auto* list = dynamic_cast<platform::ComboBox*>(form.find(QStringLiteral("CmbTalud")));
    if (!list)
        return;
    const auto textos = TextosSuelo(list->listIndex(), core::normalisedSystem(core::Units.SistUnidades) == 1);
    if (!textos)
        return;
    if (auto* d = dynamic_cast<platform::TextBox*>(form.find(QStringLiteral("TxtDensidad"))))
        d->setText(textos->densidad);
    cohesion.setText(textos->cohesion);
    if (auto* a = dynamic_cast<platform::TextBox*>(form.find(QStringLiteral("TxtAngulo"))))
        a->setText(textos->angulo);
}

namespace {

Control* byKey(platform::Form& form, const QString& key)
{
    const qsizetype open = key.indexOf(u'(');
    if (open < 0)
        return form.find(key);
    const int index = key.mid(open + 1, key.size() - open - 2).toInt();
    return form.find(key.left(open), index);
}

} // namespace

void ApplySketch(platform::Form& form, const SketchModel& model)
{
    for (const QString& key : model.rectKeys())
        if (Control* c = byKey(form, key)) {
            const RectTw& r = model.at(key);
            c->move(r.left, r.top, r.width, r.height);
        }
    for (const QString& key : model.lineKeys())
        if (auto* l = dynamic_cast<platform::Line*>(byKey(form, key))) {
            const LineTw& p = model.line(key);
            l->setPoints(p.x1, p.y1, p.x2, p.y2);
        }
}

void EnlazaRozamiento(platform::TextBox& angulo, platform::TextBox& delta,
                      const std::vector<platform::OptionButton*>& opciones)
{
    auto recalcula = [&angulo, &delta](int opcion) {
        if (core::Run.LeyendoElem)
            return;
        if (auto d = AnguloDelta(angulo.text(), opcion))
            delta.setText(*d);
    };
    for (int i = 0; i < int(opciones.size()); ++i)
        opciones[std::size_t(i)]->onClick([&delta, recalcula, i] {
            delta.setEnabled(i == 2);
            recalcula(i);
        });
    angulo.onChange([opciones, recalcula] {
        for (int i = 0; i < int(opciones.size()); ++i)
            if (opciones[std::size_t(i)]->value())
                recalcula(i);
    });
}

void GuardaMaterialesMuro(platform::Form& form)
{
    auto index = [&form](const char* name) {
        auto* c = dynamic_cast<platform::ComboBox*>(form.find(QString::fromLatin1(name)));
        return c ? c->listIndex() : 0;
    };
    auto* recub = dynamic_cast<platform::ComboBox*>(form.find(QStringLiteral("CmbRecub")));
    const MaterialesMuro m =
        DerivaMateriales(index("CmbHorm"), index("CmbAcero"), index("cmbControl"), recub ? recub->text() : QString(),
                         core::Datos);
    controls::CalculationData& c = controls::Calc;
    c.Fck = m.Fck;
    c.Fyk = m.Fyk;
    c.GammaG = float(m.GammaG);
    c.GammaQ = float(m.GammaQ);
    c.GammaC = m.GammaC;
    c.GammaS = m.GammaS;
    c.Fcd = m.Fcd;
    c.Fyd = m.Fyd;
    c.Recubrimiento = m.Recubrimiento;
}

double Valor(const platform::TextBox& box)
{
    QString text = box.text();
    return core::ValPunto(text);
}

void CopiaTexto(platform::TextBox& box, const QString& text)
{
    if (!core::Run.LeyendoElem)
        box.setText(text);
}

platform::Label* Etiqueta(platform::Form& form, Control* in, const QString& text, double l, double t, double w,
                          double h)
{
    auto& element = static_cast<controls::ElementForm&>(form);
    int n = 0;
    while (form.find(QStringLiteral("Etiqueta"), n))
        ++n;
    auto* lb = element.addMember<platform::Label>(QStringLiteral("Etiqueta"), n, in);
    lb->setCaption(text);
    if (l >= 0)
        lb->move(l, t, w, h);
    return lb;
}

void UnitLabels(platform::Form& form, int i, Control* in, const QString& st, const QString& si, const QString& factor)
{
    auto& element = static_cast<controls::ElementForm&>(form);
    element.addMember<platform::Label>(QStringLiteral("lbST"), i, in)->setCaption(st);
    auto* lbsi = element.addMember<platform::Label>(QStringLiteral("lbSI"), i, in);
    lbsi->setCaption(si);
    lbsi->setVisible(false);
    if (!factor.isEmpty()) {
        auto* f = element.addMember<platform::Label>(QStringLiteral("LbQSI"), i, in);
        f->setCaption(factor);
        f->setVisible(false);
    }
}

namespace {

QGridLayout* grid(Control* frame)
{
    auto* g = new QGridLayout(frame->clientWidget());
    g->setContentsMargins(8, 26, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    return g;
}

void addRows(QGridLayout* g, const std::vector<std::pair<QString, Control*>>& rows, Control* frame, int width)
{
    auto& element = static_cast<controls::ElementForm&>(frame->form());
    int r = 0;
    for (const auto& [text, c] : rows) {
        auto* lb = Etiqueta(element, frame, text);
        if (!c) {
            g->addWidget(lb->widget(), r++, 0, 1, 2);
            continue;
        }
        g->addWidget(lb->widget(), r, 0);
        if (width > 0)
            c->widget()->setFixedWidth(width);
        g->addWidget(c->widget(), r++, 1);
    }
    g->setRowStretch(r, 1);
}

} // namespace

void DisponMateriales(Control* frame, const std::vector<std::pair<QString, Control*>>& rows)
{
    addRows(grid(frame), rows, frame, 100);
}

void DisponResultados(Control* frame, const std::vector<std::pair<QString, Control*>>& rows)
{
    for (const auto& [text, c] : rows)
        if (auto* box = dynamic_cast<platform::TextBox*>(c))
            box->setLocked(true);
    addRows(grid(frame), rows, frame, 60);
}

void PonDibujo(Control* picture, const QImage& image)
{
    if (auto* p = dynamic_cast<platform::PictureBox*>(picture))
        p->setPicture(image);
    else if (auto* i = dynamic_cast<platform::Image*>(picture)) {
        i->setStretch(true);
        i->setPicture(image);
    }
}

} // namespace foundations
