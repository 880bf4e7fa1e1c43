#include "engine/physics/BroadPhase.h"

namespace engine {

// The id must not be in a tier already: its where_ record is overwritten, which would orphan the
// old entry.
void BroadPhase::Insert(uint32_t id, const Aabb& box, uint32_t meta, uint32_t step) {
    if (id >= where_.size()) where_.resize(id + 1);
    // Room in every tier for every id handed out so far, taken when colliders join
    // (a level or a pool being built), so that settling and merging later never allocate.
    const size_t room = where_.size();
    for (auto* tier : {&settled_, &merged_, &settling_, &moving_, &wide_})
        if (tier->capacity() < room) tier->reserve(std::max(room, tier->capacity() * 2));
    where_[id] = {Tier::None, 0, step};
    PushMoving(id, box, meta);
}

void BroadPhase::Reserve(size_t count) {
    where_.reserve(count);
    for (auto* tier : {&settled_, &merged_, &settling_, &moving_, &wide_})
        if (tier->capacity() < count) tier->reserve(count);
    // The block bounds follow the settled tier: room for them once it is full.
    blocks_.reserve((count + kBlock - 1) / kBlock);
}

void BroadPhase::Rejoin(uint32_t id, const Aabb& box, uint32_t meta) {
    Detach(id);
    PushMoving(id, box, meta);
}

void BroadPhase::Erase(uint32_t id) {
    Detach(id);
    where_[id].tier = Tier::None;
}

void BroadPhase::PushMoving(uint32_t id, const Aabb& box, uint32_t meta) {
    where_[id].tier = Tier::Moving;
    where_[id].index = static_cast<uint32_t>(moving_.size());
    moving_.push_back({box, id, meta});
    ++newcomers_;
}

void BroadPhase::Detach(uint32_t id) {
    Where& w = where_[id];
    auto swapRemove = [&](std::vector<Entry>& v) {
        v[w.index] = v.back();
        where_[v[w.index].id].index = w.index;
        v.pop_back();
    };
    switch (w.tier) {
        case Tier::Settled:
            settled_[w.index].id = kDead;
            ++dead_;
            break;
        case Tier::Wide: swapRemove(wide_); break;
        case Tier::Moving: swapRemove(moving_); break;
        case Tier::None: break;
    }
    w.tier = Tier::None;
}

void BroadPhase::Settle(uint32_t step) {
    SettleStill(step);
    if (!settling_.empty() || dead_ * 8 > settled_.size()) Rebuild();
}

void BroadPhase::SettleStill(uint32_t step) {
    settling_.clear();
    // Most steps nothing settles (what moves keeps moving): until the first entry
    // that does, the tier stays as it is.
    size_t first = 0;
    while (first < moving_.size() && step - where_[moving_[first].id].lastMoved < kSettleSteps) ++first;
    size_t out = first;
    for (size_t i = first; i < moving_.size(); ++i) {
        const Entry& e = moving_[i];
        Where& w = where_[e.id];
        if (step - w.lastMoved >= kSettleSteps) {
            if (e.box.max.z - e.box.min.z > kWideZ) {
                w.tier = Tier::Wide;
                w.index = static_cast<uint32_t>(wide_.size());
                wide_.push_back(e);
            } else {
                w.tier = Tier::Settled;  // its index is set by Rebuild
                settling_.push_back(e);
            }
            continue;
        }
        w.index = static_cast<uint32_t>(out);
        moving_[out++] = e;
    }
    moving_.resize(out);
}

void BroadPhase::Rebuild() {
    std::sort(settling_.begin(), settling_.end(), MinZLess);
    merged_.clear();
    merged_.reserve(settled_.size() - dead_ + settling_.size());
    auto a = settled_.begin();
    auto b = settling_.begin();
    while (a != settled_.end() || b != settling_.end()) {
        if (a != settled_.end() && a->id == kDead) {
            ++a;
            continue;
        }
        // Tombstones were skipped above, so *a is live here; on equal min z the settled entry goes
        // first.
        bool takeA = b == settling_.end() || (a != settled_.end() && !MinZLess(*b, *a));
        merged_.push_back(takeA ? *a++ : *b++);
    }
    settled_.swap(merged_);
    settling_.clear();
    dead_ = 0;
    maxExtent_ = 0;
    // Rounds up: 35 entries need 3 blocks, the last one partly filled.
    blocks_.resize((settled_.size() + kBlock - 1) / kBlock);
    for (size_t i = 0; i < settled_.size(); ++i) {
        const Entry& e = settled_[i];
        where_[e.id].index = static_cast<uint32_t>(i);
        maxExtent_ = std::max(maxExtent_, e.box.max.z - e.box.min.z);
        Aabb& block = blocks_[i / kBlock];
        if (i % kBlock == 0) block = e.box;
        // min.z stays that of the block's first entry, which is the lowest because the array is
        // sorted.
        block.min = {std::min(block.min.x, e.box.min.x), std::min(block.min.y, e.box.min.y), block.min.z};
        block.max = {std::max(block.max.x, e.box.max.x), std::max(block.max.y, e.box.max.y),
                     std::max(block.max.z, e.box.max.z)};
    }
}

void BroadPhase::SortMoving() {
    // Many newcomers (a level being built): a full sort. Otherwise the order of the
    // last step is nearly right and an insertion sort costs about one pass.
    if (newcomers_ > 32) {
        std::sort(moving_.begin(), moving_.end(), GroupThenMinZLess);
    } else {
        for (size_t i = 1; i < moving_.size(); ++i) {
            if (!MovingLess(moving_[i], moving_[i - 1])) continue;
            Entry e = moving_[i];
            size_t j = i;
            for (; j > 0 && MovingLess(e, moving_[j - 1]); --j) moving_[j] = moving_[j - 1];
            moving_[j] = e;
        }
    }
    for (size_t i = 0; i < moving_.size(); ++i) where_[moving_[i].id].index = static_cast<uint32_t>(i);
    newcomers_ = 0;
}

}  // namespace engine
