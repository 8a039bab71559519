// planespec run under the test driver as a user meets it: keys and accelerators,
// the file dialogs answered by typing a path, drags over image windows, dialog
// fields typed over, message boxes read and answered, and the screen's pixels.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lumira/report.h"
#include "planespec/resource_ids.h"
#include "platform/test_driver.h"
#include "platform/test_pixels.h"
#include "platform/test_steps.h"
#include "platform/windows.h"

namespace frequency {
class fftdata2D;
}
namespace imaging {
class picture8;
}

namespace planespec_tests {

inline constexpr const char* FRAME_CAPTION = "Lumira - 2D Fast Fourier Transform";

// The texts a dialog's fields hold, in the order they were asked for.
using field_texts = std::vector<std::string>;

// Records every status text and message the core reports while passing them on
// to the program's own reporter.
class status_spy : public lumira::reporter {
public:
    void status(const char* text) override;
    void progress(int percent) override;
    void message(const char* text, const char* caption, lumira::message_icon icon, bool owned) override;
    void busy() override;

    lumira::reporter* next = nullptr;
    // Called on the program's thread after each status text and progress report
    // has been passed on (and drawn), while the operation still runs.
    std::function<void()> after_report;
    std::vector<std::string> texts;
    int progress_reports = 0;
    int last_progress = -1;
};

class PlanespecTest : public ::testing::Test {
protected:
    explicit PlanespecTest(int depth = 24, int width = 800, int height = 600);
    ~PlanespecTest() override;

    // Starts the program with this command line (the files it opens at start).
    void start(const std::string& command_line = {});
    std::filesystem::path sample(const std::string& name) const;

    // ---- what is there ----
    HWND client();
    HWND statusbar() { return driver->find("BVL_STATUSBAR"); }
    std::string status_text() { return driver->text(statusbar()); }
    std::vector<HWND> image_windows();
    HWND image_window(const std::string& title) { return driver->find("PLANESPEC_CHILD_CLASS", title); }
    RECT client_size(HWND window);  // left, top 0
    UINT menu_state(int command);
    // The client pixel as the display shows it (0x00RRGGBB).
    uint32_t at(HWND window, int x, int y) { return driver->client_pixel(window, x, y); }
    // The grey a picture's level is shown with on this display.
    uint32_t shown_grey(int level) const;
    int16_t zoom_of(HWND window);
    // Grid points (every `step` pixels) of the client area at 1:1 that do not show
    // the picture's pixel.
    platform::testing::WrongPixels mismatches(HWND window, const imaging::picture8& picture, int step = 3);
    POINT scroll_of(HWND window);

    // ---- acting ----
    void ctrl(char letter) { driver->press(letter, {VK_CONTROL}); }
    // A menu command, as choosing its item does.
    void command(int id);
    void activate(HWND window);
    // Answers the open or save dialog with this caption by typing a full path.
    void answer_file_dialog(const std::string& caption, const std::string& path);
    HWND open_file(const std::filesystem::path& path);
    // The image window that is not among `before`, or 0.
    HWND new_window_since(const std::vector<HWND>& before);
    // Builds an image with the Build Image dialog from an equation and a size.
    HWND build_image(const std::string& equation, int sx, int sy);
    // Builds an image and transforms it (FFT Transform): its spectrum's window, or 0.
    HWND build_spectrum(const std::string& equation, int sx, int sy);
    // Drags in a window's client area.
    void drag(HWND window, POINT from, POINT to, int button = 0, int steps = 4);

    // ---- dialogs and boxes ----
    HWND dialog(const std::string& caption) { return driver->find("", caption); }
    HWND item(HWND dialog, int id) { return driver->find_child(dialog, id); }
    field_texts texts_of(HWND dialog, const std::vector<int>& ids);
    std::string class_of(HWND window) { return platform::testing::class_of(*driver, window); }
    // The window among the dialog's children with this id and a class name.
    HWND item_of_class(HWND dialog, int id, const std::string& class_name);
    void type_into(HWND field, const std::string& text);
    void click_on(HWND window) { platform::testing::click_on(*driver, window); }
    // The OK (1) or Cancel (2) push button of a dialog.
    void press_button(HWND dialog, int id);
    std::string message_text(HWND box) { return platform::testing::message_text(*driver, box); }
    void answer(HWND box, const std::string& button_text = "OK") { platform::testing::answer(*driver, box, button_text); }
    HWND owner_of(HWND window);
    // Finds the message box with this caption, checks its text and owner, and
    // answers it with OK; false (the test failed) when there is no such box.
    bool answer_message(const std::string& caption, const std::string& text, HWND owner);

    // ---- the core's reports ----
    void install_spy();

    std::unique_ptr<platform::testing::Driver> driver;
    HWND frame = 0;
    std::filesystem::path work;
    status_spy spy;
    int depth_;
    int width_;
    int height_;
};

// The picture the program shows for a BMP file, and for its spectrum.
std::unique_ptr<imaging::picture8> grey_picture_of(const std::filesystem::path& bmp);
std::unique_ptr<imaging::picture8> spectrum_picture_of(const imaging::picture8& picture);
// The transformed data (maximum found) of the 128 x 128 picture of
// (x*7+y*3)%256, computed by the core as the program computes it; null when
// memory runs out.
std::unique_ptr<frequency::fftdata2D> ramp_spectrum();

}  // namespace planespec_tests
