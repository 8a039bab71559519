// Modal dialogs: the owner is disabled while the dialog runs its own message loop;
// EndDialog ends the loop once the message during which it was called has been
// handled, and the dialog's result is returned after the owner is enabled again
// and the dialog destroyed. The focus then goes back to the window that had it
// when the dialog started (a dialog owner gets it back through its saved focus).
#include <optional>

#include "platform/dialogs.h"
#include "platform/hooks.h"
#include "platform/messages.h"
#include "platform/resources.h"
#include "platform/user.h"
#include "user/dialog_create.h"
#include "user/dialog_state.h"
#include "user/message_filter.h"
#include "user/program_end.h"

using namespace platform;
using namespace platform::user;

int DialogBoxIndirectParam(HINSTANCE instance, const DialogResource* dialog, HWND owner, DLGPROC proc,
                           LPARAM initParam)
{
    // Disabling the owner takes the focus away from it, so it is noted first.
    HWND focus_before = GetFocus();
    if (DialogState* owner_state = owner ? dialog_state_of(owner) : nullptr)
        if (HWND held = control_holding(owner, focus_before)) owner_state->saved_focus = held;
    // The owner's own owner chain ends at a top-level window; that one is disabled.
    HWND disabled = 0;
    if (owner && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        disabled = owner;
    }
    HWND hwnd = create_from_template(instance, dialog, owner, proc, initParam, true);
    if (!hwnd) {
        if (disabled) EnableWindow(disabled, TRUE);
        return -1;
    }
    int result = 0;
    MSG msg;
    std::optional<user::AnswerLoop> waiting;
    if (owner) waiting.emplace();
    for (;;) {
        DialogState* s = dialog_state_of(hwnd);
        if (!s || !IsWindow(hwnd)) break;
        if (s->ended) {
            result = s->result;
            break;
        }
        if (!GetMessage(&msg, 0, 0, 0)) {
            // A quit request ends the dialog and goes on to the program's own loop.
            user::hand_on_quit(msg);
            break;
        }
        if (user::filter_message(msg, MSGF_DIALOGBOX)) continue;
        if (!IsDialogMessage(hwnd, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    if (disabled) EnableWindow(disabled, TRUE);
    if (IsWindow(hwnd)) {
        if (disabled) SetActiveWindow(disabled);
        DestroyWindow(hwnd);
    }
    if (focus_before && focus_before != GetFocus() && IsWindow(focus_before) && IsWindowVisible(focus_before) &&
        IsWindowEnabled(focus_before) && !(owner && dialog_state_of(owner)))
        SetFocus(focus_before);
    return result;
}

int DialogBoxIndirect(HINSTANCE instance, const DialogResource* dialog, HWND owner, DLGPROC proc)
{
    return DialogBoxIndirectParam(instance, dialog, owner, proc, 0);
}

int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM initParam)
{
    const DialogResource* t = find_dialog_resource(instance, templateName);
    if (!t) return -1;
    return DialogBoxIndirectParam(instance, t, owner, proc, initParam);
}

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc)
{
    return DialogBoxParam(instance, templateName, owner, proc, 0);
}

void EndDialog(HWND dialog, int result)
{
    DialogState* s = dialog_state_of(dialog);
    if (!s) return;
    s->ended = true;
    s->result = result;
    if (!s->modal) ShowWindow(dialog, SW_HIDE);
}
