#pragma once
// Scene-component singletons: the first active component of type T in the
// current runtime's loaded scenes, cached (in that runtime) until its object is
// destroyed. A reload of the main
// scene therefore hands out the new scene's component by itself. The base
// gives no behaviour of its own: no self-registration, no duplicate removal.
#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace stackshot {

template <class T>
class MonoSingleton : public engine::Component {
public:
    // The runtime's cache of the instance is made with the component (at load),
    // not by the first lookup, which may come in a running frame.
    MonoSingleton() {
        if (engine::Runtime::HasCurrent()) engine::Runtime::Current().Service<Cached>();
    }

    static T* Instance() {
        engine::Runtime& rt = engine::Runtime::Current();
        engine::Ref<T>& cached = rt.Service<Cached>().instance;
        if (T* instance = cached.Get()) return instance;
        T* found = rt.scenes().template FindObjectOfType<T>();
        cached = found;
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
    struct Cached {
        engine::Ref<T> instance;
    };
};

}  // namespace stackshot
