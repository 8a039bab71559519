// A small run-time library for the loader tests: it counts how often its entry runs,
// checks that its own resources are there when it does, and tells an observer in the
// loading program when its exit procedure runs.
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
void (*exit_observer)(int) = nullptr;

}  // namespace

LUMIRA_MODULE_RESOURCES(resources)

extern "C" int LIBMAIN(HINSTANCE hModule, WORD, WORD, LPSTR) {
    ++entries;
    // The loader registers a library's resources before its entry runs.
    bool resources_present = platform::find_bitmap_resource(hModule, "glyph") != nullptr;
#ifdef KTEST_REFUSE_LOAD
    resources_present = false;
#endif
    return resources_present ? 1 : 0;
}

extern "C" int WEP(int nParameter) {
    if (exit_observer != nullptr) exit_observer(nParameter);
    return 1;
}

extern "C" int ktest_entry_count() { return entries; }
extern "C" void ktest_observe_exit(void (*observer)(int)) { exit_observer = observer; }
