// The storey masses panel of the actions window: one row per slab of the
// building (surface, enclosure length, concentrated loads), laid out for the
// project's storeys and basements. Rows grow when more are needed and are
// never removed.
#include "building/actions/frmAccio.h"

#include "core/Messages.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Storeys.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"

#include <QLineEdit>

#include <algorithm>
#include <optional>

namespace building {

using platform::Control;
using platform::RGB;

namespace {

// Positions are in twips. Box row k has its top at FirstRow + Pitch * k, so rows start at 1110,
// 1440, 1770 and so on, with a gap of 45 between boxes.
constexpr double FirstRow = 1110;
constexpr double Pitch = 330;
constexpr double BoxHeight = 285;

// Row colours: the roof, the storeys down to the ground floor, the basements.
const long RoofColour = RGB(255, 236, 196);
const long StoreyColour = RGB(222, 236, 255);
const long BasementColour = RGB(226, 226, 220);

// The lower bound of 1 means a project with no storeys is still laid out with rows 0 and 1. The
// upper bounds are the same limits that ultimaFila gives for rows read from a file.
int plantas() { return std::clamp<int>(core::Storeys.NumPlantas, 1, core::BuildingData::MaxPlantas); }
int sotanos() { return std::clamp<int>(core::Storeys.NumSotanos, 0, core::BuildingData::MaxSotanos); }

} // namespace

void frmAccio::colorea(platform::TextBox& box, long colour)
{
    const QColor c = platform::FromVbColor(colour);
    box.lineEdit()->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; border: 1px solid rgb(120, 120, 120); padding: 0px; }").arg(c.name()));
}

namespace {

// The masses columns: storey rows 0..MaxPlantas, basement rows 0..MaxSotanos.
std::optional<int> ultimaFila(const QString& array)
{
    // The last letter picks the limit: TxtSupeP ends at MaxPlantas, TxtSupeS at MaxSotanos. Any
    // other array name gives nullopt, which followsData reports as false.
    for (const char* column : {"TxtSupe", "TxtLong", "TxtSing"}) {
        if (array.compare(QLatin1String(column) + u'P', Qt::CaseInsensitive) == 0)
            return core::BuildingData::MaxPlantas;
        if (array.compare(QLatin1String(column) + u'S', Qt::CaseInsensitive) == 0)
            return core::BuildingData::MaxSotanos;
    }
    return std::nullopt;
}

} // namespace

bool frmAccio::followsData(const QString& array) { return ultimaFila(array).has_value(); }

Control* frmAccio::memberForFile(const QString& array, int index)
{
    // The index is checked before a box is created, so a damaged file cannot grow a column past
    // the building limits.
    const std::optional<int> last = ultimaFila(array);
    if (!last || index < 0 || index > *last)
        return nullptr;
    CtlArray<platform::TextBox>* columns[] = {&TxtSupeP, &TxtSupeS, &TxtLongP, &TxtLongS, &TxtSingP, &TxtSingS};
    for (CtlArray<platform::TextBox>* column : columns) {
        if (column->name().compare(array, Qt::CaseInsensitive) != 0)
            continue;
        if (column->exists(index))
            return (*column)(index);
        // A row beyond the present layout gets a real box so that its value is kept, but it stays
        // hidden until Seccion finds it within the counts. With 3 storeys, row 5 of a file is held
        // this way.
        platform::TextBox* box = nuevaFila(*column, index);
        box->setVisible(false);
        return box;
    }
    return nullptr;
}

// Lays out n + 1 box rows: storey rows 0..np, then basement rows 1..ns directly below. With np = 3
// and ns = 2, k = 0..3 are storey rows and k = 4, 5 are basement rows 1 and 2. It can be run again
// whenever the counts change, since it creates only what is missing and sets visibility afresh.
void frmAccio::Seccion()
{
    const int np = plantas();
    const int ns = sotanos();
    const int n = np + ns;
    CtlArray<platform::TextBox>* storeyColumns[] = {&TxtSupeP, &TxtLongP, &TxtSingP};
    CtlArray<platform::TextBox>* basementColumns[] = {&TxtSupeS, &TxtLongS, &TxtSingS};
    // Each column takes its left edge from its storey row 0, which must therefore exist before
    // this runs; the basement boxes are aligned to it too.
    double lefts[3];
    for (int c = 0; c < 3; ++c)
        lefts[c] = (*storeyColumns[c])(0)->left();
    const double labelLeft = LbCu->left();

    // Each copy button stands beside row 1 of its block (1440 is FirstRow + Pitch) and shows only
    // when there is a row 2 to copy into.
    AsignaC(0)->setVisible(np >= 2);
    AsignaC(0)->move(AsignaC(0)->left(), 1440);
    AsignaC(1)->setVisible(ns >= 2);
    AsignaC(1)->move(AsignaC(1)->left(), FirstRow + Pitch * (np + 1));

    UCOK->move(UCOK->left(), FirstRow + Pitch * (n + 1));
    const double height = FirstRow + Pitch * (n + 2.5);
    const double width = UCplantas->width();
    const double windowWidth = platform::PxToTwips(client()->width());
    const double windowHeight = platform::PxToTwips(client()->height());
    // A panel larger than the window is pinned to the top or left edge instead of getting a
    // negative position.
    UCplantas->move(std::max(0.0, (windowWidth - width) / 2), std::max(0.0, (windowHeight - height) / 2), width,
                    height);

    // Missing labels and boxes are created first, because the placing loop below indexes every row
    // of the layout without checking that it exists.
    for (int k = 0; k <= n; ++k)
        if (!lblPlanta.exists(k))
            create(lblPlanta, k, UCplantas);
    for (int c = 0; c < 3; ++c) {
        for (int r = 1; r <= np; ++r)
            if (!storeyColumns[c]->exists(r))
                nuevaFila(*storeyColumns[c], r);
        for (int j = 1; j <= ns; ++j)
            if (!basementColumns[c]->exists(j))
                nuevaFila(*basementColumns[c], j);
    }

    // Rows of the layout: shown, coloured and placed; any other row hidden.
    for (int c = 0; c < 3; ++c) {
        for (platform::TextBox* box : storeyColumns[c]->members())
            box->setVisible(box->index() <= np);
        // Basement row 0 can come from a file but has no place in the layout, so it is hidden
        // here.
        for (platform::TextBox* box : basementColumns[c]->members())
            box->setVisible(box->index() >= 1 && box->index() <= ns);
    }
    for (platform::Label* label : lblPlanta.members())
        label->setVisible(false);
    for (int k = 0; k <= n; ++k) {
        const bool storey = k <= np;
        const long colour = k == 0 ? RoofColour : storey ? StoreyColour : BasementColour;
        platform::Label* label = lblPlanta(k);
        label->move(labelLeft, FirstRow + Pitch * (k + 1), 2000, BoxHeight);
        // Labels sit one row lower than their index, as the roof row is named by LbCu; the last
        // label would fall below the boxes and stays hidden. With np = 3 and ns = 2, labels 0 and
        // 1 number the storeys 2 and 1, label 2 takes Msg(2), and labels 3 and 4 number the
        // basements 1 and 2.
        label->setVisible(k < n);
        const int p = k + 1;   // the row this label names
        if (p < np)
            label->setCaption(core::Msg(1) + platform::plainNumber(np - p));
        else if (p == np)
            label->setCaption(core::Msg(2));
        else
            label->setCaption(core::Msg(3) + platform::plainNumber(p - np));
        for (int c = 0; c < 3; ++c) {
            platform::TextBox* box = storey ? (*storeyColumns[c])(k) : (*basementColumns[c])(k - np);
            box->setVisible(true);
            colorea(*box, colour);
            box->move(lefts[c], FirstRow + Pitch * k, box->width(), BoxHeight);
        }
    }
    LbCu->move(labelLeft, FirstRow);
}

void frmAccio::panelMasasAbierto(bool open)
{
    // The controls behind the panel are disabled while it is open, so every opening needs a
    // matching call with false or the window stays locked.
    Frm1->setEnabled(!open);
    Picture1->setEnabled(!open);
    for (Control* c : {static_cast<Control*>(CmdCalcular), static_cast<Control*>(Listado1),
                       static_cast<Control*>(UCBhelp), static_cast<Control*>(CmdSalir)})
        c->setEnabled(!open);
}

void frmAccio::CmdMasas_Click()
{
    // The layout runs before the panel is shown, so it appears with rows that match the current
    // counts.
    Seccion();
    UCplantas->setVisible(true);
    UCplantas->widget()->raise();
    panelMasasAbierto(true);
    CalBeta();
}

void frmAccio::UCOK_Click()
{
    UCplantas->setVisible(false);
    panelMasasAbierto(false);
}

void frmAccio::AsignaC_Click(int index)
{
    CtlArray<platform::TextBox>* columns[3];
    int last = 0;
    if (index == 0) {
        columns[0] = &TxtSupeP, columns[1] = &TxtLongP, columns[2] = &TxtSingP;
        last = plantas();
    } else {
        columns[0] = &TxtSupeS, columns[1] = &TxtLongS, columns[2] = &TxtSingS;
        last = sotanos();
    }
    // Row 1 reaches every row below it, one row at a time.
    for (int r = 2; r <= last; ++r)
        for (auto* column : columns)
            if (column->exists(r) && column->exists(r - 1))
                (*column)(r)->setText((*column)(r - 1)->text());
}

} // namespace building
