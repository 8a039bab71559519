// Drawing a bar: the grey face, the sunken panel with the separator above it,
// and the text in the font its prefix asks for, clipped to the panel. The
// progress strip is not drawn here: a text change clears it.
#include <cstdio>
#include <cstring>

#include "statusbar.h"

namespace planespec {

// Paints one bar from its record within a single BeginPaint/EndPaint pair. paint_statusbar copies
// the text, has parse_caption_font split off a font request, fills the face, lets DrawBevel add
// the frame and separator, and draws the text last. DrawBevel puts the caller's pen back before
// deleting its own two, and at depth 0 it returns before drawing even the separator.
void DrawBevel(HDC hdc, const RECT& r, int depth)
{
    if (depth == 0) return;
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    HPEN first = CreatePen(PS_SOLID, 1, depth > 0 ? shadow : highlight);
    HPEN second = CreatePen(PS_SOLID, 1, depth > 0 ? highlight : shadow);
    const int n = depth > 0 ? depth : -depth;

    HGDIOBJ previous = SelectObject(hdc, first);
    for (int i = 0; i < n; ++i) {
        SelectObject(hdc, first);
        MoveTo(hdc, r.left + i, r.bottom - i - 2);
        LineTo(hdc, r.left + i, r.top + i);
        LineTo(hdc, r.right - i - 1, r.top + i);
        SelectObject(hdc, second);
        MoveTo(hdc, r.left + i + 1, r.bottom - i - 1);
        LineTo(hdc, r.right - i - 1, r.bottom - i - 1);
        LineTo(hdc, r.right - i - 1, r.top + i);
    }
    SelectObject(hdc, GetStockObject(WHITE_PEN));
    MoveTo(hdc, 0, 1);
    // LineTo leaves out its end point. For a bar 200 wide the frame's right is 195, so the line
    // covers columns 0 to 200 and reaches the edge.
    LineTo(hdc, r.right + 6, 1);
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    MoveTo(hdc, 0, 0);
    LineTo(hdc, r.right + 6, 0);

    SelectObject(hdc, previous);
    DeleteObject(first);
    DeleteObject(second);
}

void paint_statusbar(HWND hwnd, swindowextra& record)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);

    char buffer[256];
    // The parser writes terminators into its buffer, so it works on a copy and the record's text
    // stays whole. Text beyond 255 characters is cut off.
    std::snprintf(buffer, sizeof buffer, "%s", record.text ? record.text : "");

    const caption_font_spec spec = parse_caption_font(buffer);
    HFONT font = 0;
    HGDIOBJ previous_font = 0;
    const char* shown = buffer;
    if (spec.has_font) {
        font = CreateFont(-spec.size, 0, 0, 0, spec.weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEVICE_PRECIS,
                          CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, spec.face);
        if (font) {
            previous_font = SelectObject(hdc, font);
            shown = spec.text;
        }
    }

    RECT client{};
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const RECT frame = status_panel_frame(client.right, client.bottom);
    DrawBevel(hdc, frame, 1);

    SetBkColor(hdc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    TEXTMETRIC metrics{};
    // Read only after the font is selected, since tmHeight must belong to the font that draws the
    // text.
    GetTextMetrics(hdc, &metrics);

    const RECT clip = status_text_clip(client.right, client.bottom);
    // Set after the fill and the bevel, which have to reach outside this rectangle.
    IntersectClipRect(hdc, clip.left, clip.top, clip.right, clip.bottom);

    int x = 8;
    UINT align = TA_LEFT | TA_TOP;
    if (record.align == 1) {
        x = frame.left + (frame.right - frame.left) / 2;
        align = TA_CENTER | TA_TOP;
    } else if (record.align == 2) {
        x = frame.right - 8;
        align = TA_RIGHT | TA_TOP;
    }
    // For a client height of 30 the frame runs from 5 to 27; a font 16 high gives y = 5 + (22 -
    // 16) / 2 = 8.
    const int y = frame.top + ((frame.bottom - frame.top) - metrics.tmHeight) / 2;
    const UINT old_align = SetTextAlign(hdc, align);
    TextOut(hdc, x, y, shown, static_cast<int>(std::strlen(shown)));
    SetTextAlign(hdc, old_align);

    if (previous_font) SelectObject(hdc, previous_font);
    if (font) DeleteObject(font);
    EndPaint(hwnd, &ps);
}

}  // namespace planespec
