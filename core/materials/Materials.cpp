/*
 * Looks up design values by grade or level index, reporting an index out of range to the user for
 * control levels, concrete and reinforcing bars, while rolled steel quietly gives 0 or an empty
 * name.
 */
#include "core/materials/Materials.h"

#include "core/Messages.h"
#include "core/MessageSink.h"

#include <array>

namespace core {

namespace {

constexpr int kCritical = 16; // stop-sign icon, one OK button

void reportOutOfRange(int message)
{
    ShowMessage(Msg(message), kCritical, Msg(165));
}

struct ControlLevel {
    double gammaG, gammaQ;
};
constexpr std::array<ControlLevel, 3> kControlLevels{{{1.6, 1.8}, {1.5, 1.6}, {1.35, 1.5}}};

struct RolledSteel {
    const char* name;
    float fy;
};
// The row position is the grade index, so inserting a row renumbers the grades after it.
constexpr std::array<RolledSteel, kRolledSteelGrades> kRolledSteel{{
    {"A37", 24000.0f},
    {"A42", 26000.0f},
    {"A52", 36000.0f},
    {"S 235", 24000.0f},
    {"S 275", 28000.0f},
    {"S 355", 36000.0f},
    {"S 450", 45500.0f},
}};

} // namespace

void CoefNivelControl(double level, double& gammaG, double& gammaQ)
{
    if (level < 0 || level > 2)
        reportOutOfRange(164);
    // Only a whole level matches: 1.5 passes the range check yet leaves both factors untouched.
    for (int i = 0; i < static_cast<int>(kControlLevels.size()); ++i) {
        if (level == i) {
            gammaG = kControlLevels[i].gammaG;
            gammaQ = kControlLevels[i].gammaQ;
            return;
        }
    }
}

MaterialValue ResistHormigon(int index)
{
    // Each grade adds 500 t/m2 to the 1000 of index 0, so index 3 gives 2500.
    if (index >= 0 && index <= 8)
        return {1000 + 500 * index};
    reportOutOfRange(166);
    return {};
}

MaterialValue LimiteAcero(int index)
{
    if (index == 0)
        return {41000};
    if (index == 1)
        return {51000};
    reportOutOfRange(167);
    return {};
}

float FyAcero(int index)
{
    return index >= 0 && index < kRolledSteelGrades ? kRolledSteel[index].fy : 0.0f;
}

QString NombreAcero(int index)
{
    return index >= 0 && index < kRolledSteelGrades ? QString::fromLatin1(kRolledSteel[index].name) : QString();
}

} // namespace core
