// Focus, activation and mouse capture: SetFocus / GetFocus (WM_KILLFOCUS then
// WM_SETFOCUS), SetActiveWindow / GetActiveWindow (WM_NCACTIVATE, WM_ACTIVATE,
// WM_ACTIVATEAPP), SetCapture / ReleaseCapture, and what happens to all three
// when the window holding them is hidden or destroyed.
#include "backend/backend.h"
#include "platform/user.h"
#include "user/core.h"
#include "user/window.h"
#include "user/user_state.h"

using namespace platform;
using namespace platform::user;

namespace {

FocusState& state() { return user_state().focus; }

// A kept handle (focus, active window, capture) whose window is gone is forgotten.
HWND forget_if_gone(HWND& kept)
{
    if (kept && !find_window(kept)) kept = 0;
    return kept;
}

bool owned_by(const Window& w, HWND owner)
{
    for (const Window* o = find_window(w.owner); o; o = find_window(o->owner))
        if (o->handle == owner) return true;
    return false;
}

// Windows the leaving one owns do not count: they go with it.
bool usable_top_level(const Window& w, HWND except)
{
    return w.handle != except && !w.destroying && !w.is_child() && w.visible() &&
           !(w.style & WS_DISABLED) && !owned_by(w, except);
}

// The window to activate when `leaving` stops being active: its owner if it can
// be, else the topmost other shown and enabled top-level window.
HWND next_to_activate(const Window& leaving)
{
    if (Window* o = find_window(leaving.owner); o && usable_top_level(*o, leaving.handle)) return o->handle;
    for (HWND h : desktop().children) {
        Window* w = find_window(h);
        if (w && usable_top_level(*w, leaving.handle) && !is_or_descends_from(h, leaving.handle)) return h;
    }
    return 0;
}

}  // namespace

namespace platform::user {

bool is_or_descends_from(HWND hwnd, HWND ancestor)
{
    for (Window* w = find_window(hwnd); w; w = find_window(w->parent))
        if (w->handle == ancestor) return true;
    return false;
}

void activate(HWND hwnd, int how)
{
    FocusState& s = state();
    Window* w = find_window(hwnd);
    if (w) w = top_level_of(w);
    HWND target = w ? w->handle : 0;
    if (target == s.active) return;
    HWND old = s.active;
    if (Window* ow = find_window(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        if (find_window(old))
            SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(target, (ow->style & WS_MINIMIZE) ? 1 : 0));
    }
    s.active = find_window(target) ? target : 0;
    if (!s.active) {
        if (s.app_active && old) {
            s.app_active = false;
            if (find_window(old)) SendMessage(old, WM_ACTIVATEAPP, FALSE, 0);
        }
        forget_if_gone(s.focus);
        return;
    }
    BringWindowToTop(target);
    if (Window* t = find_window(target); t && !t->owner)
        if (auto* b = backend::current()) b->set_title(t->text);
    if (!s.app_active) {
        s.app_active = true;
        SendMessage(target, WM_ACTIVATEAPP, TRUE, 0);
    }
    if (!find_window(target)) return;
    SendMessage(target, WM_NCACTIVATE, TRUE, 0);
    Window* tw = find_window(target);
    if (!tw) return;
    SendMessage(target, WM_ACTIVATE, static_cast<WPARAM>(how),
                MAKELPARAM(find_window(old) ? old : 0, (tw->style & WS_MINIMIZE) ? 1 : 0));
    // A window activated without taking the focus somewhere inside it gets it itself.
    if (find_window(target) && s.active == target && !is_or_descends_from(s.focus, target)) {
        Window* t2 = find_window(target);
        if (t2 && !(t2->style & WS_MINIMIZE)) SetFocus(target);
    }
}

void window_going_away(Window& w, bool destroying)
{
    FocusState& s = state();
    HWND hwnd = w.handle;
    if (s.capture && is_or_descends_from(s.capture, hwnd)) ReleaseCapture();
    if (s.focus && is_or_descends_from(s.focus, hwnd)) {
        // The focus goes back to the parent of a child, or to nobody.
        Window* ww = find_window(hwnd);
        HWND to = (ww && ww->is_child() && !destroying) ? ww->parent : 0;
        if (ww && ww->is_child() && destroying) {
            Window* p = find_window(ww->parent);
            if (p && !p->destroying) to = p->handle;
        }
        SetFocus(to);
    }
    Window* ww = find_window(hwnd);
    if (ww && s.active == hwnd) {
        HWND next = next_to_activate(*ww);
        if (next) {
            activate(next, WA_ACTIVE);
        } else {
            activate(0, WA_INACTIVE);
        }
    }
}


}  // namespace platform::user

HWND SetFocus(HWND hwnd)
{
    FocusState& s = state();
    if (hwnd && !find_window(hwnd)) return 0;
    HWND old = forget_if_gone(s.focus);
    if (hwnd == old) return old;
    if (hwnd) {
        Window* top = top_level_of(find_window(hwnd));
        if (top && top->handle != s.active) {
            activate(top->handle, WA_ACTIVE);
            if (s.focus == hwnd) return old;
            old = s.focus;
        }
    }
    s.focus = hwnd;
    if (old && find_window(old)) SendMessage(old, WM_KILLFOCUS, hwnd, 0);
    if (s.focus == hwnd && hwnd && find_window(hwnd)) SendMessage(hwnd, WM_SETFOCUS, old, 0);
    return old;
}

HWND GetFocus(void) { return forget_if_gone(state().focus); }

HWND SetActiveWindow(HWND hwnd)
{
    HWND old = state().active;
    Window* w = find_window(hwnd);
    if (!w || w->is_child()) return old;
    activate(hwnd, WA_ACTIVE);
    return old;
}

HWND GetActiveWindow(void) { return forget_if_gone(state().active); }

HWND SetCapture(HWND hwnd)
{
    FocusState& s = state();
    HWND old = s.capture;
    if (hwnd && !find_window(hwnd)) return old;
    s.capture = hwnd;
    return old;
}

void ReleaseCapture(void)
{
    FocusState& s = state();
    s.capture = 0;
}

HWND GetCapture(void) { return forget_if_gone(state().capture); }
