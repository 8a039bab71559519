// A small program for the bevel controls: it opens the library by its file name, runs
// one of the test dialogs (templates in bevel_fixture.cpp) and records every command
// its dialog procedure is sent or posted.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/test_driver.h"
#include "platform/test_pixels.h"
#include "platform/test_steps.h"
#include "platform/windows.h"

namespace bevel_tests {

// Controls of the button dialog (template 100).
enum : int {
    title_label = 601,    // "[Times,24,200]2D Fast Fourier Transform", centred
    short_prefix = 602,   // "[Arial,12]Text"
    outside_check = 301,  // auto check box, text on the left
    plain_check = 302,    // check box that only the program sets
    far_radio = 406,      // auto radio button before the group box
    radio_group = 401,    // group box "2Radios"
    radio_a = 402,
    radio_b = 403,
    radio_c = 404,
    radio_fence = 501,    // a label between radio_c and radio_after
    radio_after = 405,
    sunken_panel = 603,   // caption "1"
    raised_panel = 604,   // caption "-1"
    status_right = 605,   // style 0x600 | SS_RIGHT
    status_left = 606,    // style 0x600 | SS_LEFT
    repeat_button = -2,   // negative id: one face, commands while held; caption "CO"
    centred_button = -3,  // caption "C"
    corner_button = -4,   // no caption
    program_button = 20,  // faces from the program, 20 x 4 pixels
};

// Controls of the static dialog (template 200): lines by id, frames and a bitmap.
enum : int {
    line_groove = 1,
    line_single = 2,
    line_ridge = -1,
    line_zero = 0,
    line_wide = 7,
    vertical_groove = 11,  // vertical lines take ids of their own below
    frame_three = 701,
    toolbar_strip = -5,    // id frame: a raised strip five pixels deep
    bitmap_centred = 702,
    bitmap_missing = 703,
};

struct Command {
    WPARAM id = 0;
    LPARAM lParam = 0;
};

struct Record {
    std::vector<Command> commands;
    int count(WPARAM id, LPARAM lParam) const;
    int count_id(int id) const;
};
Record& record();

const ResourceTable* program_resources();

// What the program saw of the library after it freed it (read once the program ended).
struct AfterFree {
    int glyphs_while_loaded = -1;
    int glyphs_after_second_load = -1;
    HINSTANCE first = 0, second = 0;
    int glyphs_after_free = -1;
    bool classes_after_free = true;
    bool reload_works = false;
};
AfterFree& after_free();

// Bitmaps alive in the platform of a given size, found by walking every handle.
int live_bitmaps(int width, int height);

uint32_t screen_colour(COLORREF colour);  // 0x00RRGGBB as the driver reports pixels
uint32_t system_colour(int index);

class BevelTest : public ::testing::Test {
protected:
    BevelTest();
    explicit BevelTest(int depth);  // 24 or 8 bits per screen pixel
    void open(int template_id);
    HWND item(int id);
    POINT at(HWND control, int x, int y) { return driver.screen_point(control, x, y); }
    POINT centre_of(HWND control) { return platform::testing::centre_of(driver, control); }
    uint32_t pixel(HWND control, int x, int y) { return driver.client_pixel(control, x, y); }
    SIZE size_of(HWND control) { return platform::testing::size_of(driver, control); }
    // Whether the control shows exactly this picture with its top left at (x, y).
    ::testing::AssertionResult shows(HWND control, const BitmapResource* picture, int x = 0, int y = 0);
    // The control's client area as pixels, row by row.
    std::vector<uint32_t> pixels_of(HWND control);
    // The same area drawn from scratch: face colour, then text in a font at a point.
    std::vector<uint32_t> reference_text(HWND control, HFONT font, const std::string& text, UINT align, int x, int y);
    // Height of a font as GetTextMetrics reports it (the control's own font for 0).
    int font_height(HWND control, HFONT font);
    UINT checked(HWND control);
    // Puts a marker pixel on the screen inside a control, to see whether it is redrawn.
    void mark(HWND control, int x, int y);
    static constexpr uint32_t marker = 0x00FF00FF;

    platform::testing::Driver driver;
    HWND dialog = 0;
};

// A picture of the loaded library (a glyph by name, a face by number), or null.
const BitmapResource* library_picture(LPCSTR name);
// A picture of the test program.
const BitmapResource* program_picture(int number);

}  // namespace bevel_tests
