/*
 * Checks plain asset fields against their table rules and puts the same rules into words. Each
 * Read overload goes through ReadPresent, and where the kind of value has something to check,
 * CheckNumber, CheckList or CheckVector follows, but only after a clean read. Checks run on the
 * value already stored in the target, so when problems are being collected a refused value stays
 * there. Range::Text serves both the error messages and the guide, which keeps their wording
 * alike; RuleChecks::Text, ValueText and FieldsMarkdown produce the guide's side.
 */
#include "engine/assets/FieldRules.h"

#include <cstdio>

namespace engine {
namespace {

// %g keeps six significant digits, so a float 0.1 widened to double still prints as 0.1, not
// 0.100000001490116. The longest result, such as -1.79769e+308, fits the buffer easily.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Builds the path of one element: "size" and 1 give "size[1]".
std::string Key(std::string_view name, std::size_t index) { return std::string(name) + "[" + std::to_string(index) + "]"; }

// Whether the field read cleanly: a read that failed has reported that already,
// and its range would only repeat it.
class ReadOnce {
public:
    // Must be constructed before the read, because the problem count taken here is what Clean
    // compares with afterwards.
    explicit ReadOnce(const JsonReader& reader) : reader_(reader), before_(reader.Context().Problems().size()) {}
    // In StopAtFirst mode a failed read throws past this test; the count matters in CollectAll
    // mode, where reading goes on.
    bool Clean() const { return reader_.Context().Problems().size() == before_; }

private:
    const JsonReader& reader_;
    std::size_t before_;
};

// True when the field was there and read without a problem, which is the condition for checking
// its value. An absent optional field gives false, so the asset's default is not checked against
// the rule.
template <class T>
bool ReadPresent(const JsonReader& reader, const RuleChecks& checks, T& out) {
    const ReadOnce once(reader);
    if (checks.required) {
        // Required returns nothing, so presence is asked separately; a missing field then gives
        // false and gets no range message on top.
        const bool present = reader.Has(checks.name);
        reader.Required(checks.name, out);
        return present && once.Clean();
    }
    // Optional has to stay on the left: Clean is meaningful only after the read has run.
    return reader.Optional(checks.name, out) && once.Clean();
}

// `key` is separate from checks.name so that an element can be reported under its own index.
void CheckNumber(const JsonReader& reader, const RuleChecks& checks, std::string_view key, const Range& range,
                 double value) {
    if (!range.Holds(value))
        reader.Invalid(key, "expected " + range.Text() + ", got " + Number(value) + std::string(checks.note));
}

// Too few entries does not end the check: the entries that are there are still tested, so one list
// can give several problems.
template <class T>
void CheckList(const JsonReader& reader, const RuleChecks& checks, const std::vector<T>& values) {
    if (values.size() < checks.minCount)
        reader.Invalid(checks.name, "expected at least " + std::to_string(checks.minCount) + " entr" +
                                        (checks.minCount == 1 ? "y" : "ies") + ", got " + std::to_string(values.size()) +
                                        std::string(checks.note));
    for (std::size_t i = 0; i < values.size(); ++i) {
        CheckNumber(reader, checks, Key(checks.name, i), checks.range, values[i]);
        // Equal neighbours fail as well. With Rising, [1, 3, 3] is reported at index 2 as
        // "expected a value above the one before (3), got 3".
        if (checks.order == Order::Rising && i > 0 && !(values[i] > values[i - 1]))
            reader.Invalid(Key(checks.name, i), "expected a value above the one before (" + Number(values[i - 1]) +
                                                    "), got " + Number(values[i]) + std::string(checks.note));
    }
}

// N comes from the array passed in, 2 or 3 for the vectors read below.
template <std::size_t N>
void CheckVector(const JsonReader& reader, const RuleChecks& checks, const float (&values)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        CheckNumber(reader, checks, Key(checks.name, i),
                    i < checks.coordinates.size() ? checks.coordinates[i] : checks.range, values[i]);
    // Order is reported on the whole field, once for each pair that does not rise: [3, 1, 2] gives
    // one problem, "got 3 then 1".
    for (std::size_t i = 1; i < N; ++i)
        if (checks.order == Order::Rising && !(values[i] > values[i - 1]))
            reader.Invalid(checks.name, "expected each value above the one before, got " + Number(values[i - 1]) + " then " +
                                            Number(values[i]) + std::string(checks.note));
}

}  // namespace

std::string Range::Text() const {
    // A side sitting exactly at the float limit counts as unbounded and is left out of the words.
    const bool bottom = low > -FLT_MAX, top = high < FLT_MAX;
    // With low 0, high 1 and lowOpen this reads "a value above 0 up to 1"; a closed low gives "a
    // value from 0 to 1".
    if (bottom && top)
        return (lowOpen ? "a value above " + Number(low) + " up to " : "a value from " + Number(low) + " to ") +
               Number(high);
    if (bottom) return lowOpen ? "a value above " + Number(low) : "a value of " + Number(low) + " or more";
    if (top) return "a value of " + Number(high) + " or less";
    return "any value";
}

// Joins the parts that differ from a rule's defaults with semicolons. A required list with
// minCount 2 and Rising becomes "required; at least 2 entries; each above the one before".
std::string RuleChecks::Text() const {
    std::string text = required ? "required" : "optional";
    if (!oneOf.empty()) {
        text += "; one of";
        for (std::size_t i = 0; i < oneOf.size(); ++i) text += (i ? ", \"" : " \"") + std::string(oneOf[i]) + "\"";
        // A text with a fixed set of values is fully described by that set, so the number and list
        // parts are skipped.
        return text;
    }
    if (minCount > 0) text += "; at least " + std::to_string(minCount) + (minCount == 1 ? " entry" : " entries");
    if (!coordinates.empty()) {
        static constexpr const char* kAxes[] = {"x", "y", "z", "w"};
        // Stops at four because kAxes has no name for a fifth coordinate.
        for (std::size_t i = 0; i < coordinates.size() && i < 4; ++i)
            text += "; " + std::string(kAxes[i]) + " " + coordinates[i].Text();
    } else if (range.low > -FLT_MAX || range.high < FLT_MAX) {
        text += "; " + range.Text();
    }
    if (order == Order::Rising) text += "; each above the one before";
    return text;
}

std::string FieldsMarkdown(std::span<const FieldDoc> docs) {
    std::string text = "| field | rule | default | what it is for |\n|---|---|---|---|\n";
    for (const FieldDoc& doc : docs)
        text += "| `" + doc.name + "` | " + doc.rule + " | " +
                (doc.defaultValue.empty() ? std::string("—") : "`" + doc.defaultValue + "`") + " | " +
                std::string(doc.purpose) + " |\n";
    return text;
}

namespace field_rules {

std::string ValueText(float value) { return Number(value); }
std::string ValueText(int value) { return std::to_string(value); }
std::string ValueText(bool value) { return value ? "true" : "false"; }
// Dumping as JSON adds the quotes and escapes, so the default appears as it would be typed in
// content.
std::string ValueText(const std::string& value) { return nlohmann::json(value).dump(); }

template <class T>
std::string ListText(const T* values, std::size_t count) {
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i) text += (i ? ", " : "") + Number(values[i]);
    return text + "]";
}

std::string ValueText(const std::vector<float>& value) { return ListText(value.data(), value.size()); }
std::string ValueText(const std::vector<int>& value) { return ListText(value.data(), value.size()); }
// vector<bool> packs its elements and has no data() to hand to ListText, so it is walked here; the
// cast settles on the bool overload.
std::string ValueText(const std::vector<bool>& value) {
    std::string text = "[";
    for (std::size_t i = 0; i < value.size(); ++i) text += (i ? ", " : "") + ValueText(static_cast<bool>(value[i]));
    return text + "]";
}
std::string ValueText(const Vector2& value) {
    const float values[2] = {value.x, value.y};
    return ListText(values, 2);
}
// Copied into an array in x, y, z order, the order in which coordinates are listed.
std::string ValueText(const Vector3& value) {
    const float values[3] = {value.x, value.y, value.z};
    return ListText(values, 3);
}
std::string ValueText(const Color& value) {
    const float values[4] = {value.r, value.g, value.b, value.a};
    return ListText(values, 4);
}

void Read(const JsonReader& reader, const RuleChecks& checks, float& out) {
    if (ReadPresent(reader, checks, out)) CheckNumber(reader, checks, checks.name, checks.range, out);
}

// Every int converts to double exactly, so the range check loses nothing.
void Read(const JsonReader& reader, const RuleChecks& checks, int& out) {
    if (ReadPresent(reader, checks, out)) CheckNumber(reader, checks, checks.name, checks.range, out);
}

// Neither value of a bool can break a rule, so the result of the read is not needed.
void Read(const JsonReader& reader, const RuleChecks& checks, bool& out) { ReadPresent(reader, checks, out); }

// An empty oneOf allows any text. Otherwise the match is exact, so "add" is refused where "Add" is
// listed.
void Read(const JsonReader& reader, const RuleChecks& checks, std::string& out) {
    if (!ReadPresent(reader, checks, out) || checks.oneOf.empty()) return;
    for (std::string_view allowed : checks.oneOf)
        if (out == allowed) return;
    std::string expected = "expected one of";
    for (std::size_t i = 0; i < checks.oneOf.size(); ++i)
        expected += (i ? ", \"" : " \"") + std::string(checks.oneOf[i]) + "\"";
    reader.Invalid(checks.name, expected + ", got " + nlohmann::json(out).dump() + std::string(checks.note));
}

void Read(const JsonReader& reader, const RuleChecks& checks, std::vector<float>& out) {
    if (ReadPresent(reader, checks, out)) CheckList(reader, checks, out);
}

void Read(const JsonReader& reader, const RuleChecks& checks, std::vector<int>& out) {
    if (ReadPresent(reader, checks, out)) CheckList(reader, checks, out);
}

// Elements compare as 0 and 1 in CheckList, so a minimum count works here as for the number lists.
void Read(const JsonReader& reader, const RuleChecks& checks, std::vector<bool>& out) {
    if (ReadPresent(reader, checks, out)) CheckList(reader, checks, out);
}

// The members are copied into an array so that CheckVector can pair each with its coordinate's
// range by index.
void Read(const JsonReader& reader, const RuleChecks& checks, Vector2& out) {
    if (!ReadPresent(reader, checks, out)) return;
    const float values[2] = {out.x, out.y};
    CheckVector(reader, checks, values);
}

void Read(const JsonReader& reader, const RuleChecks& checks, Vector3& out) {
    if (!ReadPresent(reader, checks, out)) return;
    const float values[3] = {out.x, out.y, out.z};
    CheckVector(reader, checks, values);
}

void Read(const JsonReader& reader, const RuleChecks& checks, Color& out) { ReadPresent(reader, checks, out); }

}  // namespace field_rules
}  // namespace engine
