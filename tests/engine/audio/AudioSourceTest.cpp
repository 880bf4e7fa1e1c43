// What sources send to the backend, and how long they play.
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace stackshot::test {
using namespace engine;
namespace {

using Kind = AudioRecord::Kind;

struct AudioSourceTest : ::testing::Test {
    Runtime rt;
    RecordingAudioBackend* rec = nullptr;
    AudioClip music{"Music", 2};
    AudioClip shot{"Shot", 0.25f};

    void SetUp() override {
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
        // Use hands back the backend that now receives what sources send; the fixture keeps a
        // plain pointer to read its records and does not own it.
        rec = &AudioDevice::Current().Use<RecordingAudioBackend>();
    }
    AudioSource& Source(const char* name, bool playOnAwake = false) {
        // The component is added before playOnAwake and the clip are set, so creating a source
        // plays nothing. Tests start it with a play call or by switching the object off and on.
        auto& s = GameObject::Create(name).AddComponent<AudioSource>();
        s.playOnAwake = playOnAwake;
        s.clip = &music;
        return s;
    }
};

TEST_F(AudioSourceTest, PlayOneShotAndStopReachTheBackendInOrder) {
    AudioSource& gun = Source("Gun");
    gun.volume = 0.5f;
    gun.pitch = 1.5f;
    gun.loop = true;
    gun.Play();
    gun.mute = true;  // read when a clip starts: the one-shot is muted, the loop was not
    gun.PlayOneShot(shot, 0.5f);
    gun.Stop();

    const auto& r = rec->records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, Kind::Play);
    EXPECT_EQ(r[0].clip, "Music");
    EXPECT_EQ(r[0].source, "Gun");
    EXPECT_FLOAT_EQ(r[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(r[0].pitch, 1.5f);
    EXPECT_TRUE(r[0].loop);
    EXPECT_FALSE(r[0].muted);

    EXPECT_EQ(r[1].kind, Kind::OneShot);
    EXPECT_EQ(r[1].clip, "Shot");
    EXPECT_FLOAT_EQ(r[1].volume, 0.25f);  // volume times the one-shot's scale
    // The one-shot is sent as not looping although gun.loop is true.
    EXPECT_FALSE(r[1].loop);
    EXPECT_TRUE(r[1].muted);

    EXPECT_EQ(r[2].kind, Kind::Stop);
    EXPECT_EQ(r[2].source, "Gun");
    EXPECT_NE(r[0].voice, 0u);
    // The one-shot shares its source's voice, and a single Stop record with that voice follows the
    // two.
    EXPECT_EQ(r[1].voice, r[0].voice);
    EXPECT_EQ(r[2].voice, r[0].voice);

    // Each source has its own voice.
    Source("Other").PlayOneShot(shot);
    EXPECT_NE(rec->records().back().voice, r[0].voice);
    // Clips lists what was started; the Stop record adds no entry.
    EXPECT_EQ(rec->Clips(), (std::vector<std::string>{"Music", "Shot", "Shot"}));
}

TEST_F(AudioSourceTest, MutedSourceStillPlays) {
    AudioSource& s = Source("Muted");
    s.mute = true;
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    ASSERT_EQ(rec->records().size(), 1u);
    // Mute travels with the record and does not keep the clip from being sent.
    EXPECT_TRUE(rec->records()[0].muted);
}

TEST_F(AudioSourceTest, PlaysForTheClipLengthOverPitchInUnscaledTime) {
    struct Case {
        float pitch;
        bool loop;
        bool oneShot;
        float timeScale;
        float elapsed;  // of a 2 s clip
        bool playing;
    };
    // Playing time is the clip length over the size of the pitch: 2 s at pitch 2 or -2 ends at 1
    // s, and at 0.5 lasts 4 s, so at 3.5 s it is still playing. A loop outlasts the length, and a
    // time scale of 0 does not hold the end back.
    const Case cases[] = {
        {1, false, false, 1, 1.5f, true},    {1, false, false, 1, 2.0f, false},  {2, false, false, 1, 1.0f, false},
        {0.5f, false, false, 1, 3.5f, true}, {-2, false, false, 1, 1.0f, false}, {1, true, false, 1, 10, true},
        {1, false, true, 1, 1.5f, true},     {1, false, true, 1, 2.0f, false},   {1, false, false, 0, 2.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " loop " << c.loop << " oneShot " << c.oneShot
                                        << " timeScale " << c.timeScale << " elapsed " << c.elapsed);
        AudioSource& s = Source("S");
        s.pitch = c.pitch;
        s.loop = c.loop;
        rt.clock().timeScale = c.timeScale;
        if (c.oneShot) s.PlayOneShot(music);
        else s.Play();
        EXPECT_TRUE(s.isPlaying());
        // Half-second steps add up exactly in a float, so the rows with 2 s elapsed land right on
        // the end after four steps, where the source must no longer be playing.
        for (float t = 0; t < c.elapsed; t += 0.5f) rt.Step(0.5f);
        EXPECT_EQ(s.isPlaying(), c.playing);
        s.Stop();
        EXPECT_FALSE(s.isPlaying());
        // Removed at once so that this row's source is gone when the next row steps the clock.
        GameObject::DestroyImmediate(s.gameObject());
    }
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
    AudioSource& s = Source("Loop", true);
    s.gameObject().SetActive(false);
    EXPECT_TRUE(rec->records().empty());  // nothing played before the clip was set
    // The object was already active once, so this play comes from being enabled again, now with a
    // clip set.
    s.gameObject().SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    ASSERT_EQ(rec->records().size(), 2u);
    EXPECT_EQ(rec->records()[0].kind, Kind::Play);
    EXPECT_EQ(rec->records()[1].kind, Kind::Stop);

    Source("Quiet").gameObject().SetActive(false);  // not playing: nothing to stop
    EXPECT_EQ(rec->records().size(), 2u);
}

TEST_F(AudioSourceTest, WhatCannotPlayIsReportedAndNotSent) {
    LogCapture log;
    AudioSource& s = Source("Off");
    s.gameObject().SetActive(false);
    s.Play();
    s.PlayOneShot(shot);
    // One warning for each of the two calls on an inactive object.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    s.gameObject().SetActive(true);
    s.PlayOneShot(nullptr);
    // Counted before the Play without a clip below, which is checked only for sending nothing and
    // not playing.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    s.clip = nullptr;
    s.Play();
    EXPECT_TRUE(rec->records().empty());
    EXPECT_FALSE(s.isPlaying());
}

}  // namespace
}  // namespace stackshot::test
