/*
 * Shows and hides one body, looking up its weapon and ragdoll again on each activation, and sets
 * the holder point from a name search.
 */
#include "game/stickmen/StickmanBody.h"

#include "engine/scene/GameObject.h"
#include "game/stickmen/Weapon.h"
#include "game/behaviours/RagdollHandler.h"

namespace stackshot {

void StickmanBody::Init() {
    weapon = gameObject().GetComponentInChildren<stackshot::Weapon>(true);
    ragdollHandler = gameObject().GetComponent<stackshot::RagdollHandler>();
}

void StickmanBody::Activate() {
    Init();
    gameObject().SetActive(true);
}

void StickmanBody::Deactivate() { gameObject().SetActive(false); }

void StickmanBody::FindTransform(std::string_view transformName) {
    // Depth first, the body itself first: the editor's hierarchy order.
    auto search = [&](auto& self, engine::Transform& t) -> engine::Transform* {
        if (t.gameObject().name() == transformName) return &t;
        for (auto* child : t.children())
            if (auto* found = self(self, *child)) return found;
        return nullptr;
    };
    // The first match wins where names repeat; with no match, holder becomes null, even if it was
    // set before.
    holder = search(search, transform());
}

}  // namespace stackshot
