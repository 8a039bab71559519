// The program's end when its host goes away (see program_end.h).
#include "user/program_end.h"

#include "platform/messages.h"
#include "platform/user.h"
#include "user/window.h"
#include "user/user_state.h"

namespace platform::user {

namespace {

EndState& state() { return user_state().program_end; }

// The program's main window: its oldest unowned top-level window, the one lowest
// in the z-order (children are kept topmost first).
HWND main_window()
{
    const std::vector<HWND>& tops = desktop().children;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (Window* w = find_window(*it); w && !w->owner && w->visible()) return *it;
    return 0;
}

}  // namespace

void request_program_end() { state().ending = true; }
bool program_ending() { return state().ending; }

AnswerLoop::AnswerLoop() { ++state().answer_loops; }
AnswerLoop::~AnswerLoop() { --state().answer_loops; }

void hand_on_quit(const MSG& quit)
{
    if (!state().ending) PostQuitMessage(static_cast<int>(quit.wParam));
}

bool end_interrupts(MSG& out)
{
    EndState& s = state();
    if (!s.ending) return false;
    if (s.answer_loops > 0) {
        out = MSG{0, WM_QUIT, 0, 0, 0, {}};
        return true;
    }
    if (!s.close_posted) {
        s.close_posted = true;
        if (HWND main = main_window()) PostMessage(main, WM_CLOSE, 0, 0);
    }
    return false;
}


}  // namespace platform::user
