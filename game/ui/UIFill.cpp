/*
 * Moves a displayed value towards a target progress frame by frame. Update picks the target from
 * the player's stats, Step moves the value, and Apply writes it to the components that Start
 * found.
 */
#include "game/ui/UIFill.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/progression/PlayerStats.h"

namespace stackshot {
namespace {
constexpr float kFullSpeedGap = 0.1f;  // from this gap on the bar moves at twice its speed
}  // namespace

void UIFill::Start() {
    fill = gameObject().GetComponent<engine::Image>();
    slider = gameObject().GetComponent<engine::Slider>();
    mesh = gameObject().GetComponent<engine::MeshRenderer>();
}

void UIFill::Update() {
    // Without player stats the last target stays in force.
    float target = percent;
    if (const PlayerStats* stats = PlayerStats::Instance()) {
        if (fillType == FillTypes::Evolution) target = stats->EvolutionPercent();
        else if (fillType == FillTypes::Capasity) target = stats->CapacityPercent();
    }
    Step(target, engine::Time::DeltaTime());
}

void UIFill::Step(float target, float dt) {
    percent = target;
    const float gap = std::fabs(percent - value);
    // With speed 1, a gap of 0.05 gives 1 + 1 * 0.5 = 1.5 per second, and a gap of 0.3 is capped
    // at 2.
    newSpeed = speed + (2 * speed - speed) * std::min(gap / kFullSpeedGap, 1.0f);
    const float step = dt * newSpeed;
    // A step that would reach or pass the target lands on it, so the bar does not swing back and
    // forth around it.
    if (gap <= step) value = percent;
    else value += percent > value ? step : -step;
    Apply();
}

void UIFill::Apply() {
    if (fill) fill->SetFillAmount(value);
    if (slider) slider->SetValue(value);
    if (mesh) {
        engine::Transform& t = mesh->transform();
        auto s = t.localScale();
        t.SetLocalScale({s.x, s.y, value});
    }
}

}  // namespace stackshot
