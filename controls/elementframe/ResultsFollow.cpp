#include "controls/elementframe/ResultsFollow.h"

#include "controls/elementframe/ElementForm.h"

namespace controls {

ResultsFollow& ResultsFollow::add(std::initializer_list<platform::Control*> inputs,
                                  const std::function<void()>& refresh)
{
    ElementForm* form = &form_;
    for (platform::Control* input : inputs)
        input->alsoOn(valueEvent(*input), [form, refresh] {
            // An input's handler may have closed the window.
            if (form->isLoaded() && !form->busy())
                refresh();
        });
    return *this;
}

QString ResultsFollow::valueEvent(const platform::Control& control)
{
    return control.typeName() == QLatin1String("TextBox") ? QStringLiteral("Change") : QStringLiteral("Click");
}

} // namespace controls
