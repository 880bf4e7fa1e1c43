#include "game/track/WeaponEvolveObject.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UILayout.h"
#include "game/core/Needed.h"
#include "game/core/Tuning.h"
#include "game/track/PlayerEvolutionHandler.h"
#include "game/progression/PlayerStats.h"
#include "game/pool/PoolManager.h"
#include "game/core/Random.h"
#include "game/core/Utils.h"

namespace stackshot {
namespace {

constexpr const char* kPiecePool = "WeaponEvolveObjectPiece";
// Seconds a piece may take to reach the bar (about one; the camera moves meanwhile).
constexpr float kLongestPieceFlight = 1.25f;

// Pieces in flight at most: every stickman of the tallest tower hitting at the
// shortest fire interval, each hit sending its pieces for a whole flight.
int MostPiecesInFlight(const GameConfig& config) {
    const float hitsPerSecond = static_cast<float>(std::max(config.MaxStickmanCount, 1)) / PlayerStats::MinFireRate;
    return static_cast<int>(std::ceil(static_cast<float>(std::max(config.WeaponEvolveObjectPieceCount, 0)) * hitsPerSecond *
                                      kLongestPieceFlight));
}

}  // namespace

// Sized at load, so that neither the pieces' pool nor the list of flights grows
// while the level runs.
void WeaponEvolveObject::Awake() {
    const int pieces = MostPiecesInFlight(Tuning());
    moveObjects.reserve(static_cast<size_t>(pieces));
    if (PoolManager* pools = PoolManager::Instance()) pools->Reserve(kPiecePool, pieces);
}

void WeaponEvolveObject::Start() {
    camera = engine::Camera::main();  // looked up at load, not in the first frame of a flight
    currentHealth = health;
    ShowHealth();
}

void WeaponEvolveObject::ShowHealth() {
    if (!healthText) return;
    char buffer[64];
    // Fixed notation keeps round numbers out of exponent form: 100000 would otherwise come out as
    // "1e+05". The largest float needs 39 digits, which fits the buffer.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, currentHealth, std::chars_format::fixed);
    healthText->text.assign(buffer, written.ptr);
}

void WeaponEvolveObject::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player") && baseCollider) baseCollider->SetEnabled(false);
}

void WeaponEvolveObject::TakeDamage(float damage, engine::Vector3) {
    // The label counts whole damage only and stops at 0; the pieces carry it all.
    currentHealth = std::max(0.0f, currentHealth - std::trunc(damage));
    ShowHealth();
    SpawnPieces();
    stepping = true;
    // Replaces the previous hit's damage instead of adding to it. With 4 pieces per hit, a hit of
    // 8 followed by one of 2 before any piece lands leaves 8 pieces worth 0.5 each.
    stepDamage = damage;
}

void WeaponEvolveObject::SpawnPieces() {
    const int count = Tuning().WeaponEvolveObjectPieceCount;
    PoolManager* pools = Needed<PoolManager>("WeaponEvolveObject", "PoolManager");
    if (!pools) return;
    const engine::Vector3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        const engine::Vector3 at =
            origin + engine::Vector3{Random::Range(-kSpreadX, kSpreadX), kRise + Random::Range(0.0f, kSpreadY), 0};
        engine::GameObject* piece = pools->GetFromPool(kPiecePool, at);
        if (!piece) {
            if (!reportedMissing) engine::Log::Error(std::string("WeaponEvolveObject: no \"") + kPiecePool + "\" pool");
            reportedMissing = true;
            return;
        }
        moveObjects.emplace_back(piece);
    }
}

bool WeaponEvolveObject::PieceTarget(engine::Vector3& out) {
    engine::Transform* handle = barHandle ? barHandle() : nullptr;
    if (!camera || !camera->IsActiveAndEnabled()) camera = engine::Camera::main();
    if (!handle || !camera) {
        if (!reportedMissing)
            engine::Log::Error(std::string("WeaponEvolveObject: no ") + (handle ? "main camera" : "evolution bar handle") +
                               " for the pieces to fly to");
        reportedMissing = true;
        return false;
    }
    const engine::Vector2 screen = engine::SpaceOf(handle->gameObject()).origin;
    out = camera->ScreenToWorldPoint(engine::Vector3{screen.x, screen.y, 0} + screenMoveOffset);
    return true;
}

void WeaponEvolveObject::Update() {
    if (!stepping || moveObjects.empty()) return;
    if (!PieceTarget(worldPos)) return;
    const GameConfig& config = Tuning();
    const float step = config.EvolvePieceSpeed * engine::Time::DeltaTime();
    const float share = stepDamage / static_cast<float>(std::max(1, config.WeaponEvolveObjectPieceCount));
    // By index while the list shrinks: the piece that moves into a freed index
    // waits for the next frame.
    for (size_t i = 0; i < moveObjects.size(); ++i) {
        engine::GameObject* piece = moveObjects[i].Get();
        if (!piece) {
            moveObjects.erase(moveObjects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::Transform& t = piece->transform();
        direction = Utils::Direction(t.position(), worldPos, false, false);
        t.SetPosition(t.position() + direction * step);
        if (engine::Vector3::Distance(t.position(), worldPos) >= kArriveDistance) continue;
        piece->SetActive(false);
        moveObjects.erase(moveObjects.begin() + static_cast<std::ptrdiff_t>(i));
        if (auto* handler = PlayerEvolutionHandler::Instance()) {
            handler->IncreaseEvolveValue(share);
        } else if (!reportedMissing) {
            engine::Log::Error("WeaponEvolveObject: no PlayerEvolutionHandler to credit the pieces");
            reportedMissing = true;
        }
    }
}

void WeaponEvolveObject::OnDisable() { stepping = false; }

}  // namespace stackshot
