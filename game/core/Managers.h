#pragma once
// A holder of data assets, listed in content. Nothing in the game calls it.
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {
class JsonReader;
}

namespace stackshot {

class Managers : public engine::Asset {
public:
    std::vector<engine::Asset*> managers;
    const std::vector<engine::Asset*>& GetManagers() const { return managers; }
};

void LoadManagers(Managers& m, engine::JsonReader& reader);

}  // namespace stackshot
