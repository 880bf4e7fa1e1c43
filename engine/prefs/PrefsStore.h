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
    void SetInt(const std::string& key, int value) { Write(key, ValueView(value)); }
    void SetFloat(const std::string& key, float value) { Write(key, ValueView(value)); }
    void SetString(const std::string& key, std::string_view value) { Write(key, ValueView(value)); }

    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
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
    // The outermost group opened and closed; a store without storage ignores both.
    virtual void OnGroupBegin() {}
    virtual void OnGroupEnd() {}
    // Records a write that was not kept; only the first one is remembered.
    void SetFailure(std::string line) {
        if (failure_.empty()) failure_ = std::move(line);
    }

    // For stores that hand their calls on to another store.
    static std::optional<PrefsValue> ReadFrom(PrefsStore& store, const std::string& key) { return store.Read(key); }
    static void WriteTo(PrefsStore& store, const std::string& key, ValueView value) { store.Write(key, value); }

private:
    int groupDepth_ = 0;
    std::string failure_;
};

static_assert(std::is_same_v<std::variant_alternative_t<static_cast<int>(PrefsType::Int), PrefsValue>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<int>(PrefsType::Float), PrefsValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<int>(PrefsType::String), PrefsValue>, std::string>);

}  // namespace engine
