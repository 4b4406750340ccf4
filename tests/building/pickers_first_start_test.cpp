// The three pickers of the actions window as a new user meets them: the
// program seeds its own folder (no VERICASTA_HOME), and the lists and maps
// are picked with the mouse, not by calling the handlers.
#include "FirstStartFixture.h"

#include "building/actions/GrupoAcciones.h"
#include "building/actions/ZonasMapa.h"
#include "building/actions/frmECGn.h"
#include "building/actions/frmECV.h"
#include "building/actions/frmNCSE02.h"
#include "platform/rtf/RichTextEdit.h"
#include "support/forms_ScriptedResponder.h"
#include "support/run_Scratch.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace first_start {
namespace {

class Pickers : public FirstStart {
protected:
    void SetUp() override
    {
        FirstStart::SetUp();
        building::Acciones.reset();
    }
    void TearDown() override
    {
        building::Acciones.reset();
        FirstStart::TearDown();
    }

    // Shows the window as the actions window would, but without waiting.
    template <class T>
    T& shown()
    {
        T& form = platform::Forms::get<T>();
        form.show();
        return form;
    }

    testsupport::ScriptedResponder ui;   // no prompt expected: the data is found
};

QTextBlock lineStarting(const platform::RichTextBox& box, const QString& text)
{
    const QTextDocument* doc = box.edit()->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(text))
            return b;
    return {};
}

// A left click on the line, scrolled into view first, as a user clicks it.
void clickLine(const platform::RichTextBox& box, const QString& text)
{
    const QTextBlock line = lineStarting(box, text);
    ASSERT_TRUE(line.isValid()) << text.toStdString();
    platform::RichTextEdit* edit = box.edit();
    const QRectF where = edit->document()->documentLayout()->blockBoundingRect(line);
    edit->verticalScrollBar()->setValue(int(where.top()));
    QTextCursor at(line);
    at.setPosition(line.position() + 2);
    const QPoint point = edit->cursorRect(at).center();
    ASSERT_TRUE(edit->viewport()->rect().contains(point)) << text.toStdString();
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, point);
}

// The first pixel of the key map that holds `colour`, in the map's own pixels.
QPoint firstPixel(const QImage& key, QRgb colour)
{
    for (int y = 0; y < key.height(); ++y)
        for (int x = 0; x < key.width(); ++x)
            if (key.pixel(x, y) == colour)
                return {x, y};
    return {-1, -1};
}

TEST_F(Pickers, MunicipalityListIsWholeAndAClickOnALineGivesItsValues)
{
    auto& p = shown<building::frmNCSE02>();
    int rows = 0;
    for (QTextBlock b = p.RichTextBox1->edit()->document()->begin(); b.isValid(); b = b.next())
        rows += building::acciones::MunicipioDeLinea(b.text()).has_value();
    EXPECT_EQ(rows, 2615);
    EXPECT_FALSE(p.Image1->picture().isNull());

    clickLine(*p.RichTextBox1, QStringLiteral("Provincia de Almería"));
    EXPECT_EQ(p.Lbabg->caption(), "") << "a header gives no ab/g";
    clickLine(*p.RichTextBox1, QStringLiteral("Escúzar \t"));
    EXPECT_EQ(p.Lbabg->caption(), "0,25");
    EXPECT_EQ(p.RichTextBox1->edit()->textCursor().selectedText(), "Escúzar \t0,25\t1,0");
    p.window()->grab().save(testsupport::lookFile(QStringLiteral("frmNCSE02-primer-arranque.png")));
    p.Acepta_Click();
    EXPECT_FLOAT_EQ(building::Acciones.AbG, 0.25f);
    EXPECT_FLOAT_EQ(building::Acciones.CoefContribK, 1.0f);
}

TEST_F(Pickers, SnowWindowTakesTheClickedCapitalsAltitudeAndTheZoneUnderTheMouse)
{
    auto& p = shown<building::frmECGn>();
    EXPECT_FALSE(p.MapaNieve->picture().isNull());
    clickLine(*p.RichTextBox1, QStringLiteral("Soria"));
    EXPECT_EQ(p.LbAltitud->caption(), " 1090");

    const QPoint six = firstPixel(p.MapaNieveColores->picture(), qRgb(40, 252, 254));
    ASSERT_GE(six.x(), 0);
    QTest::mousePress(p.MapaNieve->widget(), Qt::LeftButton, {}, six);
    EXPECT_EQ(p.LbZonaNieve->caption(), " 6");
    EXPECT_EQ(p.cmbZonNie->listIndex(), 5);
    p.window()->grab().save(testsupport::lookFile(QStringLiteral("frmECGn-primer-arranque.png")));
    QTest::mousePress(p.MapaNieve->widget(), Qt::RightButton, {}, QPoint(0, 0));   // the sea
    EXPECT_EQ(p.LbZonaNieve->caption(), "");
}

TEST_F(Pickers, WindMapGivesTheZoneUnderTheMouse)
{
    auto& p = shown<building::frmECV>();
    for (const auto& [colour, zone] : {std::pair{qRgb(29, 119, 255), 2}, std::pair{qRgb(26, 203, 3), 1}}) {
        const QPoint at = firstPixel(p.MapaVientoColores->picture(), colour);
        ASSERT_GE(at.x(), 0) << zone;
        QTest::mousePress(p.MapaViento->widget(), Qt::LeftButton, {}, at);
        EXPECT_EQ(p.cmbZonEol->listIndex(), zone);
    }
    p.window()->grab().save(testsupport::lookFile(QStringLiteral("frmECV-primer-arranque.png")));
}

} // namespace
} // namespace first_start
