// The frame-rate display's text over its averaging interval, in unscaled time.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/services/FPSDisplay.h"

namespace stackshot::test {
namespace {

// The text changes only when an interval is complete: 30 frames of 1/60 s fill half a second and
// give 1000 / 60 = 16.67 ms, while after 29 the starting zeros still stand.
TEST(ServicesFPSDisplay, ShowsTheAverageOfTheLastFinishedInterval) {
    struct Case {
        const char* name;
        float interval, frameTime;
        int frames;
        float timeScale;
        std::string text;
    };
    const Case cases[] = {
        {"half a second at 60 fps", 0.5f, 1.0f / 60.0f, 30, 1, "FPS: 60 (16.67 ms)"},
        {"one frame short of the interval", 0.5f, 1.0f / 60.0f, 29, 1, "FPS: 0 (0 ms)"},
        {"paused game, same frame rate", 0.5f, 1.0f / 60.0f, 30, 0, "FPS: 60 (16.67 ms)"},
        {"a second at 24 fps", 1.0f, 1.0f / 24.0f, 24, 1, "FPS: 24 (41.67 ms)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime rt;
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
        // Scale 0 stops game time, so the paused case passes only if the display counts unscaled
        // time.
        engine::Time::SetTimeScale(c.timeScale);
        auto& go = engine::GameObject::Create("FPS", nullptr, false);
        auto& display = go.AddComponent<FPSDisplay>();
        // Set while the object is inactive, so the interval is known before the display starts.
        display.updateInterval = c.interval;
        go.SetActive(true);
        // Nothing here adds a Text, so the display has to make its own once active.
        auto* label = go.GetComponentInChildren<engine::Text>();
        ASSERT_NE(label, nullptr);
        for (int i = 0; i < c.frames; ++i) rt.Step(c.frameTime);
        EXPECT_EQ(label->text, c.text);
        // The scale is global and would otherwise reach the next case.
        engine::Time::SetTimeScale(1);
    }
}

}  // namespace
}  // namespace stackshot::test
