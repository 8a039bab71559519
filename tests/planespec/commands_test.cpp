// The frame's commands as a user meets them: Build Image with its limits,
// Image Power's result and circles, transforming and its messages, saving that
// fails, the status texts of long operations, and the end of the program.
#include <filesystem>
#include <string>

#include "frequency/fftdata2D.h"
#include "frequency/image_power.h"
#include "imaging/picture.h"
#include "lumira/blocks.h"
#include "planespec.h"
#include "program_fixture.h"

namespace planespec_tests {
namespace {

// Each test begins with the program running and no image window open. Tests that need a Build
// Image dialog left open by a refused entry get it from build_dialog_with; those that need a
// finished picture use the base fixture's build_image.
class Commands : public PlanespecTest {
protected:
    void SetUp() override { start(); }

    // Opens Build Image, types the fields given (id, text) and presses OK.
    HWND build_dialog_with(std::initializer_list<std::pair<int, std::string>> fields)
    {
        ctrl('B');
        HWND box = dialog("Build Image");
        // A dialog that did not open yields 0, which callers must check before they use the
        // handle.
        if (!box) return 0;
        for (const auto& [id, text] : fields) type_into(item(box, id), text);
        press_button(box, IDOK);
        // OK has been pressed by now, so the handle is of use only if the entries were refused and
        // the dialog stayed open, as in the tests here.
        return box;
    }
};

TEST_F(Commands, BuildImageRefusesSizesOutsideEightTo10240AndAnEmptyEquation)
{
    const std::pair<int, const char*> refused[] = {
        {planespec::ID_SIZE_X, "7"}, {planespec::ID_SIZE_X, "10241"}, {planespec::ID_SIZE_X, "abc"},
        {planespec::ID_SIZE_Y, "7"}, {planespec::ID_SIZE_Y, "10241"},
    };
    for (const auto& [id, text] : refused) {
        HWND box = build_dialog_with({{id, text}});
        ASSERT_NE(box, 0);
        ASSERT_TRUE(answer_message("Invalid Parameter", "Invalid image dimension !", box)) << text;
        // Entries come back at the next opening, so the field is made valid before Cancel; an
        // "abc" left in the x size could draw the refusal meant for the y size.
        type_into(item(box, id), "128");
        press_button(box, IDCANCEL);
    }
    // 8 is the smallest size accepted, so the empty equation alone can be to blame, and the
    // different message proves it.
    HWND box = build_dialog_with({{planespec::ID_EQUATION, ""}, {planespec::ID_SIZE_X, "8"}});
    ASSERT_TRUE(answer_message("Invalid Parameter", "Equation must be a valid function !", box));
    press_button(box, IDCANCEL);
    EXPECT_TRUE(image_windows().empty()) << "nothing was built";

    // The next opening shows the entries as typed.
    ctrl('B');
    HWND again = dialog("Build Image");
    ASSERT_NE(again, 0);
    // The upper end of ux was never typed in, so it still shows its initial value beside the two
    // changed fields.
    EXPECT_EQ(texts_of(again, {planespec::ID_EQUATION, planespec::ID_SIZE_X, planespec::ID_UX_TO}),
              (field_texts{"", "8", "4*pi"}));
    press_button(again, IDCANCEL);
}

TEST_F(Commands, BuildImageEvaluatesOncePerPixelAndClampsToGrey)
{
    // The initial values: cos(0) * cos(0) + 1 = 2, times 120.
    ctrl('B');
    HWND box = dialog("Build Image");
    ASSERT_NE(box, 0);
    EXPECT_EQ(texts_of(box, {planespec::ID_EQUATION, planespec::ID_SIZE_X}),
              (field_texts{"(cos(ux)*cos(uy)+1)*120", "128"}));
    press_button(box, IDOK);
    HWND first = image_window("Untitled 1");
    ASSERT_NE(first, 0);
    EXPECT_EQ(at(first, 0, 0), shown_grey(240));
    EXPECT_EQ(client_size(first).right, 128);

    // The equation sees pixel coordinates counted from 0, so "y*2" at row 7 gives 14. Results are
    // cut to 0..255 and lose their fraction: -5 becomes 0, 300 becomes 255, and 127.9 becomes 127,
    // not 128.
    struct Case {
        const char* equation;
        int x, y, level;
    };
    const Case cases[] = {
        {"x", 5, 3, 5}, {"y*2", 1, 7, 14}, {"-5", 4, 4, 0}, {"300", 2, 2, 255}, {"127.9", 6, 1, 127},
    };
    // The picture built from the initial values took number 1, and each row of the table uses up
    // one more.
    int number = 2;
    for (const Case& c : cases) {
        HWND made = build_image(c.equation, 8, 8);
        ASSERT_NE(made, 0) << c.equation;
        EXPECT_EQ(driver->text(made), "Untitled " + std::to_string(number++));
        EXPECT_EQ(at(made, c.x, c.y), shown_grey(c.level)) << c.equation;
    }
}

TEST_F(Commands, ImagePowerDrawsItsCirclesAndReportsTheShares)
{
    HWND source = build_image("(x*7+y*3)%256", 128, 128);
    ASSERT_NE(source, 0);
    // The active window is still the plain picture, so the command must refuse before there is any
    // spectrum to measure.
    ctrl('P');
    ASSERT_TRUE(answer_message("Error", "Image power is only for Fourier domain images !", frame));

    ctrl('T');
    HWND spectrum = image_window("FFT of Untitled 1");
    ASSERT_NE(spectrum, 0);

    // The expected text, from the core on the same data.
    std::unique_ptr<frequency::fftdata2D> data = ramp_spectrum();
    ASSERT_NE(data, nullptr);
    auto shown = frequency::toimage(*data);
    char expected[256];
    // Measuring takes both the frequency data and its display picture, so the test makes its own
    // picture instead of reading the window's.
    frequency::formatimagepower(frequency::measureimagepower(*data, *shown), expected, sizeof expected);

    ctrl('P');
    HWND result = dialog("Image Power");
    ASSERT_NE(result, 0);
    EXPECT_EQ(message_text(result), expected);
    EXPECT_EQ(owner_of(result), 0);
    // H = 128: the radii 3, 9, 16, 25 and 44 are white in the picture, already shown.
    for (int r : {3, 9, 16, 25, 44}) EXPECT_EQ(at(spectrum, 63 + r, 63), shown_grey(255)) << r;
    answer(result);
}

TEST_F(Commands, TransformTitlesCountOnAndTooLargePicturesAreRefused)
{
    HWND spectrum = build_spectrum("x", 8, 8);
    ASSERT_NE(spectrum, 0);
    EXPECT_EQ(driver->text(spectrum), "FFT of Untitled 1");
    ctrl('T');
    EXPECT_NE(image_window("Untitled 2"), 0) << "the number after the last space counts on";
    // Ctrl+T works on the active window, so the spectrum is brought back to the front before it is
    // transformed a second time.
    activate(spectrum);
    ctrl('T');
    std::size_t same = 0;
    // A search by title would find one window and miss the duplicate, so the matches are counted
    // over all image windows.
    for (HWND w : image_windows()) same += driver->text(w) == "Untitled 2";
    EXPECT_EQ(same, 2u) << "transforming the same spectrum twice gives the same title twice";

    // 8 x 10240 pads to 8 x 16384 rows: more than frequency data may hold.
    HWND tall = build_image("x", 8, 10240);
    ASSERT_NE(tall, 0);
    const auto before = image_windows().size();
    ctrl('T');
    ASSERT_TRUE(answer_message("Memory Error", "Unable to create fftdata !", frame));
    EXPECT_EQ(image_windows().size(), before);
}

TEST_F(Commands, AWindowThatCannotBeMadeIsReportedFreedAndItsNumberNotReused)
{
    // Without its class every image window's creation fails.
    BOOL unregistered = FALSE;
    // A class can be unregistered only while no window of it exists, so this has to come before
    // the first image is built.
    driver->call([&] { unregistered = UnregisterClass(planespec::CHILD_CLASS, planespec::program.appinstance); });
    ASSERT_TRUE(unregistered);
    long blocks_before = 0;
    // The count is taken before the dialog opens and again after the dialog and the message box
    // are gone, so a difference would be blocks the failed creation left behind.
    driver->call([&] { blocks_before = lumira::alloc_hooks::live_blocks(); });

    ctrl('B');
    HWND box = dialog("Build Image");
    ASSERT_NE(box, 0);
    press_button(box, IDOK);
    ASSERT_TRUE(answer_message("Window Creation Error", "Unable to crate child window !", frame));
    EXPECT_EQ(dialog("Build Image"), 0);
    EXPECT_TRUE(image_windows().empty());
    // With no image window there is nothing to save or close, so both items must still be grey
    // after the failure.
    EXPECT_TRUE(menu_state(planespec::CMD_SAVE) & MF_GRAYED);
    EXPECT_TRUE(menu_state(planespec::CMD_CLOSE) & MF_GRAYED);
    long blocks_after = 0;
    driver->call([&] { blocks_after = lumira::alloc_hooks::live_blocks(); });
    EXPECT_EQ(blocks_after, blocks_before) << "the picture and the record are freed";

    // The class back as the program registers it: "Untitled 1" stays used.
    driver->call([] {
        // Keep these fields in step with the program's own registration, above all the class name,
        // the window procedure and the extra bytes, or the windows made below will not behave like
        // real ones.
        WNDCLASS child{};
        child.lpfnWndProc = planespec::ImageWndProc;
        child.cbWndExtra = sizeof(LONG_PTR);
        child.hInstance = planespec::program.appinstance;
        child.hCursor = LoadCursor(planespec::program.appinstance, planespec::PROGRAM_CURSOR);
        child.hbrBackground = planespec::program.imagebrush;
        child.lpszClassName = planespec::CHILD_CLASS;
        RegisterClass(&child);
    });
    HWND made = build_image("x", 8, 8);
    ASSERT_NE(made, 0);
    EXPECT_EQ(driver->text(made), "Untitled 2");
    EXPECT_FALSE(menu_state(planespec::CMD_SAVE) & MF_GRAYED);
}

TEST_F(Commands, AFailedSaveIsReportedAndKeepsTheCaption)
{
    HWND source = build_image("x", 8, 8);
    ASSERT_NE(source, 0);
    // A full disk: the name leads to the device that refuses every write.
    const auto full = work / "full.bmp";
    // The link makes the name exist already, which is why the save dialog asks about replacing it
    // before any write is tried.
    std::filesystem::create_symlink("/dev/full", full);
    ctrl('S');
    answer_file_dialog("Save Image", full.string());
    HWND question = 0;
    for (HWND w : driver->top_level_windows())
        if (message_text(w).find("already exists") != std::string::npos) question = w;
    ASSERT_NE(question, 0) << "the save dialog asks before replacing";
    for (HWND child : driver->children(question))
        if (driver->text(child).find("Yes") != std::string::npos) click_on(child);

    ASSERT_TRUE(answer_message("File Error", "Unable to save file !", frame));
    EXPECT_EQ(driver->text(frame), FRAME_CAPTION) << "the caption names no file that was not written";
}

TEST_F(Commands, LongOperationsReportTheirStatusAndEndWithTheEmptyText)
{
    // The spy has to be in place before the file is opened, or the first loading text would be
    // missed.
    install_spy();
    ASSERT_NE(open_file(sample("rings-8bit.bmp")), 0);
    const std::vector<std::string> opening = spy.texts;
    ASSERT_FALSE(opening.empty());
    EXPECT_EQ(opening.front(), "[Arial,12,100] Loading BMP image ...");
    EXPECT_NE(std::find(opening.begin(), opening.end(), "[Arial,12,100] Converting image to grayscale ..."),
              opening.end());
    EXPECT_EQ(status_text(), "") << "the bar is empty once the window is open";
    EXPECT_EQ(spy.last_progress, 100);

    // Cleared so that the texts found next, and the empty one at the end, can come only from the
    // transform.
    spy.texts.clear();
    ctrl('T');
    for (const char* text : {"[Arial,12,100] Building FFT data for image ...",
                             "[Arial,12,100] Transforming image into Fourier domain ...",
                             "[Arial,12,100] Building image from FFT data ..."})
        EXPECT_NE(std::find(spy.texts.begin(), spy.texts.end(), text), spy.texts.end()) << text;
    EXPECT_EQ(spy.texts.back(), "");
    EXPECT_EQ(status_text(), "");

    ctrl('R');
    // Unlike the reports of long operations, the hint of the scaling command stays in the bar
    // while it waits for the mouse.
    EXPECT_EQ(status_text(), "[Arial,12,100] Left mouse to centred rectangle, right mouse to set center. Drag "
                             "mouse for scale rectangle.");
}

TEST_F(Commands, ASpectrumWhosePictureCannotBeRebuiltShowsItsBackgroundAndStaysUsable)
{
    HWND spectrum = build_spectrum("(x*7+y*3)%256", 64, 64);
    ASSERT_NE(spectrum, 0);
    EXPECT_EQ(driver->text(spectrum), "FFT of Untitled 1");
    ctrl('C');
    // The drag runs from the centre at (31, 31) nine pixels to the right.
    drag(spectrum, POINT{31, 31}, POINT{40, 31});
    HWND circle = dialog("Circular Filter");
    ASSERT_NE(circle, 0);
    // Memory runs out for the new display picture.
    driver->call([] { lumira::alloc_hooks::fail_allocations_from(1); });
    press_button(circle, IDOK);
    driver->call([] {
        // Both hooks are reset before anything else is checked, since the later commands need
        // memory again.
        lumira::alloc_hooks::fail_allocations_from(0);
        lumira::alloc_hooks::fail_allocation_at(0);
    });
    ASSERT_TRUE(answer_message("planespec", "Unable to create image !", frame));
    EXPECT_EQ(dialog("Circular Filter"), 0) << "the dialog still ends";

    int background = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint32_t p = at(spectrum, x, y);
            // Either of the two background greys counts, so all 4096 pixels must match; a remnant
            // of the old picture in another colour would lower the sum.
            background += p == 0xC0C0C0u || p == 0x808080u;
        }
    EXPECT_EQ(background, 64 * 64) << "the window shows its background";

    // Later commands work on its frequency data.
    ctrl('P');
    HWND power = dialog("Image Power");
    ASSERT_NE(power, 0) << "the measure rebuilds the picture first";
    answer(power);
    ctrl('T');
    EXPECT_NE(image_window("Untitled 2"), 0);
}

TEST_F(Commands, TheSpectrumSampleOpensAsASpectrumWindow)
{
    HWND spectrum = open_file(sample("rings-spectrum.frq"));
    ASSERT_NE(spectrum, 0);
    EXPECT_EQ(driver->text(spectrum), "FFT of rings-spectrum");
    EXPECT_EQ(client_size(spectrum).right, 128);
    frequency::fftdata2D data;
    ASSERT_TRUE(data.loadfrq(sample("rings-spectrum.frq").c_str()));
    data.findmax();
    // The file is loaded a second time through the core, and the window must match that picture in
    // every pixel.
    EXPECT_EQ(mismatches(spectrum, *frequency::toimage(data)), 0);
    ctrl('T');
    // This name has no number after a last space, so " 1" is added, where "Untitled 1" would have
    // counted on to "Untitled 2".
    EXPECT_NE(image_window("rings-spectrum 1"), 0) << "it transforms back";
}

TEST_F(Commands, WithoutAWindowTheWindowCommandsDoNothingAndExitAsksNothing)
{
    for (char accelerator : {'P', 'V', 'T', 'S', 'R'}) ctrl(accelerator);
    // The one window left is the frame itself.
    EXPECT_EQ(driver->top_level_windows().size(), 1u) << "no box, no dialog";
    EXPECT_TRUE(menu_state(planespec::CMD_SAVE) & MF_GRAYED);

    ASSERT_NE(build_image("x", 8, 8), 0);
    // Now a picture and its spectrum are open, neither of them saved, and Exit must still not ask.
    ctrl('T');
    command(planespec::CMD_EXIT);
    EXPECT_TRUE(driver->finished()) << "Exit ends the program without a question";
    EXPECT_EQ(driver->exit_code(), 0);
}

TEST_F(Commands, AnEndFromOutsideDuringAQuestionEndsAsExitDoes)
{
    ASSERT_NE(build_image("x", 8, 8), 0);
    ASSERT_NE(build_dialog_with({{planespec::ID_SIZE_X, "7"}}), 0);
    // Checked first so that the end really arrives with two modal levels open, both of which have
    // to unwind before the program can finish with code 0.
    ASSERT_NE(dialog("Invalid Parameter"), 0) << "a message box over a modal dialog";
    driver->end_host();  // a signal, or the display gone
    EXPECT_TRUE(driver->finished());
    EXPECT_EQ(driver->exit_code(), 0);
}

}  // namespace
}  // namespace planespec_tests
