// The autoplay gathers the track once per run: read at any later frame, that
// gathering must see exactly what a gathering made at that frame sees, whatever
// the run has switched off, moved, reparented or destroyed since.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "apps/stackshot/autoplay/TrackFeatures.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/levels/LevelLoader.h"
#include "tests/support/AutoplayFixture.h"

namespace stackshot::test {
using namespace stackshot::app;
namespace {

struct TrackMapTest : test::AutoplayFixture {};

TEST_F(TrackMapTest, TheRunsGatheringReadsAsAFreshOneAtEveryFrame) {
    constexpr float kWholeTrack = 1e9f;
    TrackMap once, fresh;
    bool running = false;
    int frames = 0, mismatches = 0;
    std::set<float> worths;
    std::vector<Feature> a, b;
    const int won = Play(
        3,
        [&](GameEventType type) {
            if (type == GameEventType::GameStart) {
                once.Gather();
                running = true;
            }
            if (type == GameEventType::GameWon || type == GameEventType::GameLost) running = false;
        },
        [&] {
            if (!running) return;
            once.Read(a, -kWholeTrack, kWholeTrack);
            fresh.Gather();
            fresh.Read(b, -kWholeTrack, kWholeTrack);
            ++frames;
            if (a != b && mismatches++ == 0)
                ADD_FAILURE() << "frame " << frames << " of the runs: " << a.size() << " features gathered at the start, "
                              << b.size() << " gathered now";
            for (const Feature& f : b) worths.insert(f.worth);
        });
    EXPECT_EQ(won, 3);
    EXPECT_EQ(mismatches, 0) << "of " << frames << " frames";
    EXPECT_GT(frames, 3 * 60 * 15) << "three runs of at least 15 s";
    // Coins, obstacles, gates, cards and what the tower shoots at all took part.
    EXPECT_GE(worths.size(), 6u);
}

// A coin switched off (as collecting it does) drops out of what is read; the
// rest stays as it was.
TEST_F(TrackMapTest, ASwitchedOffCoinIsNoLongerRead) {
    Boot();
    UntilLevelLoaded();
    TrackMap map;
    map.Gather();
    std::vector<Feature> before, after;
    map.Read(before, -1e9f, 1e9f);
    engine::Collider* coin = nullptr;
    engine::SceneManager& scenes = rt->scenes();
    for (int i = 0; i < scenes.sceneCount() && !coin; ++i) {
        if (scenes.GetSceneAt(i).name() == LevelLoader::MainSceneName) continue;
        std::vector<engine::Collider*> colliders;
        scenes.GetSceneAt(i).FindObjectsOfType(colliders);
        for (engine::Collider* c : colliders)
            if (c->gameObject().CompareTag("Money")) {
                coin = c;
                break;
            }
    }
    ASSERT_NE(coin, nullptr) << "the first level has coins";
    const engine::Bounds box = coin->bounds();
    coin->gameObject().SetActive(false);
    map.Read(after, -1e9f, 1e9f);
    ASSERT_EQ(after.size() + 1, before.size());
    std::vector<Feature> missing;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(missing),
                        FeatureBefore);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].zMin, box.min().z);
    EXPECT_EQ(missing[0].xMax, box.max().x);
    EXPECT_GT(missing[0].worth, 0);
}

}  // namespace
}  // namespace stackshot::test
