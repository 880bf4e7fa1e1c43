#pragma once
// One swappable backend with a do-nothing default: what a runtime service that
// talks to the platform (sound, haptics) holds, so that it always has a backend
// to call and the platform or a test can put in another. Not for state: the
// service keeps its own settings beside the slot.
#include <memory>
#include <utility>

namespace engine {

template <class Backend, class NullBackend>
class BackendSlot {
public:
    BackendSlot() : backend_(std::make_unique<NullBackend>()) {}

    Backend& backend() const { return *backend_; }
    // nullptr restores the do-nothing backend.
    void SetBackend(std::unique_ptr<Backend> backend) {
        backend_ = backend ? std::move(backend) : std::make_unique<NullBackend>();
    }
    // Installs a new T and returns it (tests: Use<RecordingAudioBackend>()).
    template <class T, class... Args>
    T& Use(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        SetBackend(std::move(owned));
        return ref;
    }

private:
    std::unique_ptr<Backend> backend_;
};

}  // namespace engine
