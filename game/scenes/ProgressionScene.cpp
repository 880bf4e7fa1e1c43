#include "game/scenes/ProgressionScene.h"

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/base/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/progression/PlayerStats.h"
#include "game/progression/ProgressionRegistration.h"
#include "game/ui/TextIndicator.h"

namespace stackshot {
namespace {

constexpr const char* kRunnerName = "Player";
// Over the runner's first stickmen.
constexpr engine::Vector3 kIndicatorOffset{0, 4.5f, 0};

// Keeps its object at a fixed offset from a target, once the target has moved
// for the frame. Without a target it looks for one by name on its first frame.
class FollowTarget : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    std::string targetName;
    engine::Vector3 offset{};

    void Start() override {
        if (target || targetName.empty()) return;
        auto& scenes = engine::Runtime::Current().scenes();
        for (int i = 0; i < scenes.sceneCount() && !target; ++i) target = scenes.GetSceneAt(i).Find(targetName);
        if (!target) engine::Log::Error("TextIndicator: no object named \"" + targetName + "\" to follow");
    }
    void LateUpdate() override {
        if (auto* t = target.Get()) transform().SetPosition(t->transform().position() + offset);
    }
};

// PlayerStats reports a missing track on its first frame.
UpgradePart* Track(const char* saveKey) { return FindUpgradeBySaveKey(engine::AssetDatabase::Main(), saveKey); }

void BuildTextIndicator(engine::Transform* runner) {
    auto& go = engine::GameObject::Create("TextIndicator");
    auto& follow = go.AddComponent<FollowTarget>();
    follow.offset = kIndicatorOffset;
    if (runner) {
        follow.target = &runner->gameObject();
        go.transform().SetPosition(runner->position() + kIndicatorOffset);
    } else {
        follow.targetName = kRunnerName;
    }

    auto& label = engine::GameObject::Create("Text", &go.transform());
    auto& text = label.AddComponent<engine::TextMesh>();
    text.fontSize = 12;
    text.color = engine::Color::FromRgb(0xffd23f);
    text.faceCamera = true;
    label.transform().SetLocalScale(engine::Vector3::Zero());  // hidden until the first change

    auto& indicator = go.AddComponent<TextIndicator>();
    indicator.textMesh = &text;
    indicator.show = true;
}

}  // namespace

void BuildProgression(engine::Transform& managers, engine::Transform* runner) {
    auto& stats = managers.gameObject().AddComponent<PlayerStats>();
    stats.EvolutionUpgrade = Track("Evolution");
    stats.CapasityUpgrade = Track("Capacity");
    stats.FireRateUpgrade = Track("FireRate");
    stats.IncomeUpgrade = Track("Income");
    ShowStatChanges(stats);
    BuildTextIndicator(runner);
}

}  // namespace stackshot
