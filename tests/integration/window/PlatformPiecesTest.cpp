// The window's pieces that need no display: where a mouse press lands on the
// screen, which hardware slot plays which sound, and the sounds made from names.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/platform/ClipSynth.h"
#include "engine/platform/PointerMapping.h"
#include "engine/platform/VoiceTable.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::platform;
namespace {

TEST(WindowPointer, CursorMapsToScreenPixelsFromTheBottomLeft) {
    struct Case {
        Vector2 cursor, window, framebuffer, expected;
    };
    const Case cases[] = {
        {{0, 0}, {720, 1280}, {720, 1280}, {0, 1280}},      // top-left corner
        {{100, 1280}, {720, 1280}, {720, 1280}, {100, 0}},  // bottom edge
        {{360, 320}, {360, 640}, {720, 1280}, {720, 640}},  // a high-density display doubles
    };
    for (const Case& c : cases) {
        const Vector2 p = WindowToScreenPixels(c.cursor, c.window, c.framebuffer);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }
}

struct Voices : ::testing::Test {
    VoiceTable table{3};
    std::set<int> sounding{0, 1, 2};  // which slots still play
    bool Sounds(int slot) const { return sounding.count(slot) > 0; }
    int Play(AudioVoice v) {
        return table.ForPlay(v, [this](int s) { return Sounds(s); });
    }
    int Shot(AudioVoice v) {
        return table.ForOneShot(v, [this](int s) { return Sounds(s); });
    }
};

TEST_F(Voices, AClipReplacesItselfOneShotsLayerAndStopEndsThemAll) {
    const int own = Play(1);
    EXPECT_EQ(Play(1), own);
    const int shot = Shot(1);
    EXPECT_NE(shot, own);
    std::vector<int> stopped;
    table.Release(1, [&](int s) { stopped.push_back(s); });
    EXPECT_EQ(stopped.size(), 2u);
    // Everything is free again: a new voice gets the first slot.
    EXPECT_EQ(Play(2), 0);
}

TEST_F(Voices, WhenEverySlotSoundsTheOldestOneShotIsCutFirst) {
    const int music = Play(1);
    const int first = Shot(2);
    const int second = Shot(2);
    const int third = Shot(3);  // all three busy: the oldest one-shot goes
    EXPECT_EQ(third, first);
    EXPECT_NE(third, music);
    // A slot whose sound has ended is reused before anything is cut.
    sounding.erase(second);
    EXPECT_EQ(Shot(3), second);
}

TEST(ClipSynth, NamesPickTheirSoundAndEveryNameSoundsItsOwn) {
    const struct {
        const char* name;
        ClipSound sound;
    } kinds[] = {{"sfx_money", ClipSound::Ding},  {"sfx_gate_plank", ClipSound::Thump},
                 {"GateBrick", ClipSound::Thump}, {"sfx_break_object", ClipSound::Thump},
                 {"Success", ClipSound::Chime},   {"sfx_gate_enter", ClipSound::Click},
                 {"GateHit", ClipSound::Click},   {"Shoot", ClipSound::Zap},
                 {"Whoosh", ClipSound::Blip}};
    for (const auto& k : kinds) EXPECT_EQ(SoundForName(k.name), k.sound) << k.name;

    const int rate = 22050;
    const auto enter = SynthesizeClip("sfx_gate_enter", rate);
    EXPECT_EQ(enter, SynthesizeClip("sfx_gate_enter", rate));  // the same name, the same samples
    EXPECT_NE(enter, SynthesizeClip("sfx_gate_hit", rate));    // a kind's names still differ
    for (const auto& k : kinds) {
        const auto pcm = SynthesizeClip(k.name, rate);
        SCOPED_TRACE(k.name);
        ASSERT_FALSE(pcm.empty());
        EXPECT_LT(pcm.size(), static_cast<size_t>(rate));  // short: under a second
        int peak = 0;
        for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 20000);                  // loud enough to hear ...
        EXPECT_LT(peak, 32767);                  // ... with headroom for overlapping one-shots
        EXPECT_LT(std::abs(pcm.front()), 2000);  // no click as it starts
    }
}

}  // namespace
}  // namespace stackshot::test
