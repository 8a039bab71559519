// The kinds of BvlButton, by the low four bits of the window style, and the small
// queries the button code asks of a window again and again.
#pragma once

#include "platform/windows.h"

namespace bevelctl {

enum class ButtonKind { push, check, radio, group, other };

inline ButtonKind button_kind(DWORD style)
{
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON: return ButtonKind::push;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: return ButtonKind::check;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return ButtonKind::radio;
    case BS_GROUPBOX: return ButtonKind::group;
    default: return ButtonKind::other;
    }
}

inline DWORD style_of(HWND hWnd) { return static_cast<DWORD>(GetWindowLong(hWnd, GWL_STYLE)); }
inline bool is_auto_checkbox(DWORD style) { return (style & BS_TYPEMASK) == BS_AUTOCHECKBOX; }
inline bool is_auto_radio(DWORD style) { return (style & BS_TYPEMASK) == BS_AUTORADIOBUTTON; }
inline bool has_left_text(DWORD style) { return (style & BS_LEFTTEXT) != 0; }

// Bit 0 of the platform button's state word: the check state.
inline bool is_checked(HWND hWnd) { return (GetWindowWord(hWnd, 0) & 1) != 0; }
inline void set_checked(HWND hWnd, bool checked)
{
    const WORD state = GetWindowWord(hWnd, 0);
    SetWindowWord(hWnd, 0, static_cast<WORD>(checked ? (state | 1) : (state & ~1)));
}

inline int16_t control_id(HWND hWnd) { return static_cast<int16_t>(GetWindowWord(hWnd, GWW_ID)); }

}  // namespace bevelctl
