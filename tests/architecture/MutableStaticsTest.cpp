// No source keeps state outside a runtime: first the scan on small sources of
// each kind, then every file of the engine, the game, the apps and the page
// against the short list of what may stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/architecture/MutableStatics.h"

namespace stackshot::test {
namespace {
namespace fs = std::filesystem;

std::vector<std::string> Names(const std::string& source) {
    std::vector<std::string> out;
    for (const auto& s : FindMutableStatics(source)) out.push_back(s.name);
    return out;
}

struct Case {
    const char* what;
    const char* source;
    std::vector<std::string> found;
};

TEST(MutableStatics, TheScanFindsEachKindOfStateAndPassesConstantsAndFunctions) {
    const std::vector<Case> cases = {
        {"namespace-scope variable", "namespace a {\nint counter = 0;\n}", {"counter"}},
        {"anonymous-namespace pointer", "namespace {\nRuntime* g_current = nullptr;\n}", {"g_current"}},
        {"brace-initialised global", "namespace a { std::vector<int> seen{1, 2}; }", {"seen"}},
        {"pointer to const can change", "namespace a { const char* name = \"x\"; }", {"name"}},
        {"static data member", "struct S {\n    static inline std::function<void(int)> observer;\n};", {"observer"}},
        {"static member defined out of line", "namespace a { std::vector<S*> S::journal_; }", {"journal_"}},
        {"function-local static", "S& Get() {\n    static S stats;\n    return stats;\n}", {"stats"}},
        {"thread-local scratch", "void F() { static thread_local std::vector<Camera*> found; }", {"found"}},
        {"static behind a template", "template <class T> struct M { static inline Ref<T> instance_; };", {"instance_"}},
        {"constants", "namespace a { constexpr int k = 1; const std::string s = \"x\"; const char* const p = \"\"; }", {}},
        {"static constants", "struct S { static constexpr int k = 1; inline static const std::string key = \"k\"; };", {}},
        {"functions and members",
         "struct S { static S& Get(); static void Hit(const std::type_info& t); int count = 0; };",
         {}},
        {"locals and lambdas", "void F() { int x = 0; auto f = [&] { ++x; }; std::vector<int> v{1}; }", {}},
        {"declarations that are not variables",
         "namespace a { using Fn = std::function<void()>; class C; enum class E : int { A, B }; extern int e; }",
         {}},
        {"comments, strings and the preprocessor",
         "#define X static int y;\n// static int z;\nconst char* const s = R\"(static int w;)\";\n/* int q; */",
         {}},
        {"a constant from a lambda", "namespace a { const auto table = [] { std::vector<int> v; return v; }(); }", {}},
        {"constructed with parentheses",
         "namespace a { std::string last(\"none\"); std::vector<int> sizes(4, 0); }",
         {"last", "sizes"}},
        {"a static constructed in a body",
         "void F() { static std::vector<int> seen(make()); static Cache cache(kSize); }",
         {"seen", "cache"}},
        {"a pointer to a function",
         "namespace a { void (*onError)(int) = nullptr; }\nstruct S { static void (*hook)(); };",
         {"onError", "hook"}},
        {"function declarations with parentheses",
         "namespace a { Foo Make(int size); void Set(void (*cb)(int)); void Log(const char* f, ...); }\n"
         "struct S { static S* Find(const std::string& name); static void Each(Args&&... args); };\n"
         "const Table table(Load());",
         {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(c.source), c.found) << c.what;
}

// The runtime registry is the one piece of state outside every runtime: which
// runtime is current and which are alive. Everything else the game keeps lives
// in a runtime, but for the few below, each with why.
const std::set<std::pair<std::string, std::string>> kAllowed = {
    {"engine/runtime/Runtime.cpp", "g_current"},
    {"engine/runtime/Runtime.cpp", "g_newest"},
    // The log sits below the runtime and also speaks where there is none (the
    // content checks, the command line); its sink and switch are the process's.
    // A log per runtime would still need these as its fallback, and a pointer
    // beside them that the runtime keeps up to date: more state here, not less.
    {"engine/base/Log.cpp", "sink"},
    {"engine/base/Log.cpp", "enabled"},
    // The browser build's entry point, its `main`: the page's one game for the
    // browser's callbacks, and the text last handed to the page.
    {"web/src/main.cpp", "thePage"},
    {"web/src/main.cpp", "stateText"},
};

TEST(MutableStatics, NoSourceKeepsStateOutsideTheRuntimeButTheAllowedOnes) {
    const fs::path root = STACKSHOT_SOURCE_DIR;
    std::vector<std::string> found;
    std::set<std::pair<std::string, std::string>> seenAllowed;
    int files = 0;
    for (const char* dir : {"engine", "game", "apps", "web/src"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            const std::string ext = entry.path().extension().string();
            // The stand-ins for standard headers have no extension.
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && !ext.empty())) continue;
            ++files;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string path = fs::relative(entry.path(), root).generic_string();
            for (const auto& s : FindMutableStatics(text.str())) {
                if (kAllowed.count({path, s.name})) seenAllowed.insert({path, s.name});
                else found.push_back(path + ":" + std::to_string(s.line) + ": " + s.name);
            }
        }
    }
    EXPECT_GT(files, 100);
    std::string list;
    for (const auto& f : found) list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << "state outside the runtime (make it a service of the runtime):" << list;
    EXPECT_EQ(seenAllowed, kAllowed) << "an allowed entry is gone: take it off the table";
}

}  // namespace
}  // namespace stackshot::test
