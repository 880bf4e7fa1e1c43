/*
 * Keeps an ordered list of areas and an index into it. Start and CurrentMiniGame both go through
 * CollectAreas, so the list is ready whichever runs first, and each MinigameExit event advances
 * the index.
 */
#include "game/finish/MinigameManager.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/finish/MiniGameArea.h"

namespace stackshot {

void MinigameManager::Start() {
    CollectAreas();
    // The handler holds a Ref instead of a bare `this`, and a null result makes a late event do
    // nothing.
    if (auto* bus = EventManager::Instance())
        bus->SubscribeEvent(GameEventType::MinigameExit, [self = engine::Ref<MinigameManager>(this)] {
            if (MinigameManager* manager = self.Get()) manager->NextMinigame();
        });
}

void MinigameManager::CollectAreas() {
    if (collected) return;
    // Set ahead of the early returns, so the search is not repeated even if it finds nothing.
    collected = true;
    if (!minigames.empty()) return;  // given in order already
    engine::Scene* scene = gameObject().scene();
    if (!scene) return;
    std::vector<MiniGameArea*> found;
    scene->FindObjectsOfType(found, true);
    // The runner meets them in the order of their place along the track.
    std::stable_sort(found.begin(), found.end(), [](const MiniGameArea* a, const MiniGameArea* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    minigames.reserve(found.size());
    for (MiniGameArea* area : found) minigames.emplace_back(area);
}

MiniGameArea* MinigameManager::CurrentMiniGame() {
    CollectAreas();
    if (minigames.empty()) return nullptr;
    const int last = static_cast<int>(minigames.size()) - 1;
    // NextMinigame counts without a limit; with three areas an index of 3 becomes 2 before the
    // list is read.
    if (currentMinigameIndex > last) currentMinigameIndex = last;
    return minigames[currentMinigameIndex].Get();
}

void MinigameManager::NextMinigame() { ++currentMinigameIndex; }

}  // namespace stackshot
