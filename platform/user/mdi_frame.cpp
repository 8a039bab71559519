// DefFrameProc and TranslateMDISysAccel: what an MDI frame does by default
// with its client, and the document keys of the message loop.
#include "platform/mdi.h"
#include "platform/menus.h"
#include "platform/user.h"
#include "user/mdi_client.h"

using namespace platform;

// Gives an MDI frame its default behaviour, turning frame messages into operations on the client's
// record, and translates document keys into messages. Messages it does not finish go on to
// DefWindowProc. Without a client record the document cases are skipped.
LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam)
{
    user::MdiClient* c = user::find_client(client);
    switch (message) {
    case WM_COMMAND:
        // With `first_id` 100 and three documents, 100 to 102 are taken here; other commands pass
        // on.
        if (c && wParam >= c->first_id && wParam < c->first_id + c->children.size()) {
            // A document chosen from the window menu: shown as it was left, or restored from an icon.
            const HWND child = c->children[wParam - c->first_id];
            if (IsIconic(child)) user::restore_child(*c, child);
            else user::activate_child(*c, child);
            return 0;
        }
        break;
    case WM_SIZE:
        if (client && IsWindow(client))
            MoveWindow(client, 0, 0, static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)), TRUE);
        return 0;
    case WM_SETFOCUS:
        if (client && IsWindow(client)) SetFocus(client);
        return 0;
    case WM_NCACTIVATE:
        // The active document's caption follows the frame's, then the frame is handled by default.
        if (c && c->active && IsWindow(c->active)) SendMessage(c->active, WM_NCACTIVATE, wParam, 0);
        break;
    case WM_SETTEXT:
        // The new text becomes the frame's own title and is shown joined with the child's.
        if (c && c->maximized) {
            user::set_frame_title(*c, reinterpret_cast<LPCSTR>(lParam));
            return TRUE;
        }
        break;
    default:
        break;
    }
    return DefWindowProc(frame, message, wParam, lParam);
}

BOOL TranslateMDISysAccel(HWND client, LPMSG msg)
{
    user::MdiClient* c = user::find_client(client);
    if (!c || !msg || !c->active || !IsWindow(c->active)) return FALSE;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
    // A negative state means the key is down: Ctrl must be held and Alt must not.
    if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0) return FALSE;
    if (!IsWindowEnabled(c->active)) return FALSE;
    switch (msg->wParam) {
    case VK_F4:
        SendMessage(c->active, WM_SYSCOMMAND, SC_CLOSE, 0);
        return TRUE;
    case VK_F6:
    case VK_TAB:
        // A nonzero last argument asks for the previous document.
        SendMessage(client, WM_MDINEXT, c->active, GetKeyState(VK_SHIFT) < 0 ? 1 : 0);
        return TRUE;
    default:
        return FALSE;
    }
}
