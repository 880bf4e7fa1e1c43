/*
 * Equips a jar's piece for breaking and then plays its two reactions to damage. Init records the
 * resting scale and the launch direction that the other two methods rely on, so it must come
 * first. DamageEffect can run many times while the piece is attached. Break detaches the piece,
 * hands it to physics, drops it from the jar's list and sends it to the band.
 */
#include "game/track/AmphoraPiece.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/Tuning.h"
#include "game/finish/BandObject.h"
#include "game/track/Amphora.h"
#include "game/track/AmphoraParent.h"
#include "game/core/Utils.h"

namespace stackshot {

void AmphoraPiece::Init(Amphora& jar) {
    amphora = &jar;
    engine::GameObject& go = gameObject();
    // The body doubles as the mark that the parts were added, so a repeated Init adds no second
    // set.
    if (!rb) {
        rb = &go.AddComponent<engine::Rigidbody>();
        bandObject = &go.AddComponent<BandObject>();
        // The collider stands for the drawn mesh, so the body rests on its real bottom.
        col = &go.AddComponent<engine::MeshCollider>();
        if (auto* mesh = go.GetComponent<engine::MeshRenderer>()) {
            col->SetSize(mesh->meshScale);
            col->SetCenter(mesh->meshOffset);
        }
    }
    rb->isKinematic = true;
    go.SetLayer(kLayer);
    originalScale = transform().localScale();
    const engine::Vector3 stack = jar.Parent() ? jar.Parent()->transform().position() : jar.transform().position();
    explosionDirection = Utils::Direction(stack, transform().position(), false, true);
}

void AmphoraPiece::Break() {
    punchTween.Kill(true);
    // Leaves the hierarchy because the stack's OnDead switches off its whole object, and a piece
    // still below it would vanish too.
    transform().SetParent(nullptr, true);
    if (rb) {
        rb->isKinematic = false;
        rb->AddForce(explosionDirection * (amphora && amphora->Parent() ? amphora->Parent()->BreakForce() : 0.0f));
    }
    if (amphora) amphora->RemovePiece(*this);
    if (bandObject) bandObject->JumpToBand(0, Tuning().AmphoraPieceCollectDelay);
}

void AmphoraPiece::DamageEffect() {
    punchTween.Kill(true);
    engine::Transform& t = transform();
    // Scales from originalScale, so quick hits do not add up. A piece of scale 1 goes from 0.9 to
    // 0.7 and back.
    t.SetLocalScale(originalScale * kDamagedScale);
    punchTween =
        engine::tween::Scale(t, originalScale * kSquashedScale, kSquashSeconds).SetLoops(2, engine::tween::LoopType::Yoyo);
}

}  // namespace stackshot
