#pragma once
// Object templates (prefabs). Templates are code: a template builds a fresh
// object tree under the given parent (or as a root of the active scene) and
// returns its root. Instantiating calls the builder.
#include <functional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;
class Transform;

struct Template {
    std::string name;
    std::function<GameObject&(Transform* parent)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
GameObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace engine
