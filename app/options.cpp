/*
 * Turns the argument list into either a filled Options or a reason for refusal, and holds the
 * usage text. ParseOptions walks the list once, splits each argument into a name and an optional
 * value, settles whether that name may have a value, and only then acts on the name. The first
 * problem ends the walk through Refuse, so a refused line never yields half-filled options.
 */
#include "app/options.hpp"

#include <charconv>

namespace app {
namespace {

// Far more than anyone watches; a larger count would only keep the machine
// busy for hours.
constexpr int kMostVehicles = 10000;

// What the line offers as an option's value but is itself an option: the
// value was forgotten ("--data --quiet"), so the option it would swallow must
// not become a folder name.
bool LooksLikeAnOption(const std::string& text) {
    // Other single-dash texts pass as values: "--vehicles -5" goes on to PositiveCount, whose
    // range check refuses it.
    return text.rfind("--", 0) == 0 || text == "-q" || text == "-h";
}

// The whole text must be the number: from_chars stops at the x in "12x", so ptr falls short of
// end. Empty text and a number too large for int come back as an error in ec.
std::optional<int> PositiveCount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 1 || value > kMostVehicles) return std::nullopt;
    return value;
}

ParsedOptions Refuse(std::string why) {
    return {std::nullopt, std::move(why)};
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    bool dataGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Both "--data DIR" and "--data=DIR".
        std::string name = arg;
        std::optional<std::string> value;
        // Only the first '=' splits, so "--data=a=b" gives the value "a=b". Short options are not
        // split: "-q=1" stays whole and ends as unknown.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const bool takesValue = name == "--data" || name == "--vehicles" || name == "--clock";
        if (!takesValue && value) return Refuse("option " + name + " takes no value");
        if (takesValue && !value) {
            if (i + 1 >= arguments.size()) return Refuse("option " + name + " needs a value");
            if (LooksLikeAnOption(arguments[i + 1]))
                return Refuse("option " + name + " needs a value, not the option " + arguments[i + 1] +
                              " (a value that starts so goes after '=': " + name + "=" + arguments[i + 1] +
                              ")");
            // Moving i on consumes the value, which the loop would otherwise read as an argument
            // of its own.
            value = arguments[++i];
        }

        if (name == "--data") {
            if (dataGiven) return Refuse("option --data given twice");
            // An empty dataFolder already means the default folder, so an empty value could not be
            // told from no option at all.
            if (value->empty()) return Refuse("option --data needs a folder, not an empty text");
            dataGiven = true;
            options.dataFolder = *value;
        } else if (name == "--vehicles") {
            if (options.vehicles) return Refuse("option --vehicles given twice");
            // Empty after a failed parse; the check below then refuses the line, so a bad count is
            // never taken for "no limit".
            options.vehicles = PositiveCount(*value);
            if (!options.vehicles)
                return Refuse("option --vehicles needs a whole number from 1 to " +
                              std::to_string(kMostVehicles) + ", not \"" + *value + "\"");
        } else if (name == "--clock") {
            if (options.clock) return Refuse("option --clock given twice");
            options.clock = engine::DateTime::ParseRoundTrip(*value);
            if (!options.clock)
                return Refuse(
                    "option --clock needs a date and time such as 2026-01-02T09:30:00.0000000+00:00, "
                    "not \"" +
                    *value + "\"");
        } else if (name == "--quiet" || name == "-q") {
            options.quiet = true;
        } else if (name == "--help" || name == "-h") {
            // Help does not end the walk: a bad argument after it still refuses the line.
            options.help = true;
        } else if (arg.rfind('-', 0) == 0) {
            return Refuse("unknown option " + arg);
        } else {
            return Refuse("unexpected argument \"" + arg + "\"");
        }
    }
    return {options, {}};
}

std::string Usage(const std::string& program) {
    return "usage: " + program +
           " [--data DIR] [--vehicles N] [--clock TIME] [--quiet]\n"
           "Plays the demo vehicles by itself and prints what a player would see.\n"
           "  --data DIR     keep the saved progress in DIR (default: the persistent data folder)\n"
           "  --vehicles N   stop after N restored vehicles, at most 10000 (default: every demo vehicle)\n"
           "  --clock TIME   hold the calendar clock at TIME, such as 2026-01-02T09:30:00.0000000+00:00\n"
           "                 (default: the device's clock)\n"
           "  --quiet        print only the summary\n"
           "  --help         print this text\n"
           "A later run goes on from the progress saved by the earlier one.\n";
}

}  // namespace app
