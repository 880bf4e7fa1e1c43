#pragma once
// A minigame area: a gateway across the track whose sign shows how many
// stickmen the spare capacity (capacity level minus the tower's stickmen) will
// add when the tower enters, and a grinder that swallows what the band brings.
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

namespace stackshot {

class MiniGameArea : public engine::Component {
public:
    static constexpr int kMaxShown = 10;       // the sign never shows more
    static constexpr float kEffectHeight = 5;  // the entry effect plays this far above the area

    engine::TextMesh* textMesh = nullptr;  // the sign
    engine::Transform* grinder = nullptr;  // where band objects are thrown in
    std::string header;                    // the word after the number
    engine::GameObject* canvas = nullptr;  // the sign's holder, hidden on entry

    engine::Transform* Grinder() const { return grinder; }
    // Capacity level minus the stickmen in the tower (0 without either).
    int SpareCapacity() const;

    // Refreshes the sign from the spare capacity; `value` does not enter it.
    void AddReward(float value);
    // Pays the spare capacity out as new age-1 stickmen; the sign's limit is
    // for display only.
    void GetReward();

    void Start() override;

private:
    int shownSpare = -1;  // what the sign says; -1 until first refreshed
};

}  // namespace stackshot
