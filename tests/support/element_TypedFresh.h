#pragma once
// A result must follow every box it depends on. A stored element is picked,
// one input changed and the main button pressed; then the same element is
// typed into the window as it opens, input by input, and the main button
// pressed there. Both must store the same file and show the same results.
//
//   const testsupport::TypedFresh steps{
//       [&]() -> platform::Form& { return pickStored(); },
//       [&]() -> platform::Form& { return freshWindow(); },
//       {"txtTitulo", "CmbTerreno", "Text2", "txtD"},     // as a user types them
//       [](platform::Form& f) { press(f); }};
//   for (const testsupport::FollowRow& row : rows)
//       testsupport::expectFollowsLikeTypedFresh(steps, row);
#include "core/elementfiles/FormStateTab.h"
#include "core/elementfiles/StoredControls.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

using WindowStep = std::function<void(platform::Form&)>;

struct TypedFresh {
    // The window with the stored element picked from its list.
    std::function<platform::Form&()> stored;
    // The window as it opens, nothing picked (a window of its own, not the
    // one `stored` gave).
    std::function<platform::Form&()> fresh;
    // The boxes a user types, in the order typed: "Text2" or "LePil(12)".
    // Every stored control that is not computed from others belongs here.
    QStringList inputs;
    // The main button.
    WindowStep press;
    // What the window shows beyond its stored controls (labels of results).
    std::function<QStringList(platform::Form&)> shown = {};
};

struct FollowRow {
    const char* what;
    WindowStep change;   // one input changed as a user changes it
};

inline platform::Control& typedControl(platform::Form& form, const QString& input)
{
    static const QRegularExpression member(QStringLiteral(R"(^(\w+)\((\d+)\)$)"));
    const QRegularExpressionMatch m = member.match(input);
    return m.hasMatch() ? form.control(m.captured(1), m.captured(2).toInt()) : form.control(input);
}

struct TypedValue {
    QString input, property, value;
};

// The stored properties of each input, in the order the tab layout writes them.
inline QList<TypedValue> typedValues(platform::Form& form, const QStringList& inputs)
{
    QList<TypedValue> values;
    for (const QString& input : inputs) {
        platform::Control& c = typedControl(form, input);
        const core::StoredKind kind = core::storedKind(c.typeName());
        const QString perfil = kind == core::StoredKind::Perfil ? c.get(QStringLiteral("Perfil")) : QString();
        for (const QString& dotted : core::tabProperties(kind, perfil.trimmed())) {
            const QString property = dotted.mid(1);
            values.append({input, property, c.get(property)});
        }
    }
    return values;
}

// Types the values into the window, each through its control as a user edit.
inline void typeValues(platform::Form& form, const QList<TypedValue>& values)
{
    for (const TypedValue& v : values)
        typedControl(form, v.input).set(v.property, v.value);
}

inline QStringList storedLines(platform::Form& form) { return core::TextoTab(form).split(QStringLiteral("\r\n")); }

inline void expectFollowsLikeTypedFresh(const TypedFresh& steps, const FollowRow& row)
{
    SCOPED_TRACE(row.what);
    platform::Form& edited = steps.stored();
    row.change(edited);
    const auto values = typedValues(edited, steps.inputs);
    steps.press(edited);
    const QStringList stored = storedLines(edited);
    const QStringList shown = steps.shown ? steps.shown(edited) : QStringList();

    platform::Form& typed = steps.fresh();
    typeValues(typed, values);
    steps.press(typed);
    EXPECT_EQ(stored, storedLines(typed));
    if (steps.shown) {
        EXPECT_EQ(shown, steps.shown(typed));
    }
}

} // namespace testsupport
