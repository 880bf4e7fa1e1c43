/*
 * Places a LookAtCamera object at several positions around a camera, which is never moved after
 * its creation, and checks the rotation that one frame gives the object. The fixture tags the
 * camera as the main one before the cases run. Each case builds its object inactive, sets the
 * behaviour's fields, activates it, steps a frame and destroys it, so no case sees another's
 * object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/behaviours/LookAtCamera.h"
#include "tests/game/behaviours/BehaviourFixture.h"

namespace stackshot::test {
namespace {

using engine::GameObject;
using engine::Vector3;

struct LookAtCameraTest : test::BehaviourFixture {
    LookAtCameraTest() {
        auto& eye = GameObject::Create("Camera");
        eye.SetTag(engine::Camera::kMainTag);
        eye.AddComponent<engine::Camera>();
    }
};

TEST_F(LookAtCameraTest, AimsAlongTheFlaggedComponentsAndClampsInTheFullTurn) {
    // At z = 10 this height is about 1.763, so the line from the camera rises 10 degrees. Upward
    // pitch is negative here, hence 350 as an Euler angle; clamping that to 0..30 gives 30, not 0.
    const float up10 = std::tan(10.0f * 3.14159265f / 180.0f) * 10;  // 10 degrees above the camera's level
    // This yaw matches none of the aimed results, so finding it afterwards shows that the rotation
    // was left alone.
    const Vector3 untouched{0, 123, 0};
    struct Case {
        const char* name;
        Vector3 position;
        bool y;
        bool limit;
        Vector3 expected;
    };
    const Case cases[] = {
        {"flattened: turns about the vertical only", {3, 5, 3}, false, false, {0, 45, 0}},
        {"flattened, straight above: nothing to aim at", {0, 5, 0}, false, false, untouched},
        {"pitch 350 is clamped to the top of 0..30", {0, up10, 10}, true, true, {30, 0, 0}},
        {"unclamped pitch", {0, up10, 10}, true, false, {350, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& go = GameObject::Create("Sign", nullptr, false);
        go.transform().SetPosition(c.position);
        go.transform().SetEulerAngles(untouched);
        auto& look = go.AddComponent<LookAtCamera>();
        look.y = c.y;
        look.limit = c.limit;
        look.limitMin = {0, 0, 0};
        look.limitMax = {30, 360, 360};
        go.SetActive(true);
        Frames(1);
        // The angle between two rotations is compared because one rotation can have several Euler
        // triples, such as 350 and -10.
        const float off = engine::Quaternion::Angle(go.transform().rotation(), engine::Quaternion::Euler(c.expected));
        EXPECT_NEAR(off, 0, 0.05f) << go.transform().eulerAngles().x << " " << go.transform().eulerAngles().y;
        GameObject::Destroy(go);
    }
}

}  // namespace
}  // namespace stackshot::test
