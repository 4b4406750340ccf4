#include "building/common/ColumnLoads.h"

#include "building/common/ConcreteInputs.h"
#include "controls/elementframe/CalcData.h"
#include "core/MessageSink.h"
#include "core/Messages.h"
#include "core/Subrut.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/LoadBoxes.h"
#include "core/units/Storeys.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <algorithm>
#include <cmath>

namespace building {

namespace {

constexpr int kCritical = 16;
constexpr int MsgSinPosicion = 706;

// G and Q of floor f: the storeys above ground up to the ground floor, the
// basements beyond it; a floor outside the building data counts as unloaded.
struct Floor {
    double G = 0, Q = 0;
};

Floor floorLoads(int f)
{
    const CargasPlanta c = LeeCargasPlanta(f, false);
    return {double(c.PesoProp) + c.CargaPerm, double(c.SobrUso) + c.TabiqNieve};
}

double storeyHeight(int j)
{
    return j >= 0 && j <= core::BuildingData::MaxAlturas ? double(core::Datos.AltPlanta[j]) : 0.0;
}

double square(double x) { return std::pow(x, 2); }

} // namespace

const std::array<int, 4>& CajasLuces(int position)
{
    static const std::array<int, 4> boxes[3] = {{0, 1, 2, 3}, {9, 8, 11, 10}, {7, 5, 4, 6}};
    return boxes[position >= 0 && position <= 2 ? position : 0];
}

bool LucesValidas(int position, const std::array<double, 13>& l)
{
    switch (position) {
    case Interior:
        return l[0] > 0 && l[1] > 0 && l[2] > 0 && l[3] > 0;
    case Borde:
        return l[8] > 0 && l[10] > 0 && l[11] > 0 && l[9] >= 0;
    case Esquina:
        return l[4] > 0 && l[5] > 0 && l[6] >= 0 && l[7] >= 0;
    default:
        return true;
    }
}

bool LucesElegidasValidas(const EntradaBajada& e)
{
    for (int k = 0; k < 3; ++k)
        if (e.posicion[size_t(k)] && !LucesValidas(k, e.luces))
            return false;
    return true;
}

int PosicionBajada(const EntradaBajada& e)
{
    int pos = e.variante == VarianteBajada::Abaco ? 0 : e.planta + 1;
    for (int k = 0; k < 3; ++k)
        if (e.posicion[size_t(k)])
            pos = k;
    return pos >= 0 && pos <= 2 ? pos : -1;
}

bool LuzCuenta(const EntradaBajada& e, int k)
{
    const int pos = PosicionBajada(e);
    if (pos < 0)
        return k >= 0 && k < 12;
    const std::array<int, 4>& boxes = CajasLuces(pos);
    return std::find(boxes.begin(), boxes.end(), k) != boxes.end();
}

double AreaCargada(int position, double L1, double L2, double L3, double L4)
{
    switch (position) {
    case Borde:
        return (L1 + L2 / 2) * (L3 + L4) / 2;
    case Esquina:
        return (L1 + L2 / 2) * (L3 / 2 + L4);
    default:
        return (L1 + L2) * (L3 + L4) / 4;
    }
}

FinBajada CalCargas(const EntradaBajada& e)
{
    return CalCargas(e, controls::Calc, CalcPilar);
}

FinBajada CalCargas(const EntradaBajada& e, controls::CalculationData& calc, DatosPilar& p)
{
    const VarianteBajada v = e.variante;
    const bool dropPanel = v == VarianteBajada::Abaco;
    const bool framed = v == VarianteBajada::Acero || v == VarianteBajada::Madera;
    const int i = e.planta;

    // Floor loads: those of the floors carried, or of floor i alone.
    const Floor own = floorLoads(i);
    double G = own.G, Q = own.Q;
    if (!dropPanel && e.pilarSuperior == 1) {
        G = Q = 0;
        for (int f = 0; f <= i; ++f) {
            const Floor fl = floorLoads(f);
            G += fl.G;
            Q += fl.Q;
        }
    }
    calc.CargaPerm = float(G);
    calc.CargaVar = float(Q);
    p.SumaCargaG = float(own.G);
    p.SumaCargaQ = float(own.Q);

    // Materials, or the fixed factors and the lengths of the framed columns.
    if (framed) {
        p.AlturaPilar = float(storeyHeight(i));
        p.LongPilSup = i == 0 || e.pilarSuperior == 0 ? 0.0f : float(storeyHeight(i - 1));
        p.LongPilInf = v == VarianteBajada::Madera && i == core::Storeys.NumPlantas - 1 ? 0.0f
                                                                                         : float(storeyHeight(i + 1));
        calc.GammaG = 1.35f;
        calc.GammaQ = 1.5f;
    } else {
        p.CtlForm = MaterialesHormigon(e.hormigon, e.acero, e.control, calc);
    }

    // Position: the option set, else the storey item + 1 (the drop panel: interior).
    const int pos = PosicionBajada(e);
    if (pos < 0) {
        if (e.avisaSinPosicion && (v == VarianteBajada::Hormigon || v == VarianteBajada::Acero))
            core::ShowMessage(core::Msg(MsgSinPosicion), kCritical);
        return FinBajada::SinPosicion;
    }
    const std::array<int, 4>& boxes = CajasLuces(pos);
    const float L1 = float(e.luces[boxes[0]]), L2 = float(e.luces[boxes[1]]), L3 = float(e.luces[boxes[2]]),
                L4 = float(e.luces[boxes[3]]);
    p.CargaPil1 = L1;
    p.CargaPil2 = L2;
    p.CargaPil3 = L3;
    p.CargaPil4 = L4;

    // Facade line load at the column (t/m): the enclosure of every storey
    // above ground over the column's floor, or the drop panel's own box.
    double facade = 0;
    if (dropPanel) {
        facade = float(e.cerramiento);
    } else if (pos > 0) {
        for (int j = 0; j < i; ++j)
            if (j < core::Storeys.NumPlantas)
                facade += storeyHeight(j) * core::Datos.CerrPeso[7];
        facade = float(facade);
    }
    // The column's enclosure load is factored; the drop panel's is not.
    const double facadeFactor = dropPanel ? 1.0 : double(calc.GammaG);
    const double w = float(double(calc.GammaG) * p.SumaCargaG + double(calc.GammaQ) * p.SumaCargaQ);

    double cerram = 0, mx = 0, my = 0;
    if (pos == Borde) {
        cerram = float(facadeFactor * facade * (L3 + L4) / 2);
        const double q = float(w * (L3 + L4) / 2);
        mx = 0.3 * std::abs(q * square(L2) / 12 - q * square(L1) / 2 - cerram * L1);
    } else if (pos == Esquina) {
        cerram = float(facadeFactor * facade * (L1 + L2 / 2.0 + L3 / 2.0 + L4));
        const double qx = float(facade + w * (L3 / 2.0 + L4));
        const double qy = float(facade + w * (L2 / 2.0 + L1));
        mx = 0.3 * std::abs(qx * square(L2) / 12 - qx * square(L1) / 2 - facade * (L3 / 2.0 + L4) * L1);
        my = 0.3 * std::abs(qy * square(L3) / 12 - qy * square(L4) / 2 - facade * (L2 / 2.0 + L1) * L4);
    }
    const double area = float(dropPanel ? AreaCargada(Interior, L1, L2, L3, L4) : AreaCargada(pos, L1, L2, L3, L4));

    p.CargaCerram = float(cerram);
    p.MomentoX = float(mx);
    p.MomentoY = float(my);
    p.AxilPilar = float((double(calc.GammaG) * calc.CargaPerm + double(calc.GammaQ) * calc.CargaVar) * area + cerram);
    if (dropPanel)
        p.PosicionPilar = pos + 1;
    if (framed && e.rotulaSup == 1 && e.rotulaInf == 1) {
        p.MomentoX = 0;
        p.MomentoY = 0;
    }
    return FinBajada::Completa;
}

AvisoSinPosicion::Edicion::Edicion(AvisoSinPosicion& aviso) : aviso_(aviso)
{
    if (aviso_.edicion_++ == 0)
        aviso_.dicho_ = false;
}

AvisoSinPosicion::Edicion::~Edicion() { --aviso_.edicion_; }

FinBajada AvisoSinPosicion::calcula(EntradaBajada e, bool avisa)
{
    const Edicion edicion(*this);
    e.avisaSinPosicion = avisa && !dicho_;
    const FinBajada fin = CalCargas(e);
    if (fin == FinBajada::SinPosicion && e.avisaSinPosicion)
        dicho_ = true;
    return fin;
}

void AvisoSinPosicion::avisaSi(const EntradaBajada& e)
{
    const Edicion edicion(*this);
    const bool told = e.variante == VarianteBajada::Hormigon || e.variante == VarianteBajada::Acero;
    if (!told || dicho_ || PosicionBajada(e) >= 0)
        return;
    dicho_ = true;
    core::ShowMessage(core::Msg(MsgSinPosicion), kCritical);
}

std::optional<EntradaBajada> LeeEntradaBajada(platform::Form& form, VarianteBajada variante)
{
    EntradaBajada e;
    e.variante = variante;
    auto control = [&form](const char* name, int index = -1) { return form.find(QString::fromLatin1(name), index); };
    auto number = [&](const char* name, int index = -1) {
        platform::Control* c = control(name, index);
        if (!c)
            return 0.0;
        return core::ValFormula(c->get(QStringLiteral("Text")));
    };
    auto listIndex = [&](const char* name) {
        auto* c = dynamic_cast<platform::ComboBox*>(control(name));
        return c ? c->listIndex() : -1;
    };
    auto checkValue = [&](const char* name) {
        auto* c = dynamic_cast<platform::CheckBox*>(control(name));
        return c ? c->value() : 0;
    };
    e.planta = listIndex("CmbPlanta");
    e.pilarSuperior = checkValue("ChPilSup");
    for (int k = 0; k < 3; ++k)
        if (auto* op = dynamic_cast<platform::OptionButton*>(control("OpPosPil", k)))
            e.posicion[k] = op->value();
    for (int k = 0; k <= 12; ++k)
        e.luces[k] = float(number("LePil", k));
    switch (variante) {
    case VarianteBajada::Hormigon:
        e.hormigon = listIndex("CmbHorm");
        e.acero = listIndex("CmbAcero");
        e.control = listIndex("CmbControl");
        break;
    case VarianteBajada::Abaco:
        e.hormigon = listIndex("CmbHorm");
        e.acero = listIndex("CmbAcero");
        e.control = listIndex("CmbControl");
        e.cerramiento = core::LeeCarga(form, 0) / 1000.0;
        break;
    case VarianteBajada::Acero:
    case VarianteBajada::Madera:
        e.rotulaSup = checkValue("ChRotS");
        e.rotulaInf = checkValue("ChRotI");
        break;
    }
    // A number too large to hold leaves nothing to take down.
    if (std::isnan(e.cerramiento) || std::any_of(e.luces.begin(), e.luces.end(), [](double l) { return std::isnan(l); }))
        return std::nullopt;
    return e;
}

} // namespace building
