#pragma once
// What the tower's bullets did in this runtime: shots fired and hits landed per
// kind of receiver (for the headless summary), each also shown to the runtime's
// GameWatch. Counting allocates only the first time a kind of receiver is hit.
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace stackshot {

class ShotStats {
public:
    ShotStats();
    // These count in the current runtime's stats.
    static void Fired();
    static void Hit(const std::type_info& receiver);
    static long FiredCount();
    // (receiver class, hits), in the order first hit.
    static std::vector<std::pair<std::string, long>> Hits();
    static std::string KindName(const std::type_info& receiver);  // the class without its namespace

private:
    static ShotStats& Get();
    long fired_ = 0;
    std::vector<std::pair<const std::type_info*, long>> hits_;
};

}  // namespace stackshot
