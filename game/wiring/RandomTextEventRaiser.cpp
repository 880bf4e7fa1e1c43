/*
 * Act writes the labels first and retires the component last, so an empty list is logged as an
 * error and still uses up a one-time raise.
 */
#include "game/wiring/RandomTextEventRaiser.h"

#include "engine/base/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/wiring/FrameworkRandom.h"

namespace stackshot::framework {

void RandomTextEventRaiser::Act() {
    if (randomTexts.empty()) {
        engine::Log::Error("RandomTextEventRaiser on " + gameObject().name() + ": no texts to choose from");
    } else {
        // The branch above keeps RandomIndex from being asked for an index out of 0.
        const std::string& chosen = randomTexts[RandomIndex(static_cast<int>(randomTexts.size()))];
        if (richText) richText->text = chosen;
        if (text) text->text = chosen;
    }
    if (raiseOnce) {
        StopListening();
        engine::GameObject::Destroy(gameObject());
    }
}

}  // namespace stackshot::framework
