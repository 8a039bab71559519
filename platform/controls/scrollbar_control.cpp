// The "scrollbar" control (SBS_HORZ, SBS_VERT): a thin window procedure over the
// platform's scroll bar state, drawing and tracking (user/scrollbar_track.h), which
// the window scroll bars share. SetScrollPos / SetScrollRange with SB_CTL act on it;
// a press sends WM_HSCROLL / WM_VSCROLL to the parent with the control's handle in
// HIWORD(lParam).
#include "controls/control_common.h"
#include "controls/system_classes.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "platform/scrollbars.h"
#include "platform/user.h"
#include "user/scrollbar_track.h"

namespace platform::controls {

namespace {

LRESULT scrollbar_proc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: answer_paint(h, [h](HDC dc) { user::paint_control(h, dc); }); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        user::track_control(h, MAKEPOINT(lParam));
        return 0;
    case WM_ENABLE: InvalidateRect(h, nullptr, FALSE); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN: {
        // Keys act as the arrows and page areas would, for a scroll bar with the focus.
        const bool vertical = (GetWindowLong(h, GWL_STYLE) & SBS_VERT) != 0;
        int code = -1;
        switch (wParam) {
        case VK_UP: code = vertical ? SB_LINEUP : -1; break;
        case VK_DOWN: code = vertical ? SB_LINEDOWN : -1; break;
        case VK_LEFT: code = vertical ? -1 : SB_LINEUP; break;
        case VK_RIGHT: code = vertical ? -1 : SB_LINEDOWN; break;
        case VK_PRIOR: code = SB_PAGEUP; break;
        case VK_NEXT: code = SB_PAGEDOWN; break;
        case VK_HOME: code = SB_TOP; break;
        case VK_END: code = SB_BOTTOM; break;
        default: break;
        }
        if (code < 0) break;
        if (HWND parent = GetParent(h)) {
            const UINT msg = vertical ? WM_VSCROLL : WM_HSCROLL;
            SendMessage(parent, msg, static_cast<WPARAM>(code), MAKELPARAM(GetScrollPos(h, SB_CTL), h));
            SendMessage(parent, msg, SB_ENDSCROLL, MAKELPARAM(GetScrollPos(h, SB_CTL), h));
        }
        return 0;
    }
    case SBM_SETPOS: return SetScrollPos(h, SB_CTL, static_cast<int16_t>(wParam), static_cast<BOOL>(lParam != 0));
    case SBM_GETPOS: return GetScrollPos(h, SB_CTL);
    case SBM_SETRANGE:
        SetScrollRange(h, SB_CTL, static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)),
                       static_cast<BOOL>(wParam != 0));
        return 0;
    case SBM_GETRANGE: {
        int16_t lo = 0, hi = 0;
        GetScrollRange(h, SB_CTL, &lo, &hi);
        return static_cast<LRESULT>(static_cast<DWORD>(MAKELONG(lo, hi)));
    }
    case SBM_ENABLE_ARROWS: return EnableScrollBar(h, SB_CTL, wParam);
    default: break;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

}  // namespace

void register_scrollbar_class()
{
    register_control_class("scrollbar", CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, scrollbar_proc, 0);
}

}  // namespace platform::controls
