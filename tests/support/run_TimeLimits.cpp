// How long each test may run before the watchdog ends it. The times below
// are about three times the longest a test took on a loaded machine (ctest
// -j2 on two cores, and -j6 on eight cores busy with other builds), rounded
// up to 5 s; a test not named has the default, a few times the longest of
// the others. A new test that needs longer than the default is added here.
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
    {"ElementRoundTrip.RandomStoredValuesSurviveSaveLoadSaveInBothLayouts", 35},
    {"MenuDispatch.EveryWindowOpensWhenTheBuildingListsNoStorey", 35},
    {"WindowFit.EveryWindowShowsItsCaptionsWholeItsBoxesUncoveredAndFitsTheScreen", 30},
    {"ListadoWindow.TenMegabytesInOneParagraphOrInTableRowsAreShownCutAndTheFileKept", 30},
    {"ListadoWindow.ItsOwnListingBeyondTheReadLimitIsShownCutAndKept", 20},
    {"ConverterProgramTest.KilledRunsRunAgainEndAsOneRunWould", 25},
    {"StoreyGone.EveryWindowWithAStoreyTellsItShowsNothingHalfAndSavesNothing", 20},
    {"ConverterHostileFolderTest.ADiskThatFillsUpLeavesEveryFileOldOrNewAndNamesWhatWasNotWritten", 20},
    {"ConverterHostileFolderTest.FifosAndHugeFilesAreNamedWithTheirReasonAndNothingWaits", 20},
    // Hangs on purpose, for the test of what a hang leaves in the output.
    {"PlantedHang.*", 5},
};

} // namespace

int timeLimitSeconds(const std::string& test)
{
    static const int factor = std::max(1, qEnvironmentVariableIntValue("VERICASTA_TEST_TIME_FACTOR"));
    for (const Limit& l : kLimits)
        if (::fnmatch(l.test, test.c_str(), 0) == 0)
            return factor * l.seconds;
    return factor * kDefaultSeconds;
}

} // namespace testsupport
