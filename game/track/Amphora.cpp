#include "game/track/Amphora.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/Needed.h"
#include "game/core/RunStats.h"
#include "game/core/Tuning.h"
#include "game/finish/MiniGameArea.h"
#include "game/finish/MinigameManager.h"
#include "game/progression/PlayerStats.h"
#include "game/track/AmphoraParent.h"
#include "game/track/AmphoraPiece.h"

namespace stackshot {
namespace {

// The top edge of what the object draws, in world space (its origin when it draws nothing).
float RenderedTop(const engine::GameObject& go) {
    const engine::Transform& t = go.transform();
    bool any = false;
    float top = t.position().y;
    for (auto& c : go.components()) {
        auto* r = dynamic_cast<engine::MeshRenderer*>(c.get());
        if (!r) continue;
        const engine::Vector3 half = r->meshScale * 0.5f;
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 local{r->meshOffset.x + (corner & 1 ? half.x : -half.x),
                                        r->meshOffset.y + (corner & 2 ? half.y : -half.y),
                                        r->meshOffset.z + (corner & 4 ? half.z : -half.z)};
            const float y = t.TransformPoint(local).y;
            top = any ? std::max(top, y) : y;
            any = true;
        }
    }
    return top;
}

// A table shorter than the stack lends its last rate to the jars beyond it.
float RewardRate(int index) {
    const auto& rates = Tuning().RewardsOnHit;
    if (rates.empty()) return 0;  // only the defaults have none
    return rates[std::min(static_cast<size_t>(std::max(index, 0)), rates.size() - 1)];
}

}  // namespace

void Amphora::GetPiecesOrdered() {
    autoOrdered.clear();
    gameObject().GetComponentsInChildren(autoOrdered, true);
    std::vector<std::pair<float, AmphoraPiece*>> byTop;
    byTop.reserve(autoOrdered.size());
    for (AmphoraPiece* p : autoOrdered) byTop.emplace_back(RenderedTop(p->gameObject()), p);
    // Pieces level with each other keep their hierarchy order.
    std::stable_sort(byTop.begin(), byTop.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < byTop.size(); ++i) autoOrdered[i] = byTop[i].second;
}

void Amphora::Init(AmphoraParent& stack, float jarHealth, int jarIndex) {
    parent = &stack;
    health = jarHealth;
    index = jarIndex;
    if (useAutoOrdered) pieces = autoOrdered;
    pieceBreakThreshold = pieces.empty() ? 0 : health / static_cast<float>(pieces.size());
    for (AmphoraPiece* p : pieces) p->Init(*this);
}

void Amphora::Activate() {
    gameObject().SetActive(true);
    if (solidPiece) solidPiece->SetActive(false);
    if (fracturedPiece) fracturedPiece->SetActive(true);
    engine::tween::Scale(transform(), targetScale, kActivateSeconds);
}

void Amphora::TakeDamage(float damage) {
    if (broken) return;
    health -= damage;
    if (health <= 0) {
        // The jar takes what it had left; the rest of the hit goes on to the next one.
        const float overflow = -health;
        Credit(damage - overflow);
        Break(overflow);
        return;
    }
    Credit(damage);

    breakDamage += damage;
    if (pieceBreakThreshold > 0 && !pieces.empty()) {
        const float steps = std::floor(breakDamage / pieceBreakThreshold);
        if (steps > 0) {
            breakDamage -= pieceBreakThreshold * steps;
            const auto n = static_cast<size_t>(std::min(static_cast<float>(pieces.size()), steps));
            for (size_t i = 0; i < n && !pieces.empty(); ++i) BreakFirstPiece();
            if (pieces.empty()) {
                Break(0);
                return;
            }
        }
    }
    for (AmphoraPiece* p : pieces) p->DamageEffect();
}

void Amphora::Credit(float damage) const {
    const float amount = RewardRate(index) * damage;
    if (amount == 0) return;  // a jar exposed without damage shows no "+0"
    if (auto* stats = Needed<PlayerStats>("Amphora", "PlayerStats")) stats->IncreaseCapasity(amount);
    RunStats::AmphoraCapacity(amount);
    if (auto* minigames = MinigameManager::Instance())
        if (MiniGameArea* area = minigames->CurrentMiniGame()) area->AddReward(amount);
}

void Amphora::Break(float overDamage) {
    if (broken) return;
    broken = true;
    // The next jar comes out (and may break in turn) before this one goes.
    if (parent) parent->BreakedOne(overDamage);
    while (!pieces.empty()) BreakFirstPiece();
    gameObject().SetActive(false);
}

void Amphora::BreakFirstPiece() {
    AmphoraPiece* piece = pieces.front();
    piece->Break();
    RemovePiece(*piece);  // the piece leaves by itself; this only makes sure the loop ends
}

void Amphora::RemovePiece(const AmphoraPiece& piece) {
    auto it = std::find(pieces.begin(), pieces.end(), &piece);
    if (it != pieces.end()) pieces.erase(it);
}

}  // namespace stackshot
