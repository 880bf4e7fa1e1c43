/*
 * Ties subscriptions to a component in three ways, AddTo, TakeUntilDisable and TakeUntilDestroy,
 * and checks when each one ends. AddTo disposes silently at the component's destroy, while the
 * other two complete the stream at their event. Whichever side ends first, the subject must be
 * left without observers and the callbacks must be released.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Runtime.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::rx;

namespace {

struct Host : Component {};

struct RxLifetime : ::testing::Test {
    Runtime rt;
    Host* host = nullptr;
    void SetUp() override {
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
        host = &GameObject::Create("host").AddComponent<Host>();
    }
    // Destroy is followed by a frame so that the removal has been carried out on return. Tests
    // that need it done at once call DestroyImmediate instead.
    void DestroyHost() {
        GameObject::Destroy(host->gameObject());
        rt.Step(0.016f);
    }
};

TEST_F(RxLifetime, AddToDisposesAtTheComponentsDestroy) {
    Subject<int> s;
    int calls = 0;
    Subscription sub = s.Subscribe([&](int) { ++calls; }).AddTo(*host);
    s.OnNext(1);
    host->SetEnabled(false);  // a disable is not the end
    s.OnNext(2);
    DestroyHost();
    s.OnNext(3);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(sub.IsDisposed());
    EXPECT_FALSE(s.HasObservers());
}

// What a bound subscription keeps alive is released by whichever ends first.
TEST_F(RxLifetime, EitherEndReleasesTheOther) {
    enum class End { DisposeFirst, ComponentFirst };
    enum class Bind { AddTo, UntilDisable, UntilDestroy };
    for (End end : {End::DisposeFirst, End::ComponentFirst})
        for (Bind bind : {Bind::AddTo, Bind::UntilDisable, Bind::UntilDestroy}) {
            // The tens digit is the end and the units digit the binding: 12 means the component
            // goes first with TakeUntilDestroy.
            SCOPED_TRACE(static_cast<int>(end) * 10 + static_cast<int>(bind));
            auto* h = &GameObject::Create("h").AddComponent<Host>();
            Subject<int> s;
            auto token = std::make_shared<int>(0);
            std::weak_ptr<int> watch = token;
            int completions = 0;
            // The token moves into the callback, which becomes its only strong owner. From here
            // on, watch expires exactly when the last copy of the callback is gone, which shows
            // whether anything still holds the subscription's state.
            auto onNext = [t = std::move(token)](int) {};
            auto onDone = [&] { ++completions; };
            Subscription sub;
            // Just one of these three branches runs in each round, so onNext is moved from only
            // once.
            if (bind == Bind::AddTo) sub = s.Subscribe(std::move(onNext), onDone).AddTo(*h);
            if (bind == Bind::UntilDisable) sub = s.AsObservable().TakeUntilDisable(*h).Subscribe(std::move(onNext), onDone);
            if (bind == Bind::UntilDestroy) sub = s.AsObservable().TakeUntilDestroy(*h).Subscribe(std::move(onNext), onDone);
            ASSERT_FALSE(watch.expired());
            if (end == End::DisposeFirst) {
                sub.Dispose();
                EXPECT_TRUE(watch.expired());  // neither the subject nor the component holds it
                GameObject::DestroyImmediate(h->gameObject());
                EXPECT_EQ(completions, 0);
            } else {
                GameObject::DestroyImmediate(h->gameObject());
                EXPECT_TRUE(watch.expired());
                // AddTo only disposes, so its observer hears nothing. The two TakeUntil forms end
                // the stream itself and report one completion, for destroying the component
                // disables it too.
                EXPECT_EQ(completions, bind == Bind::AddTo ? 0 : 1);
                sub.Dispose();  // after the component is gone: harmless
            }
            EXPECT_FALSE(s.HasObservers());
        }
}

TEST_F(RxLifetime, TakeUntilDisableCompletesAtTheNextDisableOnly) {
    Subject<int> s;
    std::vector<int> seen;
    int completions = 0;
    s.AsObservable().TakeUntilDisable(*host).Subscribe([&](int v) { seen.push_back(v); }, [&] { ++completions; });
    // The second stream records its values times ten, so one list tells the two apart. Both see 1,
    // giving 1 and 10. After the deactivation only the one bound to destroy goes on, giving 20 and
    // 30, and activating again does not revive the other.
    s.AsObservable().TakeUntilDestroy(*host).Subscribe([&](int v) { seen.push_back(v * 10); });
    s.OnNext(1);
    host->gameObject().SetActive(false);  // a deactivation disables too
    s.OnNext(2);
    host->gameObject().SetActive(true);
    s.OnNext(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 20, 30}));
    EXPECT_EQ(completions, 1);
}

TEST_F(RxLifetime, TimerBoundToADisabledComponentNeverFires) {
    rt.Step(0.1f);
    int fired = 0, completions = 0;
    Timer(0.5f).TakeUntilDisable(*host).Subscribe([&](long) { ++fired; }, [&] { ++completions; });
    rt.Step(0.1f);
    // Disabled 0.1 s into a wait of 0.5 s, the stream completes at once. Enabling the component
    // again and running a full second more must neither fire the timer nor complete it twice.
    host->SetEnabled(false);
    EXPECT_EQ(completions, 1);
    host->SetEnabled(true);
    for (int i = 0; i < 10; ++i) rt.Step(0.1f);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(completions, 1);
    // The same timer on a component that stays enabled does fire.
    Timer(0.5f).TakeUntilDisable(*host).Subscribe([&](long) { ++fired; });
    // Five steps of 0.1 s just make up the 0.5 s with no frame to spare, so the timer has to fire
    // in the frame that reaches its time.
    for (int i = 0; i < 5; ++i) rt.Step(0.1f);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace stackshot::test
