// The MDI client's bookkeeping and operations, shared by its window procedure
// (controls/mdiclient.cpp), DefFrameProc, DefMDIChildProc and
// TranslateMDISysAccel. Internal to the platform.
#pragma once

#include <string>
#include <vector>

#include "platform/mdi.h"
#include "platform/types.h"

namespace platform::user {

inline constexpr const char* client_class_name = "MDIClient";
// Posted to the client when its documents moved: its scroll bars follow.
inline constexpr UINT recalc_message = 0x03F5;

struct MdiClient {
    HWND handle = 0;
    HWND frame = 0;
    HMENU window_menu = 0;
    UINT first_id = 0;
    std::vector<HWND> children;  // in creation order: child i has id first_id + i
    HWND active = 0;
    HWND maximized = 0;
    int cascade_slot = 0;        // next default position
    std::string frame_title;     // the frame's own title while a child is maximised
    int listed = 0;              // items this client appended to the window menu
    HMENU bar_with_buttons = 0;  // frame menu that holds the maximised child's box and button
    bool recalc_posted = false;
};

// Registers the "MDIClient" class once (checked on every window creation).
void ensure_client_class();

MdiClient* find_client(HWND client);
MdiClient* client_of_child(HWND child);
MdiClient& attach_client(HWND client, HWND frame, const CLIENTCREATESTRUCT* ccs);
void detach_client(HWND client);

HWND create_child(MdiClient& c, const MDICREATESTRUCT& cs);
void destroy_child(MdiClient& c, HWND child);
void activate_child(MdiClient& c, HWND child);
void minimize_child(MdiClient& c, HWND child);
void maximize_child(MdiClient& c, HWND child);
void restore_child(MdiClient& c, HWND child, bool activate = true);
// Ctrl+F6: the next document (the current one goes to the back), or the previous.
void next_child(MdiClient& c, HWND from, bool previous);
void cascade(MdiClient& c);
void tile(MdiClient& c, UINT how);
void arrange_icons(MdiClient& c);
// The client was resized: a maximised child follows.
void client_resized(MdiClient& c);
// A child's title changed: the window menu and a joined frame title follow.
void child_text_changed(MdiClient& c, HWND child);
// The frame's own title while a child is maximised ("Frame - [Child]").
void set_frame_title(MdiClient& c, const char* text);
void forget_child(MdiClient& c, HWND child);
HMENU set_menus(MdiClient& c, HMENU frame_menu, HMENU window_menu);

// The client's scroll bars: shown while documents reach outside it; scrolling
// moves every document.
void request_recalc(MdiClient& c);
void recalc_scroll(MdiClient& c);
void scroll_client(MdiClient& c, int bar, WPARAM code, int thumb);

}  // namespace platform::user
