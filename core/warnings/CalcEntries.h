#pragma once
// Entry routines of the calculation modules. The calculations themselves are
// not part of this edition: each entry only starts an empty warnings list,
// and touches none of the values its callers hand it.
#include "core/warnings/Warnings.h"

namespace core {

namespace EstrMet {
inline void InicAvisos() { Warnings.IndAviso = 1; }
} // namespace EstrMet

namespace Calculo_Forjados {
inline void InicAvisos() { Warnings.IndAviso = 1; }
} // namespace Calculo_Forjados

namespace Calc_port {
// Seven result values and, last, the caller's error flag.
template <class... Values>
    requires(sizeof...(Values) == 8)
void InicAvisos(Values&...)
{
    Warnings.IndAviso = 1;
}
} // namespace Calc_port

namespace Calc_viga_Reg_Horm {
// Seven result values.
template <class... Values>
    requires(sizeof...(Values) == 7)
void InicAvisos(Values&...)
{
    Warnings.IndAviso = 1;
}
} // namespace Calc_viga_Reg_Horm

namespace Calc_matricial {
template <class Value>
void InicAvisos(Value&)
{
    Warnings.IndAviso = 1;
}
} // namespace Calc_matricial

} // namespace core
