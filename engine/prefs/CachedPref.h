#pragma once
// One preference kept in memory: Get reads the installed store only when the key
// was written or deleted since the last read, or another store is installed, so a
// setting looked at every frame costs no storage call. Writes are not cached:
// they go to the store as before, which marks every copy of the key as old.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/prefs/Prefs.h"

namespace engine {

template <class T>
class CachedPref {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>);

public:
    // The value stored under `key`, or `def` when there is none of type T. A key
    // other than the last one's reads again; the default is the one of the read.
    const T& Get(const std::string& key, const T& def) {
        PrefsStore& store = Prefs::Store();
        // The stamp is looked at only in the store it came from.
        const bool same = &store == store_ && !storeAlive_.expired() && key == key_;
        if (same && *keyStamp_ == readAt_) return value_;
        if (!same) {
            store_ = &store;
            storeAlive_ = store.LifeToken();
            key_ = key;
            keyStamp_ = &store.KeyStamp(key);
        }
        readAt_ = *keyStamp_;
        if constexpr (std::is_same_v<T, int>) value_ = store.GetInt(key, def);
        else if constexpr (std::is_same_v<T, float>) value_ = store.GetFloat(key, def);
        else value_ = store.GetString(key, def);
        return value_;
    }

private:
    T value_{};
    const PrefsStore* store_ = nullptr;
    std::weak_ptr<const bool> storeAlive_;
    std::string key_;
    const std::uint64_t* keyStamp_ = nullptr;
    std::uint64_t readAt_ = 0;
};

}  // namespace engine
