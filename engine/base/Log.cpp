/*
 * Holds one process-wide sink and switch, and passes each line to the sink, or to stderr when
 * there is none. LogCapture swaps in a sink of its own and puts the old state back when destroyed,
 * so nested captures must end in reverse order of creation.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool& EnabledFlag() {
    static bool enabled = true;
    return enabled;
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    if (!EnabledFlag()) return;
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    // A string_view need not end in a null, so the length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
}

void Log::SetEnabled(bool enabled) { EnabledFlag() = enabled; }
bool Log::Enabled() { return EnabledFlag(); }
void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

LogCapture::LogCapture() : previous_(CurrentSink()), previousEnabled_(EnabledFlag()) {
    EnabledFlag() = true;
    // The text is copied because the view may not outlive the call.
    CurrentSink() = [this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); };
}

LogCapture::~LogCapture() {
    CurrentSink() = previous_;
    EnabledFlag() = previousEnabled_;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines_) n += line.level == level;
    return n;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
