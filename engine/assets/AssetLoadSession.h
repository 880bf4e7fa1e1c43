#pragma once
// One load: reads files into new assets that are not in any database yet, then
// resolves their references. The caller keeps the assets only if nothing failed.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetType.h"
#include "engine/assets/JsonReadContext.h"

namespace engine {

class AssetLoadSession {
public:
    // `findLoaded` finds assets loaded before, which names may not reuse and
    // references may point at.
    AssetLoadSession(const std::vector<AssetType>& types, std::function<Asset*(std::string_view)> findLoaded,
                     JsonReadContext::Mode mode);

    // Problems are reported to the context: thrown in StopAtFirst mode, collected otherwise.
    void Report(const AssetError& error) { context_.Report(error); }
    void LoadFile(const std::filesystem::path& path);
    void ResolveReferences();

    const std::vector<std::string>& Problems() const { return context_.Problems(); }
    std::vector<std::unique_ptr<Asset>> TakeAssets() { return std::exchange(assets_, {}); }

private:
    // Sets `asset` as soon as it exists, so a loader that fails still leaves it behind.
    void Read(const nlohmann::json& root, const std::string& file, const std::string& stem, std::unique_ptr<Asset>& asset);
    // False when the name is taken: the asset is not kept.
    bool Keep(std::unique_ptr<Asset>& asset);
    const AssetType* FindType(std::string_view name) const;
    std::string TypeName(std::type_index type) const;
    Asset* Find(std::string_view name) const;

    const std::vector<AssetType>& types_;
    std::function<Asset*(std::string_view)> findLoaded_;
    JsonReadContext context_;
    std::vector<std::unique_ptr<Asset>> assets_;
    std::map<std::string, Asset*, std::less<>> byName_;
};

}  // namespace engine
