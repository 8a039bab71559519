// Drawing pieces for the classic frame look.
#include "user/frame_draw.h"

#include <algorithm>

#include "platform/gdi.h"
#include "platform/user.h"

namespace platform::user {

namespace {

// Draws the parts of a classic window frame on a DC that the caller supplies. Lines are fills one
// pixel thick, so button faces and arrows all come down to fill and share its skipping of empty
// rectangles. Coordinates are int until this conversion narrows them to 16 bits just before the
// GDI call, so they must fit that range. Right and bottom edges are exclusive throughout.
RECT to_rect(const Rect& r)
{
    return RECT{static_cast<int16_t>(r.left), static_cast<int16_t>(r.top), static_cast<int16_t>(r.right),
                static_cast<int16_t>(r.bottom)};
}

}  // namespace

void fill(HDC dc, const Rect& r, int sys_colour)
{
    if (r.empty()) return;
    RECT rc = to_rect(r);
    FillRect(dc, &rc, GetSysColorBrush(sys_colour));
}

void fill_rgb(HDC dc, const Rect& r, COLORREF colour)
{
    if (r.empty()) return;
    RECT rc = to_rect(r);
    // This brush belongs to the call and is deleted after use, unlike the system colour brushes in
    // fill and frame, which must not be deleted.
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
}

void frame(HDC dc, const Rect& r, int sys_colour)
{
    if (r.empty()) return;
    RECT rc = to_rect(r);
    FrameRect(dc, &rc, GetSysColorBrush(sys_colour));
}

void hline(HDC dc, int x0, int x1, int y, int sys_colour)
{
    fill(dc, Rect{x0, y, x1, y + 1}, sys_colour);
}

void vline(HDC dc, int x, int y0, int y1, int sys_colour)
{
    fill(dc, Rect{x, y0, x + 1, y1}, sys_colour);
}

void button_face(HDC dc, const Rect& r, bool pressed)
{
    if (r.empty()) return;
    fill(dc, r, COLOR_BTNFACE);
    const int w = r.right - r.left, h = r.bottom - r.top;
    // Pressed, the face has a shadow along the top and left only, and no highlight.
    if (pressed) {
        hline(dc, r.left, r.right, r.top, COLOR_BTNSHADOW);
        vline(dc, r.left, r.top, r.bottom, COLOR_BTNSHADOW);
        return;
    }
    // Both sides must reach 12 for a double edge; a 12 by 11 button gets a single one.
    const int depth = (w >= 12 && h >= 12) ? 2 : 1;
    for (int i = 0; i < depth; ++i) {
        // Highlights stop one pixel short so that the shadow owns the top-right and bottom-left
        // corners. For a face from 0 to 20, ring 0 lights x 0 to 18 and shades column 19; ring 1
        // lights up to 17 and shades column 18.
        hline(dc, r.left, r.right - 1 - i, r.top + i, COLOR_BTNHIGHLIGHT);
        vline(dc, r.left + i, r.top, r.bottom - 1 - i, COLOR_BTNHIGHLIGHT);
        hline(dc, r.left + i, r.right, r.bottom - 1 - i, COLOR_BTNSHADOW);
        vline(dc, r.right - 1 - i, r.top + i, r.bottom, COLOR_BTNSHADOW);
    }
}

void arrow(HDC dc, const Rect& r, Direction d, int size, int sys_colour, int shift)
{
    if (r.empty() || size <= 0) return;
    // An even width has no middle pixel, so the left of the two is taken: 0 to 10 gives 5 - 1 = 4,
    // while 0 to 11 gives 5. `shift` moves the arrow equally on both axes.
    const int cx = (r.left + r.right) / 2 + shift - ((r.right - r.left) % 2 == 0 ? 1 : 0);
    const int cy = (r.top + r.bottom) / 2 + shift - ((r.bottom - r.top) % 2 == 0 ? 1 : 0);
    // Row i of the triangle, counted from the tip, is 2i + 1 pixels wide.
    for (int i = 0; i < size; ++i) {
        // Centres the rows on the middle: size 4 gives offsets -2 to 1. Down and right subtract
        // the offset, which puts the tip on the opposite side.
        const int offset = i - size / 2;
        switch (d) {
        case Direction::up: hline(dc, cx - i, cx + i + 1, cy + offset, sys_colour); break;
        case Direction::down: hline(dc, cx - i, cx + i + 1, cy - offset, sys_colour); break;
        case Direction::left: vline(dc, cx + offset, cy - i, cy + i + 1, sys_colour); break;
        case Direction::right: vline(dc, cx - offset, cy - i, cy + i + 1, sys_colour); break;
        }
    }
}

int text_width(HDC dc, const char* text, int length)
{
    if (length <= 0) return 0;
    SIZE s{};
    GetTextExtentPoint(dc, text, length, &s);
    return s.cx;
}

int font_height(HDC dc)
{
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    return tm.tmHeight;
}

int label(HDC dc, int x, int y, const user::ItemText& text, COLORREF colour)
{
    const int n = static_cast<int>(text.label.size());
    // The background mode and text colour are not restored, so the DC keeps them after the call.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    TextOut(dc, x, y, text.label.c_str(), n);
    // An index outside the text, such as a negative one, draws no underline.
    if (text.underline >= 0 && text.underline < n) {
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        const int ux = x + text_width(dc, text.label.c_str(), text.underline);
        const int uw = text_width(dc, text.label.c_str() + text.underline, 1);
        // With y as the top of the text, one row below the baseline stays free: ascent 12 at y 0
        // puts the line on row 13. It is at least one pixel wide even if the character measures 0.
        fill_rgb(dc, Rect{ux, y + tm.tmAscent + 1, ux + std::max(uw, 1), y + tm.tmAscent + 2}, colour);
    }
    return text_width(dc, text.label.c_str(), n);
}

}  // namespace platform::user
