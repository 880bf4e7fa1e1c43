/*
 * Exercises the general behaviour of tweens: end values, easing, delay, loops, callbacks, killing,
 * targets and handles. A test creates tweens through the free functions, adjusts them through the
 * chained setters and then steps the fixture's runtime, which advances them and runs their setters
 * and callbacks. The lambdas capture test locals by reference, so a tween must be finished or
 * killed before those locals go away. Frame lengths such as 0.25 and 0.5 s are exact in binary,
 * which lets many results be compared without tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/engine/tween/TweenTestScene.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::tween;

namespace {

using TweenBasics = TweenScene;
using Calls = std::vector<std::string>;

TEST_F(TweenBasics, EveryKindEndsExactlyOnItsLastFrame) {
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> make;
        std::function<bool(Transform&)> atEnd;
        // The parent's offset and scale make local and world values differ, so a local kind that
        // wrote world values would miss its end.
        bool child = false;  // local kinds on a child of a moved, scaled parent
    };
    float value = 0;
    Vector3 vec{};
    const Quaternion turned = Quaternion::Euler(10, 70, 0);
    const std::vector<Case> cases = {
        {"move",
         [](Transform& t) {
             return Move(t, {1.1f, 2.3f, -7.7f}, 0.5f);
         },
         [](Transform& t) {
             return t.position() == Vector3{1.1f, 2.3f, -7.7f};
         }},
        {"local move",
         [](Transform& t) {
             return LocalMove(t, {0.3f, 0.7f, 0.1f}, 0.5f);
         },
         [](Transform& t) {
             return t.localPosition() == Vector3{0.3f, 0.7f, 0.1f};
         },
         true},
        {"move y", [](Transform& t) { return MoveY(t, 3.3f, 0.5f); }, [](Transform& t) { return t.position().y == 3.3f; }},
        {"local move z", [](Transform& t) { return LocalMoveZ(t, -0.9f, 0.5f); },
         [](Transform& t) { return t.localPosition().z == -0.9f; }, true},
        {"scale",
         [](Transform& t) {
             return Scale(t, {0.1f, 0.3f, 1.7f}, 0.5f);
         },
         [](Transform& t) {
             return t.localScale() == Vector3{0.1f, 0.3f, 1.7f};
         },
         true},
        {"rotate",
         [](Transform& t) {
             return Rotate(t, {10, 70, 0}, 0.5f);
         },
         [&](Transform& t) { return t.rotation() == turned; }},
        {"float", [&](Transform&) { return To([&] { return value; }, [&](float v) { value = v; }, 0.7f, 0.5f); },
         [&](Transform&) { return value == 0.7f; }},
        {"vector",
         [&](Transform&) {
             return Value(Vector3{}, {0.1f, 0.2f, 0.3f}, 0.5f, [&](Vector3 v) { vec = v; });
         },
         [&](Transform&) {
             return vec == Vector3{0.1f, 0.2f, 0.3f};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& parent = Make("parent");
        parent.SetPosition({1, 2, 3});
        parent.SetLocalScale({2, 2, 2});
        Transform& t = GameObject::Create("t", c.child ? &parent : nullptr).transform();
        Tween tw = c.make(t).SetEase(Ease::InOutSine);
        Steps(29, 1.0f / 60);  // 0.5 s is 30 frames at 60 fps
        EXPECT_FALSE(c.atEnd(t));
        EXPECT_TRUE(tw.IsActive());
        // Thirty rounded steps of 1/60 must still count as the full 0.5 s, with no extra frame
        // needed.
        rt.Step(1.0f / 60);
        EXPECT_TRUE(c.atEnd(t));
        EXPECT_FALSE(tw.IsActive());
        GameObject::DestroyImmediate(parent.gameObject());
        // A child goes with its parent in the line above, so t may be touched here just when it
        // has no parent.
        if (!c.child) GameObject::DestroyImmediate(t.gameObject());
    }
}

TEST_F(TweenBasics, DefaultEaseIsOutQuadAndOutBackOvershoots) {
    Transform& t = Make();
    Move(t, {10, 0, 0}, 1);
    rt.Step(0.5f);
    // OutQuad at 0.5 is 1 - 0.5² = 0.75, hence 7.5 of 10.
    EXPECT_FLOAT_EQ(t.position().x, 7.5f);
    Transform& u = Make();
    Move(u, {10, 0, 0}, 1).SetEase(Ease::OutBack);
    float peak = 0;
    for (int i = 0; i < 20; ++i) {
        rt.Step(0.05f);
        peak = std::fmax(peak, u.position().x);
    }
    // The default overshoot peaks near 11, at about 1.1 times the way. The last frame must still
    // bring it back to exactly 10.
    EXPECT_GT(peak, 10.5f);
    EXPECT_EQ(u.position().x, 10);
}

TEST_F(TweenBasics, DelayWaitsThenStartsFromTheValueThen) {
    Transform& t = Make();
    Calls calls;
    Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { calls.push_back("start"); });
    rt.Step(0.25f);
    t.SetPosition({6, 0, 0});  // moved during the delay: the tween starts from here
    rt.Step(0.25f);
    // This frame uses up the delay with nothing left over: the tween starts and reads 6, but has
    // not moved yet.
    EXPECT_EQ(calls, Calls{"start"});
    EXPECT_FLOAT_EQ(t.position().x, 6);
    rt.Step(0.25f);
    // A quarter of the way from 6 to 10. Had the start been read when the tween was created, this
    // would be 2.5.
    EXPECT_FLOAT_EQ(t.position().x, 7);
    // A frame that ends a delay plays its rest: 0.3 s of delay, 0.2 s of tween.
    float v = 0;
    Value(0, 1, 1, [&](float x) { v = x; }).SetEase(Ease::Linear).SetDelay(0.3f);
    rt.Step(0.5f);
    EXPECT_NEAR(v, 0.2f, 1e-5f);
}

TEST_F(TweenBasics, LoopsRestartOrYoyoAndFiniteOnesComplete) {
    struct Case {
        int loops;
        LoopType type;
        std::vector<float> values;  // at each 0.5 s frame of a 1 s tween, 0 to 10
        bool completes;
    };
    // On a frame that ends an inner loop, Restart already shows the next loop's start (0), while
    // Yoyo shows the turning point (10). The last loop stays at its own end, so Yoyo finishes at 0
    // after an even number of loops and at 10 after an odd one.
    const Case cases[] = {
        {1, LoopType::Restart, {5, 10}, true},
        {2, LoopType::Restart, {5, 0, 5, 10}, true},
        {2, LoopType::Yoyo, {5, 10, 5, 0}, true},
        {3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10}, true},
        {-1, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 5, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        std::vector<float> seen;
        float v = 0;
        int completions = 0;
        Tween tw = Value(0, 10, 1, [&](float x) { v = x; }).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
        });
        for (size_t i = 0; i < c.values.size(); ++i) {
            rt.Step(0.5f);
            seen.push_back(v);
        }
        EXPECT_EQ(seen, c.values);
        EXPECT_EQ(completions, c.completes ? 1 : 0);
        EXPECT_EQ(tw.IsActive(), !c.completes);
        // Needed for the endless case, whose setter refers to v of this iteration. For the
        // completed ones it does nothing.
        tw.Kill();
    }
}

TEST_F(TweenBasics, CallbackOrderForCompletionKillAndCompletingKill) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> act;  // after one 0.25 s frame of a 1 s tween
        Calls calls;
        float x;
    };
    // Running out gives an update for each of the four frames, the last included, and then
    // complete before kill. A completing kill jumps to the end value without another update. Once
    // a tween is killed, a later completing kill neither calls back nor moves the target, so x
    // stays 2.5.
    const Case cases[] = {
        {"runs out",
         [&](Tween&) { Steps(3, 0.25f); },
         {"start", "update", "update", "update", "update", "complete", "kill"},
         10},
        {"kill", [](Tween& t) { t.Kill(); }, {"start", "update", "kill"}, 2.5f},
        {"kill completing", [](Tween& t) { t.Kill(true); }, {"start", "update", "complete", "kill"}, 10},
        {"kill twice",
         [](Tween& t) {
             t.Kill();
             t.Kill(true);
         },
         {"start", "update", "kill"},
         2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = Make();
        Calls calls;
        Tween tw = Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear);
        tw.OnStart([&] { calls.push_back("start"); })
            .OnUpdate([&] { calls.push_back("update"); })
            .OnComplete([&] { calls.push_back("complete"); })
            .OnKill([&, tw] {
                EXPECT_FALSE(tw.IsActive());  // gone already when told
                calls.push_back("kill");
            });
        rt.Step(0.25f);
        c.act(tw);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FLOAT_EQ(t.position().x, c.x);
        EXPECT_FALSE(tw.IsActive());
    }
}

TEST_F(TweenBasics, CompletingKillBeforeTheStartReadsStartValuesFirst) {
    Transform& t = Make();
    t.SetPosition({1, 0, 0});
    Calls calls;
    Tween tw = Move(t, {2, 0, 0}, 1).SetRelative().SetDelay(5).OnStart([&] { calls.push_back("start"); });
    tw.OnComplete([&] { calls.push_back("complete"); });
    rt.Step(0.1f);
    // The 5 s delay is far from over, so the relative end is not resolved yet. Completing has to
    // run the start first, reading x = 1, to arrive at 1 + 2 = 3.
    tw.Kill(true);
    EXPECT_EQ(calls, (Calls{"start", "complete"}));
    EXPECT_EQ(t.position(), (Vector3{3, 0, 0}));
}

TEST_F(TweenBasics, CallbacksMayKillAndCreateTweens) {
    Transform& t = Make();
    float v = 0;
    int updates = 0;
    // Declared apart from its assignment so that the callback can capture it; the callback first
    // runs in a step, when self already holds the handle.
    Tween self;
    self = Value(0, 1, 1, [&](float x) { v = x; }).OnUpdate([&] {
        ++updates;
        self.Kill();  // from inside its own callback
    });
    // A tween made in a callback starts being advanced in the next frame.
    Move(t, {1, 0, 0}, 0.1f).OnComplete([&] { Move(t, {5, 0, 0}, 0.2f).SetEase(Ease::Linear); });
    // The first frame completes the move at x = 1 and creates the second one. The next frame plays
    // half of its 0.2 s: 1 + (5 - 1) * 0.5 = 3. Advancing it in the frame that made it would have
    // given 5.
    Steps(2, 0.1f);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FLOAT_EQ(t.position().x, 3);  // one 0.1 s frame of the second tween, not two
}

TEST_F(TweenBasics, RelativeSnappingAndUnscaled) {
    Transform& t = Make();
    t.SetPosition({2, 1, 0});
    Move(t, {1, 0, 0}, 0.5f).SetRelative();
    std::vector<float> snapped;
    Value(0, 3, 1, [&](float x) { snapped.push_back(x); }).SetEase(Ease::Linear).SetSnapping();
    Steps(4, 0.25f);
    EXPECT_EQ(t.position(), (Vector3{3, 1, 0}));
    EXPECT_EQ(snapped, (std::vector<float>{1, 2, 2, 3}));  // 0.75, 1.5, 2.25, 3 rounded

    // Scaled time now stands still, so the first tween stays at 0, while SetUpdate(true) follows
    // unscaled time and finishes its 0.5 s in two frames.
    rt.clock().timeScale = 0;
    float scaled = 0, unscaled = 0;
    Value(0, 1, 0.5f, [&](float x) { scaled = x; });
    Value(0, 1, 0.5f, [&](float x) { unscaled = x; }).SetUpdate(true);
    Steps(2, 0.25f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenBasics, OneAxisLeavesTheOthersToWhateverElseMovesThem) {
    Transform& t = Make();
    MoveX(t, 4, 1).SetEase(Ease::Linear);
    for (int i = 1; i <= 4; ++i) {
        // y is changed between frames. A tween that wrote back a whole position remembered from
        // its start would undo that, so MoveX has to leave the current y alone. x advances by 1 a
        // frame and so equals i as well.
        t.SetPosition({t.position().x, static_cast<float>(i), 0});  // something else drives y
        rt.Step(0.25f);
        EXPECT_FLOAT_EQ(t.position().y, static_cast<float>(i));
        EXPECT_FLOAT_EQ(t.position().x, static_cast<float>(i));
    }
}

TEST_F(TweenBasics, TargetDestroyedMidTweenKillsItSilently) {
    Transform& t = Make();
    GameObject& owner = GameObject::Create("owner");
    struct Marker : Component {};
    Marker& marker = owner.AddComponent<Marker>();
    Calls calls;
    auto note = [&](const char* s) { return [&calls, s] { calls.push_back(s); }; };
    Tween onTransform = Move(t, {5, 0, 0}, 1).OnComplete(note("complete")).OnKill(note("kill"));
    int sets = 0;
    // A value tween has no object of its own; SetTarget ties its life to the marker component,
    // which goes with its owner.
    Tween onTarget = Value(0, 1, 1, [&](float) { ++sets; }).SetTarget(marker).OnKill(note("kill"));
    rt.Step(0.25f);
    GameObject::Destroy(t.gameObject());
    GameObject::Destroy(owner);
    Steps(8, 0.25f);
    // Losing the target is neither a completion nor a reported kill, so callbacks do not run on
    // behalf of a destroyed object.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(sets, 2);  // destroys are deferred: one more frame with the target alive
    EXPECT_FALSE(onTransform.IsActive());
    EXPECT_FALSE(onTarget.IsActive());
    EXPECT_EQ(Active(), 0);
}

TEST_F(TweenBasics, KillTweensOfATargetOrAnIdOnly) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    Move(a, {1, 0, 0}, 1);
    Scale(a, {3, 3, 3}, 1);
    Tween other = Move(b, {1, 0, 0}, 1).SetId("b-move");
    rt.Step(0.25f);
    // The count covers both the move and the scale. Passing true takes each to its end value
    // first, though just a quarter of their time has passed.
    EXPECT_EQ(KillTweensOf(a, true), 2);
    EXPECT_EQ(a.position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(a.localScale(), (Vector3{3, 3, 3}));
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(KillTweensById("nothing"), 0);
    EXPECT_EQ(KillTweensById("b-move"), 1);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenBasics, StaleHandleIsHarmlessAfterItsSlotIsReused) {
    float first = 0, second = 0;
    Tween old = Value(0, 1, 1, [&](float v) { first = v; });
    old.Kill();
    Tween fresh = Value(0, 1, 1, [&](float v) { second = v; }).SetEase(Ease::Linear);
    old.Kill();
    // Setters on a dead handle must be chainable and change nothing. If this reached the new
    // tween, InBack would put second at about -0.088 instead of 0.5.
    old.SetEase(Ease::InBack).SetLoops(-1);
    rt.Step(0.5f);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FLOAT_EQ(second, 0.5f);
    EXPECT_EQ(first, 0);
}

TEST_F(TweenBasics, ThrowingCallbackLogsAndTheOthersGoOn) {
    LogCapture log;
    float v = 0;
    Value(0, 1, 1, [](float) {}).OnUpdate([] { throw std::runtime_error("callback broke"); });
    Value(0, 1, 1, [&](float x) { v = x; }).SetEase(Ease::Linear);
    // The throwing tween is created first. Its exception must be caught and logged within the
    // step, so that it neither escapes to the caller nor keeps the second tween from advancing in
    // the same frame.
    rt.Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_TRUE(log.Contains("callback broke"));
}

}  // namespace
}  // namespace stackshot::test
