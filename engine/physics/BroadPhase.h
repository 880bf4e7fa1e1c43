#pragma once
// Finds the colliders that may touch, along the track axis (z).
//
// Every collider is in one of three tiers:
//   settled  not moved for kSettleSteps steps: an array sorted by min z. The boxes
//            that reach [z0, z1] have min z in [z0 - maxExtent, z1]: a binary search
//            and a short walk. Removal leaves a tombstone, swept out in batches. Each
//            run of kBlock entries also has its bounding box, so that a ray skips
//            whole runs it passes beside.
//   wide     settled, but longer in z than kWideZ: kept apart so that one long
//            collider (a finish field) does not lengthen every walk; tested one by one.
//   moving   moved recently, or new: sorted by group each step, and by min z within
//            the groups that may meet a group present (insertion sort, as the order
//            barely changes), swept group against group where the owner says two
//            groups may meet, and searched against the settled ones.
//            Groups keep a volley of bullets, all at one z and on a layer that
//            ignores itself, from costing a test per pair of bullets.
// Pairs of two settled colliders are never looked for in a step: they cannot have
// changed. Ids are small integers given by the owner; entries carry a copy of the
// box and of the owner's bits (the low byte is the group) so that a search touches
// one array.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

class BroadPhase {
public:
    static constexpr uint32_t kSettleSteps = 8;
    static constexpr float kWideZ = 16.0f;
    static constexpr size_t kBlock = 16;

    struct Entry {
        Aabb box;
        uint32_t id;
        uint32_t meta;  // the owner's bits; meta & 0xff is the group
        uint32_t group() const { return meta & 0xffu; }
    };

    // A new collider enters the moving tier; Update moves it there again with its new box.
    void Insert(uint32_t id, const Aabb& box, uint32_t meta, uint32_t step);
    // Room for ids below `count`, so that inserting them later allocates nothing.
    void Reserve(size_t count);
    void Update(uint32_t id, const Aabb& box, uint32_t meta, uint32_t step) {
        Where& w = where_[id];
        w.lastMoved = step;
        if (w.tier != Tier::Moving) return Rejoin(id, box, meta);
        moving_[w.index].box = box;  // the usual case, inline: what moves keeps moving
        moving_[w.index].meta = meta;
    }
    void Erase(uint32_t id);
    bool IsMoving(uint32_t id) const { return where_[id].tier == Tier::Moving; }

    // Start of a step: colliders still for kSettleSteps steps settle; the moving tier
    // is sorted. meet(groupA, groupB) as for ForEachMovingPair.
    template <class Meet>
    void Prepare(uint32_t step, Meet&& meet);

    // Each pair of overlapping boxes with at least one moving member, once; pairs of
    // two moving entries only when meet(groupA, groupB).
    template <class Meet, class F>
    void ForEachMovingPair(Meet&& meet, F&& f) const;
    // Each pair of overlapping boxes that are both settled (or wide), once.
    template <class F>
    void ForEachSettledPair(F&& f) const;
    // Each entry whose box overlaps q.
    template <class F>
    void Query(const Aabb& q, F&& f) const;
    // Entries the ray may cross within [0, limit], nearest settled ones first, of
    // those whose owner's bits pass `accept(meta)`; `visit(entry, limit)` may shorten
    // limit, which ends the walk sooner.
    template <class A, class F>
    void RayWalk(const Ray& ray, float& limit, A&& accept, F&& visit) const;

private:
    enum class Tier : uint8_t { None, Settled, Wide, Moving };
    struct Where {
        Tier tier = Tier::None;
        uint32_t index = 0;
        uint32_t lastMoved = 0;
        mutable uint32_t hint = 0;  // moving: where its search of the settled tier ended last step
    };
    struct Run {
        uint32_t group;
        size_t begin, end;
    };
    static constexpr uint32_t kDead = 0xffffffffu;
    struct GroupSet {  // of the 256 groups
        std::array<uint64_t, 4> bits{};
        bool Has(uint32_t g) const { return (bits[g >> 6] >> (g & 63)) & 1u; }
        void Add(uint32_t g) { bits[g >> 6] |= uint64_t{1} << (g & 63); }
    };

    void Detach(uint32_t id);
    void Rejoin(uint32_t id, const Aabb& box, uint32_t meta);  // back to the moving tier
    void PushMoving(uint32_t id, const Aabb& box, uint32_t meta);
    void SortMoving();
    void SettleStill(uint32_t step);
    void Settle(uint32_t step);  // SettleStill, then Rebuild when anything settled or died
    void Rebuild();              // merges settling_ into settled_, drops tombstones, bounds the blocks

    static bool MinZLess(const Entry& a, const Entry& b) { return a.box.min.z < b.box.min.z; }
    static bool GroupThenMinZLess(const Entry& a, const Entry& b) {
        return a.group() != b.group() ? a.group() < b.group() : a.box.min.z < b.box.min.z;
    }
    // The order the moving tier is kept in: by group, then by min z only where the
    // group is swept (zOrdered_); entries of other groups keep their order.
    bool MovingLess(const Entry& a, const Entry& b) const {
        if (a.group() != b.group()) return a.group() < b.group();
        return zOrdered_.Has(a.group()) && a.box.min.z < b.box.min.z;
    }
    // First settled entry whose box may reach z (min z >= z - maxExtent); the second
    // form gallops out from a guess, as a moving collider's answer changes little.
    size_t FirstReaching(float z) const;
    size_t FirstReaching(float z, size_t guess) const;
    template <class F>
    void SweepWithin(const Run& r, F& f) const;
    template <class F>
    void SweepAcross(const Run& a, const Run& b, F& f) const;
    bool RayMayCrossBlock(size_t k, const Ray& ray, float limit) const {
        float enter, exit;
        RaySpan(blocks_[k / kBlock], ray, limit, enter, exit);
        return enter <= exit && exit >= 0.0f;
    }

    std::vector<Where> where_;    // by id
    std::vector<Entry> settled_;  // sorted by min z; tombstones have id kDead
    std::vector<Aabb> blocks_;    // around settled_[kBlock * i, kBlock * (i + 1))
    std::vector<Entry> wide_;
    std::vector<Entry> moving_;    // sorted by (group, min z) after Prepare
    std::vector<Entry> settling_;  // scratch of Prepare
    std::vector<Entry> merged_;    // scratch of Rebuild
    float maxExtent_ = 0;          // of the settled tier, an upper bound
    size_t dead_ = 0;
    size_t newcomers_ = 0;  // entries that joined the moving tier since the last sort
    GroupSet zOrdered_;     // the groups that may meet a group in the moving tier
};

// ---- templates ----

template <class Meet>
void BroadPhase::Prepare(uint32_t step, Meet&& meet) {
    Settle(step);
    GroupSet present;
    std::array<uint8_t, 256> groups;  // those present, each once
    size_t count = 0;
    for (const Entry& e : moving_)
        if (!present.Has(e.group())) {
            present.Add(e.group());
            groups[count++] = static_cast<uint8_t>(e.group());
        }
    zOrdered_ = {};
    for (size_t i = 0; i < count; ++i)
        for (size_t j = 0; j < count && !zOrdered_.Has(groups[i]); ++j)
            if (meet(uint32_t{groups[i]}, uint32_t{groups[j]}) || meet(uint32_t{groups[j]}, uint32_t{groups[i]}))
                zOrdered_.Add(groups[i]);
    SortMoving();
}

inline size_t BroadPhase::FirstReaching(float z) const {
    float from = z - maxExtent_;
    return static_cast<size_t>(
        std::partition_point(settled_.begin(), settled_.end(), [from](const Entry& e) { return e.box.min.z < from; }) -
        settled_.begin());
}

inline size_t BroadPhase::FirstReaching(float z, size_t guess) const {
    const float from = z - maxExtent_;
    const size_t n = settled_.size();
    auto before = [&](size_t i) { return settled_[i].box.min.z < from; };  // true, then false
    size_t lo, hi;                                                         // the answer is in [lo, hi]
    if (guess < n && before(guess)) {
        lo = guess + 1;
        size_t step = 1;
        while (lo + step - 1 < n && before(lo + step - 1)) {
            lo += step;
            step *= 2;
        }
        hi = std::min(n, lo + step - 1);
    } else {
        hi = std::min(guess, n);
        size_t step = 1;
        while (hi >= step && !before(hi - step)) {
            hi -= step;
            step *= 2;
        }
        lo = hi >= step ? hi - step + 1 : 0;
    }
    return static_cast<size_t>(std::partition_point(settled_.begin() + lo, settled_.begin() + hi,
                                                    [from](const Entry& e) { return e.box.min.z < from; }) -
                               settled_.begin());
}

template <class F>
void BroadPhase::SweepWithin(const Run& r, F& f) const {
    for (size_t i = r.begin; i < r.end; ++i) {
        const Entry& a = moving_[i];
        for (size_t j = i + 1; j < r.end && moving_[j].box.min.z <= a.box.max.z; ++j)
            if (Overlaps(a.box, moving_[j].box)) f(a, moving_[j]);
    }
}

// Two runs, each sorted by min z: a pair overlaps in z when the later start lies
// within the earlier box; each pair is found from the one that starts first.
template <class F>
void BroadPhase::SweepAcross(const Run& ra, const Run& rb, F& f) const {
    auto half = [&](const Run& first, const Run& second, bool strict) {
        size_t from = second.begin;
        for (size_t i = first.begin; i < first.end; ++i) {
            const Entry& a = moving_[i];
            while (from < second.end &&
                   (strict ? moving_[from].box.min.z <= a.box.min.z : moving_[from].box.min.z < a.box.min.z))
                ++from;
            for (size_t j = from; j < second.end && moving_[j].box.min.z <= a.box.max.z; ++j)
                if (Overlaps(a.box, moving_[j].box)) f(a, moving_[j]);
        }
    };
    half(ra, rb, false);  // b starts at or after a
    half(rb, ra, true);   // a starts strictly after b
}

template <class Meet, class F>
void BroadPhase::ForEachMovingPair(Meet&& meet, F&& f) const {
    std::array<Run, 256> runs;  // one per group present; groups are one byte
    size_t count = 0;
    for (size_t i = 0; i < moving_.size(); ++i) {
        if (count && runs[count - 1].group == moving_[i].group()) runs[count - 1].end = i + 1;
        else runs[count++] = {moving_[i].group(), i, i + 1};
    }
    for (size_t r = 0; r < count; ++r)
        for (size_t s = r; s < count; ++s) {
            if (!meet(runs[r].group, runs[s].group)) continue;
            if (r == s) SweepWithin(runs[r], f);
            else SweepAcross(runs[r], runs[s], f);
        }
    for (const Entry& a : moving_) {
        uint32_t& hint = where_[a.id].hint;
        size_t k = FirstReaching(a.box.min.z, hint);
        hint = static_cast<uint32_t>(k);
        for (; k < settled_.size(); ++k) {
            const Entry& b = settled_[k];
            if (b.box.min.z > a.box.max.z) break;
            if (b.id != kDead && Overlaps(a.box, b.box)) f(a, b);
        }
        for (const Entry& b : wide_)
            if (Overlaps(a.box, b.box)) f(a, b);
    }
}

template <class F>
void BroadPhase::ForEachSettledPair(F&& f) const {
    const size_t n = settled_.size();
    for (size_t i = 0; i < n; ++i) {
        const Entry& a = settled_[i];
        if (a.id == kDead) continue;
        for (size_t j = i + 1; j < n && settled_[j].box.min.z <= a.box.max.z; ++j)
            if (settled_[j].id != kDead && Overlaps(a.box, settled_[j].box)) f(a, settled_[j]);
    }
    for (size_t i = 0; i < wide_.size(); ++i) {
        const Entry& a = wide_[i];
        for (size_t j = i + 1; j < wide_.size(); ++j)
            if (Overlaps(a.box, wide_[j].box)) f(a, wide_[j]);
        for (const Entry& b : settled_)
            if (b.id != kDead && Overlaps(a.box, b.box)) f(a, b);
    }
}

template <class F>
void BroadPhase::Query(const Aabb& q, F&& f) const {
    for (size_t k = FirstReaching(q.min.z); k < settled_.size(); ++k) {
        const Entry& e = settled_[k];
        if (e.box.min.z > q.max.z) break;
        if (e.id != kDead && Overlaps(e.box, q)) f(e);
    }
    for (const Entry& e : wide_)
        if (Overlaps(e.box, q)) f(e);
    for (const Entry& e : moving_)
        if (Overlaps(e.box, q)) f(e);
}

template <class A, class F>
void BroadPhase::RayWalk(const Ray& ray, float& limit, A&& accept, F&& visit) const {
    const float oz = ray.origin.z, dz = ray.dir.z;
    // z reached at the current limit; a ray across the track (dz == 0) stays at oz.
    auto reach = [&] { return dz == 0.0f ? oz : oz + dz * limit; };
    if (dz >= 0.0f) {
        for (size_t k = FirstReaching(oz); k < settled_.size();) {
            if (settled_[k].box.min.z > reach()) break;
            if (k % kBlock == 0 && !RayMayCrossBlock(k, ray, limit)) {
                k += kBlock;
                continue;
            }
            if (settled_[k].id != kDead && accept(settled_[k].meta)) visit(settled_[k], limit);
            ++k;
        }
    } else {
        size_t k = static_cast<size_t>(
            std::partition_point(settled_.begin(), settled_.end(), [oz](const Entry& e) { return e.box.min.z <= oz; }) -
            settled_.begin());
        while (k-- > 0) {
            if (settled_[k].box.min.z + maxExtent_ < reach()) break;
            if (k % kBlock == kBlock - 1 && !RayMayCrossBlock(k, ray, limit)) {
                k -= kBlock - 1;
                continue;
            }
            if (settled_[k].id != kDead && accept(settled_[k].meta)) visit(settled_[k], limit);
        }
    }
    for (const Entry& e : wide_)
        if (accept(e.meta)) visit(e, limit);
    for (const Entry& e : moving_)
        if (accept(e.meta)) visit(e, limit);
}

}  // namespace engine
