// MessageBox as a user meets it: the answer of each key and button, the default
// button, Escape where the box allows it, the default caption, the text and the icon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/test_driver.h"
#include "platform/test_steps.h"
#include "platform/windows.h"

namespace {

using platform::testing::Driver;

// Runs one message box as the whole program and keeps its answer.
class BoxProgram {
public:
    // Returns with the box still open, since the program stays inside MessageBox until a key or
    // click answers it. The program writes through `this` and reads the caller's strings, so both
    // must live until then. A null caption is looked up as "Error", the default title.
    BoxProgram(const char* text, const char* caption, UINT type) {
        driver.start([this, text, caption, type](HINSTANCE, HINSTANCE, LPSTR, int) {
            answer = MessageBox(0, text, caption, type);
            return 0;
        });
        box = driver.find("", caption != nullptr ? caption : "Error");
    }
    POINT centre(HWND control) { return platform::testing::centre_of(driver, control); }

    Driver driver;
    HWND box = 0;
    // Stays -1 until MessageBox returns, so an unanswered box cannot be mistaken for one of the
    // button ids.
    int answer = -1;
};

// Covers Return on the default button, also when MB_DEFBUTTON2 moves it to the second one, letters
// that pick a button, and Escape. Escape gives IDCANCEL where there is a Cancel button and IDOK
// where OK is the only one.
TEST(MessageBoxUse, KeysAnswerAsTheButtonsSay) {
    struct Case {
        UINT type;
        int key;
        int answer;
    } cases[] = {
        {MB_YESNO | MB_ICONQUESTION, VK_RETURN, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, VK_RETURN, IDNO},
        {MB_YESNO | MB_ICONQUESTION, 'N', IDNO},
        {MB_OK | MB_ICONSTOP, VK_ESCAPE, IDOK},
        {MB_OK, VK_RETURN, IDOK},
        {MB_OKCANCEL, VK_ESCAPE, IDCANCEL},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION, VK_ESCAPE, IDCANCEL},
        {MB_RETRYCANCEL, 'R', IDRETRY},
    };
    for (const Case& c : cases) {
        // One box is one whole program, so each case builds a new one, destroyed at the end of its
        // turn.
        BoxProgram program("Clear all equations in combo box ?", "Clear List", c.type);
        ASSERT_NE(program.box, 0) << c.type;
        program.driver.press(c.key);
        EXPECT_TRUE(program.driver.finished()) << "type " << c.type << " key " << c.key;
        EXPECT_EQ(program.answer, c.answer) << "type " << c.type << " key " << c.key;
    }
}

TEST(MessageBoxUse, ClickingNoAnswersNo) {
    BoxProgram program("Clear all equations in combo box ?", "Clear List", MB_YESNO | MB_ICONQUESTION);
    HWND no = program.driver.find_child(program.box, IDNO);
    ASSERT_NE(no, 0);
    // The ampersand marks the letter that picks the button and is part of the window text.
    EXPECT_EQ(program.driver.text(no), "&No");
    POINT p = program.centre(no);
    program.driver.click(p.x, p.y);
    EXPECT_TRUE(program.driver.finished());
    EXPECT_EQ(program.answer, IDNO);
}

TEST(MessageBoxUse, YesNoBoxIgnoresEscape) {
    BoxProgram program("Replace it?", "Question", MB_YESNO);
    program.driver.press(VK_ESCAPE);
    EXPECT_FALSE(program.driver.finished());
    EXPECT_TRUE(program.driver.visible(program.box));
    // Return must still answer after the ignored Escape, which shows that the box kept working.
    program.driver.press(VK_RETURN);
    EXPECT_EQ(program.answer, IDYES);
}

TEST(MessageBoxUse, DefaultCaptionTextAndIcon) {
    const char* text = "Unable to open 'BEVELCTL.DLL' !\nThis file must be in the SYSTEM directory.";
    BoxProgram program(text, nullptr, MB_OK | MB_ICONSTOP);
    ASSERT_NE(program.box, 0) << "a box without caption is captioned \"Error\"";
    EXPECT_EQ(program.driver.text(program.box), "Error");

    // The box's text is expected under child id 21 and its icon under 20.
    HWND shown_text = program.driver.find_child(program.box, 21);
    ASSERT_NE(shown_text, 0);
    EXPECT_EQ(program.driver.text(shown_text), text);
    RECT text_rect = program.driver.window_rect(shown_text);
    RECT client = program.driver.client_rect(program.box);
    // At least 12 pixels a line, so 24 for the two lines that the break in the text makes.
    EXPECT_GE(text_rect.bottom - text_rect.top, 2 * 12) << "two lines of text";
    EXPECT_LE(text_rect.right, client.right);

    // The stop sign sits left of the text: red at its top middle.
    HWND icon = program.driver.find_child(program.box, 20);
    ASSERT_NE(icon, 0);
    RECT icon_rect = program.driver.window_rect(icon);
    EXPECT_LE(icon_rect.right, text_rect.left);
    // Driver pixels hold red in the high byte, 0xRRGGBB, so this is pure red; as a COLORREF the
    // same number would be blue.
    EXPECT_EQ(program.driver.pixel(icon_rect.left + 16, icon_rect.top + 4), 0xFF0000u);

    HWND ok = program.driver.find_child(program.box, IDOK);
    ASSERT_NE(ok, 0);
    // The focus starts on OK, so the Return below needs no click first.
    EXPECT_EQ(program.driver.focus(), ok);
    program.driver.press(VK_RETURN);
    EXPECT_EQ(program.answer, IDOK);
}

// A short text under a long caption: the box grows to show the whole caption, which
// ends short of the caption's right end instead of being cut there.
TEST(MessageBoxUse, BoxIsWideEnoughForItsCaption) {
    BoxProgram program("x", "Invalid Parameter", MB_OK | MB_ICONEXCLAMATION);
    ASSERT_NE(program.box, 0);
    int caption_text = 0, button = 0, frame = 0, caption_height = 0;
    COLORREF text_colour = 0;
    program.driver.call([&] {
        HDC dc = GetDC(0);
        HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
        // 17 is the length of the caption. GetTextExtent packs the width in the low word and the
        // height in the high word.
        caption_text = LOWORD(GetTextExtent(dc, "Invalid Parameter", 17));
        // The DC gets its earlier font back before it is released.
        SelectObject(dc, old);
        ReleaseDC(0, dc);
        button = GetSystemMetrics(SM_CXSIZE);
        frame = GetSystemMetrics(SM_CXDLGFRAME);
        caption_height = GetSystemMetrics(SM_CYCAPTION);
        text_colour = GetSysColor(COLOR_CAPTIONTEXT);
    });
    const RECT box = program.driver.window_rect(program.box);
    // The width must hold the whole caption text, one caption button and the frame on both sides.
    EXPECT_GE(box.right - box.left, caption_text + button + 2 * frame);
    // Turns a COLORREF, with red in the low byte, into the driver's order: RGB(255, 0, 0) is
    // 0x0000FF and becomes 0xFF0000.
    const uint32_t text_pixel = (GetRValue(text_colour) << 16) | (GetGValue(text_colour) << 8) | GetBValue(text_colour);
    // Scans the last three columns inside the right frame, over the caption's height less its
    // bottom row. A caption cut off at the edge would leave text-coloured pixels there.
    for (int y = box.top + frame; y < box.top + frame + caption_height - 1; ++y)
        for (int x = box.right - frame - 3; x < box.right - frame; ++x)
            EXPECT_NE(program.driver.pixel(x, y), text_pixel) << "caption text at the right end, " << x << "," << y;
    program.driver.press(VK_RETURN);
    EXPECT_EQ(program.answer, IDOK);
}

// The owner window needs no behaviour of its own; it exists to be disabled and covered.
LRESULT plain_window_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST(MessageBoxUse, OwnedBoxDisablesItsOwnerAndSitsOverIt) {
    Driver driver;
    HWND owner = 0;
    int answer = -1;
    driver.start([&](HINSTANCE instance, HINSTANCE, LPSTR, int) {
        WNDCLASS wc{};
        wc.lpfnWndProc = plain_window_proc;
        wc.hInstance = instance;
        // A class background may be a system colour index plus one; the one added keeps index 0
        // apart from a null brush.
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "OwnerWindow";
        RegisterClass(&wc);
        owner = CreateWindow("OwnerWindow", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 400, 300, 0, 0,
                             instance, nullptr);
        answer = MessageBox(owner, "Filters can only be used with images in the Fourier domain !", "Filter Error",
                            MB_OK | MB_ICONEXCLAMATION);
        // Must be read before DestroyWindow, while the handle is still valid. The test receives it
        // as the program's exit code.
        BOOL enabled_after = IsWindowEnabled(owner);
        DestroyWindow(owner);
        return enabled_after ? 1 : 0;
    });
    HWND box = driver.find("", "Filter Error");
    ASSERT_NE(box, 0);
    EXPECT_FALSE(driver.enabled(owner)) << "modal to its owner";
    RECT o = driver.window_rect(owner), b = driver.window_rect(box);
    // Left plus right is twice the centre, so a difference of 2 allows the centres to be one pixel
    // apart. The owner spans 40 to 440, sum 480; a box from 141 to 341 sums to 482 and still
    // passes.
    EXPECT_LE(std::abs((o.left + o.right) - (b.left + b.right)), 2);
    EXPECT_LE(std::abs((o.top + o.bottom) - (b.top + b.bottom)), 2);
    driver.press(VK_ESCAPE);
    ASSERT_TRUE(driver.finished());
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(driver.exit_code(), 1) << "the owner is enabled again";
}

}  // namespace
