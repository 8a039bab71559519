// Signed overflow on every input and nothing else wrong: no memory error, no
// crash. A fuzz build that lets undefined behaviour pass runs this to the end
// and reports success; the runner must report it as a failure instead.
#include <climits>
#include <cstddef>
#include <cstdint>

namespace {
volatile int sink;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t size)
{
    volatile int largest = INT_MAX;
    sink = largest + int(size % 2) + 1;
    return 0;
}
