#pragma once
// How long a test waits for what happens outside its own code (a read over
// the loopback, another program, a window becoming active) before it calls
// it a hang. A wait on a condition ends as soon as the condition holds, so
// the ceiling costs nothing when all is well: it is set far beyond what the
// busiest machine needs, and below the default time limit of a test, so
// that the wait that failed is the one named.
namespace testsupport {

constexpr int kWaitCeilingMs = 60'000;

} // namespace testsupport
