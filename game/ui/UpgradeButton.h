#pragma once
// One button of the upgrade block: shows a track's name, level and price,
// covers itself while the track is too expensive, and buys a level when clicked.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace stackshot {

class UpgradePart;

class UpgradeButton : public engine::Component {
public:
    engine::Text* currencyText = nullptr;  // "$<price>"
    engine::Text* levelText = nullptr;     // "Level <n>"
    engine::Text* upgradeName = nullptr;
    engine::Image* iconImage = nullptr;              // laid out by the builder, never touched here
    std::vector<engine::GameObject*> disableImages;  // shown while unaffordable
    UpgradePart* upgradePart = nullptr;

    void Start() override;
    // Refreshes every label and the overlays from the track and the money.
    void UpdateContent();
    void OnClick();

private:
    void SetOverlays(bool shown);
    engine::tween::Tween punchTween;
    // The last label values, so that a refresh builds strings only on a change.
    int shownLevel = -1;
    float shownPrice = -1;
};

}  // namespace stackshot
