#pragma once
// The short-corbel window's rules that need no controls: its four
// typologies (pictures, default lengths and what each shows), the picture
// of the elevation chosen by the two depths, cot theta by the way the
// corbel is cast, the moment and shear a beam load gives a column carried
// eccentrically, and its own lists.
#include <QString>
#include <QStringList>

namespace concrete_members {

struct TipologiaMensula {
    const char* nombre;
    int planta, alzadoVariable, alzadoRecto;   // picture indices of ImageM
    const char* cota2;                         // default TxCota(2), cm
    const char* cota3;                         // default TxCota(3), cm
    bool cuelgue;                              // hanger bars, their labels and result
    bool anchoApoyo;                           // TxCota(5)
    bool luzViga;                              // TxCota(6)
    bool momento;                              // panel PictureM
    bool cargaViga;                            // panel PictureV
};

constexpr int NumTipologias = 4;
// Typology 0 .. 3; nullptr for any other index.
const TipologiaMensula* Tipologia(int index);

// The elevation picture of a typology: the one with a sloping soffit when
// the depth at the support exceeds the outer depth by 5 cm or more, the one
// with a straight soffit otherwise.
int ImagenAlzado(const TipologiaMensula& t, double cantoApoyo, double cantoExtremo);

// cot theta by the entry of the casting list: 1.4, 1.0, 0.6; 0 for none.
double CotgTheta(int hormigonado);

// Lever arm of the load, m: TxCota(2) / 100 + TxCota(3) / 200.
double BrazoMensula(double cota2, double cota3);

// Moment and shear at the column of a beam of span L (m) under q (t/m)
// whose column stands a (m) off its support: Md = q (L^2/10 - L a/2 + a^2/2),
// Vd = q (L/2 - a); times `factor` (10 for SI units, else 1).
struct EsfuerzosViga {
    double Md = 0, Vd = 0;
};
EsfuerzosViga EsfuerzosVigaExcentrica(double q, double L, double a, double factor);

// A result as its box shows it: rounded to two decimals, halves away from
// zero, in the plain number form with its leading blank; "" for no number.
QString TextoEsfuerzo(double value);

// The corbel's grade list: "Idem gral.", "HA-25" .. "HA-50"; its entry k
// (k > 0) is grade index k + 2, entry 0 the project's grade.
const QStringList& ListaHormigonMensula();
int GradoMensula(int entry, int project);
// Covers "15" .. "70" mm; the ways of casting.
const QStringList& ListaRecubMensula();
const QStringList& ListaHormigonado();

} // namespace concrete_members
