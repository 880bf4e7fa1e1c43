/*
 * Implements the typed reads on top of a store's Read, and the stamps that tell holders of a
 * cached value when to read again.
 */
#include "engine/prefs/PrefsStore.h"

namespace engine {

const char* ToString(PrefsType type) {
    switch (type) {
        case PrefsType::Int: return "int";
        case PrefsType::Float: return "float";
        case PrefsType::String: return "string";
    }
    return "?";
}

namespace {
template <class T>
T ReadAs(std::optional<PrefsValue>&& stored, T def) {
    if (stored) {
        // A value of another type yields null here, so a stored float read as an int gives `def`.
        if (T* value = std::get_if<T>(&*stored)) return std::move(*value);
    }
    return def;
}
}  // namespace

void PrefsStore::DeleteAll() {
    // Only watched keys have stamps; each gets a new one, even if it held no value.
    for (auto& [key, stamp] : stamps_) stamp = NextStamp();
    EraseAll();
}

const std::uint64_t& PrefsStore::KeyStamp(const std::string& key) {
    auto it = stamps_.find(key);
    if (it == stamps_.end()) {
        it = stamps_.emplace(key, NextStamp()).first;
        OnKeyWatched(key);
    }
    return it->second;
}

int PrefsStore::GetInt(const std::string& key, int def) { return ReadAs(Read(key), def); }
float PrefsStore::GetFloat(const std::string& key, float def) { return ReadAs(Read(key), def); }
std::string PrefsStore::GetString(const std::string& key, std::string def) { return ReadAs(Read(key), std::move(def)); }

}  // namespace engine
