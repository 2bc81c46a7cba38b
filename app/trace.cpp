/*
 * Formats stamped lines and counts; the quiet flag silences only Line.
 */
#include "app/trace.hpp"

#include <cstdio>

namespace app {

std::string Trace::Stamp(double gameSeconds) {
    char stamp[32];
    // Padding to eight characters keeps texts aligned up to 99999.99 seconds.
    std::snprintf(stamp, sizeof stamp, "[%8.2f]", gameSeconds);
    return stamp;
}

std::string Trace::Count(int n, const char* one, const char* many) {
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

void Trace::Line(double gameSeconds, const std::string& text) {
    if (quiet_) return;
    out_ << Stamp(gameSeconds) << ' ' << text << '\n';
}

}  // namespace app
