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

// Leaves the allocations of the test's own bookkeeping (a record of raised
// events, an autopilot's notes) out of the counting scope around it.
class NotCounted {
public:
    NotCounted();
    ~NotCounted();
    NotCounted(const NotCounted&) = delete;
    NotCounted& operator=(const NotCounted&) = delete;

private:
    bool outer_;
};

}  // namespace stackshot::test
