// How many particles live when, where they go, and that a frame allocates nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "tests/engine/particles/ParticleTestScene.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {
using namespace engine;
namespace {

using ParticleEmission = ParticleScene;

// Without motion a system is born, ages and ends exactly as with it: the same
// counts, ages and sizes frame by frame (sizes come from draws made after each
// particle's direction, so they also show that the random stream kept step), and
// the stop action on the same frame.
TEST(ParticleMotionOff, LivesAndDrawsMatchAMovingSystem) {
    struct Run {
        Runtime rt;
        ParticleSystem* ps = nullptr;
        explicit Run(bool tracked) {
            // Both runs live at once and GameObject::Create names no runtime, so this scope makes
            // the run's own one current while its scene is built. Frame does the same for its
            // step.
            Runtime::CurrentScope use(&rt);
            // The one setting in which the two runs differ; all that follows is the same for both.
            rt.Service<ParticleMotion>().tracked = tracked;
            rt.scenes().SetBuildList({"Main"});
            rt.scenes().LoadScene("Main");
            GameObject& holder = GameObject::Create("fx");
            holder.transform().SetPosition({1, 2, 3});
            holder.transform().SetRotation(Quaternion::Euler(30, 40, 0));
            ps = &holder.AddComponent<ParticleSystem>();
            ps->simulationSpace = ParticleSimulationSpace::World;
            ps->gravityModifier = 1;
            ps->burstCount = 5;
            ps->emissionRate = 30;
            ps->duration = 0.5f;
            ps->looping = false;
            ps->startLifetime = {0.1f, 0.6f};
            ps->startSize = {0.5f, 2};
            ps->startSpeed = {1, 4};
            ps->shapeRadius = 0.5f;
            ps->maxParticles = 12;
            ps->stopAction = ParticleStopAction::Disable;
        }
        std::vector<float> Frame(float dt) {
            Runtime::CurrentScope use(&rt);
            rt.Step(dt);
            // The active flag goes in as a number, so that a single comparison covers the count,
            // the stop action and the values of the particles.
            std::vector<float> seen{static_cast<float>(ps->particleCount()), ps->gameObject().activeSelf() ? 1.0f : 0.0f};
            for (const Particle& p : ps->particles()) seen.insert(seen.end(), {p.age, p.lifetime, p.size});
            return seen;
        }
    };
    Run moving(true), still(false);
    // Fifty frames of 1/30 s make about 1.67 s, past the 0.5 s cycle plus the longest life of 0.6
    // s, so the end of the effect falls inside the loop.
    for (int frame = 0; frame < 50; ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_EQ(moving.Frame(1.0f / 30), still.Frame(1.0f / 30));
    }
    // The active flags matched in every frame, so looking at one run is enough to show that both
    // were disabled.
    EXPECT_FALSE(still.ps->gameObject().activeSelf());
}

TEST_F(ParticleEmission, CountsFollowBurstsRatesLifetimesAndCapacity) {
    struct Case {
        const char* what;
        int burst;
        float rate;
        float duration;
        bool looping;
        float lifetime;
        int capacity;
        float dt;
        std::vector<int> counts;  // after each frame
        // Time within the cycle: a looping system wraps around, while a single cycle holds at its
        // duration, as in the first case, which ends at 0.5 s after four frames of 0.25 s.
        float timeAfter;
        // A system counts as playing while particles live, even when its single cycle is over.
        bool playingAfter;
    };
    // At 10 a second, a 0.25 s frame owes 2.5 particles, so the running totals 2.5, 5, 7.5 and 10
    // show as 2, 5, 7 and 10. A step that lands exactly on the end of a looping cycle already
    // starts the next one, which is why the burst case has 4 after its second 0.5 s frame. A
    // particle is gone in the frame in which its age reaches its lifetime.
    const Case cases[] = {
        {"one burst, then its particles die", 3, 0, 0.5f, false, 1, 256, 0.25f, {3, 3, 3, 0}, 0.5f, false},
        {"rate carries fractions between frames", 0, 10, 5, true, 10, 256, 0.25f, {2, 5, 7, 10}, 1, true},
        {"rate with short lives", 0, 4, 5, true, 0.5f, 256, 0.25f, {1, 2, 2, 2}, 1, true},
        {"a burst at every cycle start", 2, 0, 1, true, 10, 256, 0.5f, {2, 4, 4, 6, 6}, 0.5f, true},
        {"rate stops at the end of a single cycle", 0, 4, 0.5f, false, 10, 256, 0.25f, {1, 2, 2}, 0.5f, true},
        {"capacity drops the rest", 10, 0, 1, false, 10, 4, 0.25f, {4, 4}, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem& ps = Make();
        ps.burstCount = c.burst;
        ps.emissionRate = c.rate;
        ps.duration = c.duration;
        ps.looping = c.looping;
        ps.startLifetime = c.lifetime;
        ps.maxParticles = c.capacity;
        // Make() switches this off. Set before the first step it still takes effect, so no Play()
        // is needed.
        ps.playOnAwake = true;
        std::vector<int> counts;
        for (size_t i = 0; i < c.counts.size(); ++i) {
            rt.Step(c.dt);
            counts.push_back(ps.particleCount());
        }
        EXPECT_EQ(counts, c.counts);
        EXPECT_FLOAT_EQ(ps.time(), c.timeAfter);
        EXPECT_EQ(ps.isPlaying(), c.playingAfter);
        // Removed at once, so that this system is not stepped along with the next case's.
        GameObject::DestroyImmediate(ps.gameObject());
    }
}

TEST_F(ParticleEmission, ParticlesAreBornBetweenFramesWhateverTheFrameRate) {
    auto run = [&](int frames, float dt) {
        ParticleSystem& ps = Make();
        ps.looping = true;
        ps.emissionRate = 10;
        ps.startSpeed = 1;
        ps.Play();
        for (int i = 0; i < frames; ++i) ps.Simulate(dt);
        return std::vector<Particle>(ps.particles().begin(), ps.particles().end());
    };
    // Both runs cover one second. The fine step of 0.125 is exact in binary, so eight of them add
    // up to 1 without rounding.
    const auto coarse = run(1, 1.0f), fine = run(8, 0.125f);
    ASSERT_EQ(coarse.size(), 10u);
    ASSERT_EQ(fine.size(), coarse.size());
    for (size_t i = 0; i < coarse.size(); ++i) {
        SCOPED_TRACE(i);
        // Particle i is due at (i + 1) / 10 s, so after one second its age is 0.9 for the first
        // and falls by 0.1 each time, down to 0 for the last, born just as the step ends.
        EXPECT_NEAR(coarse[i].age, 0.9f - 0.1f * i, 1e-4f);
        EXPECT_NEAR(fine[i].age, coarse[i].age, 1e-4f);
        EXPECT_NEAR(Vector3::Distance(fine[i].position, coarse[i].position), 0, 1e-4f);
        EXPECT_NEAR(coarse[i].position.Magnitude(), coarse[i].age, 1e-4f);  // speed 1 from the centre
    }
}

TEST_F(ParticleEmission, ShapesAimParticles) {
    struct Case {
        ParticleShape shape;
        float coneAngle;
        float minCos;        // every direction is within this of +z
        float someBelowCos;  // and at least one spreads beyond this
    };
    // The sphere's lower bound of -1 admits every direction, so its real check is that some
    // particle goes below -0.5. The cone's 25 degrees give a bound of about 0.906, and some
    // particle must fall below 0.95, which is about 18 degrees off the axis.
    const Case cases[] = {{ParticleShape::Sphere, 0, -1, -0.5f},
                          {ParticleShape::Cone, 25, std::cos(25 * Mathf::Deg2Rad), 0.95f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        ParticleSystem& ps = Make();
        ps.shape = c.shape;
        ps.coneAngle = c.coneAngle;
        // Many random directions, so that at least one can be expected beyond the spread limit.
        ps.burstCount = 200;
        ps.startSpeed = 2;
        ps.Play();
        ps.Simulate(0.5f);
        ASSERT_EQ(ps.particleCount(), 200);
        float lowest = 1;
        for (const Particle& p : ps.particles()) {
            // Speed 2 for 0.5 s is a distance of 1.
            EXPECT_NEAR(p.position.Magnitude(), 1.0f, 1e-4f);
            // The particles start at the origin, so the normalised position is the direction of
            // flight, and its z is the cosine of the angle to the axis.
            const float cosine = p.position.Normalized().z;
            EXPECT_GE(cosine, c.minCos - 1e-4f);
            lowest = std::min(lowest, cosine);
        }
        EXPECT_LT(lowest, c.someBelowCos);
    }
}

TEST_F(ParticleEmission, GravityPullsDownInTheWorld) {
    auto velocities = [&](float gravity) {
        ParticleSystem& ps = Make();
        ps.transform().SetEulerAngles({90, 0, 0});  // local +y is not world up
        ps.burstCount = 5;
        ps.startSpeed = 3;
        ps.gravityModifier = gravity;
        ps.Play();
        ps.Simulate(0.5f);
        ps.Simulate(0.5f);
        std::vector<Vector3> out;
        // Velocities are kept in the tilted system's local space, so they are rotated into the
        // world before gravity's direction is checked.
        for (const Particle& p : ps.particles()) out.push_back(ps.transform().rotation() * p.velocity);
        return out;
    };
    // Both systems start from the same default seed and draw the same directions, so subtracting
    // them pair by pair leaves only what gravity added.
    const auto free = velocities(0), pulled = velocities(1);
    ASSERT_EQ(pulled.size(), 5u);
    for (size_t i = 0; i < free.size(); ++i) {
        const Vector3 d = pulled[i] - free[i];
        EXPECT_NEAR(d.x, 0, 1e-4f);
        // One second of falling, made of two steps of 0.5 s.
        EXPECT_NEAR(d.y, -9.81f, 1e-3f);
        EXPECT_NEAR(d.z, 0, 1e-4f);
    }
}

TEST_F(ParticleEmission, WorldSpaceParticlesStayWhereTheyWereEmitted) {
    struct Case {
        ParticleSimulationSpace space;
        Vector3 expected;  // in simulation space, after the object moved away
    };
    // Speed 1 for 1 s along local +z gives (0, 0, 1) in local space. In world space the same
    // particle starts at x 10 and flies along +x to 11, and moving the object afterwards must
    // change neither.
    const Case cases[] = {{ParticleSimulationSpace::Local, {0, 0, 1}}, {ParticleSimulationSpace::World, {11, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.space));
        ParticleSystem& ps = Make();
        ps.simulationSpace = c.space;
        ps.transform().SetPosition({10, 0, 0});
        ps.transform().SetEulerAngles({0, 90, 0});  // local +z is world +x
        ps.coneAngle = 0;
        ps.startSpeed = 1;
        ps.burstCount = 1;
        ps.Play();
        ps.Simulate(1);
        ps.transform().SetPosition({-50, 3, 0});
        // A step of no length lets the system take in the move without giving the particle time to
        // travel.
        ps.Simulate(0);
        ASSERT_EQ(ps.particleCount(), 1);
        EXPECT_NEAR(Vector3::Distance(ps.particles()[0].position, c.expected), 0, 1e-4f);
    }
}

TEST_F(ParticleEmission, ReplayingFromTheSameSeedRepeatsTheParticles) {
    ParticleSystem& ps = Make();
    ps.shape = ParticleShape::Sphere;
    ps.burstCount = 4;
    ps.startSpeed = {1, 3};
    ps.startSize = {0.5f, 2};
    auto play = [&] {
        // Clearing the old particles and playing again restarts the random stream from the seed,
        // so the second run draws the same numbers.
        ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
        ps.Play();
        ps.Simulate(0.25f);
        std::vector<float> values;
        for (const Particle& p : ps.particles()) values.insert(values.end(), {p.position.x, p.position.z, p.size});
        return values;
    };
    const auto first = play();
    EXPECT_EQ(play(), first);
    ps.randomSeed = 7;
    EXPECT_NE(play(), first);
}

TEST_F(ParticleEmission, SteadyFramesAllocateNothing) {
    ParticleSystem& ps = Make();
    ps.looping = true;
    // 300 a second living 0.5 s would keep 150 alive, more than the capacity of 128, so the buffer
    // stays full and births are dropped.
    ps.emissionRate = 300;
    ps.burstCount = 20;
    ps.startLifetime = 0.5f;
    ps.gravityModifier = 1;
    ps.maxParticles = 128;
    ps.Play();
    // Compared again at the end, to catch a buffer that was replaced along the way.
    const Particle* buffer = ps.particles().data();
    ps.Simulate(1 / 60.0f);
    // Without the counting operator new the count would stay 0 and the test would pass without
    // having measured anything.
    ASSERT_TRUE(AllocationScope::counting()) << "operator new is not the counting one";
    AllocationScope scope;
    // Two seconds, so births, deaths and a new cycle with its burst all fall inside the counted
    // steps.
    for (int i = 0; i < 120; ++i) ps.Simulate(1 / 60.0f);
    EXPECT_EQ(scope.count(), 0);
    EXPECT_EQ(ps.particles().data(), buffer);
    EXPECT_EQ(ps.particleCount(), 128);  // capped, and still emitting
}

TEST_F(ParticleEmission, ASystemSetUpBeforeItWakesFirstPlaysWithoutAllocating) {
    // As a pooled effect is made: set up asleep, woken once at load, put away.
    GameObject& holder = GameObject::Create("holder", nullptr, false);
    ParticleSystem& ps = Make("fx", &holder.transform());
    ps.burstCount = 12;
    ps.maxParticles = 12;
    // This first waking may allocate, and by now maxParticles has its final value. The switch off
    // and on after it imitates a return to the pool and a reuse.
    holder.SetActive(true);
    ps.gameObject().SetActive(false);
    ps.gameObject().SetActive(true);
    ASSERT_TRUE(AllocationScope::counting()) << "operator new is not the counting one";
    // Kept outside the scope, so that the checks run after counting has ended and cannot add
    // allocations of their own.
    long allocations = 0;
    {
        AllocationScope scope;
        ps.Play();
        ps.Simulate(1 / 60.0f);
        allocations = scope.count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(ps.particleCount(), 12);
}

}  // namespace
}  // namespace stackshot::test
