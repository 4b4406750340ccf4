#include "concrete_members/StirrupDrawing.h"

#include "core/Subrut.h"
#include "platform/forms/Controls.h"
#include "controls/elementframe/ElementForm.h"

#include <algorithm>
#include <cmath>

namespace concrete_members {

namespace {

double roundEven(double v) { return std::nearbyint(v); }

} // namespace

int PiernasCercos(double count)
{
    if (!std::isfinite(count))
        return 0;
    // A damaged file may hold any count: draw what the ten lines allow.
    const double stirrups = std::clamp(std::nearbyint(count), 0.0, 4.0);
    return 2 * int(stirrups);
}

void DibujaCercos(controls::ElementForm& form)
{
    const QString name = QStringLiteral("Linecer");
    auto members = form.members(name);
    int highest = members.empty() ? -1 : members.back()->index();
    for (int i = highest + 1; i <= 9; ++i) {
        auto* line = form.addMember<platform::Line>(name, i, members.front()->container());
        auto* first = static_cast<platform::Line*>(members.front());
        line->borderColor = first->borderColor;
        line->borderWidth = first->borderWidth;
        if (line->widget())
            line->widget()->raise();
    }
    auto line = [&form, &name](int i) -> platform::Line& { return static_cast<platform::Line&>(form.control(name, i)); };

    platform::Control& outline = form.control(QStringLiteral("Shape2"));
    const double x1 = roundEven(outline.left() + 60);
    const double x2 = roundEven(outline.left() + outline.width() - 70);
    const double y1 = roundEven(outline.top() + 40);
    const double y2 = roundEven(outline.top() + outline.height() - 70);
    line(0).setPoints(x1, y1, x2, y1);
    line(1).setPoints(x1, y2, x2, y2);

    QString count = form.control(QStringLiteral("UCArCer"), 1).get(QStringLiteral("NumBarras"));
    const int legs = PiernasCercos(core::ValPunto(count));
    for (int i = 0; i <= 9; ++i)
        line(i).setVisible(i <= legs + 1);
    const double dx = legs > 1 ? std::fabs(x2 - x1) / (legs - 1) : 0;
    for (int j = 1; j <= legs; ++j) {
        const double x = x1 + (j - 1) * dx;
        line(j + 1).setPoints(x, y1, x, y2);
    }
}

} // namespace concrete_members
