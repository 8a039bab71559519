// The user steps of platform/test_steps.h.
#include "platform/test_steps.h"

#include <gtest/gtest.h>

#include <cctype>

#include "platform/windows.h"

namespace platform::testing {

POINT centre_of(const RECT& r)
{
    // The 16-bit sides are added as int, so the sum cannot overflow before it is halved; 10 and 15
    // give 12, -3 and 0 give -1.
    return POINT{static_cast<int16_t>((r.left + r.right) / 2), static_cast<int16_t>((r.top + r.bottom) / 2)};
}

POINT centre_of(Driver& driver, HWND window) { return centre_of(driver.window_rect(window)); }

SIZE size_of(Driver& driver, HWND window)
{
    const RECT r = driver.window_rect(window);
    return SIZE{static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top)};
}

std::string class_of(Driver& driver, HWND window)
{
    std::string name = driver.class_name(window);
    // std::tolower is undefined for negative values other than EOF, so a char above 127 must go
    // through unsigned char first.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

int control_id(Driver& driver, HWND window)
{
    int id = 0;
    // Capturing the local by reference works because call() returns only after the program's
    // thread has run the lambda.
    driver.call([&] { id = GetDlgCtrlID(window); });
    return id;
}

std::string describe_windows(Driver& driver)
{
    std::string seen;
    for (HWND w : driver.top_level_windows()) seen += "[" + driver.class_name(w) + ": " + driver.text(w) + "] ";
    return seen;
}

void click_on(Driver& driver, HWND window)
{
    // A failed ASSERT returns from this function only; the calling test goes on unless it checks
    // for the failure.
    ASSERT_NE(window, 0);
    const POINT p = centre_of(driver, window);
    driver.click(p.x, p.y);
}

void type_over(Driver& driver, const std::string& text)
{
    driver.press(VK_HOME);
    // Shift+End selects from the caret onward, so Home has to come first for Delete to remove the
    // whole text.
    driver.press(VK_END, {VK_SHIFT});
    driver.press(VK_DELETE);
    driver.type(text);
}

std::string message_text(Driver& driver, HWND box)
{
    std::string longest;
    for (HWND child : driver.children(box)) {
        const std::string text = driver.text(child);
        // On equal lengths the earlier child wins; with no text outside the buttons the result is
        // empty.
        if (class_of(driver, child) != "button" && text.size() > longest.size()) longest = text;
    }
    return longest;
}

void answer(Driver& driver, HWND box, const std::string& button_text)
{
    ASSERT_NE(box, 0);
    for (HWND child : driver.children(box)) {
        if (class_of(driver, child) == "button" && driver.text(child) == button_text) {
            click_on(driver, child);
            // Stops at the first match, since the click may have closed the box and its remaining
            // children with it.
            return;
        }
    }
    ADD_FAILURE() << "no button " << button_text;
}

}  // namespace platform::testing
