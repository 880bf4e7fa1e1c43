#pragma once
// The rules of an asset's plain fields (numbers, texts, colours, lists and
// vectors of numbers), written once as a table per asset type: field, whether
// it must be there, what it may hold and what it is for. The asset's loader reads those
// fields through its table, so a value out of range is refused where it is read,
// and the same way at start-up and in `stackshot validate` (both load through
// the loader); the designers' guide lists the same table (DocsOf, FieldsMarkdown).
//
// Not here: fields that name other assets, rules that tie two fields together
// (the loader checks those after its table) and rules across files
// (game/boot/ContentChecks).
#include <cfloat>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/JsonReader.h"
#include "engine/assets/MathJson.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// The numbers a field may hold: from `low` to `high`, `low` itself left out
// when `lowOpen`. Unbounded sides stop at the float range.
struct Range {
    double low = -FLT_MAX;
    double high = FLT_MAX;
    bool lowOpen = false;

    bool Holds(double value) const { return (lowOpen ? value > low : value >= low) && value <= high; }
    // "a value above 0", "a value of 0 or more", "a value from 1 to 100", "any value".
    std::string Text() const;
};
constexpr Range AtLeast(double low) { return {low, FLT_MAX, false}; }
constexpr Range Above(double low) { return {low, FLT_MAX, true}; }
constexpr Range Between(double low, double high) { return {low, high, false}; }

// Lists and vectors: Rising asks each element to be above the one before.
enum class Order { Any, Rising };

template <class A>
struct FieldRule {
    using Member = std::variant<float A::*, int A::*, bool A::*, std::string A::*, std::vector<float> A::*,
                                std::vector<int> A::*, std::vector<bool> A::*, Vector2 A::*, Vector3 A::*, Color A::*>;
    std::string_view name;
    Member member;
    bool required = false;                         // else the asset's default stands when absent
    std::string_view purpose;                      // what the field is for, in a few words
    Range range = {};                              // the number, each element of a list, each coordinate
    std::span<const Range> coordinates = {};       // vectors: a range for each coordinate instead
    Order order = Order::Any;                      // lists and vectors
    std::size_t minCount = 0;                      // lists: the fewest elements
    std::span<const std::string_view> oneOf = {};  // texts: the values allowed (none: any)
};

// A rule without its member, the same for every asset type.
struct RuleChecks {
    std::string_view name;
    bool required;
    Range range;
    std::span<const Range> coordinates;
    Order order;
    std::size_t minCount;
    std::span<const std::string_view> oneOf;
    std::string_view note = {};  // added to each problem: which object of a list, say

    // The rule in words for the designers' guide: "required; a value above 0".
    std::string Text() const;
};
template <class A>
RuleChecks ChecksOf(const FieldRule<A>& rule) {
    return {rule.name, rule.required, rule.range, rule.coordinates, rule.order, rule.minCount, rule.oneOf, {}};
}

// A rule as the designers' guide lists it: the field, the rule in words, the
// default a new asset has (empty for a required field) and what it is for.
struct FieldDoc {
    std::string name;
    std::string rule;
    std::string defaultValue;
    std::string_view purpose;
};

namespace field_rules {
// A value as content writes it: 2, 0.25, true, "Add", [-6, 6].
std::string ValueText(float value);
std::string ValueText(int value);
std::string ValueText(bool value);
std::string ValueText(const std::string& value);
std::string ValueText(const std::vector<float>& value);
std::string ValueText(const std::vector<int>& value);
std::string ValueText(const std::vector<bool>& value);
std::string ValueText(const Vector2& value);
std::string ValueText(const Vector3& value);
std::string ValueText(const Color& value);

// One field by kind of value: reads it when present (or reports it missing) and
// checks what it holds.
void Read(const JsonReader& reader, const RuleChecks& rule, float& out);
void Read(const JsonReader& reader, const RuleChecks& rule, int& out);
void Read(const JsonReader& reader, const RuleChecks& rule, bool& out);
void Read(const JsonReader& reader, const RuleChecks& rule, std::string& out);
void Read(const JsonReader& reader, const RuleChecks& rule, std::vector<float>& out);
void Read(const JsonReader& reader, const RuleChecks& rule, std::vector<int>& out);
void Read(const JsonReader& reader, const RuleChecks& rule, std::vector<bool>& out);
void Read(const JsonReader& reader, const RuleChecks& rule, Vector2& out);
void Read(const JsonReader& reader, const RuleChecks& rule, Vector3& out);
void Read(const JsonReader& reader, const RuleChecks& rule, Color& out);  // no range: any colour
}  // namespace field_rules

// Reads every field of `rules` from `reader` (an object) into `asset`, in table
// order; `note` ends each problem's line.
template <class A>
void ReadFields(const JsonReader& reader, A& asset, const std::vector<FieldRule<A>>& rules, std::string_view note = {}) {
    for (const FieldRule<A>& rule : rules) {
        RuleChecks checks = ChecksOf(rule);
        checks.note = note;
        std::visit([&](auto member) { field_rules::Read(reader, checks, asset.*member); }, rule.member);
    }
}

// The table in words, with the defaults of a new A.
template <class A>
std::vector<FieldDoc> DocsOf(const std::vector<FieldRule<A>>& rules) {
    const A fresh{};
    std::vector<FieldDoc> docs;
    docs.reserve(rules.size());
    for (const FieldRule<A>& rule : rules) {
        std::string value;
        if (!rule.required) std::visit([&](auto member) { value = field_rules::ValueText(fresh.*member); }, rule.member);
        docs.push_back({std::string(rule.name), ChecksOf(rule).Text(), std::move(value), rule.purpose});
    }
    return docs;
}

// A Markdown table of `docs`, a row a field: field, rule, default, what it is for.
std::string FieldsMarkdown(std::span<const FieldDoc> docs);

}  // namespace engine
