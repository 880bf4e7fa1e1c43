#pragma once
// Which hardware source plays what: a fixed number of slots, each holding one
// sound of one voice (an AudioSource). A voice's own clip keeps one slot that
// each Play reuses; its one-shots take further slots and overlap. When every
// slot still sounds, the oldest one-shot is cut first, then the oldest clip.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::platform {

class VoiceTable {
public:
    explicit VoiceTable(int slots) : slots_(static_cast<size_t>(slots)) {}

    // `sounding(slot)`: whether the slot's sound is still playing.
    template <class Sounding>
    int ForPlay(AudioVoice voice, Sounding&& sounding) {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].voice == voice && slots_[i].own) return Take(i, voice, true);
        return Take(Pick(sounding), voice, true);
    }
    template <class Sounding>
    int ForOneShot(AudioVoice voice, Sounding&& sounding) {
        return Take(Pick(sounding), voice, false);
    }
    // Frees every slot of the voice, calling stop(slot) for each.
    template <class Stop>
    void Release(AudioVoice voice, Stop&& stop) {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].voice == voice) {
                slots_[i] = {};
                stop(static_cast<int>(i));
            }
    }
    int size() const { return static_cast<int>(slots_.size()); }

private:
    struct Slot {
        AudioVoice voice = 0;  // 0: free
        bool own = false;      // the voice's own clip, not a one-shot
        uint64_t started = 0;
    };
    template <class Sounding>
    size_t Pick(Sounding& sounding) {
        size_t best = 0;
        bool bestOwn = true;
        uint64_t bestStarted = UINT64_MAX;
        for (size_t i = 0; i < slots_.size(); ++i) {
            const Slot& s = slots_[i];
            if (s.voice == 0 || !sounding(static_cast<int>(i))) return i;
            // Prefer one-shots, then the oldest.
            if ((bestOwn && !s.own) || (bestOwn == s.own && s.started < bestStarted)) {
                best = i;
                bestOwn = s.own;
                bestStarted = s.started;
            }
        }
        return best;
    }
    int Take(size_t i, AudioVoice voice, bool own) {
        slots_[i] = {voice, own, ++clock_};
        return static_cast<int>(i);
    }

    std::vector<Slot> slots_;
    uint64_t clock_ = 0;
};

}  // namespace engine::platform
