// Small builders shared by the frequency tests: data sets, grey pictures, seeded
// random elements, and a loop that makes each allocation of an operation fail in turn.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>
#include <cstring>

#include <gtest/gtest.h>

#include "frequency/fftdata2D.h"
#include "imaging/picture.h"
#include "lumira/blocks.h"

namespace frequency_test {

inline std::unique_ptr<frequency::fftdata2D> makedata(int w, int h, int16_t domain = frequency::FOURIER_DOMAIN)
{
    auto data = std::make_unique<frequency::fftdata2D>();
    if (!data->allocate(static_cast<int16_t>(w), static_cast<int16_t>(h))) return nullptr;
    data->domain = domain;
    data->imagewidth = static_cast<int16_t>(w);
    data->imageheight = static_cast<int16_t>(h);
    return data;
}

inline std::unique_ptr<imaging::picture8> makepicture(int w, int h, const std::function<uint8_t(int, int)>& value)
{
    auto image = std::make_unique<imaging::picture8>();
    if (!image->create(static_cast<int16_t>(w), static_cast<int16_t>(h), 8, 256)) return nullptr;
    imaging::setgraypalette(*image);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image->rows[y][x] = value(x, y);
    return image;
}

// Fills every element with seeded values of mixed magnitude, some exact zeros of
// either sign among them.
inline void fillrandom(frequency::fftdata2D& data, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> value(-1000.0f, 1000.0f);
    std::uniform_int_distribution<int> kind(0, 15);
    auto pick = [&] {
        switch (kind(gen)) {
        case 0: return 0.0f;
        case 1: return -0.0f;
        case 2: return value(gen) * 1e-6f;
        default: return value(gen);
        }
    };
    for (int y = 0; y < data.height; ++y)
        for (int x = 0; x < data.width; ++x) data.rows[y][x] = {pick(), pick()};
}

// w x h elements of seeded random values standing for a picture of
// image_w x image_h, their maximum found: every field a copy or a file must keep.
inline std::unique_ptr<frequency::fftdata2D> seeded_data(int w, int h, int image_w, int image_h, unsigned seed)
{
    auto data = makedata(w, h);
    if (!data) return nullptr;
    data->imagewidth = static_cast<int16_t>(image_w);
    data->imageheight = static_cast<int16_t>(image_h);
    fillrandom(*data, seed);
    data->findmax();
    return data;
}

inline bool samebits(const frequency::fftdata2D& a, const frequency::fftdata2D& b)
{
    if (a.width != b.width || a.height != b.height) return false;
    for (int y = 0; y < a.height; ++y)
        if (std::memcmp(a.rows[y], b.rows[y], sizeof(frequency::fftelement) * static_cast<std::size_t>(a.width)) != 0)
            return false;
    return true;
}

// Runs `attempt` with the n-th allocation failing, n = 1, 2, ... until it succeeds;
// after every failure no block may remain. Returns the number of failed attempts.
inline int fail_each_allocation(const std::function<bool()>& attempt, const std::function<void()>& undo = {})
{
    int failures = 0;
    for (long n = 1;; ++n) {
        const long before = lumira::alloc_hooks::live_blocks();
        lumira::alloc_hooks::fail_allocation_at(n);
        const bool done = attempt();
        lumira::alloc_hooks::reset_allocation_count();
        if (done) break;
        EXPECT_EQ(lumira::alloc_hooks::live_blocks(), before) << "after failing allocation " << n;
        ++failures;
        if (n > 100000) break;
    }
    if (undo) undo();
    return failures;
}

}  // namespace frequency_test
