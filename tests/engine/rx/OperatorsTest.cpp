/*
 * Checks the stream operators by pushing integers through short chains and comparing what comes
 * out with what was expected. A Recorder at the end of most chains collects values and counts
 * completions, while the Subject at the head shows through HasObservers whether the chain has let
 * go of it. Together the cases pin down three ways a stream can stop: the operator has had enough,
 * the source completes, or the subscriber disposes. The first two report completion and the last
 * does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/Subject.h"

namespace stackshot::test {
using namespace engine::rx;

namespace {

using Ints = std::vector<int>;

// The callbacks capture this Recorder by pointer, so it must stay alive and in place for as long
// as the source can still emit.
struct Recorder {
    Ints values;
    int completions = 0;
    Subscription Attach(const Observable<int>& o) {
        return o.Subscribe([this](int v) { values.push_back(v); }, [this] { ++completions; });
    }
};

TEST(RxOperators, WhereSelectTakeFirst) {
    struct Case {
        const char* name;
        std::function<Observable<int>(Observable<int>)> chain;
        Ints expected;
        int completions;
    };
    // Each chain is fed 1, 2, 3, 4 and the source never completes. A completion count of 1
    // therefore comes from the operator itself, and where and select alone must report 0.
    const std::vector<Case> cases = {
        {"where", [](Observable<int> o) { return o.Where([](int v) { return v % 2 == 0; }); }, {2, 4}, 0},
        {"select", [](Observable<int> o) { return o.Select([](int v) { return v * 10; }); }, {10, 20, 30, 40}, 0},
        {"take", [](Observable<int> o) { return o.Take(3); }, {1, 2, 3}, 1},
        {"take0", [](Observable<int> o) { return o.Take(0); }, {}, 1},
        {"first", [](Observable<int> o) { return o.First(); }, {1}, 1},
        {"where+first", [](Observable<int> o) { return o.Where([](int v) { return v > 2; }).First(); }, {3}, 1},
        {"select type",
         [](Observable<int> o) {
             // The value type changes from int to string and back. "1" to "4" each have one
             // character, so each value ends as 1 + 100 = 101.
             return o.Select([](int v) { return std::to_string(v); }).Select([](const std::string& s) {
                 return static_cast<int>(s.size()) + 100;
             });
         },
         {101, 101, 101, 101},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Subject<int> s;
        Recorder r;
        // The returned handle is dropped here, and values must still arrive: letting go of a
        // Subscription does not dispose it.
        r.Attach(c.chain(s.AsObservable()));
        for (int v = 1; v <= 4; ++v) s.OnNext(v);
        EXPECT_EQ(r.values, c.expected);
        EXPECT_EQ(r.completions, c.completions);
        if (c.completions) {
            EXPECT_FALSE(s.HasObservers());  // a finished stream lets go of its source
        }
    }
}

TEST(RxOperators, SourceCompletionPassesThroughTheChain) {
    Subject<int> s;
    Recorder r;
    // Take(5) sees only one value, so it cannot finish by count. The completion recorded below has
    // to come from the source.
    Subscription sub = r.Attach(s.AsObservable().Where([](int) { return true; }).Take(5));
    s.OnNext(1);
    s.OnCompleted();
    EXPECT_EQ(r.values, (Ints{1}));
    EXPECT_EQ(r.completions, 1);
    EXPECT_TRUE(sub.IsDisposed());  // completion releases the subscription
}

TEST(RxOperators, DisposingTheChainDisposesTheSourceSubscription) {
    Subject<int> s, until;
    Recorder r;
    // TakeUntil holds two subscriptions, one on the source and one on the signal. One Dispose at
    // the end of the chain has to release both.
    Subscription sub = r.Attach(s.AsObservable().TakeUntil(until).Take(10));
    EXPECT_TRUE(s.HasObservers());
    EXPECT_TRUE(until.HasObservers());
    sub.Dispose();
    EXPECT_FALSE(s.HasObservers());
    EXPECT_FALSE(until.HasObservers());
    s.OnNext(1);
    EXPECT_TRUE(r.values.empty());
    EXPECT_EQ(r.completions, 0);  // disposing is not completing
}

TEST(RxOperators, TakeUntilCompletesAtTheFirstSignal) {
    Subject<int> s;
    Subject<Unit> stop;
    Recorder r;
    r.Attach(s.AsObservable().TakeUntil(stop));
    s.OnNext(1);
    stop.OnNext();
    s.OnNext(2);
    // The second signal finds no listener, so the completion count stays at 1.
    stop.OnNext();
    EXPECT_EQ(r.values, (Ints{1}));
    EXPECT_EQ(r.completions, 1);
    EXPECT_FALSE(s.HasObservers());
    EXPECT_FALSE(stop.HasObservers());
}

TEST(RxOperators, SkipUntilOpensAtTheFirstSignalAndStaysOpen) {
    Subject<int> s;
    Subject<std::string> go;
    Recorder r;
    r.Attach(s.AsObservable().SkipUntil(go.AsObservable()));
    s.OnNext(1);
    go.OnNext("go");
    EXPECT_FALSE(go.HasObservers());  // only the first signal matters
    s.OnNext(2);
    s.OnNext(3);
    EXPECT_EQ(r.values, (Ints{2, 3}));
}

TEST(RxOperators, DisposingFromInsideOnNextEndsWithoutCompletion) {
    Subject<int> s;
    Ints seen;
    int completions = 0;
    // Declared before the subscribe call because the callback captures it by reference and
    // disposes through it.
    Subscription sub;
    sub = s.AsObservable().Take(2).Subscribe(
        [&](int v) {
            seen.push_back(v);
            sub.Dispose();
        },
        [&] { ++completions; });
    // Take(2) would complete on the second value. Disposing during the first prevents both that
    // value and the completion.
    s.OnNext(1);
    s.OnNext(2);
    EXPECT_EQ(seen, (Ints{1}));
    EXPECT_EQ(completions, 0);
}

// A source that emits while being subscribed, and tells when it is let go.
TEST(RxOperators, SourceEmittingWhileSubscribedIsReleasedAtOnce) {
    int subscribed = 0, released = 0;
    // Both values are emitted before the Subscription is returned. An operator that finishes on
    // the first one has no handle to dispose yet, so it must release the source once the handle
    // arrives.
    Observable<int> eager([&](Observer<int> o) {
        ++subscribed;
        o.Next(1);
        o.Next(2);
        return Subscription([&] { ++released; });
    });
    struct Case {
        const char* name;
        Observable<int> chain;
        Ints values;
        int subscribed, released;
    };
    Subject<int> never;
    // In the last case eager is both source and signal, hence two subscriptions and two releases.
    // The signal has to be subscribed first: it opens the gate during its own subscribe, and the
    // source's 1 then passes.
    const Case cases[] = {
        {"take", eager.Take(1), {1}, 1, 1},
        {"first after where", eager.Where([](int v) { return v == 2; }).First(), {2}, 1, 1},
        {"until eager", never.AsObservable().TakeUntil(eager), {}, 1, 1},  // done before the source is subscribed
        {"skip until eager", eager.SkipUntil(eager).Take(1), {1}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters are shared by the cases through eager's captures, so they restart at zero
        // for each one.
        subscribed = released = 0;
        Recorder r;
        r.Attach(c.chain);
        EXPECT_EQ(r.values, c.values);
        EXPECT_EQ(r.completions, 1);
        EXPECT_EQ(subscribed, c.subscribed);
        EXPECT_EQ(released, c.released);
        EXPECT_FALSE(never.HasObservers());
    }
}

TEST(RxOperators, ObservableOfADestroyedSubjectNeverEmits) {
    Observable<int> o;
    {
        Subject<int> s;
        // The observable outlives its subject. Subscribing to it afterwards must neither fail nor
        // report a completion.
        o = s.AsObservable();
    }
    Recorder r;
    Subscription sub = r.Attach(o);
    EXPECT_TRUE(r.values.empty());
    EXPECT_EQ(r.completions, 0);
}

}  // namespace
}  // namespace stackshot::test
