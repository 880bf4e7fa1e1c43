/*
 * Turns a run into JSON Lines and back, with the two directions as mirror images: a kind name,
 * field or value position changed in writing has to change in reading too. LoadReplay opens the
 * file and hands the stream to ReadReplay, which parses line by line, giving the first non-empty
 * line to ReadHeader and the rest to ReadEvent. Both take values through a LineReader made for
 * that line, so a failed check carries its number. The header must come first because its frame
 * count bounds the events.
 */
#include "apps/stackshot/replay/ReplayFile.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"

namespace stackshot::app {
namespace {
using nlohmann::json;

constexpr const char* kFormat = "stackshot replay";
constexpr int kVersion = 1;
constexpr size_t kMaxLine = 1 << 20;  // a header with a large preference store fits
constexpr int kMaxSide = 16384;

// ReadEvent compares against these same strings, so the two must stay in step; note that Step is
// stored as "dt".
const char* KindName(ReplayEvent::Kind k) {
    switch (k) {
        case ReplayEvent::Kind::Down: return "down";
        case ReplayEvent::Kind::Move: return "move";
        case ReplayEvent::Kind::Up: return "up";
        case ReplayEvent::Kind::Buy: return "buy";
        case ReplayEvent::Kind::Win: return "win";
        case ReplayEvent::Kind::Lose: return "lose";
        case ReplayEvent::Kind::Step: return "dt";
        case ReplayEvent::Kind::Screen: return "screen";
    }
    return "?";
}

// Reads one line's values, each checked, or throws naming the line.
class LineReader {
public:
    LineReader(int line) : line_(line) {}
    // The checks rely on this throwing: they go on to use the value right after a failed test,
    // with no return of their own.
    [[noreturn]] void Fail(const std::string& what) const {
        throw ReplayError("replay line " + std::to_string(line_) + ": " + what);
    }
    // Both bounds are inclusive. A number written as 1.0 is refused, because the JSON library
    // holds it as floating point.
    long long Whole(const json& v, long long low, long long high, const char* what) const {
        if (!v.is_number_integer()) Fail(std::string(what) + " is not a whole number");
        const long long n = v.get<long long>();
        if (n < low || n > high) Fail(std::string(what) + " is out of range");
        return n;
    }
    // Accepts whole numbers as well. The range is tested as a double, before the narrowing, so a
    // value too large for a float is refused instead of overflowing.
    float Number(const json& v, double low, double high, const char* what) const {
        if (!v.is_number()) Fail(std::string(what) + " is not a number");
        const double d = v.get<double>();
        if (!std::isfinite(d) || d < low || d > high) Fail(std::string(what) + " is out of range");
        return static_cast<float>(d);
    }
    std::string Text(const json& v, const char* what) const {
        if (!v.is_string()) Fail(std::string(what) + " is not a string");
        return v.get<std::string>();
    }

private:
    int line_;
};

void ReadHeader(const json& h, const LineReader& r, Replay& out) {
    // Format and version are tested before the other fields, so a foreign file or another version
    // is reported as such and not as a missing field.
    if (!h.is_object() || h.value("format", "") != kFormat) r.Fail("not a stackshot replay");
    if (!h.contains("version") || r.Whole(h["version"], 0, 1 << 30, "version") != kVersion)
        r.Fail("a replay of another format version");
    // The header is const here, and operator[] on a const object is undefined for a missing key,
    // so presence is settled before the lookups below.
    for (const char* field : {"seed", "content", "build", "screen", "step", "frames", "prefs"})
        if (!h.contains(field)) r.Fail(std::string("the header has no ") + field);
    out.seed = static_cast<unsigned>(r.Whole(h["seed"], 1, 2147483647, "seed"));
    out.content = r.Text(h["content"], "content");
    out.build = r.Text(h["build"], "build");
    if (!h["screen"].is_array() || h["screen"].size() != 2) r.Fail("screen is not [width, height]");
    out.width = static_cast<int>(r.Whole(h["screen"][0], 1, kMaxSide, "screen width"));
    out.height = static_cast<int>(r.Whole(h["screen"][1], 1, kMaxSide, "screen height"));
    if (h.contains("safeArea")) {
        const json& a = h["safeArea"];
        if (!a.is_array() || a.size() != 4) r.Fail("safeArea is not [top, bottom, left, right]");
        const auto side = [&](int k, const char* what) { return static_cast<int>(r.Whole(a[k], 0, kMaxSide, what)); };
        out.safeArea = {side(0, "safeArea top"), side(1, "safeArea bottom"), side(2, "safeArea left"),
                        side(3, "safeArea right")};
    }
    out.step = r.Number(h["step"], 1e-6, 1, "step");
    if (out.step <= 0) r.Fail("step is out of range");
    out.frames = r.Whole(h["frames"], 0, kMaxReplayFrames, "frames");
    if (!h["prefs"].is_array()) r.Fail("prefs is not a list");
    for (const json& p : h["prefs"]) {
        // Two members, one of them the key, leave room for just one typed value, so the order of
        // the tests below cannot hide a second.
        if (!p.is_object() || !p.contains("key") || p.size() != 2) r.Fail("a stored value is not {key, one typed value}");
        engine::PrefsStore::Entry e;
        e.key = r.Text(p["key"], "a stored value's key");
        // The member's name carries the type: a 1 under "float" comes back as a float, not an int.
        if (p.contains("int")) e.value = static_cast<int>(r.Whole(p["int"], INT32_MIN, INT32_MAX, "an int value"));
        else if (p.contains("float")) e.value = r.Number(p["float"], -3.4e38, 3.4e38, "a float value");
        else if (p.contains("string")) e.value = r.Text(p["string"], "a string value");
        else r.Fail("a stored value has no int, float or string");
        out.prefs.push_back(std::move(e));
    }
}

// `lastFrame` is the previous event's frame, and equal frames are allowed. With 100 frames and a
// previous event at 12, another 12 passes, 11 is out of order and 100 is past the end.
ReplayEvent ReadEvent(const json& a, const LineReader& r, long long lastFrame, long long frames) {
    if (!a.is_array() || a.size() < 2) r.Fail("an event is not [frame, kind, ...]");
    ReplayEvent e;
    e.frame = r.Whole(a[0], 0, kMaxReplayFrames, "frame");
    if (e.frame < lastFrame) r.Fail("events out of frame order");
    if (e.frame >= frames) r.Fail("an event after the last frame");
    const std::string kind = r.Text(a[1], "kind");
    // `n` counts the frame and the kind too, so size(5) reports that "down" takes 3 values. It has
    // to run before a[2] and later are read, since indexing a const array past its end is
    // undefined.
    auto size = [&](size_t n) {
        if (a.size() != n) r.Fail("\"" + kind + "\" takes " + std::to_string(n - 2) + " values");
    };
    auto finger = [&] { return static_cast<int>(r.Whole(a[2], 0, engine::Input::kMaxFingers - 1, "finger")); };
    using K = ReplayEvent::Kind;
    if (kind == "down" || kind == "move") {
        size(5);
        e.kind = kind == "down" ? K::Down : K::Move;
        e.finger = finger();
        e.px = {r.Number(a[3], -kMaxReplayPixels, kMaxReplayPixels, "x"),
                r.Number(a[4], -kMaxReplayPixels, kMaxReplayPixels, "y")};
    } else if (kind == "up") {
        size(3);
        e.kind = K::Up;
        e.finger = finger();
    } else if (kind == "buy") {
        size(3);
        e.kind = K::Buy;
        e.key = r.Text(a[2], "save key");
    } else if (kind == "win" || kind == "lose") {
        size(2);
        e.kind = kind == "win" ? K::Win : K::Lose;
    } else if (kind == "dt") {
        size(3);
        e.kind = K::Step;
        e.dt = r.Number(a[2], 0, 1, "dt");
    } else if (kind == "screen") {
        size(4);
        e.kind = K::Screen;
        e.width = static_cast<int>(r.Whole(a[2], 1, kMaxSide, "width"));
        e.height = static_cast<int>(r.Whole(a[3], 1, kMaxSide, "height"));
    } else {
        // The name comes from the file and may be very long, so only its first 40 characters go
        // into the message.
        r.Fail("unknown event \"" + kind.substr(0, 40) + "\"");
    }
    return e;
}
}  // namespace

void WriteReplay(std::ostream& out, const Replay& r) {
    json prefs = json::array();
    for (const auto& e : r.prefs) {
        json p = {{"key", e.key}};
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) p["int"] = v;
                else if constexpr (std::is_same_v<T, float>) p["float"] = v;
                else p["string"] = v;
            },
            e.value);
        prefs.push_back(std::move(p));
    }
    // The ordered type keeps the members as listed, so format and version open the line; a plain
    // json object would sort them by name.
    nlohmann::ordered_json header = {{"format", kFormat},
                                     {"version", kVersion},
                                     {"seed", r.seed},
                                     {"content", r.content},
                                     {"build", r.build},
                                     {"screen", {r.width, r.height}},
                                     {"safeArea", {r.safeArea.top, r.safeArea.bottom, r.safeArea.left, r.safeArea.right}},
                                     {"step", r.step},
                                     {"frames", r.frames},
                                     {"prefs", prefs}};
    // dump() without an indent puts in no line breaks and escapes those inside strings, which
    // keeps each value on one line as the reader needs.
    out << header.dump() << "\n";
    for (const ReplayEvent& e : r.events) {
        // The list starts with a number, not a [string, value] pair, so it becomes an array and
        // not an object. A finger 0 pressed at (360, 640) before frame 12 ends up as
        // [12,"down",0,360.0,640.0].
        json a = {e.frame, KindName(e.kind)};
        using K = ReplayEvent::Kind;
        switch (e.kind) {
            case K::Down:
            case K::Move: a.insert(a.end(), {e.finger, e.px.x, e.px.y}); break;
            case K::Up: a.push_back(e.finger); break;
            case K::Buy: a.push_back(e.key); break;
            case K::Win:
            case K::Lose: break;
            case K::Step: a.push_back(e.dt); break;
            case K::Screen: a.insert(a.end(), {e.width, e.height}); break;
        }
        out << a.dump() << "\n";
    }
}

Replay ReadReplay(std::istream& in) {
    Replay out;
    int number = 0;
    bool header = false;
    long long lastFrame = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank lines are counted although they are skipped, so the number in an error matches
        // what a text editor shows.
        ++number;
        const LineReader r(number);
        if (line.size() > kMaxLine) r.Fail("longer than " + std::to_string(kMaxLine) + " characters");
        if (line.empty()) continue;
        json value = json::parse(line, nullptr, /*allow_exceptions=*/false);
        if (value.is_discarded()) r.Fail("not JSON");
        if (!header) {
            ReadHeader(value, r, out);
            header = true;
            continue;
        }
        out.events.push_back(ReadEvent(value, r, lastFrame, out.frames));
        lastFrame = out.events.back().frame;
    }
    if (!header) throw ReplayError("the replay is empty");
    return out;
}

Replay LoadReplay(const std::string& path) {
    std::error_code ec;
    // On some platforms a directory opens as a stream and fails only when read, so it is refused
    // first. The error code overload keeps a failed lookup from throwing, leaving it to the open
    // below.
    if (std::filesystem::is_directory(path, ec)) throw ReplayError("the replay " + path + " is a directory");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ReplayError("cannot read the replay " + path);
    try {
        Replay r = ReadReplay(in);
        // The read loop ends the same way at the end of the file and on a read error; only the bad
        // bit tells a cut-off run from a whole one.
        if (in.bad()) throw ReplayError("cannot read the replay " + path);
        return r;
    } catch (const ReplayError& e) {
        throw ReplayError(path + ": " + e.what());
    }
}

}  // namespace stackshot::app
