// The "MDIClient" window class: the frame's document area. It keeps the
// documents, answers the WM_MDI* messages, shows its scroll bars while
// documents reach outside it, and passes the focus on to the active document.
#include "platform/mdi.h"
#include "platform/scrollbars.h"
#include "platform/user.h"
#include "user/mdi_client.h"

namespace platform::user {

namespace {

// Each message looks up the window's MdiClient record afresh and passes it to a helper, so the
// procedure keeps no state of its own. WM_CREATE attaches the record and WM_NCDESTROY detaches it.
// When the lookup yields null, the MDI messages do no work but still return a fixed answer.
LRESULT client_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MdiClient* c = find_client(hwnd);
    switch (message) {
    case WM_CREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        const auto* ccs = cs ? static_cast<const CLIENTCREATESTRUCT*>(cs->lpCreateParams) : nullptr;
        attach_client(hwnd, GetParent(hwnd), ccs);
        // Equal limits hide a standard scroll bar, so the client starts with neither shown.
        SetScrollRange(hwnd, SB_HORZ, 0, 0, FALSE);
        SetScrollRange(hwnd, SB_VERT, 0, 0, FALSE);
        return 0;
    }
    case WM_NCDESTROY:
        detach_client(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_MDICREATE:
        if (!c || !lParam) return 0;
        return create_child(*c, *reinterpret_cast<const MDICREATESTRUCT*>(lParam));
    case WM_MDIDESTROY:
        if (c) destroy_child(*c, static_cast<HWND>(wParam));
        return 0;
    case WM_MDIACTIVATE:
        if (c) activate_child(*c, static_cast<HWND>(wParam));
        return 0;
    case WM_MDIGETACTIVE:
        if (!c) return 0;
        // The low word is the active child, the high word 1 only if that same child is the
        // maximized one: an active, maximized 0x0120 gives 0x00010120.
        return MAKELPARAM(c->active, c->maximized && c->maximized == c->active ? 1 : 0);
    case WM_MDIMAXIMIZE:
        if (c) maximize_child(*c, static_cast<HWND>(wParam));
        return 0;
    case WM_MDIRESTORE:
        if (c) restore_child(*c, static_cast<HWND>(wParam));
        return 0;
    case WM_MDINEXT:
        if (c) next_child(*c, static_cast<HWND>(wParam), lParam != 0);
        return 0;
    case WM_MDICASCADE:
        if (c) cascade(*c);
        return TRUE;
    case WM_MDITILE:
        if (c) tile(*c, wParam);
        return TRUE;
    case WM_MDIICONARRANGE:
        if (c) arrange_icons(*c);
        return 0;
    case WM_MDISETMENU:
        if (!c) return 0;
        return set_menus(*c, static_cast<HMENU>(LOWORD(lParam)), static_cast<HMENU>(HIWORD(lParam)));
    case WM_SIZE: {
        const LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
        // The earlier pointer predates the default handling, so the record is fetched again and
        // the resize step skipped if it is gone.
        if ((c = find_client(hwnd)) != nullptr) client_resized(*c);
        return r;
    }
    case recalc_message:
        if (c) recalc_scroll(*c);
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // The thumb position is signed: 0xFFF6 means -10.
        if (c) scroll_client(*c, message == WM_HSCROLL ? SB_HORZ : SB_VERT, wParam, static_cast<int16_t>(LOWORD(lParam)));
        return 0;
    case WM_SETFOCUS:
        // With no active child, or an iconic one, the focus stays on the client.
        if (c && c->active && IsWindow(c->active) && !IsIconic(c->active)) SetFocus(c->active);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

// The lookup of the class first makes repeated calls harmless.
void ensure_client_class()
{
    WNDCLASS existing{};
    if (GetClassInfo(0, client_class_name, &existing)) return;
    WNDCLASS wc{};
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = client_proc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    // Adding 1 to a system colour index is the Windows convention that keeps index 0 distinct from
    // a null brush.
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = client_class_name;
    RegisterClass(&wc);
}

}  // namespace platform::user
