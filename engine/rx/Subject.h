#pragma once
// A stream that code pushes values into. Listeners run synchronously, in
// subscription order. Subscribing or disposing from inside a listener is safe;
// a listener added during an emission first hears the next one.
// Dispose() drops every listener and closes the subject for good: any later
// OnNext, OnCompleted or Subscribe throws ObjectDisposedError.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/rx/ObjectDisposedError.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/Subscription.h"
#include "engine/rx/Unit.h"

namespace engine::rx {

template <class T>
class Subject {
public:
    Subject() : state_(std::make_shared<State>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        std::shared_ptr<State> s = state_;  // a listener may destroy this subject
        s->ThrowIfDisposed();
        if (s->completed) return;
        Emission emission(*s);
        auto& list = s->entries;
        for (size_t i = 0, n = list.size(); i < n && !s->disposed; ++i)
            if (list[i].live) list[i].onNext(value);
    }
    void OnNext() requires std::is_same_v<T, Unit> { OnNext(Unit{}); }

    // Completes every listener once and drops them; later values are ignored
    // and later subscribers complete at once.
    void OnCompleted() {
        std::shared_ptr<State> s = state_;
        s->ThrowIfDisposed();
        if (s->completed) return;
        s->completed = true;
        Emission emission(*s);
        auto& list = s->entries;
        for (size_t i = 0, n = list.size(); i < n && !s->disposed; ++i) {
            if (!list[i].live) continue;
            list[i].live = false;
            s->dirty = true;
            if (list[i].onCompleted) list[i].onCompleted();
        }
    }

    template <class F>
    requires detail::OnNextFor<T, F> Subscription Subscribe(F&& onNext, std::function<void()> onCompleted = {}) {
        return Attach(state_, Observer<T>{detail::ToOnNext<T>(std::forward<F>(onNext)), std::move(onCompleted)});
    }
    Subscription Subscribe(Observer<T> observer) { return Attach(state_, std::move(observer)); }

    void Dispose() {
        State& s = *state_;
        if (s.disposed) return;
        s.disposed = true;
        for (auto& e : s.entries) e.live = false;
        for (auto& e : s.added) e.live = false;
        s.dirty = true;
        if (s.emitting == 0) s.Settle();
    }
    bool IsDisposed() const { return state_->disposed; }
    bool HasObservers() const {
        for (auto& e : state_->entries)
            if (e.live) return true;
        return !state_->added.empty() && !state_->disposed;
    }

    Observable<T> AsObservable() const {
        return Observable<T>([w = std::weak_ptr<State>(state_)](Observer<T> o) -> Subscription {
            auto s = w.lock();
            if (!s) return {};  // the subject is gone: it will never emit
            return Attach(s, std::move(o));
        });
    }

private:
    struct Entry {
        uint32_t id;
        std::function<void(const T&)> onNext;
        std::function<void()> onCompleted;
        bool live;
    };
    struct State {
        std::vector<Entry> entries;
        std::vector<Entry> added;  // subscribed during an emission
        int emitting = 0;
        bool dirty = false;
        bool completed = false;
        bool disposed = false;
        uint32_t nextId = 1;

        void ThrowIfDisposed() const {
            if (disposed) throw ObjectDisposedError("Subject is disposed");
        }
        void Remove(uint32_t id) {
            for (auto& e : added)
                if (e.id == id) e.live = false;
            for (auto& e : entries)
                if (e.id == id) e.live = false;
            dirty = true;
            if (emitting == 0) Settle();
        }
        // Drops dead listeners and takes in new ones, once no emission runs.
        // Callbacks are destroyed one by one outside the vector operations:
        // their captures' destructors may subscribe or dispose again.
        void Settle() {
            ++emitting;
            while (dirty || !added.empty()) {
                if (dirty) {
                    dirty = false;
                    for (auto* list : {&entries, &added})
                        for (size_t i = 0; i < list->size(); ++i) {
                            Entry& e = (*list)[i];
                            if (e.live || (!e.onNext && !e.onCompleted)) continue;
                            auto next = std::move(e.onNext);
                            auto done = std::move(e.onCompleted);
                            e.onNext = nullptr;
                            e.onCompleted = nullptr;
                        }
                    std::erase_if(entries, [](const Entry& e) { return !e.live; });
                    std::erase_if(added, [](const Entry& e) { return !e.live; });
                    continue;
                }
                for (auto& e : added) entries.push_back(std::move(e));
                added.clear();
            }
            --emitting;
        }
    };
    // Counts a running emission; the last one to end settles the lists.
    struct Emission {
        State& s;
        explicit Emission(State& state) : s(state) { ++s.emitting; }
        ~Emission() {
            if (--s.emitting == 0) s.Settle();
        }
    };

    static Subscription Attach(const std::shared_ptr<State>& s, Observer<T> o) {
        s->ThrowIfDisposed();
        if (s->completed) {
            o.Completed();
            return {};
        }
        uint32_t id = s->nextId++;
        Entry e{id, std::move(o.onNext), std::move(o.onCompleted), true};
        if (!e.onNext) e.onNext = [](const T&) {};
        (s->emitting ? s->added : s->entries).push_back(std::move(e));
        return Subscription([w = std::weak_ptr<State>(s), id] {
            if (auto st = w.lock()) st->Remove(id);
        });
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine::rx
