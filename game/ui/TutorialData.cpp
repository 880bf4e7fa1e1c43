/*
 * Shows a tutorial by notifying its listeners, records that in the preferences, and reads
 * tutorials from JSON.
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
    // Stored after the event and channels are raised, so WasShown still returns false to whoever
    // asks during those calls.
    engine::Prefs::SetInt(TutorialName(), 1);
}

void ReadJson(const engine::JsonReader& r, TutorialData& out) {
    r.Required("level", out.level);
    r.Required("tutorialName", out.tutorialName);
    // This key is optional; without it the channel list stays as it was.
    if (r.Has("onTutorialShowed")) r.Reference("onTutorialShowed", out.showedChannels);
    if (out.tutorialName.empty()) r.Invalid("tutorialName", "expected a non-empty name");
    if (out.level < 0) r.Invalid("level", "expected a level index of 0 or more");
}

}  // namespace stackshot
