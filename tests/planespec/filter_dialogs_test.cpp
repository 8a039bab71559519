// The filter dialogs: the checks of OK with their messages, the remembered
// values, the spin arrows, the live band while typing, the fan's angle spins
// and the value filter.
#include <functional>
#include <string>
#include <strings.h>
#include <vector>

#include "planespec.h"
#include "program_fixture.h"
#include "zoom.h"

namespace planespec_tests {
namespace {

// Every test here starts from one 128 by 128 spectrum. Most of them arm a filter by its
// accelerator, drag on the spectrum to bring up the dialog, and then work that dialog through its
// own controls. A refused OK leaves the dialog open, so one dialog can be taken through many bad
// values in a row.
class FilterDialogs : public PlanespecTest {
protected:
    void SetUp() override
    {
        start();
        spectrum = build_spectrum("(x*7+y*3)%256", 128, 128);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // this window without checking it again.
        ASSERT_NE(spectrum, 0);
    }

    // Arms a mode with its accelerator and drags from the centre to `to`.
    HWND select(char accelerator, const char* caption, POINT to)
    {
        // The accelerator has to come first, since only an armed mode reads the drag as a filter
        // shape. Element 63 is the centre because 128 / 2 - 1 = 63, counted from 0.
        ctrl(accelerator);
        drag(spectrum, POINT{63, 63}, to);
        return dialog(caption);
    }

    // Clicks the upper or the lower arrow of a spin bar.
    void spin(HWND box, int bar_id, bool up)
    {
        const RECT r = driver->window_rect(item(box, bar_id));
        // The bottom of a RECT is exclusive, so both points lie on the third row in from their
        // edge. A bar from 100 to 120 is clicked at 102 for up and at 117 for down.
        const int y = up ? r.top + 2 : r.bottom - 3;
        driver->click((r.left + r.right) / 2, y);
    }

    // Presses OK and expects the refusal `message`, which it answers.
    void expect_refusal(HWND box, const std::string& message)
    {
        press_button(box, IDOK);
        HWND refusal = dialog("Invalid Parameter");
        // This leaves only the helper when it fails: the calling test goes on with the failure
        // recorded.
        ASSERT_NE(refusal, 0) << "expected: " << message;
        EXPECT_EQ(message_text(refusal), message);
        EXPECT_EQ(owner_of(refusal), box);
        answer(refusal);
        EXPECT_NE(dialog(driver->text(box)), 0) << "the dialog stays open";
    }

    HWND spectrum = 0;
};

TEST_F(FilterDialogs, RectangleChecksEachFieldInTurnAndRemembersWhatPassed)
{
    HWND box = select('R', "Retangular Filter", POINT{73, 68});
    ASSERT_NE(box, 0);
    struct Step {
        int field;
        const char* text;
        const char* message;  // null: accepted, go on
    };
    // One dialog stays open for all rows, and a refused text stays in its field. A good value must
    // therefore replace it before the message of the next field can be expected. The rows sit on
    // the limits: X takes 128 but not 0 or 129, and a radius takes 10000 but not 0 or 10001.
    const Step steps[] = {
        {planespec::ID_FIELD_X, "0", "Invalid X position for center of rectangle."},
        {planespec::ID_FIELD_X, "129", "Invalid X position for center of rectangle."},
        {planespec::ID_FIELD_X, "128", nullptr},
        {planespec::ID_FIELD_Y, "abc", "Invalid Y position for center of rectangle."},
        {planespec::ID_FIELD_Y, "64", nullptr},
        {planespec::ID_FIELD_SX, "0", "Invalid X radius for rectangle."},
        {planespec::ID_FIELD_SX, "10000", nullptr},
        {planespec::ID_FIELD_SY, "10001", "Invalid Y radius for rectangle."},
        {planespec::ID_FIELD_SY, "3", nullptr},
        {planespec::ID_FACTOR, "x2", "Invalid multiply factor."},
    };
    // An accepted row only types. Its value is proved good by the next refusal, which names
    // another field: 128 for X counts as accepted when the message after it is about Y.
    for (const Step& step : steps) {
        type_into(item(box, step.field), step.text);
        if (step.message) expect_refusal(box, step.message);
    }
    type_into(item(box, planespec::ID_FACTOR), "2abc");  // the leading number is read
    click_on(item_of_class(box, planespec::ID_OUTSIDE, "bvlbutton"));
    press_button(box, IDOK);
    EXPECT_EQ(dialog("Retangular Filter"), 0) << "accepted";

    // This drag ends at another point than the first, and neither the factor nor the check box
    // comes from a drag, so what they show now is what OK stored. The typed "2abc" comes back as
    // the number 2 with two decimals.
    HWND again = select('R', "Retangular Filter", POINT{70, 70});
    ASSERT_NE(again, 0);
    EXPECT_EQ(driver->text(item(again, planespec::ID_FACTOR)), "2.00");
    UINT checked = 0;
    driver->call([&] { checked = IsDlgButtonChecked(again, planespec::ID_OUTSIDE); });
    EXPECT_EQ(checked, 1u);
    press_button(again, IDCANCEL);

    // The circle keeps values of its own.
    HWND circle = select('C', "Circular Filter", POINT{70, 63});
    ASSERT_NE(circle, 0);
    // The rectangle has just stored 2.00, so 0.00 here shows that the factor is not shared between
    // the two dialogs.
    EXPECT_EQ(driver->text(item(circle, planespec::ID_FACTOR)), "0.00");
    type_into(item(circle, planespec::ID_FIELD_SX), "0");
    expect_refusal(circle, "Invalid radius for circle.");
    press_button(circle, IDCANCEL);
}

// Each dialog as it first appears: no edit field lies under the face of the group
// box or panel around it, and each shows its text in the field's own colours.
TEST_F(FilterDialogs, EveryFieldIsDrawnOverItsGroupBox)
{
    // Opening is a function for each entry because the first three dialogs need an armed mode and
    // a drag, while the last two come up straight from their accelerators.
    const struct {
        const char* caption;
        std::function<HWND()> open;
    } dialogs[] = {
        {"Retangular Filter", [&] { return select('R', "Retangular Filter", POINT{73, 68}); }},
        {"Circular Filter", [&] { return select('C', "Circular Filter", POINT{68, 63}); }},
        {"Fan Filter", [&] { return select('F', "Fan Filter", POINT{63, 20}); }},
        {"Value Filter", [&] { ctrl('V'); return dialog("Value Filter"); }},
        {"Build Image", [&] { ctrl('B'); return dialog("Build Image"); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.caption);
        HWND box = d.open();
        ASSERT_NE(box, 0);
        std::vector<HWND> fields;
        driver->call([&] {
            for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                char name[16] = {};
                GetClassName(child, name, sizeof name);
                // Window class names are compared without regard to case. A name too long for the
                // buffer is cut to 15 characters and so cannot be mistaken for "edit".
                if (strcasecmp(name, "edit") == 0) fields.push_back(child);
            }
        });
        // With no field found the loop below would check nothing and still pass.
        ASSERT_FALSE(fields.empty());
        for (HWND field : fields) {
            const RECT r = driver->window_rect(field);
            int face = 0, all = 0;
            // The outer two pixels on each side are left out to keep the border from counting. A
            // field of 60 by 20 gives 56 * 16 = 896 pixels and passes with at most 447 of them in
            // the face grey; text and its background make up the rest.
            for (int y = r.top + 2; y < r.bottom - 2; ++y)
                for (int x = r.left + 2; x < r.right - 2; ++x, ++all) face += driver->pixel(x, y) == 0xC0C0C0u;
            EXPECT_LT(face, all / 2) << "field " << GetDlgCtrlID(field) << " is covered by the face of the box around it";
        }
        press_button(box, IDCANCEL);
        EXPECT_EQ(dialog(d.caption), 0);
    }
}

TEST_F(FilterDialogs, SpinArrowsStopAtTheirLimits)
{
    HWND box = select('C', "Circular Filter", POINT{68, 63});
    ASSERT_NE(box, 0);
    type_into(item(box, planespec::ID_FIELD_X), "128");
    spin(box, planespec::ID_SPIN_X, true);
    EXPECT_EQ(driver->text(item(box, planespec::ID_FIELD_X)), "128") << "spin up at W keeps W";
    // The step down to 127 also shows that clicks reach this bar, so the unchanged 128 above is
    // the limit at work and not a missed arrow.
    spin(box, planespec::ID_SPIN_X, false);
    EXPECT_EQ(driver->text(item(box, planespec::ID_FIELD_X)), "127");
    type_into(item(box, planespec::ID_FIELD_Y), "1");
    spin(box, planespec::ID_SPIN_Y, false);
    EXPECT_EQ(driver->text(item(box, planespec::ID_FIELD_Y)), "1") << "spin down at 1 keeps 1";
    // A position or radius field turns letters into its lowest value, unlike the fan's angle
    // fields, which leave them alone.
    type_into(item(box, planespec::ID_FIELD_SX), "abc");
    spin(box, planespec::ID_SPIN_SX, true);
    EXPECT_EQ(driver->text(item(box, planespec::ID_FIELD_SX)), "1") << "letters spin up to 1";
    press_button(box, IDCANCEL);
}

TEST_F(FilterDialogs, TypingACentreMovesTheBandAndCancelErasesItThere)
{
    // The user drags the spectrum to the right, out from under the dialog.
    const RECT w = driver->window_rect(spectrum);
    // Halfway between the top of the window and the top of its client area lies the caption, where
    // a drag moves the window. With tops at 40 and 66 the mouse grabs at 53.
    const RECT c = driver->client_rect(spectrum);
    const int16_t caption_y = static_cast<int16_t>((w.top + c.top) / 2);
    driver->drag(POINT{static_cast<int16_t>(w.left + 30), caption_y},
                 POINT{static_cast<int16_t>(w.left + 480), caption_y});
    // The colours below are read from the screen, so a dialog lying over the spectrum would be
    // read in its place.
    ASSERT_GT(driver->window_rect(spectrum).left, 400);
    const auto before = [&](int x, int y) { return at(spectrum, x, y); };
    // Both colours are taken before any band is drawn, as the reference for inverted and restored
    // pixels.
    const uint32_t centre = before(63, 63);
    const uint32_t left = before(20, 100);
    HWND box = select('C', "Circular Filter", POINT{68, 63});
    ASSERT_NE(box, 0);
    // The band inverts what it covers: black 0x000000 turns to 0xFFFFFF. The mask drops the top
    // byte, which the complement sets as well.
    EXPECT_EQ(at(spectrum, 63, 63), ~centre & 0xFFFFFFu);
    type_into(item(box, planespec::ID_FIELD_X), "20");
    type_into(item(box, planespec::ID_FIELD_Y), "100");
    EXPECT_EQ(at(spectrum, 63, 63), centre) << "the band left the centre";
    EXPECT_EQ(at(spectrum, 20, 100), ~left & 0xFFFFFFu) << "and follows the fields";
    press_button(box, IDCANCEL);
    EXPECT_EQ(at(spectrum, 20, 100), left) << "cancel erases the band where it stands";
    // Inverting twice restores a pixel, so an erase at the place of the drag instead of the typed
    // one would leave this pixel inverted and the one at 20, 100 too.
    EXPECT_EQ(at(spectrum, 63, 63), centre);
}

TEST_F(FilterDialogs, FanAnglesSpinAroundAtNinetyDegrees)
{
    HWND box = select('F', "Fan Filter", POINT{63, 20});
    ASSERT_NE(box, 0);
    struct Case {
        const char* typed;
        bool up;
        const char* shown;
    };
    // A step past the quarter turn comes back from the other side by 180 degrees: 90 + 1 = 91
    // becomes -89, and -90 - 1 = -91 becomes 89. The fraction is dropped before the step, so 12.7
    // gives 13, and text that is no number stays as typed.
    const Case cases[] = {
        {"90", true, "-89"}, {"-90", false, "89"}, {"12.7", true, "13"}, {"12", false, "11"}, {"abc", true, "abc"},
    };
    for (const Case& c : cases) {
        type_into(item(box, planespec::ID_FIELD_Y), c.typed);
        spin(box, planespec::ID_SPIN_Y, c.up);
        EXPECT_EQ(driver->text(item(box, planespec::ID_FIELD_Y)), c.shown) << c.typed;
    }
    type_into(item(box, planespec::ID_FIELD_X), "x");
    expect_refusal(box, "Invalid initial angle.");
    // Typed angles are not held to the range of the arrows: 300 gets past the check of the first
    // angle, as the next refusal, about the final one, shows.
    type_into(item(box, planespec::ID_FIELD_X), "300");
    type_into(item(box, planespec::ID_FIELD_Y), "");
    expect_refusal(box, "Invalid final angle.");
    type_into(item(box, planespec::ID_FIELD_Y), "-200");
    press_button(box, IDOK);
    EXPECT_EQ(dialog("Fan Filter"), 0) << "any angle that scans is accepted";
}

TEST_F(FilterDialogs, ValueFilterChecksItsRangeAndReportsTheShareRemoved)
{
    ctrl('V');
    HWND box = dialog("Value Filter");
    ASSERT_NE(box, 0);
    EXPECT_EQ(driver->text(item(box, planespec::ID_FIELD_X)), "0.100");
    // Text that is no number gets the short message, a number outside the range the longer one.
    // The value 100 itself is accepted further down.
    const std::pair<const char*, const char*> refused[] = {
        {"abc", "Invalid value."},
        {"100.01", "Invalid value.\nMust be from 0.0 to 100.0 !"},
        {"-1", "Invalid value.\nMust be from 0.0 to 100.0 !"},
    };
    for (const auto& [text, message] : refused) {
        type_into(item(box, planespec::ID_FIELD_X), text);
        expect_refusal(box, message);
    }
    type_into(item(box, planespec::ID_FIELD_X), "100");
    press_button(box, IDOK);
    // The result box has the same caption as the dialog, so this lookup finds the result only
    // because OK has closed the dialog. The message text checked next tells the two apart.
    HWND result = dialog("Value Filter");
    ASSERT_NE(result, 0) << "the result box";
    EXPECT_NE(message_text(result).find("of fft coefficients."), std::string::npos);
    EXPECT_EQ(owner_of(result), 0) << "results have no owner";
    answer(result);
    EXPECT_EQ(dialog("Value Filter"), 0);

    ctrl('V');
    HWND again = dialog("Value Filter");
    ASSERT_NE(again, 0);
    EXPECT_EQ(driver->text(item(again, planespec::ID_FIELD_X)), "100.000");
    press_button(again, IDCANCEL);
}

TEST_F(FilterDialogs, ArmingAZoomedSpectrumShowsItAtOneToOne)
{
    command(planespec::zoom_menu_command(4));
    ASSERT_EQ(zoom_of(spectrum), 4);
    ctrl('R');
    // Arming changes the zoom by itself, before any mouse action, and the check mark in the menu
    // has to move along with it.
    EXPECT_EQ(zoom_of(spectrum), 1);
    EXPECT_TRUE(menu_state(planespec::CMD_NORMAL_ZOOM) & MF_CHECKED);
    EXPECT_FALSE(menu_state(planespec::zoom_menu_command(4)) & MF_CHECKED);
    EXPECT_EQ(status_text(), "[Arial,12,100] Left mouse to centred rectangle, right mouse to set center. Drag "
                             "mouse for scale rectangle.");
    // Re-arming replaces the mode: the next drag is a circle.
    ctrl('C');
    drag(spectrum, POINT{63, 63}, POINT{70, 63});
    HWND box = dialog("Circular Filter");
    ASSERT_NE(box, 0);
    press_button(box, IDCANCEL);
}

TEST_F(FilterDialogs, FiltersRefuseAnImageWithoutFrequencyData)
{
    // The image that the spectrum was made from is still open; making it active aims the
    // accelerators at a window without frequency data.
    activate(image_window("Untitled 1"));
    for (char accelerator : {'R', 'C', 'F', 'V'}) {
        ctrl(accelerator);
        HWND warning = dialog("Filter Error");
        ASSERT_NE(warning, 0) << accelerator;
        EXPECT_EQ(message_text(warning), "Filters can only be used with images in the Fourier domain !");
        EXPECT_EQ(owner_of(warning), frame);
        answer(warning);
    }
    EXPECT_EQ(status_text(), "") << "no mode was armed";
}

}  // namespace
}  // namespace planespec_tests
