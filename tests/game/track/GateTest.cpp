#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticBackend.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/renderdata/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Layers.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/VFXManager.h"
#include "game/levels/LevelLayout.h"
#include "game/progression/PlayerStats.h"
#include "game/scenes/GateKinds.h"
#include "game/track/Gate.h"
#include "game/track/HighGate.h"
#include "game/track/PlankFX.h"
#include "game/ui/TextIndicator.h"
#include "game/pool/PoolManager.h"
#include "tests/game/progression/ProgressionWorld.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/PoolCounts.h"

namespace stackshot::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Gates placed from layout lines among the managers they call: stats, the
// currency, sounds and vibrations recorded, and the plank burst and pass
// effect pools.
struct GateTest : test::ProgressionWorld {
    // The materials are compared by address, so they need no contents.
    engine::Material green, greenFrame, red, redFrame;
    engine::AudioClip enter{"enter", 1}, hit{"hit", 1}, plank{"plank", 1}, brick{"brick", 1};
    UpgradePart track;
    PlayerStats* stats = nullptr;
    PoolManager* pools = nullptr;
    engine::RecordingAudioBackend* sound = nullptr;
    engine::RecordingHapticBackend* haptics = nullptr;
    engine::Transform* level = nullptr;
    int impacts = 0;  // the breaks the view was told of

    void SetUp() override {
        ProgressionWorld::SetUp();
        engine::Layers::SetName(8, "Player");
        engine::Layers::SetName(9, "Gate");
        RegisterGateTrackKinds();
        // Comes before the settings below, which the tests read back: a FireRange of 20, for
        // example, is what a +5 gate turns into 25.
        Load();
        config->GreenGateMats = {&green, &greenFrame};
        config->RedGateMats = {&red, &redFrame};
        config->FireRange = 20;
        config->FireRate = 1;
        // The recorders replace the audio and haptic output before the managers wake, so that
        // nothing played from then on is missed.
        sound = &rt->Service<engine::AudioDevice>().Use<engine::RecordingAudioBackend>();
        haptics = &rt->Service<engine::Haptics>().Use<engine::RecordingHapticBackend>();

        // Created switched off: the components must not wake until their fields, clips and pools
        // below are filled in. SetActive(true) then wakes them with everything in place.
        auto& managers = GameObject::Create("Managers", nullptr, false);
        stats = &managers.AddComponent<PlayerStats>();
        // The four upgrades share one track, since no test here looks at a difference between
        // them.
        stats->EvolutionUpgrade = stats->CapasityUpgrade = stats->FireRateUpgrade = stats->IncomeUpgrade = &track;
        ShowStatChanges(*stats);
        auto& source = managers.AddComponent<engine::AudioSource>();
        // Without this the source could play by itself and upset the recorded clips.
        source.playOnAwake = false;
        auto& audio = managers.AddComponent<AudioManager>();
        audio.audioSource = &source;
        audio.sfx = {
            {Audio::GateEnter, &enter}, {Audio::GateHit, &hit}, {Audio::GatePlank, &plank}, {Audio::GateBrick, &brick}};
        managers.AddComponent<HapticManager>();
        managers.AddComponent<VFXManager>().onImpact = [this] { ++impacts; };
        managers.AddComponent<TextIndicator>();  // off: the stats' changes show nothing
        pools = &managers.AddComponent<PoolManager>();
        // The 2 is no upper limit: the plank test has 7 bursts out at the same time.
        pools->pools.push_back({"PlankFX", 2, PlankFXTemplate()});
        pools->pools.push_back({"GateEnterFX", 1, {"GateEnterFX", [](engine::Transform* parent) -> GameObject& {
                                                       return GameObject::Create("GateEnterFX", parent);
                                                   }}});
        managers.SetActive(true);
        level = &GameObject::Create("Level").transform();
        Frames(1);
    }

    // A track object from its layout line, awake and past its first frame.
    GameObject& Place(std::string_view line) {
        GameObject& placed = test::LayoutFiles::Place(line, *level);
        Frames(1);
        return placed;
    }
    // The fields are a piece of JSON without braces, put after the kind and position; the gate
    // stands at z = 10 unless a test says otherwise by using Place.
    Gate& PlaceGate(const std::string& fields) {
        return *Place(R"({"kind": "Gate", "position": [0, 0, 10], )" + fields + "}").GetComponent<Gate>();
    }

    // The runner's trigger, one stickman tall, moved by code.
    GameObject& Runner() {
        auto& go = GameObject::Create("Runner");
        go.SetTag("Player");
        go.SetLayer(8);
        go.AddComponent<engine::Rigidbody>().isKinematic = true;
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({1.2f, 5, 1.2f});
        box.SetCenter({0, 2.5f, 0});
        return go;
    }
    // The runner jumps to the new place without crossing what lies between; the frame that follows
    // lets physics report what it touches or has left.
    void MoveTo(GameObject& runner, Vector3 at) {
        runner.transform().SetPosition(at);
        Frames(1);
    }

    // Broken planks stay in the list and are switched off, so they are counted by state. Bricks
    // are different: they leave their list, and its size is the count.
    static int ActivePlanks(const Gate& gate) {
        int n = 0;
        for (GameObject* p : gate.planks) n += p->activeSelf();
        return n;
    }
    int ActiveItems(std::string_view pool) const { return test::ActiveItems(*pools, pool); }
    // Tells a hidden label from a visible one, whatever text it still holds. Checking
    // activeInHierarchy also catches a label hidden by a parent.
    static std::string Shown(const engine::TextMesh* label) {
        return label->gameObject().activeInHierarchy() ? label->text : "(hidden)";
    }
    // Counts since the last Clear, which is why tests clear the record after placing a gate.
    int Played(const std::string& clip) const {
        int n = 0;
        for (const std::string& c : sound->Clips()) n += c == clip;
        return n;
    }
};

// A hit takes 7 planks divided by the health, rounded down, and the last hit takes what is left.
// Health 3 gives 2 a hit: 5, 3, then 0. Health 9 gives 0 a hit, so the seven fall together on the
// ninth. The damage of 100 makes no difference to this.
TEST_F(GateTest, PlanksTakeExactlyTheirHealthInHitsWhateverTheDamage) {
    struct Case {
        int health;
        std::vector<int> standingAfterEachHit;
        std::vector<std::string> labelAfterEachHit;
    } cases[] = {
        {3, {5, 3, 0}, {"2", "1", "(hidden)"}},
        {1, {0}, {"(hidden)"}},
        // More hits than planks: none breaks before the last hit takes them all.
        {9, {7, 7, 7, 7, 7, 7, 7, 7, 0}, {"8", "7", "6", "5", "4", "3", "2", "1", "(hidden)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        Gate& gate = PlaceGate(R"("gateType": "FireRate", "value": 4, "plankHealth": )" + std::to_string(c.health));
        ASSERT_EQ(gate.planks.size(), 7u);
        EXPECT_EQ(Shown(gate.obstacleHealthText), std::to_string(c.health));
        sound->Clear();
        for (size_t i = 0; i < c.standingAfterEachHit.size(); ++i) {
            gate.TakeDamage(100, {});
            EXPECT_EQ(ActivePlanks(gate), c.standingAfterEachHit[i]) << "hit " << i + 1;
            EXPECT_EQ(Shown(gate.obstacleHealthText), c.labelAfterEachHit[i]) << "hit " << i + 1;
        }
        // The sound goes with the hit and not with a falling plank: with health 9 it plays nine
        // times, though eight of the hits break none.
        EXPECT_EQ(Played("plank"), static_cast<int>(c.standingAfterEachHit.size()));
        // No frame runs between the hits, so the bursts of the whole sequence are still out and
        // can be counted together.
        EXPECT_EQ(ActiveItems("PlankFX"), 7);  // one burst per plank
        EXPECT_EQ(gate.currentValue, 4);
        gate.TakeDamage(100, {});
        EXPECT_EQ(gate.currentValue, 5);  // now the hits count
        // Puts the old gate away before the next case. The wait matters as well: bursts still out
        // would be added to the next case's count of 7.
        level->gameObject().SetActive(false);
        Seconds(2.1f);  // every burst back in its pool
        level = &GameObject::Create("Level").transform();
    }
}

// The same rule as for planks: 31 bricks over 4 hits is 7 a hit, rounded down, which leaves 24, 17
// and 10, and the last hit takes the remaining 10.
TEST_F(GateTest, TheBrickWallFallsSevenBricksAHitAndTheRestWithTheLast) {
    Gate& gate = PlaceGate(R"("gateType": "FireRange", "value": 2, "brickHealth": 4)");
    ASSERT_EQ(gate.bricks.size(), 31u);
    // Kept from before the first hit, because the brick leaves the list once it is knocked off
    // while the object itself lives on.
    engine::Rigidbody* first = gate.bricks.front();
    const float wallZ = first->transform().position().z;
    const size_t leftAfter[] = {24, 17, 10, 0};
    const char* labels[] = {"3", "2", "1", "(hidden)"};
    for (int i = 0; i < 4; ++i) {
        gate.TakeDamage(1, {});
        EXPECT_EQ(gate.bricks.size(), leftAfter[i]) << "hit " << i + 1;
        EXPECT_EQ(Shown(gate.obstacleHealthText), labels[i]) << "hit " << i + 1;
    }
    EXPECT_EQ(Played("brick"), 4);
    EXPECT_EQ(gate.currentValue, 2);
    // Knocked off: out of the gate, free, and thrown back towards the runner.
    EXPECT_EQ(first->transform().parent(), nullptr);
    EXPECT_FALSE(first->isKinematic);
    Frames(10);
    // The runner comes from lower z, so a falling z means the brick flies towards it.
    EXPECT_LT(first->transform().position().z, wallZ - 0.1f);
}

// A jolt belongs to a hit that breaks something, however many pieces fall: one plank hit that
// takes all seven still counts once. With plank health 9 the first eight hits break nothing and
// stay still.
TEST_F(GateTest, EveryHitThatBreaksPlanksOrBricksJoltsTheViewOnceAndOthersDoNot) {
    struct Case {
        const char* fields;
        std::vector<int> impactsAfterEachHit;
    } cases[] = {
        {R"("plankHealth": 3)", {1, 2, 3}},
        {R"("plankHealth": 9)", {0, 0, 0, 0, 0, 0, 0, 0, 1}},  // only the last hit breaks any
        {R"("brickHealth": 2)", {1, 2}},
        {R"("plankHealth": 1, "brickHealth": 1)", {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Gate& gate = PlaceGate(R"("gateType": "FireRate", "value": 4, )" + std::string(c.fields));
        // Reset after placing, so the counts start with the first hit of this case.
        impacts = 0;
        for (size_t i = 0; i < c.impactsAfterEachHit.size(); ++i) {
            gate.TakeDamage(100, {});
            EXPECT_EQ(impacts, c.impactsAfterEachHit[i]) << "hit " << i + 1;
        }
        gate.TakeDamage(100, {});
        EXPECT_EQ(gate.currentValue, 5) << "the barrier is down";
        EXPECT_EQ(impacts, c.impactsAfterEachHit.back()) << "a hit on the value jolted the view";
        level->gameObject().SetActive(false);
        Seconds(2.1f);  // every burst back in its pool
        level = &GameObject::Create("Level").transform();
    }
}

// Four hits go into the barriers, two for each, and the value stays at 1 until the fifth. The
// label is hidden when the planks are gone and returns with the first brick hit, showing 2 - 1 =
// 1.
TEST_F(GateTest, BulletsBreakPlanksThenBricksAndTheLabelCountsEachInTurn) {
    Gate& gate = PlaceGate(R"("gateType": "FireRate", "value": 1, "plankHealth": 2, "brickHealth": 2)");
    // The label shows the bricks left once a brick has been hit.
    const char* labels[] = {"1", "(hidden)", "1", "(hidden)"};
    for (int i = 0; i < 4; ++i) {
        gate.TakeDamage(1, {});
        EXPECT_EQ(Shown(gate.obstacleHealthText), labels[i]) << "hit " << i + 1;
        EXPECT_EQ(gate.currentValue, 1) << "hit " << i + 1;
    }
    EXPECT_EQ(ActivePlanks(gate), 0);
    EXPECT_TRUE(gate.bricks.empty());
    gate.TakeDamage(1, {});
    EXPECT_EQ(gate.currentValue, 2);
}

// Without increaseByDamage a hit adds increaseRate, whatever the damage: -3 goes to -2, -1 and 0
// with damage 5. With it the damage is added instead: 1 + 2.5 = 3.5. Zero counts as positive, so
// it is green and written "+0". A negative rate lowers the value and colours its label red.
TEST_F(GateTest, ValueHitsChangeTheValueItsColourAndItsLabels) {
    struct Step {
        const char* value;
        bool green;
    };
    struct Case {
        const char* fields;
        float damage;
        std::vector<Step> afterEachHit;
        const char* increase;  // (hidden) with increaseByDamage
        engine::Color increaseColour;
    } cases[] = {
        {R"("value": -3, "increaseRate": 1)", 5, {{"-2", false}, {"-1", false}, {"+0", true}}, "+1", {1, 1, 1, 1}},
        {R"("value": 1, "increaseByDamage": true)", 2.5f, {{"+3.5", true}}, "(hidden)", {1, 1, 1, 1}},
        {R"("value": 2, "increaseRate": -2)", 1, {{"+0", true}, {"-2", false}}, "-2", {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Gate& gate = PlaceGate(std::string(R"("gateType": "FireRange", )") + c.fields);
        EXPECT_EQ(Shown(gate.gateNameText), "RANGE");
        EXPECT_EQ(Shown(gate.increaseText), c.increase);
        EXPECT_EQ(gate.increaseText->color, c.increaseColour);
        EXPECT_EQ(Shown(gate.obstacleHealthText), "(hidden)");
        sound->Clear();
        for (const Step& step : c.afterEachHit) {
            gate.TakeDamage(c.damage, {});
            EXPECT_EQ(Shown(gate.valueText), step.value);
            EXPECT_EQ(gate.gateRenderers[0]->sharedMaterial, step.green ? &green : &red) << step.value;
            EXPECT_EQ(gate.gateRenderers[1]->sharedMaterial, step.green ? &greenFrame : &redFrame) << step.value;
        }
        EXPECT_EQ(Played("hit"), static_cast<int>(c.afterEachHit.size()));
    }
}

// The second hit lands three frames into the first punch, while the gate is off its size. If the
// new punch took that size as its base, the gate would not come back to exactly one.
TEST_F(GateTest, AValueHitPunchesTheGateAndItComesBackToItsSize) {
    Gate& gate = PlaceGate(R"("gateType": "Money", "value": 10)");
    gate.TakeDamage(1, {});
    Frames(3);
    EXPECT_NE(gate.transform().localScale(), Vector3::One());
    gate.TakeDamage(1, {});  // restarts the punch from the gate's own size
    Seconds(0.3f);
    EXPECT_EQ(gate.transform().localScale(), Vector3::One());

    gate.canPunch = false;
    gate.TakeDamage(1, {});
    Frames(3);
    EXPECT_EQ(gate.transform().localScale(), Vector3::One());
}

// The runner at x = -2.4 covers -3.0 to -1.8, so it touches the left gate alone: 20 + 5 = 25,
// where the right gate would have given 70. The neighbour loses its collider but keeps its looks.
TEST_F(GateTest, PassingOneGateOfAPairAppliesItOnceAndSwitchesTheOtherOff) {
    GameObject& pair = Place(R"({"kind": "GatePair", "position": [0, 0, 10],
        "left": {"gateType": "FireRange", "value": 5}, "right": {"gateType": "FireRange", "value": 50}})");
    Gate& left = *pair.transform().Find("LeftGate")->gameObject().GetComponent<Gate>();
    Gate& right = *pair.transform().Find("RightGate")->gameObject().GetComponent<Gate>();
    GameObject& runner = Runner();
    sound->Clear();
    MoveTo(runner, {-2.4f, 0, 9});

    EXPECT_FLOAT_EQ(stats->FireRange(), 25);
    EXPECT_FALSE(left.gateCollider->enabled());
    EXPECT_FALSE(right.gateCollider->enabled());
    EXPECT_FALSE(left.center->activeSelf());
    EXPECT_TRUE(right.center->activeSelf());
    EXPECT_EQ(sound->Clips(), std::vector<std::string>{"enter"});
    EXPECT_EQ(haptics->records(), (std::vector<engine::HapticRecord>{{engine::HapticKind::MediumImpact, false}}));
    ASSERT_EQ(ActiveItems("GateEnterFX"), 1);
    // The effect appears 2 above and 1 beyond the left gate, which stands at (-2.4, 0, 10).
    EXPECT_EQ(pools->transform().Find("GateEnterFX")->position(), Vector3(-2.4f, 2, 11));

    // The other gate can no longer be taken.
    MoveTo(runner, {0, 0, 0});
    MoveTo(runner, {2.4f, 0, 9});
    EXPECT_FLOAT_EQ(stats->FireRange(), 25);

    // The passed gate pops, then sinks into the track and goes; its neighbour stays.
    Seconds(0.9f);
    EXPECT_TRUE(left.gameObject().activeSelf());
    Seconds(0.4f);
    EXPECT_FALSE(left.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(left.transform().position().y, -10);
    EXPECT_EQ(left.transform().GetChild(0).localScale(), Vector3::One());
    EXPECT_TRUE(right.gameObject().activeSelf());
}

// In the middle the trigger touches both gates in the same frame. Which one is reported first is
// left open, so 10 and 100 both pass; 110 would mean both were taken, and 0 neither.
TEST_F(GateTest, ARunnerTouchingBothGatesOfAPairAtOnceTakesOnlyOne) {
    Place(R"({"kind": "GatePair", "position": [0, 0, 10],
        "left": {"gateType": "Money", "value": 10}, "right": {"gateType": "Money", "value": 100}})");
    GameObject& runner = Runner();
    MoveTo(runner, {0, 0, 9});
    const float paid = currency->CurrentCurrency();
    EXPECT_TRUE(paid == 10 || paid == 100) << paid;
    EXPECT_EQ(Played("enter"), 1);
}

// A blocked pass must leave no trace: no money, no sound, and the collider and centre still on, or
// the later pass could not happen.
TEST_F(GateTest, StandingPlanksBlockThePassAndTheGateStaysPassableLater) {
    Gate& gate = PlaceGate(R"("gateType": "Money", "value": 30, "plankHealth": 1, "brickHealth": 2)");
    GameObject& runner = Runner();
    sound->Clear();
    MoveTo(runner, {0, 0, 9});
    EXPECT_EQ(currency->CurrentCurrency(), 0);
    EXPECT_TRUE(gate.gateCollider->enabled());
    EXPECT_TRUE(gate.center->activeSelf());
    EXPECT_TRUE(sound->Clips().empty());

    // Planks down; the bricks still stand, but they do not block.
    MoveTo(runner, {0, 0, 0});
    gate.TakeDamage(1, {});
    MoveTo(runner, {0, 0, 9});
    EXPECT_EQ(currency->CurrentCurrency(), 30);
    EXPECT_EQ(gate.bricks.size(), 31u);
}

// Compares the change and not the total, since the stats and currency carry over from case to
// case. FireRate works the other way round: a gate of 10 lowers BaseFireRate by 10 times
// FireRatePerPoint. Money of -50 is taken off in full.
TEST_F(GateTest, EachTypeAppliesItsValueToItsStat) {
    struct Case {
        const char* type;
        float value;
        std::function<float()> read;
        float change;
    } cases[] = {
        {"FireRange", 5, [&] { return stats->FireRange(); }, 5},
        {"FireRate", 10, [&] { return stats->BaseFireRate; }, -10 * PlayerStats::FireRatePerPoint},
        {"Damage", 2, [&] { return stats->BaseDamage; }, 2},
        {"Evolution", 1.5f, [&] { return stats->BaseEvolution; }, 1.5f},
        {"Money", -50, [&] { return currency->CurrentCurrency(); }, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string fields = std::string(R"("gateType": ")") + c.type + R"(", "value": )" + std::to_string(c.value);
        Gate& gate = PlaceGate(fields);
        GameObject& runner = Runner();
        float before = c.read();
        MoveTo(runner, {0, 0, 9});
        EXPECT_FLOAT_EQ(c.read() - before, c.change);
        // The next case puts its gate and runner in the same places, so this runner and gate must
        // be out of the way before then.
        GameObject::DestroyImmediate(runner);
        gate.gameObject().SetActive(false);

        // The high gate of the same type does the same.
        auto& high = *Place(R"({"kind": "HighGate", "position": [0, 0, 30], )" + fields + "}").GetComponent<HighGate>();
        // Read again, because the gate above has already changed the stat.
        before = c.read();
        high.Collect({});
        EXPECT_FLOAT_EQ(c.read() - before, c.change);
    }
}

// The second Collect must do nothing: the currency ends at 20, not 40.
TEST_F(GateTest, AHighGateIsCollectedOnceAndHidesItsLabels) {
    auto& high =
        *Place(R"({"kind": "HighGate", "position": [0, 0, 30], "gateType": "Money", "value": 20})").GetComponent<HighGate>();
    EXPECT_EQ(high.valueText->text, "+20");
    EXPECT_EQ(high.nameText->text, "MONEY");
    high.Collect({});
    EXPECT_TRUE(high.anim->isPlaying());
    EXPECT_FALSE(high.canvas->activeSelf());
    high.Collect({});
    EXPECT_EQ(currency->CurrentCurrency(), 20);
}

// Follows one burst by the clock: at 0.1 seconds it flies towards lower z, at 1.3 it is shrinking,
// at 1.8 it has no size but is still on, and by 2.15 it is back in the pool.
TEST_F(GateTest, APlankBurstFliesBackShrinksAndReturnsToItsPoolEachTimeAfresh) {
    GameObject* burst = pools->GetFromPool("PlankFX", {0, 2, 10});
    ASSERT_NE(burst, nullptr);
    PlankFX& fx = *burst->GetComponent<PlankFX>();
    ASSERT_EQ(fx.parts.size(), fx.defaultPositions.size());
    engine::Rigidbody& part = *fx.parts.front();
    Frames(6);
    // Kept for comparison with the throw after the restart, taken the same six frames in.
    const float speed = part.velocity.Magnitude();
    EXPECT_LT(part.velocity.z, 0);
    Seconds(1.2f);
    EXPECT_LT(part.transform().localScale().x, 1);
    Seconds(0.5f);
    EXPECT_EQ(part.transform().localScale(), Vector3::Zero());
    EXPECT_TRUE(burst->activeSelf());
    Seconds(0.35f);
    EXPECT_FALSE(burst->activeSelf());

    // Taken again: whole and back in place.
    burst = pools->GetFromPool("PlankFX", {0, 2, 10});
    EXPECT_EQ(part.transform().localPosition(), fx.defaultPositions.front());
    EXPECT_EQ(part.transform().localScale(), Vector3::One());
    EXPECT_EQ(part.transform().localRotation(), engine::Quaternion::Identity());

    // Switched off in mid-flight and taken again: a burst as fast as the first,
    // whose countdown starts over.
    Frames(6);
    // Leftover speed from the first throw must not add to the second, hence the comparison within
    // a tenth. As for the countdown, 2.0 seconds after the restart the burst is still on, though
    // 2.1 have passed since it was taken.
    burst->SetActive(false);
    burst->SetActive(true);
    Frames(6);
    EXPECT_NEAR(part.velocity.Magnitude(), speed, speed * 0.1f);
    Seconds(1.9f);
    EXPECT_TRUE(burst->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(burst->activeSelf());
}

}  // namespace
}  // namespace stackshot::test
