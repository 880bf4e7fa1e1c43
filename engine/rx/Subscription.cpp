#include "engine/rx/Subscription.h"

#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::rx {
namespace detail {

void DisposeNode::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Taken out first: the cleanup may drop the last owner of this node.
    auto fn = std::move(fn_);
    fn_ = nullptr;
    if (fn) fn();
}

void DisposeNode::Chain(std::function<void()> fn) {
    if (disposed_) {
        fn();
        return;
    }
    if (!fn_) {
        fn_ = std::move(fn);
        return;
    }
    fn_ = [first = std::move(fn), rest = std::move(fn_)] {
        first();
        rest();
    };
}

}  // namespace detail

Subscription::Subscription(std::function<void()> onDispose) : node_(std::make_shared<detail::DisposeNode>()) {
    node_->Chain(std::move(onDispose));
}

void Subscription::Dispose() {
    if (auto node = node_) node->Dispose();
}

Subscription& Subscription::AddTo(Component& component) & {
    if (IsDisposed()) return *this;
    auto node = node_;
    auto id = component.AddDestroyListener([node] { node->Dispose(); });
    // Disposed first: the component must not keep the listener (nor the node).
    node_->Chain([host = Ref<Component>(&component), id] {
        if (Component* c = host.Get()) c->RemoveListener(id);
    });
    return *this;
}

Subscription Subscription::AddTo(Component& component) && {
    AddTo(component);
    return std::move(*this);
}

Subscription& Subscription::AddTo(CompositeDisposable& disposables) & {
    disposables.Add(detail::SubscriptionAccess::Share(*this));
    return *this;
}

Subscription Subscription::AddTo(CompositeDisposable& disposables) && {
    AddTo(disposables);
    return std::move(*this);
}

void CompositeDisposable::Add(Subscription subscription) {
    if (disposed_) subscription.Dispose();
    else items_.push_back(std::move(subscription));
}

void CompositeDisposable::Clear() {
    // Moved out first: disposing may add to (or clear) this again.
    auto items = std::move(items_);
    items_.clear();
    for (auto& s : items) s.Dispose();
}

void CompositeDisposable::Dispose() {
    disposed_ = true;
    Clear();
}

}  // namespace engine::rx
