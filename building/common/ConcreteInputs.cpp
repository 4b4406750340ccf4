#include "building/common/ConcreteInputs.h"

#include "building/Compartidos.h"
#include "building/DatosGen.h"

#include "controls/elementframe/CalcData.h"
#include "core/Subrut.h"
#include "core/materials/Materials.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Storeys.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <cmath>

namespace building {

const QStringList& ListaHormigon()
{
    static const QStringList l{QStringLiteral("Idem gral."), QStringLiteral("HA-10"), QStringLiteral("HA-15"),
                               QStringLiteral("HA-20"),      QStringLiteral("HA-25"), QStringLiteral("HA-30"),
                               QStringLiteral("HA-35"),      QStringLiteral("HA-40"), QStringLiteral("HA-45"),
                               QStringLiteral("HA-50")};
    return l;
}

const QStringList& ListaAcero()
{
    static const QStringList l{QStringLiteral("Idem gral."), QStringLiteral("B-400-S"), QStringLiteral("B-500-S")};
    return l;
}

const QStringList& ListaControl()
{
    static const QStringList l{QStringLiteral("Idem gral."), QStringLiteral("Reducido"), QStringLiteral("Normal"),
                               QStringLiteral("Intenso")};
    return l;
}

const QStringList& ListaRecub()
{
    static const QStringList l{QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("25"),
                               QStringLiteral("30"), QStringLiteral("35"), QStringLiteral("40"),
                               QStringLiteral("45"), QStringLiteral("50"), QStringLiteral("55")};
    return l;
}

const QStringList& ListaAmbGral()
{
    static const QStringList l{QStringLiteral("I "),   QStringLiteral("IIa"),  QStringLiteral("IIb"),
                               QStringLiteral("IIIa"), QStringLiteral("IIIb"), QStringLiteral("IIIc"),
                               QStringLiteral("IV")};
    return l;
}

const QStringList& ListaAmbEspec()
{
    static const QStringList l{QStringLiteral("   "), QStringLiteral("Qa"), QStringLiteral("Qb"), QStringLiteral("Qc"),
                               QStringLiteral("H "),  QStringLiteral("F "), QStringLiteral("E ")};
    return l;
}

const QStringList& ListaRecubAmplia()
{
    static const QStringList l = ListaRecub() + QStringList{QStringLiteral("60"), QStringLiteral("65"),
                                                            QStringLiteral("70")};
    return l;
}

const QStringList& ListaParticion()
{
    static const QStringList l{QStringLiteral("Tabiques"), QStringLiteral("Tab. frágil"), QStringLiteral("Ninguna")};
    return l;
}

void LlenaCombosHormigon(platform::Form& form, bool recubAmplio)
{
    const std::pair<const char*, const QStringList&> combos[] = {
        {"CmbHorm", ListaHormigon()},     {"CmbAcero", ListaAcero()},       {"cmbControl", ListaControl()},
        {"CmbRecub", recubAmplio ? ListaRecubAmplia() : ListaRecub()},
        {"CmbAmbGral", ListaAmbGral()},   {"CmbAmbEspec", ListaAmbEspec()},
        {"cmbPart", ListaParticion()},
    };
    for (const auto& [name, items] : combos)
        if (auto* combo = dynamic_cast<platform::ComboBox*>(form.find(QString::fromLatin1(name))))
            for (const QString& item : items)
                combo->addItem(item);
}

int IndiceMaterial(int selected, int project) { return selected == 0 ? project : selected - 1; }

int RecubPorExposicion(int ambGral)
{
    static constexpr int cover[] = {3, 4, 5, 6, 6, 7, 6};
    return ambGral >= 0 && ambGral < 7 ? cover[ambGral] : -1;
}

CargasPlanta LeeCargasPlanta(int storey, bool categoria)
{
    const core::BuildingData& d = core::Datos;
    const int storeys = core::Storeys.NumPlantas;
    CargasPlanta c;
    if (storey < 0)
        return c;
    if (storey <= storeys) {
        if (storey > core::BuildingData::MaxPlantas)
            return c;
        c.PesoProp = d.PesoPropP[storey];
        c.CargaPerm = d.CargaPermP[storey];
        c.SobrUso = d.SobrUsoP[storey];
        c.TabiqNieve = d.TabiqNieveP[storey];
        // The letter the building data window shows, up to date with the project.
        if (categoria)
            c.CatUso = CategoriaUsoMostrada(false, storey, d.CatUsoP[storey]);
    } else {
        const int j = storey - storeys;
        if (j > core::BuildingData::MaxSotanos)
            return c;
        c.PesoProp = d.PesoPropS[j];
        c.CargaPerm = d.CargaPermS[j];
        c.SobrUso = d.SobrUsoS[j];
        c.TabiqNieve = d.TabiqNieveS[j];
        if (categoria)
            c.CatUso = CategoriaUsoMostrada(true, j, d.CatUsoS[j]);
    }
    c.G = c.PesoProp + c.CargaPerm;
    c.Q = c.SobrUso + c.TabiqNieve;
    return c;
}

float GammaFMedio(float gammaG, float gammaQ, float G, float Q)
{
    const double sum = double(G) + double(Q);
    if (sum == 0)
        return gammaG;
    const double r = (double(gammaG) * G + double(gammaQ) * Q) / sum;
    return std::isfinite(r) ? float(r) : gammaG;
}

float ModuloEc(float fck, float coefArido, float coefEdadE)
{
    return float(850000.0 * coefArido * coefEdadE * std::cbrt(double(fck) / 100.0 + 8.0));
}

int MaterialesHormigon(int grade, int steel, int control, controls::CalculationData& c)
{
    c.Fck = float(double(core::ResistHormigon(IndiceMaterial(grade, core::Datos.TipoHormigon))));
    return MaterialesArmadura(steel, control, c);
}

int MaterialesArmadura(int steel, int control, controls::CalculationData& c)
{
    const int steelIndex = IndiceMaterial(steel, core::Datos.TipoArmadura);
    const int level = IndiceMaterial(control, core::Datos.NivelControl);

    const double fck = c.Fck;
    const double fyk = core::LimiteAcero(steelIndex);
    c.Fyk = float(fyk);
    double gG = c.GammaG, gQ = c.GammaQ;
    core::CoefNivelControl(level, gG, gQ);
    c.GammaG = float(gG);
    c.GammaQ = float(gQ);
    c.GammaS = 1.15f;
    c.GammaC = 1.5f;
    if (level == 0) {
        c.Fcd = 1000.0f;
        c.Fyd = float(0.75 * fyk / 1.15);
    } else {
        c.Fcd = float(fck / 1.5);
        c.Fyd = float(fyk / 1.15);
    }
    return level;
}

void GuardaCargas(const CargasPlanta& loads, controls::CalculationData& c)
{
    c.CargaPlaPP = loads.PesoProp;
    c.CargaPlaCP = loads.CargaPerm;
    c.CargaPlaSU = loads.SobrUso;
    c.CargaPlaTN = loads.TabiqNieve;
    c.CargaPerm = loads.G;
    c.CargaVar = loads.Q;
}

void GuardaMateriales(int grade, int steel, int control, const CargasPlanta& loads, const QString& cover)
{
    controls::CalculationData& c = controls::Calc;
    GuardaCargas(loads, c);
    c.CatUsoPlanta = loads.CatUso;

    GuardaMaterialesHormigon(grade, steel, control, cover);
    c.GammaFMedio = GammaFMedio(c.GammaG, c.GammaQ, c.CargaPerm, c.CargaVar);
}

void GuardaMaterialesHormigon(std::optional<int> grade, int steel, int control, const QString& cover)
{
    controls::CalculationData& c = controls::Calc;
    if (grade)
        MaterialesHormigon(*grade, steel, control, c);
    else
        MaterialesArmadura(steel, control, c);
    CalcHorm.Fck = c.Fck;
    QString text = cover;
    c.Recubrimiento = float(core::ValPunto(text) / 1000.0);
}

} // namespace building
