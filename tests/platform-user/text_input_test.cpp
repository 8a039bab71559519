// The host's UTF-8 text in Windows-1252: what the code page has is kept, the rest
// is dropped (never turned into another character), malformed input included.
#include <gtest/gtest.h>

#include "backend/text_input.h"

using platform::backend::windows1252_from_utf8;

TEST(TextInput, Utf8BecomesWindows1252OrNothing)
{
    const struct {
        const char* utf8;
        const char* expected;
    } cases[] = {
        {"cos(x)*y/2", "cos(x)*y/2"},
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "\xE4\xF6\xFC\xDF"},  // äöüß: Latin-1 range as is
        {"\xE2\x82\xAC", "\x80"},                                    // euro sign
        {"\xC5\xB8\xE2\x80\x9E", "\x9F\x84"},                        // Ÿ and „ from the 0x80 row
        {"a\xE2\x88\x9A" "b", "ab"},                                 // square root: not in the code page
        {"\xF0\x9F\x98\x80", ""},                                    // an emoji
        {"\xC2\x81\xC2\x8D", ""},                                    // C1 controls, also the code page's gaps
        {"\t\x7F", ""},                                              // control characters
        {"\xC3", ""},                                                // truncated
        {"\xC0\xA8x", "x"},                                          // overlong "("
        {"\xED\xA0\x80y", "y"},                                      // a surrogate
        {"\x80\xBFz", "z"},                                          // stray continuation bytes
        {"\xF4\x90\x80\x80", ""},                                    // above U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(windows1252_from_utf8(c.utf8), c.expected) << c.utf8;
}
