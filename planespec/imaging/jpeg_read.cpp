// Reading JPEG files with libjpeg-turbo: baseline and progressive, grey, colour
// and CMYK, shown upright as the photo's EXIF orientation asks.
//
// libjpeg's default error handler ends the process; ours jumps back to the point
// set with setjmp instead. The jump only crosses libjpeg's frames and the
// callbacks below, which hold nothing that needs destroying; everything that
// lives across it is kept in a jpeg_state owned by read_jpeg, outside the
// function that calls setjmp.
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>
#include <new>

#include "imaging/byte_source.h"
#include "imaging/exif_orientation.h"
#include "imaging/photo_files.h"
#include "lumira/report.h"
#include "photo_pictures.h"

namespace imaging {

namespace {

constexpr std::size_t input_chunk = 16384;
// Progressive files keep all their coefficients while they are decoded; beyond
// this libjpeg refuses the file instead of growing without bound.
constexpr long largest_decoder_memory = 1l << 30;

struct jpeg_state {
    jpeg_error_mgr errors{};
    jpeg_source_mgr input{};
    std::jmp_buf jump{};
    byte_source* source = nullptr;
    std::uint64_t remaining = 0;
    bool ran_out = false;
    int error_code = 0;
    std::uint8_t chunk[input_chunk];
    std::unique_ptr<picture8> grey;
    std::unique_ptr<picture24> colour;
    std::unique_ptr<std::uint8_t[]> scanline;
};

jpeg_state& state_of(j_common_ptr info) { return *static_cast<jpeg_state*>(info->client_data); }

[[noreturn]] void on_error(j_common_ptr info)
{
    jpeg_state& state = state_of(info);
    state.error_code = info->err->msg_code;
    std::longjmp(state.jump, 1);
}
void on_message(j_common_ptr) {}

// libjpeg only warns when the picture's data stops short (it fills the rest with
// grey) or holds codes it cannot decode; such a file is refused like one that
// ends early. Other warnings (stray bytes between markers) leave the picture whole.
void on_emit(j_common_ptr info, int level)
{
    if (level != -1) return;
    const int code = info->err->msg_code;
    if (code == JWRN_HIT_MARKER || code == JWRN_JPEG_EOF) {
        state_of(info).ran_out = true;
        std::longjmp(state_of(info).jump, 1);
    }
    if (code == JWRN_HUFF_BAD_CODE) on_error(info);
}

void init_source(j_decompress_ptr) {}
void term_source(j_decompress_ptr) {}

boolean fill_input(j_decompress_ptr info)
{
    jpeg_state& state = state_of(reinterpret_cast<j_common_ptr>(info));
    const std::size_t count = state.remaining < input_chunk ? static_cast<std::size_t>(state.remaining) : input_chunk;
    if (count == 0 || !state.source->read(state.chunk, count)) {
        // A file that ends early is refused, not completed with grey.
        state.ran_out = true;
        ERREXIT(info, JERR_INPUT_EOF);
    }
    state.remaining -= count;
    state.input.next_input_byte = state.chunk;
    state.input.bytes_in_buffer = count;
    return TRUE;
}

void skip_input(j_decompress_ptr info, long count)
{
    if (count <= 0) return;
    jpeg_state& state = state_of(reinterpret_cast<j_common_ptr>(info));
    auto skip = static_cast<std::size_t>(count);
    while (skip > state.input.bytes_in_buffer) {
        skip -= state.input.bytes_in_buffer;
        state.input.bytes_in_buffer = 0;
        fill_input(info);
    }
    state.input.next_input_byte += skip;
    state.input.bytes_in_buffer -= skip;
}

int orientation_of(j_decompress_ptr info)
{
    for (jpeg_saved_marker_ptr marker = info->marker_list; marker; marker = marker->next) {
        if (marker->marker != JPEG_APP0 + 1) continue;
        const int orientation = exif_orientation(marker->data, marker->data_length);
        if (orientation != 1) return orientation;
    }
    return 1;
}

// A CMYK pixel as red, green, blue. Files written with an Adobe marker store
// the inks inverted (0 is full ink).
void cmyk_to_rgb(const std::uint8_t* cmyk, bool inverted, std::uint8_t rgb[3])
{
    const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
    for (int i = 0; i < 3; ++i) {
        const unsigned c = inverted ? cmyk[i] : 255u - cmyk[i];
        rgb[i] = static_cast<std::uint8_t>((c * k + 127u) / 255u);
    }
}

// Decoded scanline y into the picture, turned as `orientation` asks.
void store_scanline(jpeg_state& state, const jpeg_decompress_struct& info, int orientation, int y)
{
    const int width = static_cast<int>(info.output_width), height = static_cast<int>(info.output_height);
    const std::uint8_t* samples = state.scanline.get();
    const int components = info.output_components;
    for (int x = 0; x < width; ++x) {
        const oriented_point at = orient(orientation, x, y, width, height);
        if (state.grey) {
            state.grey->rows[at.y][at.x] = samples[x];
            continue;
        }
        std::uint8_t* pixel = state.colour->rows[at.y] + 3 * at.x;
        if (components == 4)
            cmyk_to_rgb(samples + 4 * x, info.saw_Adobe_marker, pixel);
        else
            std::memcpy(pixel, samples + 3 * x, 3);
    }
}

read_failure failure_after_jump(const jpeg_state& state)
{
    if (state.ran_out) return read_failure::truncated;
    switch (state.error_code) {
    case JERR_OUT_OF_MEMORY: return read_failure::out_of_memory;
    case JERR_NO_BACKING_STORE:
    case JERR_IMAGE_TOO_BIG:
    case JERR_WIDTH_OVERFLOW: return read_failure::too_large;
    default: return read_failure::damaged;
    }
}

// Decodes into state; libjpeg's errors come back here through setjmp. No local
// of this function that outlives the jump point has a destructor.
read_failure decode(jpeg_decompress_struct& info, jpeg_state& state)
{
    if (setjmp(state.jump)) return failure_after_jump(state);
    jpeg_create_decompress(&info);
    info.client_data = &state;  // creation clears the structure
    info.src = &state.input;
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&info, TRUE);

    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
    const int orientation = orientation_of(&info);
    const bool swaps = orientation_swaps_sides(orientation);
    const unsigned shown_width = swaps ? info.image_height : info.image_width;
    const unsigned shown_height = swaps ? info.image_width : info.image_height;
    const unsigned widest = grey ? largest_index_width : largest_colour_width;
    if (shown_width == 0 || shown_height == 0) return read_failure::damaged;
    if (shown_width > widest || shown_height > largest_picture_height) return read_failure::too_large;
    info.mem->max_memory_to_use = largest_decoder_memory;

    jpeg_start_decompress(&info);
    if (info.output_width != info.image_width || info.output_height != info.image_height) return read_failure::damaged;
    const int w = static_cast<int>(shown_width), h = static_cast<int>(shown_height);
    // Upright grey or RGB scanlines are decoded straight into the picture's rows,
    // each made as it comes; a turned picture needs every row before the first
    // scanline is placed.
    const bool direct = orientation == 1 && info.output_components != 4;
    if (grey) {
        state.grey = make_grey_picture(w, h, !direct);
        if (!state.grey) return read_failure::out_of_memory;
    } else {
        state.colour = make_colour_picture(w, h, !direct);
        if (!state.colour) return read_failure::out_of_memory;
    }
    state.scanline.reset(new (std::nothrow)
                             std::uint8_t[static_cast<std::size_t>(info.output_width) * info.output_components]);
    if (!state.scanline) return read_failure::out_of_memory;

    lumira::report_busy();
    lumira::report_status("[Arial,12,100] Loading JPEG image ...");
    const long rows = info.output_height;
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        if (direct && !(state.grey ? make_row(*state.grey, y) : make_row(*state.colour, y)))
            return read_failure::out_of_memory;
        JSAMPROW line = !direct ? state.scanline.get() : state.grey ? state.grey->rows[y] : state.colour->rows[y];
        if (jpeg_read_scanlines(&info, &line, 1) != 1) return read_failure::damaged;
        if (!direct) store_scanline(state, info, orientation, y);
        lumira::report_progress(static_cast<int>((y + 1) * 100 / rows));
    }
    return read_failure::none;
}

}  // namespace

read_failure read_jpeg(byte_source& source, std::unique_ptr<picture>& result)
{
    result.reset();
    if (!source.seek(0)) return read_failure::truncated;
    auto state = std::make_unique<jpeg_state>();
    state->source = &source;
    state->remaining = source.size();
    state->input.init_source = init_source;
    state->input.fill_input_buffer = fill_input;
    state->input.skip_input_data = skip_input;
    state->input.resync_to_restart = jpeg_resync_to_restart;
    state->input.term_source = term_source;

    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&state->errors);
    state->errors.error_exit = on_error;
    state->errors.output_message = on_message;
    state->errors.emit_message = on_emit;
    info.client_data = state.get();
    const read_failure failure = decode(info, *state);
    jpeg_destroy_decompress(&info);
    lumira::report_status("");
    if (failure != read_failure::none) return failure;
    result = decoded_picture(state->grey, state->colour);
    return read_failure::none;
}

read_failure read_jpeg(const char* path, std::unique_ptr<picture>& result)
{
    return read_photo_file(path, result, read_jpeg);
}

}  // namespace imaging
