#pragma once
// The project's unit system and the arithmetic of load boxes. Design values
// are technical (t, t/m, kg/m2, kp/cm2, m·t); in SI units a window shows them
// times the factor caption of the box's hidden label.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace core {

struct UnitSystem {
    // 1: technical units; any other value: SI units.
    std::int16_t SistUnidades = 0;

    bool technical() const { return SistUnidades == 1; }
    void reset() { SistUnidades = 0; }
};

inline UnitSystem Units;

// The unit-system flag as stored or chosen: 1 stays technical, anything else is SI (0).
inline std::int16_t normalisedSystem(int value) { return value == 1 ? 1 : 0; }

// Captions of the factor labels LbQSI: technical value times factor = SI value.
inline const QString kFactorForce = QStringLiteral("10");     // t, t/m, m·t to kN, kN/m, m·kN
inline const QString kFactorArea = QStringLiteral(".01");     // kg/m2 to kN/m2
inline const QString kFactorStress = QStringLiteral("0.1");   // kp/cm2 to N/mm2

// Fixed factors of the building-data boxes.
inline constexpr double kBuildingLoadFactor = 0.01;   // storey loads, enclosure layers (kg/m2)
inline constexpr double kBuildingStressFactor = 0.1;  // soil stress, masonry strength (kp/cm2)

// A load box's text rescaled to SI: the general number text of factor × value.
QString rescaledLoad(const QString& text, double factor);

// The technical value of a load box's text; in SI it is divided by the
// single-precision factor of the box's label. NaN for a number too large to
// hold, so that a formula leaves its result empty.
double technicalLoad(const QString& text, const QString& factorCaption, int system);

// The text a load box gets for a technical value: in SI times the box's
// factor, then times the caller's factor, in single precision, written with
// 0, 1 or 2 decimals, or in the plain form for any other format.
QString loadText(float value, const QString& factorCaption, float factor, int format, int system);

// Storey names for storey indices first .. storeys + basements: the roof
// (message 17), message 1 with the storey number, the ground storey
// (message 2), message 3 with the negative basement number.
QStringList storeyEntries(int first, int storeys, int basements);

} // namespace core
