#include "tests/engine/render/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local long g_allocations = 0;
thread_local bool g_counting = false;

void* Allocate(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

// Weak, so that another test file replacing them too still links (counting()
// then tells); every form pairs with free(), so sanitizers see matching calls.
[[gnu::weak]] void* operator new(std::size_t size) { return Allocate(size); }
[[gnu::weak]] void* operator new[](std::size_t size) { return Allocate(size); }
[[gnu::weak]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::weak]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::weak]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::weak]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace engine::test {

AllocationScope::AllocationScope() : start_(g_allocations), outer_(g_counting) { g_counting = true; }
AllocationScope::~AllocationScope() { g_counting = outer_; }
long AllocationScope::count() const { return g_allocations - start_; }

bool AllocationScope::counting() {
    AllocationScope probe;
    ::operator delete(::operator new(16));
    return probe.count() == 1;
}

}  // namespace engine::test
