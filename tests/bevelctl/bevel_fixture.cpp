// The test program's templates, pictures and dialog procedure.
#include "bevel_fixture.h"

#include <array>

#include "platform/test_resources.h"

namespace bevel_tests {

namespace {

// Runs a small program under the test driver and lets tests look at its controls from outside.
// open() clears the shared records and starts the program, which loads the library, notes its
// bitmaps, and stays inside the modal dialog while the test works. The dialog procedure stores
// commands in record() for the test to count. When the dialog ends, the program frees the library
// and fills after_free(), so those later fields have meaning only once it has finished. Window
// calls go through driver.call, with results handed back in captured locals.
constexpr DWORD V = WS_VISIBLE;

// The button dialog: every kind of BvlButton and the labels and panels of BvlStatic.
// OK and Cancel are given 40 x 28 dialog units; their faces decide their size.
const DialogControlResource button_controls[] = {
    {"BvlStatic", title_label, "[Times,24,200]2D Fast Fourier Transform", 4, 2, 232, 18, V | SS_CENTER},
    {"BvlStatic", short_prefix, "[Arial,12]Text", 4, 22, 80, 10, V | SS_LEFT},
    {"BvlButton", outside_check, "Outside Selection", 4, 36, 90, 12, V | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX | BS_LEFTTEXT},
    {"BvlButton", plain_check, "Plain", 100, 36, 60, 12, V | WS_TABSTOP | BS_CHECKBOX},
    {"BvlButton", far_radio, "Far", 4, 52, 40, 12, V | WS_GROUP | BS_AUTORADIOBUTTON},
    {"BvlButton", radio_group, "2Radios", 4, 66, 100, 60, V | WS_GROUP | BS_GROUPBOX},
    {"BvlButton", radio_a, "A", 10, 78, 40, 12, V | WS_TABSTOP | BS_AUTORADIOBUTTON},
    {"BvlButton", radio_b, "B", 10, 92, 40, 12, V | BS_AUTORADIOBUTTON},
    {"BvlButton", radio_c, "C", 10, 106, 40, 12, V | BS_AUTORADIOBUTTON},
    {"BvlStatic", radio_fence, "fence", 60, 106, 30, 10, V | SS_LEFT},
    {"BvlButton", radio_after, "After", 60, 78, 40, 12, V | BS_AUTORADIOBUTTON},
    {"BvlStatic", sunken_panel, "1", 110, 52, 40, 30, V | 0x200},
    {"BvlStatic", raised_panel, "-1", 160, 52, 40, 30, V | 0x200},
    {"BvlStatic", status_right, "Ready", 110, 90, 120, 14, V | 0x600 | SS_RIGHT},
    {"BvlStatic", status_left, "  Sampling", 110, 106, 120, 14, V | 0x600 | SS_LEFT},
    {"BvlButton", IDOK, "", 10, 132, 40, 28, V | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
    {"BvlButton", IDCANCEL, "", 70, 132, 40, 28, V | WS_TABSTOP | BS_PUSHBUTTON},
    {"BvlButton", repeat_button, "CO", 130, 132, 40, 24, V | BS_PUSHBUTTON},
    {"BvlButton", centred_button, "C", 180, 132, 24, 12, V | BS_PUSHBUTTON},
    {"BvlButton", corner_button, "", 210, 132, 24, 12, V | BS_PUSHBUTTON},
    {"BvlButton", program_button, "", 180, 150, 40, 14, V | BS_PUSHBUTTON},
};

// The static dialog: lines chosen by id, a frame, an id frame and bitmaps.
const DialogControlResource static_controls[] = {
    {"BvlStatic", line_groove, "", 4, 4, 100, 4, V | 0x5},
    {"BvlStatic", line_single, "", 4, 12, 100, 4, V | 0x5},
    {"BvlStatic", line_ridge, "", 4, 20, 100, 4, V | 0x5},
    {"BvlStatic", line_zero, "", 4, 28, 100, 4, V | 0x5},
    {"BvlStatic", line_wide, "", 4, 36, 100, 4, V | 0x5},
    {"BvlStatic", vertical_groove, "", 120, 4, 4, 40, V | 0x6},
    {"BvlStatic", frame_three, "3", 130, 4, 40, 30, V | 0x400},
    {"BvlStatic", toolbar_strip, "", 4, 48, 160, 16, V | 0x4},
    {"BvlStatic", bitmap_centred, "4100", 180, 4, 40, 30, V | 0x800 | SS_CENTER},
    {"BvlStatic", bitmap_missing, "4999", 180, 40, 40, 30, V | 0x800},
};

// The numbers 100 and 200 are the template ids that open() passes to DialogBox.
const DialogResource dialogs[] = {
    platform::testing::modal_dialog(100, "Bevel buttons", 240, 170, button_controls),
    platform::testing::modal_dialog(200, "Bevel statics", 240, 80, static_controls),
};

// The one face of each negative-id button (4000 - id), the faces of program_button
// (1000, 2000 and 3000 + id) and the bitmap static's picture.
const char* const repeat_face[] = {
    "WWWWWWWW",
    "W......W",
    "W......W",
    "WWWWWWWW",
};
const char* const program_face[] = {
    "BBBBBBBBBBBBBBBBBBBB",
    "B..................B",
    "B..................B",
    "BBBBBBBBBBBBBBBBBBBB",
};
const char* const small_picture[] = {
    "BBBBBB",
    "BWWWWB",
    "BBBBBB",
};
// A dot is a real black pixel, not a gap: shows() compares it like the others.
const PixelLegendEntry picture_legend[] = {
    {'R', RGB(128, 0, 0)},
    {'.', RGB(0, 0, 0)},
    {'B', RGB(0, 0, 255)},
    {'W', RGB(255, 255, 255)},
};
// The numbers follow from the control ids: repeat_button is -2, so its face is 4000 - (-2) = 4002,
// and program_button is 20, which gives 1020, 2020 and 3020. The 4999 that bitmap_missing names
// has no entry, so that control is the case of a picture that cannot be found.
const BitmapResource bitmaps[] = {
    {4002, repeat_face, picture_legend},  {4003, repeat_face, picture_legend},
    {4004, repeat_face, picture_legend},  {1020, program_face, picture_legend},
    {2020, program_face, picture_legend}, {3020, program_face, picture_legend},
    {4100, small_picture, picture_legend},
};

const ResourceTable table = {.dialogs = dialogs, .bitmaps = bitmaps};

// Counts glyphs and checks the classes around a second load and the last free.
void observe_lifecycle(HINSTANCE library)
{
    AfterFree& seen = after_free();
    seen.first = library;
    // The counts before and after the second load are only stored here, for a test to compare once
    // the program has run.
    seen.glyphs_while_loaded = live_bitmaps(16, 16);
    seen.second = LoadLibrary("bevelctl.dll");
    seen.glyphs_after_second_load = live_bitmaps(16, 16);
    // Gives back only the second load. The first one still holds the library for the dialog that
    // follows.
    FreeLibrary(seen.second);
}

BOOL dialog_proc(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    // Commands are kept with their raw parameters and reported as handled. Nothing here ends the
    // dialog, so OK and Cancel are recorded like other buttons.
    case WM_COMMAND: record().commands.push_back(Command{wParam, lParam}); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

int Record::count(WPARAM id, LPARAM lParam) const
{
    int n = 0;
    // Each comparison adds 1 or 0; a command counts only when both id and lParam match.
    for (const Command& c : commands) n += c.id == id && c.lParam == lParam;
    return n;
}

int Record::count_id(int id) const
{
    int n = 0;
    // The cast puts a negative id such as -2 into the unsigned form in which the command holds it.
    for (const Command& c : commands) n += c.id == static_cast<WPARAM>(id);
    return n;
}

Record& record()
{
    static Record r;
    return r;
}

AfterFree& after_free()
{
    static AfterFree a;
    return a;
}

const ResourceTable* program_resources() { return &table; }

int live_bitmaps(int width, int height)
{
    int n = 0;
    // Handles are plain numbers here, so the walk tries each nonzero 16-bit value.
    for (unsigned h = 1; h <= 0xFFFF; ++h) {
        const HGDIOBJ object = static_cast<HGDIOBJ>(h);
        // With no buffer, GetObject returns the size the object needs. Only a bitmap gives the
        // size of BITMAP, so other objects and dead handles are passed over.
        if (GetObject(object, 0, nullptr) != static_cast<int>(sizeof(BITMAP))) continue;
        BITMAP info{};
        GetObject(object, sizeof info, &info);
        n += info.bmWidth == width && info.bmHeight == height;
    }
    return n;
}

uint32_t screen_colour(COLORREF colour)
{
    // A COLORREF keeps red in its low byte, so red and blue change places: RGB(128, 0, 0) is
    // 0x00000080 and becomes 0x00800000.
    return (uint32_t(GetRValue(colour)) << 16) | (uint32_t(GetGValue(colour)) << 8) | GetBValue(colour);
}

uint32_t system_colour(int index) { return screen_colour(GetSysColor(index)); }

const BitmapResource* library_picture(LPCSTR name)
{
    // The module is looked up at each call, so the library has to be loaded, as it is while the
    // dialog is open.
    return platform::find_bitmap_resource(GetModuleHandle("bevelctl.dll"), name);
}

const BitmapResource* program_picture(int number)
{
    for (const BitmapResource& b : bitmaps)
        if (b.name.number == number) return &b;
    // A null result is accepted by shows(), which reports it as a failure.
    return nullptr;
}

namespace {

platform::testing::DriverOptions program_options(int depth)
{
    platform::testing::DriverOptions options;
    options.resources = program_resources();
    options.depth = depth;
    return options;
}

}  // namespace

BevelTest::BevelTest() : BevelTest(24) {}
BevelTest::BevelTest(int depth) : driver(program_options(depth)) {}

void BevelTest::open(int template_id)
{
    // Both records outlive a single test, so they are reset before the program starts; otherwise
    // counts from an earlier test would be added to this one's.
    record() = Record{};
    after_free() = AfterFree{};
    // The template id is captured by value because the program is still running after open() has
    // returned.
    driver.start([template_id](HINSTANCE instance, HINSTANCE, LPSTR, int) {
        const HINSTANCE library = LoadLibrary("bevelctl.dll");
        // A handle below 32 is an error code. Error 2, for example, ends the program with -102,
        // which the assertion below prints.
        if (library < 32) return -100 - int(library);
        observe_lifecycle(library);
        const int result = DialogBox(instance, MAKEINTRESOURCE(template_id), 0, dialog_proc);
        // This is the last load still held, as observe_lifecycle() returned its own. The checks
        // after it must stay behind it to see the state without the library.
        FreeLibrary(library);
        AfterFree& seen = after_free();
        seen.glyphs_after_free = live_bitmaps(16, 16);
        WNDCLASS wc{};
        // True if either class is still registered.
        seen.classes_after_free = GetClassInfo(0, "BvlButton", &wc) || GetClassInfo(0, "BvlStatic", &wc);
        // A fresh load has to register the button class again. It is freed only if it succeeded,
        // since an error code is not a handle.
        const HINSTANCE again = LoadLibrary("bevelctl.dll");
        seen.reload_works = again >= 32 && GetClassInfo(0, "BvlButton", &wc);
        if (again >= 32) FreeLibrary(again);
        return result;
    });
    dialog = driver.find(DIALOG_CLASS_NAME);
    ASSERT_NE(dialog, 0) << "the dialog did not open (program result " << driver.exit_code() << ")";
}

HWND BevelTest::item(int id)
{
    HWND control = 0;
    driver.call([&] { control = GetDlgItem(dialog, id); });
    return control;
}

::testing::AssertionResult BevelTest::shows(HWND control, const BitmapResource* picture, int x, int y)
{
    if (!picture) return ::testing::AssertionFailure() << "no such picture";
    for (size_t row = 0; row < picture->rows.count; ++row) {
        const std::string line = picture->rows.items[row];
        for (size_t column = 0; column < line.size(); ++column) {
            // A symbol that the legend lacks is compared as black.
            COLORREF colour = 0;
            for (const PixelLegendEntry& e : picture->legend)
                if (e.symbol == line[column]) colour = e.colour;
            const uint32_t seen = pixel(control, x + int(column), y + int(row));
            // Stops at the first pixel that differs and names its place in the control, not in the
            // picture.
            if (seen != screen_colour(colour))
                return ::testing::AssertionFailure() << "pixel (" << x + int(column) << ", " << y + int(row) << ") is "
                                                     << std::hex << seen << ", picture has " << screen_colour(colour);
        }
    }
    return ::testing::AssertionSuccess();
}

std::vector<uint32_t> BevelTest::pixels_of(HWND control)
{
    const SIZE s = size_of(control);
    std::vector<uint32_t> out;
    // Row by row, so pixel (x, y) is at index y * width + x. reference_text() uses the same order
    // and size, which lets the two be compared index by index.
    for (int y = 0; y < s.cy; ++y)
        for (int x = 0; x < s.cx; ++x) out.push_back(pixel(control, x, y));
    return out;
}

std::vector<uint32_t> BevelTest::reference_text(HWND control, HFONT font, const std::string& text, UINT align, int x, int y)
{
    const SIZE s = size_of(control);
    std::vector<uint32_t> out;
    driver.call([&] {
        HDC screen = GetDC(0);
        HDC memory = CreateCompatibleDC(screen);
        // Made from the screen's context: a new memory context holds a one-bit bitmap, and a
        // canvas compatible with that would have no colours.
        HBITMAP canvas = CreateCompatibleBitmap(screen, s.cx, s.cy);
        HGDIOBJ old_bitmap = SelectObject(memory, canvas);
        const RECT all = {0, 0, s.cx, s.cy};
        // The system owns this brush, so it is not deleted.
        FillRect(memory, &all, GetSysColorBrush(COLOR_BTNFACE));
        // A font of 0 stands for the control's own, which it is asked for.
        HGDIOBJ old_font = SelectObject(memory, font ? font : static_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0)));
        // Text is drawn opaque by default, so the background of each character cell must be the
        // face colour too.
        SetBkColor(memory, GetSysColor(COLOR_BTNFACE));
        SetTextColor(memory, GetSysColor(COLOR_BTNTEXT));
        // The alignment decides which point of the text (x, y) names.
        SetTextAlign(memory, align);
        TextOut(memory, x, y, text.c_str(), int(text.size()));
        for (int row = 0; row < s.cy; ++row)
            for (int column = 0; column < s.cx; ++column) out.push_back(screen_colour(GetPixel(memory, column, row)));
        // The old objects go back first, because a bitmap cannot be deleted while it is selected
        // into a context.
        SelectObject(memory, old_font);
        SelectObject(memory, old_bitmap);
        DeleteObject(canvas);
        DeleteDC(memory);
        ReleaseDC(0, screen);
    });
    return out;
}

int BevelTest::font_height(HWND control, HFONT font)
{
    int height = 0;
    driver.call([&] {
        HDC dc = GetDC(control);
        HGDIOBJ old = SelectObject(dc, font ? font : static_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0)));
        TEXTMETRIC metrics{};
        GetTextMetrics(dc, &metrics);
        height = metrics.tmHeight;
        SelectObject(dc, old);
        ReleaseDC(control, dc);
    });
    return height;
}

UINT BevelTest::checked(HWND control)
{
    LRESULT result = 0;
    driver.call([&] { result = SendMessage(control, BM_GETCHECK, 0, 0); });
    return static_cast<UINT>(result);
}

void BevelTest::mark(HWND control, int x, int y)
{
    driver.call([&] {
        HDC dc = GetDC(control);
        // Drawn straight to the window without invalidating it, so the pixel stays until the
        // control paints over it. This colour has equal red and blue, so it reads back as `marker`
        // despite the swapped byte order.
        SetPixel(dc, x, y, RGB(255, 0, 255));
        ReleaseDC(control, dc);
    });
}

}  // namespace bevel_tests
