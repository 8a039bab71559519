// PNG and JPEG reading: every kind of file a user brings, made here with the
// libraries' own encoders, read into the pictures the program converts; and the
// refusals, with nothing left allocated.
#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "imaging/byte_source.h"
#include "imaging/exif_orientation.h"
#include "imaging/photo_files.h"
#include "imaging/picture.h"
#include "lumira/blocks.h"
#include "photo_encode.h"
#include "recording_reporter.h"

namespace {

using photo_encode::bytes;
using rgb = std::array<int, 3>;

enum class kind { grey, indexed, colour };

std::unique_ptr<imaging::picture> read_png_bytes(const bytes& file, imaging::read_failure& failure)
{
    imaging::memory_source source(file.data(), file.size());
    std::unique_ptr<imaging::picture> result;
    failure = imaging::read_png(source, result);
    return result;
}

std::unique_ptr<imaging::picture> read_jpeg_bytes(const bytes& file, imaging::read_failure& failure)
{
    imaging::memory_source source(file.data(), file.size());
    std::unique_ptr<imaging::picture> result;
    failure = imaging::read_jpeg(source, result);
    return result;
}

kind kind_of(const imaging::picture& p)
{
    if (p.bits == 24) return kind::colour;
    return imaging::is_grey_ramp_picture(p) ? kind::grey : kind::indexed;
}

rgb pixel(const imaging::picture& p, int x, int y)
{
    uint8_t c[3] = {0, 0, 0};
    p.getrgb(static_cast<int16_t>(x), static_cast<int16_t>(y), c);
    return {c[0], c[1], c[2]};
}

rgb grey(int v) { return {v, v, v}; }

photo_encode::png_image png(int colour_type, int depth, int width, std::vector<std::uint16_t> samples)
{
    photo_encode::png_image image;
    image.colour_type = colour_type;
    image.depth = depth;
    image.width = width;
    const int channels = colour_type == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                         : colour_type == PNG_COLOR_TYPE_RGB      ? 3
                         : colour_type == PNG_COLOR_TYPE_RGBA     ? 4
                                                                  : 1;
    image.height = static_cast<int>(samples.size()) / (width * channels);
    image.samples = std::move(samples);
    return image;
}

TEST(PngReading, EveryColourTypeAndDepthGivesTheExpectedPicture)
{
    auto with_grey_key = [](photo_encode::png_image i, int key) { i.transparent_grey = key; return i; };
    auto with_palette = [](photo_encode::png_image i, std::vector<std::array<std::uint8_t, 3>> p,
                           std::vector<std::uint8_t> alpha) {
        i.palette = std::move(p);
        i.palette_alpha = std::move(alpha);
        return i;
    };
    struct Case {
        const char* name;
        photo_encode::png_image image;
        kind expected_kind;
        std::vector<rgb> expected;  // row by row
    } cases[] = {
        {"grey 1 bit", png(PNG_COLOR_TYPE_GRAY, 1, 3, {0, 1, 0}), kind::grey, {grey(0), grey(255), grey(0)}},
        {"grey 2 bits", png(PNG_COLOR_TYPE_GRAY, 2, 4, {0, 1, 2, 3}), kind::grey,
         {grey(0), grey(85), grey(170), grey(255)}},
        {"grey 4 bits", png(PNG_COLOR_TYPE_GRAY, 4, 3, {0, 5, 15}), kind::grey, {grey(0), grey(85), grey(255)}},
        {"grey 8 bits", png(PNG_COLOR_TYPE_GRAY, 8, 4, {0, 17, 200, 255}), kind::grey,
         {grey(0), grey(17), grey(200), grey(255)}},
        // Rounded to the nearest 8-bit level (v / 257), not cut to the high byte.
        {"grey 16 bits", png(PNG_COLOR_TYPE_GRAY, 16, 5, {0, 128, 129, 32896, 65535}), kind::grey,
         {grey(0), grey(0), grey(1), grey(128), grey(255)}},
        {"grey with a transparent level", with_grey_key(png(PNG_COLOR_TYPE_GRAY, 8, 3, {7, 8, 7}), 7), kind::grey,
         {grey(255), grey(8), grey(255)}},
        {"grey and alpha over white", png(PNG_COLOR_TYPE_GRAY_ALPHA, 8, 3, {100, 0, 100, 255, 0, 128}), kind::grey,
         {grey(255), grey(100), grey(127)}},
        {"grey and 16-bit alpha", png(PNG_COLOR_TYPE_GRAY_ALPHA, 16, 2, {0, 65535, 65535, 0}), kind::grey,
         {grey(0), grey(255)}},
        {"palette 8 bits", with_palette(png(PNG_COLOR_TYPE_PALETTE, 8, 3, {2, 0, 1}), {{10, 20, 30}, {200, 0, 0}, {0, 0, 255}}, {}),
         kind::indexed, {{0, 0, 255}, {10, 20, 30}, {200, 0, 0}}},
        {"palette 2 bits with transparency", with_palette(png(PNG_COLOR_TYPE_PALETTE, 2, 3, {0, 1, 2}),
                                                          {{0, 0, 0}, {0, 100, 0}, {40, 40, 40}}, {255, 0, 128}),
         kind::indexed, {{0, 0, 0}, {255, 255, 255}, {147, 147, 147}}},
        {"RGB 8 bits", png(PNG_COLOR_TYPE_RGB, 8, 2, {1, 2, 3, 250, 128, 0}), kind::colour, {{1, 2, 3}, {250, 128, 0}}},
        {"RGB 16 bits", png(PNG_COLOR_TYPE_RGB, 16, 1, {128, 129, 65535}), kind::colour, {{0, 1, 255}}},
        {"RGBA over white", png(PNG_COLOR_TYPE_RGBA, 8, 2, {255, 0, 0, 255, 0, 0, 0, 0}), kind::colour,
         {{255, 0, 0}, {255, 255, 255}}},
        {"RGBA 16 bits half transparent", png(PNG_COLOR_TYPE_RGBA, 16, 1, {0, 0, 65535, 32896}), kind::colour,
         {{127, 127, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        imaging::read_failure failure;
        auto image = read_png_bytes(photo_encode::encode_png(c.image), failure);
        ASSERT_EQ(failure, imaging::read_failure::none);
        ASSERT_TRUE(image);
        EXPECT_EQ(kind_of(*image), c.expected_kind);
        ASSERT_EQ(image->width, c.image.width);
        ASSERT_EQ(image->height, c.image.height);
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x)
                EXPECT_EQ(pixel(*image, x, y), c.expected[static_cast<std::size_t>(y * image->width + x)])
                    << "at " << x << ", " << y;
    }
}

TEST(PngReading, AnInterlacedFileGivesTheSamePixelsAsAPlainOne)
{
    for (int colour_type : {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_RGB_ALPHA}) {
        SCOPED_TRACE(colour_type);
        const int channels = colour_type == PNG_COLOR_TYPE_GRAY ? 1 : 4;
        std::vector<std::uint16_t> samples;
        for (int i = 0; i < 13 * 11 * channels; ++i) samples.push_back(static_cast<std::uint16_t>((i * 7919) % 65536));
        photo_encode::png_image plain = png(colour_type, 16, 13, samples);
        photo_encode::png_image interlaced = plain;
        interlaced.interlaced = true;
        imaging::read_failure f1, f2;
        auto a = read_png_bytes(photo_encode::encode_png(plain), f1);
        auto b = read_png_bytes(photo_encode::encode_png(interlaced), f2);
        ASSERT_TRUE(a && b);
        int differing = 0;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 13; ++x) differing += pixel(*a, x, y) != pixel(*b, x, y);
        EXPECT_EQ(differing, 0);
    }
}

TEST(PngReading, ShowsItsProgressInTheStatusBar)
{
    lumira::test_support::recording_reporter recorder;
    imaging::read_failure failure;
    auto image = read_png_bytes(photo_encode::encode_png(png(PNG_COLOR_TYPE_GRAY, 8, 2, {1, 2, 3, 4, 5, 6})), failure);
    ASSERT_TRUE(image);
    ASSERT_FALSE(recorder.statuses.empty());
    EXPECT_EQ(recorder.statuses.front(), "[Arial,12,100] Loading PNG image ...");
    EXPECT_EQ(recorder.statuses.back(), "");
    ASSERT_FALSE(recorder.progresses.empty());
    EXPECT_EQ(recorder.progresses.back(), 100);
}

// A plain libjpeg decode of the file: what the reader must give, turned.
std::vector<std::uint8_t> reference_decode(const bytes& file, int& width, int& height, int& components)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), file.size());
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    components = info.output_components;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * components);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.data() + info.output_scanline * static_cast<std::size_t>(width) * components;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return out;
}

photo_encode::jpeg_image photo(int width, int height, int components)
{
    return photo_encode::landscape_jpeg(width, height, components);
}

TEST(JpegReading, BaselineProgressiveGreyAndColourGiveTheDecodedPixels)
{
    struct Case {
        const char* name;
        int components;
        bool progressive;
        kind expected_kind;
    } cases[] = {
        {"colour baseline", 3, false, kind::colour},
        {"colour progressive", 3, true, kind::colour},
        {"grey baseline", 1, false, kind::grey},
        {"grey progressive", 1, true, kind::grey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        photo_encode::jpeg_image image = photo(37, 21, c.components);
        image.progressive = c.progressive;
        const bytes file = photo_encode::encode_jpeg(image);
        int w = 0, h = 0, n = 0;
        const auto expected = reference_decode(file, w, h, n);
        imaging::read_failure failure;
        auto got = read_jpeg_bytes(file, failure);
        ASSERT_EQ(failure, imaging::read_failure::none);
        ASSERT_TRUE(got);
        EXPECT_EQ(kind_of(*got), c.expected_kind);
        ASSERT_EQ(got->width, 37);
        ASSERT_EQ(got->height, 21);
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* e = expected.data() + (static_cast<std::size_t>(y) * w + x) * n;
                const rgb want = n == 1 ? grey(e[0]) : rgb{e[0], e[1], e[2]};
                differing += pixel(*got, x, y) != want;
            }
        EXPECT_EQ(differing, 0);
    }
}

TEST(JpegReading, EveryExifOrientationIsShownUpright)
{
    // The stored picture is 24 x 12 and the upright one keeps the landscape's sun
    // where the camera saw it; each orientation tag says how the stored pixels
    // were turned, so reading must give the same upright picture for all eight.
    photo_encode::jpeg_image base = photo(24, 12, 3);
    base.quality = 100;
    int w = 0, h = 0, n = 0;
    const auto upright = reference_decode(photo_encode::encode_jpeg(base), w, h, n);
    ASSERT_EQ(w, 24);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        for (bool big_endian : {false, true}) {
            SCOPED_TRACE(testing::Message() << "orientation " << orientation << (big_endian ? " MM" : " II"));
            // Store the upright picture turned the way this tag undoes: stored
            // pixel (x, y) is shown at orient(x, y).
            const bool swaps = orientation >= 5;
            photo_encode::jpeg_image stored = base;
            stored.width = swaps ? 12 : 24;
            stored.height = swaps ? 24 : 12;
            stored.orientation = orientation;
            stored.big_endian_exif = big_endian;
            stored.samples.assign(upright.size(), 0);
            for (int y = 0; y < stored.height; ++y)
                for (int x = 0; x < stored.width; ++x) {
                    const imaging::oriented_point at = imaging::orient(orientation, x, y, stored.width, stored.height);
                    std::memcpy(&stored.samples[(static_cast<std::size_t>(y) * stored.width + x) * 3],
                                &upright[(static_cast<std::size_t>(at.y) * 24 + at.x) * 3], 3);
                }
            imaging::read_failure failure;
            auto got = read_jpeg_bytes(photo_encode::encode_jpeg(stored), failure);
            ASSERT_TRUE(got);
            ASSERT_EQ(got->width, 24);
            ASSERT_EQ(got->height, 12);
            // Lossy twice over: compare with a tolerance, and at the sun, which must be top right.
            int far = 0;
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 24; ++x) {
                    const rgb g = pixel(*got, x, y);
                    const std::uint8_t* e = &upright[(static_cast<std::size_t>(y) * 24 + x) * 3];
                    for (int i = 0; i < 3; ++i) far += std::abs(g[i] - e[i]) > 24;
                }
            EXPECT_LE(far, 6);
            EXPECT_GT(pixel(*got, 17, 3)[0], 200) << "the sun";
        }
    }
}

TEST(JpegReading, CmykInksBecomeTheirColours)
{
    struct Case {
        std::array<std::uint8_t, 4> inks;
        rgb expected;
    } cases[] = {
        {{255, 0, 0, 0}, {0, 255, 255}},
        {{0, 0, 0, 0}, {255, 255, 255}},
        {{0, 0, 0, 255}, {0, 0, 0}},
        {{0, 128, 255, 0}, {255, 127, 0}},
    };
    for (const Case& c : cases) {
        photo_encode::jpeg_image image;
        image.width = image.height = 16;
        image.components = 4;
        image.quality = 100;
        for (int i = 0; i < 16 * 16; ++i) image.samples.insert(image.samples.end(), c.inks.begin(), c.inks.end());
        imaging::read_failure failure;
        auto got = read_jpeg_bytes(photo_encode::encode_jpeg(image), failure);
        ASSERT_TRUE(got);
        EXPECT_EQ(kind_of(*got), kind::colour);
        const rgb p = pixel(*got, 8, 8);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], c.expected[i], 3) << "channel " << i;
    }
}

// ---- refusals ----

bytes cut(bytes b, std::size_t size)
{
    b.resize(size);
    return b;
}

// The file with the byte at `offset` (or after the first `marker` bytes) changed.
bytes patched(bytes b, std::size_t offset, std::uint8_t value)
{
    b.at(offset) = value;
    return b;
}

std::size_t find(const bytes& b, std::vector<std::uint8_t> what)
{
    return static_cast<std::size_t>(std::search(b.begin(), b.end(), what.begin(), what.end()) - b.begin());
}

// The PNG with its header announcing another size (the header's check sum mended).
bytes resized(bytes b, std::uint32_t width, std::uint32_t height)
{
    for (int i = 0; i < 4; ++i) {
        b[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        b[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    const uLong sum = crc32(0, b.data() + 12, 17);  // the chunk type and its 13 bytes
    for (int i = 0; i < 4; ++i) b[29 + i] = static_cast<std::uint8_t>(sum >> (24 - 8 * i));
    return b;
}

TEST(PhotoRefusals, BadFilesAreRefusedWithTheirReasonAndNothingLeftAllocated)
{
    const bytes good_png = photo_encode::encode_png(png(PNG_COLOR_TYPE_RGB, 8, 4, std::vector<std::uint16_t>(4 * 4 * 3, 99)));
    const bytes good_jpeg = photo_encode::encode_jpeg(photo(32, 32, 3));
    // Within the limits by one pixel, and beyond them by one.
    const bytes widest_png = photo_encode::encode_png(png(PNG_COLOR_TYPE_RGB, 8, 21845, std::vector<std::uint16_t>(21845 * 3, 0)));
    const bytes too_wide_png = photo_encode::encode_png(png(PNG_COLOR_TYPE_RGB, 8, 21846, std::vector<std::uint16_t>(21846 * 3, 0)));
    const bytes too_tall_png = photo_encode::encode_png(png(PNG_COLOR_TYPE_GRAY, 1, 1, std::vector<std::uint16_t>(16384, 0)));
    photo_encode::jpeg_image tall = photo(8, 21846, 3);
    const bytes too_wide_when_turned = [&] {
        tall.orientation = 6;
        return photo_encode::encode_jpeg(tall);
    }();
    const std::size_t idat = find(good_png, {'I', 'D', 'A', 'T'});
    const std::size_t sof = find(good_jpeg, {0xFF, 0xC0});

    using imaging::read_failure;
    struct Case {
        const char* name;
        bool is_png;
        bytes file;
        read_failure expected;
    } cases[] = {
        {"PNG within the limits", true, widest_png, read_failure::none},
        {"PNG cut in its data", true, cut(good_png, idat + 10), read_failure::truncated},
        {"PNG cut in its signature", true, cut(good_png, 5), read_failure::truncated},
        {"PNG too wide", true, too_wide_png, read_failure::too_large},
        // Within the limits, but far more rows than its few bytes can expand to.
        {"PNG announcing more than it holds", true, resized(good_png, 20000, 16000), read_failure::truncated},
        {"PNG too tall", true, too_tall_png, read_failure::too_large},
        {"PNG with a damaged data chunk", true, patched(good_png, idat + 6, good_png[idat + 6] ^ 0x55), read_failure::damaged},
        {"PNG with a damaged header", true, patched(good_png, 17, 0x7F), read_failure::damaged},
        {"JPEG named PNG", true, good_jpeg, read_failure::damaged},
        {"JPEG cut in its scan", false, cut(good_jpeg, good_jpeg.size() / 2), read_failure::truncated},
        {"JPEG cut in its header", false, cut(good_jpeg, 40), read_failure::truncated},
        {"JPEG too wide once turned upright", false, too_wide_when_turned, read_failure::too_large},
        {"JPEG with a damaged frame header", false, patched(good_jpeg, sof + 4, 7), read_failure::damaged},
        {"PNG named JPEG", false, good_png, read_failure::damaged},
        {"empty JPEG", false, bytes{}, read_failure::truncated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long before = lumira::alloc_hooks::live_blocks();
        {
            imaging::read_failure failure;
            auto image = c.is_png ? read_png_bytes(c.file, failure) : read_jpeg_bytes(c.file, failure);
            EXPECT_EQ(failure, c.expected);
            EXPECT_EQ(image != nullptr, c.expected == read_failure::none);
        }
        EXPECT_EQ(lumira::alloc_hooks::live_blocks(), before);
    }
    // A small file announcing a large picture is refused before its rows are made.
    lumira::alloc_hooks::reset_allocation_count();
    imaging::read_failure failure;
    EXPECT_FALSE(read_png_bytes(resized(good_png, 20000, 16000), failure));
    EXPECT_LT(lumira::alloc_hooks::allocation_count(), 10);
    // A JPEG cannot tell in advance; its rows are made only as its data fills them.
    bytes large_jpeg = good_jpeg;
    large_jpeg[sof + 5] = 16000 >> 8;  // height
    large_jpeg[sof + 6] = 16000 & 0xFF;
    large_jpeg[sof + 7] = 20000 >> 8;  // width
    large_jpeg[sof + 8] = 20000 & 0xFF;
    lumira::alloc_hooks::reset_allocation_count();
    EXPECT_FALSE(read_jpeg_bytes(large_jpeg, failure));
    EXPECT_EQ(failure, read_failure::truncated);
    EXPECT_LT(lumira::alloc_hooks::allocation_count(), 100);
}

TEST(PhotoRefusals, RunningOutOfMemoryAtAnyRowFreesEverything)
{
    const bytes png_file = photo_encode::encode_png(png(PNG_COLOR_TYPE_GRAY, 8, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const bytes jpeg_file = photo_encode::encode_jpeg(photo(9, 5, 3));
    for (bool is_png : {true, false}) {
        SCOPED_TRACE(is_png ? "PNG" : "JPEG");
        const long before = lumira::alloc_hooks::live_blocks();
        long n = 1;
        for (; n < 100; ++n) {
            lumira::alloc_hooks::fail_allocation_at(n);
            imaging::read_failure failure;
            auto image = is_png ? read_png_bytes(png_file, failure) : read_jpeg_bytes(jpeg_file, failure);
            lumira::alloc_hooks::fail_allocation_at(0);
            lumira::alloc_hooks::reset_allocation_count();
            if (image) break;
            EXPECT_EQ(failure, imaging::read_failure::out_of_memory);
            EXPECT_EQ(lumira::alloc_hooks::live_blocks(), before) << "failing allocation " << n;
        }
        EXPECT_GT(n, 2) << "the rows are allocated through the counted blocks";
        EXPECT_LT(n, 100);
    }
}

}  // namespace
