#pragma once
// Shared run-time values of the window layer's conventions: the loading
// flag that handlers test, and the hand-over string of the error report.
#include <QString>

namespace core {

struct RunState {
    // True while an element file is being read into a window: handlers
    // then update drawings and captions but assign no stored control.
    bool LeyendoElem = false;
    // The failing routine's name before the error report; "Retry" or "Ok"
    // after it.
    QString RutinaError;

    void reset() { *this = RunState{}; }
};

inline RunState Run;

// Sets LeyendoElem for its lifetime and puts back the previous value, also
// when the read fails.
class LeyendoGuard {
public:
    LeyendoGuard() : previous_(Run.LeyendoElem) { Run.LeyendoElem = true; }
    ~LeyendoGuard() { Run.LeyendoElem = previous_; }
    LeyendoGuard(const LeyendoGuard&) = delete;
    LeyendoGuard& operator=(const LeyendoGuard&) = delete;

private:
    bool previous_;
};

} // namespace core
