#include "game/track/PlayerEvolutionHandler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventManager.h"
#include "game/core/Tuning.h"
#include "game/progression/UpgradePart.h"

namespace stackshot {
namespace {

const std::vector<int>& Thresholds() { return Tuning().WeaponEvolutionThresholds; }

}  // namespace

void PlayerEvolutionHandler::Start() {
    ShowModel(modelLevelIndex);
    // The bus keeps its subscriptions until it goes: the handler may go first.
    if (auto* bus = EventManager::Instance())
        bus->SubscribeEvent(GameEventType::EvolutionUpgradePurchased, [self = engine::Ref<PlayerEvolutionHandler>(this)] {
            if (auto* handler = self.Get()) handler->IncreaseEvolveValue(static_cast<float>(handler->modelLevelIndex + 1));
        });
    if (!evolveUpgrade) {
        engine::Log::Error("PlayerEvolutionHandler: no evolution upgrade track");
        return;
    }
    // Each stored level counts as one purchase made in this run. Once the last
    // model is shown with a full bar, further ones change nothing: the replay
    // stops there, so its cost follows the thresholds, not the stored level.
    const int levels = evolveUpgrade->CurrentLevel();
    for (int i = 0; i < levels && !(AtLastModel() && evolveValue >= static_cast<float>(GetTargetEvolutionValue())); ++i)
        IncreaseEvolveValue(static_cast<float>(modelLevelIndex + 1));
}

bool PlayerEvolutionHandler::AtLastModel() const { return modelLevelIndex >= static_cast<int>(Thresholds().size()); }

int PlayerEvolutionHandler::GetTargetEvolutionValue() const {
    const std::vector<int>& thresholds = Thresholds();
    if (thresholds.empty()) return 1;
    const int index = std::min(modelLevelIndex, static_cast<int>(thresholds.size()) - 1);
    return std::max(1, thresholds[index]);
}

void PlayerEvolutionHandler::IncreaseEvolveValue(float value) {
    evolveValue += value;
    const float target = static_cast<float>(GetTargetEvolutionValue());
    if (AtLastModel()) {
        evolveValue = std::min(evolveValue, target);
    } else if (evolveValue >= target) {
        // One step per call: any remainder waits for the next increase.
        ++modelLevelIndex;
        ShowModel(modelLevelIndex);
        evolveValue -= target;
        // Here target is the threshold just paid, which is also the last one, so it serves as the
        // cap. With the single threshold 5, a value of 12 drops to 7 and is then held at 5.
        if (AtLastModel()) evolveValue = std::min(evolveValue, target);
    }
    if (auto* bus = EventManager::Instance()) bus->RaiseEvent(GameEventType::EvolveValueIncreased);
}

void PlayerEvolutionHandler::ShowModel(int index) {
    for (int i = 0; i < static_cast<int>(models.size()); ++i)
        if (models[i]) models[i]->SetActive(i == index);
}

}  // namespace stackshot
