/*
 * Turns JSON files into assets and then connects the assets that name each other. LoadFile parses
 * a file, has Read create and fill the asset, and hands it to Keep, which owns it and indexes it
 * by name. References met while reading wait in the shared context, so ResolveReferences has to
 * run after the last LoadFile, when a name may point at an asset from any file. Problems go
 * through the context, whose mode decides between throwing and collecting.
 */
#include "engine/assets/AssetLoadSession.h"

#include <exception>
#include <typeinfo>

#include "engine/assets/JsonFiles.h"
#include "engine/base/TypeName.h"

namespace engine {

// `types` is held by reference, so the caller's list must outlive the session.
AssetLoadSession::AssetLoadSession(const std::vector<AssetType>& types, std::function<Asset*(std::string_view)> findLoaded,
                                   JsonReadContext::Mode mode)
    : types_(types), findLoaded_(std::move(findLoaded)), context_(mode) {}

void AssetLoadSession::LoadFile(const std::filesystem::path& path) {
    const std::string file = path.string();
    // Marks where this file's references begin, so they alone are dropped if its asset is not
    // kept.
    const std::size_t firstReference = context_.ReferenceCount();
    std::unique_ptr<Asset> asset;
    try {
        Read(ParseJsonFile(path), file, path.stem().string(), asset);
    } catch (const AssetError& error) {
        // In StopAtFirst mode Report throws again from here, so the error leaves LoadFile and Keep
        // is not reached.
        context_.Report(error);
    } catch (const std::exception& error) {
        // A loader that failed some other way still names its file.
        context_.Report(AssetError::At(file, "", error.what()));
    }
    // In CollectAll mode a faulty asset is kept too, so that references to it do not
    // show up as problems of their own.
    if (asset && !Keep(asset)) context_.DropReferencesFrom(firstReference);
}

void AssetLoadSession::Read(const nlohmann::json& root, const std::string& file, const std::string& stem,
                            std::unique_ptr<Asset>& asset) {
    JsonReader reader(root, file, context_);
    // Fail throws in both modes, so the field lookups below can count on an object.
    if (!root.is_object()) reader.Fail("an object");

    const auto typeField = root.find("type");
    if (typeField == root.end()) throw AssetError::At(file, "type", "required field is missing");
    // A "type" that is not text takes the same path as an unknown name: 5 ends in "got 5".
    const AssetType* type = typeField->is_string() ? FindType(typeField->get_ref<const std::string&>()) : nullptr;
    if (!type) {
        std::string expected = "expected a registered asset type (";
        for (std::size_t i = 0; i < types_.size(); ++i) expected += (i ? ", " : "") + types_[i].name;
        throw AssetError::At(file, "type", expected + "), got " + typeField->dump());
    }
    // The type was looked up in `root` directly, so the reader has not seen the key asked for and
    // would report it as unknown.
    reader.Ignore("type");

    asset = type->create();
    asset->file = file;
    asset->name = stem;
    // The file's stem stands unless the field is present: rock.json without a "name" becomes
    // "rock".
    reader.Optional("name", asset->name);
    if (asset->name.empty()) reader.Invalid("name", "expected a non-empty asset name");
    if (type->load) type->load(*asset, reader);
    // Has to come last: a key counts as known once a read has asked for it.
    reader.CheckUnknownFields();
}

bool AssetLoadSession::Keep(std::unique_ptr<Asset>& asset) {
    if (const Asset* other = Find(asset->name)) {
        // Names are unique across types: references and Find go by name alone.
        context_.Report(
            AssetError::At(asset->file, "name", "asset name \"" + asset->name + "\" is already used by " + other->file));
        return false;
    }
    // Indexed before the move empties `asset`; the pointer stays good because moving a unique_ptr
    // leaves the object in place.
    byName_.emplace(asset->name, asset.get());
    assets_.push_back(std::move(asset));
    return true;
}

void AssetLoadSession::ResolveReferences() {
    for (auto& reference : context_.TakeReferences()) {
        // Dumped as JSON so that quotes and line breaks in the name come out escaped.
        const std::string name = nlohmann::json(reference.name).dump();
        Asset* target = Find(reference.name);
        // assign fails when the target is not of the field's type, and then leaves the field's
        // pointer unchanged.
        if (!target) {
            context_.Report(AssetError::At(reference.file, reference.path, "no asset is named " + name));
        } else if (!reference.assign(*target)) {
            context_.Report(AssetError::At(reference.file, reference.path,
                                           "expected the name of a " + TypeName(reference.type) + " asset, got " + name +
                                               " which is a " + TypeName(typeid(*target))));
        }
    }
}

const AssetType* AssetLoadSession::FindType(std::string_view name) const {
    for (const AssetType& type : types_)
        if (type.name == name) return &type;
    return nullptr;
}

std::string AssetLoadSession::TypeName(std::type_index type) const {
    for (const AssetType& registered : types_)
        if (registered.type == type) return registered.name;
    // A base class that no file names: show its C++ name.
    return FullTypeName(type);
}

Asset* AssetLoadSession::Find(std::string_view name) const {
    // This session's assets come first, then those loaded earlier; an empty findLoaded_ means
    // there are none to ask.
    if (const auto it = byName_.find(name); it != byName_.end()) return it->second;
    return findLoaded_ ? findLoaded_(name) : nullptr;
}

}  // namespace engine
