// A stack and an area in a real level: the tower shoots the stack down on the
// run, the pieces ride the band into the grinder and the runner passes the area.
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/finish/BandObject.h"
#include "game/finish/MinigameManager.h"
#include "game/levels/EnvironmentRoot.h"
#include "game/levels/LevelLayout.h"
#include "game/progression/PlayerStats.h"
#include "game/scenes/MinigameKinds.h"
#include "game/track/Amphora.h"
#include "game/track/AmphoraParent.h"
#include "game/track/AmphoraPiece.h"
#include "game/track/HealthScript.h"
#include "tests/engine/assets/TempDir.h"
#include "tests/support/GameFixture.h"

namespace stackshot {
namespace {

using MinigameRunTest = testing::GameFixture;

TEST_F(MinigameRunTest, TheTowerShootsAStackDownAndItsPiecesEndInTheGrinderOfTheAreaAhead) {
    Boot();
    RegisterMinigameTrackKinds();
    UntilLevelLoaded();
    auto* level = rt->scenes().FindObjectOfType<EnvironmentRoot>();
    ASSERT_NE(level, nullptr);
    // Between the level's own objects, on the runner's line.
    engine::test::TempDir dir;
    engine::AssetDatabase layouts;
    layouts.RegisterType<LevelLayout>("LevelLayout", LoadLevelLayout);
    layouts.LoadFile(dir.Write("Extra.json", R"({"type": "LevelLayout", "scene": "Level1", "objects": [
        {"kind": "AmphoraStack", "position": [0, 0, 100], "health": 3, "jars": 2, "piecesPerJar": 4},
        {"kind": "MinigameArea", "position": [0, 0, 130]}]})"));
    for (const PlacedObject& o : layouts.Find<LevelLayout>("Extra")->objects) o.type->build(o, level->transform());
    Frames(1);
    auto* stack = rt->scenes().FindObjectOfType<AmphoraParent>();
    ASSERT_NE(stack, nullptr);
    std::vector<BandObject*> pieces;
    for (Amphora* jar : stack->Amphoras())
        for (auto* piece : jar->Pieces()) pieces.push_back(piece->GetBandObject());

    Tap({360, 900});
    Seconds(17);
    EXPECT_TRUE(stack->gameObject().GetComponent<HealthScript>()->IsDead());
    EXPECT_GT(PlayerStats::Instance()->BaseCapasity, 0);
    EXPECT_EQ(Raised(GameEventType::MinigameEnter), 1);
    EXPECT_EQ(Raised(GameEventType::MinigameExit), 1);
    ASSERT_EQ(pieces.size(), 8u);
    for (BandObject* piece : pieces) EXPECT_EQ(piece->CurrentStage(), BandObject::Stage::Done);
}

}  // namespace
}  // namespace stackshot
