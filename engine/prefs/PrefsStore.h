#pragma once
// The preference store: typed values (int, float, string) under string keys.
//
// Reading a key with a type other than the one it was written with returns the
// default, so a stale or foreign value never turns into a wrong number. Stores
// implement the small protected interface; the typed calls live here once.
//
// Changes that belong together (a purchase's price and level) are made inside a
// group: a store that persists keeps either all of them or none, whatever stops
// the process half-way. Groups nest; the outermost one stores.
//
// A key's stamp changes whenever the key is written or deleted: a value read from
// the store and kept in memory is still what the store holds while the key's
// stamp is the one it was read at (CachedPref.h keeps values that way). A key
// that gets its stamp is one the game keeps reading and writing: the store may
// make room for it then, so that its first write allocates nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// In the order of the alternatives of PrefsValue.
enum class PrefsType { Int, Float, String };

const char* ToString(PrefsType type);

using PrefsValue = std::variant<int, float, std::string>;

class PrefsStore {
public:
    struct Entry {
        std::string key;
        PrefsValue value;
        PrefsType Type() const { return static_cast<PrefsType>(value.index()); }
    };

    virtual ~PrefsStore() = default;

    int GetInt(const std::string& key, int def = 0);
    float GetFloat(const std::string& key, float def = 0);
    std::string GetString(const std::string& key, std::string def = "");
    void SetInt(const std::string& key, int value) { WriteStamped(key, ValueView(value)); }
    void SetFloat(const std::string& key, float value) { WriteStamped(key, ValueView(value)); }
    void SetString(const std::string& key, std::string_view value) { WriteStamped(key, ValueView(value)); }
    void DeleteKey(const std::string& key) {
        Touch(key);
        Erase(key);
    }
    void DeleteAll();

    // Lives as long as the store: a copy kept elsewhere tells whether the store it
    // came from still exists (another store may be made at the same address).
    const std::shared_ptr<const bool>& LifeToken() const { return alive_; }
    // The stamp of `key`, which changes with each write or delete of it. The
    // reference lives as long as the store; the first call for a key allocates.
    const std::uint64_t& KeyStamp(const std::string& key);

    virtual bool HasKey(const std::string& key) = 0;
    // Every entry, sorted by key (byte order).
    virtual std::vector<Entry> Entries() = 0;

    // Opens and closes a group (Prefs::Group does both for a scope). Only the
    // outermost pair reaches the store's own hooks.
    void BeginGroup() {
        if (groupDepth_++ == 0) OnGroupBegin();
    }
    void EndGroup() {
        if (groupDepth_ > 0 && --groupDepth_ == 0) OnGroupEnd();
    }
    bool InGroup() const { return groupDepth_ > 0; }

    // The first write this store could not keep, as one line; empty while
    // everything written was stored. The session turns it into a failed exit.
    const std::string& Failure() const { return failure_; }

protected:
    // A value being written; the string is only borrowed, so a write need not copy it.
    using ValueView = std::variant<int, float, std::string_view>;

    virtual std::optional<PrefsValue> Read(const std::string& key) = 0;
    virtual void Write(const std::string& key, ValueView value) = 0;
    virtual void Erase(const std::string& key) = 0;
    virtual void EraseAll() = 0;
    // The outermost group opened and closed; a store without storage ignores both.
    virtual void OnGroupBegin() {}
    // `key` got its stamp (it is watched from now on); a store that keeps its
    // values in memory makes room for it here.
    virtual void OnKeyWatched(const std::string& key) { (void)key; }
    virtual void OnGroupEnd() {}
    // Records a write that was not kept; only the first one is remembered.
    void SetFailure(std::string line) {
        if (failure_.empty()) failure_ = std::move(line);
    }

    // For stores that hand their calls on to another store.
    static std::optional<PrefsValue> ReadFrom(PrefsStore& store, const std::string& key) { return store.Read(key); }
    static void WriteTo(PrefsStore& store, const std::string& key, ValueView value) { store.WriteStamped(key, value); }

private:
    std::uint64_t NextStamp() { return ++lastStamp_; }
    // Only keys someone watches have a stamp.
    void Touch(const std::string& key) {
        if (stamps_.empty()) return;
        if (auto it = stamps_.find(key); it != stamps_.end()) it->second = NextStamp();
    }
    void WriteStamped(const std::string& key, ValueView value) {
        Touch(key);
        Write(key, value);
    }

    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    std::uint64_t lastStamp_ = 0;                               // 0 is never a stamp
    std::map<std::string, std::uint64_t, std::less<>> stamps_;  // nodes stay put: KeyStamp hands out references
    int groupDepth_ = 0;
    std::string failure_;
};

static_assert(std::is_same_v<std::variant_alternative_t<static_cast<int>(PrefsType::Int), PrefsValue>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<int>(PrefsType::Float), PrefsValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<int>(PrefsType::String), PrefsValue>, std::string>);

}  // namespace engine
