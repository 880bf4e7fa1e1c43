#pragma once
// Where the reporters' reports go in this build: one JSON object per line, in the
// order sent, to the analytics log file, and each also POSTed to the collector
// when one is set. Both are settings of the process (the app's --analytics-log
// and --analytics-url); with neither, reports go nowhere. Every line carries
// "seq", its number in this log, so that a collector can restore the order of
// posts that overtook each other.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace stackshot {

class AnalyticsLog {
public:
    // Starts a fresh log at `path` (emptied); "" stops writing one.
    static void SetLogPath(const std::string& path);
    // "" stops posting.
    static void SetCollectorUrl(const std::string& url);
    static void Send(nlohmann::json line);
};

}  // namespace stackshot
