// Export Data and Export Plots through the save dialog: the CSV read back equals
// the arrays the plots were drawn from, and the PNG equals the panels' pixels.
#include "program_fixture.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "linespec/amplitude_phase.h"
#include "linespec/resource_ids.h"
#include "platform/commdlg.h"
#include "program_state.h"

namespace linespec_tests {
namespace {

using namespace linespec;

// Each test starts the program, sends an export through the save dialog, and compares the
// resulting file with something the program holds independently: its sample arrays for the CSV,
// the pixels on the screen for the PNG. The fixture's export_to covers the way through the dialog,
// while the keyboard and failed-write tests walk it step by step because they differ in how it
// opens or ends. split, file_text and read_png turn the files back into values. The order matters
// throughout: the program must have drawn before the export, and the state or pixels must be read
// before anything draws again.
std::vector<std::string> split(const std::string& line, char separator)
{
    // Starting with one empty field keeps empty columns and a trailing one: "a,,b" gives three
    // fields, "a," gives two, and an empty line gives one.
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == separator) out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// Decodes an RGB PNG into 0x00RRGGBB pixels; false when it is not one.
bool read_png(const std::filesystem::path& path, int& width, int& height, std::vector<std::uint32_t>& pixels)
{
    // libpng's simplified reader needs the structure zeroed and the version set before the first
    // call.
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // The output format must be set between the two read calls, since PNG_IMAGE_SIZE takes the
    // buffer size from it: three bytes for each pixel.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without padding, so pixel (x, y) later lies at y * width
    // + x.
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return false;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    pixels.clear();
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
        pixels.push_back((std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2]);
    return true;
}

class Export : public LinespecTest {
protected:
    // The system menu command, posted as choosing the item posts it, then the
    // save dialog answered with `path`.
    void export_to(UINT command, const char* title, const std::filesystem::path& path)
    {
        // Posting returns at once. A sent message would come back only after its handler ended,
        // and the handler is what opens the dialog this test has to answer.
        driver->call([&] { PostMessage(dialog, WM_SYSCOMMAND, command, 0); });
        HWND box = driver->find("", title);
        // A fatal assertion leaves this helper but not the test that called it; the callers then
        // stop at their own check on the file, which they removed beforehand.
        ASSERT_NE(box, 0) << "no save dialog " << title;
        HWND field = driver->find_child(box, FILEDLG_NAME_EDIT);
        ASSERT_NE(field, 0);
        // The field needs the focus as well as the text, because the Return that follows is a key
        // press and goes to the focused control.
        driver->call([&] {
            SetWindowText(field, path.c_str());
            SetFocus(field);
        });
        driver->press(VK_RETURN);
        ASSERT_EQ(driver->find("", title), 0) << "the save dialog is still there";
    }
    std::string file_text(const std::filesystem::path& path)
    {
        // Binary mode keeps the line endings as written. A file that cannot be opened comes back
        // as an empty string.
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(Export, DataReadBackEqualsThePlottedArrays)
{
    start();
    struct Case {
        const char* equation;
        int samples;
    };
    // The counts are the start-up value, the smallest and the largest that the program accepts.
    for (const Case& c : {Case{"cos(x)", 128}, Case{"x-(x%1)", 8}, Case{"sin(x*x)", 1024}}) {
        SCOPED_TRACE(c.equation);
        type_into(ID_EQUATION, c.equation);
        type_into(ID_SAMPLES, std::to_string(c.samples));
        press_button(ID_DRAW);
        const std::filesystem::path path = windows_dir / "data.csv";
        // All three rounds use the same path, so a file left from the round before could otherwise
        // pass for the new one.
        std::filesystem::remove(path);
        export_to(ID_EXPORT_DATA, "Export Data", path);

        std::vector<float> signal, spectrum;
        double start_value = 0, step = 0;
        // Copies are taken inside the call so that the comparison below needs no further access to
        // the program's state. The spectrum is stored interleaved: element i has its real part at
        // 2 * i and its imaginary part at 2 * i + 1.
        driver->call([&] {
            const program_state& p = program();
            for (int i = 0; i < p.signal_array.count; ++i) signal.push_back(p.signal_array.real(i));
            for (int i = 0; i < p.spectrum_array.count; ++i) {
                spectrum.push_back(p.spectrum_array.real(i));
                spectrum.push_back(p.spectrum_array.imag(i));
            }
            start_value = p.start_value;
            step = p.sample_step;
        });
        std::istringstream in(file_text(path));
        std::string line;
        ASSERT_TRUE(std::getline(in, line));
        EXPECT_EQ(line, "index,x,f(x),k,re,im,amplitude,phase");
        int i = 0;
        // The row counter outlives the loop so that a file with too few rows fails the check after
        // it; one with too many stops at the ASSERT_LT before the arrays are indexed.
        for (; std::getline(in, line); ++i) {
            SCOPED_TRACE(line);
            const std::vector<std::string> f = split(line, ',');
            ASSERT_EQ(f.size(), 8u);
            ASSERT_LT(i, c.samples);
            EXPECT_EQ(std::stoi(f[0]), i);
            // The comparison is exact, not near: the text must carry enough digits to read back as
            // the same double, and the floats below likewise.
            EXPECT_EQ(std::strtod(f[1].c_str(), nullptr), i * step + start_value);
            EXPECT_EQ(std::strtof(f[2].c_str(), nullptr), signal[static_cast<std::size_t>(i)]);
            // The second half of the rows holds the negative frequencies. With 8 samples, rows 0
            // to 3 have k = 0 to 3 and rows 4 to 7 have k = -4 to -1.
            EXPECT_EQ(std::stoi(f[3]), i < c.samples / 2 ? i : i - c.samples);
            const float re = spectrum[2 * static_cast<std::size_t>(i)], im = spectrum[2 * static_cast<std::size_t>(i) + 1];
            EXPECT_EQ(std::strtof(f[4].c_str(), nullptr), re);
            EXPECT_EQ(std::strtof(f[5].c_str(), nullptr), im);
            EXPECT_EQ(std::strtod(f[6].c_str(), nullptr), spectrum_amplitude(re, im));
            EXPECT_EQ(std::strtod(f[7].c_str(), nullptr), spectrum_phase(re, im));
            // One bad row is enough, as a wrong column would otherwise be reported up to 1024
            // times. HasFailure covers the whole test, so a failure in an earlier case also ends
            // the later ones after their first row.
            if (::testing::Test::HasFailure()) break;
        }
        EXPECT_EQ(i, c.samples);
    }
}

TEST_F(Export, DataThroughTheMenuByKeyboard)
{
    start();
    const std::filesystem::path path = windows_dir / "by-menu.csv";
    driver->press(VK_SPACE, {VK_MENU});  // the system menu
    driver->press('E');                  // &Export Data...
    HWND box = driver->find("", "Export Data");
    ASSERT_NE(box, 0);
    HWND field = driver->find_child(box, FILEDLG_NAME_EDIT);
    driver->call([&] {
        SetWindowText(field, path.c_str());
        SetFocus(field);
    });
    driver->press(VK_RETURN);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The "0," after the line break shows that a data row follows the header.
    EXPECT_EQ(file_text(path).rfind("index,x,f(x),k,re,im,amplitude,phase\n0,", 0), 0u);
}

TEST_F(Export, AFileThatCannotBeWrittenIsToldNotCreated)
{
    start();
    // A folder that exists but takes no new files.
    const std::filesystem::path path = "/proc/lumira-export.csv";
    // export_to does not fit here: it expects no window with this title after Return, and the
    // error message carries the same title as the save dialog.
    driver->call([&] { PostMessage(dialog, WM_SYSCOMMAND, ID_EXPORT_DATA, 0); });
    HWND box = driver->find("", "Export Data");
    ASSERT_NE(box, 0);
    driver->call([&] {
        HWND field = GetDlgItem(box, FILEDLG_NAME_EDIT);
        SetWindowText(field, path.c_str());
        SetFocus(field);
    });
    driver->press(VK_RETURN);
    HWND message = message_box("Export Data");
    ASSERT_NE(message, 0);
    EXPECT_EQ(message_text(message), "Unable to write '/proc/lumira-export.csv' !");
    answer(message, "OK");
    EXPECT_FALSE(std::filesystem::exists(path));
    // The failed export must leave the main dialog open.
    EXPECT_NE(driver->find("", MAIN_CAPTION), 0);
}

TEST_F(Export, PlotsPictureEqualsThePanelsOnTheScreen)
{
    // The depth is set before the start and the program ended in each round, so both rounds draw
    // from scratch on their own screen.
    for (int depth : {24, 8}) {
        SCOPED_TRACE(depth);
        use_screen_depth(depth);
        start();
        choose_entry(ID_VIEW, 1);  // the phase view: what the picture holds is what is shown
        const std::filesystem::path path = windows_dir / "plots.png";
        std::filesystem::remove(path);
        export_to(ID_EXPORT_PLOTS, "Export Plots", path);

        // The picture runs from the top of the signal panel to the bottom of the spectrum panel,
        // including whatever lies between them; its width is that of the signal panel.
        const RECT top = driver->window_rect(item(ID_SIGNAL_PANEL));
        const RECT bottom = driver->window_rect(item(ID_SPECTRUM_PANEL));
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels;
        ASSERT_TRUE(read_png(path, width, height, pixels));
        ASSERT_EQ(width, top.right - top.left);
        ASSERT_EQ(height, bottom.bottom - top.top);
        // Differences are counted and checked once, so a shifted picture gives one failure instead
        // of one for each pixel.
        int different = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                different += pixels[static_cast<std::size_t>(y) * width + x] != driver->pixel(top.left + x, top.top + y);
        EXPECT_EQ(different, 0);
        // The picture holds the plots: red curve pixels in both panels.
        int red_top = 0, red_bottom = 0;
        // Rows above the signal panel's height count for the upper plot and the rest for the
        // lower, so an equal but blank picture cannot pass.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (pixels[static_cast<std::size_t>(y) * width + x] == 0xFF0000) (y < top.bottom - top.top ? red_top : red_bottom)++;
        EXPECT_GT(red_top, 100);
        EXPECT_GT(red_bottom, 100);
        exit_program();
    }
}

}  // namespace
}  // namespace linespec_tests
