/*
 * Checks what happens when callbacks change or re-enter the list that is calling them. Letters
 * builds a list whose listeners append their letter to a log, so each case states the expected
 * order of calls as text. A removal holds at once, also for calls already under way, while an
 * added listener waits for the next call to start. Event is then held to the same rule.
 */
#include "engine/base/ListenerList.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/Event.h"

namespace stackshot::test {
namespace {

using engine::ListenerId;

// Listeners named by a letter that write it to a log when called; one of them
// does something to the list on its first call only.
struct Letters {
    engine::ListenerList<> list;
    std::string log;
    std::map<char, ListenerId> ids;

    void Add(char name, std::function<void(Letters&)> onFirstCall = {}) {
        ids[name] = list.Add([this, name, onFirstCall, done = false]() mutable {
            log += name;
            if (!onFirstCall || done) return;
            // Set before the action runs, because an action that calls the list reaches this
            // listener again and would otherwise recurse without end.
            done = true;
            onFirstCall(*this);
        });
    }
    void Call() {
        try {
            list.Call();
        } catch (const std::runtime_error&) {
            log += '!';
        }
    }
};

TEST(ListenerList, ChangesDuringACallFollowOneRule) {
    struct Case {
        const char* what;
        char actor;  // of A, B and C, added in that order
        std::function<void(Letters&)> action;
        const char* log;  // the first call, then the second
        std::size_t count;
    } cases[] = {
        {"a listener removing itself still finishes, then is gone", 'A', [](Letters& l) { l.list.Remove(l.ids['A']); },
         "ABC|BC", 2},
        {"a listener removed before its turn is not called", 'A', [](Letters& l) { l.list.Remove(l.ids['B']); }, "AC|AC", 2},
        {"removing one that already ran changes the next call only", 'B', [](Letters& l) { l.list.Remove(l.ids['A']); },
         "ABC|BC", 2},
        {"a listener added during a call first runs on the next", 'A', [](Letters& l) { l.Add('D'); }, "ABC|ABCD", 4},
        {"removing itself and adding another", 'B',
         [](Letters& l) {
             l.list.Remove(l.ids['B']);
             l.Add('D');
         },
         "ABC|ACD", 3},
        {"a call made from inside a call runs everyone once", 'A', [](Letters& l) { l.list.Call(); }, "AABCBC|ABC", 3},
        {"a removal inside the inner call holds for the outer one too", 'A',
         [](Letters& l) {
             // The outer call logs A, the inner one A and C, and the outer one goes on with C:
             // AACC, as B is gone for both.
             l.list.Remove(l.ids['B']);
             l.list.Call();
         },
         "AACC|AC", 2},
        {"the inner call is the next call for one added before it", 'A',
         [](Letters& l) {
             // D runs in the inner call, which starts after it was added, but not in the outer
             // one: A, then ABCD, then BC.
             l.Add('D');
             l.list.Call();
         },
         "AABCDBC|ABCD", 4},
        {"a throwing listener ends the call; removals made before it hold", 'B',
         [](Letters& l) {
             // Removed before the throw, so the second call logs AB: leaving by exception must not
             // lose the removal.
             l.list.Remove(l.ids['C']);
             throw std::runtime_error("thrown");
         },
         "AB!|AB", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Letters l;
        for (char name : {'A', 'B', 'C'}) l.Add(name, name == c.actor ? c.action : nullptr);
        l.Call();
        l.log += '|';
        l.Call();
        EXPECT_EQ(l.log, c.log);
        EXPECT_EQ(l.list.Count(), c.count);
    }
}

TEST(ListenerList, ARemovedListenerIsDestroyedOnlyWhenNoCallIsRunning) {
    engine::ListenerList<> list;
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    long duringCall = 0;
    ListenerId self = 0;
    self = list.Add([&list, &self, &duringCall, &watch, held] {
        list.Remove(self);
        duringCall = watch.use_count();  // this callback still holds it
    });
    held.reset();
    list.Call();
    // The local held was reset, so the callback's capture is the only owner: 1 means it is alive
    // after its removal and that no second copy exists. Expired after Call means it has been
    // destroyed.
    EXPECT_EQ(duringCall, 1);
    EXPECT_TRUE(watch.expired());
}

TEST(ListenerList, EmptyCallbacksAndUnknownIdsAreRefused) {
    engine::ListenerList<int> list;
    // 0 is the id of no listener: a refused Add returns it, and Remove(0) finds nothing.
    EXPECT_EQ(list.Add({}), 0u);
    const ListenerId id = list.Add([](int) {});
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_TRUE(list.Remove(id));
    EXPECT_FALSE(list.Remove(id));
    EXPECT_FALSE(list.Remove(0));
    EXPECT_EQ(list.Count(), 0u);
}

// Event is the same list under the names content wiring uses.
TEST(ListenerList, EventsInvokeUnderTheSameRule) {
    engine::Event<int> event;
    std::string log;
    ListenerId b = 0;
    event.AddListener([&](int v) {
        log += "A" + std::to_string(v);
        if (b == 0) return;
        event.RemoveListener(b);
        b = 0;
        event.AddListener([&](int w) { log += "D" + std::to_string(w); });
    });
    b = event.AddListener([&](int v) { log += "B" + std::to_string(v); });
    event.AddListener([&](int v) { log += "C" + std::to_string(v); });
    event.Invoke(1);
    event.Invoke(2);
    // The first Invoke skips B, removed by A before its turn, and D, added too late for it; the
    // second runs A, C and D.
    EXPECT_EQ(log, "A1C1A2C2D2");
    EXPECT_EQ(event.listenerCount(), 3);
}

}  // namespace
}  // namespace stackshot::test
