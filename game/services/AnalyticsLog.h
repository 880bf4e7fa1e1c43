#pragma once
// Where the reporters' reports go in this build: one JSON object per line, in the
// order sent, to the analytics log file, and each also POSTed to the collector
// when one is set. Both are settings of the current runtime (the app's
// --analytics-log and --analytics-url); with neither, reports go nowhere. Every line carries
// "seq", its number in this log, so that a collector can restore the order of
// posts that overtook each other. Writing a line to the log allocates nothing
// (it is built in a fixed buffer); posting one builds its request.
#include <string>

#include "game/services/AnalyticsLine.h"

namespace stackshot {

class AnalyticsLog {
public:
    // Starts a fresh log at `path` (emptied); "" stops writing one. Throws
    // std::runtime_error when the file cannot be opened for writing.
    static void SetLogPath(const std::string& path);
    // Why the log could not be written in full (its first failed write), or
    // empty. The log stops at that line; the game plays on.
    static const std::string& WriteFailure();
    // "" stops posting.
    static void SetCollectorUrl(const std::string& url);
    // Adds "seq" to `line` and sends it; a line that overflowed its buffer is
    // reported and dropped.
    static void Send(AnalyticsLine& line);
};

}  // namespace stackshot
