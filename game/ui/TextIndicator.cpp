#include "game/ui/TextIndicator.h"

#include <string>

#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "game/core/Utils.h"
#include "game/progression/PlayerStats.h"

namespace stackshot {
namespace {
constexpr float kTweenTime = 0.25f;
}  // namespace

void TextIndicator::Play(float value, std::string_view text, int digitsAfterPoint) {
    if (!show) return;
    if (textMesh) {
        // Written into the text's own buffer, whose room Start made: a string
        // of a few words may not fit inside a string object on every platform.
        std::string& label = textMesh->text;
        label.clear();
        if (value >= 0) label += '+';
        label += Utils::LimitedFloatWithDot(value, digitsAfterPoint, true);
        label += ' ';
        label += text;

        KillTweens();
        engine::Transform& t = textMesh->transform();
        // The way back to 1 is kept in the pop's handle, so that a new change or
        // the hide stops it too instead of fighting it.
        scaleUp = engine::tween::Scale(t, scaleMultiplier, kTweenTime).OnComplete([this] {
            if (textMesh) scaleUp = engine::tween::Scale(textMesh->transform(), 1.0f, kTweenTime);
        });
    }
    countdown = true;
    timer = 0;
}

void TextIndicator::Start() {
    if (textMesh) textMesh->text.reserve(kTextRoom);
}

void TextIndicator::Update() {
    if (!countdown) return;
    timer += engine::Time::DeltaTime();
    if (timer > showTime) Hide();
}

void TextIndicator::Hide() {
    countdown = false;
    timer = 0;
    KillTweens();
    if (textMesh) scaleDown = engine::tween::Scale(textMesh->transform(), 0.0f, kTweenTime);
}

void TextIndicator::KillTweens() {
    scaleUp.Kill();
    scaleDown.Kill();
}

void ShowStatChanges(PlayerStats& stats) {
    stats.onChange = [](float amount, const char* word) {
        if (auto* indicator = TextIndicator::Instance()) indicator->Play(amount, word, 1);
        else engine::Log::Error("PlayerStats: no TextIndicator to show a change");
    };
}

}  // namespace stackshot
