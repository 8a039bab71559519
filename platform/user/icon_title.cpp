// Icon titles: the line breaking (pure, measured through a callback) and the
// title of a window measured in the icon title font.
#include "user/icon_title.h"

#include <algorithm>

#include "platform/gdi.h"
#include "platform/user.h"
#include "user/frame_draw.h"

namespace platform::user {

namespace {

// Breaks a title into lines greedily and sizes the icon window from the result. wrap_icon_title
// sees the font only through the width callback, so it needs no device context; icon_title_of
// supplies a callback that measures in the GUI font on a screen DC. icon_window_height measures
// one window's actual title, while tallest_icon_window assumes the full number of lines. Both add
// the same strip height to the icon height, which keeps the second an upper bound for the first.
constexpr std::string_view ellipsis = "...";

std::string_view trim_right(std::string_view s)
{
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A line may end before a space or after a hyphen.
bool word_break_before(std::string_view rest, size_t i)
{
    // Reads rest[i - 1], so i must be at least 1. In a run of spaces only the first counts: "ab
    // cd" can break at 2 but not at 3.
    if (rest[i] == ' ') return rest[i - 1] != ' ';
    return rest[i - 1] == '-';
}

// The longest start of `rest` ending at a word break that fits, or 0.
size_t words_that_fit(std::string_view rest, int width, const std::function<int(std::string_view)>& width_of)
{
    size_t fits = 0;
    // The full length is not tried, because the caller has already found that `rest` is too wide
    // as a whole.
    for (size_t i = 1; i < rest.size(); ++i) {
        if (!word_break_before(rest, i)) continue;
        // Trailing blanks are not measured, since they are cut from the finished line as well.
        if (width_of(trim_right(rest.substr(0, i))) > width) break;
        fits = i;
    }
    return fits;
}

// The longest start of `rest` that fits, at least one character.
size_t characters_that_fit(std::string_view rest, int width, const std::function<int(std::string_view)>& width_of)
{
    // Starting at one without measuring it guarantees progress: a zero here would leave
    // wrap_icon_title on the same character forever.
    size_t fits = 1;
    while (fits < rest.size() && width_of(rest.substr(0, fits + 1)) <= width) ++fits;
    return fits;
}

int line_height_of(HDC dc)
{
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    const int height = user::font_height(dc);
    SelectObject(dc, old);
    return height;
}

std::string with_ellipsis(std::string_view rest, int width, const std::function<int(std::string_view)>& width_of)
{
    // Blanks before the dots are dropped, so a cut after "aaa " gives "aaa..." and not "aaa ...".
    auto shortened = [&](size_t n) { return std::string(trim_right(rest.substr(0, n))) + std::string(ellipsis); };
    // One character plus the dots is accepted unmeasured, so in a very narrow room this line may
    // be wider than `width`.
    size_t n = 1;
    while (n < rest.size() && width_of(shortened(n + 1)) <= width) ++n;
    return shortened(n);
}

}  // namespace

std::vector<std::string> wrap_icon_title(std::string_view text, int width, int max_lines,
                                         const std::function<int(std::string_view)>& width_of)
{
    std::vector<std::string> lines;
    size_t at = 0;
    auto skip_blanks = [&] {
        while (at < text.size() && text[at] == ' ') ++at;
    };
    skip_blanks();
    while (at < text.size() && static_cast<int>(lines.size()) < max_lines) {
        const std::string_view rest = trim_right(text.substr(at));
        if (width_of(rest) <= width) {
            lines.emplace_back(rest);
            break;
        }
        // The last permitted line takes all the remaining text, shortened, and ignores word
        // breaks. With one unit per character, width 7 and one line, "aaa bbb ccc" becomes
        // "aaa..."; with two lines it becomes "aaa bbb" and "ccc".
        if (static_cast<int>(lines.size()) + 1 == max_lines) {
            lines.push_back(with_ellipsis(rest, width, width_of));
            break;
        }
        size_t n = words_that_fit(rest, width, width_of);
        if (n == 0) n = characters_that_fit(rest, width, width_of);
        lines.emplace_back(trim_right(rest.substr(0, n)));
        // `rest` was trimmed only on the right, so its offsets count from `at` and n can be added
        // directly.
        at += n;
        skip_blanks();
    }
    return lines;
}

IconTitle icon_title_of(HWND hwnd, int width)
{
    IconTitle title;
    char text[256];
    const int n = GetWindowText(hwnd, text, sizeof text);
    HDC dc = GetDC(0);
    if (!dc) return title;
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    // Measured even for an empty title, because the strip still reserves one line.
    title.line_height = user::font_height(dc);
    if (n > 0)
        title.lines = wrap_icon_title(std::string_view(text, static_cast<size_t>(n)), icon_title_room(width),
                                      icon_title_max_lines, [dc](std::string_view s) {
                                          return user::text_width(dc, s.data(), static_cast<int>(s.size()));
                                      });
    // The old font goes back in before the DC is released.
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    return title;
}

int icon_title_room(int width) { return std::max(width - 2, 1); }

// An untitled icon gets the height of one line: with a line height of 16, both 0 and 1 lines give
// 19.
int icon_title_strip_height(int lines, int line_height) { return std::max(lines, 1) * line_height + 3; }

int icon_window_width() { return std::max(GetSystemMetrics(SM_CXICONSPACING), GetSystemMetrics(SM_CXICON)); }

int icon_window_height(HWND hwnd)
{
    const IconTitle title = icon_title_of(hwnd, icon_window_width());
    return GetSystemMetrics(SM_CYICON) + icon_title_strip_height(static_cast<int>(title.lines.size()), title.line_height);
}

int tallest_icon_window()
{
    HDC dc = GetDC(0);
    const int line_height = dc ? line_height_of(dc) : 0;
    if (dc) ReleaseDC(0, dc);
    return GetSystemMetrics(SM_CYICON) + icon_title_strip_height(icon_title_max_lines, line_height);
}

}  // namespace platform::user
