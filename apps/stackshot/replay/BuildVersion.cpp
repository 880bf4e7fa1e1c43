#include "apps/stackshot/replay/BuildVersion.h"

// Written by cmake/BuildVersion.cmake at every build, changed only with the commit.
#include <stackshot_build_version.h>

namespace stackshot::app {

std::string BuildVersion() {
#if defined(__EMSCRIPTEN__)
    const char* target = "wasm32";
#elif defined(__x86_64__)
    const char* target = "x86_64";
#elif defined(__aarch64__)
    const char* target = "aarch64";
#else
    const char* target = "other";
#endif
#if defined(__clang__)
    const std::string compiler = "clang " __clang_version__;
#elif defined(__GNUC__)
    const std::string compiler = "gcc " __VERSION__;
#else
    const std::string compiler = "unknown compiler";
#endif
    std::string v = std::string(STACKSHOT_SOURCE_VERSION) + " " + target + " " + compiler;
    // Trailing spaces of some compilers' version strings.
    while (!v.empty() && v.back() == ' ') v.pop_back();
    return v;
}

}  // namespace stackshot::app
