// Which pairs are in contact after this step, and what changed since the last.
#include <algorithm>
#include <iterator>

#include "engine/physics/PairKey.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void PhysicsWorld::FindContacts() {
    carried_.clear();
    fresh_.clear();
    auto take = [this](const BroadPhase::Entry& a, const BroadPhase::Entry& b) {
        if (uint64_t key = Accept(a, b); key != kNoKey) fresh_.push_back(key);
    };
    if (fullPass_) {
        broad_.ForEachSettledPair(take);
        fullPass_ = false;
    } else {
        // Two colliders that have both stayed put are as they were (a collider that
        // changed in any way is in the moving tier). contacts_ is sorted: so is this.
        for (uint64_t key : contacts_)
            if (!broad_.IsMoving(pairkey::First(key)) && !broad_.IsMoving(pairkey::Second(key))) carried_.push_back(key);
    }
    broad_.ForEachMovingPair([this](uint32_t a, uint32_t b) { return layers_.Collides(int(a), int(b)); }, take);
    std::sort(fresh_.begin(), fresh_.end());
    next_.clear();
    std::merge(carried_.begin(), carried_.end(), fresh_.begin(), fresh_.end(), std::back_inserter(next_));
}

void PhysicsWorld::Diff() {
    events_.clear();
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < next_.size()) {
        if (j == next_.size() || (i < contacts_.size() && contacts_[i] < next_[j])) {
            events_.push_back({contacts_[i++], Kind::Exit, State::Pending});
        } else if (i == contacts_.size() || next_[j] < contacts_[i]) {
            events_.push_back({next_[j++], Kind::Enter, State::Pending});
        } else {
            events_.push_back({next_[j++], Kind::Stay, State::Pending});
            ++i;
        }
    }
    contacts_.swap(next_);
}

}  // namespace engine
