#pragma once
// Data-asset singletons: the first asset of type T that the runtime's main
// database holds, looked up once and cached in the runtime, across scene reloads.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/runtime/Runtime.h"

namespace stackshot {

// The current runtime's cached asset singletons. ResetAll() forgets them: for a
// fresh content load in the same runtime (tests, checks).
class SingletonCaches {
public:
    static void ResetAll() {
        for (auto& reset : engine::Runtime::Get<SingletonCaches>().resets_) reset();
    }
    static void Add(std::function<void()> reset) {
        engine::Runtime::Get<SingletonCaches>().resets_.push_back(std::move(reset));
    }

private:
    std::vector<std::function<void()>> resets_;
};

template <class T>
class SingletonScriptableObject : public engine::Asset {
public:
    static T* Instance() {
        T*& instance = Cache().instance;
        if (instance) return instance;
        auto all = engine::AssetDatabase::Main().template LoadAll<T>();
        if (!all.empty() && all.front()) instance = all.front();
        if (all.size() > 1) {
            engine::Log::Error("You have more than 1 object of type - " + engine::FullTypeName<T>() + ". Choosing first.");
            return instance;
        }
        if (all.empty()) {
            engine::Log::Error("Something is wrong. Can't find the object - " + engine::FullTypeName<T>() +
                               ". Make sure it's on the Resources folder.");
        }
        return instance;
    }

private:
    struct Cached {
        T* instance = nullptr;
        Cached() {
            SingletonCaches::Add([this] { instance = nullptr; });
        }
    };
    static Cached& Cache() { return engine::Runtime::Get<Cached>(); }
};

}  // namespace stackshot
