#pragma once
// The warnings a calculation collects: texts in entries 1 to 50 of Avisos,
// IndAviso the next free entry (1 when the list is empty), TotalAvisos the
// count of the last calculation.
#include <QString>

#include <array>

namespace core {

struct WarningsList {
    static constexpr int kLast = 50;

    std::array<QString, kLast + 1> Avisos{};
    int IndAviso = 1;
    int TotalAvisos = 0;

    // Stores a text in entry IndAviso and advances it; beyond entry 50 this
    // raises run-time error 9 and stores nothing.
    void add(const QString& text);
    // TotalAvisos := IndAviso - 1, returned.
    int close();

    void reset();
};

inline WarningsList Warnings;

} // namespace core
