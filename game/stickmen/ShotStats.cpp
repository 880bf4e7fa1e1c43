/*
 * Keeps one program-wide tally of hits per receiver type, created on first use, and lists it with
 * readable names in the order the types were first hit.
 */
#include "game/stickmen/ShotStats.h"

#include "game/core/TypeName.h"

namespace stackshot {

ShotStats& ShotStats::Get() {
    static ShotStats stats;
    return stats;
}

void ShotStats::Hit(const std::type_info& receiver) {
    // Called before counting, so an observer that reads the tally does not yet see this hit.
    if (observer) observer(&receiver);
    for (auto& [type, count] : Get().hits_)
        if (*type == receiver) {
            ++count;
            return;
        }
    // Storing the address is sound because type_info objects live until the program ends.
    Get().hits_.emplace_back(&receiver, 1);
}

std::string ShotStats::KindName(const std::type_info& receiver) {
    std::string name = DemangledName(receiver);
    // Cuts the name after its last "::", so "stackshot::BulletBlock" becomes "BulletBlock"; a name
    // without one stays whole.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

std::vector<std::pair<std::string, long>> ShotStats::Hits() {
    std::vector<std::pair<std::string, long>> out;
    for (auto& [type, count] : Get().hits_) out.emplace_back(KindName(*type), count);
    return out;
}

}  // namespace stackshot
