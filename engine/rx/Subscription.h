#pragma once
// A handle on a subscription (or on any cleanup). Dispose() runs the cleanup
// once; every later call does nothing.
//
// Dropping the handle does NOT dispose: a subscription lives until it is
// disposed, its stream completes, or the component it was added to is
// destroyed. Hold the handle, AddTo() a component or a CompositeDisposable
// to bound its life.
#include <functional>
#include <memory>

namespace engine {
class Component;
}

namespace engine::rx {

class CompositeDisposable;

namespace detail {

// Shared by every handle on one subscription and by whatever may end it
// (a component's destroy listener, a completing stream).
class DisposeNode {
public:
    void Dispose();
    bool disposed() const { return disposed_; }
    // Adds cleanup to run at disposal (at once when already disposed).
    void Chain(std::function<void()> fn);

private:
    std::function<void()> fn_;
    bool disposed_ = false;
};

struct SubscriptionAccess;

}  // namespace detail

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> onDispose);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Dispose();
    // True once disposed or completed; an empty handle counts as disposed.
    bool IsDisposed() const { return !node_ || node_->disposed(); }

    // Disposed when `component` is destroyed. Disposing earlier removes the
    // listener from the component.
    Subscription& AddTo(Component& component) &;
    Subscription AddTo(Component& component) &&;
    // Owned (shared) by `disposables` from now on.
    Subscription& AddTo(CompositeDisposable& disposables) &;
    Subscription AddTo(CompositeDisposable& disposables) &&;

private:
    friend struct detail::SubscriptionAccess;
    explicit Subscription(std::shared_ptr<detail::DisposeNode> node) : node_(std::move(node)) {}
    std::shared_ptr<detail::DisposeNode> node_;
};

namespace detail {
// For the operators: several owners may share one subscription internally.
struct SubscriptionAccess {
    static const std::shared_ptr<DisposeNode>& Node(const Subscription& s) { return s.node_; }
    static Subscription Make(std::shared_ptr<DisposeNode> node) { return Subscription(std::move(node)); }
    static Subscription Share(const Subscription& s) { return Subscription(s.node_); }
};
}  // namespace detail

}  // namespace engine::rx
