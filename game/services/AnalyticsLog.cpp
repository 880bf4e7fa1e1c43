/*
 * Keeps one log file, collector address and running number per runtime. Send numbers a finished
 * line, writes it to the file if one is open, then posts it if a collector is set; the two outputs
 * do not depend on each other. A failed write closes the file, so later lines skip it but are
 * still posted.
 */
#include "game/services/AnalyticsLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine/runtime/Runtime.h"
#include "engine/base/Log.h"
#include "game/net/Post.h"

namespace stackshot {
namespace {
// One runtime's log and collector.
struct Settings {
    Settings() = default;
    // Copying is barred because two owners would close the same file.
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    ~Settings() { Close(); }

    std::string path;
    FILE* file = nullptr;
    std::string failure;
    std::string collectorUrl;
    long seq = 0;

    void Close() {
        if (file && std::fclose(file) != 0) Failed();
        file = nullptr;
    }
    void Failed() {
        // Only the first failure is kept; later ones log that same message again.
        if (failure.empty()) failure = "cannot write the analytics log " + path + ": " + std::strerror(errno);
        engine::Log::Error("Analytics log: " + failure);
    }
};
Settings& Current() { return engine::Runtime::Get<Settings>(); }
}  // namespace

void AnalyticsLog::SetLogPath(const std::string& path) {
    Settings& s = Current();
    s.Close();
    s.path = path;
    s.failure.clear();
    // Numbering restarts with each log, so its first line carries 1.
    s.seq = 0;
    if (path.empty()) return;
    s.file = std::fopen(path.c_str(), "w");
    if (!s.file) throw std::runtime_error("cannot write the analytics log " + path + ": " + std::strerror(errno));
}

const std::string& AnalyticsLog::WriteFailure() { return Current().failure; }

void AnalyticsLog::SetCollectorUrl(const std::string& url) { Current().collectorUrl = url; }

void AnalyticsLog::Send(AnalyticsLine& line) {
    Settings& s = Current();
    // The number is used up even when the line is then dropped, which leaves a gap in the
    // sequence.
    const std::string_view text = line.Add("seq", ++s.seq).Text();
    if (!line.ok()) {
        engine::Log::Error("Analytics log: a report longer than its line was dropped");
        return;
    }
    const int size = static_cast<int>(text.size());
    // The text has no terminating null, so its length is passed as the precision. Flushing each
    // line hands it to the system at once and brings a write error to light here.
    if (s.file && (std::fprintf(s.file, "%.*s\n", size, text.data()) < 0 || std::fflush(s.file) != 0)) {
        std::fclose(s.file);
        s.file = nullptr;
        s.Failed();
    }
    // Fire and forget: a report that does not arrive changes nothing in the game.
    if (!s.collectorUrl.empty() && engine::Runtime::HasCurrent())
        framework::Post(s.collectorUrl, std::string(text), {{"Content-Type", "application/json"}}).Process();
}

}  // namespace stackshot
