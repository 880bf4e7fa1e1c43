/*
 * Fills a tutorial from JSON through a rule table and settles, from one integer in the preference
 * store, whether showing it still has an effect. Show passes that test first, then invokes the
 * event, raises the linked channels and stores the flag that later tests read.
 */
#include "game/ui/TutorialData.h"

#include "engine/assets/JsonReader.h"
#include "engine/channels/EventChannel.h"
#include "engine/prefs/Prefs.h"

namespace stackshot {

bool TutorialData::WasShown() const { return engine::Prefs::GetInt(TutorialName(), 0) == 1; }

void TutorialData::Show() {
    if (WasShown()) return;
    onTutorialShowed.Invoke();
    for (auto* channel : showedChannels)
        if (channel) channel->Raise();
    // Stored after the listeners have run, so WasShown still answers false while they do.
    engine::Prefs::SetInt(TutorialName(), 1);
}

const std::vector<engine::FieldRule<TutorialData>>& TutorialDataFields() {
    using T = TutorialData;
    static const std::vector<engine::FieldRule<T>> rules = {
        {.name = "level",
         .member = &T::level,
         .required = true,
         .purpose = "the level it is shown on, counted from 0 over every chapter",
         .range = engine::AtLeast(0)},
        {.name = "tutorialName",
         .member = &T::tutorialName,
         .required = true,
         .purpose = "its name (not empty): once shown, the store keeps it under \"tutorial_\" + the name"},
    };
    return rules;
}

void ReadJson(const engine::JsonReader& r, TutorialData& out) {
    engine::ReadFields(r, out, TutorialDataFields());
    // The JSON entry of this name fills showedChannels, not the Event member called
    // onTutorialShowed.
    if (r.Has("onTutorialShowed")) r.Reference("onTutorialShowed", out.showedChannels);
    // An empty name would leave the bare prefix as key, shared by every nameless tutorial.
    if (r.Has("tutorialName") && out.tutorialName.empty()) r.Invalid("tutorialName", "expected a non-empty name");
}

}  // namespace stackshot
