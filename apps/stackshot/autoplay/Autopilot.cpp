#include "apps/stackshot/autoplay/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string_view>

#include "apps/stackshot/autoplay/Steering.h"
#include "engine/runtime/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIQuery.h"
#include "game/core/StickmanData.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelSystem.h"
#include "game/progression/Currency.h"
#include "game/progression/PlayerStats.h"
#include "game/progression/UpgradePart.h"
#include "game/runner/Player.h"
#include "game/movement/SlideMovement.h"
#include "game/stickmen/Stickman.h"
#include "game/stickmen/StickmanManager.h"
#include "game/ui/UpgradeButton.h"

namespace stackshot::app {
namespace {
constexpr int kMenuSettleFrames = 45;  // the upgrade block slides in after the level loads
constexpr int kFramesBetweenBuys = 4;
constexpr int kPanelSettleFrames = 90;  // the panel fades in and is seen before its button is pressed
constexpr int kPlanEvery = 3;           // frames between two looks at the track
constexpr float kLookBehind = 2, kLookAhead = 45;
constexpr float kSideSpeed = 12;     // units per second the finger moves the runner at most
constexpr float kFingerMargin = 40;  // pixels from the screen's sides before the finger is lifted

engine::Vector2 TrackPoint() {
    // Over the track, below the HUD and above the menu's upgrade block.
    return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
}

float Currency() {
    auto* c = stackshot::Currency::Instance();
    return c ? c->CurrentCurrency() : 0;
}

double Now() { return engine::Runtime::Current().clock().time; }

// The interface sits below the canvases at the top of the scenes: looking only
// there skips the tens of thousands of pooled objects (bullets and their looks)
// that a walk over whole scenes would visit.
std::vector<engine::GameObject*> Canvases() {
    std::vector<engine::GameObject*> out;
    engine::SceneManager& scenes = engine::Runtime::Current().scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i)
        for (engine::GameObject* root : scenes.GetSceneAt(i).GetRootGameObjects())
            if (root->GetComponent<engine::Canvas>()) out.push_back(root);
    return out;
}

// As engine::FindButton, below the canvases: an active button of that name wins
// over an inactive one. Only when none is there are the whole scenes searched.
engine::Button* FindPanelButton(std::string_view name) {
    engine::Button* inactive = nullptr;
    const auto search = [&](const auto& self, const engine::GameObject& go) -> engine::Button* {
        if (go.name() == name)
            if (auto* b = go.GetComponent<engine::Button>()) {
                if (go.activeInHierarchy()) return b;
                if (!inactive) inactive = b;
            }
        for (const engine::Transform* child : go.transform().children())
            if (engine::Button* b = self(self, child->gameObject())) return b;
        return nullptr;
    };
    for (engine::GameObject* canvas : Canvases())
        if (engine::Button* b = search(search, *canvas)) return b;
    return inactive ? inactive : engine::FindButton(name);
}
}  // namespace

Autopilot::Autopilot(engine::Input& input, int levels, unsigned seed) : input_(input), levels_(std::max(1, levels)) {
    std::mt19937 random(seed);
    jitter_ = std::uniform_real_distribution<float>(0, 0.3f)(random);
    features_.reserve(256);
}

void Autopilot::OnEvent(GameEventType type) {
    switch (type) {
        case GameEventType::LevelLoaded:
            if (state_ == State::Finishing) state_ = State::Done;
            if (state_ == State::WaitLevel) {
                state_ = State::Shop;
                wait_ = kMenuSettleFrames;
                bought_.clear();
            }
            break;
        case GameEventType::GameStart:
            if (state_ == State::Start || state_ == State::Shop) {
                state_ = State::Run;
                BeginResult();
            }
            break;
        case GameEventType::GameWon: EndRun(true); break;
        case GameEventType::GameLost: EndRun(false); break;
        default: break;
    }
}

void Autopilot::BeginResult() {
    current_ = LevelResult{};
    if (auto* levels = LevelManager::Instance(); levels && levels->levelSystem) {
        current_.level = levels->GetCurrentLevelIndex();
        current_.scene = "Level" + std::to_string(levels->levelSystem->CurrentLevelIndex() + 1);
    }
    current_.upgradesBought = bought_;
    startTime_ = Now();
    startCurrency_ = Currency();
    startStats_ = RunStats::Get();
    lane_ = 0;
    planFrame_ = 0;
    track_.Gather();
}

void Autopilot::EndRun(bool won) {
    if (state_ != State::Run) return;
    current_.won = won;
    current_.seconds = Now() - startTime_;
    if (auto* tower = StickmanManager::Instance()) {
        current_.towerSize = static_cast<int>(tower->Stickmen().size());
        for (const Stickman* s : tower->Stickmen())
            if (s->Data()) current_.topAge = std::max(current_.topAge, s->Data()->Age);
    }
    const RunStats& now = RunStats::Get();
    current_.hexagonsDestroyed = now.hexagonsDestroyed - startStats_.hexagonsDestroyed;
    for (int t = 0; t < RunStats::kGateTypes; ++t) current_.gatesPassed += now.gatesPassed[t] - startStats_.gatesPassed[t];
    current_.capacityFromAmphorae = now.amphoraCapacity - startStats_.amphoraCapacity;
    current_.stickmenPaidOut = now.stickmenPaidOut - startStats_.stickmenPaidOut;
    Release();
    panelButton_.Reset();
    state_ = State::Ended;
    wait_ = -1;  // until a panel shows its button
}

void Autopilot::BeforeFrame(float dt) {
    // A lifted finger goes down again one frame later, so the press is a new touch.
    if (pendingPress_) {
        pendingPress_ = false;
        Press(TrackPoint());
        return;
    }
    switch (state_) {
        case State::Shop: Shop(); break;
        case State::Start: break;  // pressed; waiting for the run to start
        case State::Run: Steer(dt); break;
        case State::Ended: LeavePanel(); break;
        case State::WaitLevel:
        case State::Finishing:
        case State::Done: break;
    }
}

void Autopilot::Shop() {
    if (wait_-- > 0) return;
    // The cheapest affordable track first; ties go to the one shown first.
    UpgradeButton* cheapest = nullptr;
    upgrades_.clear();
    for (engine::GameObject* canvas : Canvases()) canvas->GetComponentsInChildren(upgrades_);
    for (UpgradeButton* b : upgrades_) {
        UpgradePart* track = b->upgradePart;
        if (!track || !track->IsAvailable()) continue;
        if (!cheapest || track->CurrentPrice() < cheapest->upgradePart->CurrentPrice()) cheapest = b;
    }
    engine::Button* button = cheapest ? cheapest->gameObject().GetComponentInChildren<engine::Button>() : nullptr;
    if (button) {
        bought_.push_back(cheapest->upgradePart->UpgradeName());
        Click(*button);
        wait_ = kFramesBetweenBuys;
        return;
    }
    // Nothing more to buy: the press that starts the run, held down to steer.
    state_ = State::Start;
    Press(TrackPoint());
}

void Autopilot::Steer(float dt) {
    Player* player = Player::Instance();
    if (!player || !pressed_) return;
    const engine::Vector3 at = player->transform().position();
    if (planFrame_++ % kPlanEvery == 0) {
        SteeringView view;
        view.x = at.x;
        view.z = at.z;
        if (SlideMovement* m = player->SlideMovement()) {
            view.forwardSpeed = std::max(1.0f, m->overrideSpeed ? m->newSpeed : m->forwardSpeed);
            view.minX = m->sideLimits.x;
            view.maxX = m->sideLimits.y;
        }
        view.sideSpeed = kSideSpeed;
        if (player->Col()) view.halfWidth = player->Col()->size().x * 0.5f;
        if (auto* stats = PlayerStats::Instance()) view.fireRange = stats->FireRange();
        if (track_.Stale()) track_.Gather();
        track_.Read(features_, at.z - kLookBehind, at.z + kLookAhead);
        lane_ = lanes_.Choose(view, features_, jitter_);
    }
    const SlideMovement* m = player->SlideMovement();
    const float sensitivity = m && m->sensitivity > 0 ? m->sensitivity : 1;
    const float error = lane_ - at.x;
    if (std::fabs(error) < 0.02f) return;
    const float step = std::clamp(error, -kSideSpeed * dt, kSideSpeed * dt);
    // The finger's pixels to world units: 0.01 per pixel of a 720-wide screen, times the sensitivity.
    const float pixels = step / (sensitivity * 0.01f * 720.0f / static_cast<float>(engine::Screen::width()));
    const float x = pointer_.x + pixels;
    if (x < kFingerMargin || x > engine::Screen::width() - kFingerMargin) {
        Release();
        pendingPress_ = true;  // back at the middle: a new touch does not move the runner
        return;
    }
    pointer_.x = x;
    input_.PointerMove(pointer_);
}

void Autopilot::LeavePanel() {
    // The panel's button is looked up once per run end: a walk over every object
    // each frame of the finish would cost more than the game's own step.
    if (!panelButton_) panelButton_ = FindPanelButton(current_.won ? "ContinueButton" : "RestartButton");
    engine::Button* button = panelButton_.Get();
    if (!button || !button->gameObject().activeInHierarchy()) return;
    if (wait_ < 0) wait_ = kPanelSettleFrames;
    if (wait_-- > 0) return;
    current_.moneyEarned = Currency() - startCurrency_;
    results_.push_back(current_);
    Click(*button);
    state_ = static_cast<int>(results_.size()) >= levels_ ? State::Finishing : State::WaitLevel;
}

// Down and up in one frame, as a finger tapping the button.
void Autopilot::Click(const engine::Button& button) {
    const engine::Vector2 at = engine::ClickPoint(button);
    input_.PointerDown(at);
    input_.PointerUp();
}

void Autopilot::Press(engine::Vector2 at) {
    pointer_ = at;
    input_.PointerDown(at);
    pressed_ = true;
}

void Autopilot::Release() {
    if (!pressed_) return;
    input_.PointerUp();
    pressed_ = false;
}

}  // namespace stackshot::app
