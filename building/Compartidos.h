#pragma once
// Shared values the building data window sets or reads that no lower layer
// owns: the opener's name the masonry properties tool writes back to, and
// the concrete values the element windows calculate with.
#include <QString>

namespace building {

struct EstadoObra {
    // Name of the window that opened the masonry properties tool.
    QString FormOrigen;

    void reset() { *this = EstadoObra{}; }
};

inline EstadoObra Estado;

struct CalculoHormigon {
    float Fck = 0.0f;         // characteristic strength of the project's concrete (t/m2)
    float CoefArido = 1.0f;
    float CoefEdadE = 1.0f;

    void reset() { *this = CalculoHormigon{}; }
};

inline CalculoHormigon CalcHorm;

} // namespace building
