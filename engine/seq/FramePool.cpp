/*
 * Hands out coroutine memory from free lists, one for each size class. Allocate writes a header in
 * front of the frame, and Free reads it to put the block back on its list or return it to the
 * heap.
 */
#include "engine/seq/FramePool.h"

#include <cstdint>
#include <new>

namespace engine::seq {
namespace {

// In front of every frame: where it goes back to. As large as the default new
// alignment, so the frame after it keeps that alignment.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) Header {
    FramePool* pool;
    std::size_t sizeClass;
};

constexpr std::size_t ClassBytes(std::size_t sizeClass) { return std::size_t{128} << sizeClass; }

std::size_t ClassOf(std::size_t size) {
    // 300 bytes go to class 2 (512 bytes); 1025 bytes reach kClasses, which has no list.
    std::size_t c = 0;
    while (c < FramePool::kClasses && ClassBytes(c) < size) ++c;
    return c;
}

Header* HeaderOf(void* frame) { return static_cast<Header*>(frame) - 1; }

}  // namespace

FramePool::~FramePool() {
    for (Block*& head : free_)
        while (Block* b = head) {
            head = b->next;
            ::operator delete(b);
        }
}

void* FramePool::NewBlock(std::size_t sizeClass) { return ::operator new(sizeof(Header) + ClassBytes(sizeClass)); }

void FramePool::Reserve(std::size_t count) {
    // made_ also counts blocks in use, so a second call with the same count adds nothing.
    for (std::size_t c = 0; c < kClasses; ++c)
        for (; made_[c] < count; ++made_[c]) {
            auto* b = static_cast<Block*>(NewBlock(c));
            b->next = free_[c];
            free_[c] = b;
            ++freeCount_[c];
        }
}

void* FramePool::Allocate(FramePool* pool, std::size_t size) {
    const std::size_t c = ClassOf(size);
    Header* h = nullptr;
    if (!pool || c == kClasses) {
        h = static_cast<Header*>(::operator new(sizeof(Header) + size));
        // A null pool in the header tells Free to return this block to the heap.
        pool = nullptr;
    } else if (Block* b = pool->free_[c]) {
        pool->free_[c] = b->next;
        --pool->freeCount_[c];
        h = reinterpret_cast<Header*>(b);
    } else {
        h = static_cast<Header*>(NewBlock(c));
        ++pool->made_[c];
    }
    h->pool = pool;
    h->sizeClass = c;
    return h + 1;
}

void FramePool::Free(void* frame) noexcept {
    if (!frame) return;
    Header* h = HeaderOf(frame);
    FramePool* pool = h->pool;
    if (!pool) {
        ::operator delete(h);
        return;
    }
    // Block and header share the same memory, so the pool and class must be read before the link
    // overwrites them.
    const std::size_t c = h->sizeClass;
    auto* b = reinterpret_cast<Block*>(h);
    b->next = pool->free_[c];
    pool->free_[c] = b;
    ++pool->freeCount_[c];
}

}  // namespace engine::seq
