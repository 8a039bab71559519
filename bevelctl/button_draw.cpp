// How BvlButton looks. A push button is nothing but its face bitmap, which carries
// its own rim; check boxes and radio buttons are a 16 x 16 glyph beside their text;
// a group box is a sunken frame under its caption.
#include "button_draw.h"

#include <string>

#include "bevelctl_state.h"
#include "border3d.h"
#include "button_kind.h"

namespace bevelctl {

namespace {

constexpr int caption_limit = 128;  // 127 characters and the terminator
constexpr int glyph_size = 16;

// The face a push button shows for an index, or 0.
HBITMAP push_face(int index, HWND hWnd)
{
    if (control_id(hWnd) < 0) return index == face_current ? GetWindowWord(hWnd, normal_face_word()) : 0;
    switch (index) {
    case face_current:
        // A focused button repainted keeps its focused face.
        return GetWindowWord(hWnd, (is_checked(hWnd) || GetFocus() == hWnd) ? focused_face_word() : normal_face_word());
    case face_normal: return GetWindowWord(hWnd, normal_face_word());
    case face_focused: return GetWindowWord(hWnd, focused_face_word());
    case face_pressed: return GetWindowWord(hWnd, pressed_face_word());
    default: return 0;
    }
}

void blit(HDC hdc, HBITMAP bitmap, int x, int y, int width, int height, DWORD rop)
{
    HDC memory = CreateCompatibleDC(hdc);
    if (!memory) return;
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(hdc, x, y, width, height, memory, 0, 0, rop);
    SelectObject(memory, previous);
    DeleteDC(memory);
}

// The caption's first two letters place the face: "C" centres it, a second "O"
// combines it with the screen by OR.
void draw_push_face(HWND hWnd, HDC hdc, HBITMAP face)
{
    BITMAP info{};
    if (!GetObject(face, sizeof info, &info)) return;
    char caption[3] = {};
    GetWindowText(hWnd, caption, sizeof caption);
    RECT client;
    GetClientRect(hWnd, &client);
    int x = 0, y = 0;
    if (caption[0] == 'C') {
        x = client.right / 2 - info.bmWidth / 2;
        y = client.bottom / 2 - info.bmHeight / 2;
    }
    blit(hdc, face, x, y, info.bmWidth, info.bmHeight, caption[1] == 'O' ? SRCPAINT : SRCCOPY);
}

void draw_glyph(HWND hWnd, HDC hdc, HBITMAP glyph)
{
    if (!glyph) return;
    RECT client;
    GetClientRect(hWnd, &client);
    const int x = has_left_text(style_of(hWnd)) ? client.right - 17 : 1;
    blit(hdc, glyph, x, client.bottom / 2 - 8, glyph_size, glyph_size, SRCCOPY);
}

std::string caption_of(HWND hWnd)
{
    char caption[caption_limit] = {};
    GetWindowText(hWnd, caption, sizeof caption);
    return caption;
}

// The font, fill and colours that group boxes, check boxes and radio buttons share;
// the control's font is put back when the painter ends.
class TextFace {
public:
    TextFace(HWND hWnd, HDC hdc) : hdc_(hdc)
    {
        if (HFONT font = static_cast<HFONT>(SendMessage(hWnd, WM_GETFONT, 0, 0))) previous_font_ = SelectObject(hdc, font);
        GetClientRect(hWnd, &client);
        FillRect(hdc, &client, GetSysColorBrush(COLOR_BTNFACE));
        SetBkColor(hdc, GetSysColor(COLOR_BTNFACE));
        SetTextColor(hdc, GetSysColor(IsWindowEnabled(hWnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        TEXTMETRIC metrics{};
        GetTextMetrics(hdc, &metrics);
        font_height = metrics.tmHeight;
    }
    ~TextFace()
    {
        if (previous_font_) SelectObject(hdc_, previous_font_);
    }
    TextFace(const TextFace&) = delete;
    TextFace& operator=(const TextFace&) = delete;

    RECT client{};
    int font_height = 0;

private:
    HDC hdc_;
    HGDIOBJ previous_font_ = 0;
};

void paint_group(HWND hWnd, HDC hdc)
{
    TextFace face(hWnd, hdc);
    const std::string caption = caption_of(hWnd);
    RECT frame = face.client;
    frame.top = static_cast<int16_t>(frame.top + face.font_height + 1);
    std::string shown = caption;
    if (!caption.empty() && caption[0] >= '0' && caption[0] <= '9') {
        border3D(hdc, frame, caption[0] - '0' + 1);
        shown.erase(0, 1);
    } else {
        border3D(hdc, frame, 1);
    }
    if (has_left_text(style_of(hWnd))) {
        const UINT align = SetTextAlign(hdc, TA_RIGHT | TA_TOP);
        TextOut(hdc, face.client.right - 1, 1, shown.c_str(), static_cast<int>(shown.size()));
        SetTextAlign(hdc, align);
    } else {
        TextOut(hdc, 1, 1, shown.c_str(), static_cast<int>(shown.size()));
    }
}

void paint_check_or_radio(HWND hWnd, HDC hdc)
{
    TextFace face(hWnd, hdc);
    const std::string caption = caption_of(hWnd);
    const int x = has_left_text(style_of(hWnd)) ? 6 : 21;
    TextOut(hdc, x, (face.client.bottom - face.font_height) / 2, caption.c_str(), static_cast<int>(caption.size()));
    DrawCtrlBitMap(is_checked(hWnd) ? glyph_checked : glyph_unchecked, hWnd, hdc);
    if (GetFocus() == hWnd) focus_border(hWnd);
}

}  // namespace

void DrawCtrlBitMap(int id, HWND hWnd, HDC hdc)
{
    const ButtonKind kind = button_kind(style_of(hWnd));
    if (kind != ButtonKind::push && kind != ButtonKind::check && kind != ButtonKind::radio) return;
    const bool own_dc = hdc == 0;
    if (own_dc) hdc = GetDC(hWnd);
    if (kind == ButtonKind::push) {
        if (HBITMAP face = push_face(id, hWnd)) draw_push_face(hWnd, hdc, face);
    } else if (id >= 0 && id < 3) {
        draw_glyph(hWnd, hdc, kind == ButtonKind::check ? hCheck[id] : hRCheck[id]);
    }
    if (own_dc) ReleaseDC(hWnd, hdc);
}

void focus_border(HWND hWnd)
{
    RECT r;
    GetClientRect(hWnd, &r);
    const int inset = 2 * GetSystemMetrics(SM_CXBORDER);
    InflateRect(&r, -inset, -inset);
    if (has_left_text(style_of(hWnd))) r.right = static_cast<int16_t>(r.right - 16);
    else r.left = static_cast<int16_t>(r.left + 15);
    HDC hdc = GetDC(hWnd);
    DrawFocusRect(hdc, &r);
    ReleaseDC(hWnd, hdc);
}

bool IsPointInWindow(POINT p, HWND hWnd)
{
    RECT client;
    GetClientRect(hWnd, &client);
    return PtInRect(&client, p) != 0;
}

void paint_button(HWND hWnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hWnd, &ps);
    switch (button_kind(style_of(hWnd))) {
    case ButtonKind::push:
        // While any BvlButton is held down the press tracking owns the face.
        if (lmbut == 0) DrawCtrlBitMap(face_current, hWnd, hdc);
        break;
    case ButtonKind::group: paint_group(hWnd, hdc); break;
    case ButtonKind::check:
    case ButtonKind::radio: paint_check_or_radio(hWnd, hdc); break;
    case ButtonKind::other: break;
    }
    EndPaint(hWnd, &ps);
}

}  // namespace bevelctl
