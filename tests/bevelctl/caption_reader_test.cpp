// The caption readers: the number a caption holds and the font prefix of a label.
#include <gtest/gtest.h>

#include "caption_number.h"
#include "font_prefix.h"

namespace {

// Feeds tables of captions to the two readers and compares the results, covering null, empty and
// malformed input as well as ordinary captions.
TEST(CaptionNumber, ReadsAsTheStandardDecimalReaderWithin16Bits)
{
    struct Case {
        const char* text;
        int16_t value;
    };
    // Results keep the low 16 bits: 65537 is 65536 + 1 and gives 1. The twenty nines have all 16
    // low bits set, whether wrapped or clamped to the largest long, and give -1.
    const Case cases[] = {
        {"1", 1},          {"-1", -1},       {"  +42x", 42},  {"\t-7 8", -7}, {"", 0},
        {"abc", 0},        {"-", 0},         {"3D", 3},       {"32767", 32767},
        {"-32768", -32768}, {"65537", 1},    {"99999999999999999999", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(bevelctl::caption_number(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(bevelctl::caption_number(nullptr), 0);
}

TEST(FontPrefix, SplitsFaceSizeWeightAndText)
{
    const bevelctl::FontPrefix p = bevelctl::read_font_prefix("[Times,24,200]2D Fast Fourier Transform");
    EXPECT_TRUE(p.wants_font);
    EXPECT_EQ(p.face, "Times");
    EXPECT_EQ(p.size, 24);
    EXPECT_EQ(p.weight, 200);
    EXPECT_EQ(p.shown_with_font, "2D Fast Fourier Transform");
    EXPECT_EQ(p.shown_without_font, "[Times") << "when the font cannot be made";
}

TEST(FontPrefix, MalformedPrefixesFallBackToTextOfTheirOwn)
{
    struct Case {
        const char* caption;
        bool wants_font;
        const char* shown_without_font;
        const char* shown_with_font;
    };
    // A font needs two commas and a closing bracket, but the fields may be empty. Without a font,
    // a closed prefix shows only what precedes its first comma or bracket. The text after the
    // prefix starts at the first closing bracket, so a later one belongs to it.
    const Case cases[] = {
        {"[Arial,12]Text", false, "[Arial", ""},
        {"[Arial]Hello", false, "[Arial", ""},
        {"[Arial,12,100]", true, "[Arial", ""},
        {"[Arial,12,100", false, "[Arial,12,100", ""},  // no closing bracket: shown whole
        {"Plain [x,1,2] text", false, "Plain [x,1,2] text", ""},
        {"", false, "", ""},
        {"[,,]x", true, "[", "x"},
        {"[A,1,2,3]x]y", true, "[A", "x]y"},
    };
    for (const Case& c : cases) {
        const bevelctl::FontPrefix p = bevelctl::read_font_prefix(c.caption);
        EXPECT_EQ(p.wants_font, c.wants_font) << c.caption;
        EXPECT_EQ(p.shown_without_font, c.shown_without_font) << c.caption;
        // Where no font is wanted, the last column is only a filler and is not compared.
        if (c.wants_font) {
            EXPECT_EQ(p.shown_with_font, c.shown_with_font) << c.caption;
        }
    }
}

}  // namespace
