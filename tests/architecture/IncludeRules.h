#pragma once
// The include rules of the module table, for the suite: reads the table from
// cmake/ModuleTable.cmake (the one the build forms its libraries from) and from
// docs/architecture.md, every `#include "..."` under engine/, game/ and apps/,
// and says which includes leave what a module's row reaches. A row reaches the
// modules it names and everything those reach. It does not build anything and
// knows nothing of system headers (<...>).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace stackshot::test {

struct ModuleRow {
    std::string name;
    std::vector<std::string> folders;
    std::vector<std::string> uses;
    bool operator==(const ModuleRow&) const = default;
};
using ModuleTable = std::vector<ModuleRow>;

// The stackshot_module(<name> FOLDERS ... USES ...) calls of the cmake table.
ModuleTable ParseCmakeModuleTable(std::string_view text);
// The rows of the doc's module table: | `name` | `folder` ... | `used` ... | purpose |
ModuleTable ParseDocModuleTable(std::string_view markdown);
// Rows sorted by name, their lists sorted: two tables that say the same compare equal.
ModuleTable Normalized(ModuleTable table);

// The module whose folder holds `path` (the longest such folder); empty if none.
std::string ModuleOf(const ModuleTable& table, std::string_view path);
// Modules along one cycle of the table's uses (first repeated at the end); empty if none.
std::vector<std::string> FindCycle(const ModuleTable& table);

struct IncludeLine {
    std::string file;      // relative to the tree, "game/ui/InGamePanel.cpp"
    std::string included;  // as written, "game/core/GameConfig.h"
};
// Every quoted include of every .h and .cpp under engine/, game/ and apps/.
std::vector<IncludeLine> ReadIncludes(const std::filesystem::path& root);
// One line per include of engine/, game/ or apps/ that its file's module may not
// use, and per file or include that lies in no module.
std::vector<std::string> IncludeViolations(const ModuleTable& table, const std::vector<IncludeLine>& includes);

}  // namespace stackshot::test
