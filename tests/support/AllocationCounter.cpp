#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#include <unistd.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace {
thread_local long g_allocations = 0;
thread_local bool g_counting = false;

// STACKSHOT_ALLOC_TRACE=1 prints the call stack of every counted allocation to
// stderr (natively frames as module+offset, for addr2line), to find where a frame
// allocates.
void Count() {
    ++g_allocations;
    static const bool trace = std::getenv("STACKSHOT_ALLOC_TRACE") != nullptr;
    if (!trace) return;
    g_counting = false;  // walking the stack may allocate the first time
#if __has_include(<execinfo.h>)
    void* frames[48];
    const int n = ::backtrace(frames, 48);
    static const char kMark[] = "counted allocation:\n";
    if (::write(2, kMark, sizeof kMark - 1) >= 0) ::backtrace_symbols_fd(frames, n, 2);
#elif defined(__EMSCRIPTEN__)
    // Names show when the suite is linked with --profiling-funcs.
    static char stack[8192];
    emscripten_get_callstack(EM_LOG_C_STACK, stack, sizeof stack);
    emscripten_log(EM_LOG_CONSOLE, "counted allocation:\n%s", stack);
#endif
    g_counting = true;
}

void* Allocate(std::size_t size) {
    if (g_counting) Count();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

// The test binary's only replacement of the global allocation functions. Every
// form pairs with free(), so sanitizers see matching calls.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_counting) Count();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void* operator new(std::size_t size, std::align_val_t align) {
    if (g_counting) Count();
    std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace stackshot::test {

AllocationScope::AllocationScope() : start_(g_allocations), outer_(g_counting) { g_counting = true; }
AllocationScope::~AllocationScope() { g_counting = outer_; }
NotCounted::NotCounted() : outer_(g_counting) { g_counting = false; }
NotCounted::~NotCounted() { g_counting = outer_; }
long AllocationScope::count() const { return g_allocations - start_; }

bool AllocationScope::counting() {
    AllocationScope probe;
    ::operator delete(::operator new(16));
    return probe.count() == 1;
}

}  // namespace stackshot::test
