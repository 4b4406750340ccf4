// The results panel of the column windows shows what the calculation gives:
// its boxes take no typing.
#include "concrete_floors/floors_fixture.h"

#include "steel_timber/frmPilMade.h"
#include "steel_timber/frmPilMet.h"

#include <QLineEdit>
#include <QTest>

using namespace floors_test;

namespace {

template <class W>
struct ColumnResults : FloorsWindow<W> {
    // Types into every result box of the window's shown panel.
    void expectNoTyping(std::initializer_list<platform::TextBox*> boxes)
    {
        W& f = this->window();
        f.show();
        for (platform::TextBox* box : boxes) {
            SCOPED_TRACE(box->name().toStdString());
            const QString before = box->text();
            QTest::keyClicks(box->lineEdit(), QStringLiteral("99"));
            QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
            EXPECT_EQ(box->text(), before);
        }
    }
};

using SteelColumnResults = ColumnResults<steel_timber::frmPilMet>;
using TimberColumnResults = ColumnResults<steel_timber::frmPilMade>;

} // namespace

TEST_F(SteelColumnResults, ResultBoxesTakeNoTyping)
{
    auto& f = window();
    expectNoTyping({f.TxtRes1.get(), f.TxtRes2.get()});
}

TEST_F(TimberColumnResults, ResultBoxesTakeNoTyping)
{
    auto& f = window();
    expectNoTyping({f.TxtRes1.get(), f.TxtRes2.get(), f.TxtRes3.get()});
}
