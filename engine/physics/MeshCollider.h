#pragma once
// A mesh collider stands for its mesh's bounds: a box given by `center` and `size`
// in the object's local space. There is no mesh geometry in the runtime, so the
// box is all physics knows of it (and a lookup for a BoxCollider finds it too).
#include "engine/physics/BoxCollider.h"

namespace engine {

class MeshCollider : public BoxCollider {};

}  // namespace engine
