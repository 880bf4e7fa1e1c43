#pragma once
// One of a bullet's looks, one per weapon kind. Shown with a short scale-up;
// hidden by hiding the mesh and letting its particles (trails) fade out.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace stackshot {

class BulletModel : public engine::Component {
public:
    engine::GameObject* model = nullptr;  // the visible mesh
    bool curveShot = false;               // flies a raised arc; otherwise flat
    bool lookDirection = false;           // kept for the editor's sake

    bool CurveShot() const { return curveShot; }

    void Activate();
    // Hides the mesh; trails stop emitting and their live particles fade.
    void Deactivate();
    void Disappear();
    // Looks its particle systems up once (the bullet does it when the pool builds
    // it, so that no shot pays for the lookup).
    void Init();

private:
    std::vector<engine::ParticleSystem*> particles;
    bool initialized = false;
    engine::tween::Tween scaleTween;
};

}  // namespace stackshot
