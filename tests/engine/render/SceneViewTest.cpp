// What the renderer is given: only what is active and enabled, with its pose,
// material and text; particles; blob shadows; the chosen camera; and no
// allocation once warm.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/SceneView.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {
using namespace engine;
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Gives each test a freshly loaded scene and one list that is extracted into repeatedly, so
// leftovers from an earlier extraction would show up as wrong counts.
struct RenderSceneView : ::testing::Test {
    Runtime rt;
    RenderList list;
    Material red, blue;

    // The scene is loaded before a test body creates objects. Red gets a texture and an offset
    // besides its colour, so tests can see whether those travel too.
    void SetUp() override {
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
        red.name = "Red";
        red.color = {1, 0, 0};
        red.texture = "stripes";
        red.mainTextureOffset = {0.25f, 0};
        blue.color = {0, 0, 1};
    }
    // Without a material the renderer shares the fixture's red by pointer, so a later change to
    // red reaches it.
    MeshRenderer& Box(const char* name, Transform* parent = nullptr, Material* m = nullptr) {
        return GameObject::Create(name, parent).AddComponent<MeshRenderer>(MeshKind::Box, m ? m : &red);
    }
    // Extracts again on each call and keeps the list's order, so comparing the result checks order
    // as well as membership.
    std::vector<const MeshRenderer*> Drawn() {
        ExtractSceneView(list);
        std::vector<const MeshRenderer*> out;
        for (const DrawItem& d : list.draws) out.push_back(d.renderer);
        return out;
    }
};

TEST_F(RenderSceneView, SkipsInactiveObjectsAndDisabledRenderers) {
    GameObject& level = GameObject::Create("Level");
    MeshRenderer& shown = Box("shown", &level.transform());
    Box("disabled", &level.transform()).SetEnabled(false);
    Box("inactive", &level.transform()).gameObject().SetActive(false);
    // The child created under this object is active itself; it must be left out because of its
    // parent.
    GameObject& hiddenParent = GameObject::Create("hiddenParent", &level.transform(), false);
    Box("underInactive", &hiddenParent.transform());
    MeshRenderer& second = Box("second");
    EXPECT_EQ(Drawn(), (std::vector<const MeshRenderer*>{&shown, &second}));

    // Activating the parent is enough to bring its child back. With the second box disabled the
    // count stays at 2, so the name is checked to prove which renderer took the place.
    hiddenParent.SetActive(true);
    second.SetEnabled(false);
    EXPECT_EQ(Drawn().size(), 2u);
    EXPECT_EQ(list.draws[1].renderer->gameObject().name(), "underInactive");
}

TEST_F(RenderSceneView, DrawItemsCarryPoseMeshPlacementAndSharedMaterial) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    MeshRenderer& r = Box("plank", &parent.transform());
    // The parent's yaw of 90 degrees turns local +z into world +x, so the 2 is added to the
    // parent's 10.
    r.transform().SetLocalPosition({0, 0, 2});  // world (12, 0, 0)
    r.mesh = MeshKind::HexPrism;
    r.meshOffset = {0, 0.5f, 0};
    r.meshScale = {4, 1, 0.5f};
    r.castShadows = false;

    ExtractSceneView(list);
    ASSERT_EQ(list.draws.size(), 1u);
    const DrawItem& d = list.draws[0];
    EXPECT_EQ(d.mesh, MeshKind::HexPrism);
    EXPECT_FALSE(d.castShadows);
    // The mesh offset lifts the drawn centre by 0.5, while the object itself stays at height 0.
    ExpectNear(d.position, {12, 0.5f, 0});
    // Scale is given in the mesh's own axes, before rotation. The corner (0.5, 0.5, 0.5) becomes
    // (2, 0.5, 0.25), the yaw turns that into (0.25, 0.5, -2), and adding the position gives
    // (12.25, 1, -2).
    ExpectNear(d.scale, {4, 1, 0.5f});
    // The unit mesh's +x corner stretches along the object's right (world -z).
    ExpectNear(d.world.MultiplyPoint3x4({0.5f, 0.5f, 0.5f}), {12.25f, 1, -2});
    EXPECT_EQ(d.surface.color, (Color{1, 0, 0}));
    EXPECT_EQ(d.surface.texture, "stripes");
    EXPECT_EQ(d.surface.textureOffset, (Vector2{0.25f, 0}));

    red.mainTextureOffset = {0.5f, 0.75f};  // a scrolling band moves every renderer that shares it
    // Draw items hold what the material said at extraction, so the new offset is looked for after
    // another pass.
    ExtractSceneView(list);
    EXPECT_EQ(list.draws[0].surface.textureOffset, (Vector2{0.5f, 0.75f}));
}

TEST_F(RenderSceneView, InstanceMaterialRecoloursOneRendererOnly) {
    MeshRenderer& a = Box("a");
    MeshRenderer& b = Box("b");
    // The first call makes a private copy of red, and later calls must return that same copy, or
    // edits made through an earlier reference would be lost.
    Material& own = a.material();
    own.color = {0, 1, 0};
    EXPECT_EQ(&a.material(), &own);
    EXPECT_TRUE(a.HasInstanceMaterial());
    EXPECT_EQ(own.name, "Red (Instance)");
    EXPECT_EQ(own.texture, "stripes");
    EXPECT_EQ(red.color, (Color{1, 0, 0}));

    ExtractSceneView(list);
    ASSERT_EQ(list.draws.size(), 2u);
    EXPECT_EQ(list.draws[0].surface.color, (Color{0, 1, 0}));
    EXPECT_EQ(list.draws[1].surface.color, (Color{1, 0, 0}));

    a.sharedMaterial = &blue;  // a new shared material replaces the copy
    // Must be asked before the next material() call, which makes a fresh copy, this time of blue.
    EXPECT_FALSE(a.HasInstanceMaterial());
    EXPECT_EQ(a.material().color, (Color{0, 0, 1}));
    EXPECT_EQ(b.sharedMaterial, &red);
}

TEST_F(RenderSceneView, LabelsLightsAndParticlesReachTheList) {
    GameObject& gate = GameObject::Create("gate");
    gate.transform().SetPosition({0, 2, 30});
    auto& label = gate.AddComponent<TextMesh>("+5");
    label.color = {0, 1, 0};
    label.fontSize = 20;
    label.characterSize = 0.5f;
    label.faceCamera = true;
    GameObject::Create("hiddenLabel", nullptr, false).AddComponent<TextMesh>("no");

    GameObject& sun = GameObject::Create("sun");
    // A pitch of 90 degrees turns the light's forward axis from +z to straight down, the direction
    // expected below.
    sun.transform().SetEulerAngles({90, 0, 0});
    sun.AddComponent<Light>().intensity = 0.8f;

    Material hexGreen;
    hexGreen.color = {0.2f, 0.8f, 0.3f};
    // Play on awake is off and the particles are emitted by hand, so the count is exactly 3
    // without any simulation step.
    auto makeFx = [](const char* name, Vector3 at, ParticleSimulationSpace space) -> ParticleSystem& {
        auto& ps = GameObject::Create(name).AddComponent<ParticleSystem>();
        ps.transform().SetPosition(at);
        ps.playOnAwake = false;
        ps.simulationSpace = space;
        ps.Emit(3);
        return ps;
    };
    ParticleSystem& debris = makeFx("debris", {1, 0, 5}, ParticleSimulationSpace::Local);
    debris.renderer.sharedMaterial = &hexGreen;  // takes the colour of the hexagon it came from
    makeFx("trail", {0, 0, 9}, ParticleSimulationSpace::World);
    makeFx("unseen", {}, ParticleSimulationSpace::Local).renderer.enabled = false;
    // Nothing is emitted here, so this system has no live particles and must not produce an item.
    GameObject::Create("idle").AddComponent<ParticleSystem>().playOnAwake = false;

    ExtractSceneView(list);
    ASSERT_EQ(list.texts.size(), 1u);
    const TextItem& t = list.texts[0];
    EXPECT_EQ(t.text, "+5");
    EXPECT_EQ(t.color, (Color{0, 1, 0}));
    // Font size 20 at character size 0.5 must give a line height of 1.
    EXPECT_FLOAT_EQ(t.lineHeight, 1);
    EXPECT_TRUE(t.faceCamera);
    ExpectNear(t.position, {0, 2, 30});

    ASSERT_EQ(list.lights.size(), 1u);
    EXPECT_FLOAT_EQ(list.lights[0].intensity, 0.8f);
    ExpectNear(list.lights[0].direction, {0, -1, 0});

    // Of the four systems, the one with its renderer disabled and the one without particles drop
    // out.
    ASSERT_EQ(list.particles.size(), 2u);
    const ParticleItem& local = list.particles[0];
    EXPECT_EQ(local.system, &debris);
    EXPECT_EQ(local.particles.size(), 3u);
    EXPECT_EQ(local.surface.color, hexGreen.color);
    // Local particles are placed by the system's pose, so their origin lands where the system
    // stands.
    ExpectNear(local.toWorld.MultiplyPoint3x4({0, 0, 0}), {1, 0, 5});
    // World-space particles already hold world positions; applying the pose as well would move
    // them twice.
    EXPECT_EQ(list.particles[1].toWorld, Matrix4::Identity());
    // This system was given no material, and white leaves the particles' own colours unchanged
    // when multiplied.
    EXPECT_EQ(list.particles[1].surface.color, Color::White());
}

TEST_F(RenderSceneView, BlobShadowsLieOnTheGroundAndFadeAsTheirObjectRises) {
    struct Case {
        const char* what;
        float height;  // of the object over the ground
        bool shown;
        float opacity;  // at the centre, darkness 0.5
        float radius;   // radius 0.6 at scale 2
    };
    // Opacity falls in a straight line with height: at 1 of 2 it is 0.5 * (1 - 1/2) = 0.25. The
    // radius starts at 0.6 * 2 = 1.2 and is 17.5 percent larger half way up. An object slightly
    // below the ground still counts as standing on it, but one a whole unit below casts nothing.
    const Case cases[] = {
        {"standing on the ground", 0, true, 0.5f, 1.2f},
        {"a hair under it", -0.04f, true, 0.5f, 1.2f},
        {"half way to the fade", 1, true, 0.25f, 1.2f * 1.175f},
        {"at the fade height", 2, false, 0, 0},
        {"far below", -1, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& go = GameObject::Create("figure");
        // Heights in the table are measured from the ground at 0.5, not from zero.
        go.transform().SetPosition({3, 0.5f + c.height, 7});
        go.transform().SetLocalScale({2, 2, 2});
        auto& shadow = go.AddComponent<BlobShadow>();
        shadow.radius = 0.6f;
        shadow.darkness = 0.5f;
        shadow.groundHeight = 0.5f;
        shadow.fadeHeight = 2;
        ExtractSceneView(list);
        ASSERT_EQ(list.shadows.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            // The shadow keeps the object's x and z but takes the ground's height, however high
            // the object is.
            ExpectNear(list.shadows[0].centre, {3, 0.5f, 7});
            EXPECT_NEAR(list.shadows[0].opacity, c.opacity, 1e-5f);
            EXPECT_NEAR(list.shadows[0].radius, c.radius, 1e-5f);
        }
        shadow.SetEnabled(false);
        ExtractSceneView(list);
        EXPECT_TRUE(list.shadows.empty()) << "a disabled shadow still falls";
        // Removed at once so the next case starts with no figure in the scene; a leftover would
        // disturb the shadow count.
        GameObject::DestroyImmediate(go);
    }
}

TEST_F(RenderSceneView, PicksTheFirstMainCameraElseTheFirstCamera) {
    struct Case {
        const char* what;
        std::vector<std::pair<bool, bool>> cameras;  // tagged main, enabled
        int chosen;                                  // -1: none
    };
    const Case cases[] = {
        {"no camera", {}, -1},
        {"first untagged", {{false, true}, {false, true}}, 0},
        {"tagged wins over earlier", {{false, true}, {true, true}, {true, true}}, 1},
        {"disabled tagged is skipped", {{true, false}, {false, true}}, 1},
        {"only disabled", {{false, false}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Camera*> cams;
        for (auto [main, enabled] : c.cameras) {
            GameObject& go = GameObject::Create("cam");
            if (main) go.SetTag(Camera::kMainTag);
            // The number of cameras made so far becomes z, so no two stand in the same place and
            // the position check can tell them apart.
            go.transform().SetPosition({0, 10, static_cast<float>(cams.size())});
            cams.push_back(&go.AddComponent<Camera>());
            cams.back()->SetEnabled(enabled);
        }
        ExtractSceneView(list);
        const Camera* expected = c.chosen < 0 ? nullptr : cams[c.chosen];
        EXPECT_EQ(list.camera.camera, expected);
        if (expected) {
            ExpectNear(list.camera.position, expected->transform().position());
            // The view matrix must belong to the chosen camera, which sits at the origin of its
            // own view space.
            ExpectNear(list.camera.view.MultiplyPoint3x4(expected->transform().position()), {0, 0, 0});
        }
        // Camera::main() has no fallback: it needs a camera that is both tagged and enabled. In
        // the "first untagged" case the list therefore gets camera 0 while main() is null.
        const bool anyMain = std::any_of(c.cameras.begin(), c.cameras.end(), [](auto p) { return p.first && p.second; });
        EXPECT_EQ(Camera::main() != nullptr, anyMain);
        // Clears the cameras before the next row, since an earlier one left behind could be chosen
        // first.
        for (Camera* cam : cams) GameObject::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(RenderSceneView, WarmExtractionAllocatesNothing) {
    GameObject& level = GameObject::Create("Level");
    for (int i = 0; i < 50; ++i) {
        MeshRenderer& r = Box("box", &level.transform());
        r.transform().SetLocalPosition({0, 0, static_cast<float>(i)});
        r.gameObject().AddComponent<TextMesh>("label");
        r.gameObject().AddComponent<BlobShadow>();
    }
    GameObject::Create("cam").AddComponent<Camera>();
    GameObject::Create("sun").AddComponent<Light>();
    auto& fx = GameObject::Create("fx").AddComponent<ParticleSystem>();
    fx.playOnAwake = false;
    fx.Emit(10);
    list.Reserve(64, 64, 8, 4, 0, 64);
    // A first pass outside the measured scope lets buffers reach their working size, so the count
    // below covers repeated frames alone.
    ExtractSceneView(list);
    // Without the counting operator new the scope would report zero whatever happened, and the
    // test would prove nothing.
    ASSERT_TRUE(test::AllocationScope::counting()) << "operator new is not the counting one";
    test::AllocationScope scope;
    for (int i = 0; i < 10; ++i) ExtractSceneView(list);
    EXPECT_EQ(scope.count(), 0);
    // Shows that the passes without allocations did real work: an extraction that skipped the
    // scene would also allocate nothing.
    EXPECT_EQ(list.draws.size(), 50u);
    EXPECT_EQ(list.texts.size(), 50u);
    EXPECT_EQ(list.particles.size(), 1u);
    EXPECT_EQ(list.shadows.size(), 50u);
}

}  // namespace
}  // namespace stackshot::test
