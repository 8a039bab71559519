// Makes the documentation's pictures of the inverse preview and of soft filter
// edges: planespec on the headless display, driven as a user would.
//   <preview.png>  a spectrum with a circle being dragged, and its preview
//   <ringing.png>  the same low-pass circle cut sharply and with a cosine taper
//
// usage: planespec_docs_preview <sample.bmp> <preview.png> <ringing.png>
#include <cstdio>
#include <string>

#include "planespec.h"
#include "planespec/resource_ids.h"
#include "planespec/resources.h"
#include "platform/test_driver.h"
#include "platform/windows.h"
#include "fourier_tools.h"
#include "preview_settling.h"

namespace {

platform::testing::Driver* driver = nullptr;

HWND window_titled(const std::string& title) { return driver->find("PLANESPEC_CHILD_CLASS", title); }

void place(HWND window, int x, int y, int w, int h)
{
    HWND mdi = driver->find("mdiclient");
    driver->call([=] {
        SendMessage(mdi, WM_MDIRESTORE, static_cast<WPARAM>(window), 0);
        MoveWindow(window, x, y, w, h, TRUE);
    });
}

void command(int id)
{
    HWND frame = driver->find("PLANESPEC_FRAME_CLASS");
    driver->call([=] { PostMessage(frame, WM_COMMAND, static_cast<WPARAM>(id), 0); });
}

void activate(HWND window)
{
    HWND mdi = driver->find("mdiclient");
    driver->call([=] { SendMessage(mdi, WM_MDIACTIVATE, static_cast<WPARAM>(window), 0); });
}

void press_ok(const std::string& caption)
{
    if (HWND box = driver->find("", caption)) driver->call([=] { PostMessage(box, WM_COMMAND, IDOK, 0); });
}

// A low-pass circle of `radius` around the centre, confirmed with OK.
void low_pass(HWND spectrum, int radius)
{
    activate(spectrum);
    driver->press('C', {VK_CONTROL});
    driver->drag(driver->screen_point(spectrum, 127, 127), driver->screen_point(spectrum, 127 + radius, 127));
    HWND box = driver->find("", "Circular Filter");
    HWND field = box ? driver->find_child(box, planespec::ID_OUTSIDE) : 0;
    // Outside Selection: what lies beyond the circle goes.
    if (field) driver->call([=] { SendMessage(field, BM_SETCHECK, 1, 0); });
    press_ok("Circular Filter");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <sample.bmp> <preview.png> <ringing.png>\n", argv[0]);
        return 2;
    }
    platform::testing::DriverOptions options;
    options.width = 560;
    options.height = 380;
    options.resources = &planespec::program_resources();
    platform::testing::Driver the_driver(options);
    driver = &the_driver;
    driver->start([](HINSTANCE instance, HINSTANCE previous, LPSTR, int show) {
        return planespec::run_program(instance, previous, show);
    });

    driver->press('O', {VK_CONTROL});
    HWND box = driver->find("", "Select Image to Open");
    HWND field = box ? driver->find_child(box, FILEDLG_NAME_EDIT) : 0;
    if (!field) return 1;
    driver->call([field, path = std::string(argv[1])] {
        SetWindowText(field, path.c_str());
        SetFocus(field);
    });
    driver->press(VK_RETURN);
    const std::string path = argv[1];
    const std::string name = path.substr(path.find_last_of('/') + 1);
    HWND source = window_titled(name);
    driver->press('T', {VK_CONTROL});
    HWND spectrum = window_titled("FFT of " + name);
    if (!source || !spectrum) { std::fprintf(stderr, "no spectrum\n"); return 1; }
    command(planespec::CMD_INVERSE_PREVIEW);
    HWND preview = window_titled("Preview of FFT of " + name);
    if (!preview) { std::fprintf(stderr, "no preview\n"); return 1; }
    place(source, 600, 0, 280, 300);  // out of sight
    place(spectrum, 0, 0, 272, 300);
    place(preview, 276, 0, 272, 300);
    activate(spectrum);

    // A circle held half-way through its drag: the band on the spectrum, the
    // preview showing the picture without the frequencies inside it.
    driver->press('C', {VK_CONTROL});
    const POINT centre = driver->screen_point(spectrum, 127, 127);
    driver->button_down(centre.x, centre.y);
    for (int step = 4; step <= 24; step += 4) driver->move_to(centre.x + step, centre.y);
    planespec_tests::previews_settled(*driver);
    if (!driver->save_screenshot(argv[2])) return 1;
    driver->button_up(centre.x + 24, centre.y);
    if (HWND dialog = driver->find("", "Circular Filter"))
        driver->call([=] { PostMessage(dialog, WM_COMMAND, IDCANCEL, 0); });

    // Sharp, then undone and tapered: the two back transforms side by side.
    command(planespec::CMD_INVERSE_PREVIEW);  // the preview closes
    low_pass(spectrum, 20);
    activate(spectrum);
    driver->press('T', {VK_CONTROL});
    HWND sharp = window_titled(name + " 1");
    if (!sharp) { std::fprintf(stderr, "no sharp\n"); return 1; }
    // Named at once: the tapered result would take the same title.
    driver->call([=] { SetWindowText(sharp, "Cut sharply: rings"); });
    activate(spectrum);
    driver->press('Z', {VK_CONTROL});
    command(planespec::CMD_EDGE);
    HWND edge = driver->find("", "Filter Edge");
    if (!edge) { std::fprintf(stderr, "no edge\n"); return 1; }
    HWND cosine = driver->find_child(edge, planespec::ID_EDGE_COSINE);
    HWND width = driver->find_child(edge, planespec::ID_EDGE_WIDTH);
    driver->call([=] {
        SendMessage(cosine, BM_SETCHECK, 1, 0);
        SetWindowText(width, "16");
    });
    press_ok("Filter Edge");
    low_pass(spectrum, 20);
    activate(spectrum);
    driver->press('T', {VK_CONTROL});
    HWND tapered = window_titled(name + " 1");
    if (!tapered) { std::fprintf(stderr, "no tapered\n"); return 1; }
    place(spectrum, 600, 0, 280, 300);
    place(sharp, 0, 0, 272, 300);
    place(tapered, 276, 0, 272, 300);
    driver->call([=] { SetWindowText(tapered, "Cosine taper 16: no rings"); });
    return driver->save_screenshot(argv[3]) ? 0 : 1;
}
