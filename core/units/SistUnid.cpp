/*
 * Shows which unit system the project uses, above a fixed table of equivalences between the two
 * systems. The build method creates the controls, then sets their captions and positions;
 * Form_Load translates the window and lets CambiaUnidades leave visible only the labels of the
 * current system. The window reads Units.SistUnidades and changes no setting.
 */
#include "core/units/SistUnid.h"

#include "core/language/TraduceForm.h"
#include "core/units/LoadBoxes.h"
#include "core/units/Units.h"

namespace core {

namespace {

// The order of the fields matters, because the rows below are filled by position.
struct Equivalence {
    const char16_t* description;
    const char16_t* si;
    const char16_t* st;
    const char16_t* siToSt;
    const char16_t* stToSi;
};

// These figures are display text with a decimal comma and take no part in any calculation. In the
// rows with 9,81 the opposite figure 0,102 is 1/9,81 rounded to three decimals; RtfIni, by
// contrast, takes 1 t as 10 kN for listings.
constexpr Equivalence kEquivalences[] = {
    {u"Fuerzas", u"kN", u"t", u"0,102", u"9,81"},
    {u"Fuerzas por ud de longitud", u"kN/m", u"t/m", u"0,102", u"9,81"},
    {u"Fuerzas por ud de superficie", u"kN/m2", u"t/m2", u"0,102", u"9,81"},
    {u"Fuerzas por ud de volumen", u"kN/m3", u"t/m3", u"0,102", u"9,81"},
    {u"Momentos", u"kN.m", u"m.t", u"0,102", u"9,81"},
    {u"Resistencias o tensiones", u"kN/m2", u"t/m2", u"0,102", u"9,81"},
    {u"Resistencias o tensiones", u"N/mm2", u"kp/cm2", u"10,194", u"0,981"},
};

// The order must match the cells array in build, which places its texts under these headings by
// the same index.
constexpr const char16_t* kColumns[] = {u"S.I.", u"S.T.", u"SI-ST", u"ST-SI"};

// Table geometry, twips.
constexpr double kRowTop = 2520, kRowHeight = 285;
constexpr double kDescriptionLeft = 240, kDescriptionWidth = 3000;
// Steps of 960 with a width of 900 leave 60 twips between columns. The last one ends at 7140,
// inside the window width of 7440.
constexpr double kColumnLeft[] = {3360, 4320, 5280, 6240};
constexpr double kColumnWidth = 900;

} // namespace

void SistUnid::build()
{
    create(lbCabecera);
    // A frame has to exist before the labels placed in it are created, as it is passed as their
    // container.
    create(FrElegido);
    create(lbST, 0, FrElegido);
    create(lbSI, 0, FrElegido);
    create(FrUnidades);
    create(lbST, 1, FrUnidades);
    create(lbSI, 1, FrUnidades);
    create(lbTabla);
    for (int c = 0; c < 4; ++c)
        create(lbColumna, c);
    // The number of rows drives the controls, the window height and the button position, so a new
    // entry in kEquivalences needs no other change here.
    const int rows = int(std::size(kEquivalences));
    for (int r = 0; r < rows; ++r) {
        create(lbDescripcion, r);
        create(lbUdSI, r);
        create(lbUdST, r);
        create(lbSIaST, r);
        create(lbSTaSI, r);
    }
    create(Aceptar);

    setCaption(QStringLiteral("Unidades"));
    // With 7 rows the table ends at 2520 + 7 * 285 = 4515, the button starts at 4755 and the
    // window is 5355 high.
    resizeTwips(7440, kRowTop + rows * kRowHeight + 840);

    lbCabecera->setCaption(QStringLiteral("Sistema de Unidades"));
    lbCabecera->move(240, 120, 6960, 300);
    lbCabecera->setAlignment(2);

    FrElegido->setCaption(QStringLiteral("Sistema elegido"));
    FrElegido->move(240, 480, 2400, 720);
    lbST(0)->setCaption(QStringLiteral("Técnico"));
    lbSI(0)->setCaption(QStringLiteral("Internacional"));
    // Both labels of a pair take the same place, since CambiaUnidades shows just one of them.
    lbST(0)->move(120, 300, 2160, 285);
    lbSI(0)->move(120, 300, 2160, 285);

    FrUnidades->setCaption(QStringLiteral("Unidades"));
    FrUnidades->move(2760, 480, 4440, 720);
    lbST(1)->setCaption(QStringLiteral("m.  kg.  cm.  kg/m2  kg/cm2  t/m    m·t  "));
    lbSI(1)->setCaption(QStringLiteral("m.  N.  cm.  kN/m2  N/mm2  kN/m    m·kN  "));
    lbST(1)->move(120, 300, 4200, 285);
    lbSI(1)->move(120, 300, 4200, 285);

    lbTabla->setCaption(QStringLiteral("Equivalencias entre sistemas de unidades"));
    lbTabla->move(240, 1560, 6960, 300);
    lbTabla->setAlignment(2);

    for (int c = 0; c < 4; ++c) {
        lbColumna(c)->setCaption(QString::fromUtf16(kColumns[c]));
        // The headings sit one row height and 60 twips above the first row, at 2175.
        lbColumna(c)->move(kColumnLeft[c], kRowTop - kRowHeight - 60, kColumnWidth, kRowHeight);
        lbColumna(c)->setAlignment(2);
    }
    for (int r = 0; r < rows; ++r) {
        const Equivalence& e = kEquivalences[r];
        const double top = kRowTop + r * kRowHeight;
        lbDescripcion(r)->setCaption(QString::fromUtf16(e.description));
        lbDescripcion(r)->move(kDescriptionLeft, top, kDescriptionWidth, kRowHeight);
        // Pairs each label array with its text, so one loop can fill the four columns of the row.
        const std::pair<platform::CtlArray<platform::Label>*, const char16_t*> cells[] = {
            {&lbUdSI, e.si}, {&lbUdST, e.st}, {&lbSIaST, e.siToSt}, {&lbSTaSI, e.stToSi}};
        for (int c = 0; c < 4; ++c) {
            platform::Label* cell = (*cells[c].first)(r);
            cell->setCaption(QString::fromUtf16(cells[c].second));
            cell->move(kColumnLeft[c], top, kColumnWidth, kRowHeight);
            cell->setAlignment(2);
        }
    }

    Aceptar->setCaption(QStringLiteral("Aceptar"));
    Aceptar->move(3000, kRowTop + rows * kRowHeight + 240, 1440, 400);
    Aceptar->setDefault(true);
    Aceptar->onClick([this] { unload(); });
}

void SistUnid::Form_Load()
{
    TraduceForm(*this, 0);
    // The label arrays must already exist here, as CambiaUnidades finds them by name and would
    // stop quietly without them. It returns for this window after the labels, since there are no
    // load boxes to rescale.
    CambiaUnidades(*this, Units.SistUnidades);
}

} // namespace core
