/*
 * Moves load values between the text boxes of a window and the program, following the unit system
 * in use. CambiaUnidades adapts a window when it is shown, by switching the unit labels and then,
 * outside system 1, rescaling the boxes from technical units. After that LeeCarga and PonCarga
 * read and write single load boxes using the factor in each box's own hidden caption. Controls are
 * found by name and index at run time, so renaming one in a window breaks the link without a
 * compile error.
 */
#include "core/units/LoadBoxes.h"

#include "core/Subrut.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"


namespace core {

namespace {

// The highest index of a control array; a window without it raises the
// missing-control error like any other lookup.
int upperBound(platform::Form& window, const char* array)
{
    const auto members = window.members(QString::fromLatin1(array));
    if (members.empty())
        platform::Raise(730, QString::fromLatin1(array));
    // Takes the last member as the highest index, which relies on members being listed in index
    // order. The raise above has to leave the function, since back needs a list with entries.
    return members.back()->index();
}

platform::Control& member(platform::Form& window, const char* array, int i)
{
    return window.control(QString::fromLatin1(array), i);
}

// An index of -1 stands for a control that is not part of an array, such as TxTens.
QString textOf(platform::Form& window, const char* name, int i = -1)
{
    return window.control(QString::fromLatin1(name), i).get(QStringLiteral("Text"));
}

void setText(platform::Form& window, const char* name, int i, const QString& text)
{
    window.control(QString::fromLatin1(name), i).set(QStringLiteral("Text"), text);
}

QString factorCaption(platform::Form& window, int i)
{
    return member(window, "LbQSI", i).get(QStringLiteral("Caption"));
}

void rescaleArray(platform::Form& window, const char* array, int i, double factor)
{
    setText(window, array, i, rescaledLoad(textOf(window, array, i), factor));
}

// The parameter is a copy, so nothing ValPunto does to its argument reaches the box.
double valueOf(QString text)
{
    return ValPunto(text);
}

void rescaleBuildingData(platform::Form& window)
{
    // The bound of TxtConcP serves all four arrays of the group, so they must share the same
    // indices. The S group below works likewise from TxtConcS, but starts at 1.
    for (int i = 0, last = upperBound(window, "TxtConcP"); i <= last; ++i)
        for (const char* array : {"TxtPProP", "TxtConcP", "TxtSobrP", "TxtSTabP"})
            rescaleArray(window, array, i, kBuildingLoadFactor);
    for (int i = 1, last = upperBound(window, "TxtConcS"); i <= last; ++i)
        for (const char* array : {"TxtPProS", "TxtConcS", "TxtSobrS", "TxtSTabS"})
            rescaleArray(window, array, i, kBuildingLoadFactor);
    for (int i = 0, last = upperBound(window, "TextValor"); i <= last; ++i)
        rescaleArray(window, "TextValor", i, kBuildingLoadFactor);
    setText(window, "TxTens", -1, Formato2(kBuildingStressFactor * valueOf(textOf(window, "TxTens"))));
    setText(window, "TxResFab", -1, Formato0(kBuildingStressFactor * valueOf(textOf(window, "TxResFab"))));
}

void switchUnits(platform::Form& window, int system)
{
    // Labels come first, so they are already right if a later lookup ends the routine. The
    // rescaling multiplies whatever the boxes hold, so in SI a second call on the same window
    // would scale the values twice.
    const bool technical = system == 1;
    for (int i = 0, last = upperBound(window, "lbST"); i <= last; ++i) {
        member(window, "lbST", i).setVisible(technical);
        member(window, "lbSI", i).setVisible(!technical);
    }
    // Values are never converted back to technical units.
    if (technical)
        return;
    const QString name = window.name();
    // These two windows get only the label switch and leave before any load box is looked up.
    if (name.compare(QLatin1String("NuevaEst"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("SistUnid"), Qt::CaseInsensitive) == 0)
        return;
    if (name.compare(QLatin1String("DatosGen"), Qt::CaseInsensitive) == 0) {
        rescaleBuildingData(window);
        return;
    }
    for (int i = 0, last = upperBound(window, "TxtQ"); i <= last; ++i) {
        // Each box has its own factor, so boxes with different units can share a window.
        const double factor = valueOf(factorCaption(window, i));
        rescaleArray(window, "TxtQ", i, factor);
    }
}

} // namespace

void CambiaUnidades(platform::Form& window, int system)
{
    try {
        switchUnits(window, system);
    } catch (const std::exception&) {
        // A window without one of these controls keeps what was done so far.
    }
}

double LeeCarga(platform::Form& window, int i)
{
    const QString text = textOf(window, "TxtQ", i);
    const int system = Units.SistUnidades;
    // The caption is looked up only outside system 1, so in technical units a window needs no
    // LbQSI labels. PonCarga follows the same rule.
    return technicalLoad(text, system == 1 ? QString() : factorCaption(window, i), system);
}

void PonCarga(platform::Form& window, int i, float value, float factor, int format)
{
    const int system = Units.SistUnidades;
    const QString caption = system == 1 ? QString() : factorCaption(window, i);
    setText(window, "TxtQ", i, loadText(value, caption, factor, format, system));
}

void LlenaPlantas(platform::Form& window, int first)
{
    const QString name = QString::fromLatin1(ListaPlantas);
    auto* list = dynamic_cast<platform::ComboBox*>(&window.control(name));
    // The name may belong to a control of another kind, in which case the cast gives null and
    // error 438 is raised.
    if (!list)
        platform::Raise(438, name);
    // Entries are added without clearing the list, so a second call would repeat them.
    for (const QString& entry : storeyEntries(first, Storeys.NumPlantas, Storeys.NumSotanos))
        list->addItem(entry);
}

} // namespace core
