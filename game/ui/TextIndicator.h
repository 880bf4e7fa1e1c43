#pragma once
// The floating stat text over the tower ("+2.5 RATE"). Each change pops the
// text and restarts its countdown, so a run of changes keeps it up; it shrinks
// away showTime seconds after the last one.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/RegisteredInstance.h"

namespace engine {
class TextMesh;
}

namespace stackshot {

class PlayerStats;

class TextIndicator : public engine::Component {
public:
    // The scene's indicator, set when it initialises; empty once it is destroyed.
    static TextIndicator* Instance() { return RegisteredInstance<TextIndicator>::Get(); }

    float showTime = 0.5f;         // seconds the text stays up after the last Play
    float scaleMultiplier = 1.1f;  // overshoot of the pop
    engine::TextMesh* textMesh = nullptr;
    bool show = false;  // master switch: while off, Play does nothing

    bool Countdown() const { return countdown; }
    float Timer() const { return timer; }

    // Shows the sign, the value with digitsAfterPoint decimals (none for whole
    // numbers), a blank and the word: "+3 RANGE", "-5 RANGE".
    void Play(float value, std::string_view text, int digitsAfterPoint);

    void Awake() override { RegisteredInstance<TextIndicator>::Set(this); }
    void Start() override;
    void Update() override;

private:
    // Room for the longest text: a sign, a value with its decimals and a word.
    static constexpr size_t kTextRoom = 48;

    void Hide();
    void KillTweens();

    bool countdown = false;
    float timer = 0;
    engine::tween::Tween scaleUp, scaleDown;  // the pop (up, then back to 1) and the hide
};

// Shows every change of `stats` on the scene's indicator (found at each change),
// one decimal at most; with no indicator, an error line says so.
void ShowStatChanges(PlayerStats& stats);

}  // namespace stackshot
