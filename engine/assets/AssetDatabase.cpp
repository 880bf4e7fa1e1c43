/*
 * Stores loaded assets, finds them by name, and decides which database is the current runtime's
 * main one. Loading and validating both pass files through an AssetLoadSession, which reads them
 * and then resolves references, looking in this database too. Load then takes over the assets and
 * enables them; Validate keeps only the session's list of problems.
 */
#include "engine/assets/AssetDatabase.h"

#include <stdexcept>

#include "engine/assets/AssetLoadSession.h"
#include "engine/assets/JsonFiles.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// A runtime's main database: its own, or the one put in its place.
struct MainDatabase {
    AssetDatabase own;
    // Not owned: the database set here must outlive its time as the main one.
    AssetDatabase* chosen = nullptr;
};
}  // namespace

AssetDatabase& AssetDatabase::Main() {
    MainDatabase& main = Runtime::Get<MainDatabase>();
    return main.chosen ? *main.chosen : main.own;
}

void AssetDatabase::SetMain(AssetDatabase* database) { Runtime::Get<MainDatabase>().chosen = database; }

void AssetDatabase::Register(AssetType type) {
    for (const AssetType& registered : types_)
        if (registered.name == type.name) throw std::logic_error("asset type \"" + type.name + "\" registered twice");
    types_.push_back(std::move(type));
}

Asset* AssetDatabase::FindAny(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void AssetDatabase::LoadDirectory(const std::filesystem::path& dir) { Load(ListJsonFiles(dir)); }

void AssetDatabase::LoadFile(const std::filesystem::path& file) { Load({file}); }

void AssetDatabase::Load(const std::vector<std::filesystem::path>& files) {
    // The first problem throws out of the session, taking its assets with it.
    AssetLoadSession session(
        types_, [this](std::string_view name) { return FindAny(name); }, JsonReadContext::Mode::StopAtFirst);
    // The files are read before references are resolved, so one may name an asset from a file
    // later in the list.
    for (const auto& file : files) session.LoadFile(file);
    session.ResolveReferences();

    auto loaded = session.TakeAssets();
    assets_.reserve(assets_.size() + loaded.size());
    const size_t first = assets_.size();
    for (auto& asset : loaded) {
        // The name and raw pointer must be read before the move below empties `asset`.
        byName_.emplace(asset->name, asset.get());
        assets_.push_back(std::move(asset));
    }
    // Enabled once the whole load is in, so an asset may use the others it names.
    for (size_t i = first; i < assets_.size(); ++i) assets_[i]->OnEnable();
}

std::vector<std::string> AssetDatabase::Validate(const std::filesystem::path& dir) const {
    AssetLoadSession session(
        types_, [this](std::string_view name) { return FindAny(name); }, JsonReadContext::Mode::CollectAll);
    std::vector<std::filesystem::path> files;
    try {
        files = ListJsonFiles(dir);
    } catch (const AssetError& error) {
        // A listing that fails becomes one of the problems; `files` is then empty and the rest
        // still runs.
        session.Report(error);
    }
    for (const auto& file : files) session.LoadFile(file);
    session.ResolveReferences();
    return session.Problems();
}

}  // namespace engine
