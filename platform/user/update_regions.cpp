// Update regions and the DCs that paint: InvalidateRect / Rgn, ValidateRect / Rgn,
// UpdateWindow, GetUpdateRect / Rgn, RedrawWindow, BeginPaint / EndPaint, GetDC,
// GetWindowDC, GetDCEx, ReleaseDC; exposure of uncovered screen areas; keeping
// live DCs' origin and visible region right when windows change.
#include <algorithm>
#include <vector>

#include "gdi/display_dc.h"
#include "gdi/objects.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "user/classes.h"
#include "user/core.h"
#include "user/dispatch_balance.h"
#include "user/queue.h"
#include "user/window.h"
#include "user/user_state.h"

using namespace platform;
using namespace platform::user;

namespace {

// Records what each window still has to paint and hands out the DCs to paint it with. Invalidation
// and exposure add to a window's update region, kept in client coordinates, and set flags for
// erasing and for the frame; BeginPaint takes the region over, empties it and returns a DC clipped
// to it. DCs are made in make_dc, which enters them in the live list, and leave it through
// ReleaseDC or release_window_dcs. Clips and visible regions are in screen coordinates, so regions
// are shifted by the window's origin on the way in or out.
std::vector<LiveDc>& live_dcs() { return user_state().live_dcs; }

// With the window at (100,50) and its client area starting at (104,70), a whole-window DC has its
// origin at the first point and a client DC at the second.
gdi::Point origin_of(const Window& w, bool whole_window)
{
    if (whole_window) {
        gdi::Rect r = screen_window_rect(w);
        return gdi::Point{r.left, r.top};
    }
    return client_origin_on_screen(w);
}

// Applies the stored paint clip again each time, so a refresh does not widen a DC from BeginPaint
// to the whole visible area. A window that is gone gives an empty region.
gdi::Region visible_of(const LiveDc& d)
{
    Window* w = find_window(d.hwnd);
    if (!w) return {};
    gdi::Region v = visible_region(*w, !d.whole_window, d.clip_children);
    if (d.has_paint_clip) v.intersect(d.paint_clip);
    return v;
}

// A null paint_clip means no extra clipping, while an empty region clips everything away. A DC
// that could not be created is not listed, and 0 is returned.
HDC make_dc(Window& w, bool whole_window, bool clip_children, const gdi::Region* paint_clip)
{
    LiveDc d{0, w.handle, whole_window, clip_children, paint_clip != nullptr, {}};
    if (paint_clip) d.paint_clip = *paint_clip;
    d.dc = gdi::create_display_dc(w.handle, origin_of(w, whole_window), visible_of(d));
    if (d.dc) live_dcs().push_back(d);
    return d.dc;
}

gdi::Rect client_area(const Window& w)
{
    return gdi::Rect{0, 0, w.client_rect.right - w.client_rect.left, w.client_rect.bottom - w.client_rect.top};
}

// An unknown handle gives an empty region, which makes InvalidateRgn do nothing.
gdi::Region region_of(HRGN h)
{
    if (auto* r = gdi::find_region(h)) return r->region;
    return {};
}

}  // namespace

namespace platform::user {

bool needs_paint(const Window& w) { return !w.update.empty() || w.ncpaint_pending || w.internal_paint; }

// Takes an area in client coordinates and passes it down to visible children. For a child with
// window (10,10)-(60,40) and client (12,12)-(58,38), the area (0,0)-(20,20) marks the frame and
// hands on (-2,-2)-(8,8), which the next level cuts to (0,0)-(8,8).
void invalidate_client(Window& w, const gdi::Region& area, bool erase)
{
    gdi::Region r = area;
    r.intersect(client_area(w));
    if (r.empty()) return;
    w.update.unite(r);
    // Set but not cleared here, so a later call without erase does not cancel an erase already
    // due.
    if (erase) w.erase_pending = true;
    if (w.style & WS_CLIPCHILDREN) return;
    for (HWND c : w.children) {
        Window* cw = find_window(c);
        if (!cw || !cw->visible()) continue;
        gdi::Region part = r;
        part.intersect(cw->window_rect);
        if (part.empty()) continue;
        // Must come before the offset below, because client_rect is in the parent's coordinates.
        gdi::Region frame = part;
        frame.subtract(cw->client_rect);
        if (!frame.empty()) cw->ncpaint_pending = true;
        part.offset(-cw->client_rect.left, -cw->client_rect.top);
        invalidate_client(*cw, part, erase);
    }
}

// Unlike invalidate_client, goes into children even under WS_CLIPCHILDREN. A hidden child is
// skipped with everything below it.
void invalidate_whole(Window& w)
{
    w.ncpaint_pending = true;
    w.update = gdi::Region(client_area(w));
    w.erase_pending = true;
    for (HWND c : w.children)
        if (Window* cw = find_window(c); cw && cw->visible()) invalidate_whole(*cw);
}

namespace {

// A hidden window, or the one given as except, is passed over together with its children.
void expose_in(Window& w, const gdi::Region& area, HWND except)
{
    if (w.handle == except || !w.visible()) return;
    gdi::Region shown = visible_region(w, false, false);
    shown.intersect(area);
    if (!shown.empty()) {
        gdi::Rect client = screen_client_rect(w);
        gdi::Region frame = shown;
        frame.subtract(client);
        if (!frame.empty()) w.ncpaint_pending = true;
        shown.intersect(client);
        if (!shown.empty()) {
            // Screen to client: with the client origin at (104,70), an exposed (120,90)-(140,110)
            // becomes (16,20)-(36,40).
            gdi::Point o = client_origin_on_screen(w);
            shown.offset(-o.x, -o.y);
            shown.intersect(client_area(w));
            if (!shown.empty()) {
                w.update.unite(shown);
                w.erase_pending = true;
            }
        }
    }
    for (HWND c : w.children)
        if (Window* cw = find_window(c)) expose_in(*cw, area, except);
}

}  // namespace

void expose(const gdi::Region& screen_area, HWND except)
{
    if (screen_area.empty()) return;
    expose_in(desktop(), screen_area, except);
}

void refresh_live_dcs()
{
    for (auto& d : live_dcs()) {
        Window* w = find_window(d.hwnd);
        if (!w) continue;
        gdi::set_display_dc_geometry(d.dc, origin_of(*w, d.whole_window), visible_of(d));
    }
}

void release_window_dcs(HWND hwnd)
{
    auto& dcs = live_dcs();
    for (auto it = dcs.begin(); it != dcs.end();) {
        if (it->hwnd == hwnd) {
            gdi::release_display_dc(it->dc);
            it = dcs.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::user

// Handle 0 marks the whole desktop tree, frames and erasing included, whatever rect and erase say.
void InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase)
{
    if (hwnd == 0) {
        invalidate_whole(desktop());
        return;
    }
    Window* w = find_window(hwnd);
    if (!w) return;
    gdi::Region r(rect ? from_RECT(*rect) : client_area(*w));
    invalidate_client(*w, r, erase != 0);
}

void InvalidateRgn(HWND hwnd, HRGN region, BOOL erase)
{
    Window* w = find_window(hwnd);
    if (!w) return;
    if (!region) {
        InvalidateRect(hwnd, nullptr, erase);
        return;
    }
    invalidate_client(*w, region_of(region), erase != 0);
}

// A null rect also drops a pending internal paint, which a given rectangle leaves in place. In
// neither case is a pending frame paint touched.
void ValidateRect(HWND hwnd, LPCRECT rect)
{
    Window* w = find_window(hwnd);
    if (!w) return;
    if (!rect) {
        w->update.clear();
        w->erase_pending = false;
        w->internal_paint = false;
        return;
    }
    w->update.subtract(from_RECT(*rect));
    // While some area is left it still needs its background, so the erase flag goes only with the
    // last of it.
    if (w->update.empty()) w->erase_pending = false;
}

void ValidateRgn(HWND hwnd, HRGN region)
{
    Window* w = find_window(hwnd);
    if (!w) return;
    if (!region) {
        ValidateRect(hwnd, nullptr);
        return;
    }
    w->update.subtract(region_of(region));
    if (w->update.empty()) w->erase_pending = false;
}

// Sends WM_PAINT directly, so the window has handled it by the time this returns.
void UpdateWindow(HWND hwnd)
{
    Window* w = find_window(hwnd);
    if (!w || !really_visible(*w) || !needs_paint(*w)) return;
    SendMessage(hwnd, WM_PAINT, 0, 0);
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase)
{
    Window* w = find_window(hwnd);
    if (!w) return FALSE;
    // Taken before the erase message, so the result describes the region as it was on entry,
    // whatever the handler does.
    gdi::Rect b = w->update.empty() ? gdi::Rect{} : w->update.bounds();
    if (rect) *rect = to_RECT(b);
    if (erase && w->erase_pending && !w->update.empty()) {
        // Erase only what is invalid, as BeginPaint would.
        gdi::Region clip = w->update;
        gdi::Point o = client_origin_on_screen(*w);
        clip.offset(o.x, o.y);
        HDC dc = make_dc(*w, false, (w->style & WS_CLIPCHILDREN) != 0, &clip);
        // Cleared so that the next BeginPaint does not erase again; the update region itself
        // stays.
        w->erase_pending = false;
        if (dc) {
            SendMessage(hwnd, WM_ERASEBKGND, dc, 0);
            ReleaseDC(hwnd, dc);
        }
    }
    return b.empty() ? FALSE : TRUE;
}

int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase)
{
    Window* w = find_window(hwnd);
    auto* target = gdi::find_region(region);
    if (!w || !target) return ERROR;
    // Copied first, because the erase message sent below may lead the handler to change the update
    // region.
    target->region = w->update;
    GetUpdateRect(hwnd, nullptr, erase);
    if (target->region.empty()) return NULLREGION;
    return target->region.rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

BOOL RedrawWindow(HWND hwnd, LPCRECT rect, HRGN region, UINT flags)
{
    Window* w = hwnd ? find_window(hwnd) : &desktop();
    if (!w) return FALSE;
    // A region takes precedence over a rectangle; with neither, the whole client area is meant.
    gdi::Region area = region ? region_of(region) : gdi::Region(rect ? from_RECT(*rect) : client_area(*w));
    if (flags & RDW_INVALIDATE) {
        invalidate_client(*w, area, (flags & RDW_ERASE) != 0);
        if (flags & RDW_FRAME) w->ncpaint_pending = true;
        if (flags & RDW_INTERNALPAINT) w->internal_paint = true;
    }
    if (flags & RDW_VALIDATE) {
        w->update.subtract(area);
        if (flags & RDW_NOFRAME) w->ncpaint_pending = false;
        if (flags & RDW_NOINTERNALPAINT) w->internal_paint = false;
    }
    if (flags & RDW_UPDATENOW) {
        // Holds handles, not pointers, since a WM_PAINT handler may destroy windows further on.
        // The list grows as it is read, parents before children and lower siblings first: children
        // A (topmost) and B give the window, B, A.
        std::vector<HWND> order{w->handle};
        if (flags & RDW_ALLCHILDREN)
            for (size_t i = 0; i < order.size(); ++i)
                if (Window* x = find_window(order[i]))
                    for (auto it = x->children.rbegin(); it != x->children.rend(); ++it) order.push_back(*it);
        for (HWND h : order) UpdateWindow(h);
    }
    return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint)
{
    Window* w = find_window(hwnd);
    if (!w || !paint) return 0;
    *paint = PAINTSTRUCT{};
    // The frame is painted before the update region is taken, so client area invalidated by the
    // WM_NCPAINT handler is still included. The handler may destroy the window, hence the second
    // lookup.
    if (w->ncpaint_pending) {
        w->ncpaint_pending = false;
        SendMessage(hwnd, WM_NCPAINT, 1, 0);
        if ((w = find_window(hwnd)) == nullptr) return 0;
    }
    gdi::Region area = w->update;
    area.intersect(client_area(*w));
    bool erase = w->erase_pending;
    // Emptied before erasing and drawing, so anything invalidated during the paint stays for the
    // next WM_PAINT.
    w->update.clear();
    w->erase_pending = false;
    w->internal_paint = false;
    w->painting = true;

    gdi::Region clip = area;
    gdi::Point o = client_origin_on_screen(*w);
    clip.offset(o.x, o.y);
    HDC dc = make_dc(*w, false, (w->style & WS_CLIPCHILDREN) != 0, &clip);
    paint->hdc = dc;
    // rcPaint is one enclosing rectangle in client coordinates: pieces (0,0)-(10,10) and
    // (50,50)-(60,60) give (0,0)-(60,60), though the DC draws only inside the pieces.
    paint->rcPaint = to_RECT(area.empty() ? gdi::Rect{} : area.bounds());
    if (erase && dc) {
        // A zero answer means the background was not erased, so fErase leaves that to the program.
        paint->fErase = SendMessage(hwnd, WM_ERASEBKGND, dc, 0) ? FALSE : TRUE;
    }
    return dc;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT* paint)
{
    if (Window* w = find_window(hwnd)) w->painting = false;
    if (paint && paint->hdc) ReleaseDC(hwnd, paint->hdc);
}

HDC GetDC(HWND hwnd)
{
    Window* w = hwnd ? find_window(hwnd) : &desktop();
    if (!w) return 0;
    bool clip_children = hwnd && (w->style & WS_CLIPCHILDREN);
    return make_dc(*w, false, clip_children, nullptr);
}

HDC GetWindowDC(HWND hwnd)
{
    Window* w = hwnd ? find_window(hwnd) : &desktop();
    if (!w) return 0;
    return make_dc(*w, true, hwnd && (w->style & WS_CLIPCHILDREN), nullptr);
}

HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags)
{
    Window* w = hwnd ? find_window(hwnd) : &desktop();
    if (!w) return 0;
    bool whole = (flags & DCX_WINDOW) != 0;
    bool clip_children = (flags & DCX_CLIPCHILDREN) || ((flags & DCX_USESTYLE) && (w->style & WS_CLIPCHILDREN));
    if (clip && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN))) {
        gdi::Region r = region_of(clip);
        gdi::Point o = origin_of(*w, whole);
        // The caller's region counts from the DC's origin, while a paint clip is in screen
        // coordinates.
        r.offset(o.x, o.y);
        // A live DC stores only a region to intersect with, so an exclusion is turned into the
        // currently visible region minus the excluded part.
        if (flags & DCX_EXCLUDERGN) {
            gdi::Region all = visible_region(*w, !whole, clip_children);
            all.subtract(r);
            r = all;
        }
        return make_dc(*w, whole, clip_children, &r);
    }
    return make_dc(*w, whole, clip_children, nullptr);
}

// Finds the DC by its own handle and ignores the window. A DC not in the live list returns 0 with
// nothing changed.
int ReleaseDC(HWND, HDC dc)
{
    auto& dcs = live_dcs();
    auto it = std::find_if(dcs.begin(), dcs.end(), [&](const LiveDc& d) { return d.dc == dc; });
    if (it == dcs.end()) return 0;
    note_dc_released(dc);
    dcs.erase(it);
    int released = gdi::release_display_dc(dc) ? 1 : 0;
    present_drawing();
    return released;
}
