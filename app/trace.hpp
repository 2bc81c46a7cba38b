#pragma once

#include <ostream>
#include <string>

namespace app {

// The lines a player would notice, each stamped with the game clock:
//   [   12.35] stage 2 of 4 "Mats" started
// A quiet trace prints none.
class Trace {
public:
    Trace(std::ostream& out, bool quiet) : out_(out), quiet_(quiet) {}

    void Line(double gameSeconds, const std::string& text);

    static std::string Stamp(double gameSeconds);
    // "1 coin", "3 coins": a count and the word that goes with it.
    static std::string Count(int n, const char* one, const char* many);

private:
    std::ostream& out_;
    bool quiet_;
};

}  // namespace app
