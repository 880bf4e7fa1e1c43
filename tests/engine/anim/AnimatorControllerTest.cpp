// Defining controllers: the builder's checks and content files.
#include <functional>

#include "engine/anim/AnimatorControllerBuilder.h"
#include "engine/anim/AnimatorControllerJson.h"
#include "engine/assets/JsonReader.h"
#include "tests/engine/anim/AnimFixture.h"

namespace stackshot::test {
using namespace engine;
namespace {

using Builder = AnimatorControllerBuilder;

// Declaration order gives the indices, counted from 0: parameters across the controller, states
// within their layer. The definition puts the default state second and the events out of order, so
// that an index left at 0 or a missing sort would show.
TEST(AnimatorControllerBuilder, CompletesNamesIntoIndicesAndSortsEvents) {
    const AnimatorController c = Builder()
                                     .Float("FireRate", 1)
                                     .Trigger("Run")
                                     .Layer("Base")
                                     .State("Idle", 1, true)
                                     .State("Run", 0.8f, true)
                                     .DefaultState("Run")
                                     .AnyState("Run", "Idle", 0.1f)
                                     .Layer("Fire", 0.5f)
                                     .State("Fire", 0.5f, true, "FireRate")
                                     .Speed(2)
                                     .Event(0.6f, "Fire")
                                     .Event(0.3f, "Ready")
                                     .Event(0.6f, "Recoil")
                                     .Build();
    ASSERT_EQ(c.layers().size(), 2u);
    EXPECT_EQ(c.layers()[0].defaultStateIndex, 1);
    // FireRate is parameter 0 and Run is parameter 1; the destination Idle is state 0 of its
    // layer.
    EXPECT_EQ(c.layers()[0].anyStateTransitions[0].triggerIndex, 1);
    EXPECT_EQ(c.layers()[0].anyStateTransitions[0].destinationIndex, 0);
    const AnimatorState& fire = c.layers()[1].states[0];
    EXPECT_EQ(fire.speedParameterIndex, 0);
    // The fixed speed and the speed parameter are kept side by side; setting one does not replace
    // the other.
    EXPECT_EQ(fire.speed, 2.0f);
    ASSERT_EQ(fire.events.size(), 3u);
    // Defined as Fire 0.6, Ready 0.3, Recoil 0.6 and stored by time, so Ready moves to the front.
    EXPECT_EQ(fire.events[0].functionName, "Ready");
    EXPECT_EQ(fire.events[1].functionName, "Fire");  // equal times keep their order
    EXPECT_EQ(fire.events[2].functionName, "Recoil");
    // The hash is taken of the full path, layer name, dot, state name, and the result is an index
    // within the layer given, not across the controller.
    EXPECT_EQ(c.FindState(1, AnimatorHash("Fire.Fire")), 0);
    EXPECT_EQ(c.FindLayer("Fire"), 1);
}

// Each definition has one mistake, and its message must name the item at fault. The definitions
// that call State without Layer show that a layer need not be opened first.
TEST(AnimatorControllerBuilder, NamesEveryProblem) {
    // The expected text is just a part of the message, so the wording around it can change without
    // breaking the table.
    struct Case {
        const char* expected;
        std::function<void(Builder&)> define;
    } cases[] = {
        {"has no layers", [](Builder& b) { b.Float("x"); }},
        {"two parameters named \"x\"", [](Builder& b) { b.Float("x").Bool("x").State("S", 1); }},
        {"layer \"L\": has no states", [](Builder& b) { b.Layer("L"); }},
        {"two layers named \"L\"", [](Builder& b) { b.Layer("L").State("S", 1).Layer("L").State("S", 1); }},
        {"two states named \"S\"", [](Builder& b) { b.State("S", 1).State("S", 2); }},
        {"state \"S\": length must be a positive", [](Builder& b) { b.State("S", 0); }},
        {"speed parameter: no parameter \"Rate\"", [](Builder& b) { b.State("S", 1, true, "Rate"); }},
        {"parameter \"Rate\" is of type int, not float", [](Builder& b) { b.Int("Rate").State("S", 1, true, "Rate"); }},
        {"event \"E\" must be at a time from 0 to 1", [](Builder& b) { b.State("S", 1).Event(1.5f, "E"); }},
        {"Event comes before any State", [](Builder& b) { b.Layer("L").Event(0.5f, "E").State("S", 1); }},
        {"default state \"X\" is not one of its states", [](Builder& b) { b.State("S", 1).DefaultState("X"); }},
        {"transition on \"Go\": no parameter \"Go\"", [](Builder& b) { b.State("S", 1).AnyState("Go", "S"); }},
        {"transition on \"Go\": no state \"T\"", [](Builder& b) { b.Trigger("Go").State("S", 1).AnyState("Go", "T"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // A fresh builder for each case, so one case's mistake cannot be reported in the next.
        Builder builder;
        // Stands outside the try: the builder has to accept even a misplaced Event here and hold
        // the problem back until Build. A throw from this line would fail the test.
        c.define(builder);
        try {
            builder.Build();
            // Reached only when Build accepts the faulty definition. An exception of another type
            // is not caught below and fails the test as well.
            ADD_FAILURE() << "built";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

// Loads `text` as the database would; returns the first problem, or "".
std::string Load(std::string_view text, AnimatorController& controller) {
    // Parsed outside the try, so text that is not valid JSON throws out of this helper instead of
    // coming back as a problem. The cases therefore have to be well-formed JSON with faulty
    // content.
    const auto json = nlohmann::json::parse(text);
    JsonReadContext context;
    try {
        JsonReader reader(json, "stickman.json", context);
        LoadAnimatorController(controller, reader);
        // Follows the load, which has by then read the fields it knows, and sits inside the try so
        // that an AssetError from here is returned the same way.
        reader.CheckUnknownFields();
    } catch (const AssetError& error) {
        return error.what();
    }
    // Empty means success, which is why callers compare the result with "".
    return "";
}

TEST(AnimatorControllerJson, ReadsWhatTheBuilderDefines) {
    AnimatorController c;
    // The JSON has no name of its own. The caller sets it beforehand, and the check after the load
    // shows that loading leaves it alone.
    c.name = "Stickman";
    // An assertion rather than an expectation, because the lines below index into parameters and
    // layers that a failed load might not have filled.
    ASSERT_EQ(Load(R"({"parameters": [{"name": "FireRate", "type": "float", "default": 2},
                                       {"name": "Ammo", "type": "int", "default": 3},
                                       {"name": "Run", "type": "trigger"}],
                       "layers": [{"name": "Base", "defaultState": "Run",
                                   "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Run", "length": 0.8}],
                                   "anyState": [{"trigger": "Run", "to": "Run", "duration": 0.1, "canTransitionToSelf": false}]},
                                  {"name": "Fire", "weight": 0.5,
                                   "states": [{"name": "Fire", "length": 0.5, "loop": true, "speed": 2, "speedParameter": "FireRate",
                                               "events": [{"time": 0.6, "function": "Fire"}, {"time": 0.3, "function": "Ready"}]}]}]})",
                   c),
              "");
    EXPECT_EQ(c.name, "Stickman");
    ASSERT_EQ(c.parameters().size(), 3u);
    // The one JSON key "default" ends up in the member that matches the parameter's type:
    // defaultFloat for FireRate, defaultInt for Ammo.
    EXPECT_EQ(c.parameters()[0].defaultFloat, 2.0f);
    EXPECT_EQ(c.parameters()[1].defaultInt, 3);
    EXPECT_EQ(c.parameters()[2].type, AnimatorParameterType::Trigger);
    ASSERT_EQ(c.layers().size(), 2u);
    EXPECT_EQ(c.layers()[0].defaultStateIndex, 1);
    // Run leaves out "loop" in the JSON, so this checks the default, not a value that was read.
    EXPECT_FALSE(c.layers()[0].states[1].loop);
    EXPECT_FALSE(c.layers()[0].anyStateTransitions[0].canTransitionToSelf);
    EXPECT_EQ(c.layers()[0].anyStateTransitions[0].duration, 0.1f);
    EXPECT_EQ(c.layers()[1].defaultWeight, 0.5f);
    const AnimatorState& fire = c.layers()[1].states[0];
    EXPECT_EQ(fire.speed, 2.0f);
    EXPECT_EQ(fire.speedParameterIndex, 0);
    // The file lists Fire at 0.6 before Ready at 0.3, so events from content are sorted just like
    // those from the builder.
    EXPECT_EQ(fire.events[0].functionName, "Ready");
}

// Covers a missing field, an unknown one, a bad value and a name that does not resolve. The second
// case shows that "default" counts as unknown on a trigger, though other parameter types take it.
// The last has the same wording as the builder's own check, with the file name in front.
TEST(AnimatorControllerJson, ProblemsAreOneLineNamingTheFile) {
    struct Case {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"layers": [{"name": "Base", "states": [{"name": "S"}]}]})",
         "stickman.json: field \"layers[0].states[0].length\": required field is missing"},
        {R"({"parameters": [{"name": "R", "type": "trigger", "default": 1}], "layers": []})",
         "field \"parameters[0].default\": unknown field"},
        {R"({"parameters": [{"name": "R", "type": "real"}], "layers": []})", "parameters[0].type"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "S", "length": 1, "speedParameter": "Rate"}]}]})",
         "stickman.json: animator controller: layer \"Base\", state \"S\", speed parameter: no parameter \"Rate\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        AnimatorController controller;
        const std::string problem = Load(c.json, controller);
        // Also fails when the load finds no problem, since the expected text cannot be found in an
        // empty string.
        EXPECT_NE(problem.find(c.expected), std::string::npos) << problem;
        // A line break in the message would split one problem over several lines of a log.
        EXPECT_EQ(problem.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace stackshot::test
