/*
 * Runs a template's builder to make a new object tree, throwing if there is none, and can then
 * place the root.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"

namespace engine {

GameObject& Instantiate(const Template& t, Transform* parent) {
    if (!t.build) throw std::logic_error("Instantiate: template '" + t.name + "' has no builder");
    return t.build(parent);
}

GameObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
    // These are world values, set last so they override the builder's own pose.
    GameObject& go = Instantiate(t, parent);
    go.transform().SetPosition(position);
    go.transform().SetRotation(rotation);
    return go;
}

}  // namespace engine
