#pragma once
// A run-time error as the program's routines raise and trap it: a number
// (the classic run-time error numbers: 6 overflow, 13 type mismatch,
// 53 file not found, 62 input past end of file, 75 path/file access ...)
// and a description. Error traps catch this type.
#include <QString>
#include <exception>

namespace platform {

// The Spanish description of a run-time error number ("" when unknown).
QString errorDescription(int number);

struct RunError : std::exception {
    explicit RunError(int number, QString description = {}, QString source = {}, int line = 0)
        : number(number),
          description(description.isEmpty() ? errorDescription(number) : std::move(description)),
          source(std::move(source)),
          line(line) {}
    const char* what() const noexcept override { return "run-time error"; }

    int number;
    QString description;
    QString source;
    int line;
};

} // namespace platform
