// The libFuzzer program of one target; STACKSHOT_FUZZ_ENTRY names its entry point.
#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return stackshot::test::STACKSHOT_FUZZ_ENTRY(data, size);
}
