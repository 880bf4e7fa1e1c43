/*
 * Numbers each report and writes the same text to the log file, the collector, both or neither.
 * The setters and Send share one Settings object for the whole process.
 */
#include "game/services/AnalyticsLog.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "game/framework/Post.h"

namespace stackshot {
namespace {
struct Settings {
    std::ofstream file;
    std::string collectorUrl;
    long seq = 0;
};
Settings& Current() {
    static Settings settings;
    return settings;
}
}  // namespace

void AnalyticsLog::SetLogPath(const std::string& path) {
    Settings& s = Current();
    s.file.close();
    // Closing a stream that has no open file, as on the first call, sets its fail state; this
    // removes it.
    s.file.clear();
    s.seq = 0;
    if (path.empty()) return;
    s.file.open(path, std::ios::out | std::ios::trunc);
    if (!s.file) engine::Log::Error("Analytics log: cannot write " + path);
}

void AnalyticsLog::SetCollectorUrl(const std::string& url) { Current().collectorUrl = url; }

void AnalyticsLog::Send(nlohmann::json line) {
    Settings& s = Current();
    // Counted up first, so a fresh log starts at 1.
    line["seq"] = ++s.seq;
    const std::string text = line.dump();
    if (s.file.is_open()) {
        s.file << text << '\n';
        // Flushed line by line, so reports already sent are not left in the buffer if the process
        // dies.
        s.file.flush();
    }
    // Fire and forget: a report that does not arrive changes nothing in the game.
    if (!s.collectorUrl.empty() && engine::Runtime::HasCurrent())
        framework::Post(s.collectorUrl, text, {{"Content-Type", "application/json"}}).Process();
}

}  // namespace stackshot
