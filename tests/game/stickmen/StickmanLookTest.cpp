// What a stickman looks like, age by age: a colour of its own, a round head on
// top of the figure, and its weapon in the right hand, held forward with the
// shot leaving ahead of it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/stickmen/Weapon.h"
#include "tests/game/stickmen/StickmanWorld.h"

namespace stackshot::test {
namespace {

uint32_t Key(engine::Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(v * 255 + 0.5f); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// The top of a renderer's mesh, in the figure's own space (the stickman stands at the origin).
float Top(const engine::MeshRenderer& r) {
    return r.transform().TransformPoint(r.meshOffset + engine::Vector3{0, 0.5f, 0} * r.meshScale.y).y;
}

using StickmanLook = test::StickmanWorld;  // for the project's content

TEST_F(StickmanLook, EveryAgeHasItsOwnColourARoundHeadOnTopAndAWeaponHeldForward) {
    rt->scenes().RegisterBuilder("Game", [](engine::Scene&) {});
    rt->scenes().LoadScene("Game");
    auto& stickman = engine::Instantiate(StickmanTemplate());

    std::set<uint32_t> bodyColours;
    for (int age = 1; age <= Stickman::kAgeCount; ++age) {
        SCOPED_TRACE("age " + std::to_string(age));
        engine::Transform* figure = stickman.transform().Find("Body" + std::to_string(age) + "/Figure");
        ASSERT_NE(figure, nullptr);
        std::vector<engine::MeshRenderer*> parts;
        figure->gameObject().GetComponentsInChildren(parts, true);
        ASSERT_GE(parts.size(), 6u) << "a head, a torso, two arms and two legs";
        const engine::MeshRenderer* top = parts.front();
        for (const engine::MeshRenderer* p : parts)
            if (Top(*p) > Top(*top)) top = p;
        EXPECT_EQ(top->mesh, engine::MeshKind::Sphere) << "the head is not what is on top";
        bodyColours.insert(Key(parts.front()->sharedMaterial->color));

        engine::Transform* weaponAt = stickman.transform().Find("Body" + std::to_string(age) + "/Weapon");
        ASSERT_NE(weaponAt, nullptr);
        const auto* weapon = weaponAt->gameObject().GetComponent<Weapon>();
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->age, age);
        std::vector<engine::MeshRenderer*> pieces;
        weaponAt->gameObject().GetComponentsInChildren(pieces, true);
        ASSERT_FALSE(pieces.empty()) << "nothing to see in the hand";
        EXPECT_GT(weaponAt->localPosition().x, 0) << "not in the right hand";
        EXPECT_GT(weapon->firePoint->localPosition().z, 0) << "the shot does not leave ahead of the hand";
    }
    EXPECT_EQ(bodyColours.size(), static_cast<size_t>(Stickman::kAgeCount)) << "two ages share a colour";
}

}  // namespace
}  // namespace stackshot::test
