// A canvas is a view of pixels that primitives draw into: the screen or a
// bitmap. Three pixel formats exist, each one value per pixel, rows of
// `width` values, top row first:
//   mono   - bytes, 0 black or 1 white (monochrome bitmaps)
//   index8 - bytes, device palette indices (8-bit display and its bitmaps)
//   rgb32  - 32-bit words 0x00RRGGBB (24-bit display and its bitmaps)
// A pixel value of any format travels as uint32_t.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::gdi {

enum class PixelFormat : uint8_t { mono, index8, rgb32 };

struct Canvas {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::rgb32;
    uint8_t* bytes = nullptr;   // mono and index8
    uint32_t* words = nullptr;  // rgb32

    bool wide() const { return format == PixelFormat::rgb32; }
    // Bits of a pixel value that carry colour; mixes are masked with it.
    uint32_t mask() const
    {
        return format == PixelFormat::rgb32 ? 0x00FFFFFFu : format == PixelFormat::index8 ? 0xFFu : 1u;
    }
    uint32_t get(int x, int y) const
    {
        size_t i = static_cast<size_t>(y) * width + x;
        return wide() ? words[i] : bytes[i];
    }
    void put(int x, int y, uint32_t v)
    {
        size_t i = static_cast<size_t>(y) * width + x;
        if (wide())
            words[i] = v;
        else
            bytes[i] = static_cast<uint8_t>(v);
    }
};

// rgb32 pixel value from a COLORREF-ordered triple and back.
inline uint32_t pack_rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return (r << 16) | (g << 8) | b;
}
inline uint32_t colorref_to_rgb(uint32_t c)
{
    return pack_rgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline uint32_t rgb_to_colorref(uint32_t rgb)
{
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

}  // namespace platform::gdi
