// Steps a user takes on a program under the test driver, and the readings the
// tests of every program make the same way: where a window's centre is, what a
// message box says, which button answers it. Failures (a window that is not
// there, a button that is missing) are failures of the running test.
#pragma once

#include <string>

#include "platform/test_driver.h"
#include "platform/test_values.h"
#include "platform/types.h"

namespace platform::testing {

// The centre of a rectangle, halves toward zero.
POINT centre_of(const RECT& r);
// The centre of a window on the screen.
POINT centre_of(Driver& driver, HWND window);
// A window's outer size.
SIZE size_of(Driver& driver, HWND window);
// A window's class name in lower case.
std::string class_of(Driver& driver, HWND window);
// A child window's control id (GetDlgCtrlID on the program's thread).
int control_id(Driver& driver, HWND window);
// The shown top-level windows as "[class: title] ...", for a failure that did
// not find the window it waited for.
std::string describe_windows(Driver& driver);

// A single click at the centre of a window; a missing window (0) fails the test.
void click_on(Driver& driver, HWND window);
// Replaces the whole text of the field that has the focus by typing: Home,
// Shift+End, Delete, then the text.
void type_over(Driver& driver, const std::string& text);

// The text of a message box: the longest text among its children that are not buttons.
std::string message_text(Driver& driver, HWND box);
// Clicks the box's button that shows exactly `button_text`; fails the test when
// the box (0) or the button is not there.
void answer(Driver& driver, HWND box, const std::string& button_text);

}  // namespace platform::testing
