// Painting of BvlStatic: bevels whose width is the caption's number or the control
// id, etched lines chosen by the id, bitmaps, and labels on the button face whose
// caption may name their font.
#include "static_paint.h"

#include <string>

#include "bevelctl_state.h"
#include "border3d.h"
#include "caption_number.h"
#include "font_prefix.h"

namespace bevelctl {

namespace {

// Draws one static control per call into the device context the window procedure got from
// BeginPaint. static_kind() turns the style bits into a kind, the window procedure picks the
// painter for it, and the painter reads the caption, id, style and client area afresh from the
// window. No painter keeps state between calls, so a changed caption or id shows at the next
// paint. Pens, fonts and memory contexts made here are put out of use and released before the
// painter returns.
constexpr int caption_limit = 128;  // 127 characters and the terminator
constexpr int status_margin = 10;

// The buffer starts zeroed, so a control without a caption gives an empty string; a longer caption
// is cut to 127 characters.
std::string caption_of(HWND hWnd)
{
    char caption[caption_limit] = {};
    GetWindowText(hWnd, caption, sizeof caption);
    return caption;
}

RECT client_of(HWND hWnd)
{
    RECT client;
    GetClientRect(hWnd, &client);
    return client;
}

void fill_face(HDC hdc, const RECT& r) { FillRect(hdc, &r, GetSysColorBrush(COLOR_BTNFACE)); }

// The cast brings back the sign: an id word of 0xFFFF reads as -1, which paint_line tells apart
// from 1.
int16_t id_of(HWND hWnd) { return static_cast<int16_t>(GetWindowWord(hWnd, GWW_ID)); }

// Takes a system colour index, not an RGB value. LineTo leaves out its end point, so passing the
// right or bottom edge of the client area draws up to the last pixel inside it.
void line(HDC hdc, int colour, int x0, int y0, int x1, int y1)
{
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(colour));
    HGDIOBJ previous = SelectObject(hdc, pen);
    MoveTo(hdc, x0, y0);
    LineTo(hdc, x1, y1);
    // A pen must not be deleted while it is selected, so the old one goes back first.
    SelectObject(hdc, previous);
    DeleteObject(pen);
}

// The font a label's prefix asks for, alive for one paint.
class PrefixFont {
public:
    explicit PrefixFont(const FontPrefix& prefix)
    {
        if (!prefix.wants_font) return;
        // A negative height asks for the character height rather than the cell height, which would
        // include the internal leading.
        font_ = CreateFont(-prefix.size, 0, 0, 0, prefix.weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEVICE_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                           prefix.face.c_str());
    }
    ~PrefixFont()
    {
        if (font_) DeleteObject(font_);
    }
    // A copy would delete the same font twice.
    PrefixFont(const PrefixFont&) = delete;
    PrefixFont& operator=(const PrefixFont&) = delete;

    HFONT handle() const { return font_; }

private:
    HFONT font_ = 0;
};

}  // namespace

// The modifier bits are compared as one value, not bit by bit. The status line's 0x600 contains
// the bits of both panel and frame but equals neither, so it falls through to the second switch
// and becomes a label if its low bits say so.
StaticKind static_kind(DWORD style)
{
    switch (style & label_modifiers) {
    case panel_style: return StaticKind::panel;
    case frame_style: return StaticKind::frame;
    case bitmap_style: return StaticKind::bitmap;
    default: break;
    }
    switch (style & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT: return StaticKind::label;
    case 4: return StaticKind::id_frame;
    case 5: return StaticKind::horizontal_line;
    case 6: return StaticKind::vertical_line;
    default: return StaticKind::platform;
    }
}

void paint_panel(HWND hWnd, HDC hdc)
{
    const RECT client = client_of(hWnd);
    const std::string caption = caption_of(hWnd);
    fill_face(hdc, client);
    border3D(hdc, client, caption_number(caption.c_str()));
}

// Unlike a panel, a frame fills nothing, so this painter leaves what is already inside the border.
void paint_frame(HWND hWnd, HDC hdc) { border3D(hdc, client_of(hWnd), caption_number(caption_of(hWnd).c_str())); }

void paint_bitmap(HWND hWnd, HDC hdc)
{
    const HBITMAP bitmap = GetWindowWord(hWnd, static_bitmap_word());
    BITMAP info{};
    if (!bitmap || !GetObject(bitmap, sizeof info, &info)) return;
    const RECT client = client_of(hWnd);
    int x = 0, y = 0;
    // Only SS_CENTER centres the picture; otherwise it sits at the top left. In a client area 100
    // wide, a 32-pixel bitmap starts at 50 - 16 = 34. A bitmap larger than the control gets a
    // negative start and loses both edges.
    if ((GetWindowLong(hWnd, GWL_STYLE) & SS_TYPEMASK) == SS_CENTER) {
        x = client.right / 2 - info.bmWidth / 2;
        y = client.bottom / 2 - info.bmHeight / 2;
    }
    HDC memory = CreateCompatibleDC(hdc);
    if (!memory) return;
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(hdc, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
    // Deselects the bitmap before the memory context goes. The bitmap itself belongs to the
    // control's window word and is deleted on WM_DESTROY, not here.
    SelectObject(memory, previous);
    DeleteDC(memory);
}

void paint_label(HWND hWnd, HDC hdc)
{
    const DWORD style = static_cast<DWORD>(GetWindowLong(hWnd, GWL_STYLE));
    const bool status_line = (style & label_modifiers) == status_line_modifier;
    const RECT client = client_of(hWnd);
    const FontPrefix prefix = read_font_prefix(caption_of(hWnd));
    // Has to outlive the drawing below: its destructor deletes the font, which must be out of the
    // device context by then.
    const PrefixFont made(prefix);

    HFONT font = made.handle();
    if (!font) font = static_cast<HFONT>(SendMessage(hWnd, WM_GETFONT, 0, 0));
    const HGDIOBJ previous_font = font ? SelectObject(hdc, font) : 0;
    // The text follows the font that was really made. If CreateFont fails, the label shows the
    // text meant for the case without a font.
    const std::string& text = made.handle() ? prefix.shown_with_font : prefix.shown_without_font;

    fill_face(hdc, client);
    if (status_line) {
        const RECT inset = {static_cast<int16_t>(client.left + 5), static_cast<int16_t>(client.top + 2),
                            static_cast<int16_t>(client.right - 5), static_cast<int16_t>(client.bottom - 4)};
        border3D(hdc, inset, 1);
    }
    SetBkColor(hdc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(hdc, GetSysColor(IsWindowEnabled(hWnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    // Measured after the font is selected, since the height decides the vertical position.
    TEXTMETRIC metrics{};
    GetTextMetrics(hdc, &metrics);
    // Saved after the font and colours are set, so RestoreDC undoes just the clipping and the
    // alignment; the font is put back separately at the end.
    const int save = SaveDC(hdc);
    if (!(style & unclipped_modifier)) IntersectClipRect(hdc, client.left, client.top, client.right, client.bottom);

    // Centres the line vertically: a client height of 20 and a text height of 13 give (20 - 13 -
    // 1) / 2 = 3.
    const int y = (client.bottom - metrics.tmHeight - 1) / 2;
    int x = 0;
    UINT align = TA_LEFT;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        x = client.right / 2;
        align = TA_CENTER;
        break;
    case SS_RIGHT:
        x = status_line ? client.right - status_margin : client.right;
        align = TA_RIGHT;
        break;
    default: x = status_line ? status_margin : 0; break;
    }
    SetTextAlign(hdc, align | TA_TOP);
    TextOut(hdc, x, y, text.c_str(), static_cast<int>(text.size()));
    RestoreDC(hdc, save);
    if (previous_font) SelectObject(hdc, previous_font);
}

void paint_id_frame(HWND hWnd, HDC hdc)
{
    const RECT client = client_of(hWnd);
    fill_face(hdc, client);
    border3D(hdc, client, id_of(hWnd));
}

// An id of 0 or +-1 etches a groove (or a ridge for negative ids); larger ids leave
// a single highlight line.
void paint_line(HWND hWnd, HDC hdc, bool horizontal)
{
    const RECT r = client_of(hWnd);
    const int id = id_of(hWnd);
    // Swaps the two lines for negative ids. With id 1 the shadow is at offset 0 and the highlight
    // at 1; with id -1 the highlight comes first. With id 5 the first line has the face colour and
    // blends in.
    const int k = id < 0 ? 1 : 0;
    const int first = (id > -2 && id < 2) ? COLOR_BTNSHADOW : COLOR_BTNFACE;
    if (horizontal) {
        line(hdc, first, r.left, r.top + k, r.right, r.top + k);
        line(hdc, COLOR_BTNHIGHLIGHT, r.left, r.top + 1 - k, r.right, r.top + 1 - k);
    } else {
        line(hdc, first, r.left + k, r.top, r.left + k, r.bottom);
        line(hdc, COLOR_BTNHIGHLIGHT, r.left + 1 - k, r.top, r.left + 1 - k, r.bottom);
    }
}

}  // namespace bevelctl
