#pragma once
// Storey counts of the project's building data: storeys above ground
// (storey 0 is the roof) and basements.
#include <cstdint>

namespace core {

struct StoreyCounts {
    std::int16_t NumPlantas = 0;
    std::int16_t NumSotanos = 0;

    void reset() { *this = StoreyCounts{}; }
};

inline StoreyCounts Storeys;

} // namespace core
