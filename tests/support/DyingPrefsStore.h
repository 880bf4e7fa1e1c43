#pragma once
// A preference store that dies inside a group, for tests of what a crash leaves.
//
// It hands every call to a real store until the first change made in a group has
// gone through; from then on it acts as a killed process would: nothing more
// reaches the real store, not the group's other changes nor its end. Reads keep
// answering, so the code under test runs on to its end.
#include "engine/prefs/PrefsStore.h"

namespace stackshot::test {

class DyingPrefsStore final : public engine::PrefsStore {
public:
    explicit DyingPrefsStore(engine::PrefsStore& real) : real_(real) {}
    bool Dead() const { return dead_; }

    bool HasKey(const std::string& key) override { return real_.HasKey(key); }
    std::vector<Entry> Entries() override { return real_.Entries(); }

protected:
    std::optional<engine::PrefsValue> Read(const std::string& key) override { return ReadFrom(real_, key); }
    void Write(const std::string& key, ValueView value) override {
        if (dead_) return;
        WriteTo(real_, key, value);
        dead_ = InGroup();
    }
    void Erase(const std::string& key) override {
        if (dead_) return;
        real_.DeleteKey(key);
        dead_ = InGroup();
    }
    void EraseAll() override {
        if (dead_) return;
        real_.DeleteAll();
        dead_ = InGroup();
    }
    void OnGroupBegin() override {
        if (!dead_) real_.BeginGroup();
    }
    void OnGroupEnd() override {
        if (!dead_) real_.EndGroup();
    }

private:
    engine::PrefsStore& real_;
    bool dead_ = false;
};

}  // namespace stackshot::test
