#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/run_game.hpp"

int main(int argc, char** argv) {
    // Past a file-size limit a write should fail and be reported, not end the
    // program before it can say why.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string program = argc > 0 && argv[0] ? argv[0] : "restore";
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const app::ParsedOptions parsed = app::ParseOptions(arguments);
    if (!parsed.options) {
        const std::string usage = app::Usage(program);
        std::cerr << "restore: " << parsed.error << '\n'
                  << usage.substr(0, usage.find('\n') + 1) << "(" << program << " --help tells more)\n";
        return app::kExitBadOptions;
    }
    if (parsed.options->help) {
        std::cout << app::Usage(program);
        return app::kExitPlayed;
    }
    return app::RunGame(*parsed.options, std::cout, std::cerr);
}
