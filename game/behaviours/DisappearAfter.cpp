#include "game/behaviours/DisappearAfter.h"

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace stackshot {

void DisappearAfter::Start() {
    FindParts();
    if (autoRun) Run(delay, shrinkTime, childsHasRigidbody);
}

void DisappearAfter::FindParts() {
    if (partsFound) return;
    partsFound = true;
    body = gameObject().GetComponent<engine::Rigidbody>();
    animation = gameObject().GetComponent<engine::Animation>();
}

void DisappearAfter::Run(float wait, float shrink, bool childBodies) {
    if (running) return;
    FindParts();  // a call before the first frame
    running = static_cast<bool>(engine::seq::StartSequence(*this, Disappear(wait, shrink, childBodies)));
}

engine::seq::Sequence DisappearAfter::Disappear(float wait, float shrink, bool childBodies) {
    co_await engine::seq::WaitForSeconds(wait);
    if (shrink > 0) {
        t = shrink;
        e = 0;
        startScale = transform().localScale();
        partsChanged = true;
        if (body) body->isKinematic = true;
        if (animation) animation->SetEnabled(false);
        if (childBodies) {
            std::vector<engine::Rigidbody*> bodies;
            gameObject().GetComponentsInChildren(bodies);
            for (engine::Rigidbody* b : bodies) b->isKinematic = false;
        }
        while (e < t) {
            transform().SetLocalScale(engine::Vector3::Lerp(startScale, engine::Vector3::Zero(), e / t));
            e += engine::Time::DeltaTime();
            co_await engine::seq::NextFrame();
        }
    }
    gameObject().SetActive(false);  // OnDisable ends the run
}

// However the object goes inactive (our own end, or a pool taking it back
// mid-run), the run ends here, so a later Run works and the body and
// animation are never left switched off.
void DisappearAfter::OnDisable() {
    running = false;
    RestoreParts();
}

void DisappearAfter::RestoreParts() {
    if (!partsChanged) return;
    partsChanged = false;
    if (body) body->isKinematic = false;
    if (animation) animation->SetEnabled(true);
}

}  // namespace stackshot
