#pragma once
// A registered asset type: the name files use in "type", and how to make and fill one.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/Asset.h"
#include "engine/assets/JsonReader.h"

namespace engine {

struct AssetType {
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Asset>()> create;
    std::function<void(Asset&, JsonReader&)> load;
};

}  // namespace engine
