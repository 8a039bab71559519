// Opening a 4000 x 3000 photo, as JPEG and as PNG, with the program's readers
// against decoding the same file with libjpeg-turbo or libpng alone into one
// buffer of the image's size: the readers add only the row storage of the
// picture and the EXIF look-up. The files are written at start-up into a
// temporary folder (and so are served from the page cache). The grey conversion
// that follows on opening a colour photo is measured on its own.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio>
#include <jpeglib.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "imaging/photo_files.h"
#include "imaging/picture.h"
#include "photo_encode.h"

namespace {

constexpr int width = 4000, height = 3000;
std::string jpeg_path, png_path;

bool write_test_files(const std::string& folder)
{
    photo_encode::jpeg_image jpeg = photo_encode::landscape_jpeg(width, height, 3);
    jpeg.quality = 90;
    photo_encode::png_image png;
    png.colour_type = PNG_COLOR_TYPE_RGB;
    png.width = width;
    png.height = height;
    png.samples.assign(jpeg.samples.begin(), jpeg.samples.end());
    jpeg_path = folder + "/photo.jpg";
    png_path = folder + "/photo.png";
    return photo_encode::write_file(jpeg_path.c_str(), photo_encode::encode_jpeg(jpeg)) &&
           photo_encode::write_file(png_path.c_str(), photo_encode::encode_png(png));
}

template <typename Read>
void open_with(benchmark::State& state, Read read)
{
    for (auto _ : state) {
        std::unique_ptr<imaging::picture> image;
        if (read(image) != imaging::read_failure::none) {
            state.SkipWithError("the reader refused the file");
            break;
        }
        benchmark::DoNotOptimize(image->width);
    }
}

void BM_read_jpeg(benchmark::State& state)
{
    open_with(state, [](std::unique_ptr<imaging::picture>& p) { return imaging::read_jpeg(jpeg_path.c_str(), p); });
}
BENCHMARK(BM_read_jpeg)->Unit(benchmark::kMillisecond);

// Each opening makes a new picture, so the fair peer decodes into fresh memory
// too; the same decode into one buffer reused by every iteration is shown beside
// it, to tell the memory's first touch from the decoding.
std::uint8_t* image_buffer(std::unique_ptr<std::uint8_t[]>& fresh, std::vector<std::uint8_t>& reused, bool reuse)
{
    if (reuse) return reused.data();
    fresh.reset(new std::uint8_t[static_cast<std::size_t>(width) * height * 3]);
    return fresh.get();
}

// The peer's loop: `decode` fills the image's RGB buffer from the file.
template <typename Decode>
void decode_alone(benchmark::State& state, Decode decode)
{
    const bool reuse = state.range(0) != 0;
    std::vector<std::uint8_t> reused(reuse ? static_cast<std::size_t>(width) * height * 3 : 0);
    for (auto _ : state) {
        std::unique_ptr<std::uint8_t[]> fresh;
        std::uint8_t* image = image_buffer(fresh, reused, reuse);
        decode(image);
        benchmark::DoNotOptimize(image);
    }
}

void BM_libjpeg_alone(benchmark::State& state)
{
    decode_alone(state, [](std::uint8_t* image) {
        std::FILE* f = std::fopen(jpeg_path.c_str(), "rb");
        jpeg_decompress_struct info{};
        jpeg_error_mgr errors{};
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, f);
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = image + static_cast<std::size_t>(info.output_scanline) * width * 3;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        std::fclose(f);
    });
}
BENCHMARK(BM_libjpeg_alone)->ArgName("reused_buffer")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_read_png(benchmark::State& state)
{
    open_with(state, [](std::unique_ptr<imaging::picture>& p) { return imaging::read_png(png_path.c_str(), p); });
}
BENCHMARK(BM_read_png)->Unit(benchmark::kMillisecond);

void BM_libpng_alone(benchmark::State& state)
{
    decode_alone(state, [](std::uint8_t* image) {
        std::FILE* f = std::fopen(png_path.c_str(), "rb");
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        if (setjmp(png_jmpbuf(png))) std::abort();
        png_init_io(png, f);
        png_read_info(png, info);
        for (int y = 0; y < height; ++y) png_read_row(png, image + static_cast<std::size_t>(y) * width * 3, nullptr);
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
    });
}
BENCHMARK(BM_libpng_alone)->ArgName("reused_buffer")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_togray_of_the_photo(benchmark::State& state)
{
    std::unique_ptr<imaging::picture> image;
    if (imaging::read_jpeg(jpeg_path.c_str(), image) != imaging::read_failure::none) {
        state.SkipWithError("the reader refused the file");
        return;
    }
    for (auto _ : state) {
        auto grey = imaging::togray(*image);
        benchmark::DoNotOptimize(grey.get());
    }
}
BENCHMARK(BM_togray_of_the_photo)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps each run's real time per iteration for the ratios
// at the end.
class time_reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            times[name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

// Runs are named with their argument and, when repeated, end in "_mean".
double time_of(const time_reporter& r, const std::string& name)
{
    for (const std::string& key : {name + "_mean", name}) {
        const auto found = r.times.find(key);
        if (found != r.times.end()) return found->second;
    }
    return 0;
}

void print_ratio(const time_reporter& r, const char* ours, const std::string& peer)
{
    const double a = time_of(r, ours), fresh = time_of(r, peer + "/reused_buffer:0"),
                 reused = time_of(r, peer + "/reused_buffer:1");
    if (a <= 0 || fresh <= 0) return;
    std::printf("%s takes %.2f x the time of %s into fresh memory (goal: at most 1.2)", ours, a / fresh, peer.c_str());
    if (reused > 0) std::printf(", %.2f x into a reused buffer", a / reused);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    std::string folder = (std::filesystem::temp_directory_path() / "bench-photo-XXXXXX").string();
    if (!mkdtemp(folder.data()) || !write_test_files(folder)) {
        std::fprintf(stderr, "could not write the test files\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    time_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    print_ratio(reporter, "BM_read_jpeg", "BM_libjpeg_alone");
    print_ratio(reporter, "BM_read_png", "BM_libpng_alone");
    return 0;
}
