// System metrics with the classic values, the system colours and their shared
// brushes, and MessageBeep.
#include "gdi/surface.h"
#include "gdi/system_colours.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "user/user_state.h"

// Answers metric and colour queries and keeps shared brushes for the system colours. Metrics are
// fixed numbers except the screen sizes, which are read from the screen surface at each call.
// Colour values stay with the gdi code, while the brushes sit in the shared user state, indexed by
// colour. A brush is made at its first request and dropped when its colour is set, so the next
// request builds one from the new value. The assertion keeps the index checks against COLOR_COUNT
// in step with the gdi count.
static_assert(COLOR_COUNT == platform::gdi::kSystemColourCount);

namespace {

HBRUSH* brushes() { return platform::user::user_state().system_brushes; }

}  // namespace

int GetSystemMetrics(int index)
{
    const platform::gdi::Surface& s = platform::gdi::screen();
    switch (index) {
    case SM_CXSCREEN: return s.width;
    case SM_CYSCREEN: return s.height;
    case SM_CXVSCROLL: return 17;
    case SM_CYHSCROLL: return 17;
    case SM_CYCAPTION: return 20;
    case SM_CXBORDER: return 1;
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: return 4;
    case SM_CYDLGFRAME: return 4;
    case SM_CYVTHUMB: return 17;
    case SM_CXHTHUMB: return 17;
    case SM_CXICON: return 32;
    case SM_CYICON: return 32;
    case SM_CXCURSOR: return 32;
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 18;
    case SM_CXFULLSCREEN: return s.width;
    // The 20 is the SM_CYCAPTION height: a screen 480 high gives 460. The two must change
    // together.
    case SM_CYFULLSCREEN: return s.height - 20;
    case SM_MOUSEPRESENT: return 1;
    case SM_CYVSCROLL: return 17;
    case SM_CXHSCROLL: return 17;
    case SM_CXMIN: return 100;
    case SM_CYMIN: return 27;
    case SM_CXSIZE: return 18;
    case SM_CYSIZE: return 18;
    case SM_CXFRAME: return 4;
    case SM_CYFRAME: return 4;
    case SM_CXMINTRACK: return 100;
    case SM_CYMINTRACK: return 27;
    case SM_CXDOUBLECLK: return 4;
    case SM_CYDOUBLECLK: return 4;
    case SM_CXICONSPACING: return 68;
    case SM_CYICONSPACING: return 72;
    default: return 0;
    }
}

COLORREF GetSysColor(int index)
{
    return platform::gdi::system_colour(index);
}

HBRUSH GetSysColorBrush(int index)
{
    if (index < 0 || index >= COLOR_COUNT) return 0;
    // Zero marks an empty slot. The handle stays in the slot for later callers, so a caller must
    // not delete it.
    if (!brushes()[index]) brushes()[index] = CreateSolidBrush(platform::gdi::system_colour(index));
    return brushes()[index];
}

void SetSysColors(int count, const int* indexes, const COLORREF* values)
{
    if (!indexes || !values) return;
    for (int i = 0; i < count; ++i) {
        int k = indexes[i];
        // A bad index is skipped alone; the remaining pairs still apply.
        if (k < 0 || k >= COLOR_COUNT) continue;
        platform::gdi::set_system_colour(k, values[i]);
        if (brushes()[k]) {
            // Handles given out earlier for this colour die here, so callers must ask again after
            // a change.
            DeleteObject(brushes()[k]);
            brushes()[k] = 0;
        }
    }
}

void MessageBeep(UINT) {}
