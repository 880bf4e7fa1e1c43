/*
 * Runs the runner through a run by events and trigger contacts. Start hands the tuning to the
 * slide movement and subscribes the handlers that start it, change its speed at the finish line,
 * stop it and grow the trigger. OnTriggerEnter sorts contacts by tag into obstacles, finish,
 * minigame and money, then collects whatever is collectable. Flags link the parts: isObstacleHit,
 * cleared by the bounce or by recoilLimit, holds off further hits, runEnded blocks a late restart,
 * and pastFinishLine decides which money counts as finish money.
 */
#include "game/runner/Player.h"

#include "game/core/Needed.h"
#include "game/stickmen/StickmanManager.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/EventManager.h"
#include "game/core/Tuning.h"
#include "game/core/GameManager.h"
#include "game/core/RunStats.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/VFXManager.h"
#include "game/finish/MiniGameArea.h"
#include "game/finish/MinigameManager.h"
#include "game/finish/MoneyParticle.h"
#include "game/progression/Currency.h"
#include "game/progression/PlayerStats.h"
#include "game/combat/ICollectable.h"
#include "game/movement/SlideMovement.h"
#include "game/pool/PoolManager.h"

namespace stackshot {
namespace {}  // namespace

// Paired with OnForceEnded, which sets the movement running again when the throw has landed.
void Player::OnForce(float, float) {
    if (slideMovement) slideMovement->Run(false, true);
}

void Player::OnForceEnded() {
    // A throw that lands after the run ended must not start the runner again.
    if (slideMovement && !runEnded) slideMovement->Run();
}

engine::Vector3 Player::RunnerPosition() const { return transform().position(); }

void Player::Start() {
    // Room for the usual contact up front, so that collecting during the run need not allocate
    // until more than 8 are found on one object.
    collectables.reserve(8);
    // Returning before the subscriptions is what lets the handlers below use slideMovement without
    // a check.
    if (!slideMovement) {
        engine::Log::Error("Player: no slide movement");
        return;
    }
    const GameConfig& config = Tuning();
    slideMovement->forwardSpeed = config.ForwardSpeed;
    slideMovement->sensitivity = config.Sensitivity;
    slideMovement->sideLimits = config.SideLimits;
    auto* bus = EventManager::Instance();
    bus->SubscribeEvent(GameEventType::GameStart, [this] { slideMovement->Run(); });
    bus->SubscribeEvent(GameEventType::ReachedFinish, [this] {
        pastFinishLine = true;
        slideMovement->forwardSpeed = Tuning().FinishSpeed;
    });
    bus->SubscribeEvent(GameEventType::GameEnd, [this] {
        runEnded = true;
        slideMovement->Run(false, false);
    });
    // The trigger grows with the tower; nothing shrinks it again.
    bus->SubscribeEvent(GameEventType::StickmanAdded, [this] {
        auto* tower = StickmanManager::Instance();
        if (!tower || !col) return;
        // Width and depth stay; only the height follows the number of stickmen. With a stickman
        // height of 1.5 and 4 stickmen, the height is 6 and the centre lies at 3, so the bottom
        // stays at 0.
        engine::Vector3 size = col->size(), center = col->center();
        const float height = Tuning().StickmanHeight * static_cast<float>(tower->Stickmen().size());
        col->SetSize({size.x, height, size.z});
        col->SetCenter({center.x, height / 2, center.z});  // standing on the runner, as before
    });
}

// Clears the flag even if the bounce never completes; otherwise a bounce cut short would leave the
// runner ignoring obstacles.
void Player::LateUpdate() {
    if (recoilLimit.Reached()) isObstacleHit = false;
}

void Player::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& go = other.gameObject();
    // Each check on its own: one contact may satisfy several.
    if (go.CompareTag("Obstacle") && !isObstacleHit) HitObstacle(go);
    if (go.CompareTag("FinishObject")) {
        if (auto* game = GameManager::Instance()) game->WinGame();
    }
    if (go.CompareTag("Minigame")) {
        EventManager::Instance()->RaiseEvent(GameEventType::MinigameEnter);
        if (auto* minigames = MinigameManager::Instance())
            if (MiniGameArea* area = minigames->CurrentMiniGame()) area->GetReward();
    }
    if (go.CompareTag("Money")) CollectMoney(go);
    // "SpeedObstacle": the band only shows the zone; the zone's own volume changes the speed.
    if (go.CompareTag("Finish")) EventManager::Instance()->RaiseEvent(GameEventType::ReachedFinish);
    // Runs whatever the tag, after the tagged cases, so an object tagged "Money" that also carries
    // a collectable gets both treatments.
    CollectAll(go);
}

void Player::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Minigame")) EventManager::Instance()->RaiseEvent(GameEventType::MinigameExit);
}

void Player::HitObstacle(engine::GameObject& obstacle) {
    const GameConfig& config = Tuning();
    engine::Transform& t = transform();
    // A copy taken before the move starts, so the bounce's target is fixed by where the runner
    // stood at the hit.
    const engine::Vector3 p = t.position();
    // A missing effect pool only loses the effect.
    if (auto* pools = PoolManager::Instance()) pools->GetFromPool("ObstacleFX", obstacle.transform().position());
    // Switched off so that the runner does not meet the same obstacle again on the way forward.
    obstacle.SetActive(false);
    engine::tween::Move(t, p + engine::Vector3::Back() * config.BounceDistance, config.BounceDuration)
        .SetSnapping(false)
        .OnComplete([this] {
            isObstacleHit = false;
            recoilLimit.Stop();
        });
    // Whichever ends first, the bounce or the limit, ends the recoil; a new hit
    // sets a limit of its own.
    recoilLimit.Start(config.BounceDuration + config.ObstaclePauseDuration);
    isObstacleHit = true;
}

void Player::CollectMoney(engine::GameObject& money) {
    Currency* currency = Currency::Instance();
    PlayerStats* stats = Needed<PlayerStats>("Player", "PlayerStats");
    PoolManager* pools = Needed<PoolManager>("Player", "PoolManager");
    // Checked before anything is changed, so a missing partner leaves the pickup active and
    // unpaid.
    if (!stats || !currency || !pools) return;
    const engine::Vector3 at = money.transform().position();
    // Without the money label the pickup pays nothing: its pool must exist.
    auto* label = pools->GetFromPool<MoneyParticle>("PlusMoneyFX", at + engine::Vector3{0, 4, 0}, true);
    if (!label) {
        engine::Log::Error("Player: the \"PlusMoneyFX\" pool is missing or its items have no MoneyParticle");
        return;
    }
    const float amount = static_cast<float>(Tuning().FinishMoneyValue) + stats->Income();
    label->SetMoneyText(amount);
    // A value of 5 with an income of 1.7 makes 6.7 and pays 6; the label is given the unrounded
    // 6.7.
    const float paid = static_cast<float>(static_cast<int>(amount));  // whole money only, toward zero
    currency->AddCurrency(paid);
    if (pastFinishLine) RunStats::FinishMoney(paid);
    // Paid and switched off before the effects, which are optional: a missing manager costs only
    // its own effect, not the money.
    money.SetActive(false);
    if (auto* vfx = Needed<VFXManager>("Player", "VFXManager")) vfx->Play(FxKind::Money, at);
    if (auto* haptics = Needed<HapticManager>("Player", "HapticManager")) haptics->HapticFeedback(HapticType::Light);
    if (auto* audio = Needed<AudioManager>("Player", "AudioManager")) audio->Play(Audio::Money);
    // Comes after AddCurrency, so a listener that reads the total finds this pickup included.
    EventManager::Instance()->RaiseEvent(GameEventType::EarnedMoney);
}

void Player::CollectAll(engine::GameObject& other) {
    // The member vector is reused to keep its memory; clearing it makes sure nothing from the
    // previous contact is collected again.
    collectables.clear();
    other.GetComponents(collectables);
    // Taken once, so all collectables of a contact get the same point, the runner's position and
    // not the object's own.
    const engine::Vector3 at = transform().position();
    for (ICollectable* c : collectables) c->Collect(at);
}

}  // namespace stackshot
