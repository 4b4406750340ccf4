#pragma once
// The row of "Aceptar" and "Cancelar" buttons at the foot of the project
// dialogs, aligned to the right at one size.
#include "controls/button/UCButton.h"

#include <QHBoxLayout>
#include <initializer_list>

namespace shell {

inline QHBoxLayout* FilaBotones(std::initializer_list<controls::UCButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (controls::UCButton* b : buttons) {
        b->widget()->setFixedSize(90, 28);
        row->addWidget(b->widget());
    }
    return row;
}

} // namespace shell
