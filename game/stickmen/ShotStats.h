#pragma once
// What the tower's bullets did in this process: shots fired and hits landed per
// kind of receiver (for the headless summary). Counting allocates only the first
// time a kind of receiver is hit.
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace stackshot {

class ShotStats {
public:
    static void Fired() { ++Get().fired_; }
    static void Hit(const std::type_info& receiver);
    static long FiredCount() { return Get().fired_; }
    // (receiver class, hits), in the order first hit.
    static std::vector<std::pair<std::string, long>> Hits();

private:
    static ShotStats& Get();
    long fired_ = 0;
    std::vector<std::pair<const std::type_info*, long>> hits_;
};

}  // namespace stackshot
