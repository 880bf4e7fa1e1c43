/*
 * Checks the sound, haptic and jingle components against recording backends, so that each request
 * can be read back as data. The fixture's scene holds the bus and both managers, and loading it
 * again stands for a restart of the game while the preferences stay. The sound switch is written
 * on a toggle and read back when LevelLoaded is raised, whereas the haptic switch is looked up at
 * the request itself. PlaySound keeps a switch of its own under another key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticBackend.h"
#include "engine/base/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/PlaySound.h"

namespace stackshot::test {
namespace {

using engine::AudioRecord;
using engine::GameObject;
using engine::HapticKind;

// The main scene's feedback managers on a bus, with prefs that outlive a reload.
struct FeedbackManagersTest : ::testing::Test {
    // Declared before the runtime and therefore destroyed after it.
    engine::MemoryPrefsStore prefs;
    engine::Runtime rt;
    engine::RecordingAudioBackend* sound = nullptr;
    engine::RecordingHapticBackend* haptics = nullptr;
    engine::AudioClip win{"win", 1}, coin{"coin", 0.3f}, otherCoin{"other-coin", 0.3f};
    // The scene builder sets these pointers anew at each load. After Relaunch the old components
    // are gone, so go through these members and keep no copies.
    EventManager* bus = nullptr;
    AudioManager* audio = nullptr;
    HapticManager* haptic = nullptr;
    bool editorMute = false;

    void SetUp() override {
        // The store has to be in place before the scene loads, because the haptic manager takes
        // its state from it on loading.
        engine::Prefs::Install(&prefs);
        sound = &rt.Service<engine::AudioDevice>().Use<engine::RecordingAudioBackend>();
        haptics = &rt.Service<engine::Haptics>().Use<engine::RecordingHapticBackend>();
        rt.scenes().SetBuildList({"Game"});
        rt.scenes().RegisterBuilder("Game", [this](engine::Scene&) {
            auto& managers = GameObject::Create("Managers");
            bus = &managers.AddComponent<EventManager>();
            bus->AddEntryForEveryType();
            auto& source = managers.AddComponent<engine::AudioSource>();
            // Nothing plays by itself, so the records hold only what a test asked for.
            source.playOnAwake = false;
            source.mute = editorMute;
            audio = &managers.AddComponent<AudioManager>();
            audio->audioSource = &source;
            // Money has two entries with different clips, which lets a test tell which of them is
            // used.
            audio->sfx = {{Audio::Success, &win}, {Audio::Money, &coin}, {Audio::Money, &otherCoin}};
            haptic = &managers.AddComponent<HapticManager>();
        });
        rt.scenes().LoadScene("Game");
    }
    // The store is a member of the fixture, so the global pointer to it must not stay behind.
    void TearDown() override { engine::Prefs::Install(nullptr); }

    void Relaunch() { rt.scenes().LoadScene("Game"); }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
    // A muted source still leaves a record, so the answer comes from the record's flag and not
    // from silence. Clearing first makes sure the last record belongs to this call.
    bool LastMoneyMuted() {
        sound->Clear();
        audio->Play(Audio::Money);
        return !sound->records().empty() && sound->records().back().muted;
    }
};

TEST_F(FeedbackManagersTest, ASoundSwitchedOffStaysOffAfterARelaunchOnceTheLevelIsIn) {
    bus->RaiseEvent(GameEventType::LevelLoaded);
    EXPECT_FALSE(LastMoneyMuted());  // a new player hears sound
    audio->ToggleSound();
    EXPECT_TRUE(LastMoneyMuted());
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(prefs.GetInt("Sound", -1), 0);

    Relaunch();
    EXPECT_FALSE(LastMoneyMuted());  // the source's own setting until the level is in
    bus->RaiseEvent(GameEventType::LevelLoaded);
    EXPECT_TRUE(LastMoneyMuted());
    audio->ToggleSound();
    EXPECT_FALSE(LastMoneyMuted());
    EXPECT_EQ(prefs.GetInt("Sound", -1), 1);
}

TEST_F(FeedbackManagersTest, TheFirstEntryOfASoundPlaysAsOverlappingOneShots) {
    audio->Play(Audio::Money);
    // 0.05 s is less than the clip's 0.3 s, so the second play starts while the first is still
    // sounding.
    Frames(1, 0.05f);
    audio->Play(Audio::Money);
    ASSERT_EQ(sound->records().size(), 2u);
    for (const AudioRecord& r : sound->records()) {
        EXPECT_EQ(r.kind, AudioRecord::Kind::OneShot);
        EXPECT_EQ(r.clip, "coin");
    }

    sound->Clear();
    engine::LogCapture log;
    audio->Play(Audio::GateBrick);  // no entry
    EXPECT_TRUE(sound->records().empty());
    EXPECT_TRUE(log.Lines().empty());

    // The win sound is reached through the bus here, with no direct call to Play.
    bus->RaiseEvent(GameEventType::GameWon);
    EXPECT_EQ(sound->Clips(), (std::vector<std::string>{"win"}));
}

TEST_F(FeedbackManagersTest, PitchIsClampedAndResetHalfASecondAfterTheLatestChange) {
    engine::AudioSource& source = *audio->audioSource;
    // The argument is added to the current pitch and the sum is held between -1 and 3. From 1,
    // adding 2.5 gives 3.5, cut to 3; then -0.5 gives 2.5. After the reset, 1 - 5 = -4 is cut to
    // -1.
    audio->SetPitch(2.5f);
    EXPECT_FLOAT_EQ(source.pitch, 3);
    Frames(3);  // 0.3 s
    // This change restarts the wait: the reset moves from 0.5 s to 0.8 s, between the two checks
    // below.
    audio->SetPitch(-0.5f);
    EXPECT_FLOAT_EQ(source.pitch, 2.5f);
    Frames(4);  // 0.7 s: the first reset would have come
    EXPECT_FLOAT_EQ(source.pitch, 2.5f);
    Frames(2);  // 0.9 s
    EXPECT_FLOAT_EQ(source.pitch, 1);
    audio->SetPitch(-5);
    EXPECT_FLOAT_EQ(source.pitch, -1);
}

TEST_F(FeedbackManagersTest, EveryHapticTypeIsSentAsItsKindWithoutAVibrationFallback) {
    struct Case {
        int type;
        HapticKind kind;
    };
    // The types are plain integers so that values outside the known ones can be tried: 7 and -1
    // fall back to a light impact.
    const Case cases[] = {{0, HapticKind::LightImpact}, {1, HapticKind::MediumImpact}, {2, HapticKind::HeavyImpact},
                          {3, HapticKind::Success},     {4, HapticKind::Failure},      {7, HapticKind::LightImpact},
                          {-1, HapticKind::LightImpact}};
    for (const Case& c : cases) {
        haptics->Clear();
        haptic->HapticFeedback(static_cast<HapticType>(c.type));
        EXPECT_EQ(haptics->records(), (std::vector<engine::HapticRecord>{{c.kind, false}})) << "type " << c.type;
    }
}

TEST_F(FeedbackManagersTest, TheStoredHapticSwitchDecidesWhateverTheCachedState) {
    ASSERT_TRUE(haptic->isHapticOn);
    prefs.SetInt("Haptic", 0);  // switched off elsewhere
    // The request reads the stored 0, sends nothing and brings isHapticOn into line.
    haptic->HapticFeedback(HapticType::Medium);
    EXPECT_TRUE(haptics->records().empty());
    EXPECT_FALSE(haptic->isHapticOn);

    // The toggle does not start from isHapticOn, which is already false here: that would have
    // stored 1.
    haptic->ToggleHaptic();  // from its own cached "on", so off again
    EXPECT_EQ(prefs.GetInt("Haptic", -1), 0);
    prefs.SetInt("Haptic", 1);
    haptic->HapticFeedback(HapticType::Medium);
    EXPECT_EQ(haptics->records().size(), 1u);

    prefs.SetInt("Haptic", 0);
    // Loading takes the stored 0 into the cached state as well, so this time the toggle goes from
    // off to on.
    Relaunch();
    EXPECT_EQ(haptic->hapticState, 0);
    EXPECT_FALSE(haptic->isHapticOn);
    haptic->ToggleHaptic();
    EXPECT_EQ(prefs.GetInt("Haptic", -1), 1);
}

struct PlaySoundTest : FeedbackManagersTest {
    PlaySound* player = nullptr;
    void Add() {
        // The object is created inactive and switched on last, so that PlaySound finds its source
        // and clips when it starts. Each call makes a new object and points player at it.
        auto& go = GameObject::Create("Jingle", nullptr, false);
        auto& source = go.AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        player = &go.AddComponent<PlaySound>();
        player->source = &source;
        player->sounds = {&win, &coin};
        go.SetActive(true);
    }
};

TEST_F(PlaySoundTest, ItsOwnSwitchIsCodedTheOtherWayRoundAndIndependentOfSound) {
    Add();
    // Under this key 0 means on and 1 means off. With nothing stored the sound counts as on, and
    // starting up writes the 0.
    EXPECT_TRUE(PlaySound::IsActive());
    EXPECT_FALSE(player->source->mute);
    EXPECT_EQ(prefs.GetInt("sound-enabled", -1), 0);  // written back

    prefs.SetInt("sound-enabled", 1);
    // The general switch is on while this one is off, so a mute below can only come from this
    // component's own key.
    prefs.SetInt("Sound", 1);
    Add();
    EXPECT_FALSE(PlaySound::IsActive());
    EXPECT_TRUE(player->source->mute);
    player->EnableSound();
    EXPECT_FALSE(player->source->mute);
    EXPECT_EQ(prefs.GetInt("sound-enabled", -1), 0);
}

TEST_F(PlaySoundTest, PlaysItsClipsAsOneShotsAndIgnoresAnIndexOutsideTheList) {
    Add();
    player->PlaySoundAtIndex(1);
    player->PlayRandom();
    engine::LogCapture log;
    // Neither call adds a record, and each logs one error, hence two of both below.
    player->PlaySoundAtIndex(2);
    player->PlaySoundAtIndex(-1);
    ASSERT_EQ(sound->records().size(), 2u);
    EXPECT_EQ(sound->records()[0].clip, "coin");
    EXPECT_TRUE(sound->records()[1].clip == "win" || sound->records()[1].clip == "coin");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace stackshot::test
