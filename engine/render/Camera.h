#pragma once
// A camera: its object's pose is the eye, looking along the object's forward (+z).
// The main camera is the first active, enabled camera tagged "MainCamera", in
// hierarchy order, scene by scene. The runtime keeps its active, enabled cameras
// as they enable and disable, so the lookup walks the scenes only when several
// of them carry the tag.
// Its aspect (width over height of the view) follows the screen's unless it is
// given one; the renderer and the screen conversions below use the same aspect,
// so a camera given another shape than the screen's draws stretched.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Matrix4.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor = Color::FromRgb(0x314d79);
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height, orthographic only

    // The current runtime's main camera, or null.
    static Camera* main();

    // The given aspect, or else the screen's.
    float aspect() const;
    bool hasOwnAspect() const { return ownAspect_ > 0; }
    // Gives the camera its own aspect until ResetAspect(). Only a positive, finite
    // width over height is taken; anything else is refused (false) and changes nothing.
    bool SetAspect(float widthOverHeight);
    void ResetAspect() { ownAspect_ = 0; }

    void OnEnable() final;
    void OnDisable() final;

    Matrix4 worldToCameraMatrix() const;
    Matrix4 projectionMatrix() const { return projectionMatrix(aspect()); }
    Matrix4 projectionMatrix(float aspect) const;
    // Pixels from the screen's bottom-left (Screen's size); z is the distance in
    // front of the camera (negative: behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The inverse: the world point `screen.z` in front of the camera under the
    // pixel (screen.x, screen.y), counted from the bottom-left.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

private:
    float ownAspect_ = 0;  // 0: the screen's
};

}  // namespace engine
