// The hidden developer panel through the real binary: once opened from the
// settings and closed again, the menu plays on.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/support/Process.h"

namespace stackshot::test {
namespace {

TEST(AdminPanelRunTest, ARunStartsAfterThePanelWasOpenedAndClosed) {
    struct Case {
        const char* how;
        const char* close;  // script line(s) that close the panel
    } cases[] = {
        {"its close button", "1.6 click AdminCloseButton\n"},
        {"a tap beside its button", "1.6 press 360 200\n1.65 release\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const std::string dir = MakeTempDir("admin-panel");
        std::string script = "0.5 click SettingsButton\n";
        for (int i = 0; i < 5; ++i) script += std::to_string(1.0 + 0.1 * i) + " click SettingsAdminEntry\n";
        script += "1.55 click ActivateFPSButton\n";  // fails the run when the panel is not open
        script += c.close;
        script +=
            "2 click SettingsCloseButton\n"
            "2.5 press 360 900\n"
            "2.6 release\n"
            "4 quit\n";
        WriteFile(dir + "/script.txt", script);
        auto r =
            RunProcess(STACKSHOT_BINARY, {"--headless", "--prefs", dir + "/prefs.db", "--content", STACKSHOT_CONTENT_DIR,
                                          "--script", dir + "/script.txt", "--report", dir + "/report.jsonl"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        int starts = 0;
        std::istringstream in(ReadFile(dir + "/report.jsonl"));
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            if (j.value("event", "") == "GameStart") ++starts;
        }
        EXPECT_EQ(starts, 1);
    }
}

}  // namespace
}  // namespace stackshot::test
