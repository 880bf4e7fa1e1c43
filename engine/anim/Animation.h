#pragma once
// A simple clip player for props (a spinning coin, a gate's hit shake): named
// clips, one playing at a time, advanced in Update by Time::DeltaTime() x speed.
// Characters use the Animator and its controller instead.
//
// What happens when the time passes a clip's end, by wrap mode:
//   Once          it stops, the time goes back to 0 and the play counts as finished
//   Loop          it starts over
//   PingPong      it plays back and forth
//   ClampForever  it holds the last frame and keeps playing
// Play on the clip already playing keeps its time; Rewind restarts it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    WrapMode wrapMode = WrapMode::Once;
};

class Animation : public Component {
public:
    std::string clip;               // what Play() and playAutomatically play: the first clip added unless set
    bool playAutomatically = true;  // play `clip` on the first frame, unless something is playing by then
    float speed = 1;                // at least 0
    Event<> onFinished;             // a Once clip reached its end

    // Replaces a clip of the same name. Throws std::invalid_argument for a length that is not positive.
    void AddClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);
    const AnimationClip* GetClip(std::string_view name) const;
    int clipCount() const { return static_cast<int>(clips_.size()); }

    bool Play() { return Play(clip); }
    bool Play(std::string_view name);  // false, with one warning per name, when there is no such clip
    void Stop();                       // and rewinds
    void Rewind() { time_ = 0; }

    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;
    // The last Play ran a Once clip to its end; cleared by the next Play or Stop.
    bool finished() const { return finished_; }
    float time() const { return static_cast<float>(time_); }  // seconds into the play, loops included
    float normalizedTime() const;                             // time / length: the whole part counts loops (0 when stopped)
    float samplePosition() const;  // where in the clip to pose, 0..1 (PingPong coming back; 0 when stopped)

    // One frame of `deltaTime` seconds (before `speed`), as Update does with Time::DeltaTime().
    void Advance(float deltaTime);

    void Start() override;
    void Update() override;

private:
    std::vector<AnimationClip> clips_;
    int playing_ = -1;
    double time_ = 0;
    bool finished_ = false;
    std::vector<std::string> warned_;
};

}  // namespace engine
