// The PNG writer behind screenshots and icon files: what it writes reads back
// as the rows it was given, each source row repeated as asked, with the alpha
// channel in place; a file it cannot make is a failure, not an empty success.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "backend/png_write.h"

namespace {

// Writes small PNGs with write_png, decodes them again through libpng's simplified API and
// compares the result byte by byte. The row callback and the final comparison use the same formula
// of row, column and channel, so no reference picture is stored. read_rgba answers an unreadable
// file with a zero width and height, so the size assertions have to come before any indexing into
// rgba. The second test passes paths and arguments that must be refused.
struct Read {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

Read read_rgba(const std::string& path)
{
    // libpng needs the structure zeroed and its version set before the read begins.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Read r;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return r;
    // Beginning the read fills in the file's own format, so RGBA is requested after it and before
    // PNG_IMAGE_SIZE, which depends on it: 5 x 4 pixels take 80 bytes.
    image.format = PNG_FORMAT_RGBA;
    r.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, top row first, as the index in the comparison
    // assumes.
    if (!png_image_finish_read(&image, nullptr, r.rgba.data(), 0, nullptr)) return Read{};
    r.width = static_cast<int>(image.width);
    r.height = static_cast<int>(image.height);
    return r;
}

std::string temp_path(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

}  // namespace

TEST(PngWrite, RowsReadBackRepeatedAndWithTheirAlpha)
{
    struct Case {
        int channels;
        int repeat;
    };
    for (Case c : {Case{3, 1}, Case{3, 3}, Case{4, 1}, Case{4, 2}}) {
        const std::string path = temp_path("lumira_png_write_test.png");
        const int width = 5, height = 4;
        ASSERT_TRUE(platform::backend::write_png(path.c_str(), width, height, c.channels, c.repeat,
                                                 [&](int y, unsigned char* row) {
                                                     // The largest value is 3 * 50 + 4 * 10 + 3 = 193, so
                                                     // nothing wraps in a byte.
                                                     for (int x = 0; x < width; ++x)
                                                         for (int k = 0; k < c.channels; ++k)
                                                             row[x * c.channels + k] =
                                                                 static_cast<unsigned char>(y * 50 + x * 10 + k);
                                                 }));
        const Read r = read_rgba(path);
        // Removed before the assertions, because a failing ASSERT leaves the test at once.
        std::filesystem::remove(path);
        ASSERT_EQ(r.width, width) << c.channels << " channels, repeat " << c.repeat;
        ASSERT_EQ(r.height, height * c.repeat) << c.channels << " channels, repeat " << c.repeat;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < width; ++x)
                for (int k = 0; k < 4; ++k) {
                    // With repeat 3 the file has 12 rows, and rows 3 to 5 all come from source row
                    // 1.
                    const int source_row = y / c.repeat;
                    // Three-channel files carry no alpha, and libpng fills it in as 255 when RGBA
                    // is requested.
                    const int expected = k < c.channels ? source_row * 50 + x * 10 + k : 255;
                    ASSERT_EQ(r.rgba[(static_cast<size_t>(y) * width + x) * 4 + k], expected)
                        << "pixel (" << x << ", " << y << ") channel " << k << ", " << c.channels
                        << " channels, repeat " << c.repeat;
                }
    }
}

TEST(PngWrite, RefusesWhatItCannotWrite)
{
    const auto fill = [](int, unsigned char*) {};
    EXPECT_FALSE(platform::backend::write_png("/nonexistent-folder/x.png", 2, 2, 3, 1, fill));
    EXPECT_FALSE(platform::backend::write_png(nullptr, 2, 2, 3, 1, fill));
    const std::string path = temp_path("lumira_png_write_refused.png");
    // This path can be written, so the refusals come from the zero width and then from the channel
    // count of 2.
    EXPECT_FALSE(platform::backend::write_png(path.c_str(), 0, 2, 3, 1, fill));
    EXPECT_FALSE(platform::backend::write_png(path.c_str(), 2, 2, 2, 1, fill));
    EXPECT_FALSE(std::filesystem::exists(path)) << "a refused write leaves no file";
}
