#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/stickmen/Weapon.h"

namespace stackshot::test {
namespace {

TEST(WeaponTest, OnlyAWeaponHiddenOnFireAppearsAtReadyAndGoesAtFire) {
    engine::Runtime rt;
    rt.scenes().SetBuildList({"Game"});
    rt.scenes().RegisterBuilder("Game", [](engine::Scene&) {});
    rt.scenes().LoadScene("Game");
    for (bool hideOnFire : {true, false}) {
        auto& go = engine::GameObject::Create("Weapon");
        auto& weapon = go.AddComponent<Weapon>();
        weapon.hideOnFire = hideOnFire;
        for (int loop = 0; loop < 2; ++loop) {
            weapon.Hide();
            EXPECT_EQ(go.activeSelf(), !hideOnFire) << hideOnFire;
            weapon.Show();
            EXPECT_TRUE(go.activeSelf()) << hideOnFire;
        }
        // A weapon that is not hidden on fire is left as it is, even when off.
        go.SetActive(false);
        weapon.Show();
        EXPECT_EQ(go.activeSelf(), hideOnFire);
    }
}

}  // namespace
}  // namespace stackshot::test
