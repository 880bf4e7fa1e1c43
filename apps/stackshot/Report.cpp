/*
 * Writes a run's report as one JSON object per line, to a file or standard output. out_ is the
 * shared state: it is null when there is no report, after the summary and after the first failure,
 * and a null out_ turns later writes into nothing.
 */
#include "apps/stackshot/Report.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace stackshot::app {

Report::Report(const std::string& path) : path_(path == "-" ? "on standard output" : path) {
    if (path.empty()) return;
    if (path == "-") {
        out_ = stdout;
        toStdout_ = true;
        return;
    }
    out_ = std::fopen(path.c_str(), "w");
    if (!out_) throw std::runtime_error("cannot write the report " + path + ": " + std::strerror(errno));
}

Report::~Report() { Close(); }

void Report::Close() {
    // Cleared before fclose(), so that after a failed close Failed() does not close the same file
    // again.
    FILE* out = std::exchange(out_, nullptr);
    if (out && !toStdout_ && std::fclose(out) != 0) Failed("close");
}

void Report::Failed(const char* step) {
    // The first failure says why; after it nothing more is written.
    if (failure_.empty()) failure_ = "cannot " + std::string(step) + " the report " + path_ + ": " + std::strerror(errno);
    if (out_ && !toStdout_) std::fclose(out_);
    out_ = nullptr;
}

void Report::Line(double t, long frame, const nlohmann::ordered_json& fields) {
    if (!out_) return;
    nlohmann::ordered_json line;
    line["t"] = std::round(t * 1000.0) / 1000.0;
    line["frame"] = frame;
    for (auto& [k, v] : fields.items()) line[k] = v;
    Write(line);
}

void Report::Summary(const nlohmann::ordered_json& summary) {
    nlohmann::ordered_json line;
    line["summary"] = summary;
    Write(line);
    // Standard output is let go but not closed, as the program may still print.
    if (toStdout_) out_ = nullptr;
    Close();
}

void Report::Write(const nlohmann::ordered_json& line) {
    if (!out_) return;
    std::string s = line.dump();
    // Flushing each line brings a write error out at that line and keeps the earlier lines if the
    // run breaks off.
    if (std::fprintf(out_, "%s\n", s.c_str()) < 0 || std::fflush(out_) != 0) Failed("write");
}

}  // namespace stackshot::app
