// The tools around a spectrum window: the live inverse preview, undo of
// filters, the values under the cursor, the phase view and the soft edges,
// as a user meets them.
#include <cmath>
#include <cstring>
#include <cstdio>
#include <vector>

#include "frequency/fftdata2D.h"
#include "frequency/phase_image.h"
#include "imaging/picture.h"
#include "planespec.h"
#include "preview_settling.h"
#include "program_fixture.h"
#include "frequency/soft_edges.h"
#include "fourier_tools.h"
#include "zoom.h"

namespace planespec_tests {
namespace {

// Holds the size and grey levels of a picture outside the program, so that it can be compared
// after the window has changed or closed. Equality takes in the size, so the same levels in
// another shape do not match.
struct picture_copy {
    int width = 0, height = 0;
    std::vector<uint8_t> levels;
    bool operator==(const picture_copy&) const = default;
};

picture_copy copy_of(const imaging::picture8& p)
{
    picture_copy c{p.width, p.height, {}};
    // Each row is read through its own pointer and only up to the width, so the copy has no gaps:
    // the pixel at x, y is levels[y * width + x].
    for (int y = 0; y < p.height; ++y) c.levels.insert(c.levels.end(), p.rows[y], p.rows[y] + p.width);
    return c;
}

// The values are kept as bit patterns because the tests ask for identical data. Compared as
// floats, 0.0 and -0.0 would pass as equal and a NaN would differ from itself. Each element takes
// two words, real and imaginary part.
struct data_copy {
    int width = 0, height = 0;
    std::vector<uint32_t> bits;  // the floats' bit patterns
    bool operator==(const data_copy&) const = default;
};

// Builds frequency data apart from the program, on which a test can run a filter itself and so get
// the expected result. The size of the image is passed in because a copy knows only the size of
// the data, here 64 by 64 for an image of 60 by 50.
std::unique_ptr<frequency::fftdata2D> rebuild(const data_copy& d, int16_t image_w, int16_t image_h)
{
    auto data = std::make_unique<frequency::fftdata2D>();
    data->allocate(static_cast<int16_t>(d.width), static_cast<int16_t>(d.height));
    data->domain = frequency::FOURIER_DOMAIN;
    data->imagewidth = image_w;
    data->imageheight = image_h;
    // The offset counts words, two to an element: in data 64 wide, row 2 starts at word 2 * 64 * 2
    // = 256. Copying bytes keeps every bit as it was.
    for (int y = 0; y < d.height; ++y)
        std::memcpy(data->rows[y], d.bits.data() + static_cast<std::size_t>(y) * d.width * 2,
                    sizeof(frequency::fftelement) * static_cast<std::size_t>(d.width));
    return data;
}

// The way back from copy_of, for the comparison with the screen, which wants a picture and not a
// list of levels. The result is null when the picture cannot be created, so callers check it.
// Sizes have to fit in 16 bits.
std::unique_ptr<imaging::picture8> to_picture(const picture_copy& c)
{
    auto p = std::make_unique<imaging::picture8>();
    if (!p->create(static_cast<int16_t>(c.width), static_cast<int16_t>(c.height), 8, 256)) return nullptr;
    imaging::setgraypalette(*p);
    for (int y = 0; y < c.height; ++y)
        std::memcpy(p->rows[y], c.levels.data() + static_cast<std::size_t>(y) * c.width, static_cast<std::size_t>(c.width));
    return p;
}

// Gives each test an image of 60 by 50 and its spectrum, whose data measure 64 by 64 with the
// centre at element 31, 31. Commands act on the active window, so the helpers activate the
// spectrum before they use one. The tests compare copies of data and pictures taken at different
// moments, or results computed apart from the program.
class SpectrumTools : public PlanespecTest {
protected:
    void SetUp() override
    {
        start();
        source = build_image("(x*7+y*3)%256", 60, 50);
        ASSERT_NE(source, 0);
        ctrl('T');
        source_title = driver->text(source);
        // The title of the spectrum is made from that of its image, and the preview's from that of
        // the spectrum, so the tests find all three windows by name.
        spectrum = image_window("FFT of " + source_title);
        ASSERT_NE(spectrum, 0);
    }

    picture_copy shown_picture(HWND window)
    {
        picture_copy c;
        // The record is looked up and copied inside the call, so no pointer into the program
        // outlives it. A window without a record or picture gives an empty copy, and two empty
        // copies are equal; tests therefore also check a size or that two pictures differ.
        driver->call([&] {
            if (planespec::windowextra* r = planespec::record_of(window); r && r->image) c = copy_of(*r->image);
        });
        return c;
    }

    data_copy data_of(HWND window)
    {
        data_copy c;
        driver->call([&] {
            planespec::windowextra* r = planespec::record_of(window);
            if (!r || !r->freqdata) return;
            const frequency::fftdata2D& d = *r->freqdata;
            c.width = d.width;
            c.height = d.height;
            for (int y = 0; y < d.height; ++y) {
                // Reads a row as plain 32-bit words, which relies on an element being two floats
                // with nothing between them.
                const auto* words = reinterpret_cast<const uint32_t*>(d.rows[y]);
                c.bits.insert(c.bits.end(), words, words + 2 * d.width);
            }
        });
        return c;
    }

    // The picture FFT Transform shows of the spectrum window's data, made as a
    // user makes it; the window it opens is closed again.
    picture_copy transform_picture()
    {
        activate(spectrum);
        // The list of windows from before the command is what tells the new window from those
        // already open.
        const std::vector<HWND> before = image_windows();
        ctrl('T');
        HWND back = new_window_since(before);
        // A fatal assertion can only stand in a function that returns void, so this one records
        // the failure and goes on.
        EXPECT_NE(back, 0);
        picture_copy p = shown_picture(back);
        activate(back);
        command(planespec::CMD_CLOSE);
        // Closing a window leaves the choice of the next active one to the program; the callers
        // count on the spectrum.
        activate(spectrum);
        return p;
    }

    HWND open_preview()
    {
        activate(spectrum);
        // The command is a switch: with a preview already open it would close it, so this helper
        // is only for a spectrum without one.
        command(planespec::CMD_INVERSE_PREVIEW);
        return image_window("Preview of FFT of " + source_title);
    }

    // Lets the preview's computation finish and its picture be collected.
    void settle_preview()
    {
        // The picture is computed apart from the input that asks for it. Reading the preview after
        // a drag, a typed value or a dialog's answer without waiting here could give the picture
        // from before.
        if (!previews_settled(*driver)) FAIL() << "the preview never settled";
    }

    HWND active()
    {
        HWND a = 0;
        driver->call([&] { a = planespec::program.activeimage; });
        return a;
    }

    // A circle dragged from the spectrum's centre to `radius` elements right of
    // it, ended with the dialog's OK or Cancel.
    void circle(int radius, int answer)
    {
        activate(spectrum);
        ctrl('C');
        // Centre and end lie on one row, so the distance is the radius: radius 6 drags from 31 to
        // 37. The dialog's default factor of 0 then removes what is inside.
        drag(spectrum, POINT{31, 31}, POINT{static_cast<int16_t>(31 + radius), 31});
        HWND box = dialog("Circular Filter");
        ASSERT_NE(box, 0);
        press_button(box, answer);
    }

    HWND source = 0;
    HWND spectrum = 0;
    std::string source_title;
};

TEST_F(SpectrumTools, PreviewShowsWhatTransformShowsAndGoesWithItsSpectrum)
{
    EXPECT_FALSE(menu_state(planespec::CMD_INVERSE_PREVIEW) & MF_CHECKED);
    HWND preview = open_preview();
    ASSERT_NE(preview, 0);
    // Opening the preview must not make it the active window, or the next filter accelerator would
    // be aimed at the preview.
    EXPECT_EQ(active(), spectrum) << "the filters keep working on the spectrum";
    EXPECT_TRUE(menu_state(planespec::CMD_INVERSE_PREVIEW) & MF_CHECKED);

    const picture_copy shown = shown_picture(preview);
    // The preview has the size of the image, not the 64 by 64 of the data.
    EXPECT_EQ(shown.width, 60);
    EXPECT_EQ(shown.height, 50);
    EXPECT_EQ(shown, transform_picture());
    // And the screen shows it.
    activate(preview);
    std::unique_ptr<imaging::picture8> p = to_picture(shown);
    ASSERT_TRUE(p);
    EXPECT_EQ(mismatches(preview, *p, 2), 0);

    // The check item closes it, from the spectrum as from the preview itself.
    EXPECT_TRUE(menu_state(planespec::CMD_INVERSE_PREVIEW) & MF_CHECKED);
    // The preview is the active window at this point, so this is the close from the preview
    // itself.
    command(planespec::CMD_INVERSE_PREVIEW);
    EXPECT_EQ(image_window("Preview of FFT of " + source_title), 0);
    activate(spectrum);
    EXPECT_FALSE(menu_state(planespec::CMD_INVERSE_PREVIEW) & MF_CHECKED);

    // Closing the spectrum takes its preview along.
    ASSERT_NE(open_preview(), 0);
    activate(spectrum);
    command(planespec::CMD_CLOSE);
    EXPECT_EQ(image_window("FFT of " + source_title), 0);
    EXPECT_EQ(image_window("Preview of FFT of " + source_title), 0);
    // Only the preview depends on the spectrum; the image it was made from stays open.
    EXPECT_NE(image_window(source_title), 0);
}

TEST_F(SpectrumTools, PreviewFollowsTheDragAndTheDialogsAnswer)
{
    HWND preview = open_preview();
    ASSERT_NE(preview, 0);
    // This picture serves twice: the drag has to differ from it, and Cancel has to bring it back.
    const picture_copy unfiltered = shown_picture(preview);
    const data_copy before = data_of(spectrum);

    // Mid-drag the preview shows the circle removed (the dialog's default factor
    // 0), computed apart from the window's data, which stay as they are.
    activate(spectrum);
    ctrl('C');
    const POINT centre = driver->screen_point(spectrum, 31, 31);
    // Button and moves are sent one by one because a complete drag would end with the release and
    // open the dialog, and the state to be checked is the one before that.
    driver->button_down(centre.x, centre.y);
    driver->move_to(centre.x + 4, centre.y);
    // The second move widens the circle from 4 to 6, so the settled preview has to show the last
    // radius and not the first.
    driver->move_to(centre.x + 6, centre.y);
    settle_preview();
    std::unique_ptr<frequency::fftdata2D> expected = rebuild(before, 60, 50);
    expected->circlefilter(31, 31, 0, 6, 0.0f, 0);
    expected->transform();
    const picture_copy dragged = shown_picture(preview);
    EXPECT_EQ(dragged, copy_of(*frequency::toimage(*expected)));
    // Without this a preview that ignored the mouse could pass, should the filter happen to change
    // nothing visible.
    EXPECT_NE(dragged, unfiltered);
    EXPECT_EQ(data_of(spectrum), before);

    // Cancel: the unfiltered picture again, the data untouched.
    driver->button_up(centre.x + 6, centre.y);
    HWND box = dialog("Circular Filter");
    ASSERT_NE(box, 0);
    EXPECT_EQ(data_of(spectrum), before);
    // A radius typed in the dialog moves the band, and the preview with it.
    type_into(item(box, planespec::ID_FIELD_SX), "3");
    settle_preview();
    // Starts again from the untouched data: radius 3 replaces the dragged 6 and is not applied on
    // top of it.
    std::unique_ptr<frequency::fftdata2D> typed = rebuild(before, 60, 50);
    typed->circlefilter(31, 31, 0, 3, 0.0f, 0);
    typed->transform();
    EXPECT_EQ(shown_picture(preview), copy_of(*frequency::toimage(*typed)));
    EXPECT_EQ(data_of(spectrum), before);
    press_button(box, IDCANCEL);
    settle_preview();
    EXPECT_EQ(shown_picture(preview), unfiltered);
    EXPECT_EQ(data_of(spectrum), before);

    // OK: the filtered result, exactly what Ctrl+T now shows.
    circle(6, IDOK);
    settle_preview();
    EXPECT_NE(data_of(spectrum), before);
    // Cancel has left the data as they were, so the same circle applied by OK has to give the very
    // picture seen during the drag.
    EXPECT_EQ(shown_picture(preview), dragged);
    EXPECT_EQ(shown_picture(preview), transform_picture());
}

// What the preview shows mid-drag is what OK then gives, for every shape and
// both buttons (the right one adds the mirrored twin).
TEST_F(SpectrumTools, PreviewMidDragIsWhatOkGives)
{
    HWND preview = open_preview();
    ASSERT_NE(preview, 0);
    struct Case {
        char accelerator;
        const char* caption;
        int button;
        POINT from, to;
    };
    const Case cases[] = {
        {'R', "Retangular Filter", 0, {31, 31}, {38, 35}},
        {'R', "Retangular Filter", 1, {40, 26}, {44, 29}},
        {'C', "Circular Filter", 1, {36, 30}, {40, 30}},
        {'F', "Fan Filter", 0, {45, 20}, {50, 40}},
    };
    // The filters pile up: each case works on data that the earlier ones have already changed.
    // That does no harm, since a case compares only its own pictures with each other.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        activate(spectrum);
        ctrl(c.accelerator);
        const POINT from = driver->screen_point(spectrum, c.from.x, c.from.y);
        const POINT to = driver->screen_point(spectrum, c.to.x, c.to.y);
        driver->button_down(from.x, from.y, c.button);
        // The halfway point makes the preview pass through a smaller shape first, so a picture
        // left over from it would be caught.
        driver->move_to((from.x + to.x) / 2, (from.y + to.y) / 2);
        driver->move_to(to.x, to.y);
        settle_preview();
        // Taken while the button is still down. The two comparisons at the end of the loop check
        // it against the preview after OK and against a fresh transform of the changed data.
        const picture_copy dragged = shown_picture(preview);
        driver->button_up(to.x, to.y, c.button);
        HWND box = dialog(c.caption);
        ASSERT_NE(box, 0);
        press_button(box, IDOK);
        settle_preview();
        EXPECT_EQ(shown_picture(preview), dragged);
        EXPECT_EQ(transform_picture(), dragged);
    }
}

TEST_F(SpectrumTools, UndoGivesBackEachStepBitForBit)
{
    EXPECT_TRUE(menu_state(planespec::CMD_UNDO_FILTER) & MF_GRAYED);
    HWND preview = open_preview();
    ASSERT_NE(preview, 0);
    // The copies are numbered by filters applied: d0 none, d1 the circle, d2 the circle and the
    // value filter. Undo has to go from d2 to d1 and then to d0.
    const data_copy d0 = data_of(spectrum);
    const picture_copy p0 = shown_picture(spectrum);
    const picture_copy preview0 = shown_picture(preview);
    circle(5, IDOK);
    const data_copy d1 = data_of(spectrum);
    const picture_copy p1 = shown_picture(spectrum);
    activate(spectrum);
    command(planespec::CMD_VALUE);
    HWND value = dialog("Value Filter");
    ASSERT_NE(value, 0);
    type_into(item(value, planespec::ID_FIELD_X), "5");
    press_button(value, IDOK);
    // The result message has to be answered before the test can go on to the menu; the test does
    // not insist on its coming.
    if (HWND result = dialog("Value Filter")) answer(result);
    const data_copy d2 = data_of(spectrum);
    // Had a filter changed nothing, the undo checks below would pass without undo doing anything.
    ASSERT_NE(d1, d0);
    ASSERT_NE(d2, d1);
    EXPECT_FALSE(menu_state(planespec::CMD_UNDO_FILTER) & MF_GRAYED);

    ctrl('Z');
    EXPECT_EQ(data_of(spectrum), d1);
    EXPECT_EQ(shown_picture(spectrum), p1);
    // The first step back went through the key and this one goes through the menu, so both ways
    // are covered.
    command(planespec::CMD_UNDO_FILTER);
    EXPECT_EQ(data_of(spectrum), d0);
    EXPECT_EQ(shown_picture(spectrum), p0);
    settle_preview();
    EXPECT_EQ(shown_picture(preview), preview0);
    EXPECT_TRUE(menu_state(planespec::CMD_UNDO_FILTER) & MF_GRAYED);
    ctrl('Z');
    EXPECT_EQ(data_of(spectrum), d0) << "nothing more to undo";

    // The steps belong to their window: another spectrum has none.
    circle(5, IDOK);
    activate(source);
    ctrl('T');
    // The second transform has made a new spectrum the active window. The menu item follows the
    // active window, so it is grey here and usable again once the first spectrum is back in front.
    EXPECT_TRUE(menu_state(planespec::CMD_UNDO_FILTER) & MF_GRAYED);
    activate(spectrum);
    EXPECT_FALSE(menu_state(planespec::CMD_UNDO_FILTER) & MF_GRAYED);
}

TEST_F(SpectrumTools, PhaseViewShowsThePhaseAndFollowsTheFilters)
{
    const data_copy before = data_of(spectrum);
    const picture_copy magnitude = shown_picture(spectrum);
    activate(spectrum);
    command(planespec::CMD_PHASE);
    EXPECT_EQ(driver->text(spectrum), "FFT of " + source_title + " (phase)");
    EXPECT_TRUE(menu_state(planespec::CMD_PHASE) & MF_CHECKED);
    // Only the picture changes with the view; the frequency data must stay the same to the last
    // bit.
    EXPECT_EQ(data_of(spectrum), before);
    EXPECT_EQ(shown_picture(spectrum), copy_of(*frequency::tophaseimage(*rebuild(before, 60, 50))));

    circle(4, IDOK);
    const data_copy filtered = data_of(spectrum);
    EXPECT_NE(filtered, before);
    // The filter was applied with the phase on view, so the picture has to be made anew as a phase
    // picture, from the filtered data.
    EXPECT_EQ(shown_picture(spectrum), copy_of(*frequency::tophaseimage(*rebuild(filtered, 60, 50))));

    // The back transform is titled after the spectrum, not after its view.
    const std::vector<HWND> windows = image_windows();
    activate(spectrum);
    ctrl('T');
    HWND back = new_window_since(windows);
    ASSERT_NE(back, 0);
    EXPECT_EQ(driver->text(back).find("(phase)"), std::string::npos) << driver->text(back);

    activate(spectrum);
    command(planespec::CMD_PHASE);
    EXPECT_EQ(driver->text(spectrum), "FFT of " + source_title);
    EXPECT_FALSE(menu_state(planespec::CMD_PHASE) & MF_CHECKED);
    auto again = rebuild(filtered, 60, 50);
    // A rebuilt copy does not carry maxmagnitude over from the window, so it is set by hand before
    // the magnitude picture is made for comparison.
    driver->call([&] { again->maxmagnitude = planespec::record_of(spectrum)->freqdata->maxmagnitude; });
    EXPECT_EQ(shown_picture(spectrum), copy_of(*frequency::toimage(*again)));
    // Back in the magnitude view, the picture has to show the filter that was applied while the
    // phase was on view.
    EXPECT_NE(shown_picture(spectrum), magnitude);
    // The phase view is a spectrum's: an image window has no phase item to use.
    activate(source);
    EXPECT_TRUE(menu_state(planespec::CMD_PHASE) & MF_GRAYED);
}

TEST_F(SpectrumTools, EdgeDialogShapesTheCirclesThatFollow)
{
    command(planespec::CMD_EDGE);
    HWND box = dialog("Filter Edge");
    ASSERT_NE(box, 0);
    click_on(item(box, planespec::ID_EDGE_COSINE));
    // The dialog stays open after the refusal, so the width can be corrected from 0 to 6 while the
    // choice of the cosine stands.
    type_into(item(box, planespec::ID_EDGE_WIDTH), "0");
    press_button(box, IDOK);
    HWND refusal = dialog("Invalid Parameter");
    ASSERT_NE(refusal, 0);
    EXPECT_EQ(message_text(refusal), "Invalid taper width.");
    answer(refusal);
    type_into(item(box, planespec::ID_EDGE_WIDTH), "6");
    press_button(box, IDOK);
    EXPECT_EQ(dialog("Filter Edge"), 0);

    const data_copy before = data_of(spectrum);
    circle(5, IDOK);
    auto expected = rebuild(before, 60, 50);
    // The same circle as the drag makes, with radius 5 and factor 0, but with the cosine edge of
    // width 6 that the dialog has just accepted.
    frequency::circlefilter_edged(*expected, 31, 31, 0, 5, 0.0f, 0, frequency::edge_settings{frequency::edge_shape::cosine, 6, 2});
    data_copy want;
    want.width = 64;
    want.height = 64;
    for (int y = 0; y < 64; ++y) {
        const auto* words = reinterpret_cast<const uint32_t*>(expected->rows[y]);
        // One row is 64 elements of two words, so 128 words, in the same order as data_of puts
        // them; otherwise the two could not be compared.
        want.bits.insert(want.bits.end(), words, words + 128);
    }
    EXPECT_EQ(data_of(spectrum), want);

    // The dialog opens with what was chosen.
    command(planespec::CMD_EDGE);
    box = dialog("Filter Edge");
    ASSERT_NE(box, 0);
    UINT cosine = 0;
    driver->call([&] { cosine = IsDlgButtonChecked(box, planespec::ID_EDGE_COSINE); });
    EXPECT_EQ(cosine, 1u);
    EXPECT_EQ(driver->text(item(box, planespec::ID_EDGE_WIDTH)), "6");
    press_button(box, IDCANCEL);
}

// The readout names the element painted under the cursor: the grey it reports
// is the one on the screen there, and the picture's at the place it names.
class Readout : public PlanespecTest {
protected:
    void SetUp() override { start(); }

    // The -1 stands for nothing read. Real positions and greys start at 0, so a failed reading
    // cannot be taken for one.
    struct reading {
        int x = -1, y = -1, grey = -1;
    };

    reading read_at(HWND window, int cx, int cy)
    {
        const POINT p = driver->screen_point(window, cx, cy);
        driver->move_to(p.x, p.y);
        const std::string text = status_text();
        reading r;
        char rest = 0;
        // Exactly 3 is right: fewer means a number is missing, and 4 means the last %c has found
        // text after the grey. A blank in the format matches any run of blanks, so the two
        // searches make sure that the double spaces are really there.
        if (std::sscanf(text.c_str(), "[Arial,12,100] x %d  y %d  grey %d%c", &r.x, &r.y, &r.grey, &rest) != 3 ||
            text.find("  y ") == std::string::npos || text.find("  grey ") == std::string::npos) {
            ADD_FAILURE() << "readout \"" << text << "\"";
            return {};
        }
        return r;
    }
};

TEST_F(Readout, NamesThePaintedPixelAtEveryZoomOnAScrolledWindow)
{
    HWND image = build_image("(x*7+y*3)%256", 1200, 700);
    ASSERT_NE(image, 0);
    picture_copy picture;
    driver->call([&] { picture = copy_of(*planespec::record_of(image)->image); });
    // The width is checked before anything else because 1200 is the row length in the index
    // further down.
    ASSERT_EQ(picture.width, 1200);
    // A small window, so that every zoom scrolls.
    driver->call([&] { MoveWindow(image, 0, 0, 230, 180, TRUE); });
    struct Case {
        int command;
        int scrolls;  // pages right and down, and a line right
    };
    // 1:1, 1:4, 4:1, and 3:1, where the scroll position is no multiple of the reduction.
    const Case cases[] = {{planespec::CMD_NORMAL_ZOOM, 3}, {planespec::CMD_ZOOM_IN_FIRST + 2, 5},
                          {planespec::CMD_ZOOM_OUT_FIRST + 2, 1}, {planespec::CMD_ZOOM_OUT_FIRST + 1, 1}};
    for (const Case& c : cases) {
        command(c.command);
        driver->call([&] {
            for (int i = 0; i < c.scrolls; ++i) {
                SendMessage(image, WM_HSCROLL, SB_PAGEDOWN, 0);
                SendMessage(image, WM_VSCROLL, SB_PAGEDOWN, 0);
            }
            SendMessage(image, WM_HSCROLL, SB_LINEDOWN, 0);
        });
        const POINT scroll = scroll_of(image);
        // At scroll position 0 a readout that ignored scrolling would still be right, so both
        // directions must really have moved.
        EXPECT_GT(scroll.x, 0) << "zoom command " << c.command;
        EXPECT_GT(scroll.y, 0) << "zoom command " << c.command;
        const planespec::zoomfactors f = planespec::zoom_factors(zoom_of(image));
        const RECT r = client_size(image);
        // The smaller of the window's width and what is left of the picture after scrolling,
        // brought to client pixels, so that no point beside the picture is read.
        const int right = std::min<int>(r.right, planespec::image_to_client(1200 - scroll.x, f));
        const int bottom = std::min<int>(r.bottom, planespec::image_to_client(700 - scroll.y, f));
        // Steps of 13 and 11 keep the test short and still reach each place within an enlarged
        // pixel: across, 1, 12, 23 and 34 leave 1, 0, 3 and 2 when divided by 4.
        for (int cy = 1; cy < bottom - 1; cy += 13) {
            for (int cx = 1; cx < right - 1; cx += 11) {
                const reading got = read_at(image, cx, cy);
                // A failed reading has x = -1 and ends the test here, before it can be used as an
                // index.
                ASSERT_GE(got.x, 0) << "zoom command " << c.command << ", client " << cx << "," << cy;
                ASSERT_LT(got.x, 1200);
                ASSERT_LT(got.y, 700);
                // This ties the grey to the place that the readout names, and the next check ties
                // it to the pixel on the screen. Either one alone would accept a readout that is
                // off by an element.
                EXPECT_EQ(got.grey, picture.levels[static_cast<std::size_t>(got.y) * 1200 + got.x])
                    << "at " << got.x << "," << got.y;
                EXPECT_EQ(at(image, cx, cy), shown_grey(got.grey))
                    << "zoom command " << c.command << ", client " << cx << "," << cy;
            }
        }
    }
}

TEST_F(Readout, SpectrumElementsFromTheCentreAndTheSpecifiedTextsStay)
{
    HWND source = build_image("(x*7+y*3)%256", 60, 50);
    ASSERT_NE(source, 0);
    ctrl('T');
    HWND spectrum = image_window("FFT of " + driver->text(source));
    ASSERT_NE(spectrum, 0);
    frequency::fftelement e{};
    // Elements are named by their distance from the centre at 31, 31: column 28 is u = 28 - 31 =
    // -3 and row 36 is v = 36 - 31 = 5. The mouse goes to the same 28, 36 below, as the window is
    // at one to one.
    driver->call([&] { e = planespec::record_of(spectrum)->freqdata->rows[31 + 5][31 - 3]; });
    const POINT p = driver->screen_point(spectrum, 28, 36);
    driver->move_to(p.x, p.y);
    char expected[128];
    // The phase is turned from radians to degrees by 180 / pi. The byte B0 is the degree sign in
    // the single-byte Windows character set.
    std::snprintf(expected, sizeof expected, "[Arial,12,100] u -3  v 5  |F| %.1f  phase %.1f\xB0",
                  std::sqrt(double(e.re) * e.re + double(e.im) * e.im), std::atan2(double(e.im), double(e.re)) * 57.2957795130823);
    EXPECT_EQ(status_text(), expected);

    // A filter's hint is not replaced, nor cleared by moving off the picture.
    ctrl('C');
    const std::string hint = status_text();
    ASSERT_NE(hint.find("Left mouse"), std::string::npos);
    // Without the armed filter this move would change the readout to u 0 and v 7, so an unchanged
    // text shows that the hint has priority.
    driver->move_to(p.x + 3, p.y + 2);
    EXPECT_EQ(status_text(), hint);
}

}  // namespace
}  // namespace planespec_tests

namespace planespec_tests {
namespace {

// Reads the menus as the program shows them with no image open. Whole lists are compared, so an
// item that is renamed, renumbered or put in another place fails the test, and not only a missing
// one.
class MenuLayout : public PlanespecTest {
protected:
    void SetUp() override { start(); }

    // The items of a pop-up as "id text" (pop-ups as "popup text"), separators left out.
    std::vector<std::string> items(int position)
    {
        std::vector<std::string> out;
        HWND f = frame;
        driver->call([&] {
            HMENU popup = GetSubMenu(GetMenu(f), position);
            for (int i = 0; i < GetMenuItemCount(popup); ++i) {
                char text[128] = {};
                GetMenuString(popup, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
                // A separator has no text, which is how it is told from an item. It is left out of
                // the list but still counts as a position in the menu.
                if (text[0] == '\0') continue;
                const UINT id = GetMenuItemID(popup, i);
                // For an item that opens a pop-up GetMenuItemID gives -1 and no command number, so
                // such an entry is written with the word instead.
                out.push_back((id == static_cast<UINT>(-1) ? std::string("popup") : std::to_string(id)) + " " + text);
            }
        });
        return out;
    }
};

TEST_F(MenuLayout, NewItemsJoinWithoutMovingTheOriginalOnes)
{
    HWND f = frame;
    std::vector<std::string> bar;
    driver->call([&] {
        for (int i = 0; i < GetMenuItemCount(GetMenu(f)); ++i) {
            char text[64] = {};
            GetMenuString(GetMenu(f), static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            bar.push_back(text);
        }
    });
    EXPECT_EQ(bar, (std::vector<std::string>{"&File", "&View", "&Image", "&Window"}));
    EXPECT_EQ(items(1), (std::vector<std::string>{"101 &Normal Zoom (1:1)", "popup Zoom &In", "popup Zoom &Out",
                                                  "185 Inverse &Preview", "186 P&hase"}));
    EXPECT_EQ(items(2), (std::vector<std::string>{"161 &Build Image\t^B", "165 Image &Power\t^P",
                                                  "160 FFT &Transform\t^T", "popup &Filter",
                                                  "187 &Undo Filter\tCtrl+Z"}));
    std::vector<std::string> filters;
    driver->call([&] {
        // Positions count from 0 and include the separators, so the Filter pop-up is at 5 although
        // it is only the fourth text in the list above. A separator added or removed before it
        // would shift this number.
        HMENU popup = GetSubMenu(GetSubMenu(GetMenu(f), 2), 5);
        for (int i = 0; i < GetMenuItemCount(popup); ++i) {
            char text[64] = {};
            GetMenuString(popup, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            if (text[0]) filters.push_back(std::to_string(GetMenuItemID(popup, i)) + " " + text);
        }
    });
    EXPECT_EQ(filters, (std::vector<std::string>{"162 &Rectangle ...\t^R", "163 &Circle ...\t^C", "164 &Fan ...\t^F",
                                                 "166 &Value ...\t^V", "188 &Edge ..."}));
    // With no window the new commands are greyed.
    for (int id : {planespec::CMD_INVERSE_PREVIEW, planespec::CMD_PHASE, planespec::CMD_UNDO_FILTER})
        EXPECT_TRUE(menu_state(id) & MF_GRAYED) << id;
}

}  // namespace
}  // namespace planespec_tests
