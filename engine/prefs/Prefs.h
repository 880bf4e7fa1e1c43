#pragma once
// The current runtime's preference store, reached from anywhere in the game.
//
// The game installs its SqlitePrefsStore in its runtime at start-up; until then (and
// in tests that install nothing) calls go to the runtime's own in-memory store, so
// nothing persists. Each runtime has its own. Not thread-safe.
#include <string>
#include <string_view>
#include <utility>

#include "engine/prefs/PrefsStore.h"

namespace engine {

class Prefs {
public:
    static PrefsStore& Store();
    // Into the current runtime. Does not take ownership: `store` must outlive its
    // installation. nullptr goes back to the runtime's in-memory store.
    static void Install(PrefsStore* store);

    static int GetInt(const std::string& key, int def = 0) { return Store().GetInt(key, def); }
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static float GetFloat(const std::string& key, float def = 0) { return Store().GetFloat(key, def); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static std::string GetString(const std::string& key, std::string def = "") {
        return Store().GetString(key, std::move(def));
    }
    static void SetString(const std::string& key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }

    // Every change made while it lives is stored as one: all or none of them.
    // Nests; the store it began on is the one it ends, whatever is installed since.
    class Group {
    public:
        Group() : store_(Store()) { store_.BeginGroup(); }
        ~Group() { store_.EndGroup(); }
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        PrefsStore& store_;
    };
};

}  // namespace engine
