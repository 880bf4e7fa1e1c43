/*
 * Turns two text forms of the module table into the same rows and holds the tree's includes
 * against them. The parsers give a ModuleTable; ReadIncludes lists what each source file includes;
 * IncludeViolations maps both ends of an include to modules by folder and asks whether the first
 * reaches the second. FindCycle looks at the table alone. Nothing is kept between calls except the
 * compiled patterns.
 */
#include "tests/architecture/IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace stackshot::test {
namespace {

// Splits on any whitespace, line breaks included, so a call spread over several lines reads like
// one on a single line.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// The backticked words of a table cell.
std::vector<std::string> Ticked(const std::string& cell) {
    std::vector<std::string> out;
    static const std::regex ticked("`([^`]+)`");
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), ticked); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

// The trailing slash matters: "engine/x.h" counts, "engineering/x.h" does not.
bool IsModulePath(std::string_view path) {
    return path.starts_with("engine/") || path.starts_with("game/") || path.starts_with("apps/");
}

// Returns null if no row has the name. The pointer is into the table and holds only while the
// table is left unchanged.
const ModuleRow* Find(const ModuleTable& table, std::string_view name) {
    for (const ModuleRow& row : table)
        if (row.name == name) return &row;
    return nullptr;
}

// Every module `name` reaches through the rows, itself included.
std::set<std::string> Reach(const ModuleTable& table, const std::string& name) {
    std::set<std::string> seen{name};
    std::vector<std::string> queue{name};
    while (!queue.empty()) {
        const std::string next = queue.back();
        queue.pop_back();
        // A used name without a row stays in the result but leads no further.
        if (const ModuleRow* row = Find(table, next))
            for (const std::string& used : row->uses)
                if (seen.insert(used).second) queue.push_back(used);
    }
    return seen;
}

}  // namespace

ModuleTable ParseCmakeModuleTable(std::string_view text) {
    ModuleTable table;
    const std::string s(text);
    // The body runs to the first closing parenthesis and may span lines, so a call must not
    // contain parentheses of its own.
    static const std::regex call(R"(stackshot_module\(([^)]*)\))");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), call); it != std::sregex_iterator(); ++it) {
        std::string body = (*it)[1];
        body.erase(std::remove(body.begin(), body.end(), '\\'), body.end());
        const std::vector<std::string> words = Words(body);
        if (words.empty() || words[0] == "name") continue;  // the recorder's own definition
        ModuleRow row{words[0], {}, {}};
        // Points at the list the following words belong to; null until FOLDERS or USES is met, and
        // words before that are dropped. It points into row, so row is moved into the table only
        // after the loop.
        std::vector<std::string>* list = nullptr;
        for (size_t i = 1; i < words.size(); ++i) {
            if (words[i] == "FOLDERS") list = &row.folders;
            else if (words[i] == "USES") list = &row.uses;
            else if (list) list->push_back(words[i]);
        }
        table.push_back(std::move(row));
    }
    return table;
}

ModuleTable ParseDocModuleTable(std::string_view markdown) {
    ModuleTable table;
    std::istringstream in{std::string(markdown)};
    for (std::string line; std::getline(in, line);) {
        // Keeps only lines whose first cell opens with a backtick, which passes over prose, the
        // heading row and the dashes under it.
        if (!line.starts_with("| `")) continue;
        std::vector<std::string> cells;
        std::string cell;
        for (char c : line.substr(1)) {
            // A cell is stored when its closing bar is met, so text after the last bar is dropped.
            // Four cells need five bars, the first of which substr has already removed.
            if (c == '|') {
                cells.push_back(cell);
                cell.clear();
            } else {
                cell += c;
            }
        }
        // The purpose cell is not required; name, folders and uses are.
        if (cells.size() < 3) continue;
        const std::vector<std::string> name = Ticked(cells[0]);
        if (name.size() != 1) continue;
        table.push_back({name[0], Ticked(cells[1]), Ticked(cells[2])});
    }
    return table;
}

ModuleTable Normalized(ModuleTable table) {
    for (ModuleRow& row : table) {
        std::sort(row.folders.begin(), row.folders.end());
        std::sort(row.uses.begin(), row.uses.end());
    }
    std::sort(table.begin(), table.end(), [](const ModuleRow& a, const ModuleRow& b) { return a.name < b.name; });
    return table;
}

// The character after the folder must be a slash, so "engine/renderer/A.h" is not in
// "engine/render". With folders "engine/render" and "engine/render/gl", a file in the latter goes
// to the longer one, whatever the order of the rows.
std::string ModuleOf(const ModuleTable& table, std::string_view path) {
    std::string best;
    size_t bestLength = 0;
    for (const ModuleRow& row : table)
        for (const std::string& folder : row.folders)
            if (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/' &&
                folder.size() > bestLength) {
                best = row.name;
                bestLength = folder.size();
            }
    return best;
}

std::vector<std::string> FindCycle(const ModuleTable& table) {
    // Depth first; a module met again while still on the path closes a cycle.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::vector<std::string> cycle;
    // A std::function because the lambda has to call itself.
    std::function<bool(const std::string&)> visit = [&](const std::string& name) {
        state[name] = 1;
        path.push_back(name);
        if (const ModuleRow* row = Find(table, name))
            for (const std::string& used : row->uses) {
                if (state[used] == 1) {
                    // The cycle starts where the repeated module sits on the path, leaving out
                    // what led to it: with path a, b, c and c using b, the result is b, c, b.
                    cycle.assign(std::find(path.begin(), path.end(), used), path.end());
                    cycle.push_back(used);
                    return true;
                }
                if (state[used] == 0 && visit(used)) return true;
            }
        // Taken off the path before being marked done, so a later module that uses it is not
        // mistaken for a cycle.
        path.pop_back();
        state[name] = 2;
        return false;
    };
    for (const ModuleRow& row : table)
        if (state[row.name] == 0 && visit(row.name)) return cycle;
    return {};
}

std::vector<IncludeLine> ReadIncludes(const std::filesystem::path& root) {
    std::vector<IncludeLine> out;
    // Anchored to the start of the line, so an include behind // is not counted.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const char* top : {"engine", "game", "apps"}) {
        std::vector<std::filesystem::path> files;
        // Throws if one of the three folders is missing under root.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
        }
        // Directory order is unspecified; sorting keeps the list, and so the report, the same from
        // run to run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const std::string relative = std::filesystem::relative(file, root).generic_string();
            out.push_back({relative, ""});  // the file itself must lie in a module
            std::ifstream in(file);
            std::smatch match;
            for (std::string line; std::getline(in, line);)
                if (std::regex_search(line, match, include)) out.push_back({relative, match[1]});
        }
    }
    return out;
}

std::vector<std::string> IncludeViolations(const ModuleTable& table, const std::vector<IncludeLine>& includes) {
    std::vector<std::string> out;
    std::map<std::string, std::set<std::string>> reach;
    // Worked out once per module, as many includes share the same starting module.
    for (const ModuleRow& row : table) reach[row.name] = Reach(table, row.name);
    for (const IncludeLine& line : includes) {
        const std::string from = ModuleOf(table, line.file);
        if (from.empty()) {
            // Only the file's own entry, the one with no include, reports it, so a stray file
            // gives one line however many includes it has.
            if (line.included.empty()) out.push_back(line.file + ": in no module");
            continue;
        }
        // Includes from outside the three trees, such as "tests/...", are not judged.
        if (line.included.empty() || !IsModulePath(line.included)) continue;
        const std::string to = ModuleOf(table, line.included);
        if (to.empty()) out.push_back(line.file + ": includes " + line.included + ", which is in no module");
        else if (!reach[from].contains(to))
            out.push_back(line.file + ": includes " + line.included + ": " + from + " may not use " + to);
    }
    return out;
}

}  // namespace stackshot::test
