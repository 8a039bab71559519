// A dialog with one control of each kind, run as a program under the test driver,
// and a record of what its dialog procedure was told.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/test_driver.h"
#include "platform/test_steps.h"
#include "platform/windows.h"

namespace dialog_tests {

// Control ids of the test dialog (template 100).
enum : int {
    name_edit = 101,
    other_edit = 102,
    radio_a = 201,
    radio_b = 202,
    radio_c = 203,
    check = 301,
    list = 401,
    combo_edit = 501,
    combo_list = 502,
    spin = 601,
    go_button = 3,
};

struct Command {
    WORD id = 0;
    WORD code = 0;
    HWND control = 0;
    std::string text_then;  // the control's text when the notification arrived
};

struct Scroll {
    UINT message = 0;
    WORD code = 0;
    HWND control = 0;
};

// What the test dialog's procedure saw (written on the program's thread, read while
// it is parked).
struct Record {
    std::vector<Command> commands;
    std::vector<Scroll> scrolls;
    int count(WORD id, WORD code) const;
    std::vector<WORD> codes_of(WORD id) const;
};
Record& record();

const ResourceTable* test_resources();
// The procedure of the test dialog: fills the lists, records WM_COMMAND and the scroll
// messages, and ends the dialog with IDOK / IDCANCEL.
BOOL test_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

class DialogTest : public ::testing::Test {
protected:
    DialogTest();
    // Runs template `id` with `proc` as the program's whole interface.
    void open(int id = 100, DLGPROC proc = test_dialog_proc);
    HWND item(int id) { return driver.find_child(dialog, id); }
    POINT centre_of(HWND control) { return platform::testing::centre_of(driver, control); }
    void click_on(HWND control) { platform::testing::click_on(driver, control); }
    std::string text_of(int id) { return driver.text(item(id)); }
    LRESULT send(int id, UINT message, WPARAM wParam, LPARAM lParam);

    platform::testing::Driver driver;
    HWND dialog = 0;
};

}  // namespace dialog_tests
