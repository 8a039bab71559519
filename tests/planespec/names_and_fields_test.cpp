// File types, file name parts and window titles; the filter dialogs' field
// arithmetic; the status bar's font prefix and geometry.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filter_values.h"
#include "planespec.h"
#include "platform/messages.h"
#include "statusbar.h"
#include "titles.h"

namespace planespec {
namespace {

// An unknown extension gives 0, and a path without a separator comes back whole.
TEST(FileNames, ExtensionsIgnoreCaseAndPathsCutAtEitherSeparator)
{
    EXPECT_EQ(file_type_of_extension("BMP"), FILE_BMP);
    EXPECT_EQ(file_type_of_extension("bmp"), FILE_BMP);
    EXPECT_EQ(file_type_of_extension("Tga"), FILE_TGA);
    EXPECT_EQ(file_type_of_extension("FRQ"), FILE_FRQ);
    // The whole extension has to match, so one letter too many or too few gives 0, as does an
    // empty one.
    EXPECT_EQ(file_type_of_extension("BMPX"), 0);
    EXPECT_EQ(file_type_of_extension("BM"), 0);
    EXPECT_EQ(file_type_of_extension(""), 0);

    EXPECT_STREQ(file_name_part("/home/me/photo.bmp"), "photo.bmp");
    EXPECT_STREQ(file_name_part("C:\\IMAGES\\PHOTO.BMP"), "PHOTO.BMP");
    // With both separators in one path the cut falls after the last one, here the backslash.
    EXPECT_STREQ(file_name_part("mixed/dir\\SPEC.FRQ"), "SPEC.FRQ");
    EXPECT_STREQ(file_name_part("plain.tga"), "plain.tga");
    // A path that ends in a separator yields an empty string and not a null pointer, which
    // EXPECT_STREQ tells apart.
    EXPECT_STREQ(file_name_part("folder/"), "");
}

TEST(Titles, BackTransformsCountOnAfterTheLastSpace)
{
    struct Case {
        const char* source;
        const char* want;
    };
    // After the "FFT of " prefix is dropped, a number behind the last space goes up by one. Other
    // text there is replaced by 1, so "MY PIC" becomes "MY 1", while a name without a space gets "
    // 1" appended. A number too large to count on stops at 32767.
    const Case cases[] = {
        {"FFT of PHOTO.BMP", "PHOTO.BMP 1"},
        {"FFT of PHOTO.BMP 1", "PHOTO.BMP 2"},
        {"FFT of Untitled 3", "Untitled 4"},
        {"FFT of MY PIC", "MY 1"},
        {"FFT of SPEC", "SPEC 1"},
        {"FFT of a 41", "a 42"},
        {"FFT of x 99999999999999999999", "x 32767"},
    };
    char out[TEXT_BUFFER_SIZE];
    for (const Case& c : cases) {
        back_transform_title(c.source, out, sizeof out);
        EXPECT_STREQ(out, c.want) << c.source;
    }
}

TEST(Titles, AreBoundedByTheirBuffers)
{
    const std::string long_name(600, 'N');
    char out[TEXT_BUFFER_SIZE];
    spectrum_title(long_name.c_str(), out, sizeof out);
    EXPECT_EQ(std::strlen(out), sizeof out - 1);
    EXPECT_EQ(std::string(out, 7), "FFT of ");
    // The prefix takes 7 of the 255 characters and leaves 248 of the N's. No space remains among
    // them, so the count starts at 1 instead of going from 5 to 6.
    back_transform_title(("FFT of " + long_name + " 5").c_str(), out, sizeof out);
    // The source is cut to 255 characters first, which drops its number.
    EXPECT_EQ(std::string(out), std::string(248, 'N') + " 1");

    // Eight bytes hold just the 7 characters of the prefix and the terminator, so nothing of the
    // name fits.
    char small[8];
    frequency_file_title("SPEC.FRQ", small, sizeof small);
    EXPECT_STREQ(small, "FFT of ");
    frequency_file_title("SPEC.FRQ", out, sizeof out);
    EXPECT_STREQ(out, "FFT of SPEC");
    // Only the last extension is dropped; earlier dots belong to the name.
    frequency_file_title("my.spec.frq", out, sizeof out);
    EXPECT_STREQ(out, "FFT of my.spec");
    untitled_title(3, out, sizeof out);
    EXPECT_STREQ(out, "Untitled 3");
}

TEST(FilterFields, RegionSpinsStayBetweenOneAndTheirCap)
{
    EXPECT_EQ(region_spin(256, SB_LINEUP, 256), 256) << "spin up at W keeps W";
    EXPECT_EQ(region_spin(255, SB_LINEUP, 256), 256);
    EXPECT_EQ(region_spin(1, SB_LINEDOWN, 256), 1) << "spin down at 1 keeps 1";
    EXPECT_EQ(region_spin(10000, SB_LINEUP, 10000), 10000);
    EXPECT_EQ(region_spin(0, SB_LINEUP, 256), 1) << "letters count as 0 and spin up to 1";
    // One below 0 would be -1, which is raised to the lower bound of 1.
    EXPECT_EQ(region_spin(0, SB_LINEDOWN, 256), 1);
    // A scroll code other than line up or line down leaves the value as it is.
    EXPECT_EQ(region_spin(17, SB_THUMBTRACK, 256), 17);
}

TEST(FilterFields, FanAnglesWrapAtNinetyAndFoldIntoRange)
{
    // Directions repeat every 180 degrees, so 91 becomes 91 - 180 = -89, and -91 becomes 89.
    EXPECT_EQ(fan_spin(90, SB_LINEUP), -89);
    EXPECT_EQ(fan_spin(-90, SB_LINEDOWN), 89);
    EXPECT_EQ(fan_spin(12, SB_LINEUP), 13);
    EXPECT_EQ(fan_spin(12, SB_LINEDOWN), 11);
    EXPECT_EQ(fan_spin(12, SB_PAGEUP), 12);

    // Angles above 90 come down by multiples of 180: 300 - 360 = -60, 270 - 180 = 90. The bound 90
    // itself is kept, while 271 goes on to -89.
    EXPECT_FLOAT_EQ(fan_fold_degrees(300), -60);
    EXPECT_FLOAT_EQ(fan_fold_degrees(100), -80);
    EXPECT_FLOAT_EQ(fan_fold_degrees(270), 90);
    EXPECT_FLOAT_EQ(fan_fold_degrees(271), -89);
    // Folding works from above only; an angle below -90 passes through unchanged.
    EXPECT_FLOAT_EQ(fan_fold_degrees(-200), -200);

    // The middle of 256 is 128, which counts as the upper half: 127 and 128 lie on opposite sides,
    // 128 and 200 on the same one. The order of the two positions does not matter.
    EXPECT_TRUE(fan_opposite_sides(200, 127, 256));
    EXPECT_TRUE(fan_opposite_sides(127, 128, 256));
    EXPECT_FALSE(fan_opposite_sides(128, 200, 256));
    EXPECT_FALSE(fan_opposite_sides(10, 127, 256));
}

// Leading blanks are skipped and text after the number is ignored. The result is false when no
// number stands at the start, even if one follows later as in "x1".
TEST(FilterFields, ScansReadTheLeadingNumber)
{
    float f = 0;
    EXPECT_TRUE(scan_float("2abc", f));
    EXPECT_FLOAT_EQ(f, 2.0f);
    EXPECT_TRUE(scan_float("  -0.5", f));
    EXPECT_FLOAT_EQ(f, -0.5f);
    EXPECT_FALSE(scan_float("abc", f));
    EXPECT_FALSE(scan_float("", f));
    double d = 0;
    EXPECT_TRUE(scan_double("100.01", d));
    EXPECT_DOUBLE_EQ(d, 100.01);
    EXPECT_FALSE(scan_double("x1", d));
}

TEST(StatusCaption, FontPrefixIsReadOnlyWhenComplete)
{
    struct Case {
        const char* text;
        bool font;
        const char* shown;
        const char* face;
        int size, weight;
    };
    // A font needs face, size and weight before the closing bracket; commas after it do not count.
    // With fewer fields the shown text ends at the first comma or bracket, so "[Arial,12] Hello"
    // leaves "[Arial". Without a closing bracket the text stays whole.
    const Case cases[] = {
        {"[Arial,12,100] Loading BMP image ...", true, " Loading BMP image ...", "Arial", 12, 100},
        {"[Times,24,200]2D Fast Fourier Transform", true, "2D Fast Fourier Transform", "Times", 24, 200},
        {"Plain text", false, "Plain text", "", 0, 0},
        {"[Arial] Hello", false, "[Arial", "", 0, 0},
        {"[Arial,12] Hello", false, "[Arial", "", 0, 0},
        {"[Arial] a,b,c", false, "[Arial", "", 0, 0},
        {"[no closing bracket, at, all", false, "[no closing bracket, at, all", "", 0, 0},
        {"", false, "", "", 0, 0},
    };
    for (const Case& c : cases) {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, "%s", c.text);
        const caption_font_spec spec = parse_caption_font(buffer);
        EXPECT_EQ(spec.has_font, c.font) << c.text;
        EXPECT_STREQ(spec.text, c.shown) << c.text;
        // Face, size and weight are compared only for a complete prefix; the other rows just fill
        // those columns.
        if (c.font) {
            EXPECT_STREQ(spec.face, c.face);
            EXPECT_EQ(spec.size, c.size);
            EXPECT_EQ(spec.weight, c.weight);
        }
    }
    // A face longer than a font's name field is cut, not copied past it.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "[%s,12,400]x", std::string(100, 'F').c_str());
    const caption_font_spec spec = parse_caption_font(buffer);
    // The face has to fill its array up to the terminator, so a cut made too early fails here too.
    EXPECT_EQ(std::strlen(spec.face), sizeof spec.face - 1);
}

TEST(StatusGeometry, PanelIndicatorAndPlacement)
{
    const RECT frame = status_panel_frame(640, 24);
    // The panel keeps 5 pixels from the left, top and right edges but 3 from the bottom: 24 - 3 =
    // 21. The indicator area lies one pixel further in on each side.
    EXPECT_EQ(frame.left, 5);
    EXPECT_EQ(frame.top, 5);
    EXPECT_EQ(frame.right, 635);
    EXPECT_EQ(frame.bottom, 21);
    const RECT area = status_indicator_area(640, 24);
    EXPECT_EQ(area.left, 6);
    EXPECT_EQ(area.top, 6);
    EXPECT_EQ(area.right, 634);
    EXPECT_EQ(area.bottom, 20);

    const RECT parent{0, 0, 640, 400};
    // The two middle arguments are percentages of the parent's width, so 33 and 66 of 1000 give
    // 330 and 660. The bar sits on the parent's bottom edge, with its top at 400 - 24 = 376.
    const RECT whole = status_bar_placement(parent, 0, 100, 24);
    EXPECT_EQ(whole.left, 0);
    EXPECT_EQ(whole.top, 376);
    EXPECT_EQ(whole.right, 640);
    const RECT third = status_bar_placement(RECT{0, 0, 1000, 300}, 33, 66, 20);
    EXPECT_EQ(third.left, 330);
    EXPECT_EQ(third.right, 660);
    EXPECT_EQ(third.top, 280);
}

}  // namespace
}  // namespace planespec
