/*
 * Plays the finish of a level, where hexagons are shot down, drop their money and push the
 * high-score sign back. Fields come from layout JSON: Layout parses and checks it, Build creates
 * the objects under a level root and runs a frame, and Hexagon, Label, Effect and SignZ read the
 * result. TakeDamage drives most tests, and its outcome shows in the label, the pooled effects,
 * the impact count, the money and the stored HIGHSCORE. The layer name, the config materials and
 * the layout kinds have to be set before a field is built, which SetUp does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/renderdata/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Layers.h"
#include "game/feedback/VFXManager.h"
#include "game/finish/FinishManager.h"
#include "game/finish/FinishObject.h"
#include "game/finish/Money.h"
#include "game/levels/LevelLayout.h"
#include "game/scenes/FinishKinds.h"
#include "game/pool/PoolManager.h"
#include "tests/game/progression/ProgressionWorld.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/RefusedLoad.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Records the tags of what enters its trigger: a stand-in for the runner's contacts.
struct ContactProbe : engine::Component {
    std::vector<std::string> entered;
    void OnTriggerEnter(engine::Collider& other) override { entered.push_back(other.gameObject().tag()); }
    // Entries are never removed, so this tells whether a tag has been met at any time since the
    // probe was added, not whether it is touching now.
    bool Saw(const char* tag) const { return std::find(entered.begin(), entered.end(), tag) != entered.end(); }
};

// A level holding finish fields built from layout JSON, with the effect pools
// the hexagons take from and GameConfig's two hexagon materials.
struct FinishTest : test::ProgressionWorld {
    void SetUp() override {
        ProgressionWorld::SetUp();
        // Hexagons are later checked against the layer found under this name.
        engine::Layers::SetName(10, "Target");
        Load();
        config->HexagonGreenMat = &green;
        config->HexagonBlueMat = &blue;
        RegisterFinishTrackKinds();
        BuildManagers();
    }

    void BuildManagers() {
        // Kept inactive until the pools are listed and the impact callback is set, so that the
        // managers wake with both in place. The restart test calls this again, which points pools
        // at the new manager.
        auto& managers = GameObject::Create("Managers", nullptr, false);
        pools = &managers.AddComponent<PoolManager>();
        // The factory keeps its own copy of the name pointer, as it can run after the loop has
        // moved on; the string literal it points at lives as long as the program.
        for (const char* name : {"DamageFX", "FinishObjectBlowUpFX", "FinishObjectFX"})
            pools->pools.push_back({name, 1, {name, [name](Transform* parent) -> GameObject& {
                                                  auto& fx = GameObject::Create(name, parent);
                                                  fx.AddComponent<engine::ParticleSystem>().playOnAwake = false;
                                                  return fx;
                                              }}});
        // Counts the impacts reported to the view, so a test can tell a hit that breaks a hexagon
        // from one that does not.
        managers.AddComponent<VFXManager>().onImpact = [this] { ++impacts; };
        managers.SetActive(true);
    }

    const LevelLayout& Layout(const std::string& name, const std::string& objects) { return layouts.Load(name, objects); }

    // Builds the layout's objects under a level root and lets them start; the field is named "Field".
    GameObject& Build(const LevelLayout& layout) {
        // The root gives tests one object to destroy when they want the whole field gone.
        GameObject& level = GameObject::Create("Level");
        layouts.Build(layout, level.transform());
        Frames(1);
        Transform* field = level.transform().Find("Field");
        EXPECT_NE(field, nullptr);
        return field->gameObject();
    }
    static FinishObject& Hexagon(GameObject& field, int row, int column = 1) {
        const std::string r = std::to_string(row);
        // Rows and columns count from 1: row 2, column 1 is found at "Row2/Hexagon2_1".
        Transform* t = field.transform().Find("Row" + r + "/Hexagon" + r + "_" + std::to_string(column));
        EXPECT_NE(t, nullptr) << row << "_" << column;
        return *t->gameObject().GetComponent<FinishObject>();
    }
    // Returned by reference, so reading a label copies no string, even while allocations are being
    // counted.
    static std::string& Label(FinishObject& hexagon) { return hexagon.healthText->text; }
    GameObject* Effect(const char* name) {
        Transform* fx = pools->transform().Find(name);
        // Null covers both an effect that was not created and one that is switched off; either way
        // it is not showing.
        return fx && fx->gameObject().activeSelf() ? &fx->gameObject() : nullptr;
    }
    void HideEffects() {
        // Switching off what an earlier hit showed means that an effect found afterwards belongs
        // to a later hit.
        for (const char* name : {"DamageFX", "FinishObjectBlowUpFX", "FinishObjectFX"})
            if (GameObject* fx = Effect(name)) fx->SetActive(false);
    }
    // Hits until the hexagon is down.
    static void BlowUp(FinishObject& hexagon) {
        // The cap of 100 hits makes a hexagon that will not fall fail the assertion instead of
        // hanging the run. A failed ASSERT leaves only this helper, and the calling test goes on.
        for (int i = 0; i < 100 && hexagon.gameObject().activeSelf(); ++i) hexagon.TakeDamage(1000, {});
        ASSERT_FALSE(hexagon.gameObject().activeSelf());
    }
    // Local to the field, so the field's own z of 50 does not enter: the third row of a Column
    // field reads 8.
    static float SignZ(GameObject& field) { return field.GetComponent<FinishManager>()->highScoreSign->localPosition().z; }

    stackshot::test::LayoutFiles layouts;
    PoolManager* pools = nullptr;
    engine::Material green, blue;
    int impacts = 0;  // the breaks the view was told of
};

// One hexagon per row, rows 4 apart from local z 0, the field at z 50.
std::string Column(const std::string& healths) {
    // Staggering has to be off, since a staggered field with one column is refused. The number of
    // healths sets the number of rows.
    return R"({"kind": "FinishField", "name": "Field", "position": [0, 0, 50], "columns": 1, "staggered": false,
               "rowSpacing": 4, "healths": )" +
           healths + "}";
}

TEST_F(FinishTest, WholeDamageCountsDownAndTheThirdHitOfTwoPointSevenBlowsTheHexagonUp) {
    // The second row is the one shot, because it is blue and lies at local z 4, which sets its
    // colour and score apart from the first row's green and 0.
    GameObject& field = Build(Layout("Finish", Column("[7, 5]")));
    FinishObject& hexagon = Hexagon(field, 2);
    Money& money = *hexagon.money;
    const Vector3 at = hexagon.transform().position();
    EXPECT_EQ(Label(hexagon), "5");

    // Only the whole part of 2.7 counts, so the health goes 5, 3, 1 and then -1 on the third hit.
    for (const char* shown : {"3", "1"}) {
        hexagon.TakeDamage(2.7f, at);
        EXPECT_EQ(Label(hexagon), shown);
        ASSERT_NE(Effect("DamageFX"), nullptr);
        // The effect sits half a unit in front of the hexagon, on the side of smaller z.
        EXPECT_EQ(Effect("DamageFX")->transform().position(), (at - Vector3{0, 0, 0.5f}));
        // Three frames in, the punch is still under way. By 0.3 s the scale must be exactly one
        // again, so that repeated hits do not slowly change the hexagon's size.
        Frames(3);
        EXPECT_NE(hexagon.modelRoot->localScale(), Vector3::One()) << "punched";
        Seconds(0.3f);
        EXPECT_EQ(hexagon.modelRoot->localScale(), Vector3::One());
        HideEffects();
    }
    EXPECT_TRUE(hexagon.gameObject().activeSelf());
    EXPECT_FALSE(money.MoneyCollider()->enabled());
    EXPECT_EQ(impacts, 0) << "a hit that breaks nothing jolted the view";

    hexagon.TakeDamage(2.7f, at);
    // The label is not held at zero: it shows the remainder below it.
    EXPECT_EQ(Label(hexagon), "-1");
    EXPECT_FALSE(hexagon.gameObject().activeSelf());
    EXPECT_FALSE(hexagon.baseCollider->enabled());
    EXPECT_EQ(impacts, 1);
    // The breaking hit shows the two blow-up effects in place of the ordinary hit effect.
    EXPECT_EQ(Effect("DamageFX"), nullptr);
    ASSERT_NE(Effect("FinishObjectBlowUpFX"), nullptr);
    EXPECT_EQ(Effect("FinishObjectBlowUpFX")->transform().position(), at);
    // The burst has the hexagon's colour: the second row is blue.
    GameObject* burst = Effect("FinishObjectFX");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->transform().position(), at);
    EXPECT_EQ(burst->GetComponent<engine::ParticleSystem>()->renderer.sharedMaterial, &blue);
    // The money drops out onto the ground, ready to be collected.
    EXPECT_EQ(money.transform().parent(), nullptr);
    // A child of an inactive object is inactive too, so the money has to leave the hexagon before
    // that is switched off.
    EXPECT_TRUE(money.gameObject().activeInHierarchy());
    EXPECT_TRUE(money.MoneyCollider()->enabled());
    Seconds(0.4f);
    EXPECT_EQ(money.transform().position(), (Vector3{at.x, 0, at.z}));
    // The row reached is the farthest yet.
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(SignZ(field), 4);
    // The score is the row's local z, not its number: row 2 stores 4.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("HIGHSCORE"), 4);

    // A blown-up hexagon takes no more hits.
    HideEffects();
    // If this hit counted, the label would go from -1 to -3.
    hexagon.TakeDamage(2.7f, at);
    EXPECT_EQ(Label(hexagon), "-1");
    EXPECT_EQ(Effect("FinishObjectBlowUpFX"), nullptr);
}

TEST_F(FinishTest, AboveTenThousandTheLabelCountsThousandsAndAHitBelowOneOnlyShows) {
    GameObject& field = Build(Layout("Finish", Column("[10001, 10000, 25999]")));
    // The short form starts strictly above 10000 and drops the remainder: 10001 gives 10k, 10000
    // stays in full and 25999 gives 25k, not 26k.
    EXPECT_EQ(Label(Hexagon(field, 1)), "10k");
    EXPECT_EQ(Label(Hexagon(field, 2)), "10000");
    EXPECT_EQ(Label(Hexagon(field, 3)), "25k");
    EXPECT_EQ(Hexagon(field, 1).hexagonModel->GetComponent<engine::MeshRenderer>()->sharedMaterial, &green);

    FinishObject& hexagon = Hexagon(field, 1);
    // The whole part of 0.9 is 0, so the health stays at 10001 while the effect still plays.
    hexagon.TakeDamage(0.9f, {});
    EXPECT_EQ(hexagon.objHealth, 10001);
    EXPECT_EQ(Label(hexagon), "10k");
    EXPECT_NE(Effect("DamageFX"), nullptr) << "the hit still shows";
    hexagon.TakeDamage(1, {});
    EXPECT_EQ(Label(hexagon), "10000");
}

// The whole finish is spent shooting hexagons: a hit allocates nothing.
TEST_F(FinishTest, HittingAStandingHexagonAllocatesNothing) {
    GameObject& field = Build(Layout("Finish", Column("[10001]")));
    FinishObject& hexagon = Hexagon(field, 1);
    // One full hit and its punch run before the counting starts, so that what is measured is the
    // cost of repeated hits. It also brings the health to 10000, from which twenty hits lead to
    // 9980.
    hexagon.TakeDamage(1, {});
    Seconds(0.3f);
    HideEffects();
    ASSERT_TRUE(test::AllocationScope::counting());
    test::AllocationScope scope;
    for (int i = 0; i < 20; ++i) {
        hexagon.TakeDamage(1, {});
        Frames(1);
        // Hidden inside the counted stretch, so each hit has to bring the effect out again and
        // that cost is counted too.
        HideEffects();
    }
    EXPECT_EQ(Label(hexagon), "9980");
    EXPECT_EQ(scope.count(), 0);
}

TEST_F(FinishTest, TheSignStartsAtTheStoredRowAndOnlyAFartherRowMovesIt) {
    const LevelLayout& layout = Layout("Finish", Column("[5, 5, 5]"));
    struct Case {
        bool stored;
        // 6.5 lies between the rows at 4 and 8, which shows that the sign goes to the stored value
        // itself and not to the nearest row.
        float z;
    } cases[] = {{false, 0}, {true, 6.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        // Cleared for each case, so that the one without a stored score really finds none.
        prefs.DeleteAll();
        if (c.stored) engine::Prefs::SetFloat("HIGHSCORE", c.z);
        GameObject& field = Build(layout);
        Transform& sign = *field.GetComponent<FinishManager>()->highScoreSign;
        EXPECT_FLOAT_EQ(sign.localPosition().z, c.z);
        EXPECT_FLOAT_EQ(sign.localPosition().x, 2.2f) << "beside the field, wherever the score puts it";
        GameObject::Destroy(field.transform().parent()->gameObject());  // the next case builds its own
        Frames(1);
    }

    GameObject& field = Build(layout);
    // The last case left 6.5 stored. Row 3 at z 8 beats it and moves the sign; row 2 at z 4 then
    // must not pull it back.
    BlowUp(Hexagon(field, 3));
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(SignZ(field), 8);
    BlowUp(Hexagon(field, 2));
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(SignZ(field), 8);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("HIGHSCORE"), 8);
}

TEST_F(FinishTest, TheMoneyInsideAStandingHexagonCannotBeCollected) {
    GameObject& field = Build(Layout("Finish", Column("[3]")));
    FinishObject& hexagon = Hexagon(field, 1);
    // Where the runner would stand touching the hexagon and the money in it.
    auto& runner = GameObject::Create("Runner");
    runner.SetTag("Player");
    runner.transform().SetPosition(hexagon.transform().position());
    auto& box = runner.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    // With the centre raised by 1.5 the box reaches from the hexagon's base to 3 above it, and 1.5
    // to each side.
    box.SetSize({3, 3, 3});
    box.SetCenter({0, 1.5f, 0});
    auto& probe = runner.AddComponent<ContactProbe>();
    Frames(5);
    // Meeting the hexagon proves that contacts are reported at all; without that, the missing
    // money would mean nothing.
    EXPECT_TRUE(probe.Saw("FinishObject"));
    EXPECT_FALSE(probe.Saw("Money"));

    BlowUp(hexagon);
    Frames(5);
    // The runner has not moved, so this contact comes from the money's collider being switched on
    // when the hexagon broke.
    EXPECT_TRUE(probe.Saw("Money"));
}

TEST_F(FinishTest, TheHighScoreSurvivesARestartOfTheGame) {
    // Declared first and so destroyed last, after the store that keeps its file inside.
    test::TempDir storage;
    const auto path = storage / "prefs.db";
    auto store = std::make_unique<engine::SqlitePrefsStore>(path);
    // The unique_ptr keeps ownership, so the store has to be uninstalled before it is destroyed.
    // That is why the fixture's prefs are put back before the store is replaced, and again at the
    // end of the test.
    engine::Prefs::Install(store.get());
    const LevelLayout& layout = Layout("Finish", Column("[5, 5, 5]"));
    BlowUp(Hexagon(Build(layout), 3));
    Seconds(0.6f);

    // The store is opened anew and the scene built again, as a restart does.
    engine::Prefs::Install(&prefs);
    store = std::make_unique<engine::SqlitePrefsStore>(path);
    engine::Prefs::Install(store.get());
    rt->scenes().LoadScene("Game");
    BuildManagers();
    // Row 3 lies at 2 x 4 = 8, and only the file can have carried that value over to the new
    // store.
    EXPECT_FLOAT_EQ(SignZ(Build(layout)), 8);
    engine::Prefs::Install(&prefs);
}

// --- The layout kind ---

TEST_F(FinishTest, AFieldIsRowsOfTaggedHexagonsWithHiddenMoneyAndTheSignBesideIt) {
    GameObject& field = Build(Layout("Finish", R"({"kind": "FinishField", "name": "Field", "position": [0, 0, 80],
                                                   "rows": 3, "health": 5, "healthGrowth": 10})"));
    auto* manager = field.GetComponent<FinishManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->highScoreSign, nullptr);
    EXPECT_EQ(manager->highScoreSign->parent(), &field.transform());
    // Honeycomb rows: five hexagons 2 apart, then four between them.
    struct Row {
        // Rows alternate between five hexagons from x -4 and four from x -3, so the short row
        // fills the gaps. Health grows by 10 a row: 5, 15, 25.
        int count;
        float firstX;
        int health;
        bool green;
    } rows[] = {{5, -4, 5, true}, {4, -3, 15, false}, {5, -4, 25, true}};
    // Below zero, so that a first row at local z 0 passes the strict comparison.
    float previousZ = -1;
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        Transform* row = field.transform().Find("Row" + std::to_string(r + 1));
        ASSERT_NE(row, nullptr);
        EXPECT_GT(row->localPosition().z, previousZ);
        previousZ = row->localPosition().z;
        ASSERT_EQ(row->childCount(), rows[r].count);
        for (int c = 0; c < rows[r].count; ++c) {
            FinishObject& h = Hexagon(field, r + 1, c + 1);
            EXPECT_EQ(h.gameObject().tag(), "FinishObject");
            EXPECT_EQ(h.gameObject().layer(), engine::Layers::NameToLayer("Target"));
            EXPECT_FLOAT_EQ(h.transform().localPosition().x, rows[r].firstX + 2.0f * static_cast<float>(c));
            EXPECT_EQ(h.objHealth, rows[r].health);
            EXPECT_EQ(h.isgreen, rows[r].green);
            EXPECT_EQ(Label(h), std::to_string(rows[r].health));
            EXPECT_TRUE(h.baseCollider->enabled());
            ASSERT_NE(h.money, nullptr);
            EXPECT_EQ(h.money->gameObject().tag(), "Money");
            EXPECT_EQ(h.money->transform().parent(), &h.transform());
            EXPECT_FALSE(h.money->MoneyCollider()->enabled());
        }
    }
    // The widest row ends with a hexagon centred at x 4, and half the spacing of 2 brings its edge
    // to 5.
    EXPECT_GT(manager->highScoreSign->localPosition().x, 5) << "clear of the widest row";

    // No row count is given: two healths make two rows. Staggering is off, or the second row would
    // be one hexagon short and have no column 2. The green list overrides the usual green first
    // row.
    const LevelLayout& listed = Layout("Listed", R"({"kind": "FinishField", "name": "Field", "staggered": false,
        "columns": 2, "healths": [3, 9], "greenRows": [false, false]})");
    ASSERT_EQ(listed.objects.size(), 1u);
    GameObject::Destroy(field.transform().parent()->gameObject());
    Frames(1);
    GameObject& second = Build(listed);
    EXPECT_EQ(Hexagon(second, 2, 2).objHealth, 9);
    EXPECT_FALSE(Hexagon(second, 1, 1).isgreen);
    EXPECT_EQ(second.transform().Find("Row3"), nullptr);
}

TEST_F(FinishTest, BadFieldSettingsFailAtLoadInOneLineNamingTheObjectAndTheField) {
    // Each case holds one bad setting, the path the error must name and a phrase it must contain.
    // The last key is misspelt on purpose to draw the suggestion. The greenRows case gives no row
    // count, so its message shows the default of 6.
    struct Case {
        const char* settings;
        const char* field;
        const char* says;
    } cases[] = {
        {R"("rows": 0)", "objects[0].rows", "FinishField \"Field\""},
        {R"("columns": 1)", "objects[0].columns", "FinishField \"Field\""},  // staggered needs two
        {R"("hexagonSize": 0)", "objects[0].hexagonSize", "FinishField \"Field\""},
        {R"("health": 0)", "objects[0].health", "FinishField \"Field\""},
        {R"("healths": [5, 0])", "objects[0].healths", "FinishField \"Field\""},
        {R"("rows": 3, "healths": [5, 6])", "objects[0].healths", "one entry per row (3)"},
        {R"("greenRows": [true])", "objects[0].greenRows", "one entry per row (6)"},
        {R"("colums": 4)", "objects[0].colums", "did you mean \"columns\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        // The lambda only loads the layout and builds nothing, so the refusal has to come from the
        // loading step.
        test::ExpectRefused(
            [&] { Layout("Broken", std::string(R"({"kind": "FinishField", "name": "Field", )") + c.settings + "}"); },
            {"Broken.json", c.field, c.says});
    }
}

}  // namespace
}  // namespace stackshot::test
