#pragma once
// The preference store of the page: the whole store as one item of the page's
// localStorage (see PrefsSnapshot.h), rewritten synchronously by every change.
// localStorage is the browser's only storage that a call writes before it
// returns, so a tab closed right after a purchase keeps it; and one item per
// store makes every change all-or-nothing. Inside a group the item is written
// once, when the group closes, so the group's changes land together or not at
// all. Reads come from the copy in memory.
// Browser build only (the native build keeps its SQLite file).
#include <string>

#include "engine/platform/web/PrefsSnapshot.h"
#include "engine/prefs/PrefsStore.h"

namespace engine::platform::web {

class LocalStoragePrefsStore final : public PrefsStore {
public:
    // Loads the item `itemKey`. One that cannot be read is kept aside under
    // `itemKey` + ".unreadable" (and logged), and the store starts empty.
    explicit LocalStoragePrefsStore(std::string itemKey = "stackshot.prefs");

    bool HasKey(const std::string& key) override;
    std::vector<Entry> Entries() override;

protected:
    std::optional<PrefsValue> Read(const std::string& key) override;
    void Write(const std::string& key, ValueView value) override;
    void Erase(const std::string& key) override;
    void EraseAll() override;
    void OnGroupEnd() override;

private:
    // Writes the snapshot; a refusal (storage full or blocked) is logged and kept
    // as the store's failure, and the values stay in memory for the session.
    void Save();
    // Saves now, or when the open group closes.
    void Changed();

    std::string itemKey_;
    PrefsMap values_;
    std::string text_;      // the last snapshot, reused
    bool unsaved_ = false;  // changed inside the open group
};

}  // namespace engine::platform::web
