#include "game/pool/PoolManager.h"

#include "engine/base/Log.h"
#include "engine/rx/Rx.h"
#include "engine/scene/Scene.h"

namespace stackshot {

using engine::GameObject;
using engine::Ref;

void PoolManager::Awake() {
    pooledItems.assign(pools.size(), {});
    size_t made = 0;
    for (size_t p = 0; p < pools.size(); ++p) {
        const int count = pools[p].Size > 0 ? pools[p].Size : defaultPoolAmount;
        if (count > 0) pooledItems[p].reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) CreateItem(pools[p], pooledItems[p]);
        made += pooledItems[p].size();
    }
    // A holder may move an item to the top of the scene (a bullet in flight).
    if (engine::Scene* scene = gameObject().scene()) scene->ReserveRoots(made);
}

// A copy is built under an inactive holder, so that its template has set every
// field before anything of it wakes; it then wakes under the manager (Awake,
// OnEnable) and goes to sleep, as a freshly made copy does.
GameObject* PoolManager::CreateItem(const Pool& pool, std::vector<Ref<GameObject>>& items) {
    if (!pool.Prefab) {
        engine::Log::Error("PoolManager: pool \"" + pool.Name + "\" has no template");
        return nullptr;
    }
    if (!holder_) holder_ = &GameObject::Create("(building)", &transform(), false);
    GameObject& item = engine::Instantiate(pool.Prefab, &holder_->transform());
    item.transform().SetParent(&transform(), true);
    item.SetActive(false);
    items.emplace_back(&item);
    return &item;
}

GameObject* PoolManager::GetPooledItem(std::string_view name) {
    for (size_t p = 0; p < pools.size() && p < pooledItems.size(); ++p) {
        if (pools[p].Name != name) continue;
        for (const Ref<GameObject>& entry : pooledItems[p]) {
            GameObject* item = entry.Get();
            if (!item || item->IsDestroying() || item->activeInHierarchy()) continue;
            BringBackIfHidden(*item);
            return item;
        }
        return CreateItem(pools[p], pooledItems[p]);
    }
    return nullptr;
}

void PoolManager::Reserve(std::string_view name, int count) {
    for (size_t p = 0; p < pools.size() && p < pooledItems.size(); ++p) {
        if (pools[p].Name != name) continue;
        auto& items = pooledItems[p];
        if (static_cast<int>(items.size()) >= count) return;
        items.reserve(static_cast<size_t>(count));
        transform().ReserveChildren(transform().childCount() + static_cast<size_t>(count) - items.size());
        const size_t before = items.size();
        while (static_cast<int>(items.size()) < count)
            if (!CreateItem(pools[p], items)) break;
        if (engine::Scene* scene = gameObject().scene()) scene->ReserveRoots(items.size() - before);
        return;
    }
}

// An item that is free only because a holder's parent was switched off would
// stay hidden when activated: it comes back under the manager first.
void PoolManager::BringBackIfHidden(GameObject& item) {
    engine::Transform* parent = item.transform().parent();
    if (!parent || parent == &transform() || parent->gameObject().activeInHierarchy()) return;
    item.SetActive(false);
    item.transform().SetParent(&transform(), true);
}

GameObject* PoolManager::GetFromPool(std::string_view name) {
    GameObject* item = GetPooledItem(name);
    if (item) item->SetActive(true);
    return item;
}

GameObject* PoolManager::GetFromPool(std::string_view name, engine::Vector3 itemPosition) {
    GameObject* item = GetPooledItem(name);
    if (!item) return nullptr;
    item->transform().SetPosition(itemPosition);
    item->SetActive(true);
    return item;
}

GameObject* PoolManager::GetFromPool(std::string_view name, engine::Vector3 itemPosition, engine::Quaternion itemRotation) {
    GameObject* item = GetPooledItem(name);
    if (!item) return nullptr;
    item->transform().SetPosition(itemPosition);
    item->transform().SetRotation(itemRotation);
    item->SetActive(true);
    return item;
}

GameObject* PoolManager::GetFromPool(std::string_view name, engine::Vector3 itemPosition, engine::Quaternion itemRotation,
                                     engine::Transform& myParent) {
    GameObject* item = GetPooledItem(name);
    if (!item) return nullptr;
    item->transform().SetPosition(itemPosition);
    item->transform().SetRotation(itemRotation);
    item->transform().SetParent(&myParent, true);
    item->SetActive(true);
    return item;
}

void PoolManager::ReturnToPool(GameObject& poolObject, float duration) {
    engine::rx::Timer(duration)
        .Subscribe([this, item = Ref<GameObject>(&poolObject)] {
            GameObject* target = item.Get();
            if (!target || target->IsDestroying()) return;
            // Asleep before it moves, so coming back under the manager wakes nothing.
            target->SetActive(false);
            target->transform().SetParent(&transform(), true);
        })
        .AddTo(*this);
}

}  // namespace stackshot
