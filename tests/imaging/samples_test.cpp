// The sample images shipped for new users open with the program's readers.
#include <gtest/gtest.h>

#include <string>

#include "imaging/photo_files.h"
#include "imaging/picture.h"

namespace {

// Opens each shipped sample through the reader for its format, then checks its size and depth
// against a fixed table. The bitmaps and the TGA go through a picture class chosen by depth and on
// to the grey conversion, and the photo goes through the JPEG reader, which fills the pointer it
// is given.
TEST(Samples, EverySampleOpensAndConvertsToGrey)
{
    struct sample_case {
        const char* name;
        int16_t width, height, bits;
    } const cases[] = {
        {"rings-8bit.bmp", 256, 256, 8},
        {"edges-8bit.bmp", 256, 256, 8},
        {"stripes-4bit.bmp", 200, 150, 4},
        {"checker-1bit.bmp", 256, 256, 1},
        {"colours-24bit.tga", 160, 120, 24},
    };
    for (const sample_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string(LUMIRA_SAMPLES_DIR) + "/" + c.name;
        // The base pointer takes over only after a successful read, because loadtga and loadbmp
        // are called on the concrete class. The 4-bit and 1-bit files also load into a picture8
        // yet keep their own depth in bits.
        std::unique_ptr<imaging::picture> source;
        if (c.bits == 24) {
            auto p = std::make_unique<imaging::picture24>();
            ASSERT_EQ(p->loadtga(path.c_str()), 1);
            source = std::move(p);
        } else {
            auto p = std::make_unique<imaging::picture8>();
            ASSERT_EQ(p->loadbmp(path.c_str()), 1);
            source = std::move(p);
        }
        EXPECT_EQ(source->width, c.width);
        EXPECT_EQ(source->height, c.height);
        EXPECT_EQ(source->bits, c.bits);
        auto gray = imaging::togray(*source);
        ASSERT_TRUE(gray);
        EXPECT_EQ(gray->width, c.width);
    }
}

TEST(Samples, ThePhotoSampleOpensInColour)
{
    std::unique_ptr<imaging::picture> photo;
    ASSERT_EQ(imaging::read_jpeg((std::string(LUMIRA_SAMPLES_DIR) + "/landscape-photo.jpg").c_str(), photo),
              imaging::read_failure::none);
    EXPECT_EQ(photo->width, 256);
    EXPECT_EQ(photo->height, 192);
    EXPECT_EQ(photo->bits, 24);
}

}  // namespace
