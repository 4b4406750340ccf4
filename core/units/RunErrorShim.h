#pragma once
// Raising a run-time error by number, for the caller's error trap.
#include <stdexcept>
#include <string>

namespace core {

struct UnitsRunError : std::runtime_error {
    explicit UnitsRunError(int n) : std::runtime_error("run-time error " + std::to_string(n)), number(n) {}
    int number;
};

[[noreturn]] inline void raiseRunError(int number) { throw UnitsRunError(number); }

} // namespace core
