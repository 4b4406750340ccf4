// The steel-section picker: series and size choices, single sections and
// pairs, typed sections, faces, Click rules and reading a saved element.
#include "controls/pickers/SectionCalc.h"
#include "controls/pickers/PickerWidgets.h"
#include "controls/pickers/SectionTable.h"
#include "core/Subrut.h"
#include "core/RunState.h"
#include "support/forms_FocusAway.h"
#include "support/pickers_Form.h"

#include "platform/forms/Forms.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace controls;
using testsupport::frmPickers;

namespace {

struct Section : ::testing::Test {
    testsupport::DecimalPoint point;
    frmPickers& f = platform::Forms::get<frmPickers>();
    UCPerfil& p = *f.UCPerfil1;
    int clicks = 0;
    int entered = 0;   // ValueEntered: once a request
    void SetUp() override
    {
        ASSERT_TRUE(testsupport::ShowActive(f));
        p.onClick([this] { ++clicks; });
        p.alsoOn(QStringLiteral("ValueEntered"), [this] { ++entered; });
    }
    void TearDown() override
    {
        core::Run.reset();
        platform::Forms::reset();
    }
    void choose(const char* serie, const char* size, const char* count = "1")
    {
        p.set("Num", count);
        p.set("Perfil", serie);
        p.set("Tamano", size);
        clicks = 0;
        entered = 0;
    }
    QListWidget* list(const char* name) { return static_cast<QListWidget*>(p.part(name)); }
    QString caption(const char* name) { return static_cast<QLabel*>(p.part(name))->text(); }
    bool shown(const char* name) { return !p.part(name)->isHidden(); }
};

} // namespace

TEST(SectionNames, IndexOfASeriesName)
{
    const struct {
        const char* name;
        int anyCase, exact;
    } cases[] = {{"UPN", 0, 0}, {"HEM", 5, 5}, {"ipe", 2, 0}, {"Hea", 3, 0}, {"otro", 6, 6}, {"OTRO", 6, 0},
                 {"xxx", 6, 6}, {"XxX", 6, 0}, {"", -1, 0}, {"IPE ", -1, 0}, {"HEC", -1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(IndicePerfil(QString::fromLatin1(c.name)), c.anyCase) << c.name;
        EXPECT_EQ(IndiceLista(QString::fromLatin1(c.name)), c.exact) << c.name;
    }
}

TEST_F(Section, ANewPickerShowsTheDesignSection)
{
    EXPECT_EQ(p.Num(), "1");
    EXPECT_EQ(p.Perfil(), "IPE");
    EXPECT_EQ(p.Tamano(), "100");
    EXPECT_EQ(p.Area(), "10.30");
    EXPECT_EQ(p.Ancho(), "5.5");
    EXPECT_EQ(p.picture(), qMakePair(2, false));
}

TEST_F(Section, OneIpe300)
{
    choose("IPE", "300");
    EXPECT_EQ(p.get("Ancho"), "15.0");
    EXPECT_EQ(p.get("Canto"), "30.0");
    EXPECT_EQ(p.get("Area"), "53.80");
    EXPECT_EQ(p.get("Ix"), "8360.00");
    EXPECT_EQ(p.get("Iy"), "604.00");
    EXPECT_EQ(p.get("EspAla"), "1.07");
    EXPECT_EQ(p.get("EspAlma"), "0.71");
    EXPECT_FALSE(shown("txtAncho"));
    // A width given to one section is replaced by its flange width at once.
    p.set("Ancho", "40");
    EXPECT_EQ(p.Ancho(), "15.0");
}

TEST_F(Section, PairsOfSections)
{
    const struct {
        const char* serie;
        const char* size;
        const char* typedWidth;
        const char* width;
        const char* area;
        const char* ix;
        const char* iy;
    } cases[] = {
        {"HEB", "200", "10", "40.0", "156.20", "11392.00", "19626.00"},   // widened to touching flanges
        {"UPN", "200", "30", "30.0", "64.40", "3820.00", "11148.62"},
        {"IPE", "120", "20", "20.0", "26.40", "636.00", "1276.14"},
        {"UPN", "80", "9", "9.0", "22.00", "212.00", "243.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.serie), QLatin1String(c.size)).toStdString());
        choose(c.serie, c.size, "2");
        p.set("Ancho", c.typedWidth);
        EXPECT_EQ(p.Ancho(), c.width);
        EXPECT_EQ(p.Area(), c.area);
        EXPECT_EQ(p.Ix(), c.ix);
        EXPECT_EQ(p.Iy(), c.iy);
        EXPECT_TRUE(shown("txtAncho"));
        EXPECT_EQ(p.picture(), qMakePair(IndicePerfil(QString::fromLatin1(c.serie)), true));
    }
}

// The value labels show every value whole: HEB 1000 alone, and every size
// of the table alone and in a pair at touching flanges (the widest values),
// also in the entry boxes of a typed section that inherit them, whether
// the boxes were shown before or not.
TEST_F(Section, EveryValueOfTheTableIsShownWhole)
{
    auto whole = [](const QWidget* w) {
        const auto* label = dynamic_cast<const detail::ValueLabel*>(w);
        if (!label)
            return false;
        return QFontMetrics(label->shownFont()).horizontalAdvance(label->text()) <= label->room();
    };
    choose("HEB", "1000");
    EXPECT_EQ(caption("LbIx"), "644700.00");
    EXPECT_TRUE(whole(p.part("LbIx")));
    EXPECT_EQ(static_cast<QLabel*>(p.part("LbIx"))->font(), detail::PickerFont(true));   // its own font is kept

    for (int serie = 0; serie < 6; ++serie)
        for (const QString& size : TamanosSerie(serie))
            for (const char* count : {"1", "2"}) {
                choose(NombreSerie(serie).toLatin1().constData(), size.toLatin1().constData(), count);
                for (const char* name : {"LbArea", "LbIx", "LbIy"})
                    EXPECT_TRUE(whole(p.part(name))) << NombreSerie(serie).toStdString() << " " << size.toStdString()
                                                     << " x" << count << " " << name << " " << caption(name).toStdString();
            }

    // The last, two HEM 1000, hands its values to the entry boxes of "otro".
    p.set("Perfil", "otro");
    auto* box = static_cast<detail::PickBox*>(p.part("TxIx"));
    EXPECT_EQ(box->text(), "1444000.00");
    EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()), box->room());
    box->setText("12");   // a short value is shown in the box's own font again
    EXPECT_EQ(box->font().pixelSize(), 10);

    // Boxes shown before (with a short value, in their own font) take the
    // table's values again: the long ones are shrunk as they come.
    choose("IPE", "80");
    choose("HEM", "1000", "2");
    p.set("Perfil", "otro");
    for (const char* name : {"TxArea", "TxIx", "TxIy"}) {
        auto* b = static_cast<detail::PickBox*>(p.part(name));
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), b->room()) << name << " " << b->text().toStdString();
    }
}

// A value label overlapped by its row's caption has its room where the
// caption's text ends: a value that would fit the label, but not beside the
// caption, is drawn smaller and clear of it; a short one keeps its font.
TEST(ValueLabel, ValuesAreDrawnClearOfTheCaptionTheyOverlap)
{
    QWidget row;
    QLabel caption(QStringLiteral("Momento de inercia:"), &row);
    caption.setFont(detail::PickerFont(false));
    caption.setGeometry(0, 0, 150, 15);
    detail::ValueLabel value("LbValor", &row, &caption);
    value.setFont(detail::PickerFont(true));
    value.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value.setGeometry(40, 0, 100, 15);
    const int captionEnd = caption.x() + caption.contentsRect().left()
                           + QFontMetrics(caption.font()).horizontalAdvance(caption.text());
    const struct {
        const char* text;
        bool smaller;
    } cases[] = {{"12.00", false}, {"1444000.00", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        value.setText(QString::fromLatin1(c.text));
        const int full = QFontMetrics(value.font()).horizontalAdvance(value.text());
        const int width = QFontMetrics(value.shownFont()).horizontalAdvance(value.text());
        ASSERT_LE(full, value.width()) << "fits the label";
        EXPECT_GT(value.x() + value.contentsRect().right() + 1 - width, captionEnd);
        EXPECT_EQ(width < full, c.smaller);
    }
}

TEST_F(Section, SeriesChangeKeepsTheLargestSizeNotAbove)
{
    const struct {
        const char* from;
        const char* size;
        const char* to;
        const char* kept;
        int marked;   // row of the size list left selected
    } cases[] = {{"IPE", "200", "HEB", "200", 5}, {"IPE", "270", "HEA", "260", 8},
                 {"HEB", "1000", "IPE", "600", 17}, {"IPE", "80", "HEB", "100", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 to %3").arg(QLatin1String(c.from), QLatin1String(c.size), QLatin1String(c.to)).toStdString());
        choose(c.from, c.size);
        p.set("Perfil", c.to);
        EXPECT_EQ(p.Perfil(), c.to);
        EXPECT_EQ(p.Tamano(), c.kept);
        EXPECT_EQ(list("LstTam")->currentRow(), c.marked);
        EXPECT_EQ(p.Area(), core::Formato2(BuscaPerfil(c.to, QString::fromLatin1(c.kept).toInt())->A));
    }
}

TEST_F(Section, EveryStepOfASeriesChangeRaisesClick)
{
    choose("HEB", "300");
    p.set("Perfil", "IPE");
    EXPECT_EQ(clicks, 12);   // IPE 80, 100, ... 270, 300 in turn, then the final computation
    EXPECT_EQ(entered, 1);   // once, for the whole change
    choose("IPE", "80");
    p.set("Perfil", "HEB");
    EXPECT_EQ(clicks, 2);    // the size set while busy, then the computation
    EXPECT_EQ(entered, 1);
    clicks = entered = 0;
    p.set("Ancho", "12");
    EXPECT_EQ(clicks, 1);
    p.set("Tamano", "100");
    EXPECT_EQ(clicks, 1);    // unchanged: no computation
    EXPECT_EQ(entered, 1);
    p.set("Tamano", "120");
    p.set("Num", "2");
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(entered, 3);
    // Picked from the list by the user: one entry for all its steps.
    entered = 0;
    QTest::mouseClick(p.part("LbPerfil"), Qt::LeftButton);
    testsupport::ClickItem(list("LstPerfil"), 2);
    EXPECT_EQ(p.Perfil(), "IPE");
    EXPECT_EQ(entered, 1);
}

TEST_F(Section, PairWidthDependsOnTheOrderOfSizeAndWidth)
{
    choose("HEB", "1000", "2");
    p.set("Ancho", "60");
    p.set("Ancho", "20");
    p.set("Tamano", "100");
    EXPECT_EQ(p.Ancho(), "60.0");   // widened against HEB 1000 first
    choose("HEB", "1000", "2");
    p.set("Ancho", "60");
    p.set("Tamano", "100");
    p.set("Ancho", "20");
    EXPECT_EQ(p.Ancho(), "20.0");
}

TEST_F(Section, APairReadFromAnElementKeepsItsOwnWidth)
{
    // The window still shows two HEB 1000, 60 cm wide; the saved element is
    // two HEB 100 at 20 cm, its properties in the order of the tab layout.
    choose("HEB", "1000", "2");
    p.set("Ancho", "60");
    {
        core::LeyendoGuard reading;
        p.set(".Num", "2");
        p.set(".Perfil", "HEB");
        p.set(".Ancho", "20");
        p.set(".Tamano", "100");
    }
    EXPECT_EQ(p.Tamano(), "100");
    EXPECT_EQ(p.Ancho(), "20.0");
    EXPECT_EQ(p.Iy(), core::Formato2(2 * (167 + 26 * 5.0 * 5.0)));   // centroids 5 cm off the axis
    // Read the other way round (record layout), the same.
    choose("HEB", "1000", "2");
    p.set("Ancho", "60");
    {
        core::LeyendoGuard reading;
        p.set("Tamano", "100");
        p.set("Ancho", "20");
    }
    EXPECT_EQ(p.Ancho(), "20.0");
}

TEST_F(Section, SeriesNamesFromCode)
{
    p.set("Perfil", "ipe");
    EXPECT_EQ(p.Perfil(), "IPE");
    p.set("Perfil", "Otro");
    EXPECT_EQ(p.Perfil(), "otro");
    EXPECT_EQ(p.seriesIndex(), 6);
    p.set("Perfil", "cualquiera");
    EXPECT_EQ(p.Perfil(), "IPE");
    p.set("Perfil", "xxx");
    EXPECT_EQ(p.Perfil(), "otro");
    {
        core::LeyendoGuard reading;   // a saved element keeps its own name
        p.set("Perfil", "IPE");
        p.set("Perfil", "xxx");
    }
    EXPECT_EQ(p.Perfil(), "xxx");
    EXPECT_EQ(p.seriesIndex(), 6);
    p.ReadProperties({{"Perfil", "xxx"}, {"Area", "7"}});
    EXPECT_EQ(p.Perfil(), "xxx");
    EXPECT_EQ(list("LstPerfil")->currentRow(), 6);
    EXPECT_TRUE(shown("PictTxt"));
}

TEST_F(Section, ChoosingAnotherSection)
{
    choose("IPE", "300");
    QTest::mouseClick(p.part("LbPerfil"), Qt::LeftButton);
    ASSERT_TRUE(shown("LstPerfil"));
    list("LstPerfil")->setCurrentRow(6);
    EXPECT_EQ(clicks, 1);                       // no computation
    EXPECT_FALSE(shown("LstPerfil"));
    EXPECT_EQ(list("LstTam")->count(), 0);
    EXPECT_FALSE(shown("LbNum"));
    EXPECT_FALSE(shown("LbTam"));
    EXPECT_TRUE(shown("PictTxt"));
    EXPECT_TRUE(shown("PictPic"));
    EXPECT_TRUE(shown("TxtCanto"));
    EXPECT_TRUE(shown("txtAncho"));
    EXPECT_EQ(p.Area(), "53.80");               // the entry boxes keep the last section
    EXPECT_EQ(p.Iy(), "604.00");

    EXPECT_EQ(p.EspAla(), "0.00");              // no thickness of its own
    EXPECT_EQ(entered, 1);

    // A typed value is the section's once it is whole: its box left, or
    // Enter pressed in it; not at every key.
    auto* box = static_cast<QLineEdit*>(p.part("TxArea"));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "12,5");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(p.typing());
    p.part("TxIx")->setFocus();                 // leaving the box
    EXPECT_EQ(caption("LbArea"), "12.50");
    EXPECT_EQ(p.Area(), "12,5");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(entered, 2);
    EXPECT_FALSE(p.typing());
    auto* ix = static_cast<QLineEdit*>(p.part("TxIx"));
    ix->selectAll();
    QTest::keyClicks(ix, "900");
    QTest::keyClick(ix, Qt::Key_Return);
    EXPECT_EQ(p.Ix(), "900");
    EXPECT_EQ(clicks, 3);
    auto* depth = static_cast<QLineEdit*>(p.part("TxtCanto"));
    depth->setFocus();
    depth->selectAll();
    QTest::keyClicks(depth, "24");
    EXPECT_EQ(clicks, 3);
    p.finishTyping();                           // a button of the window pressed
    EXPECT_EQ(p.Canto(), "24");
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(entered, 4);
    p.part("TxIx")->setFocus();                 // left untouched: nothing new
    p.part("TxIy")->setFocus();
    EXPECT_EQ(clicks, 4);

    clicks = 0;
    p.set("Area", "20");                        // from code: no change raised
    p.set("Ix", "300");
    p.set("Iy", "40");
    p.set("Canto", "18");
    p.set("Ancho", "9");                        // no computation for another section
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(p.Area(), "20");
    EXPECT_EQ(p.Canto(), "18");
    EXPECT_EQ(p.Ancho(), "9");
    p.set("Num", "2");                          // a computation: typed values, reformatted
    EXPECT_EQ(p.Area(), "20.00");
    EXPECT_EQ(p.Ix(), "300.00");
    EXPECT_EQ(p.Ancho(), "9.0");
    EXPECT_EQ(p.EspAla(), "0.00");
    // Outside the other series the typed values are ignored.
    p.set("Perfil", "UPN");
    p.set("Area", "1");
    EXPECT_NE(p.Area(), "1");
}

// A typed box of the picker is left as a text box is: another window
// holding the focus for a while enters nothing, and the user types on.
TEST_F(Section, ATypedValueWaitsWhileAnotherWindowHasTheFocus)
{
    choose("IPE", "300");
    list("LstPerfil")->setCurrentRow(6);        // a section of another kind
    clicks = 0;
    entered = 0;
    auto* box = static_cast<QLineEdit*>(p.part("TxArea"));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "1");
    ASSERT_TRUE(testsupport::AnotherWindowForAWhile(f));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(clicks, 0);
    QTest::keyClicks(box, "2,5");
    p.part("TxIx")->setFocus();                 // leaving the box
    EXPECT_EQ(p.Area(), "12,5");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(entered, 1);
}

TEST_F(Section, CountAndSizeFromTheFace)
{
    choose("HEA", "200");
    QTest::mouseClick(p.part("LbNum"), Qt::LeftButton);
    EXPECT_EQ(p.Num(), "2");
    EXPECT_EQ(p.picture(), qMakePair(3, true));
    QTest::mouseClick(p.part("LbNum"), Qt::LeftButton);
    EXPECT_EQ(p.Num(), "1");
    QTest::mouseClick(p.part("LbTam"), Qt::LeftButton);
    ASSERT_TRUE(shown("LstTam"));
    testsupport::ClickItem(list("LstTam"), 0);
    EXPECT_FALSE(shown("LstTam"));
    EXPECT_EQ(p.Tamano(), "100");
    EXPECT_EQ(p.Area(), "21.20");
    EXPECT_EQ(clicks, 3);
}

// A series whose sizes all lie above the last size leaves no size marked:
// the size list then opens and waits for a pick, as with a size marked.
TEST_F(Section, TheSizeListOpensWithNoSizeMarkedAndPicksNothingByItself)
{
    choose("IPE", "80");
    p.set("Perfil", "HEB");
    ASSERT_EQ(list("LstTam")->currentRow(), -1);
    clicks = 0;
    QTest::mouseClick(p.part("LbTam"), Qt::LeftButton);
    EXPECT_TRUE(shown("LstTam"));
    EXPECT_EQ(clicks, 0);
    testsupport::ClickItem(list("LstTam"), 2);
    EXPECT_FALSE(shown("LstTam"));
    EXPECT_EQ(p.Tamano(), "140");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Section, TypedPairWidthComputesOnLeavingOrEnter)
{
    choose("IPE", "120", "2");
    auto* box = static_cast<QLineEdit*>(p.part("txtAncho"));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "20");
    EXPECT_EQ(clicks, 0);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(p.Iy(), "1276.14");
}

TEST_F(Section, CompactFaceAndBack)
{
    p.set("VerDatos", "1");
    for (const char* name : {"LbNum", "LbPerfil", "LbTam"})
        EXPECT_TRUE(shown(name)) << name;
    for (const char* name : {"Picture1", "Picture2", "PictTxt", "PictPic", "txtAncho", "TxtCanto", "TxtSCm"})
        EXPECT_FALSE(shown(name)) << name;
    clicks = 0;
    p.set("VerDatos", "0");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(shown("Picture1"));
    EXPECT_TRUE(shown("Picture2"));
    EXPECT_FALSE(shown("PictTxt"));
    EXPECT_EQ(p.picture(), qMakePair(2, false));
}

TEST_F(Section, OutsideTheTableNothingBreaks)
{
    choose("IPE", "260");                       // no such row
    EXPECT_EQ(p.Area(), "0.00");
    EXPECT_EQ(p.Ancho(), "0.0");
    choose("HEB", "200", "3");                  // neither one nor a pair
    EXPECT_EQ(p.Area(), "0.00");
    EXPECT_EQ(p.Canto(), "20.0");
    EXPECT_EQ(p.picture(), qMakePair(-1, false));
    p.set("Tamano", "99999999999");
    p.set("Num", "abc");
    p.ReadProperties({{"Perfil", "HEC"}, {"Num", "2"}, {"Ancho", "12"}});
    EXPECT_EQ(p.Perfil(), "HEC");               // computes with zeros, keeps the typed width
    EXPECT_EQ(p.Area(), "0.00");
    EXPECT_EQ(p.Ancho(), "12.0");
    EXPECT_EQ(p.picture(), qMakePair(-1, false));
}

TEST_F(Section, DesignValuesWrittenAndReadBack)
{
    choose("UPN", "160", "2");
    p.set("Ancho", "25");
    const auto written = p.WriteProperties();
    QStringList keys;
    for (const auto& kv : written)
        keys << kv.first;
    EXPECT_EQ(keys.join(u','), "ColorFondo,ColorFondoEdit,Num,Perfil,Tam,Ancho,Canto,Area,Ix,Iy,VerDatos");
    PickerBag bag;
    for (const auto& kv : written)
        bag.insert(kv.first, kv.second);
    p.ReadProperties({});
    p.ReadProperties(bag);
    EXPECT_EQ(p.WriteProperties(), written);
}
