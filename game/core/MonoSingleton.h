#pragma once
// Scene-component singletons: the first active component of type T in the
// loaded scenes, cached until its object is destroyed. A reload of the main
// scene therefore hands out the new scene's component by itself. The base
// gives no behaviour of its own: no self-registration, no duplicate removal.
#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace stackshot {

template <class T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* cached = instance_.Get()) return cached;
        T* found = engine::Runtime::Current().scenes().template FindObjectOfType<T>();
        instance_ = found;
        if (found && !found->isInitialized) {
            found->isInitialized = true;
            found->Initialize();
        }
        return found;
    }

protected:
    // Runs once, the first time the accessor hands this instance out.
    virtual void Initialize() {}

private:
    bool isInitialized = false;
    static inline engine::Ref<T> instance_;
};

}  // namespace stackshot
