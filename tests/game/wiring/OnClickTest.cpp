// Clicks reach the object whose collider is first under the pointer, as seen by
// the main camera.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/wiring/OnClick.h"

namespace stackshot::test {
using namespace stackshot::framework;
namespace {

// Presses and releases the pointer at chosen screen points and checks which boxes record a click.
// Two listening boxes stand 20 units in front of the camera, and a third without a listener is
// moved in and out of the line of sight. Each case runs a frame after the move, after the press
// and after the release, so each change is processed before the next.
TEST(FrameworkOnClick, ThePressedObjectHearsItsClickAndNothingElseDoes) {
    engine::Runtime rt;
    rt.scenes().SetBuildList({"Main"});
    rt.scenes().LoadScene("Main");
    auto& input = rt.Service<engine::Input>();
    std::vector<std::string> clicked;
    auto box = [&](const std::string& name, engine::Vector3 at, bool listens) -> engine::GameObject& {
        auto& go = engine::GameObject::Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
        if (listens) go.AddComponent<OnClick>().onClicked.AddListener([&clicked, name] { clicked.push_back(name); });
        return go;
    };
    auto& eye = engine::GameObject::Create("Camera");
    eye.SetTag(engine::Camera::kMainTag);
    eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({0, 1, -10});
    box("Ahead", {0, 1, 10}, true);
    // Right of the view's centre: 0.9 of the half width at 20 units ahead.
    const float halfWidth = std::tan(30.0f * 3.14159265f / 180.0f) * 20 * engine::Screen::width() / engine::Screen::height();
    // 0.9 of the half width right of the centre is 0.5 + 0.9 / 2 = 0.95 of the screen width, the
    // point the "right" case presses.
    box("Right", {0.9f * halfWidth, 1, 10}, true);
    auto& cover = box("Cover", {0, 1, -100}, false);
    rt.Step(1.0f / 60.0f);

    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    struct Case {
        const char* name;
        engine::Vector2 press;
        bool covered;
        std::vector<std::string> expected;
    };
    // The top press is 0.96 of the half height above the centre, about 11 units at the boxes'
    // distance, far over their 1 unit half size.
    const std::vector<Case> cases = {
        {"centre", {w / 2, h / 2}, false, {"Ahead"}},
        {"right", {w * 0.95f, h / 2}, false, {"Right"}},
        {"top: nothing there", {w / 2, h * 0.98f}, false, {}},
        {"centre behind a cover", {w / 2, h / 2}, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicked.clear();
        // The camera is at z = -10, so -100 puts the cover behind it and 0 puts it between the
        // camera and "Ahead".
        cover.transform().SetPosition({0, 1, c.covered ? 0.0f : -100.0f});
        rt.Step(1.0f / 60.0f);
        input.PointerDown(c.press);
        rt.Step(1.0f / 60.0f);
        input.PointerUp();
        rt.Step(1.0f / 60.0f);
        EXPECT_EQ(clicked, c.expected);
    }
}

}  // namespace
}  // namespace stackshot::test
