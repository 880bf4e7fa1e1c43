#pragma once
// A preference store that hands every call to a real store and counts them, for
// tests of how often play reaches storage. A write counts as a change when it
// gives its key a value the key did not hold.
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace stackshot::test {

class CountingPrefsStore final : public engine::PrefsStore {
public:
    struct Counts {
        int reads = 0;    // Get*, HasKey and Entries
        int writes = 0;   // Set*, DeleteKey and DeleteAll
        int changes = 0;  // writes that changed what is stored
        int Calls() const { return reads + writes; }
    };

    explicit CountingPrefsStore(engine::PrefsStore& real) : real_(real) {}
    const Counts& counts() const { return counts_; }
    const std::string& lastKey() const { return lastKey_; }

    bool HasKey(const std::string& key) override {
        Note(key, false);
        return real_.HasKey(key);
    }
    std::vector<Entry> Entries() override {
        Note("", false);
        return real_.Entries();
    }

protected:
    std::optional<engine::PrefsValue> Read(const std::string& key) override {
        Note(key, false);
        return ReadFrom(real_, key);
    }
    void Write(const std::string& key, ValueView value) override {
        const std::optional<engine::PrefsValue> before = ReadFrom(real_, key);
        const bool same = before && before->index() == value.index() &&
                          std::visit(
                              [&](const auto& v) {
                                  using V = std::decay_t<decltype(v)>;
                                  if constexpr (std::is_same_v<V, std::string_view>)
                                      return std::get<std::string>(*before) == v;
                                  else return std::get<V>(*before) == v;
                              },
                              value);
        Note(key, true, !same);
        WriteTo(real_, key, value);
    }
    void Erase(const std::string& key) override {
        Note(key, true, real_.HasKey(key));
        real_.DeleteKey(key);
    }
    void EraseAll() override {
        Note("", true, !real_.Entries().empty());
        real_.DeleteAll();
    }
    void OnGroupBegin() override { real_.BeginGroup(); }
    void OnGroupEnd() override { real_.EndGroup(); }

private:
    void Note(const std::string& key, bool write, bool change = false) {
        (write ? counts_.writes : counts_.reads)++;
        if (change) ++counts_.changes;
        lastKey_ = key;
    }

    engine::PrefsStore& real_;
    Counts counts_;
    std::string lastKey_;
};

}  // namespace stackshot::test
