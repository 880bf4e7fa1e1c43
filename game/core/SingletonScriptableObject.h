#pragma once
// Data-asset singletons: the first asset of type T that the content holds,
// looked up once and cached for the life of the process, across scene reloads.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace stackshot {

// Forgets every cached asset singleton: for a fresh content load (tests).
struct SingletonCaches {
    static void ResetAll() {
        for (auto& reset : Resets()) reset();
    }
    static std::vector<std::function<void()>>& Resets() {
        static std::vector<std::function<void()>> resets;
        return resets;
    }
};

template <class T>
class SingletonScriptableObject : public engine::Asset {
public:
    static T* Instance() {
        if (_instance) return _instance;
        auto all = engine::AssetDatabase::Main().template LoadAll<T>();
        if (!all.empty() && all.front()) {
            _instance = all.front();
            static const bool registered = [] {
                SingletonCaches::Resets().push_back([] { _instance = nullptr; });
                return true;
            }();
            (void)registered;
        }
        if (all.size() > 1) {
            engine::Log::Error("You have more than 1 object of type - " + engine::FullTypeName<T>() + ". Choosing first.");
            return _instance;
        }
        if (all.empty()) {
            engine::Log::Error("Something is wrong. Can't find the object - " + engine::FullTypeName<T>() +
                               ". Make sure it's on the Resources folder.");
        }
        return _instance;
    }

private:
    static inline T* _instance = nullptr;
};

}  // namespace stackshot
