/*
 * Keeps a list of clips and one play position: an index into that list, -1 when nothing plays, and
 * the seconds played so far. Play and Stop set the index, Advance adds time and ends Once clips,
 * and normalizedTime and samplePosition work out their fractions from the seconds on demand.
 * AddClip refuses bad lengths, so the divisions by length need no check of their own.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void Animation::AddClip(std::string name, float length, WrapMode wrapMode) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(length > 0) || !std::isfinite(length))
        throw std::invalid_argument("animation clip \"" + name + "\": length must be a positive number of seconds");
    // Has to copy the name before the moves below empty it.
    if (clip.empty()) clip = name;
    for (AnimationClip& c : clips_)
        if (c.name == name) {
            // Replacing in place keeps the index valid, so a clip that is playing carries on with
            // the new length and wrap mode.
            c = {std::move(name), length, wrapMode};
            return;
        }
    clips_.push_back({std::move(name), length, wrapMode});
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const AnimationClip& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    const AnimationClip* c = GetClip(name);
    if (!c) {
        if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
            warned_.emplace_back(name);
            Log::Warning("Animation on \"" + gameObject().name() + "\": no clip \"" + std::string(name) + "\"");
        }
        return false;
    }
    const int index = static_cast<int>(c - clips_.data());
    if (playing_ != index) time_ = 0;
    playing_ = index;
    finished_ = false;
    return true;
}

void Animation::Stop() {
    playing_ = -1;
    time_ = 0;
    finished_ = false;
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ >= 0 && clips_[playing_].name == name; }

float Animation::normalizedTime() const {
    return playing_ >= 0 ? static_cast<float>(time_ / clips_[playing_].length) : 0.0f;
}

float Animation::samplePosition() const {
    if (playing_ < 0) return 0;
    const double t = time_ / clips_[playing_].length;
    switch (clips_[playing_].wrapMode) {
        // With a length of 2, 5 seconds give t = 2.5 and a position of 0.5.
        case WrapMode::Loop: return static_cast<float>(t - std::floor(t));
        case WrapMode::PingPong: {
            // One round trip is 2 lengths: t = 1.25 is on the way back, at 0.75.
            const double phase = std::fmod(t, 2.0);
            return static_cast<float>(phase <= 1 ? phase : 2 - phase);
        }
        case WrapMode::Once:
        case WrapMode::ClampForever: return static_cast<float>(std::min(t, 1.0));
    }
    return 0;
}

void Animation::Advance(float deltaTime) {
    if (playing_ < 0) return;
    const AnimationClip& c = clips_[playing_];
    time_ = std::max(0.0, time_ + static_cast<double>(deltaTime) * speed);
    if (c.wrapMode == WrapMode::ClampForever) time_ = std::min(time_, static_cast<double>(c.length));
    if (c.wrapMode != WrapMode::Once || time_ < c.length) return;
    // Stop clears finished_, so the flag is set after it. Both come before the event, so a handler
    // that calls Play keeps its new play.
    Stop();
    finished_ = true;
    Guarded("Animation.onFinished", [this] { onFinished.Invoke(); });
}

void Animation::Start() {
    if (playAutomatically && !isPlaying() && !clip.empty()) Play(clip);
}

void Animation::Update() { Advance(Time::DeltaTime()); }

}  // namespace engine
