/*
 * Keeps the stickmen in one list whose order is the tower's order: index 0 stands on the base, and
 * each later one on the holder of the body below it. Start subscribes to the game events, adds the
 * main stickman and fills up to the bought capacity. Joins pass through Add, which enforces the
 * maximum, and then Accept, which lists, levels and seats the stickman. After bodies or places
 * change, UpdateTower must run, because holder points belong to the bodies.
 */
#include "game/stickmen/StickmanManager.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Sequences.h"
#include "game/core/EventManager.h"
#include "game/core/Needed.h"
#include "game/core/Tuning.h"
#include "game/core/GameStatus.h"
#include "game/core/StickmanData.h"
#include "game/progression/PlayerStats.h"
#include "game/stickmen/Stickman.h"
#include "game/stickmen/StickmanAnimatorHandler.h"
#include "game/stickmen/StickmanBody.h"
#include "game/stickmen/StickmanShootHandler.h"
#include "game/pool/PoolManager.h"

namespace stackshot {
namespace {

int MaxCount() { return Tuning().MaxStickmanCount; }

int AgeOf(const Stickman& stickman) { return stickman.Data() ? stickman.Data()->Age : 0; }

// The one-based place of the shown body among a stickman's bodies (0 without one).
int BodyLevelOf(const Stickman& stickman) {
    const auto& bodies = stickman.Bodies();
    const auto it = std::find(bodies.begin(), bodies.end(), stickman.Body());
    return it == bodies.end() ? 0 : static_cast<int>(it - bodies.begin()) + 1;
}

}  // namespace

// At least 1, because a negative count cast to size_t would ask for an enormous reservation.
void StickmanManager::Awake() { stickmen.reserve(static_cast<size_t>(std::max(MaxCount(), 1))); }

// Its delayed joins start mid-run: the host is watched at once.
void StickmanManager::OnEnable() { engine::seq::PrepareHost(*this); }

float StickmanManager::TowerPercent() const {
    // With 3 stickmen and a maximum of 5 this is 2 / 4 = 0.5.
    return (static_cast<float>(stickmen.size()) - 1.0f) / (static_cast<float>(MaxCount()) - 1.0f);
}

engine::Vector3 StickmanManager::CurrentScale() const {
    // An empty tower gives a negative percent, -0.25 for a maximum of 5; the clamp turns it into 0
    // and so defaultScale.
    const float t = engine::Mathf::Clamp01(TowerPercent());
    return defaultScale + (maxScale - defaultScale) * t;
}

void StickmanManager::Start() {
    if (auto* bus = EventManager::Instance()) {
        bus->SubscribeEvent(GameEventType::GameStart, [this] { StartMainStickman(); });
        bus->SubscribeEvent(GameEventType::EvolutionUpgradePurchased, [this] { UpdateMainStickmanLevel(); });
        bus->SubscribeEvent(GameEventType::GameEnd, [this] { StopAll(); });
        bus->SubscribeEvent(GameEventType::CapacityUpgradePurchased, [this] { CheckCapasity(); });
    }
    if (mainStickman) {
        if (PlayerStats::Instance()) mainStickman->UpdateLevel(RunEvolutionLevel());
        // Added before the capacity check to take index 0. With no delay it joins at once, so
        // CheckCapasity already counts it.
        AddNewStickman(*mainStickman, 0, true);
    }
    CheckCapasity();
}

void StickmanManager::CheckCapasity() {
    auto* stats = PlayerStats::Instance();
    // Capacity 4 with 1 stickman standing asks the pool for 3. A zero or negative result adds
    // nobody and removes nobody.
    const int missing = stats ? stats->CapacityLevel() - static_cast<int>(stickmen.size()) : 0;
    PoolManager* pools = missing > 0 ? Needed<PoolManager>("StickmanManager", "PoolManager") : nullptr;
    for (int i = 0; i < missing && pools; ++i) {
        auto* stickman =
            pools->GetFromPool<Stickman>("Stickman", transform().position(), engine::Quaternion::Identity(), true);
        if (!stickman) break;  // no such pool, or its template has no Stickman: reported by the pool
        stickman->UpdateLevel(RunEvolutionLevel());
        // Stickmen from the first fill skip this; it applies to those added by a later check while
        // still in the menu.
        if (GameStatus::CurrentStatus() == GameStatus::GameStatusType::Menu && firstCheckCompleted) stickman->FixScale();
        AddNewStickman(*stickman, 0, true);
    }
    firstCheckCompleted = true;
}

// Besides answering, this stores the weakest in lowestStickman, which ReplaceStickman then uses.
// For ages 3, 2, 2 it picks the second one, and a newcomer of age 2 is refused because the
// comparison is strict. An empty tower accepts anyone and leaves lowestStickman null.
bool StickmanManager::CompareWithLowestStickman(Stickman& newStickman) {
    lowestStickman = stickmen.empty() ? nullptr : stickmen.front();
    if (!lowestStickman) return true;
    for (auto* s : stickmen)
        if (AgeOf(*s) < AgeOf(*lowestStickman)) lowestStickman = s;  // ties keep the one nearer the base
    return AgeOf(*lowestStickman) < AgeOf(newStickman);
}

bool StickmanManager::ReplaceStickman(Stickman& newStickman, float delay) {
    if (!CompareWithLowestStickman(newStickman)) {
        newStickman.Die();
        return false;
    }
    // The old one must go before the newcomer is added: while the list is still at the maximum,
    // Add would make the newcomer die instead. The newcomer joins at the top, not in the freed
    // place.
    if (lowestStickman) lowestStickman->Die();
    UpdateTower();
    AddNewStickman(newStickman, delay, false);
    return true;
}

void StickmanManager::AddNewStickman(Stickman& stickman, float delay, bool fitDirectly) {
    Add(stickman, kNoLevel, delay, fitDirectly);
}

void StickmanManager::AddNewStickman(Stickman& stickman, int lvl, float delay, bool fitDirectly) {
    Add(stickman, lvl, delay, fitDirectly);
}

void StickmanManager::Add(Stickman& stickman, int lvl, float delay, bool fitDirectly) {
    if (static_cast<int>(stickmen.size()) >= MaxCount()) {
        stickman.Die();
        return;
    }
    if (delay <= 0) Accept(stickman, lvl, fitDirectly);
    else engine::seq::StartSequence(*this, AddLater(engine::Ref<Stickman>(&stickman), lvl, delay, fitDirectly));
}

// The parameters are values so that they live in the coroutine across the wait, and the Ref is
// tested afterwards because the stickman may be gone by then.
engine::seq::Sequence StickmanManager::AddLater(engine::Ref<Stickman> stickman, int lvl, float delay, bool fitDirectly) {
    co_await engine::seq::WaitForSeconds(delay);
    // The limit was checked when the stickman was offered.
    if (stickman) Accept(*stickman, lvl, fitDirectly);
}

void StickmanManager::Accept(Stickman& stickman, int lvl, bool fitDirectly) {
    // Listed first, because FindHolder only knows the place of a listed stickman. The event comes
    // last, so listeners see the new count and level.
    stickmen.push_back(&stickman);
    if (lvl != kNoLevel) stickman.UpdateLevel(lvl);
    stickman.Place(fitDirectly);
    if (auto* bus = EventManager::Instance()) bus->RaiseEvent(GameEventType::StickmanAdded);
}

void StickmanManager::UpdateTower() {
    for (auto* s : stickmen) s->UpdateHolder();
}

int StickmanManager::RunEvolutionLevel() const {
    auto* stats = PlayerStats::Instance();
    if (!stats) return 1;
    const int bought = stats->EvolutionLevel();
    // The run's evolution (what was bought plus what the gates added) falls in
    // the stage EvolutionData names; without gates that is the bought stage.
    const StickmanData* reached = stats->EvolutionData();
    if (!reached) return bought;
    const auto& ages = Tuning().StickmanDatas;
    const auto it = std::find(ages.begin(), ages.end(), reached);
    // The index is zero-based and levels are one-based: the fourth entry reached with level 2
    // bought gives 4. The maximum keeps the result from falling below what was bought.
    return it == ages.end() ? bought : std::max(bought, static_cast<int>(it - ages.begin()) + 1);
}

void StickmanManager::RaiseToRunEvolution() {
    const int level = RunEvolutionLevel();
    bool changed = false;
    for (auto* s : stickmen) {
        // At level 3 a stickman on body 1 moves up and one on body 5 stays. One without a listed
        // body counts as 0 and is updated too.
        if (BodyLevelOf(*s) >= level) continue;  // a card's older stickman keeps its age
        s->UpdateLevel(level);
        changed = true;
    }
    if (changed) UpdateTower();  // new bodies bring new holder points
}

int StickmanManager::IndexOf(const Stickman& stickman) const {
    auto it = std::find(stickmen.begin(), stickmen.end(), &stickman);
    return it == stickmen.end() ? -1 : static_cast<int>(it - stickmen.begin());
}

engine::Transform* StickmanManager::FindHolder(const Stickman& stickman) const {
    const int i = IndexOf(stickman);
    if (i <= 0) return tower;  // i < 0 breaks the contract; the base is the safe answer
    // The stickman at index 2 stands on the holder of the one at index 1; the result is null if
    // that one has no body.
    const auto* below = stickmen[i - 1]->Body();
    return below ? below->Holder() : nullptr;
}

void StickmanManager::Remove(const Stickman& stickman) {
    auto it = std::find(stickmen.begin(), stickmen.end(), &stickman);
    // Erasing shifts everyone above down one index but re-seats nobody; ReplaceStickman calls
    // UpdateTower for that.
    if (it != stickmen.end()) stickmen.erase(it);
}

void StickmanManager::StartMainStickman() {
    if (mainStickman && mainStickman->AnimatorHandler()) mainStickman->AnimatorHandler()->Run();
    for (auto* s : stickmen)
        if (s->ShootHandler()) s->ShootHandler()->StartFire(0);
}

void StickmanManager::UpdateMainStickmanLevel() {
    if (!PlayerStats::Instance()) return;
    const int level = RunEvolutionLevel();
    // Unlike RaiseToRunEvolution, this sets each listed stickman to the level, even one whose body
    // is already higher.
    for (auto* s : stickmen) s->UpdateLevel(level);
    UpdateTower();
}

void StickmanManager::StopAll() {
    for (auto* s : stickmen) {
        if (!s->AnimatorHandler()) continue;
        s->AnimatorHandler()->Stop();
        s->AnimatorHandler()->Fire(false);
    }
}

}  // namespace stackshot
