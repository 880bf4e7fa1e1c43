#pragma once
// A data asset: an object described by one JSON file of the content directory.
#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;

    // Runs once, when the load that brought the asset in has completed (every
    // reference resolved), in load order: the asset's "when enabled" step.
    virtual void OnEnable() {}

    std::string name;  // the file's "name" field, or else the file's stem
    std::string file;  // the file it was loaded from
};

}  // namespace engine
