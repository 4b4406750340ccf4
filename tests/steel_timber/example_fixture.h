// The example project's elements for the steel and timber window tests:
// each file is the version-3 record file of its rows, is listed in its
// window and converts with the example's building data, every stored value
// kept.
#pragma once

#include "concrete_floors/floors_fixture.h"

#include "support/example_Project.h"

namespace example_test {

using namespace floors_test;

using testsupport::exampleFile;

template <class W>
struct ExampleElement : FloorsWindow<W> {
    ExampleElement() { testsupport::shareExampleBuildingData(); }
    // The example's element of that title and code is the record file of the
    // rows and converts through the window with every value kept.
    void converts(const QString& title, const QString& code, const std::vector<Stored>& rows)
    {
        EXPECT_EQ(readFile(exampleFile(title + ".~" + code)), recordFile(rows, title));
        testsupport::putExampleElement(this->project.path(), title, code);
        W& f = this->window();
        ASSERT_EQ(f.List1->listCount(), 1);
        ASSERT_TRUE(f.ConvertElement(0));
        EXPECT_EQ(lines(readFile(this->path(title + ".~" + code))), expectedTabLines(rows, title));
        EXPECT_TRUE(this->ui.prompts().empty());
    }
};

} // namespace example_test
