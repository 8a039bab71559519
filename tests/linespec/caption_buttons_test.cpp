// The main dialog's caption by mouse: the system-menu box opens the system menu
// with its items shown, the minimise button makes the dialog an icon, and a
// double click on the icon brings it back.
#include "program_fixture.h"

namespace linespec_tests {
namespace {

class CaptionButtons : public LinespecTest {
protected:
    // A caption point of the dialog with this hit code, found as the mouse finds it.
    POINT caption_point(LRESULT wanted)
    {
        const RECT r = driver->window_rect(dialog);
        const int y = r.top + 10;
        for (int x = r.left; x < r.right; ++x) {
            LRESULT hit = 0;
            driver->call([&] { hit = SendMessage(dialog, WM_NCHITTEST, 0, MAKELPARAM(x, y)); });
            if (hit == wanted) return POINT{static_cast<int16_t>(x + 3), static_cast<int16_t>(y)};
        }
        ADD_FAILURE() << "no caption point with hit code " << wanted;
        return POINT{};
    }

    HWND menu_popup()
    {
        for (HWND h : driver->top_level_windows())
            if (driver->class_name(h) == "LumiraMenuPopup") return h;
        return 0;
    }

    bool iconic()
    {
        BOOL answer = FALSE;
        driver->call([&] { answer = IsIconic(dialog); });
        return answer != FALSE;
    }
};

TEST_F(CaptionButtons, SystemBoxAndMinimiseButtonWorkByMouse)
{
    start();
    const POINT box = caption_point(HTSYSMENU);
    driver->click(box.x, box.y);
    const HWND popup = menu_popup();
    ASSERT_NE(popup, 0);
    COLORREF face = 0;
    driver->call([&] { face = GetSysColor(COLOR_MENU); });
    const uint32_t face_rgb = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    const RECT pr = driver->window_rect(popup);
    int in_face = 0, other = 0;
    for (int y = pr.top + 3; y < pr.bottom - 3; ++y)
        for (int x = pr.left + 3; x < pr.right - 3; ++x) (driver->pixel(x, y) == face_rgb ? in_face : other)++;
    EXPECT_GT(in_face, other);  // the menu, not the dialog under it
    EXPECT_GT(other, 0);        // with its item texts
    driver->press(VK_ESCAPE);
    EXPECT_EQ(menu_popup(), 0);

    const POINT min = caption_point(HTMINBUTTON);
    driver->click(min.x, min.y);
    ASSERT_TRUE(iconic());
    const RECT icon = driver->window_rect(dialog);
    driver->double_click((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2);
    EXPECT_FALSE(iconic());
    exit_program();
}

}  // namespace
}  // namespace linespec_tests
