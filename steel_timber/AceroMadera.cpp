#include "steel_timber/AceroMadera.h"

#include "building/common/ConcreteInputs.h"
#include "building/tools/frmClaseAcero.h"
#include "controls/elementframe/CalcData.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/pickers/UCPerfil.h"
#include "core/Subrut.h"
#include "core/materials/Materials.h"
#include "core/projectfiles/BuildingData.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Twips.h"
#include "steel_timber/CalculoAcero.h"

namespace steel_timber {

namespace {

float number(const QString& text)
{
    QString t = text;
    return float(core::ValPunto(t));
}

// Elevation picture of the column sketch, twips: the column's top and bottom ends.
constexpr double ColX = 2250, ColTop = 1700, ColBottom = 3700, Pin = 180;
constexpr double BoxL = 100, BoxW = 900, BoxH = 255, TopBoxT = 1960, BottomBoxT = 3300;
const long Ink = platform::RGB(40, 40, 40);
const long White = platform::RGB(255, 255, 255);

} // namespace

QStringList ListaAceros()
{
    QStringList list{QStringLiteral("Idem gral.")};
    for (int g = 0; g < core::kRolledSteelGrades; ++g)
        list << core::NombreAcero(g);
    return list;
}

QStringList ListaCategorias()
{
    QStringList list;
    for (char c = 'A'; c <= 'G'; ++c)
        list << QStringLiteral(" ") + QChar::fromLatin1(c);
    return list;
}

void ConectaBotonesInfo(platform::Form& form, building::TextosCategoria textos)
{
    if (platform::Control* b = form.find(QStringLiteral("cmdCatUso")))
        b->onClick([textos] { building::MuestraCategoriasUso(textos); });
    if (platform::Control* b = form.find(QStringLiteral("cmdAyuda")))
        b->onClick([] { building::MuestraClasesMadera(); });
    if (platform::Control* b = form.find(QStringLiteral("cmdClase")))
        b->onClick([&form] { AbreClaseSeccion(form); });
}

bool AbreClaseSeccion(platform::Form& form)
{
    auto* grade = dynamic_cast<platform::ComboBox*>(form.find(QStringLiteral("CmbAcero")));
    auto* picker = dynamic_cast<controls::UCPerfil*>(form.find(QStringLiteral("UCPerfil1")));
    if (!grade || !picker)
        return false;
    return building::tools::AbreClaseAcero(grade->listIndex(), picker->Perfil());
}

QString LetraCategoria(int storey) { return building::LeeCargasPlanta(storey).CatUso; }

void PonCategoria(platform::ComboBox& caso, const QString& letter)
{
    if (const auto k = IndiceCategoria(letter))
        caso.setListIndex(*k);
}

void GuardaAcero(int gradeEntry, int casoEntry)
{
    controls::CalculationData& c = controls::Calc;
    const ResistenciaAcero r = Resistencia(GradoAcero(gradeEntry));
    c.Fyk = r.Fyk;
    c.Fyd = r.Fyd;
    c.GammaQ = GammaQCategoria(casoEntry, core::Datos.CatUsoGral);
    c.GammaG = kGammaGAcero;
}

void GuardaPerfil(const controls::UCPerfil& picker, bool tamanoDelCanto)
{
    DatosAcero& a = CalcAcero;
    a.PerfilArea = number(picker.Area());
    a.PerfilIx = number(picker.Ix());
    a.PerfilIy = number(picker.Iy());
    a.PerfilAncho = number(picker.Ancho());
    const QString serie = picker.Perfil();
    const bool own = serie == QLatin1String("otro") || serie == QLatin1String("xxx");
    a.PerfilTamano = number(tamanoDelCanto && own ? picker.Canto() : picker.Tamano());
}

void CreaRotulas(controls::ElementForm& form, platform::Control* elevation)
{
    const struct {
        const char* shape;
        const char* line;
        double y;        // centre of the pin
        double boxT;
    } ends[] = {{"ShRotS", "LnRotS", ColTop + Pin / 2 + 20, TopBoxT}, {"ShRotI", "LnRotI", ColBottom - Pin / 2 - 20, BottomBoxT}};
    for (const auto& end : ends) {
        auto* pin = form.addMember<platform::Shape>(QString::fromLatin1(end.shape), -1, elevation);
        pin->shape = platform::Shape::Circle;
        pin->fillStyle = 0;
        pin->fillColor = White;
        pin->borderColor = Ink;
        pin->borderWidth = 2;
        pin->move(ColX - Pin / 2, end.y - Pin / 2, Pin, Pin);
        auto* leader = form.addMember<platform::Line>(QString::fromLatin1(end.line), -1, elevation);
        leader->borderColor = Ink;
        leader->setPoints(BoxL + BoxW, end.boxT + BoxH / 2, ColX - Pin / 2, end.y);
    }
}

void ColocaRotulas(platform::Form& form)
{
    if (platform::Control* top = form.find(QStringLiteral("ChRotS")))
        top->move(BoxL, TopBoxT, BoxW, BoxH);
    if (platform::Control* bottom = form.find(QStringLiteral("ChRotI")))
        bottom->move(BoxL, BottomBoxT, BoxW, BoxH);
}

void MuestraRotula(platform::Form& form, bool superior, bool shown)
{
    const QString names[2] = {superior ? QStringLiteral("ShRotS") : QStringLiteral("ShRotI"),
                              superior ? QStringLiteral("LnRotS") : QStringLiteral("LnRotI")};
    for (const QString& name : names)
        if (platform::Control* c = form.find(name))
            c->setVisible(shown);
}

} // namespace steel_timber
