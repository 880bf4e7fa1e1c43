/*
 * Covers channels and variables both as content and as objects in use. Files in a temporary
 * directory are loaded through a database, then found by type and name. The other tests drive one
 * object directly and compare what its listeners recorded, including listeners that change the
 * list while being called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/channels/ChannelRegistration.h"
#include "engine/channels/EventChannel.h"
#include "engine/channels/Variable.h"
#include "tests/engine/assets/TempDir.h"

namespace stackshot::test {
using namespace engine;
namespace {

TEST(Channels, LoadFromContent) {
    test::TempDir dir;
    // With no "name" in the JSON, an asset is found by its file name without the extension;
    // score.json gives a name and is found as ScoreChanged.
    dir.Write("died.json", R"({"type": "VoidEventChannel"})");
    dir.Write("score.json", R"({"type": "IntEventChannel", "name": "ScoreChanged"})");
    dir.Write("speed.json", R"({"type": "FloatEventChannel"})");
    dir.Write("lives.json", R"({"type": "IntVariable", "value": 3})");
    dir.Write("volume.json", R"({"type": "FloatVariable"})");
    AssetDatabase database;
    // Registered before loading, so that the "type" in each file names a known type.
    RegisterChannelAssets(database);
    database.LoadDirectory(dir.Path());

    EXPECT_NE(database.Find<VoidEventChannel>("died"), nullptr);
    EXPECT_NE(database.Find<IntEventChannel>("ScoreChanged"), nullptr);
    EXPECT_NE(database.Find<FloatEventChannel>("speed"), nullptr);
    ASSERT_NE(database.Find<IntVariable>("lives"), nullptr);
    EXPECT_EQ(database.Find<IntVariable>("lives")->Value(), 3);
    ASSERT_NE(database.Find<FloatVariable>("volume"), nullptr);
    EXPECT_EQ(database.Find<FloatVariable>("volume")->Value(), 0.0f);
}

TEST(Channels, RaiseCallsListenersInOrderAndToleratesChangesDuringARaise) {
    IntEventChannel channel;
    std::vector<std::string> calls;
    ListenerId second = 0;
    ListenerId added = 0;
    // Captured by value and longer than the small-string buffer, so that destroying the
    // listener while it runs would be a use after free.
    const std::string tag(40, 'f');
    ListenerId first = 0;
    first = channel.AddListener([&, tag](int value) {
        channel.RemoveListener(first);
        channel.RemoveListener(second);
        calls.push_back(tag.substr(0, 1) + std::to_string(value));
        if (!added) added = channel.AddListener([&](int v) { calls.push_back("added" + std::to_string(v)); });
    });
    second = channel.AddListener([&](int value) { calls.push_back("second" + std::to_string(value)); });
    channel.AddListener([&](int value) { calls.push_back("third" + std::to_string(value)); });

    channel.Raise(1);
    // The second listener is removed before its turn, and the one added during this raise waits
    // for the next.
    EXPECT_EQ(calls, (std::vector<std::string>{"f1", "third1"}));
    calls.clear();
    channel.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"third2", "added2"}));
    EXPECT_EQ(channel.ListenerCount(), 2u);
    EXPECT_TRUE(channel.RemoveListener(added));
    EXPECT_FALSE(channel.RemoveListener(added));
}

TEST(Channels, VariablesTellListenersAboutChangesOnly) {
    FloatVariable variable;
    // This is also the value Reset goes back to, as the 1.0 at the end of seen shows.
    variable.SetInitialValue(1.0f);
    std::vector<float> seen;
    const ListenerId id = variable.AddListener([&](float value) { seen.push_back(value); });
    variable.SetValue(1.0f);
    variable.SetValue(2.5f);
    variable.SetValue(2.5f);
    EXPECT_EQ(variable.Value(), 2.5f);
    variable.Reset();
    // Setting 1.0 over 1.0, or 2.5 a second time, tells no one; Reset does change the value, so
    // listeners hear of it.
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 1.0f}));
    variable.RemoveListener(id);
    variable.SetValue(4.0f);
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace stackshot::test
