// A stack and an area in a real level: the tower shoots the stack down on the
// run, the pieces ride the band into the grinder and the runner passes the area.
#include <gtest/gtest.h>

#include <vector>

#include "game/finish/BandObject.h"
#include "game/finish/MinigameManager.h"
#include "game/progression/PlayerStats.h"
#include "game/track/Amphora.h"
#include "game/track/AmphoraParent.h"
#include "game/track/AmphoraPiece.h"
#include "game/track/HealthScript.h"
#include "tests/support/GameFixture.h"

namespace stackshot::test {
namespace {

using MinigameRunTest = test::GameFixture;

TEST_F(MinigameRunTest, TheTowerShootsAStackDownAndItsPiecesEndInTheGrinderOfTheAreaAhead) {
    Boot();
    UntilLevelLoaded();
    // The first level's own stack and the area ahead of it, on the runner's line.
    Frames(1);  // their first frame: the jars take their pieces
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
    ASSERT_FALSE(pieces.empty());
    for (BandObject* piece : pieces) EXPECT_EQ(piece->CurrentStage(), BandObject::Stage::Done);
}

}  // namespace
}  // namespace stackshot::test
