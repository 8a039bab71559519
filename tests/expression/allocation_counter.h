// Counts calls of the global operator new in this test program.
#pragma once

namespace lumira::test {
long allocations_so_far();
// While set, every operator new throws std::bad_alloc.
void refuse_allocations(bool refuse);
}
