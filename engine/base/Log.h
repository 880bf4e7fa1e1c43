#pragma once
// Information / warning / error lines and the global script-log switch.
//
// The game writes through these three calls only. When the switch is off
// (the game turns it off once at start-up) nothing is written at all; a sink
// can be swapped in to capture lines (tests) or to route them elsewhere.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // The global switch: false drops every line, whatever its level.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // Replaces the destination of every line; an empty sink restores stderr.
    static void SetSink(Sink sink);
};

// Captures every line written while it lives (for tests), then restores the
// previous sink.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    int Count(LogLevel level) const;
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
    bool previousEnabled_;
};

}  // namespace engine
