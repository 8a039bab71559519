// Navigation order, mnemonics, number reading and dialog units of the dialog manager.
#include "user/dialog_rules.h"

namespace platform::user {

// Works on spans, strings and integers alone, so the caller first gathers the control traits or
// font measurements, and nothing is kept between calls. Tab moves walk the whole span modulo its
// size, while arrow moves take a half-open range from group_of and wrap inside it.
// base_units_from_letters yields the per-font base that the two pixel conversions then multiply
// by, both through one rounding helper.
int next_tab_stop(std::span<const ControlTraits> controls, int from, bool previous)
{
    const int n = static_cast<int>(controls.size());
    if (n == 0) return -1;
    if (from < -1 || from >= n) from = -1;
    int i = from;
    // n steps reach `from` last, so a lone tab stop is found again and returned.
    for (int step = 0; step < n; ++step) {
        // -1 needs its own case: with 5 controls, going back by the formula would give (-1 + 4) %
        // 5 = 3 and skip the last control.
        if (i == -1) i = previous ? n - 1 : 0;
        else i = previous ? (i + n - 1) % n : (i + 1) % n;
        const ControlTraits& c = controls[static_cast<size_t>(i)];
        if (c.tabstop && c.reachable) return i;
    }
    return -1;
}

GroupRange group_of(std::span<const ControlTraits> controls, int index)
{
    const int n = static_cast<int>(controls.size());
    GroupRange r;
    // A bad index gives the empty range 0..0, which next_in_group detects by end <= first.
    if (index < 0 || index >= n) return r;
    r.first = index;
    while (r.first > 0 && !controls[static_cast<size_t>(r.first)].group) --r.first;
    // Starts past `index`, so a group flag on the control itself does not end its own group.
    r.end = index + 1;
    while (r.end < n && !controls[static_cast<size_t>(r.end)].group) ++r.end;
    return r;
}

int next_in_group(std::span<const ControlTraits> controls, int from, bool previous)
{
    const GroupRange g = group_of(controls, from);
    if (g.end <= g.first) return -1;
    const int size = g.end - g.first;
    int i = from;
    // size - 1 steps visit the others but not `from`, which is the fallback even when it is
    // unreachable itself.
    for (int step = 1; step < size; ++step) {
        // Wraps relative to the group: in 3..6 going back from 3, 3 + (0 + 2) % 3 = 5.
        i = g.first + (previous ? (i - g.first + size - 1) % size : (i - g.first + 1) % size);
        if (controls[static_cast<size_t>(i)].reachable) return i;
    }
    return from;
}

char fold_mnemonic(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

char mnemonic_of(std::string_view text)
{
    // Stopping one short means a trailing '&' marks nothing.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            // Steps over both characters, so "a&&b&c" yields 'c' and not 'b'.
            ++i;
            continue;
        }
        return fold_mnemonic(text[i + 1]);
    }
    return 0;
}

std::optional<int32_t> parse_dialog_int(std::string_view text, bool is_signed)
{
    size_t i = 0;
    auto skip_blanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    skip_blanks();
    bool negative = false;
    if (is_signed && i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    const size_t digits_start = i;
    int64_t value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        // Tested per digit, so a long run of digits cannot overflow `value`; the tighter signed
        // range has to wait for the sign.
        if (value > 65535) return std::nullopt;
        ++i;
    }
    if (i == digits_start) return std::nullopt;
    skip_blanks();
    if (i != text.size()) return std::nullopt;
    if (negative) value = -value;
    if (is_signed ? (value < -32768 || value > 32767) : value > 65535) return std::nullopt;
    return static_cast<int32_t>(value);
}

BaseUnits base_units_from_letters(int total_width_of_52_letters, int cell_height)
{
    BaseUnits b;
    // Dividing by 26 gives twice the average, and adding 1 before halving rounds it: 390 / 26 =
    // 15, then 16 / 2 = 8.
    b.x = (total_width_of_52_letters / 26 + 1) / 2;
    b.y = cell_height;
    if (b.x < 1) b.x = 1;
    if (b.y < 1) b.y = 1;
    return b;
}

namespace {

// units * base / divisor, rounded half away from zero like MulDiv.
int scale(int units, int base, int divisor)
{
    const long long p = static_cast<long long>(units) * base;
    // Integer division truncates towards zero, so a negative product is rounded by its magnitude:
    // -18 / 4 becomes -(20 / 4) = -5.
    const long long q = p >= 0 ? (p + divisor / 2) / divisor : -((-p + divisor / 2) / divisor);
    return static_cast<int>(q);
}

}  // namespace

int dialog_x_to_pixels(int units, const BaseUnits& base) { return scale(units, base.x, 4); }
int dialog_y_to_pixels(int units, const BaseUnits& base) { return scale(units, base.y, 8); }

}  // namespace platform::user
