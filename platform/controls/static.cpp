// The "static" class: text labels, icons, and filled or framed rectangles.
//
// Word 0 holds the font (WM_SETFONT), word 2 the icon of an SS_ICON static. Text
// kinds take their colours from the parent's WM_CTLCOLOR (CTLCOLOR_STATIC) and
// repaint at once when their text changes.
#include <string>

#include "controls/control_common.h"
#include "controls/system_classes.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/messages.h"
#include "platform/user.h"

namespace platform::controls {

namespace {

// The style's type bits choose among three painters: icon, shape or text. What a control must
// remember, its font and icon handles, sits in window words, while its text stays with the default
// window procedure. Messages that change any of these store the new value first and then request a
// repaint, so painting reads the current state. For an icon static the text doubles as the name of
// the icon resource.
constexpr int font_word = 0;
// These are byte offsets of 16-bit words, so the two fill the four bytes of static_extra_bytes
// exactly.
constexpr int icon_word = 2;

int kind_of(HWND h) { return static_cast<int>(GetWindowLong(h, GWL_STYLE) & SS_TYPEMASK); }

// Used at creation and again on WM_SETTEXT. A null or empty name, or a failed load, stores 0,
// which clears the icon and leaves the window's size alone.
void load_icon_from_text(HWND h, LPCSTR name)
{
    HICON icon = 0;
    if (name && *name) icon = LoadIcon(static_cast<HINSTANCE>(GetWindowWord(h, GWW_HINSTANCE)), name);
    SetWindowWord(h, icon_word, icon);
    if (icon) {
        // An icon static takes the icon's size.
        SetWindowPos(h, 0, 0, 0, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void paint_text(HWND h, HDC dc, const RECT& client, DWORD style)
{
    const HFONT font = font_or_system(static_cast<HFONT>(GetWindowWord(h, font_word)));
    HGDIOBJ old_font = SelectObject(dc, font);
    // This must come before the disabled check below, whose grey text colour would otherwise be
    // replaced by the parent's choice.
    HBRUSH background = control_colours(h, dc, CTLCOLOR_STATIC);
    const int kind = static_cast<int>(style & SS_TYPEMASK);
    // SS_SIMPLE skips the fill; its text is drawn with an opaque background instead, so only the
    // cells behind the characters are covered.
    if (kind != SS_SIMPLE) FillRect(dc, &client, background);
    if (!IsWindowEnabled(h)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    UINT format = DT_EXPANDTABS;
    switch (kind) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_SIMPLE: format |= DT_SINGLELINE | DT_LEFT; break;
    case SS_LEFTNOWORDWRAP: format |= DT_LEFT; break;
    default: format |= DT_LEFT | DT_WORDBREAK; break;
    }
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    const std::string text = window_text(h);
    if (!text.empty()) {
        RECT r = client;
        if (kind == SS_SIMPLE) SetBkMode(dc, OPAQUE);
        else SetBkMode(dc, TRANSPARENT);
        DrawText(dc, text.c_str(), -1, &r, format);
    }
    // The font belongs to the window's owner or the system, so it must not stay selected in the
    // DC.
    SelectObject(dc, old_font);
}

void paint_shape(HWND h, HDC dc, const RECT& client, int kind)
{
    int colour = COLOR_WINDOWFRAME;
    if (kind == SS_GRAYRECT || kind == SS_GRAYFRAME) colour = COLOR_BTNSHADOW;
    if (kind == SS_WHITERECT || kind == SS_WHITEFRAME) colour = COLOR_BTNHIGHLIGHT;
    // This relies on the numbering of the styles: the three filled kinds (4 to 6) come before the
    // three frames (7 to 9).
    if (kind <= SS_WHITERECT) {
        fill_with_colour(dc, client, colour);
    } else {
        FrameRect(dc, &client, GetSysColorBrush(colour));
    }
    (void)h;
}

void paint(HWND h, HDC dc)
{
    RECT client;
    GetClientRect(h, &client);
    const DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    const int kind = static_cast<int>(style & SS_TYPEMASK);
    switch (kind) {
    case SS_ICON: {
        HBRUSH background = control_colours(h, dc, CTLCOLOR_STATIC);
        FillRect(dc, &client, background);
        if (HICON icon = GetWindowWord(h, icon_word)) DrawIcon(dc, 0, 0, icon);
        break;
    }
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT:
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME: paint_shape(h, dc, client, kind); break;
    case SS_USERITEM: break;
    default: paint_text(h, dc, client, style); break;
    }
}

LRESULT static_proc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (kind_of(h) == SS_ICON) load_icon_from_text(h, cs ? cs->lpszName : nullptr);
        return 0;
    }
    // Mouse input falls through to the window beneath, usually the parent dialog.
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_PAINT: answer_paint(h, [h](HDC dc) { paint(h, dc); }); return 0;
    // Reporting the background as erased leaves it to the painters and avoids a separate erase
    // before each paint.
    case WM_ERASEBKGND: return 1;
    case WM_SETTEXT: {
        // The default procedure stores the text first, so the repaint below already finds the new
        // string.
        const LRESULT r = DefWindowProc(h, message, wParam, lParam);
        if (kind_of(h) == SS_ICON) load_icon_from_text(h, reinterpret_cast<LPCSTR>(lParam));
        repaint_in_order(h);
        return r;
    }
    case WM_SETFONT:
        SetWindowWord(h, font_word, static_cast<WORD>(wParam));
        if (LOWORD(lParam)) repaint_in_order(h);
        return 0;
    case WM_GETFONT: return GetWindowWord(h, font_word);
    case WM_ENABLE:
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    // Unlike loading by name, this leaves the window's size unchanged. The previous handle is
    // returned to the caller and not destroyed here.
    case STM_SETICON: {
        const WORD old = GetWindowWord(h, icon_word);
        SetWindowWord(h, icon_word, static_cast<WORD>(wParam));
        InvalidateRect(h, nullptr, TRUE);
        return old;
    }
    case STM_GETICON: return GetWindowWord(h, icon_word);
    default: break;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

}  // namespace

void register_static_class()
{
    register_control_class("static", CS_GLOBALCLASS, static_proc, static_extra_bytes);
}

}  // namespace platform::controls
