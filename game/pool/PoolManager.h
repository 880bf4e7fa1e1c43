#pragma once
// Named pools of reusable scene objects (bullets, stickmen, effects, pieces).
// Callers ask by pool name and get an item already placed and, usually, active.
// An item goes back simply by being deactivated: the pool never tracks who
// holds what; every item that is not active in the hierarchy is free.
//
// Items are created as children of the manager and live as long as its scene.
// A holder may re-parent an item while it uses it. Lookups are a linear scan of
// the pool names and then of the chosen pool's items; nothing is allocated
// unless every item of the pool is in use, and then the pool grows by one for good.
// A level whose content needs more items than a pool's default reserves them at load.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/core/MonoSingleton.h"

namespace stackshot {

class PoolManager : public MonoSingleton<PoolManager> {
public:
    struct Pool {
        std::string Name;  // requests match it exactly
        int Size = 1;      // items made up front; 0 or less: defaultPoolAmount
        engine::Template Prefab;
    };

    std::vector<Pool> pools;
    int defaultPoolAmount = 10;
    // One list per pool, at the pool's index: every item ever made for it, in
    // creation order. An entry empties if a holder's parent took the item down with it.
    std::vector<std::vector<engine::Ref<engine::GameObject>>> pooledItems;

    // Builds the pools, before any other object's first frame.
    void Awake() override;

    // The item, placed, then activated; null when no pool has the name.
    engine::GameObject* GetFromPool(std::string_view name);
    engine::GameObject* GetFromPool(std::string_view name, engine::Vector3 itemPosition);
    engine::GameObject* GetFromPool(std::string_view name, engine::Vector3 itemPosition, engine::Quaternion itemRotation);
    // Also made a child of `myParent`, keeping its world pose, before it is activated.
    engine::GameObject* GetFromPool(std::string_view name, engine::Vector3 itemPosition, engine::Quaternion itemRotation,
                                    engine::Transform& myParent);

    // The item's T (on its root object only; null if it has none), placed and
    // then set active as `activate` says. An item handed out inactive is still
    // free until its holder activates it.
    template <class T>
    T* GetFromPool(std::string_view name, bool activate) {
        engine::GameObject* item = GetPooledItem(name);
        return item ? Hand<T>(*item, activate) : nullptr;
    }
    template <class T>
    T* GetFromPool(std::string_view name, engine::Vector3 itemPosition, bool activate) {
        engine::GameObject* item = GetPooledItem(name);
        if (!item) return nullptr;
        item->transform().SetPosition(itemPosition);
        return Hand<T>(*item, activate);
    }
    template <class T>
    T* GetFromPool(std::string_view name, engine::Vector3 itemPosition, engine::Quaternion itemRotation, bool activate) {
        engine::GameObject* item = GetPooledItem(name);
        if (!item) return nullptr;
        item->transform().SetPosition(itemPosition);
        item->transform().SetRotation(itemRotation);
        return Hand<T>(*item, activate);
    }

    // At load: at least `count` items in the pool named `name` (made now, asleep),
    // so that a level whose content needs more than the default never grows it
    // while it runs. Nothing happens when the pool is missing or already as large.
    void Reserve(std::string_view name, int count);

    // After `duration` seconds (never within the call) the item is deactivated
    // and brought back under the manager, keeping its world position. Pending
    // returns die with the manager.
    void ReturnToPool(engine::GameObject& poolObject, float duration);

private:
    template <class T>
    T* Hand(engine::GameObject& item, bool activate) {
        item.SetActive(activate);
        return item.GetComponent<T>();
    }
    // The first free item of the first pool with this name, growing the pool
    // when every item is in use.
    engine::GameObject* GetPooledItem(std::string_view name);
    engine::GameObject* CreateItem(const Pool& pool, std::vector<engine::Ref<engine::GameObject>>& items);
    void BringBackIfHidden(engine::GameObject& item);

    engine::Ref<engine::GameObject> holder_;  // inactive: where new copies are built
};

}  // namespace stackshot
