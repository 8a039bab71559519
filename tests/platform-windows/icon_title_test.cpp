// Breaking an icon's title into lines: at spaces and after hyphens, inside a
// word too long for a line, at most three lines with "..." at the end of a title that goes on.
// Measured here in a fixed-pitch "font" of 6 pixels a character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "user/icon_title.h"

using platform::user::wrap_icon_title;

namespace {

int six_per_character(std::string_view s) { return static_cast<int>(s.size()) * 6; }

using Lines = std::vector<std::string>;

}  // namespace

TEST(IconTitle, WrapsAtWordBreaksThenAnywhereAndEndsATooLongTitleWithAnEllipsis)
{
    struct Case {
        const char* text;
        int characters;  // the line width in characters
        Lines lines;
    } cases[] = {
        {"Beta", 10, {"Beta"}},
        {"exactly8", 8, {"exactly8"}},
        {"FFT of rings", 8, {"FFT of", "rings"}},
        {"abcdefghijkl", 8, {"abcdefgh", "ijkl"}},
        {"FFT of abcdefghijkl", 8, {"FFT of", "abcdefgh", "ijkl"}},
        // A hyphen ends a line as a space does, and stays on it.
        {"rings-8bit.bmp", 8, {"rings-", "8bit.bmp"}},
        {"FFT of rings-8bit.bmp", 8, {"FFT of", "rings-", "8bit.bmp"}},
        {"FFT of rings-8bit.bmp", 14, {"FFT of rings-", "8bit.bmp"}},
        {"a-b-c-d-e-f", 4, {"a-b-", "c-d-", "e-f"}},
        // Two words on a line when they fit; the break is at the last space that fits.
        {"a bc def ghij", 6, {"a bc", "def", "ghij"}},
        // More than three lines hold: the third is cut where "..." still fits.
        {"a very long title that never ends", 8, {"a very", "long", "title..."}},
        {"FFT of FFT of rings-8bit.bmp", 8, {"FFT of", "FFT of", "rings..."}},
        {"abcdefghijklmnopqrstuvwxyz", 8, {"abcdefgh", "ijklmnop", "qrstu..."}},
        // Blanks at the ends of a line go; blanks inside a line stay.
        {"  two   words  ", 20, {"two   words"}},
        {"one     two", 5, {"one", "two"}},
        {"", 8, {}},
        {"    ", 8, {}},
        // Narrower than a character: still one character a line.
        {"abcdef", 0, {"a", "b", "c..."}},
    };
    for (const Case& c : cases) {
        const Lines got = wrap_icon_title(c.text, c.characters * 6, 3, six_per_character);
        EXPECT_EQ(got, c.lines) << '"' << c.text << "\" in " << c.characters << " characters";
        for (const std::string& line : got) {
            if (c.characters > 0) {
                EXPECT_LE(six_per_character(line), c.characters * 6) << line;
            }
        }
    }
}

TEST(IconTitle, WithoutALimitNothingIsLeftOut)
{
    // Every character but the blanks at the breaks comes back, in order.
    auto letters = [](const std::string& s) {
        std::string out;
        for (char ch : s)
            if (ch != ' ') out += ch;
        return out;
    };
    const std::string text = "the quick brown fox jumps over the lazy dog again and again";
    const Lines got = wrap_icon_title(text, 7 * 6, 100, six_per_character);
    std::string joined;
    for (const std::string& line : got) {
        EXPECT_LE(line.size(), 7u) << line;
        joined += line;
    }
    EXPECT_EQ(letters(joined), letters(text));
}
