#pragma once
// The one T that registered itself (in its Awake) in the current runtime,
// until it is destroyed or another registers: a component that names itself
// the one to reach, where MonoSingleton would search the scenes instead.
#include "engine/runtime/Runtime.h"
#include "engine/scene/Object.h"

namespace stackshot {

template <class T>
class RegisteredInstance {
public:
    static T* Get() { return engine::Runtime::Get<Slot>().instance.Get(); }
    static void Set(T* instance) { engine::Runtime::Get<Slot>().instance = instance; }

private:
    struct Slot {
        engine::Ref<T> instance;
    };
};

}  // namespace stackshot
