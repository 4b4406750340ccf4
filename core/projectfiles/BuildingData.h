#pragma once
// The project's building data, as DATOS.~CE holds them, shared for the
// whole run. P rows are the storeys above ground (row 0 the roof), S rows
// the basements from row 1. Loads and stresses in t/m2, heights in m. The
// unit system and the storey counts, which the file holds as well, are
// shared apart (Units.SistUnidades, Storeys.NumPlantas, Storeys.NumSotanos).
#include "core/units/Storeys.h"
#include "core/units/Units.h"

#include <QString>

#include <array>
#include <cstdint>

namespace core {

struct BuildingData {
    // Array bounds (upper indices) the file's counts must respect.
    static constexpr int MaxPlantas = 19;   // P rows 0..NumPlantas
    static constexpr int MaxSotanos = 5;    // S rows 1..NumSotanos
    static constexpr int MaxAlturas = 24;   // storey bands 0..NumPlantas+NumSotanos-1

    // Version of the project's DATOS.~CE; 0 when it was refused or unreadable.
    float VersionDatos = 0.0f;

    std::array<float, MaxPlantas + 1> PesoPropP{};
    std::array<float, MaxPlantas + 1> CargaPermP{};
    std::array<float, MaxPlantas + 1> SobrUsoP{};
    std::array<float, MaxPlantas + 1> TabiqNieveP{};   // snow in row 0
    std::array<QString, MaxPlantas + 1> CatUsoP{};
    std::array<float, MaxSotanos + 1> PesoPropS{};
    std::array<float, MaxSotanos + 1> CargaPermS{};
    std::array<float, MaxSotanos + 1> SobrUsoS{};
    std::array<float, MaxSotanos + 1> TabiqNieveS{};
    std::array<QString, MaxSotanos + 1> CatUsoS{};

    std::array<QString, 7> CerrCapa{};   // layers 1..6
    std::array<float, 8> CerrPeso{};     // layers 1..6, total in 7
    std::array<float, 11> DiaEscalon{};  // load steps 1..10
    std::array<float, MaxAlturas + 1> AltPlanta{};

    std::int16_t TipoHormigon = 0;
    std::int16_t TipoArmadura = 0;
    std::int16_t NivelControl = 0;
    bool HayHormigon = false;
    std::int16_t TipoAceroLam = 0;
    std::int16_t CatUsoGral = 0;
    bool HayAcero = false;
    std::int16_t ClaseResMadera = 0;
    std::int16_t ClaseServMadera = 0;
    bool HayMadera = false;
    float ResFabrica = 0.0f;
    float CoefFabrica = 0.0f;
    float DensFabrica = 0.0f;
    std::int16_t CatControlFab = 0;
    std::int16_t CatEjecFab = 0;
    bool HayFabrica = false;
    float TensAdmTerreno = 0.0f;
    bool HayTerreno = false;
    float AcG = 0.0f;

    void reset() { *this = BuildingData{}; }
    bool operator==(const BuildingData&) const = default;
};

inline BuildingData Datos;

// Everything DATOS.~CE holds: the building data, the unit system (1
// technical, 0 SI) and the storey counts.
struct DatosObra {
    BuildingData datos;
    std::int16_t SistUnidades = 0;
    std::int16_t NumPlantas = 0;
    std::int16_t NumSotanos = 0;

    // The shared values as they stand.
    static DatosObra compartidos()
    {
        return DatosObra{Datos, Units.SistUnidades, Storeys.NumPlantas, Storeys.NumSotanos};
    }
    // Makes these the shared values.
    void comparte() const
    {
        Datos = datos;
        Units.SistUnidades = SistUnidades;
        Storeys.NumPlantas = NumPlantas;
        Storeys.NumSotanos = NumSotanos;
    }
    bool operator==(const DatosObra&) const = default;
};

} // namespace core
