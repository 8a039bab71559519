// DefMDIChildProc: a document's default behaviour inside its MDI client.
#include "platform/mdi.h"
#include "platform/user.h"
#include "user/mdi_client.h"
#include "user/menu_track.h"

using namespace platform;

// Handles the messages by which a document affects its MDI client, and passes the rest to
// DefWindowProc. A window with no client gets the plain default throughout. Cases that return have
// replaced the default action; those that break update the client first and then let the default
// run.
LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam)
{
    user::MdiClient* c = user::client_of_child(child);
    if (!c) return DefWindowProc(child, message, wParam, lParam);
    switch (message) {
    case WM_CHILDACTIVATE:
    case WM_SETFOCUS:
        // Skipped when the document is already active. WM_SETFOCUS still goes on to the default
        // handling.
        if (c->active != child) user::activate_child(*c, child);
        if (message == WM_SETFOCUS) break;
        return 0;
    case WM_MOUSEACTIVATE:
        if (c->active != child) user::activate_child(*c, child);
        // The press is not eaten, so it still reaches the window after activation.
        return MA_ACTIVATE;
    case WM_CLOSE:
        // The client is asked to destroy the document, and the default close does not run.
        SendMessage(c->handle, WM_MDIDESTROY, child, 0);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits are masked off because the system uses them itself: 0xF012 is still
        // SC_MOVE.
        switch (wParam & 0xFFF0) {
        case SC_MINIMIZE: user::minimize_child(*c, child); return 0;
        case SC_MAXIMIZE: user::maximize_child(*c, child); return 0;
        case SC_RESTORE: user::restore_child(*c, child); return 0;
        case SC_NEXTWINDOW: user::next_child(*c, child, false); return 0;
        case SC_PREVWINDOW: user::next_child(*c, child, true); return 0;
        case SC_KEYMENU:
            // Alt+- opens this document's system menu; every other key goes to the frame's bar.
            if ((lParam & 0xFF) == '-') user::track_system_menu(child, false);
            else SendMessage(c->frame, WM_SYSCOMMAND, wParam, lParam);
            return 0;
        default: break;
        }
        break;
    case WM_SYSCHAR:
        if (wParam == '-' && (lParam & (1L << 29))) {
            user::track_system_menu(child, false);
            return 0;
        }
        break;
    case WM_SETTEXT: {
        // The default stores the new text before the client is told of it. The client is looked up
        // again afterwards, as it may have changed during that call.
        const LRESULT r = DefWindowProc(child, message, wParam, lParam);
        if ((c = user::client_of_child(child)) != nullptr) user::child_text_changed(*c, child);
        return r;
    }
    case WM_MOVE:
    case WM_SIZE:
        user::request_recalc(*c);
        break;
    case WM_SHOWWINDOW:
        user::request_recalc(*c);
        break;
    case WM_NCDESTROY: {
        // The handle is kept because forget_child may leave `c` stale; only a client still found
        // by it is asked to recalculate.
        const HWND client = c->handle;
        user::forget_child(*c, child);
        if ((c = user::find_client(client)) != nullptr) user::request_recalc(*c);
        break;
    }
    default:
        break;
    }
    return DefWindowProc(child, message, wParam, lParam);
}
