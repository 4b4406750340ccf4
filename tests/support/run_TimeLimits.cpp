// How long each test may run before the watchdog ends it: about three
// times the longest a test took on a machine three times oversubscribed
// (two cores running six tests at once, or eight cores at load 24), so
// that a limit ends hangs only. The default holds every test that took up
// to 20 s so; a test that takes longer is named here. A hang-guarded body
// (support/hang_Guard.h) runs under the guard's own limit instead, which
// follows the same rule.
// Names are "Suite.Name" patterns (* and ?). A slower build (debug,
// sanitizers) multiplies every limit by the environment's
// VERICASTA_TEST_TIME_FACTOR.
#include "support/run_Watchdog.h"

#include <QtGlobal>

#include <fnmatch.h>

#include <algorithm>

namespace testsupport {

namespace {

constexpr int kDefaultSeconds = 60;

struct Limit {
    const char* test;
    int seconds;
};

const Limit kLimits[] = {
    // 16 s on two cores running six tests.
    {"WindowFit.EveryWindowShowsItsCaptionsWholeItsBoxesUncoveredAndFitsTheScreen", 90},
    // Hangs on purpose, for the test of what a hang leaves in the output.
    {"PlantedHang.*", 5},
};

} // namespace

int timeLimitFactor()
{
    static const int factor = std::max(1, qEnvironmentVariableIntValue("VERICASTA_TEST_TIME_FACTOR"));
    return factor;
}

int timeLimitSeconds(const std::string& test)
{
    const int factor = timeLimitFactor();
    for (const Limit& l : kLimits)
        if (::fnmatch(l.test, test.c_str(), 0) == 0)
            return factor * l.seconds;
    return factor * kDefaultSeconds;
}

} // namespace testsupport
