// Small screens and DCs for pixel-exact drawing tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "gdi/colour.h"
#include "gdi/display_dc.h"
#include "gdi/surface.h"
#include "platform/gdi.h"

namespace gdi_test {

using platform::gdi::Point;
using platform::gdi::Rect;
using platform::gdi::Region;

// A screen of the given depth filled with one colour (24-bit) or index (8-bit),
// and a display DC on it at `origin` seeing `visible` (default: everything).
class ScreenTest : public ::testing::Test {
protected:
    void make_screen(int w, int h, int depth, uint32_t fill = 0x808080)
    {
        platform::gdi::init_screen(1, 1, depth == 8 ? 24 : 8);  // a fresh device palette
        platform::gdi::init_screen(w, h, depth);
        auto& s = platform::gdi::screen();
        if (depth == 8)
            std::fill(s.pixels8.begin(), s.pixels8.end(), uint8_t(fill));
        else
            std::fill(s.pixels32.begin(), s.pixels32.end(), fill);
    }
    HDC open_dc(Point origin = {}, const Region* visible = nullptr)
    {
        auto& s = platform::gdi::screen();
        Region all(Rect{0, 0, s.width, s.height});
        HDC dc = platform::gdi::create_display_dc(1, origin, visible ? *visible : all);
        dcs_.push_back(dc);
        return dc;
    }
    void TearDown() override
    {
        for (HDC dc : dcs_) platform::gdi::release_display_dc(dc);
    }
    static uint32_t px(int x, int y) { return platform::gdi::screen().rgb_at(x, y); }
    static uint8_t index_at(int x, int y)
    {
        auto& s = platform::gdi::screen();
        return s.pixels8[size_t(y) * s.width + x];
    }
    static std::vector<uint32_t> snapshot()
    {
        auto& s = platform::gdi::screen();
        std::vector<uint32_t> v;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) v.push_back(s.depth == 8 ? index_at(x, y) : px(x, y));
        return v;
    }
    // Random pixels, so inversions and mixes show on every pixel.
    static void scramble(uint32_t seed)
    {
        std::mt19937 rng(seed);
        auto& s = platform::gdi::screen();
        for (auto& p : s.pixels32) p = rng() & 0xFFFFFF;
        for (auto& p : s.pixels8) p = uint8_t(rng());
    }

private:
    std::vector<HDC> dcs_;
};

constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080;

}  // namespace gdi_test
