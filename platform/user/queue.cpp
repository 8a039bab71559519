// GetMessage, PeekMessage, PostMessage, SendMessage, TranslateMessage,
// DispatchMessage, PostQuitMessage and the message time and position.
//
// Order of what a program takes: posted messages, then input, then WM_PAINT for a
// window with something to paint (parents before children), then due timers,
// then WM_QUIT. When none is there the queue presents the screen and waits on
// the backend, at most until the next timer is due.
//
// What is drawn reaches the host at once: a released DC presents a changed
// screen (the program may compute next and draw nothing for seconds), except
// inside a paint the queue handed out while more windows wait to paint. Those
// paints are shown together as soon as the queue hands out anything but a paint
// or blocks, and a long run of them is shown every 30 ms on the way.
#include "user/queue.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "gdi/surface.h"
#include "platform/user.h"
#include "user/core.h"
#include "user/dispatch_balance.h"
#include "user/program_end.h"
#include "user/window.h"
#include "user/user_state.h"

using namespace platform;
using namespace platform::user;

namespace {

MessageQueue& queue() { return user_state().queue; }

bool in_range(UINT message, UINT low, UINT high)
{
    if (low == 0 && high == 0) return true;
    return message >= low && message <= high;
}

bool for_window(HWND target, HWND filter)
{
    return filter == 0 || target == filter;
}

void present_screen(backend::Backend& b)
{
    gdi::clear_screen_changed();
    b.present();
    queue().last_present = now_ms();
}

// Before the queue hands out anything but a paint: what the paints drew is shown.
void present_if_changed()
{
    if (backend::Backend* b = backend::current(); b && gdi::screen_changed()) present_screen(*b);
}

// Hands out the first message of `list` that passes the filter (taking it out
// when `remove`); what the paints drew is shown first.
bool take_first(std::deque<MSG>& list, MSG& out, HWND filter, UINT low, UINT high, bool remove)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!for_window(it->hwnd, filter) || !in_range(it->message, low, high)) continue;
        out = *it;
        if (remove) list.erase(it);
        present_if_changed();
        return true;
    }
    return false;
}

void take_backend_events(int timeout_ms)
{
    backend::Backend* b = backend::current();
    if (!b) return;
    std::vector<backend::InputEvent> events = b->wait(timeout_ms);
    for (auto& e : events) {
        using K = backend::InputEvent::Kind;
        if (e.kind == K::host_resized || e.kind == K::host_close || e.kind == K::host_end || e.kind == K::call ||
            e.kind == K::host_state || e.kind == K::file_dropped)
            handle_host_event(e);
        else queue().raw_input.push_back(std::move(e));
    }
}

// Parents before children, top-level windows in z-order.
HWND find_window_to_paint(Window& w, HWND filter)
{
    if (!w.visible()) return 0;
    if (needs_paint(w) && for_window(w.handle, filter)) return w.handle;
    for (HWND c : w.children)
        if (Window* cw = find_window(c))
            if (HWND h = find_window_to_paint(*cw, filter)) return h;
    return 0;
}

// A frame to repaint with nothing to paint inside is drawn here at once, so that
// a window whose WM_PAINT never calls BeginPaint cannot keep asking for paint.
void paint_lone_frames()
{
    std::vector<HWND> frames;
    for (HWND h : all_windows()) {
        Window* w = find_window(h);
        if (w && w->ncpaint_pending && w->update.empty() && !w->internal_paint && really_visible(*w))
            frames.push_back(h);
    }
    for (HWND h : frames) {
        Window* w = find_window(h);
        if (!w || !w->ncpaint_pending) continue;
        w->ncpaint_pending = false;
        SendMessage(h, WM_NCPAINT, 1, 0);
    }
}

void stamp(MSG& m)
{
    m.time = now_ms();
    POINT p{};
    GetCursorPos(&p);
    m.pt = p;
}

bool next_message(MSG& out, HWND filter, UINT low, UINT high, bool remove, bool block)
{
    auto& q = queue();
    ensure_desktop();
    for (;;) {
        take_backend_events(0);
        if (end_interrupts(out)) return true;

        if (take_first(q.posted, out, filter, low, high, remove)) return true;

        bool wants_input = in_range(WM_KEYDOWN, low, high) || in_range(WM_MOUSEMOVE, low, high) ||
                           (low == 0 && high == 0);
        if (wants_input) {
            while (q.ready_input.empty() && !q.raw_input.empty()) {
                backend::InputEvent e = std::move(q.raw_input.front());
                q.raw_input.pop_front();
                // Successive moves collapse into the last one.
                if (e.kind == backend::InputEvent::Kind::mouse_move && !q.raw_input.empty() &&
                    q.raw_input.front().kind == backend::InputEvent::Kind::mouse_move)
                    continue;
                MSG m{};
                if (input_to_message(e, m)) {
                    stamp(m);
                    q.ready_input.push_back(m);
                }
            }
            if (take_first(q.ready_input, out, filter, low, high, remove)) return true;
        }

        if (in_range(WM_PAINT, low, high)) {
            paint_lone_frames();
            if (HWND h = find_window_to_paint(desktop(), filter)) {
                out = MSG{h, WM_PAINT, 0, 0, 0, {}};
                stamp(out);
                return true;
            }
        }

        if (in_range(WM_TIMER, low, high) && take_due_timer(filter, out, remove)) {
            stamp(out);
            present_if_changed();
            return true;
        }

        present_if_changed();
        if (backend::Backend* ending = backend::current(); ending && ending->quitting()) {
            out = MSG{0, WM_QUIT, 0, 0, 0, {}};
            return true;
        }

        if (q.quit) {
            out = MSG{0, WM_QUIT, static_cast<WPARAM>(q.quit_code), 0, 0, {}};
            stamp(out);
            if (remove) q.quit = false;
            return true;
        }

        if (program_ending()) {
            out = MSG{0, WM_QUIT, 0, 0, 0, {}};
            return true;
        }

        backend::Backend* b = backend::current();
        if (!block || !b) return false;
        present_screen(*b);
        show_cursor_on_backend();
        take_backend_events(ms_to_next_timer());
    }
}

void remember(const MSG& m)
{
    queue().last_time = static_cast<LONG>(m.time);
    queue().last_pos = static_cast<DWORD>(MAKELONG(m.pt.x, m.pt.y));
}

}  // namespace

namespace platform::user {

uint32_t now_ms()
{
    backend::Backend* b = backend::current();
    return b ? b->ticks() : 0;
}

void present_drawing()
{
    backend::Backend* b = backend::current();
    if (!b || !gdi::screen_changed()) return;
    auto& q = queue();
    const bool more_paints_follow = q.queued_paints > 0 && find_window_to_paint(desktop(), 0) != 0;
    if (more_paints_follow && now_ms() - q.last_present < 30) return;
    present_screen(*b);
}

void forget_window_messages(HWND hwnd)
{
    auto& q = queue();
    auto drop = [&](std::deque<MSG>& d) {
        d.erase(std::remove_if(d.begin(), d.end(), [&](const MSG& m) { return m.hwnd == hwnd; }), d.end());
    };
    drop(q.posted);
    drop(q.ready_input);
}

}  // namespace platform::user

BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax)
{
    MSG m{};
    next_message(m, hwnd, filterMin, filterMax, true, true);
    remember(m);
    if (msg) *msg = m;
    return m.message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    MSG m{};
    if (!next_message(m, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0, false)) return FALSE;
    remember(m);
    if (msg) *msg = m;
    return TRUE;
}

void WaitMessage(void)
{
    MSG m{};
    next_message(m, 0, 0, 0, false, true);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (hwnd && !find_window(hwnd)) return FALSE;
    MSG m{hwnd, message, wParam, lParam, now_ms(), {}};
    GetCursorPos(&m.pt);
    queue().posted.push_back(m);
    return TRUE;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = find_window(hwnd);
    if (!w || !w->proc) return 0;
    return w->proc(hwnd, message, wParam, lParam);
}

void PostQuitMessage(int exitCode)
{
    queue().quit = true;
    queue().quit_code = exitCode;
}

namespace {

LRESULT dispatch(const MSG* msg)
{
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, now_ms());
        return 0;
    }
    if (!msg->hwnd) return 0;
    if (msg->message != WM_PAINT) return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    ++queue().queued_paints;
    const LRESULT r = SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    --queue().queued_paints;
    return r;
}

}  // namespace

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg) return 0;
#ifdef NDEBUG
    return dispatch(msg);
#else
    const DispatchBalance before = balance_before(*msg);
    const LRESULT r = dispatch(msg);
    if (const std::string left = unbalanced_after(before, *msg); !left.empty()) {
        std::fprintf(stderr, "platform: %s\n", left.c_str());
        std::abort();
    }
    return r;
#endif
}

LONG GetMessageTime(void) { return queue().last_time; }
DWORD GetMessagePos(void) { return queue().last_pos; }
BOOL InSendMessage(void) { return FALSE; }

namespace {

// The character a key makes by itself, whatever the layout: Ctrl+letter and the
// control keys. Printable characters come from the host's text input instead, in
// the layout the user has (WM_SYSCHAR for system keys). 0 for none.
int key_character(int vk, bool ctrl)
{
    if (vk >= 'A' && vk <= 'Z') return ctrl ? vk - 'A' + 1 : 0;
    if (ctrl) return 0;
    switch (vk) {
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 27;
    default: return 0;
    }
}

}  // namespace

BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    // Ctrl+Alt is AltGr: its letters are no control characters.
    bool ctrl = GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0;
    bool sys = msg->message == WM_SYSKEYDOWN;
    int ch = key_character(msg->wParam, ctrl && !sys);
    if (ch == 0) return FALSE;
    // The character comes next, before anything posted later.
    MSG c{msg->hwnd, static_cast<UINT>(sys ? WM_SYSCHAR : WM_CHAR), static_cast<WPARAM>(ch), msg->lParam, msg->time,
          msg->pt};
    queue().posted.push_front(c);
    return TRUE;
}
