// Loading content directories: lookup, references, errors, all-or-nothing, validation.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "tests/engine/assets/TempDir.h"
#include "tests/engine/assets/TestAssets.h"

namespace stackshot::test {
using namespace engine;
namespace {

using Files = std::vector<std::pair<const char*, const char*>>;

// Gives each test a database that knows the test asset types, and temporary directories to fill
// with content. A test writes files through Content, loads or validates the directory, then checks
// what the database holds or the exact text of the error. A load reads files in path order,
// resolves references by asset name and either adds the whole directory or nothing. Assets of
// earlier loads stay, so tests that load more than once build on what is already there.
class AssetDatabaseTest : public testing::Test {
protected:
    // Has to precede loading, because a file whose type is not registered is an error.
    AssetDatabaseTest() { test::RegisterTestTypes(database); }

    // A fresh content directory holding `files`.
    const test::TempDir& Content(const Files& files) {
        // Held by pointer, so a reference handed out earlier stays valid when the vector grows
        // with a later call.
        dirs.push_back(std::make_unique<test::TempDir>());
        for (const auto& [name, text] : files) dirs.back()->Write(name, text);
        return *dirs.back();
    }
    // Returns the message of a failed load, or an empty string if the load succeeded. Exceptions
    // other than AssetError pass through and fail the test.
    std::string LoadError(const std::filesystem::path& dir) {
        try {
            database.LoadDirectory(dir);
        } catch (const AssetError& error) {
            return error.what();
        }
        return "";
    }

    AssetDatabase database;
    std::vector<std::unique_ptr<test::TempDir>> dirs;
};

TEST_F(AssetDatabaseTest, LoadsEveryJsonFileInPathOrderAndResolvesReferences) {
    // Alpha, in the first file, refers to b, in the last, and b lists itself as a friend.
    // References can therefore be resolved only once the whole directory has been read.
    const auto& dir = Content({
        {"things/b.json", R"({"type": "Thing", "count": 2, "next": "Alpha", "friends": ["Alpha", "b"]})"},
        {"a.json", R"({"type": "Thing", "name": "Alpha", "next": "b"})"},
        {"sub/c.json", R"({"type": "Marker"})"},
        {"notes.txt", "not content"},
    });
    database.LoadDirectory(dir.Path());

    ASSERT_EQ(database.Count(), 3u);
    const auto things = database.LoadAll<Thing>();
    ASSERT_EQ(things.size(), 2u);
    EXPECT_EQ(things[0]->name, "Alpha");
    EXPECT_EQ(things[0]->file, (dir / "a.json").string());
    EXPECT_EQ(things[1]->name, "b");  // the file's stem
    const auto all = database.LoadAll<Asset>();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->name, "c");  // sub/c.json sorts between a.json and things/b.json

    Thing* alpha = database.Find<Thing>("Alpha");
    Thing* b = database.Find<Thing>("b");
    // The pointers are followed below, so a missing asset must stop the test here.
    ASSERT_TRUE(alpha && b);
    EXPECT_EQ(b->count, 2);
    EXPECT_EQ(b->next, alpha);
    EXPECT_EQ(alpha->next, b);
    EXPECT_EQ(b->friends, (std::vector<Thing*>{alpha, b}));
    EXPECT_NE(database.Find<Marker>("c"), nullptr);
    EXPECT_EQ(database.Find<Thing>("c"), nullptr);  // of another type
    EXPECT_EQ(database.Find<Asset>("missing"), nullptr);
}

TEST_F(AssetDatabaseTest, ReferencesReachAssetsOfEarlierLoads) {
    database.LoadDirectory(Content({{"base.json", R"({"type": "Thing"})"}}).Path());
    // This directory has no base of its own; the name is found among the assets already loaded.
    database.LoadDirectory(Content({{"more.json", R"({"type": "Thing", "next": "base"})"}}).Path());
    EXPECT_EQ(database.Find<Thing>("more")->next, database.Find<Thing>("base"));
}

TEST_F(AssetDatabaseTest, EachFaultNamesItsFileAndFieldAndLoadsNothing) {
    struct Case {
        Files files;          // bad.json is the faulty file; a.json, loaded first, is valid
        const char* message;  // after "<dir>/bad.json: "
    };
    const Case cases[] = {
        {{{"bad.json", "{\"type\": \"Thing\",\n \"count\": 1,\n}"}},
         "malformed JSON at line 3, column 1: syntax error while parsing object key - unexpected '}'; expected string "
         "literal"},
        {{{"bad.json", ""}},
         "malformed JSON at line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', "
         "'{', or a literal"},
        {{{"bad.json", R"([1])"}}, "expected an object, got [1]"},
        {{{"bad.json", R"({"count": 1})"}}, R"(field "type": required field is missing)"},
        {{{"bad.json", R"({"type": "Thnig"})"}},
         R"(field "type": expected a registered asset type (Thing, Marker), got "Thnig")"},
        {{{"bad.json", R"({"type": "Thing", "count": "ten"})"}}, R"(field "count": expected an integer, got "ten")"},
        {{{"bad.json", R"({"type": "Thing", "nmae": "x"})"}}, R"(field "nmae": unknown field (did you mean "name"?))"},
        {{{"bad.json", R"({"type": "Thing", "name": ""})"}}, R"(field "name": expected a non-empty asset name)"},
        {{{"bad.json", R"({"type": "Thing", "name": "a"})"}}, nullptr},  // duplicate name, message below
        {{{"bad.json", R"({"type": "Thing", "next": "Nobody"})"}}, R"(field "next": no asset is named "Nobody")"},
        {{{"bad.json", R"({"type": "Thing", "friends": ["a", "m"]})"}, {"m.json", R"({"type": "Marker"})"}},
         R"(field "friends[1]": expected the name of a Thing asset, got "m" which is a Marker)"},
    };
    for (const Case& c : cases) {
        Files files = c.files;
        // Written last but read first, since order goes by path. It also provides the name "a"
        // that the duplicate row clashes with and the friends row refers to.
        files.emplace_back("a.json", R"({"type": "Thing"})");
        const auto& dir = Content(files);
        // The duplicate row's message holds the full path of a.json, which is known only after the
        // directory is made, so it is put together here.
        const std::string expected = c.message ? (dir / "bad.json").string() + ": " + c.message
                                               : (dir / "bad.json").string() +
                                                     R"(: field "name": asset name "a" is already used by )" +
                                                     (dir / "a.json").string();
        EXPECT_EQ(LoadError(dir.Path()), expected);
        // The rows share one database. If a failed load left "a" behind, the a.json of the next
        // row would be a duplicate and the wrong error would show.
        EXPECT_EQ(database.Count(), 0u) << expected;
    }
}

TEST_F(AssetDatabaseTest, AFailedLoadKeepsEarlierLoads) {
    database.LoadDirectory(Content({{"base.json", R"({"type": "Marker"})"}}).Path());
    // The fault is in the second file, so a.json is already read when the load fails and has to be
    // dropped with it.
    const auto& bad = Content({{"a.json", R"({"type": "Thing"})"}, {"b.json", R"({"type": "Thing", "next": "x"})"}});
    EXPECT_NE(LoadError(bad.Path()), "");
    EXPECT_EQ(database.Count(), 1u);
    EXPECT_EQ(database.Find<Thing>("a"), nullptr);
    // The same names load once the content is fixed.
    bad.Write("b.json", R"({"type": "Thing", "next": "a"})");
    database.LoadDirectory(bad.Path());
    // The Marker from before plus the two Things. Had the failed load kept the name "a" taken,
    // this load would have thrown.
    EXPECT_EQ(database.Count(), 3u);
}

TEST_F(AssetDatabaseTest, MissingFilesAndDirectoriesAreErrors) {
    const auto& dir = Content({});
    try {
        database.LoadFile(dir / "nope.json");
        // Reached only if LoadFile did not throw.
        ADD_FAILURE();
    } catch (const AssetError& error) {
        EXPECT_EQ(std::string(error.what()), (dir / "nope.json").string() + ": cannot read file: No such file or directory");
    }
    EXPECT_EQ(LoadError(dir / "nope"),
              (dir / "nope").string() + ": cannot read content directory: No such file or directory");
}

TEST_F(AssetDatabaseTest, ValidateListsEveryProblemAndKeepsNothing) {
    // Faulty files still count as targets: a.json may name c, and c.json may name a, without a
    // further problem. In c.json only "ghost" is reported, at its index in the list.
    const auto& dir = Content({
        {"a.json", R"({"type": "Thing", "count": "x", "spedd": 2, "next": "c"})"},
        {"b.json", "{"},
        {"c.json", R"({"type": "Thing", "levels": [{"title": 1}], "friends": ["a", "ghost"]})"},
        {"d.json", R"({"type": "Marker", "name": "a"})"},
    });
    const std::string d = dir.Path().string();
    // Problems found while reading come first, in path order, and unresolved references follow.
    // That is why c.json appears twice, the second time after d.json.
    EXPECT_EQ(database.Validate(dir.Path()),
              (std::vector<std::string>{
                  d + R"(/a.json: field "count": expected an integer, got "x")",
                  d + R"(/a.json: field "spedd": unknown field (did you mean "speed"?))",
                  d + "/b.json: malformed JSON at line 1, column 2: syntax error while parsing object key - unexpected end "
                      "of input; expected string literal",
                  d + R"(/c.json: field "levels[0].title": expected a string, got 1)",
                  d + R"(/d.json: field "name": asset name "a" is already used by )" + d + "/a.json",
                  d + R"(/c.json: field "friends[1]": no asset is named "ghost")",
              }));
    EXPECT_EQ(database.Count(), 0u);

    // Content without faults gives an empty list, which is how a caller tells success.
    EXPECT_EQ(database.Validate(Content({{"ok.json", R"({"type": "Marker"})"}}).Path()), std::vector<std::string>{});
    // A missing directory comes back as an entry in the list, where LoadDirectory throws.
    EXPECT_EQ(
        database.Validate(dir / "nope"),
        std::vector<std::string>{(dir / "nope").string() + ": cannot read content directory: No such file or directory"});
}

}  // namespace
}  // namespace stackshot::test
