#pragma once
// A soft round shadow on the ground under its object: what makes a figure seem
// to stand on the track rather than float over it. It lies flat at
// `groundHeight` under the object's position and fades as the object rises, so
// a stickman high in a tower or a coin in the air casts nothing. It does not
// follow the ground's shape (the track is flat) and falls on nothing else.
#include "engine/scene/Component.h"

namespace engine {

class BlobShadow : public Component {
public:
    float radius = 0.6f;      // world units at the object's scale 1
    float darkness = 0.45f;   // opacity at the centre with the object on the ground
    float groundHeight = 0;   // world y of the ground
    float fadeHeight = 1.0f;  // height above the ground where it has faded out
};

}  // namespace engine
