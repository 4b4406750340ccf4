#include "building/common/ColumnPanels.h"

#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace building {

using platform::Control;

Control* CreaMarcosPilar(controls::ElementForm& form, const QString& caption)
{
    form.addMember<controls::UCframe>(QStringLiteral("UCframe1"), -1, nullptr)->setCaption(QStringLiteral("Datos iniciales"));
    form.addMember<controls::UCframe>(QStringLiteral("UCframe2"), -1, nullptr)->setCaption(QStringLiteral("Resultados"));
    auto* frm = form.addMember<controls::UCframe>(QStringLiteral("Frm1"), -1, nullptr);
    frm->setCaption(caption);
    return frm;
}

void PanelDatosPilar(Control& panel, const QList<FilaDatos>& filas)
{
    auto* g = new QGridLayout(panel.clientWidget());
    g->setContentsMargins(8, 26, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    for (int row = 0; row < filas.size(); ++row) {
        const FilaDatos& f = filas[row];
        if (f.etiqueta1)
            g->addWidget(f.etiqueta1, row, 0);
        if (f.caja1)
            g->addWidget(f.caja1, row, 1, 1, f.etiqueta2 || f.caja2 ? 1 : 3);
        if (f.etiqueta2)
            g->addWidget(f.etiqueta2, row, 2);
        if (!f.caja2)
            continue;
        if (!f.etiqueta1 && !f.caja1 && !f.etiqueta2)
            f.caja2->setFixedSize(70, 22);
        g->addWidget(f.caja2, row, 3);
    }
}

QGridLayout* PanelResultadosPilar(Control& panel, QWidget* heading,
                                  const QList<std::pair<QWidget*, platform::TextBox*>>& filas)
{
    auto* r = new QGridLayout(panel.clientWidget());
    r->setContentsMargins(8, 26, 8, 8);
    r->setVerticalSpacing(3);
    r->addWidget(heading, 0, 0, 1, 2);
    for (int i = 0; i < filas.size(); ++i) {
        auto [label, box] = filas[i];
        r->addWidget(label, i + 1, 0);
        box->widget()->setFixedWidth(70);
        box->setLocked(true);
        r->addWidget(box->widget(), i + 1, 1);
    }
    return r;
}

QGridLayout* PanelPandeo(platform::Form& form, int first)
{
    auto lbl = [&](int i) { return form.control(QStringLiteral("Etiqueta"), first + i).widget(); };
    auto* b = new QGridLayout(form.control(QStringLiteral("FrPandeo")).clientWidget());
    b->setContentsMargins(8, 24, 8, 8);
    b->setHorizontalSpacing(4);
    b->setVerticalSpacing(4);
    const char* betas[] = {"TxtBetaX", "TxtBetaY"};
    const char* braces[] = {"ChkArriostradaX", "ChkArriostradaY"};
    for (int i = 0; i < 2; ++i) {
        b->addWidget(lbl(i), i, 0);
        b->addWidget(lbl(2 + i), i, 1);
        QWidget* beta = form.control(QString::fromLatin1(betas[i])).widget();
        beta->setFixedWidth(48);
        b->addWidget(beta, i, 2);
        b->addWidget(form.control(QString::fromLatin1(braces[i])).widget(), i, 3, 1, 3);
    }
    b->setColumnStretch(6, 1);
    return b;
}

QVBoxLayout* MarcoPilar(platform::Form& form, QWidget* descripcion, const QList<QWidget*>& propios)
{
    auto* f = new QVBoxLayout(form.control(QStringLiteral("Frm1")).clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    f->setSpacing(6);
    auto* title = new QHBoxLayout;
    title->addWidget(descripcion);
    title->addWidget(form.control(QStringLiteral("txtTitulo")).widget(), 1);
    f->addLayout(title);
    auto* row = new QHBoxLayout;
    if (propios.size() == 1) {
        row->addWidget(propios.front());
    } else {
        auto* left = new QVBoxLayout;
        for (QWidget* w : propios)
            left->addWidget(w);
        left->addStretch(1);
        row->addLayout(left);
    }
    row->addWidget(form.control(QStringLiteral("FrPlanta")).widget());
    row->addWidget(form.control(QStringLiteral("FrAlzado")).widget());
    f->addLayout(row, 1);
    return f;
}

} // namespace building
