/*
 * Walks a JSON value through nested readers, one for each field or element, each knowing its path
 * for messages. Field and VisitElement find a child value and hand it to Visit, which runs the
 * read, then looks for unknown keys, and passes a thrown AssetError to the shared context. The
 * context either throws it on, ending the load, or records it so that reading goes on with the
 * next sibling. References are only queued here, with a callback that assigns them later.
 */
#include "engine/assets/JsonReader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// A value as shown after "got": its JSON text, cut short so the message stays readable.
std::string Shown(const nlohmann::json& value) {
    constexpr std::size_t kMax = 60;
    std::string text = value.dump();
    if (text.size() > kMax) text = text.substr(0, kMax - 3) + "...";
    return text;
}

// Counts the insertions, deletions and substitutions that turn a into b, keeping a single row of
// the table: after round i, row[j] is the distance from the first i characters of a to the first j
// of b. "lenght" to "length" gives 2, as a swap counts as two substitutions.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, because the next column needs it as its diagonal.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

constexpr const char* kIntRange = "an integer from -2147483648 to 2147483647";

}  // namespace

JsonReader::JsonReader(const nlohmann::json& value, std::string_view file, JsonReadContext& context, std::string path)
    : value_(value), file_(file), context_(context), path_(std::move(path)) {}

std::string JsonReader::ChildPath(std::string_view key) const {
    if (path_.empty()) return std::string(key);
    return path_ + "." + std::string(key);
}

// Returns whether the key was present, not whether its read succeeded: in CollectAll mode a failed
// read is reported inside Visit and this still returns true.
bool JsonReader::Field(std::string_view key, bool required, const ReadFn& read) const {
    // Thrown, not reported: the value that should have been an object has failed as
    // a whole, and the read around it reports that once.
    if (!value_.is_object()) Fail("an object");
    // Noted before the lookup, so that an absent optional key can still be suggested for a
    // misspelt one.
    asked_.emplace(key);
    const auto it = value_.find(key);
    if (it == value_.end()) {
        if (required) context_.Report(AssetError::At(file_, ChildPath(key), "required field is missing"));
        return false;
    }
    Visit(*it, ChildPath(key), read);
    return true;
}

void JsonReader::VisitElement(std::size_t index, const ReadFn& read) const {
    // Index 3 of a two-element array fails with "expected at least 4 elements". Size() has already
    // thrown if this is not an array.
    if (index >= Size()) Fail("at least " + std::to_string(index + 1) + " elements");
    Visit(value_[index], path_ + "[" + std::to_string(index) + "]", read);
}

void JsonReader::Visit(const nlohmann::json& value, std::string path, const ReadFn& read) const {
    const JsonReader child(value, file_, context_, std::move(path));
    try {
        read(child);
        // Skipped when the read throws, since keys it had not reached yet would be reported as
        // unknown.
        child.CheckUnknownFields();
    } catch (const AssetError& error) {
        context_.Report(error);
    }
}

void JsonReader::Object(std::string_view key, const std::function<void(const JsonReader&)>& read) const {
    Field(key, true, [&read](const JsonReader& field) {
        // Checked here so that a value of another kind fails even if the callback asks for no
        // field.
        if (!field.Json().is_object()) field.Fail("an object");
        read(field);
    });
}

void JsonReader::Ignore(std::string_view key) const { asked_.emplace(key); }

std::vector<std::string> JsonReader::Keys() const {
    if (!value_.is_object()) Fail("an object");
    std::vector<std::string> keys;
    for (const auto& item : value_.items()) {
        keys.push_back(item.key());
        asked_.insert(item.key());
    }
    return keys;
}

std::size_t JsonReader::Size() const {
    if (!value_.is_array()) Fail("an array");
    return value_.size();
}

void JsonReader::Fail(std::string_view expected) const {
    throw AssetError::At(file_, path_, "expected " + std::string(expected) + ", got " + Shown(value_));
}

void JsonReader::FailOneOf(const std::vector<std::string_view>& names) const {
    std::string expected = "one of";
    for (std::size_t i = 0; i < names.size(); ++i) {
        expected += i ? ", " : " ";
        // dump() adds the quotes and escapes, so names appear as they would be written in JSON.
        expected += nlohmann::json(names[i]).dump();
    }
    Fail(expected);
}

void JsonReader::Invalid(std::string_view key, std::string_view message) const {
    context_.Report(AssetError::At(file_, key.empty() ? path_ : ChildPath(key), message));
}

void JsonReader::CheckUnknownFields() const {
    if (!value_.is_object()) return;
    for (const auto& item : value_.items()) {
        const std::string& key = item.key();
        if (asked_.contains(key)) continue;
        std::string message = "unknown field";
        // A near miss of a known field is most likely a typo of it.
        const std::string* closest = nullptr;
        // Only distances of 1 or 2 give a suggestion. On a tie the first key in sorted order wins,
        // because a later one must be strictly closer.
        std::size_t best = 3;
        for (const std::string& known : asked_) {
            const std::size_t distance = EditDistance(key, known);
            if (distance < best) {
                best = distance;
                closest = &known;
            }
        }
        if (closest) message += " (did you mean \"" + *closest + "\"?)";
        context_.Report(AssetError::At(file_, ChildPath(key), message));
    }
}

void JsonReader::DeferReference(const std::type_info& type, std::function<bool(Asset&)> assign) const {
    if (!value_.is_string() || value_.get_ref<const std::string&>().empty()) Fail("the name of an asset");
    // The file name is copied because the reference stays in the context after this reader, which
    // only holds a view of it, is gone.
    context_.Defer({std::string(file_), path_, value_.get<std::string>(), std::type_index(type), std::move(assign)});
}

void ReadJson(const JsonReader& reader, bool& out) {
    if (!reader.Json().is_boolean()) reader.Fail("true or false");
    out = reader.Json().get<bool>();
}

void ReadJson(const JsonReader& reader, int& out) {
    const nlohmann::json& value = reader.Json();
    // Tested first because is_number_integer() is also true for unsigned values:
    // 18446744073709551615 read as int64_t would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) reader.Fail(kIntRange);
        out = static_cast<int>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < INT_MIN || number > INT_MAX) reader.Fail(kIntRange);
        out = static_cast<int>(number);
    } else if (value.is_number_float()) {
        // 10.0 or 1e3 is still a whole number; 2.5 is not.
        const double number = value.get<double>();
        if (number != std::trunc(number)) reader.Fail("an integer");
        // Must come before the cast, as converting a double outside int's range is undefined. Both
        // limits are exact as doubles.
        if (number < INT_MIN || number > INT_MAX) reader.Fail(kIntRange);
        out = static_cast<int>(number);
    } else {
        reader.Fail("an integer");
    }
}

void ReadJson(const JsonReader& reader, float& out) {
    if (!reader.Json().is_number()) reader.Fail("a number");
    const double number = reader.Json().get<double>();
    // Compared as a double, before narrowing: 1e39 is refused because FLT_MAX is about 3.4e38.
    if (std::fabs(number) > FLT_MAX) reader.Fail("a number within float range");
    out = static_cast<float>(number);
}

void ReadJson(const JsonReader& reader, std::string& out) {
    if (!reader.Json().is_string()) reader.Fail("a string");
    out = reader.Json().get<std::string>();
}

}  // namespace engine
