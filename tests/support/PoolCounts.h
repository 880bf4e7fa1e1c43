#pragma once
// How many objects of one named pool are out and active in the scene: what a
// test reads to see that something was spawned (or put back). Reads only; a
// name no pool has counts 0.
#include <cstddef>
#include <string_view>

#include "game/pool/PoolManager.h"

namespace stackshot::test {

inline int ActiveItems(const PoolManager& pools, std::string_view pool) {
    int n = 0;
    for (std::size_t p = 0; p < pools.pools.size(); ++p)
        if (pools.pools[p].Name == pool)
            for (const auto& item : pools.pooledItems[p]) n += item && item->activeInHierarchy();
    return n;
}

}  // namespace stackshot::test
