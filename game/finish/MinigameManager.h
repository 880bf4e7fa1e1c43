#pragma once
// Knows a level's minigame areas in the order the runner meets them and which
// one is current: the first, then the next one each time the runner leaves an
// area. After the last one the last stays current.
//
// It lives in the level scene with its areas; on its first frame (or the first
// question before that) it collects the areas of its scene, nearest first along
// the track, unless `minigames` was filled already.
#include <vector>

#include "engine/scene/Object.h"
#include "game/core/MonoSingleton.h"

namespace stackshot {

class MiniGameArea;

class MinigameManager : public MonoSingleton<MinigameManager> {
public:
    std::vector<engine::Ref<MiniGameArea>> minigames;  // in visiting order

    // The current area; null without areas. An index run past the end is
    // clamped (and kept) to the last area.
    MiniGameArea* CurrentMiniGame();
    MiniGameArea* GetCurrentMinigame() { return CurrentMiniGame(); }
    int CurrentMinigameIndex() const { return currentMinigameIndex; }
    void NextMinigame();

    void Start() override;

private:
    void CollectAreas();

    int currentMinigameIndex = 0;
    bool collected = false;
};

}  // namespace stackshot
