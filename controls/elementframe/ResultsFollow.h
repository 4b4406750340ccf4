#pragma once
// The boxes of an element window that hold values computed from other boxes
// (a factor, a coefficient, a storey load, a class, an estimate, a spacing),
// each with the inputs it depends on, in one table per window:
//
//   controls::ResultsFollow(*this)
//       .add({TxtQ(1), TxtQ(2), CmbPlanta}, [this] { CalCargas(); })
//       .add({UCPerfil1, CmbAcero}, [this] { AsignaCurvas(); });
//
// Whenever a user changes an input (typed, picked, or set by another box),
// the refresh of every row that lists it runs after the input's own handler,
// in table order. A refresh that changes a box another row lists runs that
// row too. Nothing runs while the window loads, an element is read or the
// main button runs, so a stored element keeps its stored values.
//
// Declare the table where the window wires its handlers: the controls are
// made anew on every load of the window.
#include "platform/forms/Control.h"

#include <functional>
#include <initializer_list>

namespace controls {

class ElementForm;

class ResultsFollow {
public:
    explicit ResultsFollow(ElementForm& form) : form_(form) {}

    ResultsFollow& add(std::initializer_list<platform::Control*> inputs, const std::function<void()>& refresh);

    // The event a control raises when its value changes.
    static QString valueEvent(const platform::Control& control);

private:
    ElementForm& form_;
};

} // namespace controls
