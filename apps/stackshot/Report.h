#pragma once
// The JSON Lines report of a headless run: one object per bus event, panel
// change and scene load or unload, then a summary line.
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace stackshot::app {

class Report {
public:
    // "" writes nothing; "-" writes to standard output. Throws when the file
    // cannot be opened.
    explicit Report(const std::string& path);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    bool enabled() const { return out_ != nullptr; }
    // Why the report could not be written in full (the first failed write or
    // close), or empty: a run whose report is short says so and fails.
    const std::string& failure() const { return failure_; }
    bool toStdout() const { return toStdout_; }
    // Adds "t" and "frame" in front of the given fields.
    void Line(double t, long frame, const nlohmann::ordered_json& fields);
    // The last line: nothing is written after it.
    void Summary(const nlohmann::ordered_json& summary);

private:
    void Write(const nlohmann::ordered_json& line);
    void Close();
    void Failed(const char* step);
    std::string path_;
    FILE* out_ = nullptr;
    bool toStdout_ = false;
    std::string failure_;
};

}  // namespace stackshot::app
