#pragma once
// Animator controllers as content, with one-line errors:
//
//   {"type": "AnimatorController", "name": "Stickman",
//    "parameters": [{"name": "FireRate", "type": "float", "default": 1}, {"name": "Run", "type": "trigger"}],
//    "layers": [
//      {"name": "Base", "defaultState": "Idle",
//       "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Run", "length": 0.8, "loop": true}],
//       "anyState": [{"trigger": "Run", "to": "Run", "duration": 0.1, "canTransitionToSelf": false}]},
//      {"name": "Fire", "weight": 1,
//       "states": [{"name": "Fire", "length": 0.5, "loop": true, "speed": 1, "speedParameter": "FireRate",
//                   "events": [{"time": 0.3, "function": "Ready"}, {"time": 0.6, "function": "Fire"}]}]}]}
//
// Parameter types are float, int, bool and trigger ("default" fits the type; triggers
// have none). Optional: "default", "weight" (1), "defaultState" (the first),
// "loop" (false), "speed" (1), "speedParameter", "events", "anyState", "duration" (0),
// "canTransitionToSelf" (true). The checks are AnimatorControllerBuilder's.
namespace engine {

class AnimatorController;
class AssetDatabase;
class JsonReader;

void LoadAnimatorController(AnimatorController& controller, JsonReader& reader);
// Files of type "AnimatorController".
void RegisterAnimationTypes(AssetDatabase& database);

}  // namespace engine
