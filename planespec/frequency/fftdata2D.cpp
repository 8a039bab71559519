// Storage of frequency data: allocation, release, copy and the largest magnitude.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>

#include "frequency/fftdata2D.h"
#include "lumira/blocks.h"
#include "lumira/parallel.h"

namespace frequency {

bool validfftsize(int32_t w, int32_t h)
{
    auto power_of_two = [](int32_t n) { return n >= 2 && (n & (n - 1)) == 0; };
    return power_of_two(w) && power_of_two(h) && w <= FRQ_MAX_WIDTH && h <= FRQ_MAX_HEIGHT;
}

int32_t nextpow2(int32_t n)
{
    int32_t p = 2;
    while (p < n) p *= 2;
    return p;
}

fftdata2D::~fftdata2D() { release(); }

fftdata2D::fftdata2D(fftdata2D&& other) noexcept { *this = std::move(other); }

fftdata2D& fftdata2D::operator=(fftdata2D&& other) noexcept
{
    if (this != &other) {
        release();
        width = other.width;
        height = other.height;
        domain = other.domain;
        imagewidth = other.imagewidth;
        imageheight = other.imageheight;
        maxmagnitude = other.maxmagnitude;
        rows = std::exchange(other.rows, nullptr);
        row_blocks = std::move(other.row_blocks);
    }
    return *this;
}

void fftdata2D::release()
{
    lumira::block_free(rows);
    rows = nullptr;
    row_blocks.release();
}

int16_t fftdata2D::allocate(int16_t w, int16_t h)
{
    if (rows || !validfftsize(w, h)) return 0;
    // The table holds host pointers, twice the size of the original platform's far
    // pointers, so at 8192 rows it is 64 KiB: it is allocated as a table of the
    // original system's limit. The limit it stands for (4 x H bytes) is kept by the
    // size checks of the builders and the FRQ reader.
    fftelement** table = lumira::block_alloc_table<fftelement>(static_cast<std::size_t>(h));
    if (!table) return 0;
    const std::size_t rowbytes = sizeof(fftelement) * static_cast<std::size_t>(w);
    if (!row_blocks.allocate(static_cast<std::size_t>(h), rowbytes, reinterpret_cast<void**>(table))) {
        lumira::block_free(table);
        return 0;
    }
    // The blocks come from the calling thread; their first writes (the zeros, and
    // the pages behind them) are shared out over the cores.
    lumira::parallel_for(h, std::max(1, 4096 / w), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) std::memset(table[y], 0, rowbytes);
    });
    width = w;
    height = h;
    rows = table;
    return 1;
}

void fftdata2D::findmax()
{
    float largest = 0.0f;
    if (rows) {
        // The largest of the threads' largest is the largest: the order of the
        // comparisons does not change it.
        std::mutex combine;
        lumira::parallel_for(height, std::max(1, 4096 / width), [&](int begin, int end) {
            float mine = 0.0f;
            for (int y = begin; y < end; ++y) {
                const fftelement* row = rows[y];
                for (int x = 0; x < width; ++x) {
                    const double re = row[x].re, im = row[x].im;
                    const auto magnitude = static_cast<float>(std::sqrt(re * re + im * im));
                    if (magnitude > mine) mine = magnitude;
                }
            }
            std::lock_guard lock(combine);
            if (mine > largest) largest = mine;
        });
    }
    maxmagnitude = largest;
}

std::unique_ptr<fftdata2D> fftdata2D::clone() const
{
    std::unique_ptr<fftdata2D> copy(new (std::nothrow) fftdata2D);
    if (!copy) return nullptr;
    copy->domain = domain;
    copy->imagewidth = imagewidth;
    copy->imageheight = imageheight;
    copy->maxmagnitude = maxmagnitude;
    if (!rows) {
        copy->width = width;
        copy->height = height;
        return copy;
    }
    if (!copy->allocate(width, height)) return nullptr;
    const std::size_t rowbytes = sizeof(fftelement) * static_cast<std::size_t>(width);
    lumira::parallel_for(height, std::max(1, 4096 / width), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) std::memcpy(copy->rows[y], rows[y], rowbytes);
    });
    return copy;
}

}  // namespace frequency
