// A small run-time library for the loader tests: its entry checks that its own
// resources are there, registers a global window class and counts how often it runs;
// its exit procedure removes the class (whose procedure leaves with the library) and
// tells an observer in the loading program.
#include <initializer_list>

#include "platform/windows.h"

namespace {

const char* const glyph_rows[] = {
    "RRGG",
    "RRGG",
    "BBWW",
};
const PixelLegendEntry glyph_legend[] = {
    {'R', RGB(255, 0, 0)},
    {'G', RGB(0, 255, 0)},
    {'B', RGB(0, 0, 255)},
    {'W', RGB(255, 255, 255)},
};
const BitmapResource bitmaps[] = {
    {"Glyph", glyph_rows, glyph_legend},
    {1001, glyph_rows, glyph_legend},
};
const StringResource strings[] = {{7, "seven"}};
const DialogControlResource dialog_controls[] = {{"button", IDOK, "OK", 10, 10, 40, 14, 0}};
const DialogResource dialogs[] = {{.name = 500, .caption = "Test", .cx = 100, .cy = 60, .controls = dialog_controls}};
const ResourceTable resources = {.dialogs = dialogs, .bitmaps = bitmaps, .strings = strings};

int entries = 0;
int standard_classes_at_entry = 0;
void (*exit_observer)(int) = nullptr;
HINSTANCE own_instance = 0;

[[maybe_unused]] LRESULT test_window_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

LUMIRA_MODULE_RESOURCES(resources)

extern "C" int LIBMAIN(HINSTANCE hModule, WORD, WORD, LPSTR) {
    ++entries;
    own_instance = hModule;
    // A control library reads the standard classes as it loads, to build on them.
    standard_classes_at_entry = 0;
    for (const char* name : {"button", "static", "edit", "listbox", "combobox", "scrollbar"}) {
        WNDCLASS standard{};
        if (GetClassInfo(0, name, &standard) && standard.lpfnWndProc != nullptr) ++standard_classes_at_entry;
    }
    // The loader registers a library's resources before its entry runs.
    if (platform::find_bitmap_resource(hModule, "glyph") == nullptr) return 0;
#ifdef KTEST_REFUSE_LOAD
    return 0;
#else
    WNDCLASS wc{};
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = test_window_proc;
    wc.hInstance = hModule;
    wc.lpszClassName = "KTestClass";
    return RegisterClass(&wc) != 0 ? 1 : 0;
#endif
}

extern "C" int WEP(int nParameter) {
    UnregisterClass("KTestClass", own_instance);
    if (exit_observer != nullptr) exit_observer(nParameter);
    return 1;
}

extern "C" int ktest_entry_count() { return entries; }
extern "C" int ktest_standard_classes_at_entry() { return standard_classes_at_entry; }
extern "C" void ktest_observe_exit(void (*observer)(int)) { exit_observer = observer; }
