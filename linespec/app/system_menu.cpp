// Adding the items, the Ctrl+P filter, and the commands' dispatch.
#include "system_menu.h"

#include "export_commands.h"
#include "linespec/resource_ids.h"
#include "platform/hooks.h"
#include "platform/menus.h"
#include "platform/user.h"
#include "program_state.h"
#include "signal_sound.h"

namespace linespec {

namespace {

HHOOK key_filter = 0;

// The output is looked for only when it is first needed, so that a run that never
// plays opens no audio device (and a host without one says nothing about it).
void show_whether_sound_plays(HWND dialog)
{
    EnableMenuItem(GetSystemMenu(dialog, FALSE), ID_PLAY_SIGNAL, sound_available() ? MF_ENABLED : MF_GRAYED);
}

bool is_dialogs(HWND dialog, HWND window) { return window == dialog || IsChild(dialog, window); }

// Ctrl+P anywhere in the dialog is the Play Signal item; taken even while the
// item is greyed, so that it types nothing into a field.
LRESULT filter_keys(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    HWND dialog = program().main_window;
    if (code == MSGF_DIALOGBOX && msg && dialog && msg->message == WM_KEYDOWN && msg->wParam == 'P' &&
        GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0 &&
        is_dialogs(dialog, msg->hwnd)) {
        show_whether_sound_plays(dialog);
        const UINT item = GetMenuState(GetSystemMenu(dialog, FALSE), ID_PLAY_SIGNAL, MF_BYCOMMAND);
        if (item != 0xFFFF && !(item & (MF_GRAYED | MF_DISABLED))) SendMessage(dialog, WM_SYSCOMMAND, ID_PLAY_SIGNAL, 0);
        return 1;
    }
    return CallNextHookEx(key_filter, code, wParam, lParam);
}

}  // namespace

void add_system_menu_items(HWND dialog)
{
    HMENU menu = GetSystemMenu(dialog, FALSE);
    if (!menu) return;
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, ID_PLAY_SIGNAL, "&Play Signal\tCtrl+P");
    AppendMenu(menu, MF_STRING, ID_EXPORT_DATA, "&Export Data...");
    AppendMenu(menu, MF_STRING, ID_EXPORT_PLOTS, "Export &Plots...");
    if (!key_filter) key_filter = SetWindowsHookEx(WH_MSGFILTER, filter_keys, program().instance, 0);
}

void system_menu_opening(HWND dialog, bool system)
{
    if (system) show_whether_sound_plays(dialog);
}

bool system_menu_command(HWND dialog, WPARAM command)
{
    switch (command & 0xFFF0) {
    case ID_PLAY_SIGNAL: toggle_signal_sound(dialog); return true;
    case ID_EXPORT_DATA: export_data(dialog); return true;
    case ID_EXPORT_PLOTS: export_plots(dialog); return true;
    default: return false;
    }
}

void remove_system_menu_items(HWND dialog)
{
    if (key_filter) UnhookWindowsHookEx(key_filter);
    key_filter = 0;
    end_signal_sound(dialog);
}

}  // namespace linespec
