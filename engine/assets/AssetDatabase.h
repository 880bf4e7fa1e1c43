#pragma once
// Owns the data assets loaded from content files; they live as long as the database
// (the runtime, for Main()).
//
// A load is all-or-nothing: when any file of it fails, none of its assets is kept and
// AssetError says what failed. Validate() instead lists every problem of a directory.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetType.h"
#include "engine/assets/JsonReader.h"

namespace engine {

class AssetDatabase {
public:
    template <class T>
    using Loader = std::function<void(T&, JsonReader&)>;

    AssetDatabase() = default;
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // The current runtime's database.
    static AssetDatabase& Main();
    // Makes `database` the one Main() returns in the current runtime (tests, checks);
    // nullptr restores the runtime's own.
    static void SetMain(AssetDatabase* database);

    // Files with "type": typeName become a T filled by `loader`. The database reads
    // "type" and "name" itself; the loader reads the rest.
    template <class T>
    void RegisterType(std::string typeName, Loader<T> loader = {}) {
        static_assert(std::is_base_of_v<Asset, T> && std::is_default_constructible_v<T>);
        Register({std::move(typeName), typeid(T), [] { return std::make_unique<T>(); },
                  [loader = std::move(loader)](Asset& asset, JsonReader& reader) {
                      if (loader) loader(static_cast<T&>(asset), reader);
                  }});
    }

    // Loads every *.json file under `dir`, recursively, in sorted path order.
    // References may point at assets of this load or of earlier ones.
    void LoadDirectory(const std::filesystem::path& dir);
    void LoadFile(const std::filesystem::path& file);
    // Loads `dir` as LoadDirectory would, keeps nothing, and returns every problem
    // found, one line each (empty when the content is valid).
    std::vector<std::string> Validate(const std::filesystem::path& dir) const;

    // The asset called `name` if it is a T (or derived from T).
    template <class T>
    T* Find(std::string_view name) const {
        const auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : dynamic_cast<T*>(it->second);
    }
    // Every asset that is a T (or derived from T), in load order.
    template <class T>
    std::vector<T*> LoadAll() const {
        std::vector<T*> found;
        for (const auto& asset : assets_)
            if (T* typed = dynamic_cast<T*>(asset.get())) found.push_back(typed);
        return found;
    }
    std::size_t Count() const { return assets_.size(); }

private:
    void Register(AssetType type);
    void Load(const std::vector<std::filesystem::path>& files);
    Asset* FindAny(std::string_view name) const;

    std::vector<AssetType> types_;
    std::vector<std::unique_ptr<Asset>> assets_;
    std::map<std::string, Asset*, std::less<>> byName_;
};

}  // namespace engine
