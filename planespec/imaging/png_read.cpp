// Reading PNG files with libpng: every colour type and depth, interlaced or not.
//
// libpng reports errors by jumping back to the point set with setjmp; the jump
// only ever crosses libpng's own frames and the two callbacks below, which hold
// nothing that needs destroying. Everything that lives across the jump is kept in
// a png_state owned by read_png_from, outside the function that calls setjmp.
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>

#include "imaging/byte_source.h"
#include "imaging/photo_files.h"
#include "lumira/report.h"
#include "photo_pictures.h"

namespace imaging {

namespace {

struct png_state {
    byte_source* source = nullptr;
    bool ran_out = false;
    read_failure refusal = read_failure::none;
    std::unique_ptr<picture8> grey;
    std::unique_ptr<picture24> colour;
    std::unique_ptr<std::uint8_t[]> decoded;  // one row, or the whole image when interlaced
};

void read_bytes(png_structp png, png_bytep data, size_t length)
{
    auto* state = static_cast<png_state*>(png_get_io_ptr(png));
    if (!state->source->read(data, length)) {
        state->ran_out = true;
        png_error(png, "truncated");
    }
}

std::uint64_t source_size(const png_state& state) { return state.source->size(); }
constexpr std::uint64_t max_deflate_ratio = 1032;

void on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void on_warning(png_structp, png_const_charp) {}

// Palette entries with their transparency laid over white; entries the file does
// not give stay black.
void fill_palette(png_structp png, png_infop info, picture8& image)
{
    std::memset(image.palette, 0, 3 * 256);
    png_colorp entries = nullptr;
    int count = 0;
    if (!png_get_PLTE(png, info, &entries, &count)) return;
    png_bytep alpha = nullptr;
    int alpha_count = 0;
    if (!png_get_tRNS(png, info, &alpha, &alpha_count, nullptr)) alpha_count = 0;
    for (int i = 0; i < count && i < 256; ++i) {
        const unsigned a = i < alpha_count ? alpha[i] : 255u;
        image.palette[3 * i + 0] = over_white(entries[i].red, a);
        image.palette[3 * i + 1] = over_white(entries[i].green, a);
        image.palette[3 * i + 2] = over_white(entries[i].blue, a);
    }
}

// One decoded row of 8-bit samples (`channels` per pixel) into picture row y.
void store_row(png_state& state, const std::uint8_t* samples, int channels, int width, int y)
{
    if (state.grey) {
        std::uint8_t* row = state.grey->rows[y];
        if (channels == 1) {
            std::memcpy(row, samples, static_cast<std::size_t>(width));
        } else {
            for (int x = 0; x < width; ++x) row[x] = over_white(samples[2 * x], samples[2 * x + 1]);
        }
        return;
    }
    std::uint8_t* row = state.colour->rows[y];
    if (channels == 3) {
        std::memcpy(row, samples, 3 * static_cast<std::size_t>(width));
        return;
    }
    for (int x = 0; x < width; ++x) {
        const std::uint8_t* p = samples + 4 * x;
        row[3 * x + 0] = over_white(p[0], p[3]);
        row[3 * x + 1] = over_white(p[1], p[3]);
        row[3 * x + 2] = over_white(p[2], p[3]);
    }
}

// Decodes into state; libpng's errors come back here through setjmp. No local of
// this function that outlives the jump point has a destructor.
read_failure decode(png_structp png, png_infop info, png_state& state)
{
    if (setjmp(png_jmpbuf(png))) {
        if (state.ran_out) return read_failure::truncated;
        return state.refusal != read_failure::none ? state.refusal : read_failure::damaged;
    }
    // The size is judged below, against this program's limits, not libpng's.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_read_info(png, info);

    png_uint_32 width = 0, height = 0;
    int depth = 0, colour_type = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour_type, &interlace, nullptr, nullptr);
    const bool palette = colour_type == PNG_COLOR_TYPE_PALETTE;
    const bool colour = !palette && (colour_type & PNG_COLOR_MASK_COLOR) != 0;
    const png_uint_32 widest = colour ? largest_colour_width : largest_index_width;
    if (width == 0 || height == 0) return read_failure::damaged;
    if (width > widest || height > largest_picture_height) return read_failure::too_large;
    // Deflate packs at most 1032 bytes into one: a file too small to hold the rows
    // it announces is refused before their storage is allocated.
    const std::uint64_t stored_row = (std::uint64_t{width} * png_get_channels(png, info) * depth + 7) / 8 + 1;
    if (stored_row * height > source_size(state) * max_deflate_ratio) return read_failure::truncated;

    if (depth == 16) png_set_scale_16(png);  // rounded, not cut
    if (palette) {
        png_set_packing(png);
    } else {
        if (!colour && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
        if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);
    const std::size_t row_bytes = png_get_rowbytes(png, info);
    if (row_bytes < static_cast<std::size_t>(channels) * width) return read_failure::damaged;

    const int w = static_cast<int>(width), h = static_cast<int>(height);
    if (colour) {
        state.colour = make_colour_picture(w, h);
        if (!state.colour) return read_failure::out_of_memory;
    } else {
        state.grey = make_grey_picture(w, h);
        if (!state.grey) return read_failure::out_of_memory;
        if (palette) fill_palette(png, info, *state.grey);
    }
    const std::size_t decoded_rows = passes > 1 ? height : 1;
    state.decoded.reset(new (std::nothrow) std::uint8_t[decoded_rows * row_bytes]);
    if (!state.decoded) return read_failure::out_of_memory;
    // Interlaced passes fill in rows already begun, so they must start defined.
    if (passes > 1) std::memset(state.decoded.get(), 0, decoded_rows * row_bytes);

    lumira::report_busy();
    lumira::report_status("[Arial,12,100] Loading PNG image ...");
    const long steps = static_cast<long>(passes) * h;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) {
            std::uint8_t* samples = state.decoded.get() + (passes > 1 ? static_cast<std::size_t>(y) * row_bytes : 0);
            png_read_row(png, samples, nullptr);
            if (pass == passes - 1) store_row(state, samples, channels, w, y);
            lumira::report_progress(static_cast<int>((static_cast<long>(pass) * h + y + 1) * 100 / steps));
        }
    }
    return read_failure::none;
}

}  // namespace

read_failure read_png(byte_source& source, std::unique_ptr<picture>& result)
{
    result.reset();
    png_byte signature[8];
    if (!source.read(signature, sizeof signature)) return read_failure::truncated;
    if (png_sig_cmp(signature, 0, sizeof signature) != 0) return read_failure::damaged;

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    if (!png) return read_failure::out_of_memory;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return read_failure::out_of_memory;
    }
    png_state state;
    state.source = &source;
    png_set_read_fn(png, &state, read_bytes);
    png_set_sig_bytes(png, sizeof signature);
    const read_failure failure = decode(png, info, state);
    png_destroy_read_struct(&png, &info, nullptr);
    lumira::report_status("");
    if (failure != read_failure::none) return failure;
    result = decoded_picture(state.grey, state.colour);
    return read_failure::none;
}

read_failure read_png(const char* path, std::unique_ptr<picture>& result)
{
    return read_photo_file(path, result, read_png);
}

}  // namespace imaging
