/*
 * Parses the input bytes as a headless script, swallowing only ScriptError, so another exception
 * escapes to the caller.
 */
#include <sstream>
#include <string>

#include "apps/stackshot/Script.h"
#include "tests/fuzz/FuzzTargets.h"

namespace stackshot::test {

int Script(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        app::ParseScript(in);
    } catch (const app::ScriptError&) {}
    return 0;
}

}  // namespace stackshot::test
