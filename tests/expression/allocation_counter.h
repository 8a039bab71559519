// Counts calls of the global operator new in this test program.
#pragma once

namespace lumira::test {
long allocations_so_far();
}
