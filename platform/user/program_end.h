// Ending the program when its host goes away (a signal, a lost display).
//
// The program ends the way its main window's Close ends it, whatever it is doing:
// every loop that waits for an answer inside the program's loop (a dialog box
// with an owner, a message box, a menu, a drag) is given WM_QUIT at once and ends
// without handing it on; back in the program's own loop the main window gets
// WM_CLOSE; once nothing is left to do, that loop sees WM_QUIT too, so that a
// window that ignores WM_CLOSE cannot keep the program alive.
#pragma once

#include "platform/types.h"

namespace platform::user {

void request_program_end();
bool program_ending();

// Held while such a waiting loop runs. A dialog box without owner is a dialog
// program's main window: its loop is the program's loop and holds none.
class AnswerLoop {
public:
    AnswerLoop();
    ~AnswerLoop();
    AnswerLoop(const AnswerLoop&) = delete;
    AnswerLoop& operator=(const AnswerLoop&) = delete;
};

// A loop inside the program's loop that took WM_QUIT ends and hands the quit on
// to the loops outside it; not while the program is being ended, where every
// loop ends by itself and the main window is closed.
void hand_on_quit(const MSG& quit);

// For the queue, before it looks for a message: true with WM_QUIT in `out` when
// a waiting loop asks during the end; otherwise, the first time the program's
// own loop asks, the main window's WM_CLOSE is posted.
bool end_interrupts(MSG& out);

}  // namespace platform::user
