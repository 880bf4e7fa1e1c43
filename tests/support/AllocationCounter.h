#pragma once
// Counts the heap allocations this thread makes while a scope lives, so a test
// can check that a steady-state frame allocates nothing. The count comes from the
// test binary's replaced global operator new (AllocationCounter.cpp); counting()
// proves it is in effect, so a check cannot pass by not counting.
namespace stackshot::test {

class AllocationScope {
public:
    AllocationScope();
    ~AllocationScope();
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;

    static bool counting();
    long count() const;

private:
    long start_;
    bool outer_;
};

}  // namespace stackshot::test
