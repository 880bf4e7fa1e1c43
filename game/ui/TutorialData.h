#pragma once
// One tutorial: the absolute level index it belongs to and its name. It is
// shown at most once per installation: the store holds 1 under
// "tutorial_" + name once it was.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/FieldRules.h"
#include "engine/base/Event.h"

namespace engine {
class VoidEventChannel;
}  // namespace engine

namespace stackshot {

class TutorialData {
public:
    int32_t level = 0;  // absolute, zero-based
    std::string tutorialName;
    // Invoked when it is shown; content wires it to raise channels.
    engine::Event<> onTutorialShowed;
    std::vector<engine::VoidEventChannel*> showedChannels;

    int32_t Level() const { return level; }
    // The preference key: "tutorial_" + tutorialName.
    std::string TutorialName() const { return "tutorial_" + tutorialName; }
    bool WasShown() const;

    // Does nothing when it was shown before.
    void Show();
};

// A tutorial's plain fields, read by ReadJson and listed in the designers' guide.
const std::vector<engine::FieldRule<TutorialData>>& TutorialDataFields();
void ReadJson(const engine::JsonReader& reader, TutorialData& out);

}  // namespace stackshot
