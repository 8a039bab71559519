// Makes the picture of the program for the documentation: planespec on the
// headless display, a sample opened and transformed as a user would, the screen
// saved as PNG by the platform.
//
// usage: planespec_docs_screenshot <sample.bmp> <output.png>
#include <cstdio>
#include <string>

#include "program_start.h"
#include "platform/windows.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <sample.bmp> <output.png>\n", argv[0]);
        return 2;
    }
    platform::testing::Driver driver(planespec_tests::planespec_options(800, 600));
    driver.start(planespec_tests::run_planespec);

    driver.press('O', {VK_CONTROL});
    HWND box = driver.find("", "Select Image to Open");
    HWND field = box ? driver.find_child(box, FILEDLG_NAME_EDIT) : 0;
    if (!field) return 1;
    driver.call([field, path = std::string(argv[1])] {
        SetWindowText(field, path.c_str());
        SetFocus(field);
    });
    driver.press(VK_RETURN);
    driver.press('T', {VK_CONTROL});
    // The spectrum is dragged by its caption to the right of the picture.
    HWND spectrum = driver.find("PLANESPEC_CHILD_CLASS", "FFT of " + std::string(argv[1]).substr(std::string(argv[1]).find_last_of('/') + 1));
    if (spectrum) {
        const RECT w = driver.window_rect(spectrum);
        const RECT c = driver.client_rect(spectrum);
        const int16_t y = static_cast<int16_t>((w.top + c.top) / 2);
        driver.drag(POINT{static_cast<int16_t>(w.left + 40), y}, POINT{static_cast<int16_t>(w.left + 300), static_cast<int16_t>(y - 20)});
    }
    return driver.save_screenshot(argv[2]) ? 0 : 1;
}
