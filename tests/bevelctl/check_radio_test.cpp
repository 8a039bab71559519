// Check boxes and radio buttons: their glyphs, the check commands, radio walking,
// and the group box frame and focus hand-over.
#include <algorithm>

#include "bevel_fixture.h"

namespace bevel_tests {

namespace {

// The tests open the button dialog, drive it with the mouse or with messages, and then compare
// three things: the pixels on screen, the check state the control returns, and the commands the
// dialog procedure recorded. A check command carries the control's handle in the low word of
// lParam and 0x0401 in the high word, which this helper builds. Recorded commands add up from
// open() onwards, so expected counts are running totals unless a test clears the record.
constexpr LPARAM check_command(HWND control) { return MAKELPARAM(control, 0x0401); }

}  // namespace

TEST_F(BevelTest, ClickingALeftTextAutoCheckBoxTogglesTheGlyphAtTheRightEnd)
{
    open(100);
    HWND box = item(outside_check);
    const SIZE s = size_of(box);
    // The glyph is 16 pixels square and leaves one column free at the right. In a box 180 wide and
    // 24 high it would cover columns 163 to 178 and rows 4 to 19.
    const int gx = s.cx - 17, gy = s.cy / 2 - 8;
    EXPECT_TRUE(shows(box, library_picture("Check1"), gx, gy));

    const POINT p = centre_of(box);
    driver.button_down(p.x, p.y);
    EXPECT_TRUE(shows(box, library_picture("Check2"), gx, gy)) << "pressed while held";
    driver.button_up(p.x, p.y);
    EXPECT_TRUE(shows(box, library_picture("Check3"), gx, gy));
    EXPECT_EQ(checked(box), 1u);
    EXPECT_EQ(record().count(outside_check, check_command(box)), 1);

    driver.click(p.x, p.y);
    EXPECT_TRUE(shows(box, library_picture("Check1"), gx, gy));
    EXPECT_EQ(record().count(outside_check, check_command(box)), 2);

    // Checking it from the program sends the same command.
    driver.call([&] { CheckDlgButton(dialog, outside_check, 1); });
    EXPECT_TRUE(shows(box, library_picture("Check3"), gx, gy));
    EXPECT_EQ(record().count(outside_check, check_command(box)), 3);
    // count_id() ignores lParam, so a total equal to the three check commands rules out other
    // notifications from this box.
    EXPECT_EQ(record().count_id(outside_check), 3) << "and nothing else is raised";
}

TEST_F(BevelTest, APressedGlyphDoesNotStayWhenTheClickChangesNothing)
{
    open(100);
    // A check box that only the program sets, and a release outside an auto one.
    HWND plain = item(plain_check);
    const SIZE s = size_of(plain);
    const POINT p = centre_of(plain);
    driver.button_down(p.x, p.y);
    // The text is on the right here, so the glyph starts at column 1.
    EXPECT_TRUE(shows(plain, library_picture("Check2"), 1, s.cy / 2 - 8));
    driver.button_up(p.x, p.y);
    EXPECT_TRUE(shows(plain, library_picture("Check1"), 1, s.cy / 2 - 8));
    EXPECT_EQ(checked(plain), 0u);

    HWND box = item(outside_check);
    const POINT q = centre_of(box);
    const RECT r = driver.window_rect(box);
    driver.button_down(q.x, q.y);
    // Released 20 pixels below the box, so the press is not a click: the glyph must go back and no
    // command may come.
    driver.button_up(q.x, r.bottom + 20);
    EXPECT_TRUE(shows(box, library_picture("Check1"), size_of(box).cx - 17, size_of(box).cy / 2 - 8));
    EXPECT_EQ(record().count_id(outside_check), 0);
    EXPECT_EQ(record().count_id(plain_check), 0);
}

TEST_F(BevelTest, DisablingACheckBoxRepaintsItsTextGrey)
{
    open(100);
    HWND plain = item(plain_check);
    // The darkest channel of the text beside the glyph: near black while enabled, the
    // grey text colour once disabled.
    auto darkest = [&] {
        int least = 255;
        const SIZE s = size_of(plain);
        for (int y = 0; y < s.cy; ++y)
            for (int x = 21; x < s.cx; ++x) {
                const uint32_t p = pixel(plain, x, y);
                // The shifts pick out blue, green and red in turn.
                for (int shift : {0, 8, 16}) least = std::min(least, int((p >> shift) & 0xFF));
            }
        return least;
    };
    // One channel is enough to stand for a grey, whose three channels are equal. With 128, enabled
    // text must go below 64 and disabled text may not go below 120.
    const int grey = int(system_colour(COLOR_GRAYTEXT) & 0xFF);
    EXPECT_LT(darkest(), grey / 2);
    driver.call([&] { EnableWindow(plain, FALSE); });
    EXPECT_GE(darkest(), grey - 8);
    // Without this bound a box with no text at all would pass, since its darkest pixel would be
    // the face colour.
    EXPECT_LT(darkest(), int(system_colour(COLOR_BTNFACE) & 0xFF)) << "the text is still there";
}

TEST_F(BevelTest, AutoRadioWalkingClearsNeighboursUpToTheFirstOtherControl)
{
    open(100);
    // far_radio is beyond the group box, radio_after beyond a label: neither is a
    // neighbour of the three in the group.
    driver.call([&] {
        CheckDlgButton(dialog, far_radio, 1);
        CheckDlgButton(dialog, radio_after, 1);
        CheckDlgButton(dialog, radio_a, 1);
    });
    // Setting checks from the program can send commands too, so they are dropped before the click
    // that is to be counted.
    record() = Record{};
    const POINT p = centre_of(item(radio_b));
    driver.click(p.x, p.y);
    struct Expected {
        int id;
        UINT check;
        const char* glyph;
    };
    for (const Expected& e : {Expected{radio_a, 0, "RCheck1"}, Expected{radio_b, 1, "RCheck3"},
                              Expected{radio_c, 0, "RCheck1"}, Expected{far_radio, 1, "RCheck3"},
                              Expected{radio_after, 1, "RCheck3"}}) {
        HWND radio = item(e.id);
        EXPECT_EQ(checked(radio), e.check) << "radio " << e.id;
        EXPECT_TRUE(shows(radio, library_picture(e.glyph), 1, size_of(radio).cy / 2 - 8)) << "radio " << e.id;
    }
    // Only the clicked button reports; the cleared neighbours stay silent.
    EXPECT_EQ(record().count(radio_b, check_command(item(radio_b))), 1);
    for (int id : {radio_a, radio_c, far_radio, radio_after}) EXPECT_EQ(record().count_id(id), 0) << "radio " << id;

    // Unchecking walks as well: a checked neighbour is cleared with it.
    HWND c_button = item(radio_c), b_button = item(radio_b);
    driver.call([&] {
        // Writes the check state directly, so that both buttons are checked at once. Checking
        // radio_c by message would walk and clear radio_b.
        SetWindowWord(c_button, 0, 1);
        SendMessage(b_button, BM_SETCHECK, 0, 0);
    });
    EXPECT_EQ(checked(item(radio_c)), 0u);
    EXPECT_EQ(checked(item(radio_b)), 0u);
}

TEST_F(BevelTest, DoubleClickOnAnAutoRadioButtonPostsMinusOne)
{
    open(100);
    const POINT p = centre_of(item(radio_c));
    driver.double_click(p.x, p.y);
    // The double click is told apart by an lParam of -1 in place of the check command.
    EXPECT_EQ(record().count(radio_c, -1), 1);
    EXPECT_EQ(checked(item(radio_c)), 1u);
}

TEST_F(BevelTest, GroupBoxCaptionedWithADigitDrawsThatManyPlusOneSunkenRings)
{
    open(100);
    HWND group = item(radio_group);
    const SIZE s = size_of(group);
    // The frame starts one pixel below the caption's line. With a font 16 high and a box 120 high,
    // top is 17 and mid is 68, well away from the corners.
    const int top = font_height(group, 0) + 1;
    const int mid = (top + s.cy) / 2;
    const uint32_t shadow = system_colour(COLOR_BTNSHADOW), highlight = system_colour(COLOR_BTNHIGHLIGHT),
                   face = system_colour(COLOR_BTNFACE);
    // The caption's digit is 2, so there are three rings. Shadow at the left and top with
    // highlight at the right and bottom makes them look sunken.
    for (int ring = 0; ring < 3; ++ring) {
        EXPECT_EQ(pixel(group, ring, mid), shadow) << "left ring " << ring;
        EXPECT_EQ(pixel(group, s.cx - 1 - ring, mid), highlight) << "right ring " << ring;
        EXPECT_EQ(pixel(group, s.cx / 2, top + ring), shadow) << "top ring " << ring;
        EXPECT_EQ(pixel(group, s.cx / 2, s.cy - 1 - ring), highlight) << "bottom ring " << ring;
    }
    // One pixel further in is plain face, which shows that there is no fourth ring.
    EXPECT_EQ(pixel(group, 3, mid), face);
    EXPECT_EQ(pixel(group, s.cx / 2, top + 3), face);

    // The caption is shown without its digit, at (1, 1), over the frame's top.
    const std::vector<uint32_t> expected = reference_text(group, 0, "Radios", TA_LEFT | TA_TOP, 1, 1);
    const std::vector<uint32_t> seen = pixels_of(group);
    // Only the rows above the frame are compared, as the reference has no rings.
    for (int y = 0; y < top; ++y)
        for (int x = 0; x < s.cx; ++x)
            ASSERT_EQ(seen[size_t(y * s.cx + x)], expected[size_t(y * s.cx + x)]) << x << ", " << y;
}

TEST_F(BevelTest, GroupBoxTakingTheFocusPassesItToTheCheckedButtonOfItsGroup)
{
    open(100);
    HWND group = item(radio_group);
    driver.call([&] { SetFocus(group); });
    EXPECT_EQ(driver.focus(), group) << "with none checked it keeps the focus";
    HWND ok = item(IDOK);
    driver.call([&] {
        CheckDlgButton(dialog, radio_b, 1);
        // The group still has the focus from before, so it must lose it first; setting it again at
        // once would not make the group take it anew.
        SetFocus(ok);
        SetFocus(group);
    });
    EXPECT_EQ(driver.focus(), item(radio_b));
}

}  // namespace bevel_tests
