// The series' block holds element k as floats 2k and 2k + 1, real part first: the
// layout of the line kernel's elements, so the series is transformed as one line.
#include "linespec/fft_complex.h"

#include "lumira/fft_line.h"

namespace linespec {

void fft_complex(sample_array& series, int n, int direction)
{
    // A series block holds at most 8191 elements (65 535 bytes), within the kernel's
    // longest line; a length of 1 has nothing to transform.
    if (n < 2 || (n & (n - 1)) != 0 || n > series.count || n > lumira::fft::max_line) return;
    lumira::fft::transform_line(reinterpret_cast<lumira::fft::element*>(series.items), n, direction < 0 ? -1 : 1);
}

}  // namespace linespec
