// Reading fields by a rule table: every problem of an object is found in one
// pass, each once, naming the field or the element; and the rule in words.
#include <gtest/gtest.h>

#include "engine/assets/FieldRules.h"

namespace stackshot::test {
using namespace engine;
namespace {

// Runs a small struct through a table of field rules and checks the three things the table yields:
// the problems found while reading JSON, the rule in words, and the rows of a guide. The struct's
// initial values matter, since the guide shows them as the defaults of optional fields. Reading
// collects problems in a context instead of stopping at the first, so the tests compare whole
// lists, order included.
struct Tuning {
    float speed = 1;
    int count = 2;
    std::string key = "a";
    std::vector<float> steps;
    Vector2 limits{-1, 1};
};

constexpr std::string_view kKeys[] = {"a", "b"};

// Built once, on the first call, and shared by the tests. The order of entries matters: one test
// picks rules by index and the guide's rows follow it. A rule that does not set required is
// optional.
const std::vector<FieldRule<Tuning>>& Rules() {
    static const std::vector<FieldRule<Tuning>> rules = {
        {.name = "speed", .member = &Tuning::speed, .purpose = "how fast", .range = Above(0)},
        {.name = "count", .member = &Tuning::count, .required = true, .purpose = "how many", .range = Between(2, 9)},
        {.name = "key", .member = &Tuning::key, .purpose = "which", .oneOf = kKeys},
        {.name = "steps",
         .member = &Tuning::steps,
         .purpose = "where",
         .range = AtLeast(0),
         .order = Order::Rising,
         .minCount = 2},
        {.name = "limits", .member = &Tuning::limits, .purpose = "edges", .order = Order::Rising},
    };
    return rules;
}

std::vector<std::string> Problems(std::string_view text) {
    const auto json = nlohmann::json::parse(text);
    // CollectAll makes the reader note a problem and go on, which lets one text yield several.
    JsonReadContext context(JsonReadContext::Mode::CollectAll);
    JsonReader reader(json, "t.json", context);
    Tuning tuning;
    ReadFields(reader, tuning, Rules());
    // The texts in the table below use no field outside the rules, so this adds nothing to their
    // lists.
    reader.CheckUnknownFields();
    return context.Problems();
}

TEST(AssetFieldRules, EachProblemOnceByFieldOrElement) {
    struct Case {
        const char* text;
        // For steps 0, -1, -1 an element can break two rules, range and order, and each is
        // reported. The third is compared with the -1 before it, though that one was faulty, and
        // equal is not above. The value 1e39 is too large for a float, so limits is refused as a
        // whole and its order is not reported as well.
        std::vector<std::string> problems;
    } cases[] = {
        {R"({"count": 3, "steps": [0, 1]})", {}},
        {R"({"speed": 0, "count": 3, "steps": [0, 1]})", {R"(t.json: field "speed": expected a value above 0, got 0)"}},
        {R"({"steps": [0, 1]})", {R"(t.json: field "count": required field is missing)"}},
        {R"({"count": "x", "steps": [0, 1]})", {R"(t.json: field "count": expected an integer, got "x")"}},
        {R"({"count": 3, "key": "c", "steps": [0, 1]})", {R"(t.json: field "key": expected one of "a", "b", got "c")"}},
        {R"({"count": 3, "steps": [0, -1, -1]})",
         {R"(t.json: field "steps[1]": expected a value of 0 or more, got -1)",
          R"(t.json: field "steps[1]": expected a value above the one before (0), got -1)",
          R"(t.json: field "steps[2]": expected a value of 0 or more, got -1)",
          R"(t.json: field "steps[2]": expected a value above the one before (-1), got -1)"}},
        {R"({"count": 3, "steps": [1]})", {R"(t.json: field "steps": expected at least 2 entries, got 1)"}},
        {R"({"count": 3, "steps": [0, 1], "limits": [2, -2]})",
         {R"(t.json: field "limits": expected each value above the one before, got 2 then -2)"}},
        {R"({"count": 3, "steps": [0, 1], "limits": [1e39, 2]})",
         {R"(t.json: field "limits": expected an array of 2 numbers [x, y], got [1e+39,2])"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Problems(c.text), c.problems) << c.text;
}

TEST(AssetFieldRules, AProblemEndsWithTheNoteOfTheObjectRead) {
    const auto json = nlohmann::json::parse(R"({"count": 1, "steps": [0, 1]})");
    JsonReadContext context(JsonReadContext::Mode::CollectAll);
    JsonReader reader(json, "t.json", context);
    Tuning tuning;
    // The note is added as given, so it brings its own leading space.
    ReadFields(reader, tuning, Rules(), " (Floor \"a\")");
    EXPECT_EQ(context.Problems(),
              std::vector<std::string>{R"(t.json: field "count": expected a value from 2 to 9, got 1 (Floor "a"))"});
}

TEST(AssetFieldRules, TheRuleInWords) {
    const auto& rules = Rules();
    EXPECT_EQ(ChecksOf(rules[0]).Text(), "optional; a value above 0");
    EXPECT_EQ(ChecksOf(rules[1]).Text(), "required; a value from 2 to 9");
    EXPECT_EQ(ChecksOf(rules[2]).Text(), "optional; one of \"a\", \"b\"");
    // The parts come in a fixed order: whether the field is required, the number of entries, the
    // range of a value, then the order between values.
    EXPECT_EQ(ChecksOf(rules[3]).Text(), "optional; at least 2 entries; a value of 0 or more; each above the one before");
}

TEST(AssetFieldRules, TheGuidesRowsGiveTheRuleAndANewAssetsDefault) {
    const std::vector<FieldDoc> docs = DocsOf(Rules());
    // Defaults are written as in JSON, so key keeps its quotes and the empty steps show as [].
    // Count starts at 2 in the struct, but a required field has no default to fall back on and
    // gets a dash.
    EXPECT_EQ(FieldsMarkdown(docs),
              "| field | rule | default | what it is for |\n"
              "|---|---|---|---|\n"
              "| `speed` | optional; a value above 0 | `1` | how fast |\n"
              "| `count` | required; a value from 2 to 9 | — | how many |\n"
              "| `key` | optional; one of \"a\", \"b\" | `\"a\"` | which |\n"
              "| `steps` | optional; at least 2 entries; a value of 0 or more; each above the one before | `[]` | where |\n"
              "| `limits` | optional; each above the one before | `[-1, 1]` | edges |\n");
}

}  // namespace
}  // namespace stackshot::test
