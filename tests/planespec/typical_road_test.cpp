// The typical road of a user, on a true-colour and on an 8-bit palette display:
// open a BMP, transform it, filter a circle dragged over the spectrum, transform
// back, save the image as BMP and the spectrum as FRQ, and open the FRQ again.
#include <filesystem>

#include "frequency/fftdata2D.h"
#include "imaging/picture.h"
#include "program_fixture.h"

namespace planespec_tests {
namespace {

class TypicalRoad : public PlanespecTest, public ::testing::WithParamInterface<int> {
protected:
    TypicalRoad() : PlanespecTest(GetParam()) {}
};

TEST_P(TypicalRoad, OpenTransformFilterBackSaveAndReopen)
{
    start();
    const auto bmp = sample("rings-8bit.bmp");
    const auto grey = grey_picture_of(bmp);
    ASSERT_TRUE(grey);

    // The data the program should arrive at, computed with the core directly.
    std::unique_ptr<frequency::fftdata2D> expected = frequency::fromimage(*grey);
    expected->transform();
    expected->findmax();
    const auto spectrum = frequency::toimage(*expected);
    expected->circlefilter(127, 127, 0, 20, 0.0f, 0);
    const auto filtered = frequency::toimage(*expected);
    // A reopened file is scaled by its own largest magnitude.
    std::unique_ptr<frequency::fftdata2D> reread = expected->clone();
    reread->findmax();
    const auto reopened_picture = frequency::toimage(*reread);
    std::unique_ptr<frequency::fftdata2D> back = expected->clone();
    back->transform();
    back->findmax();
    const auto restored = frequency::toimage(*back);

    // 1. Open: a window titled with the file name whose client area is the picture.
    HWND image = open_file(bmp);
    ASSERT_NE(image, 0);
    EXPECT_EQ(driver->text(image), "rings-8bit.bmp");
    const RECT size = client_size(image);
    EXPECT_EQ(size.right, grey->width);
    EXPECT_EQ(size.bottom, grey->height);
    EXPECT_EQ(mismatches(image, *grey), 0);
    EXPECT_FALSE(menu_state(planespec::CMD_SAVE) & MF_GRAYED);
    EXPECT_FALSE(menu_state(planespec::CMD_CLOSE) & MF_GRAYED);
    EXPECT_TRUE(menu_state(planespec::CMD_NORMAL_ZOOM) & MF_CHECKED);
    EXPECT_EQ(status_text(), "");

    // 2. Transform.
    ctrl('T');
    HWND spectrum_window = image_window("FFT of rings-8bit.bmp");
    ASSERT_NE(spectrum_window, 0);
    EXPECT_EQ(mismatches(spectrum_window, *spectrum), 0);

    // 3. Circle: the drag from anywhere is centred on the spectrum's centre.
    ctrl('C');
    EXPECT_EQ(status_text(), "[Arial,12,100] Left mouse for centred circle, right mouse to set center. Drag mouse "
                             "to set circle radius.");
    drag(spectrum_window, POINT{30, 40}, POINT{147, 127});
    HWND circle = dialog("Circular Filter");
    ASSERT_NE(circle, 0) << "the release opens the circle dialog";
    EXPECT_EQ(owner_of(circle), frame);
    EXPECT_EQ(texts_of(circle, {planespec::ID_FIELD_X, planespec::ID_FIELD_Y, planespec::ID_FIELD_SX,
                                planespec::ID_FACTOR}),
              (field_texts{"127", "127", "20", "0.00"}));
    press_button(circle, IDOK);
    EXPECT_EQ(dialog("Circular Filter"), 0);
    EXPECT_EQ(status_text(), "") << "the hint goes when the selection ends";
    EXPECT_EQ(mismatches(spectrum_window, *filtered), 0) << "the filtered spectrum is shown without a band";

    // 4. Back.
    ctrl('T');
    HWND restored_window = image_window("rings-8bit.bmp 1");
    ASSERT_NE(restored_window, 0);
    EXPECT_EQ(client_size(restored_window).right, grey->width);
    EXPECT_EQ(mismatches(restored_window, *restored), 0);

    // 5. Save the image as BMP: the frame takes the file's name.
    const auto out_bmp = work / "out.bmp";
    ctrl('S');
    answer_file_dialog("Save Image", out_bmp.string());
    ASSERT_TRUE(std::filesystem::exists(out_bmp));
    EXPECT_EQ(driver->text(frame), "out.bmp");
    imaging::picture8 saved;
    ASSERT_TRUE(saved.loadbmp(out_bmp.c_str()));
    platform::testing::WrongPixels differing;
    for (int16_t y = 0; y < saved.height; ++y)
        for (int16_t x = 0; x < saved.width; ++x) differing.check(x, y, restored->getindex(x, y), saved.getindex(x, y));
    EXPECT_EQ(differing, 0);

    // ... and the spectrum as FRQ, which leaves the caption alone.
    activate(spectrum_window);
    const auto out_frq = work / "spec.frq";
    ctrl('S');
    answer_file_dialog("Save Frequency Space Image", out_frq.string());
    ASSERT_TRUE(std::filesystem::exists(out_frq));
    EXPECT_EQ(driver->text(frame), "out.bmp");

    // 6. Reopen the FRQ: "FFT of" and the name without its extension.
    HWND reopened = open_file(out_frq);
    ASSERT_NE(reopened, 0);
    EXPECT_EQ(driver->text(reopened), "FFT of spec");
    EXPECT_EQ(mismatches(reopened, *reopened_picture), 0);
    EXPECT_EQ(image_windows().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Displays, TypicalRoad, ::testing::Values(24, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Depth" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace planespec_tests
