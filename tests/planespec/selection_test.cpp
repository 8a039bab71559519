// The selection of a filter region by mouse: the inverted rubber band exactly
// where the shape lies, its mirrored twin, its erasing, the dialog it opens, and
// the agreement of band, fields and filtered region on a scrolled window.
#include <cstdio>
#include <vector>

#include "frequency/fftdata2D.h"
#include "imaging/picture.h"
#include "planespec.h"
#include "program_fixture.h"

namespace planespec_tests {
namespace {

// The fields a selection fills in: the centre, then the size or the radius.
const std::vector<int> rectangle_fields = {planespec::ID_FIELD_X, planespec::ID_FIELD_Y, planespec::ID_FIELD_SX,
                                           planespec::ID_FIELD_SY};
const std::vector<int> circle_fields = {planespec::ID_FIELD_X, planespec::ID_FIELD_Y, planespec::ID_FIELD_SX};

class Selection : public PlanespecTest {
protected:
    void SetUp() override
    {
        start();
        open_spectrum(128, 128);
    }

    // Builds an image of this size and transforms it; its spectrum window is the one
    // the selection runs in.
    void open_spectrum(int width, int height)
    {
        spectrum = build_spectrum("(x*7+y*3)%256", width, height);
        ASSERT_NE(spectrum, 0);
        spectrum_width = width;
        spectrum_height = height;
        const RECT c = client_size(spectrum);
        ASSERT_GE(c.right, width);
        ASSERT_GE(c.bottom, height);
        original = snapshot();
    }

    // The fields of the filter dialog the selection opened, read before the
    // dialog is cancelled; none (a failure) when no such dialog opened.
    field_texts fields_then_cancel(const char* caption, const std::vector<int>& ids)
    {
        HWND box = dialog(caption);
        if (!box) {
            ADD_FAILURE() << "no dialog \"" << caption << "\"";
            return {};
        }
        field_texts shown = texts_of(box, ids);
        press_button(box, IDCANCEL);
        return shown;
    }

    std::vector<uint32_t> snapshot()
    {
        const RECT c = driver->client_rect(spectrum);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < spectrum_height; ++y)
            for (int x = 0; x < spectrum_width; ++x) pixels.push_back(driver->pixel(c.left + x, c.top + y));
        return pixels;
    }

    // Pixels that differ from the original other than by inversion inside the bands
    // (rectangles of client pixels, right and bottom excluded), or that are not
    // inverted inside them.
    platform::testing::WrongPixels wrong_band_pixels(const std::vector<RECT>& bands)
    {
        const std::vector<uint32_t> now = snapshot();
        platform::testing::WrongPixels wrong;
        for (int y = 0; y < spectrum_height; ++y) {
            for (int x = 0; x < spectrum_width; ++x) {
                bool inside = false;
                for (const RECT& band : bands)
                    inside = inside || (x >= band.left && x < band.right && y >= band.top && y < band.bottom);
                const std::size_t i = static_cast<std::size_t>(y * spectrum_width + x);
                const uint32_t want = inside ? (~original[i] & 0xFFFFFFu) : original[i];
                wrong.check(x, y, want, now[i]);
            }
        }
        return wrong;
    }
    platform::testing::WrongPixels wrong_band_pixels(const RECT& band) { return wrong_band_pixels(std::vector<RECT>{band}); }

    bool inverted_at(int x, int y)
    {
        return at(spectrum, x, y) == (~original[static_cast<std::size_t>(y * spectrum_width + x)] & 0xFFFFFFu);
    }

    void press_at(int x, int y, int button = 0)
    {
        const POINT p = driver->screen_point(spectrum, x, y);
        driver->button_down(p.x, p.y, button);
    }
    void move_to(int x, int y)
    {
        const POINT p = driver->screen_point(spectrum, x, y);
        driver->move_to(p.x, p.y);
    }
    void release_at(int x, int y, int button = 0)
    {
        const POINT p = driver->screen_point(spectrum, x, y);
        driver->button_up(p.x, p.y, button);
    }

    HWND spectrum = 0;
    int spectrum_width = 0;
    int spectrum_height = 0;
    std::vector<uint32_t> original;
};

TEST_F(Selection, RectangleBandIsInvertedExactlyAndCancelTakesItOff)
{
    ctrl('R');
    press_at(5, 5);  // anywhere: the rectangle is centred on (63, 63)
    EXPECT_EQ(wrong_band_pixels(RECT{0, 0, 0, 0}), 0) << "nothing is drawn at the press";
    move_to(83, 73);
    EXPECT_EQ(wrong_band_pixels(RECT{43, 53, 83, 73}), 0);
    move_to(73, 83);
    EXPECT_EQ(wrong_band_pixels(RECT{53, 43, 73, 83}), 0) << "the old band is inverted away";
    release_at(73, 83);

    EXPECT_EQ(fields_then_cancel("Retangular Filter", rectangle_fields), (field_texts{"63", "63", "10", "20"}));
    EXPECT_EQ(dialog("Retangular Filter"), 0);
    EXPECT_EQ(wrong_band_pixels(RECT{0, 0, 0, 0}), 0) << "cancel erases the band";
    EXPECT_EQ(status_text(), "");

    // The mode is off: a new drag starts nothing.
    drag(spectrum, POINT{20, 20}, POINT{90, 90});
    EXPECT_EQ(dialog("Retangular Filter"), 0);
    EXPECT_EQ(wrong_band_pixels(RECT{0, 0, 0, 0}), 0);
}

// The band is inverted away only where it was drawn, and drawn again by a
// repaint only while it is on the screen.
TEST_F(Selection, NoBandIsLeftBehindOrPaintedBeforeItsDrag)
{
    // A fan dragged and cancelled leaves every pixel as it was, also on the
    // row of the press, whose point-sized fan is never drawn.
    ctrl('F');
    press_at(100, 63);
    move_to(63, 25);
    release_at(63, 25);
    HWND box = dialog("Fan Filter");
    ASSERT_NE(box, 0);
    press_button(box, IDCANCEL);
    EXPECT_EQ(wrong_band_pixels(RECT{0, 0, 0, 0}), 0) << "the cancelled fan";

    // Arming from 1:2 repaints the whole window at 1:1, without the last
    // selection's wedges; so does a later paint while armed.
    driver->press('2', {VK_MENU});
    ctrl('R');
    EXPECT_EQ(wrong_band_pixels(RECT{0, 0, 0, 0}), 0) << "arming";
    HWND target = spectrum;
    auto repaint = [this, target] {
        driver->call([target] {
            InvalidateRect(target, nullptr, FALSE);
            UpdateWindow(target);
        });
    };
    repaint();
    EXPECT_EQ(wrong_band_pixels(RECT{0, 0, 0, 0}), 0) << "a repaint while armed";

    // A running drag's band survives a repaint.
    press_at(5, 5);
    move_to(83, 73);
    repaint();
    EXPECT_EQ(wrong_band_pixels(RECT{43, 53, 83, 73}), 0);
    release_at(83, 73);
    box = dialog("Retangular Filter");
    ASSERT_NE(box, 0);
    press_button(box, IDCANCEL);
    EXPECT_EQ(wrong_band_pixels(RECT{0, 0, 0, 0}), 0);

    // A fan pressed and released without a move: nothing to take off.
    ctrl('F');
    press_at(100, 63);
    release_at(100, 63);
    box = dialog("Fan Filter");
    ASSERT_NE(box, 0);
    press_button(box, IDCANCEL);
    EXPECT_EQ(wrong_band_pixels(RECT{0, 0, 0, 0}), 0) << "a click without a drag";
}

TEST_F(Selection, AFilterKeyDuringADragKeepsItsShape)
{
    ctrl('R');
    press_at(5, 5);
    move_to(83, 73);
    ctrl('C');
    ctrl('F');
    move_to(73, 83);
    EXPECT_EQ(wrong_band_pixels(RECT{53, 43, 73, 83}), 0) << "still the rectangle";
    release_at(73, 83);
    HWND box = dialog("Retangular Filter");
    ASSERT_NE(box, 0);
    press_button(box, IDCANCEL);
    EXPECT_EQ(wrong_band_pixels(RECT{0, 0, 0, 0}), 0);
}

TEST_F(Selection, RightButtonCircleHasAMirroredTwinAndTheFilterMirrorsToo)
{
    ctrl('C');
    press_at(40, 30, 1);
    move_to(50, 33);  // |dx| > |dy|: the radius is 10
    EXPECT_TRUE(inverted_at(40, 30));
    EXPECT_TRUE(inverted_at(87, 97)) << "the twin is mirrored through the centre";
    EXPECT_FALSE(inverted_at(31, 21)) << "the corner of the box lies outside the circle";
    EXPECT_FALSE(inverted_at(63, 63));
    release_at(50, 33, 1);

    HWND box = dialog("Circular Filter");
    ASSERT_NE(box, 0);
    EXPECT_EQ(texts_of(box, circle_fields), (field_texts{"40", "30", "10"}));
    press_button(box, IDOK);
    ASSERT_EQ(dialog("Circular Filter"), 0);

    // The same filter through the core: the window shows exactly its picture.
    std::unique_ptr<frequency::fftdata2D> data = ramp_spectrum();
    ASSERT_NE(data, nullptr);
    data->circlefilter(40, 30, 0, 10, 0.0f, frequency::FILTER_MIRROR);
    EXPECT_EQ(mismatches(spectrum, *frequency::toimage(*data), 1), 0);
}

TEST_F(Selection, APressOnAnImageWindowOnlyActivatesIt)
{
    ctrl('C');
    HWND source = image_window("Untitled 1");
    activate(source);
    drag(source, POINT{10, 10}, POINT{40, 40});
    EXPECT_EQ(dialog("Circular Filter"), 0);
    // Still armed: the spectrum takes the next drag (pressed where the image
    // window, now in front, does not cover it).
    drag(spectrum, POINT{120, 120}, POINT{68, 63});
    HWND box = dialog("Circular Filter");
    ASSERT_NE(box, 0);
    EXPECT_EQ(driver->text(item(box, planespec::ID_FIELD_SX)), "5");
    press_button(box, IDCANCEL);
}

TEST_F(Selection, FanIsAPairOfOppositeWedgesThroughTheCentre)
{
    ctrl('F');
    press_at(100, 63);  // right of the centre column 64 ...
    move_to(63, 25);    // ... and left of it: the third corners are exchanged
    EXPECT_TRUE(inverted_at(90, 40)) << "wedge A: right and upward";
    EXPECT_TRUE(inverted_at(40, 90)) << "wedge B: left and downward";
    EXPECT_FALSE(inverted_at(90, 90));
    EXPECT_FALSE(inverted_at(40, 40));
    release_at(63, 25);

    HWND box = dialog("Fan Filter");
    ASSERT_NE(box, 0);
    char first[32], second[32];
    std::snprintf(first, sizeof first, "%.2f", frequency::fanangle(36, -1) * 57.2957795130823);
    std::snprintf(second, sizeof second, "%.2f", frequency::fanangle(-1, -39) * 57.2957795130823);
    EXPECT_EQ(driver->text(item(box, planespec::ID_FIELD_X)), first);
    EXPECT_EQ(driver->text(item(box, planespec::ID_FIELD_Y)), second);
    press_button(box, IDCANCEL);
    EXPECT_FALSE(inverted_at(90, 40)) << "cancel erases the wedges";
    EXPECT_FALSE(inverted_at(40, 90));
}

// The figures of a 256 x 256 spectrum, whose centre is (127, 127), and of a
// 256 x 128 one, whose centre is (127, 63).
class SelectionOnLargerSpectra : public Selection {
protected:
    void SetUp() override { start(); }
};

TEST_F(SelectionOnLargerSpectra, LeftRectangleIsCentredOnTheSpectrumWhereverPressed)
{
    open_spectrum(256, 256);
    ctrl('R');
    press_at(30, 200);
    move_to(150, 100);
    EXPECT_EQ(wrong_band_pixels(RECT{104, 100, 150, 154}), 0) << "no twin either";
    release_at(150, 100);

    EXPECT_EQ(fields_then_cancel("Retangular Filter", rectangle_fields), (field_texts{"127", "127", "23", "27"}));
    EXPECT_EQ(wrong_band_pixels(RECT{0, 0, 0, 0}), 0);
}

TEST_F(SelectionOnLargerSpectra, RightRectangleTwinIsMirroredThroughThePicturesCentre)
{
    struct Case {
        int width, height;
        int16_t twin_x, twin_y;
    };
    for (const Case& c : {Case{256, 256, 215, 195}, Case{256, 128, 215, 67}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        open_spectrum(c.width, c.height);
        ctrl('R');
        press_at(40, 60, 1);
        move_to(45, 64);  // half width 5, half height 4
        const RECT band{35, 56, 45, 64};
        const RECT twin{int16_t(c.twin_x - 5), int16_t(c.twin_y - 4), int16_t(c.twin_x + 5), int16_t(c.twin_y + 4)};
        EXPECT_EQ(wrong_band_pixels({band, twin}), 0);
        release_at(45, 64, 1);

        EXPECT_EQ(fields_then_cancel("Retangular Filter", rectangle_fields), (field_texts{"40", "60", "5", "4"}));
        EXPECT_EQ(wrong_band_pixels(RECT{0, 0, 0, 0}), 0);
    }
}

class ScrolledSelection : public PlanespecTest {};

TEST_F(ScrolledSelection, BandFieldsAndFilterAgreeOnAScrolledWindow)
{
    start();
    const auto bmp = sample("rings-8bit.bmp");
    ASSERT_NE(open_file(bmp), 0);
    ctrl('T');
    HWND spectrum = image_window("FFT of rings-8bit.bmp");
    ASSERT_NE(spectrum, 0);

    // The user makes the window smaller and scrolls it: 12 columns, 20 rows.
    const RECT w = driver->window_rect(spectrum);
    driver->drag(POINT{static_cast<int16_t>(w.right - 2), static_cast<int16_t>(w.bottom - 2)},
                 POINT{static_cast<int16_t>(w.right - 100), static_cast<int16_t>(w.bottom - 100)});
    const RECT c = driver->client_rect(spectrum);
    ASSERT_LT(c.right - c.left, 256);
    for (int i = 0; i < 5; ++i) driver->click(c.right + 8, c.bottom - 8);
    for (int i = 0; i < 3; ++i) driver->click(c.right - 8, c.bottom + 8);
    ASSERT_EQ(scroll_of(spectrum).x, 12);
    ASSERT_EQ(scroll_of(spectrum).y, 20);

    const uint32_t before = at(spectrum, 115, 107);
    ctrl('C');
    const POINT from = driver->screen_point(spectrum, 30, 30);
    driver->button_down(from.x, from.y);
    const POINT to = driver->screen_point(spectrum, 130, 107);
    driver->move_to(to.x, to.y);
    EXPECT_EQ(at(spectrum, 115, 107), ~before & 0xFFFFFFu) << "the band is centred where the centre is shown";
    driver->button_up(to.x, to.y);

    HWND box = dialog("Circular Filter");
    ASSERT_NE(box, 0);
    EXPECT_EQ(texts_of(box, circle_fields), (field_texts{"127", "127", "15"})) << "fields hold image pixels";
    press_button(box, IDOK);
    ASSERT_EQ(dialog("Circular Filter"), 0);

    std::unique_ptr<frequency::fftdata2D> data = frequency::fromimage(*grey_picture_of(bmp));
    data->transform();
    data->findmax();
    data->circlefilter(127, 127, 0, 15, 0.0f, 0);
    const auto expected = frequency::toimage(*data);
    platform::testing::WrongPixels wrong;
    for (int y = 0; y < c.bottom - c.top; y += 2)
        for (int x = 0; x < c.right - c.left; x += 2)
            wrong.check(x, y, shown_grey(expected->getindex(static_cast<int16_t>(x + 12), static_cast<int16_t>(y + 20))),
                        driver->pixel(c.left + x, c.top + y));
    EXPECT_EQ(wrong, 0) << "the filtered region is the one shown in the band";
}

}  // namespace
}  // namespace planespec_tests
