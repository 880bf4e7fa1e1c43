#pragma once
// Track objects that react to a bullet entering their trigger volume by
// themselves (they count or collect the bullet rather than take damage
// through IDamageable). The bullet calls this on every receiver of the object
// its trigger meets, with its damage value and its own scene object.
namespace engine {
class GameObject;
}

namespace stackshot {

class IBulletReceiver {
public:
    virtual ~IBulletReceiver() = default;
    virtual void OnBulletEntered(float damage, engine::GameObject& bullet) = 0;
};

}  // namespace stackshot
