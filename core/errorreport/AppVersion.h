#pragma once
// The program's own version as the error report and the start-up window
// show it: major 3, minor 50, revision 0.
namespace core {

struct AppVersion {
    static constexpr int Major = 3;
    static constexpr int Minor = 50;
    static constexpr int Revision = 0;
};

} // namespace core
