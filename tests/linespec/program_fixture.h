// linespec run under the test driver as a user meets it: a Windows directory of its
// own for the settings file, and the steps a user takes (typing into a field,
// pressing a button, picking a list entry, answering a message box).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "linespec/resource_ids.h"
#include "platform/test_driver.h"
#include "platform/test_pixels.h"
#include "platform/test_steps.h"
#include "platform/windows.h"

namespace linespec_tests {

inline constexpr const char* MAIN_CAPTION = "Lumira - 1D Fast Fourier Transform";

// Texts read from the dialog in the order they were asked for.
using texts = std::vector<std::string>;

class LinespecTest : public ::testing::Test {
protected:
    LinespecTest();
    ~LinespecTest() override;

    // Starts the program and finds its dialog.
    void start();
    // Presses Exit and waits for the program to end.
    void exit_program();

    HWND item(int id) { return driver->find_child(dialog, id); }
    std::string class_of(HWND window) { return platform::testing::class_of(*driver, window); }  // lower case
    HWND exit_button();
    std::string text_of(int id) { return driver->text(item(id)); }
    texts texts_of(std::initializer_list<int> ids);
    void click_on(HWND window) { platform::testing::click_on(*driver, window); }
    void press_button(int id) { click_on(item(id)); }
    // Selects the whole text of a field (the equation box's field too) and types over it.
    void type_into(int id, const std::string& text);
    // Opens the drop-down list of a combo box and clicks entry `index`.
    void choose_entry(int combo_id, int index);

    int list_count(int combo_id = linespec::ID_EQUATION);
    std::string list_entry(int index, int combo_id = linespec::ID_EQUATION);
    // The first `count` entries of the equation list.
    texts list_entries(int count);

    // The message box with this caption, its text (the static that holds it), and
    // its button with the given text.
    HWND message_box(const std::string& caption) { return driver->find("", caption); }
    std::string message_text(HWND box) { return platform::testing::message_text(*driver, box); }
    void answer(HWND box, const std::string& button_text) { platform::testing::answer(*driver, box, button_text); }

    std::filesystem::path settings_path() const { return windows_dir / "linespec.ini"; }
    std::string settings_text() const;
    void write_settings(const std::string& text) const;

    // A fresh driver for a second run of the program in the same test.
    void restart_driver();
    // A fresh driver whose screen has `depth` bits per pixel (24, or 8 with a palette).
    void use_screen_depth(int depth);

    std::filesystem::path windows_dir;
    std::unique_ptr<platform::testing::Driver> driver;
    HWND dialog = 0;
};

}  // namespace linespec_tests
