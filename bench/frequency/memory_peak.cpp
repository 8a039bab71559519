// Peak resident memory of transforming the largest spectrum (4096 x 8192) forward
// and back, beside the size of its elements: the transform works in place, so the
// two should differ by little more than the program itself.
#include <sys/resource.h>

#include <cstdio>

#include "frequency/fftdata2D.h"
#include "lumira/parallel.h"

namespace {

double peak_mib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

int main()
{
    constexpr int w = frequency::FRQ_MAX_WIDTH, h = frequency::FRQ_MAX_HEIGHT;
    const double before = peak_mib();
    frequency::fftdata2D data;
    if (!data.allocate(w, h)) {
        std::puts("cannot allocate the spectrum");
        return 1;
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) data.rows[y][x] = {static_cast<float>((x * 7 + y * 3) % 256), 0.0f};
    data.domain = frequency::SPACE_DOMAIN;
    data.transform();
    data.transform();
    const double data_mib = static_cast<double>(w) * h * sizeof(frequency::fftelement) / (1024.0 * 1024.0);
    const double peak = peak_mib();
    std::printf("transform of %d x %d on %d threads: peak resident %.1f MiB (%.1f MiB before the data), "
                "elements %.1f MiB, peak / elements %.3f\n",
                w, h, lumira::thread_count(), peak, before, data_mib, peak / data_mib);
    return 0;
}
