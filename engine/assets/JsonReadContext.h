#pragma once
// What the readers of one load share: whether a problem stops the load or is
// collected, the problems collected, and the references to resolve at the end.
#include <cstddef>
#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/AssetError.h"

namespace engine {

class Asset;

class JsonReadContext {
public:
    enum class Mode { StopAtFirst, CollectAll };

    // A field naming another asset, resolved once every file is loaded.
    struct PendingReference {
        std::string file;
        std::string path;
        std::string name;
        std::type_index type;                // the type the field needs
        std::function<bool(Asset&)> assign;  // points the field at the asset; false if of another type
    };

    explicit JsonReadContext(Mode mode = Mode::StopAtFirst) : mode_(mode) {}

    Mode GetMode() const { return mode_; }
    // StopAtFirst: throws `error`. CollectAll: records it and returns.
    void Report(const AssetError& error);
    const std::vector<std::string>& Problems() const { return problems_; }

    void Defer(PendingReference reference) { references_.push_back(std::move(reference)); }
    std::vector<PendingReference> TakeReferences() { return std::exchange(references_, {}); }
    // How many references wait, and forgetting those deferred since `count`: an asset
    // that is thrown away takes its references with it (they point into it).
    std::size_t ReferenceCount() const { return references_.size(); }
    void DropReferencesFrom(std::size_t count) {
        if (count < references_.size())
            references_.erase(references_.begin() + static_cast<std::ptrdiff_t>(count), references_.end());
    }

private:
    Mode mode_;
    std::vector<std::string> problems_;
    std::vector<PendingReference> references_;
};

}  // namespace engine
