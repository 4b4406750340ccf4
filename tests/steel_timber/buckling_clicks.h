#pragma once
// The column windows' buckling factors as the user clicks the end
// conditions: each step sets one check box, then both factor boxes are
// compared with what that state gives.
#include "platform/forms/BasicControls.h"

#include <QString>
#include <gtest/gtest.h>

#include <initializer_list>

namespace buckling_clicks {

struct Step {
    const char* what;
    platform::CheckBox* box;
    int value;
    QString x, y;   // the factors shown after the click; empty where none
};

template <class Window>
void ExpectFactorsAfterEachStep(Window& f, std::initializer_list<Step> steps)
{
    for (const Step& s : steps) {
        s.box->setValue(s.value);
        EXPECT_EQ(f.TxtBetaX->text(), s.x) << s.what;
        EXPECT_EQ(f.TxtBetaY->text(), s.y) << s.what;
    }
}

} // namespace buckling_clicks
