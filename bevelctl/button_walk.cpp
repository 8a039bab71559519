// Sibling walks. Both stop at the first sibling that is not a button of some kind
// (its class name, in capitals, lacks "BUTTON"); WalkToCkeck also stops at the next
// group, RB_walk at the first sibling that is not an auto radio button.
#include "button_walk.h"

#include <cstring>

#include "button_draw.h"
#include "button_kind.h"
#include "bevelctl_state.h"

namespace bevelctl {

namespace {

bool has_button_class(HWND hWnd)
{
    char name[64] = {};
    GetClassName(hWnd, name, sizeof name);
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return std::strstr(name, "BUTTON") != nullptr;
}

}  // namespace

void WalkToCkeck(HWND hWnd)
{
    for (HWND sibling = GetWindow(hWnd, GW_HWNDNEXT); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (!has_button_class(sibling) || (style_of(sibling) & WS_GROUP)) return;
        if (is_checked(sibling)) {
            SetFocus(sibling);
            return;
        }
    }
}

void RB_walk(HWND hWnd, UINT wDir)
{
    for (HWND sibling = GetWindow(hWnd, wDir); sibling; sibling = GetWindow(sibling, wDir)) {
        if (!has_button_class(sibling) || !is_auto_radio(style_of(sibling))) return;
        if (is_checked(sibling)) {
            set_checked(sibling, false);
            DrawCtrlBitMap(glyph_unchecked, sibling, 0);
        }
    }
}

}  // namespace bevelctl
