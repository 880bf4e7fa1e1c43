/*
 * Appends one record for each backend call, all in a single list, so plays and stops keep their
 * relative order until Clear.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

void RecordingAudioBackend::Record(AudioRecord::Kind kind, const AudioPlayback& p) {
    // The names are copied into strings because a playback only holds views, which may not outlive
    // the call.
    records_.push_back({kind, p.voice, std::string(p.clip), std::string(p.source), p.volume, p.pitch, p.muted, p.loop});
}

void RecordingAudioBackend::Stop(AudioVoice voice, std::string_view source) {
    AudioRecord r;
    r.kind = AudioRecord::Kind::Stop;
    r.voice = voice;
    r.source = std::string(source);
    records_.push_back(std::move(r));
}

std::vector<std::string> RecordingAudioBackend::Clips() const {
    std::vector<std::string> out;
    for (const auto& r : records_)
        if (r.kind != AudioRecord::Kind::Stop) out.push_back(r.clip);
    return out;
}

}  // namespace engine
