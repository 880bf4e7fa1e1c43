#include "game/scenes/SceneryScene.h"

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "game/behaviours/ScrollingScenery.h"
#include "game/core/Random.h"
#include "game/scenes/LayoutObjects.h"

namespace stackshot {
namespace {
using engine::Color;
using engine::GameObject;
using engine::MeshKind;
using engine::Vector3;

constexpr float kGroundHeight = -0.08f;  // just under the track, which reads as a road across it
constexpr Vector3 kGroundSize{600, 1, 700};
constexpr float kGroundAhead = 250;  // the ground's middle, ahead of the runner
constexpr int kGroundColour = 0x6aae4f;

// Props: one per slot, sides alternating; posts: a pair per slot at the track's edges.
constexpr int kSlots = 30;
constexpr float kSlotLength = 8;
constexpr float kBehind = 24;
constexpr float kPropInner = 8, kPropSpread = 12;  // |x| of the props, from the track's middle
constexpr float kPostX = 5.7f;

// The stream the layout is drawn from: its own, so drawing leaves the game's play alone.
constexpr uint32_t kSceneryStream = 0x5ce7e;

void Tree(GameObject& go, float s, int leaves) {
    Mesh(go, MeshKind::Cylinder, Vector3{0.45f, 2.2f, 0.45f} * s, {0, 1.1f * s, 0}, Color::FromRgb(0x8d6e63));
    Mesh(go, MeshKind::Sphere, Vector3{2.6f, 2.4f, 2.6f} * s, {0, 3.1f * s, 0}, Color::FromRgb(leaves));
}

void Pine(GameObject& go, float s) {
    Mesh(go, MeshKind::Cylinder, Vector3{0.35f, 1.4f, 0.35f} * s, {0, 0.7f * s, 0}, Color::FromRgb(0x795548));
    Mesh(go, MeshKind::Capsule, Vector3{1.8f, 4.4f, 1.8f} * s, {0, 3.3f * s, 0}, Color::FromRgb(0x2e8b57));
}

void Rock(GameObject& go, float s) {
    Mesh(go, MeshKind::Sphere, Vector3{1.9f, 1.1f, 1.5f} * s, {0, 0.3f * s, 0}, Color::FromRgb(0x8f877c));
}

void Prop(GameObject& go, Random::Stream& chance) {
    const float s = chance.Range(0.8f, 1.5f);
    const float pick = chance.Range(0.0f, 1.0f);
    if (pick < 0.4f) Tree(go, s, pick < 0.2f ? 0x5cb85c : 0x7cc36a);
    else if (pick < 0.75f) Pine(go, s);
    else Rock(go, s);
}

}  // namespace

GameObject& BuildScenery(engine::Transform& runner) {
    auto& root = GameObject::Create("Scenery");
    auto& scenery = root.AddComponent<ScrollingScenery>();
    scenery.follow = &runner;
    scenery.length = kSlots * kSlotLength;
    scenery.behind = kBehind;
    scenery.props.reserve(kSlots * 3);

    auto& ground = GameObject::Create("Ground", &root.transform());
    ground.transform().SetLocalPosition({0, kGroundHeight, 0});
    Mesh(ground, MeshKind::Plane, kGroundSize, {0, 0, kGroundAhead}, Color::FromRgb(kGroundColour));
    scenery.ground = &ground.transform();

    Random::Stream chance(kSceneryStream);
    const float start = runner.position().z - kBehind;
    for (int i = 0; i < kSlots; ++i) {
        const float z = start + static_cast<float>(i) * kSlotLength;
        auto& prop = GameObject::Create("Prop", &root.transform());
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float x = side * chance.Range(kPropInner, kPropInner + kPropSpread);
        const float along = chance.Range(0.0f, kSlotLength * 0.8f);
        prop.transform().SetLocalPosition({x, 0, z + along});
        prop.transform().SetLocalEulerAngles({0, chance.Range(0.0f, 360.0f), 0});
        Prop(prop, chance);
        scenery.props.push_back(&prop.transform());
        // Low posts along both edges: the nearest thing passing by, so the eye feels the pace.
        for (float postSide : {-1.0f, 1.0f}) {
            auto& post = GameObject::Create("Post", &root.transform());
            post.transform().SetLocalPosition({postSide * kPostX, 0, z});
            Mesh(post, MeshKind::Box, {0.28f, 0.8f, 0.28f}, {0, 0.4f, 0}, Color::FromRgb(i % 2 == 0 ? 0xff8a1f : 0xffffff));
            scenery.props.push_back(&post.transform());
        }
    }
    scenery.Place(runner.position().z);
    return root;
}

}  // namespace stackshot
