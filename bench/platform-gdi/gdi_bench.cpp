// Pixels per second of SetDIBitsToDevice, BitBlt and GetDIBits over a 1024 x 1024 area,
// on the 24-bit and the 8-bit display, beside memcpy of the bytes written.
// After the run each transfer's time is printed as a ratio to its memcpy.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "gdi/display_dc.h"
#include "gdi/surface.h"
#include "platform/gdi.h"

namespace {

constexpr int kSide = 1024;
// Widened before multiplying, so the byte and item totals built from it are computed in 64 bits as
// well.
constexpr int64_t kPixels = int64_t(kSide) * kSide;

// Holds the screen's DC for one benchmark and releases it at the end of the scope; init_screen
// sets up the shared screen anew at the requested depth.
struct Screen {
    HDC dc;
    explicit Screen(int depth)
    {
        platform::gdi::init_screen(kSide, kSide, depth);
        platform::gdi::Region all(platform::gdi::Rect{0, 0, kSide, kSide});
        dc = platform::gdi::create_display_dc(1, {}, all);
    }
    ~Screen() { platform::gdi::release_display_dc(dc); }
};

// bytes_per_pixel counts what is written to the destination, not what is read. At 4 bytes an
// iteration counts as 4 MiB, at 1 byte as 1 MiB.
void finish(benchmark::State& state, int bytes_per_pixel)
{
    state.SetItemsProcessed(state.iterations() * kPixels);
    state.SetBytesProcessed(state.iterations() * kPixels * bytes_per_pixel);
}

void memcpy_of(benchmark::State& state, int bytes_per_pixel)
{
    // Both vectors are filled on construction, so their memory has already been touched when
    // timing starts.
    std::vector<uint8_t> a(size_t(kPixels) * bytes_per_pixel, 1), b(a.size());
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
        // Makes the compiler assume that the copied bytes are read, so it cannot drop the repeated
        // copy.
        benchmark::ClobberMemory();
    }
    finish(state, bytes_per_pixel);
}
void BM_Memcpy_4bytes(benchmark::State& s) { memcpy_of(s, 4); }
void BM_Memcpy_1byte(benchmark::State& s) { memcpy_of(s, 1); }

// Times the transfer of one DIB of bpp bits to a screen of the given depth; where the two differ,
// the cost of converting pixels is included.
void set_dib_bits(benchmark::State& state, int depth, int bpp)
{
    Screen screen(depth);
    // BITMAPINFO declares room for a single colour, so header and table share a byte buffer of 40
    // + 1024 bytes. At 24 bits per pixel the table goes unused.
    std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + 256 * 4);
    auto* bh = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
    *bh = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), kSide, kSide, 1, WORD(bpp), BI_RGB, 0, 0, 0, 0, 0};
    // Makes entry i the grey (i, i, i); the fourth, reserved byte stays 0.
    for (int i = 0; i < 256; ++i) std::memset(&info[sizeof(BITMAPINFOHEADER) + 4 * i], i, 3);
    // DIB rows are padded to a multiple of 4 bytes. For 1024 pixels this gives 3072 bytes at 24
    // bits and 1024 at 8 bits.
    size_t stride = ((size_t(kSide) * bpp + 31) / 32) * 4;
    std::vector<uint8_t> bits(stride * kSide);
    // As 7 is odd, the bytes run through all 256 values before repeating, so an 8-bit DIB uses its
    // whole colour table.
    for (size_t i = 0; i < bits.size(); ++i) bits[i] = uint8_t(i * 7);
    auto* bi = reinterpret_cast<BITMAPINFO*>(info.data());
    for (auto _ : state) {
        SetDIBitsToDevice(screen.dc, 0, 0, kSide, kSide, 0, 0, 0, kSide, bits.data(), bi, DIB_RGB_COLORS);
        benchmark::ClobberMemory();
    }
    // Chosen by the screen's depth, not the DIB's: an 8-bit DIB drawn on the 24-bit screen counts
    // as 4 bytes a pixel.
    finish(state, depth == 8 ? 1 : 4);
}
void BM_SetDIBitsToDevice_24bitDib_24bitScreen(benchmark::State& s) { set_dib_bits(s, 24, 24); }
void BM_SetDIBitsToDevice_8bitDib_24bitScreen(benchmark::State& s) { set_dib_bits(s, 24, 8); }
void BM_SetDIBitsToDevice_8bitDib_8bitScreen(benchmark::State& s) { set_dib_bits(s, 8, 8); }

// Copies between the screen and a memory bitmap, in the direction given by to_screen. The bitmap
// is made compatible with the screen DC, so both have the same pixel format and no colour
// conversion is timed.
void bit_blt(benchmark::State& state, int depth, bool to_screen, DWORD rop)
{
    Screen screen(depth);
    HDC mem = CreateCompatibleDC(screen.dc);
    HBITMAP bm = CreateCompatibleBitmap(screen.dc, kSide, kSide);
    HGDIOBJ old = SelectObject(mem, bm);
    for (auto _ : state) {
        if (to_screen)
            BitBlt(screen.dc, 0, 0, kSide, kSide, mem, 0, 0, rop);
        else
            BitBlt(mem, 0, 0, kSide, kSide, screen.dc, 0, 0, rop);
        benchmark::ClobberMemory();
    }
    // The bitmap must be out of the DC before it can be deleted, hence the original one is
    // selected back first.
    SelectObject(mem, old);
    DeleteObject(bm);
    DeleteDC(mem);
    finish(state, depth == 8 ? 1 : 4);
}
void BM_BitBlt_MemoryToScreen_24bit(benchmark::State& s) { bit_blt(s, 24, true, SRCCOPY); }
void BM_BitBlt_ScreenToMemory_24bit(benchmark::State& s) { bit_blt(s, 24, false, SRCCOPY); }
void BM_BitBlt_MemoryToScreen_8bit(benchmark::State& s) { bit_blt(s, 8, true, SRCCOPY); }
// SRCINVERT XORs the source into the destination, so unlike a plain copy it also has to read the
// destination.
void BM_BitBlt_Invert_24bit(benchmark::State& s) { bit_blt(s, 24, true, SRCINVERT); }

// A true-colour bitmap of random colours read back as an 8-bit DIB: every pixel
// takes the nearest entry of the display's 256 colours.
void BM_GetDIBits_TrueColourTo_8bit(benchmark::State& state)
{
    Screen screen(24);
    HBITMAP bm = CreateCompatibleBitmap(screen.dc, kSide, kSide);
    // SetBitmapBits expects rows padded to an even number of bytes; 3072 is already even.
    const size_t row_bytes = size_t(kSide) * 3;
    std::vector<uint8_t> pixels(row_bytes * kSide);
    uint32_t x = 12345;
    // A linear congruential generator that relies on 32-bit wrap-around. The shift takes bits 16
    // to 23, because the low bits of such a generator repeat after short periods. The fixed seed
    // gives the same bitmap on every run.
    for (auto& p : pixels) p = uint8_t((x = x * 1103515245u + 12345u) >> 16);
    SetBitmapBits(bm, LONG(pixels.size()), pixels.data());
    std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + 256 * 4);
    std::vector<uint8_t> bits(size_t(kSide) * kSide);
    // GetDIBits writes to this structure, filling in the colour table behind the header, so each
    // pass starts from a fresh request for 8 bits.
    for (auto _ : state) {
        *reinterpret_cast<BITMAPINFOHEADER*>(info.data()) =
            BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), kSide, kSide, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
        GetDIBits(screen.dc, bm, 0, kSide, bits.data(), reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS);
        benchmark::ClobberMemory();
    }
    DeleteObject(bm);
    finish(state, 1);
}

BENCHMARK(BM_Memcpy_4bytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Memcpy_1byte)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetDIBitsToDevice_24bitDib_24bitScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetDIBitsToDevice_8bitDib_24bitScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetDIBitsToDevice_8bitDib_8bitScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBlt_MemoryToScreen_24bit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBlt_ScreenToMemory_24bit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBlt_MemoryToScreen_8bit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBlt_Invert_24bit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetDIBits_TrueColourTo_8bit)->Unit(benchmark::kMicrosecond);

// Console output plus, at the end, each transfer's time over memcpy's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Keeps one time per name, a later run replacing an earlier one. All benchmarks here
        // report in microseconds, so the unit cancels out in the ratios.
        for (const Run& r : runs) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // Runs after the last benchmark, when the memcpy times are known whatever order the benchmarks
    // ran in.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nTime relative to memcpy of the bytes written (1.0 = memory speed):\n");
        for (const auto& entry : times_) {
            const std::string& name = entry.first;
            double t = entry.second;
            if (name.rfind("BM_Memcpy", 0) == 0) continue;
            auto ends_with = [&](const char* tail) {
                size_t n = std::strlen(tail);
                // The length check comes first, since size() - n would wrap around for a name
                // shorter than the tail.
                return name.size() >= n && name.compare(name.size() - n, n, tail) == 0;
            };
            // The end of the name selects the baseline, so a new benchmark has to follow the
            // naming. "..._8bitDib_24bitScreen" is compared with the 4-byte copy,
            // "...TrueColourTo_8bit" with the 1-byte one.
            bool eight = ends_with("8bitScreen") || ends_with("_8bit");
            auto base = times_.find(eight ? "BM_Memcpy_1byte" : "BM_Memcpy_4bytes");
            // Without its baseline, for example when a filter left the memcpy runs out, a transfer
            // gets no line.
            if (base == times_.end() || base->second <= 0) continue;
            // A transfer of 300 us against a memcpy of 100 us prints as 3.00.
            std::printf("  %-45s %6.2f x memcpy\n", name.c_str(), t / base->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
