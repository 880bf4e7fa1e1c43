/*
 * Reads clips from JSON text through LoadAudioClip and checks that a length is stored and that a
 * negative one is refused.
 */
#include <gtest/gtest.h>

#include "engine/assets/JsonReader.h"
#include "engine/audio/AudioClip.h"

namespace stackshot::test {
using namespace engine;
namespace {

// Loads `text` as a clip; returns the first problem or "".
std::string Load(std::string_view text, AudioClip& clip) {
    const auto json = nlohmann::json::parse(text);
    JsonReadContext context;
    try {
        JsonReader reader(json, "clip.json", context);
        LoadAudioClip(clip, reader);
        reader.CheckUnknownFields();
    } catch (const AssetError& error) {
        return error.what();
    }
    return "";
}

TEST(AudioClip, LoadsItsLengthAndRejectsANegativeOne) {
    AudioClip clip;
    EXPECT_EQ(Load(R"({"length": 0.75})", clip), "");
    EXPECT_FLOAT_EQ(clip.length, 0.75f);
    // Looks only for the field's name in the problem; a successful load returns "" and would fail
    // here too.
    EXPECT_NE(Load(R"({"length": -1})", clip).find("length"), std::string::npos);
}

}  // namespace
}  // namespace stackshot::test
