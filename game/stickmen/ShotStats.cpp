#include "game/stickmen/ShotStats.h"

#include "engine/base/TypeName.h"

namespace stackshot {

ShotStats& ShotStats::Get() {
    static ShotStats stats;
    return stats;
}

void ShotStats::Hit(const std::type_info& receiver) {
    if (observer) observer(&receiver);
    for (auto& [type, count] : Get().hits_)
        if (*type == receiver) {
            ++count;
            return;
        }
    Get().hits_.emplace_back(&receiver, 1);
}

std::string ShotStats::KindName(const std::type_info& receiver) {
    return engine::ClassName(receiver);
}

std::vector<std::pair<std::string, long>> ShotStats::Hits() {
    std::vector<std::pair<std::string, long>> out;
    for (auto& [type, count] : Get().hits_) out.emplace_back(KindName(*type), count);
    return out;
}

}  // namespace stackshot
