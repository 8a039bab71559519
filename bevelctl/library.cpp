// Start and end of the library: the loader's entry LIBMAIN registers the two control
// classes as subclasses of the platform's "button" and "static" and loads the six
// check and radio glyphs; WEP deletes the glyphs when the last program frees it.
#include "bevelctl_state.h"

namespace bevelctl {

HINSTANCE hInst = 0;
WNDPROC OldButtonProc = nullptr;
WNDPROC OldStaticProc = nullptr;
HBITMAP hRCheck[3] = {};
HBITMAP hCheck[3] = {};
int button_extra = 0;
int static_extra = 0;
int lmbut = 0;
int ldi = -1;

namespace {

constexpr const char* button_class_name = "BvlButton";
constexpr const char* static_class_name = "BvlStatic";

// The platform class's description turned into the library's subclass.
bool register_subclass(const char* base, const char* name, WNDPROC proc, UINT added_style, int added_bytes,
                       WNDPROC& base_proc, int& extra)
{
    WNDCLASS wc{};
    if (!GetClassInfo(0, base, &wc)) return false;
    base_proc = wc.lpfnWndProc;
    wc.style |= added_style;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra += added_bytes;
    extra = wc.cbWndExtra;
    wc.hInstance = hInst;
    wc.hbrBackground = 0;
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = name;
    return RegisterClass(&wc) != 0;
}

}  // namespace

BOOL BvlButtonInit(HINSTANCE hinst)
{
    hInst = hinst;
    if (!register_subclass("button", button_class_name, BVLBUTTONWNDPROC, CS_GLOBALCLASS, 6, OldButtonProc,
                           button_extra))
        return 0;
    if (!register_subclass("static", static_class_name, BVLSTATICWNDPROC, CS_GLOBALCLASS | CS_DBLCLKS, 2,
                           OldStaticProc, static_extra)) {
        // A failed start unloads the library, so its button class must not outlive it.
        UnregisterClass(button_class_name, hInst);
        return 0;
    }
    return 1;
}

int _WEP(int)
{
    for (HBITMAP& glyph : hRCheck) {
        DeleteObject(glyph);
        glyph = 0;
    }
    for (HBITMAP& glyph : hCheck) {
        DeleteObject(glyph);
        glyph = 0;
    }
    // The platform keeps classes after their module is gone; a class left behind
    // would point at code that is no longer mapped and would block the next load.
    UnregisterClass(button_class_name, hInst);
    UnregisterClass(static_class_name, hInst);
    return 1;
}

}  // namespace bevelctl

using namespace bevelctl;

extern "C" __attribute__((visibility("default"))) int LIBMAIN(HINSTANCE hModule, WORD, WORD, LPSTR)
{
    hInst = hModule;
    if (!BvlButtonInit(hInst)) return 0;
    hRCheck[0] = LoadBitmap(hInst, "RCheck1");
    hRCheck[1] = LoadBitmap(hInst, "RCheck2");
    hRCheck[2] = LoadBitmap(hInst, "RCheck3");
    hCheck[0] = LoadBitmap(hInst, "Check1");
    hCheck[1] = LoadBitmap(hInst, "Check2");
    hCheck[2] = LoadBitmap(hInst, "Check3");
    return 1;
}

extern "C" __attribute__((visibility("default"))) int WEP(int nParameter) { return _WEP(nParameter); }
