/*
 * Writes one JSON object per line to a file, to standard output or nowhere. A null out_ means
 * nowhere, so callers can report without asking first; Summary leaves it null and thereby silences
 * later lines.
 */
#include "apps/stackshot/Report.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace stackshot::app {

Report::Report(const std::string& path) {
    if (path.empty()) return;
    if (path == "-") {
        out_ = stdout;
        toStdout_ = true;
        return;
    }
    out_ = std::fopen(path.c_str(), "w");
    if (!out_) throw std::runtime_error("cannot write the report " + path + ": " + std::strerror(errno));
}

Report::~Report() {
    if (out_ && !toStdout_) std::fclose(out_);
}

void Report::Line(double t, long frame, const nlohmann::ordered_json& fields) {
    if (!out_) return;
    nlohmann::ordered_json line;
    // Milliseconds are enough here: 1.23456 becomes 1.235.
    line["t"] = std::round(t * 1000.0) / 1000.0;
    line["frame"] = frame;
    for (auto& [k, v] : fields.items()) line[k] = v;
    std::string s = line.dump();
    std::fprintf(out_, "%s\n", s.c_str());
    // Flushed per line so that a reader can follow a run in progress.
    std::fflush(out_);
}

void Report::Summary(const nlohmann::ordered_json& summary) {
    nlohmann::ordered_json line;
    line["summary"] = summary;
    Write(line);
    // Standard output is borrowed and stays open. Clearing out_ also keeps the destructor from
    // closing the file twice.
    if (out_ && !toStdout_) std::fclose(out_);
    out_ = nullptr;
}

void Report::Write(const nlohmann::ordered_json& line) {
    if (!out_) return;
    std::string s = line.dump();
    std::fprintf(out_, "%s\n", s.c_str());
    std::fflush(out_);
}

}  // namespace stackshot::app
