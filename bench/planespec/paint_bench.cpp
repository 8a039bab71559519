// Frames per second of the image window's zoomed paint: a full 1024 x 768 client
// area at zooms 1, 4, -4 and 16, on the 24-bit and the 8-bit display, and the
// repaint after a scroll step (the whole area, and the 4-pixel strip the
// scroll leaves to paint).
#include <benchmark/benchmark.h>

#include <memory>

#include "gdi/display_dc.h"
#include "gdi/surface.h"
#include "imaging/picture.h"
#include "planespec.h"
#include "platform/gdi.h"
#include "zoom.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// Owns the display for one benchmark: the constructor sets up the screen at the given depth and a
// DC covering all of it, the destructor gives both the DC and the palette back. The palette stays
// 0 at 24 bits, which is how the destructor knows there is nothing to delete.
struct Screen {
    HDC dc;
    HPALETTE palette = 0;
    explicit Screen(int depth)
    {
        platform::gdi::init_screen(kWidth, kHeight, depth);
        platform::gdi::Region all(platform::gdi::Rect{0, 0, kWidth, kHeight});
        dc = platform::gdi::create_display_dc(1, {}, all);
        // The program keeps its own global record of the display depth; it has to agree with the
        // screen just made, and each Screen overwrites it.
        planespec::program.displaybits = static_cast<int16_t>(depth);
        if (depth == 8) {
            palette = planespec::make_grey_palette();
            planespec::SelectGreyPalette(dc, palette, planespec::GREY_PALETTE_REALISED);
        }
    }
    ~Screen()
    {
        // The DC goes first, since the palette is still selected into it and a selected palette
        // must not be deleted.
        platform::gdi::release_display_dc(dc);
        if (palette) DeleteObject(palette);
    }
};

// A picture big enough to fill the client area at the zoom.
std::unique_ptr<imaging::picture8> picture_for(int16_t zoom)
{
    const planespec::zoomfactors f = planespec::zoom_factors(zoom);
    // The extra pixel in each direction makes up for a fraction that the conversion to image
    // pixels may drop.
    const auto w = static_cast<int16_t>(planespec::client_to_image(kWidth, f) + 1);
    const auto h = static_cast<int16_t>(planespec::client_to_image(kHeight, f) + 1);
    auto p = std::make_unique<imaging::picture8>();
    p->create(w, h, 8, 256);
    imaging::setgraypalette(*p);
    for (int16_t y = 0; y < h; ++y)
        for (int16_t x = 0; x < w; ++x) p->rows[y][x] = static_cast<uint8_t>(x * 7 + y * 3);
    return p;
}

// Shared body of the benchmarks below. Screen and picture are made before timing starts; the loop
// times both the mapping of the update rectangle to picture coordinates and the drawing. The one
// scroll value is used for both directions.
void paint(benchmark::State& state, int depth, int16_t zoom, RECT update, int16_t scroll)
{
    Screen screen(depth);
    const auto picture = picture_for(zoom);
    for (auto _ : state) {
        const planespec::paintrequest r =
            planespec::zoomed_paint_area(update, zoom, scroll, scroll, picture->width, picture->height);
        planespec::DrawPicture(picture.get(), screen.dc, r.x0, r.y0, r.w, r.h, zoom, r.dx, r.dy);
    }
    // kIsRate divides the count by the measured time: 500 iterations in 2 s show as 250 fps.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

constexpr RECT kWhole{0, 0, kWidth, kHeight};
// Right and bottom edges are exclusive, so this covers columns 1020 to 1023: 3,072 pixels against
// 786,432 for the whole area, or 1/256 of it.
constexpr RECT kStrip{kWidth - 4, 0, kWidth, kHeight};

void BM_Paint24_Zoom1(benchmark::State& s) { paint(s, 24, 1, kWhole, 0); }
void BM_Paint24_Zoom4(benchmark::State& s) { paint(s, 24, 4, kWhole, 0); }
void BM_Paint24_ZoomMinus4(benchmark::State& s) { paint(s, 24, -4, kWhole, 0); }
void BM_Paint24_Zoom16(benchmark::State& s) { paint(s, 24, 16, kWhole, 0); }
void BM_Paint24_AfterScrollWhole(benchmark::State& s) { paint(s, 24, 1, kWhole, 4); }
// The scroll of 4 matches the strip's width; with the whole-area variant above, it shows how much
// of a repaint's cost depends on the area.
void BM_Paint24_AfterScrollStrip(benchmark::State& s) { paint(s, 24, 1, kStrip, 4); }
void BM_Paint8_Zoom1(benchmark::State& s) { paint(s, 8, 1, kWhole, 0); }
void BM_Paint8_Zoom4(benchmark::State& s) { paint(s, 8, 4, kWhole, 0); }
void BM_Paint8_ZoomMinus4(benchmark::State& s) { paint(s, 8, -4, kWhole, 0); }
void BM_Paint8_Zoom16(benchmark::State& s) { paint(s, 8, 16, kWhole, 0); }
void BM_Paint8_AfterScrollWhole(benchmark::State& s) { paint(s, 8, 1, kWhole, 4); }

BENCHMARK(BM_Paint24_Zoom1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint24_Zoom4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint24_ZoomMinus4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint24_Zoom16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint24_AfterScrollWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint24_AfterScrollStrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint8_Zoom1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint8_Zoom4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint8_ZoomMinus4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint8_Zoom16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint8_AfterScrollWhole)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
