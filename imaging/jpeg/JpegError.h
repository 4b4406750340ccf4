#pragma once
// Misuse of the JPEG encoder is raised as an exception with the number and
// fixed English description the caller shows in its error report.
#include <stdexcept>
#include <string>

namespace imaging {

class JpegError : public std::runtime_error {
public:
    JpegError(int number, const std::string& description) : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

namespace jpeg_errors {
inline constexpr int kFormatError = 1;      // the encoder's own messages
inline constexpr int kOverflow = 6;         // a size that does not fit its field
inline constexpr int kOutOfRange = 9;       // no sampled data, or data that does not match the frame
} // namespace jpeg_errors

} // namespace imaging
