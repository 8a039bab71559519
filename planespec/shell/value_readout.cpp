// The values under the cursor in the status bar: an image's pixel, or a
// spectrum's element counted from the zero frequency with its magnitude and
// phase. The readout only takes an empty status bar or its own last text: a
// long operation's text or a filter's hint is never replaced.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "fourier_tools.h"
#include "zoom.h"

namespace planespec {

namespace {

constexpr const char* READOUT_FONT = "[Arial,12,100]";

char last_readout[TEXT_BUFFER_SIZE] = {};

bool status_bar_free()
{
    char current[TEXT_BUFFER_SIZE] = {};
    GetWindowText(program.statusbar, current, sizeof current);
    return current[0] == '\0' || (last_readout[0] != '\0' && std::strcmp(current, last_readout) == 0);
}

void show(const char* text)
{
    if (std::strcmp(text, last_readout) == 0) return;
    std::snprintf(last_readout, sizeof last_readout, "%s", text);
    SetWindowText(program.statusbar, text);
}

void describe_pixel(const imaging::picture8& picture, int32_t x, int32_t y, char* text, int size)
{
    const uint8_t level = picture.rows[y][x];
    const bool has_entry = picture.palette && (picture.ncolors == 0 || level < picture.ncolors);
    const uint8_t grey[3] = {level, level, level};
    const uint8_t* rgb = has_entry ? picture.palette + 3 * level : grey;
    if (rgb[0] == rgb[1] && rgb[1] == rgb[2])
        std::snprintf(text, static_cast<std::size_t>(size), "%s x %d  y %d  grey %d", READOUT_FONT, static_cast<int>(x),
                      static_cast<int>(y), static_cast<int>(rgb[0]));
    else
        std::snprintf(text, static_cast<std::size_t>(size), "%s x %d  y %d  red %d  green %d  blue %d", READOUT_FONT,
                      static_cast<int>(x), static_cast<int>(y), static_cast<int>(rgb[0]), static_cast<int>(rgb[1]),
                      static_cast<int>(rgb[2]));
}

void describe_element(const frequency::fftdata2D& data, int32_t x, int32_t y, char* text, int size)
{
    const frequency::fftelement e = data.rows[y][x];
    const double re = e.re, im = e.im;
    const double magnitude = std::sqrt(re * re + im * im);
    const double degrees = std::atan2(im, re) * 57.2957795130823;
    // The degree sign in the program's character set.
    std::snprintf(text, static_cast<std::size_t>(size), "%s u %d  v %d  |F| %.1f  phase %.1f\xB0", READOUT_FONT,
                  static_cast<int>(x - (data.width / 2 - 1)), static_cast<int>(y - (data.height / 2 - 1)), magnitude,
                  degrees);
}

}  // namespace

void reset_value_readout() { last_readout[0] = '\0'; }

void show_value_under_cursor(HWND window, int16_t client_x, int16_t client_y)
{
    const windowextra* record = record_of(window);
    if (!record || !program.statusbar || IsIconic(window) || !status_bar_free()) return;
    const int32_t x = painted_element(client_x, record->scrollx, record->zoom);
    const int32_t y = painted_element(client_y, record->scrolly, record->zoom);
    char text[TEXT_BUFFER_SIZE] = {};
    if (record->freqdata && record->freqdata->rows) {
        const frequency::fftdata2D& data = *record->freqdata;
        if (client_x >= 0 && client_y >= 0 && x < data.width && y < data.height)
            describe_element(data, x, y, text, sizeof text);
    } else if (record->image && record->image->rows) {
        const imaging::picture8& picture = *record->image;
        if (client_x >= 0 && client_y >= 0 && x < picture.width && y < picture.height)
            describe_pixel(picture, x, y, text, sizeof text);
    }
    // Off the picture the readout goes; a text of someone else's stays.
    if (text[0] != '\0' || last_readout[0] != '\0') show(text);
}

}  // namespace planespec
