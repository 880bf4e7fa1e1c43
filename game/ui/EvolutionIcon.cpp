#include "game/ui/EvolutionIcon.h"

#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/core/StickmanData.h"
#include "game/progression/PlayerStats.h"

namespace stackshot {
namespace {
// At the last age there is no next one: its images keep what they showed.
void Show(const StickmanData* data, engine::Image* icon, engine::Image* grey) {
    if (!data) return;
    if (icon) icon->sprite = data->Icon;
    if (grey) grey->sprite = data->GreyIcon;
}
}  // namespace

void EvolutionIcon::Start() {
    UpdateIcons();
    if (auto* bus = EventManager::Instance())
        bus->SubscribeEvent(GameEventType::EvolutionUpgradePurchased, [this] { UpdateIcons(); });
}

void EvolutionIcon::UpdateIcons() {
    const PlayerStats* stats = PlayerStats::Instance();
    if (!stats) return;
    Show(stats->EvolutionData(), currentImage, disableCurrentImage);
    Show(stats->NextEvolutionData(), nextImage, disableNextImage);
}

}  // namespace stackshot
