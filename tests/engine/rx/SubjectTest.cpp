/*
 * Pins down how a Subject delivers values, and above all what happens when a listener changes the
 * subject in the middle of an emission. Listeners may subscribe others, dispose themselves or
 * later ones, dispose the subject or even destroy it, and each case has its own defined outcome.
 * Disposal and completion are kept apart: a disposed subject throws when used, a completed one
 * quietly ignores further values. The last test covers CompositeDisposable, which ties the life of
 * several subscriptions to one owner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"

namespace stackshot::test {
using namespace engine::rx;

namespace {

using Log = std::vector<std::string>;

TEST(RxSubject, ListenersRunSynchronouslyInSubscriptionOrderOncePerSubscribe) {
    Subject<int> s;
    Log log;
    auto record = [&](int v) { log.push_back("a" + std::to_string(v)); };
    s.Subscribe(record);
    s.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    // Subscribing the same callable again makes a second, independent entry. It is not merged with
    // the first, so "a1" appears twice.
    s.Subscribe(record);
    s.OnNext(1);
    EXPECT_EQ(log, (Log{"a1", "b1", "a1"}));  // synchronous: done before OnNext returns
    s.OnNext(2);
    EXPECT_EQ(log.size(), 6u);
}

TEST(RxSubject, UnitSubjectTakesNoArgumentCallbacks) {
    Subject<Unit> s;
    int calls = 0;
    // A Unit subject accepts a callback with no parameter as well as one taking Unit, and both are
    // called by the same OnNext.
    s.Subscribe([&] { ++calls; });
    s.Subscribe([&](Unit) { ++calls; });
    s.OnNext();
    EXPECT_EQ(calls, 2);
}

TEST(RxSubject, ListenerAddedDuringEmissionHearsOnlyLaterValues) {
    struct Context {
        Subject<int> s;
        std::vector<int> late;
        Subscription inner;
        int calls = 0;
    } ctx;
    // One pointer of capture: stored inside the std::function, so it would move
    // (mid-call) if subscribing grew the list being emitted to.
    ctx.s.Subscribe([c = &ctx](int v) {
        // The new listener joins during value 1 but must not receive it. It hears 2 first, so late
        // holds just that one value.
        if (v == 1) c->inner = c->s.Subscribe([c](int x) { c->late.push_back(x); });
        ++c->calls;
    });
    ctx.s.OnNext(1);
    ctx.s.OnNext(2);
    EXPECT_EQ(ctx.late, (std::vector<int>{2}));
    EXPECT_EQ(ctx.calls, 2);
}

TEST(RxSubject, DisposingDuringEmissionStopsThatListenerAtOnce) {
    Subject<int> s;
    Log log;
    // Both handles exist before the first callback is made, since that callback captures them by
    // reference and second is only assigned afterwards.
    Subscription second;
    Subscription self;
    self = s.Subscribe([&](int v) {
        log.push_back("first" + std::to_string(v));
        self.Dispose();    // itself, while running
        second.Dispose();  // a later one, before its turn
    });
    second = s.Subscribe([&](int) { log.push_back("second"); });
    s.Subscribe([&](int v) { log.push_back("third" + std::to_string(v)); });
    s.OnNext(1);
    s.OnNext(2);
    // The third listener still gets value 1: removing two entries ahead of it must not make the
    // emission skip it.
    EXPECT_EQ(log, (Log{"first1", "third1", "third2"}));
    EXPECT_TRUE(self.IsDisposed());
}

TEST(RxSubject, DisposedSubscriptionReleasesItsCallback) {
    Subject<int> s;
    auto token = std::make_shared<int>(0);
    // The weak pointer watches the copy of token held by the callback. Once the local token is
    // reset, it expires exactly when the subject drops that callback.
    std::weak_ptr<int> watch = token;
    Subscription sub = s.Subscribe([token](int) {});
    token.reset();
    EXPECT_FALSE(watch.expired());
    sub.Dispose();
    sub.Dispose();  // twice is harmless
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(s.HasObservers());
}

TEST(RxSubject, DisposeDropsListenersAndClosesTheSubject) {
    Subject<int> s;
    int calls = 0;
    s.Subscribe([&](int) { ++calls; });
    s.Dispose();
    EXPECT_TRUE(s.IsDisposed());
    EXPECT_FALSE(s.HasObservers());
    EXPECT_THROW(s.OnNext(1), ObjectDisposedError);
    EXPECT_THROW(s.Subscribe([](int) {}), ObjectDisposedError);
    // Only the base type std::logic_error is asked for here, so a more derived error passes too.
    EXPECT_THROW(s.OnCompleted(), std::logic_error);
    EXPECT_EQ(calls, 0);
}

TEST(RxSubject, DisposeDuringEmissionSkipsTheRemainingListeners) {
    Subject<int> s;
    int later = 0;
    s.Subscribe([&](int) { s.Dispose(); });
    s.Subscribe([&](int) { ++later; });
    // The call in progress returns normally although the subject is disposed inside it. Only the
    // next OnNext throws.
    s.OnNext(1);
    EXPECT_EQ(later, 0);
    EXPECT_THROW(s.OnNext(2), ObjectDisposedError);
}

TEST(RxSubject, CompletionReachesEachListenerOnceThenEndsTheStream) {
    Subject<int> s;
    Log log;
    s.Subscribe([&](int) { log.push_back("next"); }, [&] { log.push_back("done a"); });
    s.Subscribe([&](int) {}, [&] { log.push_back("done b"); });
    s.OnCompleted();
    // After the first completion, a second one and a further value are ignored without an error.
    s.OnCompleted();
    s.OnNext(1);
    // Subscribing to a completed subject calls the completion callback at once, which is why "done
    // late" is in the log without another OnCompleted.
    s.Subscribe([&](int) {}, [&] { log.push_back("done late"); });
    EXPECT_EQ(log, (Log{"done a", "done b", "done late"}));
    EXPECT_FALSE(s.HasObservers());
}

TEST(RxSubject, ListenerMayDestroyTheSubjectItListensTo) {
    auto s = std::make_unique<Subject<int>>();
    int after = 0;
    // Destroys the subject while its OnNext is still on the stack. The emission must therefore not
    // depend on the Subject object itself to reach the remaining listeners. Unlike Dispose, this
    // does not cut the emission short.
    s->Subscribe([&](int) { s.reset(); });
    s->Subscribe([&](int) { ++after; });
    s->OnNext(1);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(after, 1);  // the emission in progress finishes
}

TEST(RxSubject, CompositeDisposesEverythingItHoldsAndLaterAdditions) {
    Subject<int> s;
    int calls = 0;
    {
        CompositeDisposable bag;
        s.Subscribe([&](int) { ++calls; }).AddTo(bag);
        Subscription kept = s.Subscribe([&](int) { ++calls; });
        kept.AddTo(bag);
        s.OnNext(1);
        EXPECT_EQ(calls, 2);
        // Clear disposes what the bag holds but leaves it open, so the next AddTo is still kept.
        // After Dispose the bag stays closed and disposes additions on arrival.
        bag.Clear();
        EXPECT_TRUE(kept.IsDisposed());  // shared with the caller's handle
        s.Subscribe([&](int) { ++calls; }).AddTo(bag);
        bag.Dispose();
        Subscription late = s.Subscribe([&](int) { ++calls; }).AddTo(bag);
        EXPECT_TRUE(late.IsDisposed());
        s.Subscribe([&](int) { ++calls; }).AddTo(bag);
    }
    s.OnNext(2);
    // Still 2 from the first emission: none of the five subscriptions on s is left to hear the
    // second value.
    EXPECT_EQ(calls, 2);
    Subject<int> other;
    {
        CompositeDisposable bag;
        other.Subscribe([&](int) { ++calls; }).AddTo(bag);
    }  // destroyed: disposes
    other.OnNext(3);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace stackshot::test
