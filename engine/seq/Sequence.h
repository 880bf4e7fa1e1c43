#pragma once
// Timed sequences: coroutines hosted by a component (Sequences.h starts them).
//
//   Sequence Blink(Renderer& r) {
//       for (int i = 0; i < 3; ++i) {
//           r.SetEnabled(false);
//           co_await WaitForSeconds(0.1f);
//           r.SetEnabled(true);
//           co_await NextFrame();
//       }
//       co_await FadeOut(r);  // a nested sequence runs to its end first
//   }
//
// A Sequence owns its coroutine; creating one runs nothing. Awaiting a nested
// Sequence runs it at once up to its first wait, and the outer one goes on
// when it ends; an error it throws comes out of the co_await.
//
// Those two hand-overs (into a nested sequence, and back out of it) suspend the
// one coroutine and name the next in RootState::handOver; the scheduler resumes
// it, in a loop, never from inside the other's resume. So a long run of nested
// sequences that end at once needs no stack, and no guaranteed tail calls
// (which not every browser's WebAssembly has).
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

namespace engine::seq {

class SequenceScheduler;

namespace detail {

// A coroutine's memory, from the current runtime's pool (FramePool.h).
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame) noexcept;

enum class WaitKind : unsigned char { None, NextFrame, Seconds, EndOfFrame, Until };

// What a suspended sequence waits for.
struct WaitState {
    WaitKind kind = WaitKind::None;
    bool unscaled = false;
    long frame = 0;  // earliest frame to resume in (in Phase::Sequences)
    double due = 0;  // Seconds: the clock time to reach
    const std::function<bool()>* until = nullptr;
};

// Kept in the outermost coroutine of a running sequence; every nested one
// points here, so that the innermost can be found and resumed.
struct RootState {
    WaitState wait;
    std::coroutine_handle<> leaf;
    std::coroutine_handle<> handOver;  // to resume as soon as the current one suspends
    SequenceScheduler* scheduler = nullptr;
};

}  // namespace detail

class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) noexcept {
            auto& p = h.promise();
            if (!p.parent) return;
            p.root->leaf = p.parent;
            p.root->handOver = p.parent;
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RootState own;
        detail::RootState* root = &own;
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        static void* operator new(std::size_t size) { return detail::AllocateFrame(size); }
        static void operator delete(void* frame) noexcept { detail::FreeFrame(frame); }

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(Handle parent) noexcept {
            auto& p = child.promise();
            p.parent = parent;
            p.root = parent.promise().root;
            p.root->leaf = child;
            p.root->handOver = child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    NestedAwaiter operator co_await() const noexcept { return {handle_}; }

    // The coroutine, now owned by the caller (the scheduler).
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace engine::seq
