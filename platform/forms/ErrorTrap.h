#pragma once
// Run-time errors and the error trap.
//
// A run-time error is a thrown RunError (number, description, source). A
// routine with a trap runs its body through Trap() or TrapRetry(): on an
// error the routine's name and the error go to the error report (through
// the responder); "Retry" leaves the routine (Trap) or runs the failing
// step again (TrapRetry); any other answer ends the program through
// EndProgram(). Handlers without a trap of their own are run by the window
// layer through RunHandler(), which reports their errors the same way, so
// no exception ever crosses the Qt event loop.
#include "platform/RunError.h"

#include <QString>

#include <exception>
#include <functional>
#include <initializer_list>

namespace platform {

// Raises the run-time error `number` with its standard description.
[[noreturn]] void Raise(int number, const QString& detail = {});
// The standard description of a run-time error number ("" when unknown).
QString ErrorDescription(int number);

// Thrown by the test stand-in of EndProgram(); never derived from
// std::exception so that no trap swallows it.
struct ProgramEnded {
    QString routine;
};

// Thrown by a replaced responder to abandon what is running at once (a
// test's responder at a prompt its script does not expect). Like
// ProgramEnded, no trap catches it; it stops at the event loop.
struct RunAborted {
    QString why;
};

// Ends the program at once. The default ends the process; tests install a
// function that throws ProgramEnded. Returns the previous function.
using EndFunction = std::function<void()>;
EndFunction SetEndProgram(EndFunction end);
[[noreturn]] void EndProgram();

// The error report: answers true for "Retry", false for any other answer
// (the caller then ends the program). Goes to the responder.
bool ReportError(const QString& routine, const RunError& error);

// Leave-on-Retry trap: returns true when the body finished, false when an
// error was reported and answered with "Retry". Ends the program otherwise.
bool Trap(const QString& routine, const std::function<void()>& body);

// Re-run-on-Retry trap: runs the steps in order; a step that fails is
// reported and, on "Retry", run again (and again). Ends the program on any
// other answer.
void TrapRetry(const QString& routine, std::initializer_list<std::function<void()>> steps);

// Runs an event handler that carries no trap of its own: an error is
// reported under `routine`; "Retry" leaves the handler, anything else ends
// the program.
void RunHandler(const QString& routine, const std::function<void()>& handler);

// Entry from the Qt event loop (a user edit, a timer, a close button): runs
// `fn` and keeps a ProgramEnded thrown by a replaced end function from
// crossing the event loop; it is remembered instead.
void FromEventLoop(const std::function<void()>& fn);
// True once the program was ended inside FromEventLoop (tests only: the
// real end function never returns); cleared by ClearProgramEndRequest().
bool ProgramEndRequested();
void ClearProgramEndRequest();
// How many entries from the event loop are running (0: called from code).
int EventLoopDepth();

} // namespace platform
