/*
 * Keeps a pool of inactive text objects and lends one to each request for the length of a tween.
 * The active flag of a text's object is the only record of whether it is in use: the tween's start
 * sets it and its completion clears it, which returns the text to the pool. In between, each tween
 * update projects the target's world position to the screen again, so the text follows both the
 * target and the camera.
 */
#include "game/ui/UIHudSpawner.h"

#include <memory>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace stackshot {
namespace {
constexpr float kRise = 200;  // screen units
constexpr float kFlightTime = 0.75f;
}  // namespace

void UIHudSpawner::Start() {
    camera = engine::Camera::main();
    if (!textPrefab) return;
    // A negative amount cast to size_t would ask for a huge reservation, so it counts as 0; the
    // loop then makes nothing either.
    scoreTexts.reserve(static_cast<size_t>(poolAmount > 0 ? poolAmount : 0));
    for (int i = 0; i < poolAmount; ++i) {
        engine::GameObject& go = engine::Instantiate(textPrefab, &transform());
        go.SetActive(false);
        // An instance without a Text on its root stays inactive and never joins the pool.
        if (auto* text = go.GetComponent<engine::Text>()) scoreTexts.push_back(text);
    }
}

void UIHudSpawner::SpawnText(engine::Transform& target, engine::Vector3 offset, const std::string& message,
                             engine::Color color) {
    engine::Text* text = nullptr;
    for (auto* candidate : scoreTexts)
        if (!candidate->gameObject().activeSelf()) {
            text = candidate;
            break;
        }
    if (!text) return;
    // Weak references, because the text or the target may be destroyed during the flight. If the
    // target goes, the text stays at its last place until the tween completes.
    engine::Ref<engine::Text> textRef(text);
    engine::Ref<engine::GameObject> targetRef(&target.gameObject());
    // The text is dressed when the tween starts, so two requests in one frame
    // land on the same free text and the later one wins.
    auto rise = std::make_shared<float>(0.0f);
    // The tween writes the height into a shared float that OnUpdate reads, so both callbacks keep
    // it alive. Linear easing puts it at 100 halfway through the flight.
    engine::tween::Value(0, kRise, kFlightTime, [rise](float v) { *rise = v; })
        .SetEase(engine::tween::Ease::Linear)
        .OnStart([textRef, message, color] {
            if (auto* t = textRef.Get()) {
                t->color = color;
                t->text = message;
                t->gameObject().SetActive(true);
            }
        })
        .OnUpdate([this, textRef, targetRef, offset, rise] {
            auto* t = textRef.Get();
            auto* tr = targetRef.Get();
            if (t && tr) Place(*t, tr->transform(), offset, *rise);
        })
        .OnComplete([textRef] {
            if (auto* t = textRef.Get()) t->gameObject().SetActive(false);
        })
        .SetTarget(*text);
}

void UIHudSpawner::Place(engine::Text& text, engine::Transform& target, engine::Vector3 offset, float rise) {
    // Looked up again when there was no main camera at Start; until one exists the text is not
    // moved.
    if (!camera) camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(target.position() + offset);
    auto* rect = text.gameObject().GetComponent<engine::UIRect>();
    auto* canvas = text.gameObject().GetComponentInParent<engine::Canvas>();
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    if (!rect) return;
    // Screen pixels to canvas units, measured from the bottom-left corner.
    rect->anchorMin = rect->anchorMax = {0, 0};
    // The rise is added in pixels before dividing: with scale 2, screen (400, 300) and rise 100
    // the text lands at (200, 200).
    rect->SetAnchoredPosition({screen.x / scale, (screen.y + rise) / scale});
}

}  // namespace stackshot
