#pragma once
// What the track did for the player in this runtime, for the headless summary
// and the autoplay's per-level results: stat gates passed, capacity won from
// amphorae, stickmen paid out by minigame areas, hexagons destroyed and money
// picked up past the finish line. The counts only grow; a reader that wants one
// run's share takes the difference between two snapshots.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Runtime.h"

namespace stackshot {

struct RunStats {
    static constexpr int kGateTypes = 5;  // GateType values 0 .. 4

    std::array<int, kGateTypes> gatesPassed{};
    std::array<float, kGateTypes> gateValues{};  // the values applied, summed
    float amphoraCapacity = 0;
    int stickmenPaidOut = 0;
    std::vector<std::pair<std::string, int>> payouts;  // (area, stickmen), one per entry
    int hexagonsDestroyed = 0;
    float finishMoney = 0;

    static RunStats& Get() { return engine::Runtime::Get<RunStats>(); }
    static void GatePassed(int type, float value) {
        if (type < 0 || type >= kGateTypes) return;
        ++Get().gatesPassed[type];
        Get().gateValues[type] += value;
    }
    static void AmphoraCapacity(float amount) { Get().amphoraCapacity += amount; }
    static void PaidOut(const std::string& area, int stickmen) {
        Get().stickmenPaidOut += stickmen;
        Get().payouts.emplace_back(area, stickmen);
    }
    // Room for `entries` more payouts, made at a level's load for its areas.
    static void RoomForPayouts(size_t entries) {
        auto& payouts = Get().payouts;
        payouts.reserve(payouts.size() + entries);
    }
    static void HexagonDestroyed() { ++Get().hexagonsDestroyed; }
    static void FinishMoney(float amount) { Get().finishMoney += amount; }
    static void Reset() { Get() = RunStats{}; }
};

}  // namespace stackshot
