// Push buttons drawn from face bitmaps: their size, the face that follows focus and
// the mouse, and the commands a press and a release raise.
#include "bevel_fixture.h"

namespace bevel_tests {

namespace {

// Drives the push buttons of a dialog by mouse, key and focus, then compares their pixels with the
// expected bitmaps and the recorded commands with what the input should raise. Each test opens the
// dialog first and finds its controls by id; window calls run inside driver.call, and shows, pixel
// and record read the result back. The helper here turns a screen position into one relative to
// the control's client area, since a push button's command carries client coordinates while the
// driver takes screen ones.
POINT client_point(POINT screen, HWND control, platform::testing::Driver& driver)
{
    const RECT r = driver.client_rect(control);
    return POINT{static_cast<int16_t>(screen.x - r.left), static_cast<int16_t>(screen.y - r.top)};
}

}  // namespace

TEST_F(BevelTest, OkAndCancelTakeTheSizeOfTheirFacesWhateverTheTemplateSays)
{
    open(100);
    for (int id : {IDOK, IDCANCEL}) {
        const SIZE s = size_of(item(id));
        EXPECT_EQ(s.cx, 63) << "button " << id;
        EXPECT_EQ(s.cy, 39) << "button " << id;
    }
    // Neither has the focus: both show their normal face, 1000 + id.
    EXPECT_TRUE(shows(item(IDOK), library_picture(MAKEINTRESOURCE(1001))));
    EXPECT_TRUE(shows(item(IDCANCEL), library_picture(MAKEINTRESOURCE(1002))));
}

TEST_F(BevelTest, FocusShowsTheFocusedFaceAndKeepsItWhenRepainted)
{
    open(100);
    HWND ok = item(IDOK);
    driver.call([&] { SetFocus(ok); });
    // Faces are numbered by look and id: 1000 + id normal, 2000 + id focused, 3000 + id pressed,
    // so OK (1) shows 2001 here.
    EXPECT_TRUE(shows(ok, library_picture(MAKEINTRESOURCE(2001))));
    // A full repaint with erasing must choose the face from the focus again, not rely on what the
    // focus change drew.
    driver.call([&] { InvalidateRect(ok, nullptr, TRUE); });
    EXPECT_TRUE(shows(ok, library_picture(MAKEINTRESOURCE(2001))));
    HWND cancel = item(IDCANCEL);
    // One focus move checks both sides: OK falls back to its normal face and Cancel takes its
    // focused one.
    driver.call([&] { SetFocus(cancel); });
    EXPECT_TRUE(shows(ok, library_picture(MAKEINTRESOURCE(1001))));
    EXPECT_TRUE(shows(item(IDCANCEL), library_picture(MAKEINTRESOURCE(2002))));
}

TEST_F(BevelTest, PressedAndFocusedFacesFollowTheMouseWithoutDrawingAFaceTwice)
{
    open(100);
    HWND ok = item(IDOK);
    const POINT inside = centre_of(ok);
    const RECT r = driver.window_rect(ok);
    // Same height as the inside point, 20 pixels past the right edge, so only x decides between
    // inside and outside.
    const POINT outside{static_cast<int16_t>(r.right + 20), inside.y};

    driver.button_down(inside.x, inside.y);
    EXPECT_TRUE(shows(ok, library_picture(MAKEINTRESOURCE(3001))));
    // A marker survives further moves inside: the pressed face is not drawn again.
    mark(ok, 40, 30);
    driver.move_to(inside.x + 2, inside.y + 1);
    // Pixel (40, 30) lies within the 63 x 39 face, so any redraw would have covered the marker.
    EXPECT_EQ(pixel(ok, 40, 30), marker);

    // Leaving with the button held shows the focused face, not the normal one, and the marker then
    // checks that further moves outside draw nothing.
    driver.move_to(outside.x, outside.y);
    EXPECT_TRUE(shows(ok, library_picture(MAKEINTRESOURCE(2001))));
    mark(ok, 40, 30);
    driver.move_to(outside.x + 5, outside.y);
    EXPECT_EQ(pixel(ok, 40, 30), marker);

    driver.move_to(inside.x, inside.y);
    EXPECT_TRUE(shows(ok, library_picture(MAKEINTRESOURCE(3001))));
    EXPECT_EQ(record().count_id(IDOK), 0) << "nothing is raised before the release";

    driver.button_up(inside.x, inside.y);
    EXPECT_TRUE(shows(ok, library_picture(MAKEINTRESOURCE(2001))));
    // The expected lParam packs client x in the low word and client y in the high word.
    const POINT p = client_point(inside, ok, driver);
    ASSERT_EQ(record().count_id(IDOK), 1);
    EXPECT_EQ(record().commands.back().lParam, MAKELPARAM(p.x, p.y)) << "the release position";
}

TEST_F(BevelTest, ReleasingOutsideRaisesNoCommand)
{
    open(100);
    HWND cancel = item(IDCANCEL);
    const POINT inside = centre_of(cancel);
    const RECT r = driver.window_rect(cancel);
    driver.button_down(inside.x, inside.y);
    driver.move_to(r.right + 10, inside.y);
    driver.button_up(r.right + 10, inside.y);
    EXPECT_EQ(record().count_id(IDCANCEL), 0);
    // The release outside raises nothing but leaves Cancel with the focused face.
    EXPECT_TRUE(shows(cancel, library_picture(MAKEINTRESOURCE(2002))));
    // Released straight away outside, without a move first: still nothing.
    driver.button_down(inside.x, inside.y);
    // This point is above and left of the button, so its client coordinates are negative; the
    // release must test its own position, as no move came before it.
    driver.button_up(r.left - 5, r.top - 5);
    EXPECT_EQ(record().count_id(IDCANCEL), 0);
    EXPECT_FALSE(driver.finished());
}

TEST_F(BevelTest, SpaceBarOnAPushButtonRaisesNoClickOfThePlatformButton)
{
    open(100);
    HWND cancel = item(IDCANCEL);
    driver.call([&] { SetFocus(cancel); });
    // The platform's button class turns the space bar into a click, which would arrive here as a
    // command if the key had its usual effect.
    driver.press(VK_SPACE);
    EXPECT_EQ(record().count_id(IDCANCEL), 0);
}

TEST_F(BevelTest, NegativeIdButtonKeepsItsSizeAndRepeatsWhileHeld)
{
    open(100);
    HWND repeat = item(repeat_button);
    const SIZE s = size_of(repeat);
    EXPECT_GT(s.cx, 8) << "the template size stays, not the face's";
    const POINT inside = centre_of(repeat);
    driver.button_down(inside.x, inside.y);
    // Counted after the press, so a command raised by the press itself does not matter. WORD keeps
    // the low 16 bits of the negative id, as in the recorded wParam: -1 would be 65535.
    const int before = record().count(WPARAM(WORD(repeat_button)), -1);
    driver.move_to(inside.x + 1, inside.y);
    driver.move_to(inside.x + 2, inside.y);
    EXPECT_EQ(record().count(WPARAM(WORD(repeat_button)), -1), before + 2) << "one command per move";
    const RECT r = driver.window_rect(repeat);
    driver.move_to(r.right + 5, inside.y);
    EXPECT_EQ(record().count(WPARAM(WORD(repeat_button)), -1), before + 2) << "none outside";
    driver.button_up(r.right + 5, inside.y);
    // Counted by id alone, the total is still the same, so the release outside adds no command of
    // another form.
    EXPECT_EQ(record().count_id(repeat_button), before + 2);
}

TEST_F(BevelTest, CaptionLettersPlaceTheFaceOfANegativeIdButton)
{
    open(100);
    const BitmapResource* face = program_picture(4003);
    ASSERT_NE(face, nullptr);
    struct Case {
        int id;
        bool centred;
        bool ored;
    };
    for (const Case& c : {Case{repeat_button, true, true}, Case{centred_button, true, false}, Case{corner_button, false, false}}) {
        HWND button = item(c.id);
        const SIZE s = size_of(button);
        // The face is 8 x 4, so half of it is 4 and 2: a button 40 wide puts a centred face at x
        // 16. Otherwise it starts in the top left corner.
        const int x0 = c.centred ? s.cx / 2 - 4 : 0, y0 = c.centred ? s.cy / 2 - 2 : 0;
        if (!c.ored) {
            EXPECT_TRUE(shows(button, face, x0, y0)) << "button " << c.id;
            continue;
        }
        // ORed: the white rim shows and the black inside leaves the background.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) {
                const uint32_t seen = pixel(button, x0 + x, y0 + y);
                // OR with white gives white whatever lies beneath, and OR with black changes
                // nothing, so a black pixel here would mean the face was copied instead.
                if (face->rows.items[y][x] == 'W') EXPECT_EQ(seen, 0xFFFFFFu) << x << ", " << y;
                else EXPECT_NE(seen, 0u) << x << ", " << y;
            }
    }
}

TEST_F(BevelTest, ButtonsFromIdTenTakeTheirFacesFromTheProgram)
{
    open(100);
    HWND button = item(program_button);
    const SIZE s = size_of(button);
    EXPECT_EQ(s.cx, 20);
    EXPECT_EQ(s.cy, 4);
    EXPECT_TRUE(shows(button, program_picture(1020)));
}

// Only the constructor argument sets this fixture apart; the helpers are inherited unchanged.
class PaletteDisplayTest : public BevelTest {
protected:
    PaletteDisplayTest() : BevelTest(8) {}
};

// The faces and glyphs use only colours of the palette display's fixed entries.
TEST_F(PaletteDisplayTest, FacesAndGlyphsKeepTheirColoursOnAPaletteDisplay)
{
    open(100);
    EXPECT_TRUE(shows(item(IDOK), library_picture(MAKEINTRESOURCE(1001))));
    EXPECT_TRUE(shows(item(IDCANCEL), library_picture(MAKEINTRESOURCE(1002))));
    HWND plain = item(plain_check);
    // The glyph starts one pixel from the left, its top 8 rows above the middle: row 2 in a
    // control 20 high.
    EXPECT_TRUE(shows(plain, library_picture("Check1"), 1, size_of(plain).cy / 2 - 8));
}

}  // namespace bevel_tests
