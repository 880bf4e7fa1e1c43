// Reading fields: values, defaults, and the one-line message for each kind of fault.
#include <gtest/gtest.h>

#include "engine/assets/JsonReader.h"
#include "tests/engine/assets/TestAssets.h"

namespace stackshot::test {
using namespace engine;
namespace {

// Reads `text` as a Thing the way the database does; returns the first problem or "".
std::string Load(std::string_view text, Thing& thing) {
    // The parse stands outside the try, so malformed JSON leaves as nlohmann's own exception and
    // is not returned as a problem.
    const auto json = nlohmann::json::parse(text);
    // A context made with no mode stops at the first fault by throwing AssetError, which the catch
    // below turns into the returned text.
    JsonReadContext context;
    try {
        JsonReader reader(json, "f.json", context);
        test::LoadThing(thing, reader);
        // Runs after LoadThing because those reads are what tell the reader which names are known.
        // An absent optional field counts too: {"cuont": 1} is answered with "count", though the
        // JSON holds no such field.
        reader.CheckUnknownFields();
    } catch (const AssetError& error) {
        return error.what();
    }
    return "";
}

TEST(AssetJsonReader, ReadsEveryKindOfField) {
    Thing thing;
    // Whole numbers are accepted in either notation: 2 fills a float, and 10.0 fills an int. The
    // count is the largest int, just inside the limit.
    ASSERT_EQ(Load(R"({"count": 2147483647, "speed": 2, "enabled": true, "label": "L", "scores": [1, -2, 10.0],
                       "material": "Wood", "spawn": [3, 4], "levels": [{"title": "a"}, {"title": "b", "stickmen": 9}],
                       "inner": {"depth": 7}})",
                   thing),
              "");
    EXPECT_EQ(thing.count, 2147483647);
    EXPECT_EQ(thing.speed, 2.0f);
    EXPECT_TRUE(thing.enabled);
    EXPECT_EQ(thing.label, "L");
    EXPECT_EQ(thing.scores, (std::vector<int>{1, -2, 10}));
    EXPECT_EQ(thing.material, test::Material::Wood);
    EXPECT_EQ(thing.spawn.x, 3);
    EXPECT_EQ(thing.spawn.y, 4);
    ASSERT_EQ(thing.levels.size(), 2u);
    EXPECT_EQ(thing.levels[0].title, "a");
    EXPECT_EQ(thing.levels[0].stickmen, 5);
    EXPECT_EQ(thing.levels[1].stickmen, 9);
    EXPECT_EQ(thing.depth, 7);

    Thing point;
    // Uses the object form of Point, with the lowest int and an exponent: 1e3 is whole, so it
    // reads as 1000.
    ASSERT_EQ(Load(R"({"spawn": {"x": -1, "y": 2}, "scores": [-2147483648, 1e3]})", point), "");
    EXPECT_EQ(point.spawn.x, -1);
    EXPECT_EQ(point.scores, (std::vector<int>{-2147483648, 1000}));
}

TEST(AssetJsonReader, AbsentOptionalFieldsKeepTheirDefaults) {
    Thing thing;
    // A value unlike the initial empty list shows that an absent field leaves the member as it was
    // and does not reset it.
    thing.scores = {4};
    ASSERT_EQ(Load("{}", thing), "");
    EXPECT_EQ(thing.speed, 1.5f);
    EXPECT_EQ(thing.label, "none");
    EXPECT_EQ(thing.scores, std::vector<int>{4});
    EXPECT_EQ(thing.material, test::Material::Stone);
}

TEST(AssetJsonReader, EachFaultIsOneLineNamingFileFieldAndExpectation) {
    struct Case {
        std::string json;
        std::string message;
    };
    // A key this long is cut to its first 57 characters plus "...", 60 in all, so the message
    // stays short.
    const std::string huge(100'000, 'k');
    // How far a number gets decides its message: 2.5 is not whole, 1e10 is whole but beyond int,
    // and -1 reads as an int and is then refused by LoadThing's own check. 1e39 fits a double but
    // not a float, whose largest value is about 3.4e38.
    const Case cases[] = {
        {R"({"count": "ten"})", R"(f.json: field "count": expected an integer, got "ten")"},
        {R"({"count": 2.5})", R"(f.json: field "count": expected an integer, got 2.5)"},
        {R"({"count": 2147483648})",
         R"(f.json: field "count": expected an integer from -2147483648 to 2147483647, got 2147483648)"},
        {R"({"count": -2147483649})",
         R"(f.json: field "count": expected an integer from -2147483648 to 2147483647, got -2147483649)"},
        {R"({"count": 1e10})",
         R"(f.json: field "count": expected an integer from -2147483648 to 2147483647, got 10000000000.0)"},
        {R"({"count": -1})", R"(f.json: field "count": expected a count of at least 0, got -1)"},
        {R"({"speed": "fast"})", R"(f.json: field "speed": expected a number, got "fast")"},
        {R"({"speed": 1e39})", R"(f.json: field "speed": expected a number within float range, got 1e+39)"},
        {R"({"enabled": 1})", R"(f.json: field "enabled": expected true or false, got 1)"},
        {R"({"label": null})", R"(f.json: field "label": expected a string, got null)"},
        {R"({"scores": 3})", R"(f.json: field "scores": expected an array, got 3)"},
        {R"({"scores": [1, "x"]})", R"(f.json: field "scores[1]": expected an integer, got "x")"},
        {R"({"material": "Stnoe"})", R"(f.json: field "material": expected one of "Stone", "Wood", got "Stnoe")"},
        {R"({"spawn": [1]})", R"(f.json: field "spawn": expected [x, y], got [1])"},
        {R"({"spawn": {"x": 1}})", R"(f.json: field "spawn.y": required field is missing)"},
        {R"({"levels": [{"title": "a"}, {"title": 5}]})", R"(f.json: field "levels[1].title": expected a string, got 5)"},
        {R"({"levels": [{}]})", R"(f.json: field "levels[0].title": required field is missing)"},
        {R"({"levels": [7]})", R"(f.json: field "levels[0]": expected an object, got 7)"},
        {R"({"levels": [{"title": "a", "stickman": 1}]})",
         R"(f.json: field "levels[0].stickman": unknown field (did you mean "stickmen"?))"},
        {R"({"inner": []})", R"(f.json: field "inner": expected an object, got [])"},
        {R"({"inner": {"depth": 1, "extra": 2}})", R"(f.json: field "inner.extra": unknown field)"},
        {R"({"cuont": 1})", R"(f.json: field "cuont": unknown field (did you mean "count"?))"},
        {R"({"label": "a\nb", "zzz": 1})", R"(f.json: field "zzz": unknown field)"},
        {R"({"next": ""})", R"(f.json: field "next": expected the name of an asset, got "")"},
        {R"({"friends": ["a", 3]})", R"(f.json: field "friends[1]": expected the name of an asset, got 3)"},
        {"{\"" + huge + "\": 1}", "f.json: field \"" + huge.substr(0, 57) + "...\": unknown field"},
    };
    for (const Case& c : cases) {
        // A fresh Thing for each row: a count of -1 left by one row would make LoadThing report
        // "count" in later rows that do not mention it.
        Thing thing;
        EXPECT_EQ(Load(c.json, thing), c.message) << c.json;
    }
}

TEST(AssetJsonReader, CollectAllModeReportsEveryFaultAndReadsTheRest) {
    const auto json = nlohmann::json::parse(
        R"({"count": "x", "speed": 3, "levels": [{"title": 1}, {"stickmen": 2}], "material": "Glass", "oops": 0})");
    JsonReadContext context(JsonReadContext::Mode::CollectAll);
    JsonReader reader(json, "f.json", context);
    Thing thing;
    // In this mode a faulty field is noted in the context and reading goes on. The refused count
    // does not turn negative, so the check that follows it in LoadThing adds no second problem.
    test::LoadThing(thing, reader);
    reader.CheckUnknownFields();
    EXPECT_EQ(thing.speed, 3.0f);
    // Problems come in the order of the reads, not of the JSON: LoadThing reads material before
    // levels, so "Glass" is listed ahead of the titles. The unknown field is last because
    // CheckUnknownFields runs after LoadThing.
    EXPECT_EQ(context.Problems(), (std::vector<std::string>{
                                      R"(f.json: field "count": expected an integer, got "x")",
                                      R"(f.json: field "material": expected one of "Stone", "Wood", got "Glass")",
                                      R"(f.json: field "levels[0].title": expected a string, got 1)",
                                      R"(f.json: field "levels[1].title": required field is missing)",
                                      R"(f.json: field "oops": unknown field)",
                                  }));
}

}  // namespace
}  // namespace stackshot::test
