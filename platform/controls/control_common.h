// What the standard controls share: notifying the parent, asking it for colours,
// the font a control draws with, and the few 3-D drawing strokes of the classic look.
#pragma once

#include <string>

#include "platform/types.h"
#include "platform/user.h"

namespace platform::controls {

// WM_COMMAND to the parent in the 16-bit layout: (id, MAKELONG(control, code)).
void notify_parent(HWND control, int code);

// WM_CTLCOLOR to the parent; when it answers no brush, the default colours of the
// kind are set on the DC (grey face for buttons and statics, window colours for edit
// fields and lists) and their brush returned.
HBRUSH control_colours(HWND control, HDC dc, int ctlcolor_kind);
// The default answer of WM_CTLCOLOR (DefDlgProc gives it too).
HBRUSH default_control_colours(HDC dc, int ctlcolor_kind);

// The font to draw with: the one set with WM_SETFONT, else the system font.
HFONT font_or_system(HFONT font);

// Redraws a control after a change of its state. It is drawn at once unless a
// window that paints before it is still waiting for a WM_PAINT that reaches over
// it: its parent (unless the parent clips its children), or an earlier (higher)
// sibling, at any level up to its top-level window. Then the control waits too and
// paints after them, in the normal order of WM_PAINT, so that their paint does not
// cover it.
void repaint_in_order(HWND control);
// Focus changes only invalidate: the focus is often set while the dialog that holds
// the control is still being drawn, and the control's look then comes with its
// own WM_PAINT after the panels and group boxes around it.
void repaint_later(HWND control);

// Answers WM_PAINT: paint(dc) between BeginPaint and EndPaint.
template <typename Paint>
void answer_paint(HWND hwnd, Paint paint)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    paint(dc);
    EndPaint(hwnd, &ps);
}

// Fills with a system colour.
void fill_with_colour(HDC dc, const RECT& r, int sys_colour);
// One-pixel lines along the edges of r: top and left in `top_left`, bottom and
// right in `bottom_right` (system colour indexes).
void draw_edges(HDC dc, const RECT& r, int top_left, int bottom_right);
// The sunken two-pixel well of edit fields, lists and combo boxes.
void draw_sunken_well(HDC dc, const RECT& r);
// The raised face of a push button or a scroll arrow (two pixels).
void draw_raised_face(HDC dc, const RECT& r, bool pushed);
// A small solid triangle pointing down, up, left or right, centred in r.
enum class Arrow { up, down, left, right };
void draw_arrow(HDC dc, const RECT& r, Arrow direction, int sys_colour);

// Whether the window's class is `name`, case ignored.
bool class_is(HWND hwnd, const char* name);

// The text of a window, through WM_GETTEXT.
std::string window_text(HWND hwnd);

// The control's internal record behind its extra bytes (edit, list, combo box):
// one host pointer at offset 0, made at WM_NCCREATE and freed at WM_NCDESTROY.
template <typename T>
T* record_of(HWND hwnd)
{
    return reinterpret_cast<T*>(GetWindowLongPtr(hwnd, 0));
}
void set_record(HWND hwnd, void* record);

// Registers one of the standard control classes (styles given in full, no class
// extra bytes, no background brush: the controls paint their own).
void register_control_class(const char* name, UINT class_style, WNDPROC proc, int extra_bytes,
                            LPCSTR cursor = IDC_ARROW);

}  // namespace platform::controls
