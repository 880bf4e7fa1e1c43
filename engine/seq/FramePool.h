#pragma once
// Where a runtime's sequence coroutines live: blocks in a few size classes, each
// put on its class's free list when its coroutine ends and handed to the next
// one, so that starting a sequence in a frame of play allocates nothing once the
// pool holds room for it (Reserve, at a level's load). Larger coroutines, and
// any made with no runtime current, take their memory from the heap. Owned by
// the runtime's SequenceScheduler; a coroutine must not outlive it (a started
// one never does: the scheduler ends its runs before it goes).
#include <cstddef>

namespace engine::seq {

class FramePool {
public:
    static constexpr std::size_t kClasses = 4;  // 128, 256, 512 and 1024 bytes

    FramePool() = default;
    ~FramePool();
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;

    // Blocks for `count` coroutines of each size class, in use or free.
    void Reserve(std::size_t count);
    std::size_t FreeBlocks(std::size_t sizeClass) const { return freeCount_[sizeClass]; }

    // The memory of one coroutine of `size` bytes, from `pool` when there is one.
    static void* Allocate(FramePool* pool, std::size_t size);
    static void Free(void* frame) noexcept;

private:
    struct Block {
        Block* next;
    };
    static void* NewBlock(std::size_t sizeClass);

    Block* free_[kClasses] = {};
    std::size_t freeCount_[kClasses] = {};
    std::size_t made_[kClasses] = {};
};

}  // namespace engine::seq
