#pragma once
// What the tower's bullets did in this process: shots fired and hits landed per
// kind of receiver (for the headless summary). Counting allocates only the first
// time a kind of receiver is hit.
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace stackshot {

class ShotStats {
public:
    static void Fired() {
        ++Get().fired_;
        if (observer) observer(nullptr);
    }
    static void Hit(const std::type_info& receiver);
    static long FiredCount() { return Get().fired_; }
    // Sees every shot (nullptr) and every hit (the receiver's type): the headless report.
    static inline std::function<void(const std::type_info*)> observer;
    // (receiver class, hits), in the order first hit.
    static std::vector<std::pair<std::string, long>> Hits();
    static std::string KindName(const std::type_info& receiver);  // the class without its namespace

private:
    static ShotStats& Get();
    long fired_ = 0;
    std::vector<std::pair<const std::type_info*, long>> hits_;
};

}  // namespace stackshot
