#pragma once
// Owns subscriptions and disposes them together: at Dispose(), at Clear(),
// and when it is destroyed (so a member of a class ends with its owner).
#include <vector>

#include "engine/rx/Subscription.h"

namespace engine::rx {

class CompositeDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable() { Dispose(); }
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    // After Dispose(), whatever is added is disposed at once.
    void Add(Subscription subscription);
    // Disposes everything held; stays usable.
    void Clear();
    // Disposes everything held, and everything added later.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    std::vector<Subscription> items_;
    bool disposed_ = false;
};

}  // namespace engine::rx
