// Pixels of push buttons, check boxes, radio buttons and group boxes.
#include "controls/button_look.h"

#include "controls/control_common.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/user.h"

namespace platform::controls {

namespace {

// Paints a button onto a device context and keeps no state between calls. paint_button picks a
// painter by look.kind: check boxes and radio buttons share one, group boxes have their own, and
// other kinds are drawn as push buttons. Painters work from back to front, so the order of their
// steps decides what stays visible. Glyphs are character pictures turned into pixels with system
// colours read at paint time. text_bounds predicts where draw_text_line will put a label, which
// places the focus rectangle and the gap for a group caption.
constexpr int glyph_size = 13;
constexpr int glyph_gap = 4;

// Small pictures of the glyphs, one character a pixel: S shadow, H highlight,
// K frame black, F face, W well (white, face while pushed or disabled), D mark.
constexpr const char* radio_rows[12] = {
    "....SSSS....", "..SSKKKKSS..", ".SKKWWWWKKH.", ".SKWWWWWWFH.",
    "SKWWWWWWWWFH", "SKWWWWWWWWFH", "SKWWWWWWWWFH", "SKWWWWWWWWFH",
    ".SKWWWWWWFH.", ".SFFWWWWFFH.", "..HHFFFFHH..", "....HHHH....",
};
constexpr const char* radio_dot[4] = {".DD.", "DDDD", "DDDD", ".DD."};
constexpr const char* check_mark[7] = {
    "......D", ".....DD", "D...DDD", "DD.DDD.", "DDDDD..", ".DDD...", "..D....",
};

// Each row is read up to its terminating NUL, so the picture's width comes from the strings and
// only the row count is passed. For example, the first radio row drawn at x = 10 sets pixels 14 to
// 17 in the shadow colour.
void put_picture(HDC dc, int x, int y, const char* const* rows, int count, COLORREF well, COLORREF mark)
{
    for (int r = 0; r < count; ++r) {
        for (int c = 0; rows[r][c]; ++c) {
            COLORREF colour;
            switch (rows[r][c]) {
            case 'S': colour = GetSysColor(COLOR_BTNSHADOW); break;
            case 'H': colour = GetSysColor(COLOR_BTNHIGHLIGHT); break;
            case 'K': colour = GetSysColor(COLOR_WINDOWFRAME); break;
            case 'F': colour = GetSysColor(COLOR_BTNFACE); break;
            case 'W': colour = well; break;
            case 'D': colour = mark; break;
            // Here `continue` moves on to the next column, so a dot sets no pixel and what was
            // painted before shows through.
            default: continue;
            }
            SetPixel(dc, x + c, y + r, colour);
        }
    }
}

void draw_text_line(HDC dc, const char* text, RECT r, UINT format, bool enabled)
{
    if (!text || !*text) return;
    // Enabled text keeps the colour already selected in the DC; only disabled text replaces it.
    // Either way `old` holds the caller's colour, so the restore at the end fits both cases.
    const COLORREF old = enabled ? GetTextColor(dc) : SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, text, -1, &r, format);
    SetTextColor(dc, old);
}

// DT_CALCRECT only measures and draws nothing, so the position has to be worked out here. With an
// area from 0 to 100 and text 40 wide, DT_CENTER gives left = 30 and DT_RIGHT gives left = 60.
RECT text_bounds(HDC dc, const char* text, const RECT& area, UINT format)
{
    RECT r = area;
    DrawText(dc, text, -1, &r, format | DT_CALCRECT);
    // Place the measured box as the drawing will: centred vertically, aligned as asked.
    const int w = r.right - r.left, h = r.bottom - r.top;
    RECT out;
    int left = area.left;
    // DT_LEFT is zero and cannot be tested as a bit; left alignment is what remains when neither
    // other flag is set.
    if (format & DT_CENTER) left = area.left + (area.right - area.left - w) / 2;
    else if (format & DT_RIGHT) left = area.right - w;
    const int top = area.top + (area.bottom - area.top - h) / 2;
    SetRect(&out, left, top, left + w, top + h);
    return out;
}

void paint_push(HDC dc, const RECT& client, const char* text, const ButtonLook& look, HBRUSH background)
{
    FillRect(dc, &client, background);
    const bool pushed = (look.state & BST_PUSHED) != 0;
    const bool is_default = look.kind == BS_DEFPUSHBUTTON;
    RECT r = client;
    HBRUSH black = GetSysColorBrush(COLOR_WINDOWFRAME);
    // The black frame with its corner pixels left out, so the button looks rounded.
    RECT e;
    // The four strips each stop one pixel short of the corners, where the background filled above
    // stays visible.
    SetRect(&e, r.left + 1, r.top, r.right - 1, r.top + 1);
    FillRect(dc, &e, black);
    SetRect(&e, r.left + 1, r.bottom - 1, r.right - 1, r.bottom);
    FillRect(dc, &e, black);
    SetRect(&e, r.left, r.top + 1, r.left + 1, r.bottom - 1);
    FillRect(dc, &e, black);
    SetRect(&e, r.right - 1, r.top + 1, r.right, r.bottom - 1);
    FillRect(dc, &e, black);
    InflateRect(&r, -1, -1);
    // The second black line takes a pixel from all that follows: a client 75 wide leaves r
    // spanning 1 to 74 for a plain button and 2 to 73 for a default one.
    if (is_default) {
        FrameRect(dc, &r, black);
        InflateRect(&r, -1, -1);
    }
    if (pushed) {
        draw_edges(dc, r, COLOR_BTNSHADOW, COLOR_BTNFACE);
        RECT face = r;
        InflateRect(&face, -1, -1);
        fill_with_colour(dc, face, COLOR_BTNFACE);
    } else {
        draw_edges(dc, r, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
        RECT inner = r;
        InflateRect(&inner, -1, -1);
        // A second shadow line runs along the bottom and right, one pixel inside the rectangle
        // given to draw_edges. The face below is cut by one pixel on those sides so that it does
        // not paint over it.
        RECT shade;
        SetRect(&shade, inner.left, inner.bottom - 1, inner.right, inner.bottom);
        fill_with_colour(dc, shade, COLOR_BTNSHADOW);
        SetRect(&shade, inner.right - 1, inner.top, inner.right, inner.bottom);
        fill_with_colour(dc, shade, COLOR_BTNSHADOW);
        RECT face = inner;
        face.right -= 1;
        face.bottom -= 1;
        fill_with_colour(dc, face, COLOR_BTNFACE);
    }
    RECT label = r;
    if (pushed) OffsetRect(&label, 1, 1);
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    draw_text_line(dc, text, label, format, look.enabled);
    if (look.focused) {
        RECT f = r;
        InflateRect(&f, -3, -3);
        if (pushed) OffsetRect(&f, 1, 1);
        // Shrinking by three pixels a side leaves nothing of a very small button: a width of 6
        // becomes 0, and no focus rectangle is drawn.
        if (f.right > f.left && f.bottom > f.top) DrawFocusRect(dc, &f);
    }
}

void paint_check_or_radio(HDC dc, const RECT& client, const char* text, const ButtonLook& look, HBRUSH background)
{
    FillRect(dc, &client, background);
    const bool radio = look.kind == BS_RADIOBUTTON || look.kind == BS_AUTORADIOBUTTON;
    const int size = radio ? 12 : glyph_size;
    const int gx = look.left_text ? client.right - size : client.left;
    // The odd pixel goes below the glyph: a height of 20 and a size of 13 give an offset of 7 / 2
    // = 3.
    const int gy = client.top + (client.bottom - client.top - size) / 2;
    const bool pushed = (look.state & BST_PUSHED) != 0;
    // The low two bits hold the check state: 0 clear, 1 checked, 2 indeterminate. A radio button
    // shows its dot for any value but 0.
    const int check = look.state & 3;
    const COLORREF well = (pushed || !look.enabled) ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW);
    const COLORREF mark = look.enabled ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT);
    if (radio) {
        put_picture(dc, gx, gy, radio_rows, 12, well, mark);
        if (check) put_picture(dc, gx + 4, gy + 4, radio_dot, 4, well, mark);
    } else {
        RECT box;
        SetRect(&box, gx, gy, gx + size, gy + size);
        draw_sunken_well(dc, box);
        // The 13-pixel box less two pixels a side leaves 9, and the 7-pixel mark placed one pixel
        // in is centred there.
        RECT inside = box;
        InflateRect(&inside, -2, -2);
        // This brush is created here and must be deleted here, or each repaint would leak a GDI
        // object. Brushes from GetSysColorBrush belong to the system and are not deleted.
        HBRUSH well_brush = CreateSolidBrush(well);
        FillRect(dc, &inside, well_brush);
        DeleteObject(well_brush);
        if (check) {
            const COLORREF m = check == BST_INDETERMINATE ? GetSysColor(COLOR_BTNSHADOW) : mark;
            put_picture(dc, inside.left + 1, inside.top + 1, check_mark, 7, well, m);
        }
    }
    RECT label = client;
    if (look.left_text) label.right = gx - glyph_gap;
    else label.left = gx + size + glyph_gap;
    const UINT format = DT_VCENTER | DT_SINGLELINE | (look.left_text ? DT_RIGHT : DT_LEFT);
    draw_text_line(dc, text, label, format, look.enabled);
    if (look.focused && text && *text) {
        RECT f = text_bounds(dc, text, label, format);
        InflateRect(&f, 1, 1);
        // The rectangle was grown by a pixel around the text, so it is cut back to the client
        // area.
        IntersectRect(&f, &f, &client);
        DrawFocusRect(dc, &f);
    }
}

void paint_group(HDC dc, const RECT& client, const char* text, const ButtonLook& look, HBRUSH background)
{
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    // The frame starts half a text line down, so its top edge runs through the middle of the
    // caption. With a text height of 16 it starts at 8.
    const int half = tm.tmHeight / 2;
    // Etched frame: a shadow rectangle with a highlight one a pixel below and right.
    RECT frame = client;
    frame.top += half;
    RECT outer = frame;
    outer.right -= 1;
    outer.bottom -= 1;
    FrameRect(dc, &outer, GetSysColorBrush(COLOR_BTNSHADOW));
    RECT hl = frame;
    hl.left += 1;
    hl.top += 1;
    RECT e;
    // The inner highlight stops before the right-hand shadow column: with a right edge of 100 the
    // shadow is at column 98 and this line ends at 97.
    SetRect(&e, hl.left, hl.top, hl.right - 2, hl.top + 1);
    fill_with_colour(dc, e, COLOR_BTNHIGHLIGHT);
    SetRect(&e, hl.left, hl.top, hl.left + 1, hl.bottom - 2);
    fill_with_colour(dc, e, COLOR_BTNHIGHLIGHT);
    SetRect(&e, client.left, client.bottom - 1, client.right, client.bottom);
    fill_with_colour(dc, e, COLOR_BTNHIGHLIGHT);
    SetRect(&e, client.right - 1, frame.top, client.right, client.bottom);
    fill_with_colour(dc, e, COLOR_BTNHIGHLIGHT);
    if (!text || !*text) return;
    RECT label;
    SetRect(&label, client.left + 8, client.top, client.right - 8, client.top + tm.tmHeight);
    const UINT format = DT_SINGLELINE | DT_TOP | (look.left_text ? DT_RIGHT : DT_LEFT);
    RECT gap = text_bounds(dc, text, label, format);
    gap.top = client.top;
    gap.bottom = client.top + tm.tmHeight;
    InflateRect(&gap, 2, 0);
    // Erasing has to come after the frame and before the caption: it breaks the top line around
    // the text, with two spare pixels on either side.
    FillRect(dc, &gap, background);
    draw_text_line(dc, text, label, format, look.enabled);
}

}  // namespace

void paint_button(HDC dc, const RECT& client, const char* text, const ButtonLook& look, HBRUSH background)
{
    switch (look.kind) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_AUTORADIOBUTTON: paint_check_or_radio(dc, client, text, look, background); break;
    case BS_GROUPBOX: paint_group(dc, client, text, look, background); break;
    default: paint_push(dc, client, text, look, background); break;
    }
}

}  // namespace platform::controls
