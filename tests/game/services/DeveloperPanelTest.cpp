// The developer frame-rate display: hidden until the developer button is pressed
// once, then shown in that run and every later one.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/levels/LevelLoader.h"
#include "tests/support/GameFixture.h"

namespace stackshot::test {
namespace {

struct ServicesDeveloperPanel : test::GameFixture {
    engine::GameObject* Find(const char* name) { return rt->scenes().GetActiveScene()->Find(name); }
};

TEST_F(ServicesDeveloperPanel, TheFrameRateSwitchTurnsTheDisplayOnForGood) {
    Boot();
    Frames(1);
    auto* display = Find("FPSDisplay");
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->activeSelf());
    Find("AdminPanel")->SetActive(true);
    Frames(1);
    Click("ActivateFPSButton");
    EXPECT_EQ(prefs.GetInt("FPSCounter"), 1);
    EXPECT_TRUE(display->activeSelf());

    rt->scenes().LoadScene(LevelLoader::MainSceneName);  // a later launch with the same store
    Frames(1);
    ASSERT_NE(Find("FPSDisplay"), nullptr);
    EXPECT_TRUE(Find("FPSDisplay")->activeSelf());
    EXPECT_FALSE(Find("AdminPanel")->activeSelf());
}

}  // namespace
}  // namespace stackshot::test
