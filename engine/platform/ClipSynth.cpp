/*
 * Makes a short mono sound effect from nothing but a clip name and a sample rate. Words in the
 * name choose the kind of sound, and a hash of the name shifts its pitch and seeds its noise, so
 * the same name and rate repeat the same clip. Tones and noise bursts are summed as floats in a
 * Synth buffer, then scaled to a common peak and rounded to 16 bits.
 */
#include "engine/platform/ClipSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace engine::platform {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kPeak = 0.8f;  // of full scale: headroom for overlapping one-shots

// The cast to uint8_t makes the hash the same whether plain char is signed or not.
uint32_t Hash(std::string_view s) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// Matches anywhere inside the name, not whole words: "window" contains "win". The name must
// already be in lower case.
bool Has(const std::string& lower, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return lower.find(w) != std::string::npos; });
}

// Deterministic white noise in -1..1.
struct Noise {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits run from 0 to 16777215, so the result goes from -1 to just under 1.
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

// Tone and Burst add to the buffer, so calls layer over each other. Sums may pass 1, as the level
// is set only once the clip is complete.
struct Synth {
    int rate;
    std::vector<float> out;

    explicit Synth(int sampleRate, float seconds) : rate(sampleRate), out(static_cast<size_t>(seconds * sampleRate), 0.0f) {}
    // A few milliseconds of fade-in, so no sound starts with a click.
    static float Attack(float t) { return std::min(t / 0.004f, 1.0f); }
    float T(size_t i) const { return static_cast<float>(i) / static_cast<float>(rate); }

    // A sine from `start` seconds that glides from f0 to f1 and decays with `decay` per second.
    void Tone(float start, float length, float f0, float f1, float decay, float gain) {
        // The phase is summed sample by sample, so the wave stays continuous while the frequency
        // glides; sin(2 * pi * f * t) with a changing f would sweep at the wrong rate.
        float phase = 0;
        for (size_t i = static_cast<size_t>(start * rate); i < out.size(); ++i) {
            const float t = T(i) - start;
            if (t > length) break;
            const float f = f0 + (f1 - f0) * std::min(t / length, 1.0f);
            phase += kTwoPi * f / static_cast<float>(rate);
            out[i] += gain * Attack(t) * std::exp(-decay * t) * std::sin(phase);
        }
    }
    void Burst(float length, float decay, float gain, Noise& noise) {
        for (size_t i = 0; i < out.size() && T(i) < length; ++i)
            out[i] += gain * Attack(T(i)) * std::exp(-decay * T(i)) * noise.Next();
    }
};

}  // namespace

// The first match wins, so the order of the tests matters: "coin_break" is a Ding, not a Thump,
// and "gate_fail" is a Fall, not a Click. A name that matches nothing is a Blip.
ClipSound SoundForName(std::string_view name) {
    std::string lower(name);
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (Has(lower, {"money", "coin"})) return ClipSound::Ding;
    if (Has(lower, {"plank", "brick", "break", "wood"})) return ClipSound::Thump;
    if (Has(lower, {"success", "win", "complete"})) return ClipSound::Chime;
    if (Has(lower, {"fail", "lose"})) return ClipSound::Fall;
    if (Has(lower, {"gate"})) return ClipSound::Click;
    if (Has(lower, {"shoot", "fire", "bullet"})) return ClipSound::Zap;
    return ClipSound::Blip;
}

std::vector<int16_t> SynthesizeClip(std::string_view name, int rate) {
    // Hashes the name as given, case included, so "Coin" and "coin" share a kind of sound but can
    // differ in pitch. The hash gives -6 to 6 steps of 1/24 octave, a factor from about 0.84 to
    // 1.19.
    const uint32_t h = Hash(name);
    // Up to a few semitones up or down, from the name.
    const float tune = std::pow(2.0f, (static_cast<float>(h % 13) - 6.0f) / 24.0f);
    Noise noise{h | 1u};
    std::vector<float> samples;
    switch (SoundForName(name)) {
        case ClipSound::Ding: {
            Synth s(rate, 0.35f);
            s.Tone(0, 0.35f, 1318 * tune, 1318 * tune, 9, 0.5f);
            // Starts 0.06 s in and lasts 0.29 s, ending with the 0.35 s clip.
            s.Tone(0.06f, 0.29f, 1976 * tune, 1976 * tune, 8, 0.45f);
            samples = std::move(s.out);
            break;
        }
        case ClipSound::Thump: {
            Synth s(rate, 0.2f);
            s.Tone(0, 0.2f, 160 * tune, 55 * tune, 18, 0.9f);
            s.Burst(0.05f, 60, 0.35f, noise);
            samples = std::move(s.out);
            break;
        }
        case ClipSound::Chime: {
            Synth s(rate, 0.9f);
            // Notes start 0.1 s apart and last 0.6 s, so they overlap, and the fourth ends at 0.9
            // s, the clip's length.
            const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
            for (int i = 0; i < 4; ++i)
                s.Tone(0.1f * static_cast<float>(i), 0.6f, notes[i] * tune, notes[i] * tune, 4, 0.35f);
            samples = std::move(s.out);
            break;
        }
        case ClipSound::Fall: {
            Synth s(rate, 0.6f);
            s.Tone(0, 0.3f, 440 * tune, 415 * tune, 5, 0.5f);
            // Enters 0.05 s before the first tone ends, so no gap is heard between them.
            s.Tone(0.25f, 0.35f, 330 * tune, 294 * tune, 5, 0.5f);
            samples = std::move(s.out);
            break;
        }
        case ClipSound::Click: {
            Synth s(rate, 0.08f);
            s.Burst(0.012f, 300, 0.6f, noise);
            s.Tone(0, 0.08f, 2200 * tune, 1600 * tune, 45, 0.45f);
            samples = std::move(s.out);
            break;
        }
        case ClipSound::Zap: {
            Synth s(rate, 0.12f);
            s.Tone(0, 0.12f, 1400 * tune, 300 * tune, 20, 0.5f);
            samples = std::move(s.out);
            break;
        }
        case ClipSound::Blip: {
            Synth s(rate, 0.15f);
            s.Tone(0, 0.15f, 660 * tune, 880 * tune, 14, 0.5f);
            samples = std::move(s.out);
            break;
        }
    }
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    // A peak of 0.5 gives a scale of 1.6, and that sample becomes 26214, well inside 16 bits. A
    // silent or empty clip takes 0 instead of dividing by zero.
    const float scale = peak > 0 ? kPeak / peak : 0;
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(samples[i] * scale * 32767.0f));
    return pcm;
}

}  // namespace engine::platform
