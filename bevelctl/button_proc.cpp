// BVLBUTTONWNDPROC: the BvlButton window procedure. It draws the control and keeps
// the pressed look, checks and commands itself, and hands the rest to the platform
// button (OldButtonProc), whose mouse capture and BM_SETSTATE calls drive the press
// tracking here. Because BM_SETSTATE is answered here, the platform button never
// sets its pushed bit and so never raises a click of its own.
#include <string>

#include "bevelctl_state.h"
#include "button_draw.h"
#include "button_kind.h"
#include "button_walk.h"

namespace bevelctl {

namespace {

constexpr WORD check_changed_code = 0x0401;
constexpr LPARAM all_ones = -1;

void post_command(HWND hWnd, LPARAM lParam)
{
    PostMessage(GetParent(hWnd), WM_COMMAND, static_cast<WPARAM>(control_id(hWnd)), lParam);
}

HBITMAP load_face(HINSTANCE module, int number)
{
    return LoadBitmap(module, MAKEINTRESOURCE(static_cast<WORD>(number)));
}

// A push button's faces: ids below 0 have one face from the program; ids 0 to 9
// take the library's faces and ids from 10 the program's, and the window takes the
// size of its normal face.
void load_faces(HWND hWnd)
{
    set_checked(hWnd, false);
    const int id = control_id(hWnd);
    const HINSTANCE program = GetWindowWord(hWnd, GWW_HINSTANCE);
    if (id < 0) {
        SetWindowWord(hWnd, normal_face_word(), load_face(program, 4000 - id));
        SetWindowWord(hWnd, focused_face_word(), 0);
        SetWindowWord(hWnd, pressed_face_word(), 0);
        return;
    }
    const HINSTANCE module = id < 10 ? hInst : program;
    const HBITMAP normal = load_face(module, 1000 + id);
    SetWindowWord(hWnd, normal_face_word(), normal);
    BITMAP info{};
    if (normal && GetObject(normal, sizeof info, &info))
        SetWindowPos(hWnd, 0, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowWord(hWnd, focused_face_word(), load_face(module, 2000 + id));
    SetWindowWord(hWnd, pressed_face_word(), load_face(module, 3000 + id));
}

void delete_faces(HWND hWnd)
{
    for (int word : {normal_face_word(), focused_face_word(), pressed_face_word()}) {
        if (HBITMAP face = GetWindowWord(hWnd, word)) DeleteObject(face);
        SetWindowWord(hWnd, word, 0);
    }
}

void set_check(HWND hWnd, ButtonKind kind, WPARAM wParam)
{
    if (kind != ButtonKind::check && kind != ButtonKind::radio) return;
    if (is_auto_radio(style_of(hWnd))) {
        RB_walk(hWnd, GW_HWNDPREV);
        RB_walk(hWnd, GW_HWNDNEXT);
    }
    set_checked(hWnd, wParam != 0);
    DrawCtrlBitMap(is_checked(hWnd) ? glyph_checked : glyph_unchecked, hWnd, 0);
    SendMessage(GetParent(hWnd), WM_COMMAND, static_cast<WPARAM>(control_id(hWnd)),
                MAKELPARAM(hWnd, check_changed_code));
}

// BM_SETSTATE from the platform button's press handling; ldi keeps the same look
// from being drawn again on every mouse move.
void track_press(HWND hWnd, ButtonKind kind, bool pressed)
{
    if (kind == ButtonKind::group) return;
    if (kind != ButtonKind::push) {
        if (lmbut != 1) return;
        if (kind == ButtonKind::radio && is_checked(hWnd)) return;
    }
    if (pressed && ldi != 1) {
        DrawCtrlBitMap(kind == ButtonKind::push ? int(face_pressed) : int(glyph_pressed), hWnd, 0);
        ldi = 1;
    } else if (!pressed && ldi != 0) {
        const int released = kind == ButtonKind::push ? int(face_focused)
                             : is_checked(hWnd)       ? int(glyph_checked)
                                                      : int(glyph_unchecked);
        DrawCtrlBitMap(released, hWnd, 0);
        ldi = 0;
    }
}

void take_focus(HWND hWnd, ButtonKind kind)
{
    switch (kind) {
    case ButtonKind::group: WalkToCkeck(hWnd); break;
    case ButtonKind::check:
    case ButtonKind::radio: focus_border(hWnd); break;
    case ButtonKind::push: DrawCtrlBitMap(lmbut == 1 ? face_pressed : face_focused, hWnd, 0); break;
    case ButtonKind::other: break;
    }
}

void lose_focus(HWND hWnd, ButtonKind kind)
{
    if (kind == ButtonKind::check || kind == ButtonKind::radio) focus_border(hWnd);
    else if (kind == ButtonKind::push) DrawCtrlBitMap(face_normal, hWnd, 0);
}

void release(HWND hWnd, ButtonKind kind, LPARAM lParam)
{
    const DWORD style = style_of(hWnd);
    bool glyph_redrawn = false;
    if (lmbut == 1 && IsPointInWindow(MAKEPOINT(lParam), hWnd)) {
        if (is_auto_checkbox(style)) {
            SendMessage(hWnd, BM_SETCHECK, is_checked(hWnd) ? 0 : 1, 0);
            glyph_redrawn = true;
        } else if (is_auto_radio(style)) {
            SendMessage(hWnd, BM_SETCHECK, 1, 0);
            glyph_redrawn = true;
        } else if (kind == ButtonKind::push) {
            DrawCtrlBitMap(face_current, hWnd, 0);
            post_command(hWnd, lParam);
        }
    }
    // The platform's closing BM_SETSTATE comes after lmbut is cleared and is then
    // ignored for check boxes and radio buttons, so a pressed glyph still showing is
    // put back here.
    if ((kind == ButtonKind::check || kind == ButtonKind::radio) && ldi == 1 && !glyph_redrawn)
        DrawCtrlBitMap(is_checked(hWnd) ? glyph_checked : glyph_unchecked, hWnd, 0);
    lmbut = 0;
    ldi = -1;
}

}  // namespace

LRESULT BVLBUTTONWNDPROC(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    const DWORD style = style_of(hWnd);
    const ButtonKind kind = button_kind(style);
    // Three-state, user and owner-drawn buttons keep the platform's look and behaviour.
    if (kind == ButtonKind::other) return CallWindowProc(OldButtonProc, hWnd, Msg, wParam, lParam);

    switch (Msg) {
    case BM_SETCHECK: set_check(hWnd, kind, wParam); return 0;
    case BM_SETSTATE: track_press(hWnd, kind, wParam != 0); return 0;
    case WM_SETFOCUS: take_focus(hWnd, kind); return 0;
    case WM_KILLFOCUS: lose_focus(hWnd, kind); return 0;
    case WM_ENABLE: InvalidateRect(hWnd, nullptr, FALSE); return 0;
    case WM_PAINT: paint_button(hWnd); return 0;

    case WM_CREATE:
        if (kind == ButtonKind::push) load_faces(hWnd);
        lmbut = 0;
        ldi = -1;
        break;
    case WM_DESTROY:
        if (kind == ButtonKind::push) delete_faces(hWnd);
        break;
    case WM_LBUTTONDOWN:
        lmbut = 1;
        ldi = -1;
        break;
    case WM_MOUSEMOVE:
        if (lmbut == 1 && kind == ButtonKind::push && control_id(hWnd) < 0 && IsPointInWindow(MAKEPOINT(lParam), hWnd))
            post_command(hWnd, all_ones);
        break;
    case WM_LBUTTONUP: release(hWnd, kind, lParam); break;
    case WM_LBUTTONDBLCLK:
        if (is_auto_radio(style)) post_command(hWnd, all_ones);
        break;
    default: break;
    }
    return CallWindowProc(OldButtonProc, hWnd, Msg, wParam, lParam);
}

}  // namespace bevelctl
