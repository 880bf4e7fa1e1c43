#pragma once
// A preference store that lives in memory only (tests, and the fallback of Prefs).
#include <functional>
#include <map>

#include "engine/prefs/PrefsStore.h"

namespace engine {

class MemoryPrefsStore final : public PrefsStore {
public:
    bool HasKey(const std::string& key) override;
    std::vector<Entry> Entries() override;

protected:
    std::optional<PrefsValue> Read(const std::string& key) override;
    void Write(const std::string& key, ValueView value) override;
    void Erase(const std::string& key) override;
    void EraseAll() override;

private:
    std::map<std::string, PrefsValue, std::less<>> values_;
};

}  // namespace engine
