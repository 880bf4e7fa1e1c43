// The aspect setter gives a camera the variable's aspect when its object
// initialises: the camera on its own object by default, or the one it names.
#include <gtest/gtest.h>

#include <functional>

#include "engine/channels/Variable.h"
#include "engine/runtime/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/wiring/CameraAspectSetter.h"

namespace stackshot::test {
using namespace stackshot::framework;
namespace {

using engine::Camera;
using engine::GameObject;

// Gives each test a runtime with a loaded scene for its objects, a fresh log to count errors in,
// and a 720 x 1280 screen. That size makes a camera's untouched aspect 720 / 1280 = 0.5625, the
// value that shows the setter did nothing.
struct FrameworkCameraAspect : ::testing::Test {
    engine::Runtime rt;
    engine::LogCapture log;
    engine::FloatVariable aspect;
    FrameworkCameraAspect() {
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
        engine::Screen::SetSize(720, 1280);
    }
};

TEST_F(FrameworkCameraAspect, TheCameraTakesTheVariablesAspectWhenTheObjectInitialises) {
    struct Case {
        const char* name;
        float value;
        bool sameObject;  // the camera on the setter's object, else one it names
        float expected;
        int errors;
    };
    const Case cases[] = {
        {"camera on the same object", 1.5f, true, 1.5f, 0},
        {"camera named by the setter", 0.75f, false, 0.75f, 0},
        {"zero: the screen's aspect stays", 0, true, 0.5625f, 1},
        {"negative: the screen's aspect stays", -2, false, 0.5625f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case expects its own number of errors, so the earlier ones must go.
        log.Clear();
        aspect.SetInitialValue(c.value);
        // Inactive at first, so that the camera and the variable can be wired up before activation
        // initialises the setter.
        auto& go = GameObject::Create("Setter", nullptr, false);
        // In the named case the setter's own object has no camera, so only the reference can lead
        // it to this one.
        Camera& camera = c.sameObject ? go.AddComponent<Camera>() : GameObject::Create("Eye").AddComponent<Camera>();
        auto& setter = go.AddComponent<CameraAspectSetter>();
        setter.aspect = &aspect;
        if (!c.sameObject) setter.camera = &camera;
        EXPECT_FLOAT_EQ(camera.aspect(), 0.5625f) << "nothing before the object initialises";
        go.SetActive(true);
        EXPECT_FLOAT_EQ(camera.aspect(), c.expected);
        // A zero or negative aspect is refused with a single error and leaves the camera as it
        // was.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
}

TEST_F(FrameworkCameraAspect, TheAspectIsSetOnceAndAMissingPartIsAnError) {
    aspect.SetInitialValue(2);
    auto& go = GameObject::Create("Setter", nullptr, false);
    auto& camera = go.AddComponent<Camera>();
    go.AddComponent<CameraAspectSetter>().aspect = &aspect;
    go.SetActive(true);
    aspect.SetValue(3);
    // A step after the change gives the setter a chance to copy the 3; the camera must keep the 2
    // it got at the start.
    rt.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 2);

    auto& alone = GameObject::Create("NoCamera", nullptr, false);
    alone.AddComponent<CameraAspectSetter>().aspect = &aspect;
    alone.SetActive(true);
    // The log is not cleared in this test, so the count of one also shows that the first setter,
    // which had its camera, reported nothing.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace stackshot::test
