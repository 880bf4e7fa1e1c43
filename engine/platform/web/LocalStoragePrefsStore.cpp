#include "engine/platform/web/LocalStoragePrefsStore.h"

#include <emscripten/emscripten.h>

#include <cstring>

#include "engine/base/Log.h"

// The item's length in UTF-8 bytes, or -1 when there is none (or no storage).
// The bodies of EM_JS are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(int, stackshot_storage_length, (const char* key), {
    try {
        const v = localStorage.getItem(UTF8ToString(key));
        return v === null ? -1 : lengthBytesUTF8(v);
    } catch (e) { return -1; }
});
EM_JS(void, stackshot_storage_copy, (const char* key, char* out, int size), {
    stringToUTF8(localStorage.getItem(UTF8ToString(key)) || "", out, size);
});
// 1 when stored; 0 when the browser refused (full, or storage blocked).
EM_JS(int, stackshot_storage_set, (const char* key, const char* text), {
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) { return 0; }
});
// clang-format on

namespace engine::platform::web {
namespace {

// Same type and same bits; for floats the bit pattern, so NaN equals itself and -0 is not 0.
bool BitsEqual(const PrefsValue& a, const PrefsValue& b) {
    if (const auto* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        return std::memcmp(f, &g, sizeof g) == 0;
    }
    return a == b;
}

bool LoadItem(const std::string& key, std::string& out) {
    const int length = stackshot_storage_length(key.c_str());
    if (length < 0) return false;
    out.assign(static_cast<size_t>(length) + 1, '\0');
    stackshot_storage_copy(key.c_str(), out.data(), length + 1);
    out.resize(static_cast<size_t>(length));
    return true;
}

}  // namespace

LocalStoragePrefsStore::LocalStoragePrefsStore(std::string itemKey) : itemKey_(std::move(itemKey)) {
    if (!LoadItem(itemKey_, text_)) return;
    std::string error;
    if (DecodePrefs(text_, values_, error)) return;
    Log::Error("preferences " + itemKey_ + ": unreadable (" + error + "); kept as " + itemKey_ +
               ".unreadable, starting empty");
    stackshot_storage_set((itemKey_ + ".unreadable").c_str(), text_.c_str());
}

bool LocalStoragePrefsStore::HasKey(const std::string& key) { return values_.contains(key); }

void LocalStoragePrefsStore::Erase(const std::string& key) {
    if (values_.erase(key)) Changed();
}

void LocalStoragePrefsStore::EraseAll() {
    values_.clear();
    Changed();
}

std::vector<PrefsStore::Entry> LocalStoragePrefsStore::Entries() {
    std::vector<Entry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) entries.push_back({key, value});
    return entries;
}

std::optional<PrefsValue> LocalStoragePrefsStore::Read(const std::string& key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void LocalStoragePrefsStore::Write(const std::string& key, ValueView value) {
    const bool changed = std::visit(
        [&](auto v) {
            PrefsValue next;
            if constexpr (std::is_same_v<decltype(v), std::string_view>) next = std::string(v);
            else next = v;
            auto [it, added] = values_.try_emplace(key, next);
            if (added) return true;
            // Compared by type and bits: a float written again with the same bits is no change.
            if (it->second.index() == next.index() && BitsEqual(it->second, next)) return false;
            it->second = std::move(next);
            return true;
        },
        value);
    if (changed) Changed();
}

void LocalStoragePrefsStore::OnGroupEnd() {
    if (unsaved_) Save();
}

void LocalStoragePrefsStore::Changed() {
    if (InGroup()) unsaved_ = true;
    else Save();
}

void LocalStoragePrefsStore::Save() {
    unsaved_ = false;
    EncodePrefs(values_, text_);
    if (stackshot_storage_set(itemKey_.c_str(), text_.c_str())) return;
    const std::string line = "preferences " + itemKey_ + ": the browser refused to store them";
    Log::Error(line);
    SetFailure(line);
}

}  // namespace engine::platform::web
