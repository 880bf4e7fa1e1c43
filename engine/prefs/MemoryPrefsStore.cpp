/*
 * Keeps preferences in a sorted map and implements the storage hooks behind PrefsStore's typed
 * calls; stamps and type checks stay in the base class.
 */
#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {

bool MemoryPrefsStore::HasKey(const std::string& key) { return values_.contains(key); }

void MemoryPrefsStore::Erase(const std::string& key) { values_.erase(key); }

void MemoryPrefsStore::EraseAll() { values_.clear(); }

std::vector<PrefsStore::Entry> MemoryPrefsStore::Entries() {
    std::vector<Entry> entries;
    entries.reserve(values_.size());
    // The map's order is already the byte order by key that Entries promises.
    for (const auto& [key, value] : values_) entries.push_back({key, value});
    return entries;
}

std::optional<PrefsValue> MemoryPrefsStore::Read(const std::string& key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPrefsStore::Write(const std::string& key, ValueView value) {
    std::visit(
        [&](auto v) {
            // The view is only borrowed, so the text is copied into an owned string. Either branch
            // replaces an old value of another type.
            if constexpr (std::is_same_v<decltype(v), std::string_view>) values_[key] = std::string(v);
            else values_[key] = v;
        },
        value);
}

}  // namespace engine
