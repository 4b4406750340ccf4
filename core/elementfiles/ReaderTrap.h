#pragma once
// The error trap of the element-file readers: a run-time error stores the
// routine's name in RutinaError and shows the error report; "Retry" leaves
// the reader (the values set so far stay), any other answer ends the program.
#include <QString>

#include <functional>

namespace core {

// True when `body` finished; false when an error was reported and answered
// with "Retry".
bool TrapLector(const QString& routine, const std::function<void()>& body);

} // namespace core
