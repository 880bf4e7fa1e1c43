/*
 * Keeps a shot total and a hit count per receiver type in one object held by the engine runtime,
 * which the static methods reach through Get. Fired and Hit also report to GameWatch, with null
 * for a shot and the type for a hit.
 */
#include "game/stickmen/ShotStats.h"

#include "engine/base/TypeName.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameWatch.h"

namespace stackshot {

// Room for every kind of receiver, so that a first hit of a kind allocates nothing.
ShotStats::ShotStats() { hits_.reserve(32); }

ShotStats& ShotStats::Get() { return engine::Runtime::Get<ShotStats>(); }

void ShotStats::Fired() {
    ++Get().fired_;
    GameWatch::Current().Shot(nullptr);
}

long ShotStats::FiredCount() { return Get().fired_; }

void ShotStats::Hit(const std::type_info& receiver) {
    GameWatch::Current().Shot(&receiver);
    // Compares the type_info objects, not their addresses, since one type may have several; the
    // stored pointers stay valid until the program ends.
    for (auto& [type, count] : Get().hits_)
        if (*type == receiver) {
            ++count;
            return;
        }
    Get().hits_.emplace_back(&receiver, 1);
}

std::string ShotStats::KindName(const std::type_info& receiver) { return engine::ClassName(receiver); }

std::vector<std::pair<std::string, long>> ShotStats::Hits() {
    std::vector<std::pair<std::string, long>> out;
    for (auto& [type, count] : Get().hits_) out.emplace_back(KindName(*type), count);
    return out;
}

}  // namespace stackshot
