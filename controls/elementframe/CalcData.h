#pragma once
// The shared calculation data: what the main button of an element window
// hands to its calculation module. Units t and m (strengths and loads t/m2,
// bar capacities t); single precision as the modules take them.
#include <QString>

#include <array>

namespace controls {

struct CalculationData {
    QString TituloElem;

    // Materials and partial factors.
    float Fck = 0, Fyk = 0, Fcd = 0, Fyd = 0;
    float GammaC = 0, GammaS = 0, GammaG = 0, GammaQ = 0, GammaFMedio = 0;
    float Recubrimiento = 0;

    // Loads of the element's storey: G, Q and their four parts.
    float CargaPerm = 0, CargaVar = 0;
    float CargaPlaPP = 0, CargaPlaCP = 0, CargaPlaSU = 0, CargaPlaTN = 0;
    QString CatUsoPlanta;

    // Geometry of a beam.
    float AnchoViga = 0, CantoViga = 0;
    float LuzElem = 0, LuzElem2 = 0, LuzElem3 = 0;
    float CantoPilIzq = 0, CantoPilDer = 0;

    // Bars of a beam as capacities (area x Fyd). BarrasExtra(1..6): the
    // extra top layers over the left (1..3) and right (4..6) supports; the
    // stair's two bar groups in 0..1, the lintel's five in 0..4.
    float ArmSupCont = 0;        // continuous top bars
    float ArmSupIzq = 0;         // sum of the ticked left layers
    float ArmSupDer = 0;         // sum of the ticked right layers
    std::array<float, 7> BarrasExtra{};
    float ArmInfCont = 0;        // continuous bottom bars
    float ArmInfVano = 0;        // extra bottom bars at midspan
    float ArmVolIzq = 0, ArmVolDer = 0;   // cantilever bars
    std::array<float, 3> Cercos{};        // stirrups of the three zones, two legs
    std::array<QString, 3> SepCercos;     // their spacings (cm) as number text

    // Concrete modulus of the window's grade.
    float ModuloEc = 0;

    // Deep beam: the deflection limit as the denominator n of 1/n, and the
    // distribution mesh of each face as capacities (the main bars of the
    // span and over the supports go to ArmInfCont, ArmSupIzq, ArmSupDer).
    float LimiteFlecha = 0;
    std::array<float, 2> ArmReparto{};
    // Corbel: lever arm of its load, m.
    float AuxCota = 0;
    // A rolled section: area (cm2) and second moments (cm4).
    float PerfilArea = 0, PerfilIx = 0, PerfilIy = 0;

    void reset() { *this = CalculationData{}; }
};

inline CalculationData Calc;

} // namespace controls
