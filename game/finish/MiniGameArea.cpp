#include "game/finish/MiniGameArea.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "game/core/Needed.h"
#include "game/core/RunStats.h"
#include "game/feedback/VFXManager.h"
#include "game/progression/PlayerStats.h"
#include "game/stickmen/Stickman.h"
#include "game/stickmen/StickmanAnimations.h"
#include "game/stickmen/StickmanManager.h"
#include "game/pool/PoolManager.h"

namespace stackshot {

int MiniGameArea::SpareCapacity() const {
    const PlayerStats* stats = Needed<PlayerStats>("MiniGameArea", "PlayerStats");
    const StickmanManager* tower = Needed<StickmanManager>("MiniGameArea", "StickmanManager");
    if (!stats || !tower) return 0;
    return stats->CapacityLevel() - static_cast<int>(tower->Stickmen().size());
}

void MiniGameArea::Start() {
    // The sign's longest text: "+10 " and the header.
    if (textMesh) textMesh->text.reserve(header.size() + 4);
}

void MiniGameArea::AddReward(float) {
    const int spare = SpareCapacity();
    // Never negative, never above the limit; the "+" goes with a positive count.
    const int shown = std::clamp(spare, 0, kMaxShown);
    if (shown == shownSpare || !textMesh) return;  // rebuilt only when it changes
    shownSpare = shown;
    // Written into the sign's own buffer, whose room Start made.
    std::string& sign = textMesh->text;
    sign.clear();
    if (shown > 0) sign += '+';
    sign += std::to_string(shown);  // at most two digits: no room needed
    sign += ' ';
    sign += header;
}

void MiniGameArea::GetReward() {
    const int spare = SpareCapacity();
    if (canvas) canvas->SetActive(false);
    const engine::Vector3 here = transform().position();
    if (auto* vfx = VFXManager::Instance()) vfx->Play(FxKind::GateEnter, here + engine::Vector3::Up() * kEffectHeight);
    if (spare <= 0) return;

    PoolManager* pools = Needed<PoolManager>("MiniGameArea", "PoolManager");
    StickmanManager* tower = Needed<StickmanManager>("MiniGameArea", "StickmanManager");
    auto* animations = StickmanAnimations::Instance();  // a look only: without it they simply appear
    if (!pools || !tower) return;
    int paid = 0;
    for (; paid < spare; ++paid) {
        auto* stickman = pools->GetFromPool<Stickman>("Stickman", here, engine::Quaternion::Identity(), true);
        if (!stickman) break;  // no such pool: reported by the pool
        if (animations) animations->ScaleFromZero(*stickman, nullptr);
        tower->AddNewStickman(*stickman, 1, 0, false);
    }
    RunStats::PaidOut(gameObject().name(), paid);
}

}  // namespace stackshot
