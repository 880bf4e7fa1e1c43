/*
 * Start finds the material once and Update advances its texture offset by frame time; without a
 * renderer, mat stays null and nothing moves.
 */
#include "game/behaviours/TextureMover.h"

#include "engine/renderdata/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace stackshot {

void TextureMover::Start() {
    if (!rndr) rndr = gameObject().GetComponent<engine::MeshRenderer>();
    if (rndr) mat = &rndr->material();
}

void TextureMover::Update() {
    if (mat) mat->mainTextureOffset += movement * engine::Time::DeltaTime();
}

}  // namespace stackshot
