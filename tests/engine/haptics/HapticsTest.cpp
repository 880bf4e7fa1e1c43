/*
 * Checks that haptic requests go through the current runtime to the backend it holds. A recording
 * backend takes the device's place, so the order, kind and fallback flag of the requests can be
 * compared.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticBackend.h"

namespace stackshot::test {
using namespace engine;
namespace {

TEST(Haptics, RequestsReachTheBackendInOrderUnlessSwitchedOff) {
    Runtime rt;
    auto& rec = Haptics::Current().Use<RecordingHapticBackend>();
    const HapticRecord sent[] = {{HapticKind::LightImpact, false},
                                 {HapticKind::MediumImpact, true},
                                 {HapticKind::HeavyImpact, false},
                                 {HapticKind::Success, true},
                                 {HapticKind::Failure, false}};
    for (const auto& h : sent) Haptics::Play(h.kind, h.allowVibrationFallback);
    EXPECT_EQ(rec.records(), std::vector<HapticRecord>(std::begin(sent), std::end(sent)));

    Haptics::Current().SetEnabled(false);
    Haptics::Play(HapticKind::HeavyImpact);
    // Still five: a request made while switched off is dropped, not recorded.
    EXPECT_EQ(rec.records().size(), std::size(sent));
}

TEST(Haptics, EachRuntimeHasItsOwnBackendAndNullIsTheDefault) {
    Runtime outer;
    auto& rec = Haptics::Current().Use<RecordingHapticBackend>();
    {
        Runtime inner;  // current while it lives
        EXPECT_NE(dynamic_cast<NullHapticBackend*>(&Haptics::Current().backend()), nullptr);
        Haptics::Play(HapticKind::Success);
    }
    // The Success went to the inner runtime's null backend; had it leaked outward, there would be
    // one record here.
    EXPECT_TRUE(rec.records().empty());
    Haptics::Play(HapticKind::Failure);
    // With the inner runtime gone the outer one is current again, so this request is recorded.
    EXPECT_EQ(rec.records().size(), 1u);
    Haptics::Current().SetBackend(nullptr);
    EXPECT_NE(dynamic_cast<NullHapticBackend*>(&Haptics::Current().backend()), nullptr);
}

}  // namespace
}  // namespace stackshot::test
