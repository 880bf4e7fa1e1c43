/*
 * Turns the command line into options, fills in the default content directory when none was given
 * and hands over to the command that the mode names. The process exits with 2 when the options
 * cannot be parsed, with 1 when a standard exception reaches main, and otherwise with the
 * command's own status.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "apps/stackshot/Headless.h"
#include "apps/stackshot/Options.h"
#include "apps/stackshot/Validate.h"
#include "apps/stackshot/balance/BalanceCommand.h"
#include "apps/stackshot/map/MapCommand.h"
#include "apps/stackshot/window/Window.h"

namespace {
int Run(const stackshot::app::Options& options, const char* argv0) {
    using namespace stackshot::app;
    switch (options.mode) {
        case Options::Mode::Help: std::fputs(Usage(), stdout); return 0;
        case Options::Mode::Validate: return RunValidate(options);
        case Options::Mode::Map: return RunMap(options, argv0);
        case Options::Mode::Balance: return RunBalance(options, argv0);
        case Options::Mode::Headless: return RunHeadless(options);
        case Options::Mode::Window: return RunWindow(options);
    }
    // Reached only by a value outside the cases above. With no default label, a compiler can warn
    // about a mode that lacks its case.
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace stackshot::app;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "stackshot: %s\n%s", error.c_str(), Usage());
        return 2;
    }
    if (options->contentDir.empty()) options->contentDir = DefaultContentDir(argv[0]);
    try {
        return Run(*options, argv[0]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stackshot: %s\n", e.what());
        return 1;
    }
}
