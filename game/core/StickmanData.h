#pragma once
// One stickman age: what a card needs per age step, and the damage of each bullet.
#include <string>

#include "engine/assets/Asset.h"

namespace engine {
class JsonReader;
}

namespace stackshot {

class StickmanData : public engine::Asset {
public:
    StickmanData() = default;
    StickmanData(int evolution, float damage, int age) : Evolution(evolution), Damage(damage), Age(age) {}

    std::string Icon;  // sprite names
    std::string GreyIcon;
    int Evolution = 0;  // damage a stickman card needs per age step
    float Damage = 0;   // damage of each bullet a stickman of this age fires
    int Age = 1;        // 1 for the first stage
};

void LoadStickmanData(StickmanData& data, engine::JsonReader& reader);

}  // namespace stackshot
