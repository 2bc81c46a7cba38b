#pragma once

#include <ostream>
#include <string>

namespace app {

// The lines a player would notice, each stamped with the game clock:
//   [   12.35] stage 2 of vehicle 1 (Pickup) started: Mats
// A quiet trace counts its lines but prints none.
class Trace {
public:
    Trace(std::ostream& out, bool quiet) : out_(out), quiet_(quiet) {}

    void Line(double gameSeconds, const std::string& text);

    int lines() const { return lines_; }

    static std::string Stamp(double gameSeconds);

private:
    std::ostream& out_;
    bool quiet_;
    int lines_ = 0;
};

}  // namespace app
