// Writing PNG files: what is read back is what was written, grey or indexed, and
// a write that fails leaves the old file as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "file_size_limit.h"
#include "imaging/photo_files.h"
#include "imaging/picture.h"

namespace {

class PngWriting : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("png-write-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

// A 7 x 3 picture (rows of 8 bytes, the last one padding) of distinct levels.
std::unique_ptr<imaging::picture8> levels_picture()
{
    auto p = std::make_unique<imaging::picture8>();
    EXPECT_EQ(p->create(7, 3, 8, 256), 1);
    for (int16_t y = 0; y < 3; ++y)
        for (int16_t x = 0; x < 7; ++x) p->setindex(x, y, static_cast<int16_t>(y * 100 + x * 13 + 1));
    return p;
}

TEST_F(PngWriting, AGreyPictureReadsBackWithTheSameLevelsAndAnIndexedOneWithItsColours)
{
    for (bool grey : {true, false}) {
        SCOPED_TRACE(grey ? "grey ramp" : "colours");
        auto written = levels_picture();
        if (grey) {
            imaging::setgraypalette(*written);
        } else {
            for (int i = 0; i < 256; ++i) {
                const uint8_t entry[3] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7};
                written->setpalette(static_cast<int16_t>(i), 1, entry);
            }
        }
        const auto path = folder / "out.png";
        ASSERT_EQ(imaging::savepng(*written, path.c_str()), 1);
        std::unique_ptr<imaging::picture> read;
        ASSERT_EQ(imaging::read_png(path.c_str(), read), imaging::read_failure::none);
        ASSERT_EQ(read->width, 7);
        ASSERT_EQ(read->height, 3);
        EXPECT_EQ(imaging::is_grey_ramp_picture(*read), grey);
        for (int16_t y = 0; y < 3; ++y)
            for (int16_t x = 0; x < 7; ++x) {
                uint8_t want[3], got[3];
                written->getrgb(x, y, want);
                read->getrgb(x, y, got);
                EXPECT_EQ(std::vector<int>(got, got + 3), std::vector<int>(want, want + 3)) << x << ", " << y;
                if (grey) {
                    EXPECT_EQ(static_cast<imaging::picture8&>(*read).getindex(x, y), written->getindex(x, y));
                }
            }
    }
}

TEST_F(PngWriting, RefusesWhatItCannotWriteAndKeepsTheOldFileWhenAWriteFails)
{
    const auto path = folder / "slide.png";
    std::ofstream(path) << "old";
    imaging::picture8 empty;
    EXPECT_EQ(imaging::savepng(empty, path.c_str()), 0);
    imaging::picture8 four_bits;
    ASSERT_EQ(four_bits.create(4, 4, 4, 0), 1);
    EXPECT_EQ(imaging::savepng(four_bits, path.c_str()), 0);

    auto big = std::make_unique<imaging::picture8>();
    ASSERT_EQ(big->create(300, 300, 8, 256), 1);
    imaging::setgraypalette(*big);
    for (int16_t y = 0; y < 300; ++y)
        for (int16_t x = 0; x < 300; ++x) big->setindex(x, y, static_cast<int16_t>((x * 7919 + y * 104729) % 251));
    {
        lumira::test_support::file_size_limit limit(500);
        ASSERT_TRUE(limit.active());
        EXPECT_EQ(imaging::savepng(*big, path.c_str()), 0);
    }
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left behind";
}

}  // namespace
