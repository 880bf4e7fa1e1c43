/*
 * Builds the pools and feedback managers with the game's own builders and the real content, then
 * checks that nothing the game asks for is lacking. The content is loaded and made the main
 * database before the scene, since the templates read it. A log capture runs from just before the
 * scene is built to the end of the test, and both tests demand that it stays empty. That turns a
 * logged complaint about a pool, ring or clip into a failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Runtime.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/track/PlankFX.h"
#include "game/core/EventManager.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/FeedbackRegistration.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/ParticleManager.h"
#include "game/boot/Boot.h"
#include "game/core/SingletonScriptableObject.h"
#include "game/feedback/VFXManager.h"
#include "game/finish/MoneyParticle.h"
#include "game/scenes/FeedbackScene.h"
#include "game/pool/PoolManager.h"

namespace stackshot::test {
namespace {

using engine::GameObject;

// The managers as the main scene builds them, with the project's sound clips.
struct FeedbackSceneTest : ::testing::Test {
    // Declared first and so destroyed last, after the scene that uses its assets.
    engine::AssetDatabase db;
    // Held by pointer so that TearDown can end the scene while the database and the log capture
    // still exist.
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::LogCapture> log;

    void SetUp() override {
        rt = std::make_unique<engine::Runtime>();
        // The whole content: the templates read the tuning (stickman ages, bullet settings).
        RegisterAssetTypes(db);
        // The types must be registered by now, because loading needs them to turn the files into
        // assets.
        db.LoadDirectory(STACKSHOT_CONTENT_DIR);
        engine::AssetDatabase::SetMain(&db);
        // Started after loading, so messages about the content files do not count but those from
        // building the scene do.
        log = std::make_unique<engine::LogCapture>();
        rt->scenes().SetBuildList({"Game"});
        rt->scenes().RegisterBuilder("Game", [](engine::Scene&) {
            auto& managers = GameObject::Create("Managers");
            managers.AddComponent<EventManager>().AddEntryForEveryType();
            BuildPools(managers.transform());
            BuildFeedback(managers.transform());
        });
        rt->scenes().LoadScene("Game");
        rt->Step(1.0f / 60.0f);
    }
    void TearDown() override { rt.reset(); }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) rt->Step(1.0f / 60.0f);
    }
};

TEST_F(FeedbackSceneTest, EveryPoolTheGameAsksForHandsOutItsKindOfItem) {
    auto* pools = PoolManager::Instance();
    ASSERT_NE(pools, nullptr);
    const char* placeholders[] = {"Bullet", "Stickman", "Domino", "WeaponEvolveObjectPiece"};
    for (const char* name : placeholders) {
        GameObject* item = pools->GetFromPool(name, {0, 0, 5});
        ASSERT_NE(item, nullptr) << name;
        EXPECT_NE(item->GetComponentInChildren<engine::MeshRenderer>(true), nullptr) << name;
    }
    // This form returns the component instead of the object, so it also shows that the pooled item
    // carries a MoneyParticle.
    auto* label = pools->GetFromPool<MoneyParticle>("PlusMoneyFX", {0, 4, 0}, true);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->moneyText, nullptr);

    // Every effect plays once and goes back to its pool by itself.
    const char* effects[] = {"HitFX",          "EnemyDieFX",  "ObstacleFX", "DamageFX",    "FinishObjectBlowUpFX",
                             "FinishObjectFX", "BulletHitFX", "MoneyFX",    "GateEnterFX", "GateHitFX",
                             "BrickFX"};
    // The items are kept because the later check is about these very objects.
    std::vector<GameObject*> played;
    for (const char* name : effects) {
        GameObject* item = pools->GetFromPool(name, {1, 0, 0});
        ASSERT_NE(item, nullptr) << name;
        ASSERT_NE(item->GetComponent<engine::ParticleSystem>(), nullptr) << name;
        played.push_back(item);
    }
    // The plank burst is splinters, not particles.
    GameObject* splinters = pools->GetFromPool("PlankFX", {1, 0, 0});
    ASSERT_NE(splinters, nullptr);
    EXPECT_NE(splinters->GetComponent<PlankFX>(), nullptr);
    // The particles appear during a step, so one has to pass before they can be counted.
    rt->Step(1.0f / 60.0f);
    for (GameObject* item : played)
        EXPECT_GT(item->GetComponent<engine::ParticleSystem>()->particleCount(), 0) << item->name();
    // Added only now: the splinters are not expected to have a ParticleSystem, which the loop
    // above uses without a check.
    played.push_back(splinters);
    label->SetMoneyText(5);
    // 2.2 s is 132 frames. The test switches nothing off by hand, so an item that is inactive
    // afterwards has done it itself.
    Seconds(2.2f);
    for (GameObject* item : played) EXPECT_FALSE(item->activeSelf()) << item->name();
    EXPECT_FALSE(label->gameObject().activeSelf());
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(FeedbackSceneTest, EverySoundHasAShortClipAndEveryParticleTypeARing) {
    auto* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->audioSource, nullptr);
    for (int a = 0; a < kAudioCount; ++a) {
        const SFX* entry = nullptr;
        // Keeps the first match, because that is the entry AudioManager plays when a sound is
        // listed twice.
        for (const SFX& e : audio->sfx)
            if (e.Audio == static_cast<Audio>(a)) entry = entry ? entry : &e;
        ASSERT_NE(entry, nullptr) << "sound " << a;
        ASSERT_NE(entry->Clip, nullptr);
        // Lengths are in seconds. A clip must not be empty and must stay under two seconds.
        EXPECT_GT(entry->Clip->length, 0);
        EXPECT_LT(entry->Clip->length, 2);
    }
    EXPECT_NE(HapticManager::Instance(), nullptr);
    EXPECT_NE(VFXManager::Instance(), nullptr);

    ASSERT_NE(ParticleManager::scr(), nullptr);
    // A type without a ring, or with an empty one, logs an error when played. An empty log
    // afterwards therefore shows that each type has a ring with copies.
    for (int t = 0; t < ParticleManager::kParticleTypeCount; ++t)
        ParticleManager::scr()->PlayParticle(static_cast<ParticleManager::ParticleType>(t), {0, 1, 2});
    EXPECT_TRUE(log->Lines().empty());
}

}  // namespace
}  // namespace stackshot::test
