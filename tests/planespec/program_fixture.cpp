// The driver steps of program_fixture.h, and the test program's main.
#include "program_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "frequency/fftdata2D.h"
#include "imaging/picture.h"
#include "planespec.h"
#include "program_start.h"

namespace planespec_tests {

// Keeps the text, with null stored as an empty string, then hands the original pointer to the
// reporter it replaced. The hook after_report runs last, when that reporter has already dealt with
// the text.
void status_spy::status(const char* text)
{
    texts.emplace_back(text ? text : "");
    if (next) next->status(text);
    if (after_report) after_report();
}

// Keeps a count and the newest percentage, not the whole series. The order is as in status:
// record, pass on, then the hook.
void status_spy::progress(int percent)
{
    ++progress_reports;
    last_progress = percent;
    if (next) next->progress(percent);
    if (after_report) after_report();
}

// Passed on without a record and without the hook, so message boxes still appear and tests read
// them as windows.
void status_spy::message(const char* text, const char* caption, lumira::message_icon icon, bool owned)
{
    if (next) next->message(text, caption, icon, owned);
}

void status_spy::busy()
{
    if (next) next->busy();
}

// Prepares the folder and the driver but does not run the program; start does that. The process id
// and the test's name in the folder name keep test processes running side by side apart.
PlanespecTest::PlanespecTest(int depth, int width, int height) : depth_(depth), width_(width), height_(height)
{
    // Null outside a running test, so the fixture can be constructed only by the test framework.
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Names of parameterised tests contain slashes, which would otherwise turn into nested
    // folders.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
    work = std::filesystem::temp_directory_path() / ("planespec-test-" + std::to_string(::getpid()) + "-" + name);
    // Process ids are reused, so a folder left by an earlier run may have this very name.
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    driver = std::make_unique<platform::testing::Driver>(planespec_options(width, height, depth));
}

PlanespecTest::~PlanespecTest()
{
    // The reporter points into this fixture, so the former one is put back before the spy is
    // destroyed. An empty next means that no spy was installed, and a finished program can take no
    // call.
    if (driver && !driver->finished() && spy.next) driver->call([this] { lumira::set_reporter(spy.next); });
    // The driver goes before the folder does, so the files are not removed under a program still
    // in use.
    driver.reset();
    // With an error code the removal reports failure instead of throwing, and an exception leaving
    // a destructor would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(work, ignored);
}

void PlanespecTest::start(const std::string& command_line)
{
    // The string is captured by value so that the program has its own copy even after start
    // returns. The driver's own command line argument is ignored.
    driver->start([command_line](HINSTANCE instance, HINSTANCE previous, LPSTR, int show) {
        return planespec::run_program(instance, previous, show, command_line.c_str());
    });
    frame = driver->find("PLANESPEC_FRAME_CLASS");
    // A failed assertion leaves only this function. Called from SetUp it keeps the test body from
    // running; a test that calls start itself carries on.
    ASSERT_NE(frame, 0) << "the frame did not appear; windows: " << platform::testing::describe_windows(*driver);
}

std::filesystem::path PlanespecTest::sample(const std::string& name) const
{
    return std::filesystem::path(LUMIRA_SAMPLES_DIR) / name;
}

HWND PlanespecTest::client() { return driver->find("mdiclient"); }

std::vector<HWND> PlanespecTest::image_windows()
{
    std::vector<HWND> found;
    for (HWND child : driver->children(client()))
        if (class_of(child) == "planespec_child_class") found.push_back(child);
    return found;
}

RECT PlanespecTest::client_size(HWND window)
{
    // The driver gives the client area in screen coordinates, as its use in mismatches shows.
    // Subtracting the corner leaves the width in right and the height in bottom.
    const RECT r = driver->client_rect(window);
    return RECT{0, 0, static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top)};
}

UINT PlanespecTest::menu_state(int id)
{
    UINT state = 0;
    HWND f = frame;
    driver->call([&] { state = GetMenuState(GetMenu(f), static_cast<UINT>(id), MF_BYCOMMAND); });
    return state;
}

// For example level 101 on an 8-bit display: 101 >> 1 is 50, doubled is 100, so 0x646464 is
// expected. At other depths it stays 101, or 0x656565.
uint32_t PlanespecTest::shown_grey(int level) const
{
    // An 8-bit display shows level v with the grey palette entry v >> 1.
    const uint32_t v = depth_ == 8 ? static_cast<uint32_t>((level >> 1) * 2) : static_cast<uint32_t>(level);
    return v << 16 | v << 8 | v;
}

// Returns 0 when the window has no record.
int16_t PlanespecTest::zoom_of(HWND window)
{
    int16_t zoom = 0;
    driver->call([&] {
        if (planespec::windowextra* r = planespec::record_of(window)) zoom = r->zoom;
    });
    return zoom;
}

POINT PlanespecTest::scroll_of(HWND window)
{
    POINT p{-1, -1};
    driver->call([&] {
        p.x = static_cast<int16_t>(GetScrollPos(window, SB_HORZ));
        p.y = static_cast<int16_t>(GetScrollPos(window, SB_VERT));
    });
    return p;
}

// Posted, not sent: a command that opens a modal dialog would keep SendMessage from returning
// until the dialog was closed. A caller that needs the result must wait for it, for instance with
// wait_idle.
void PlanespecTest::command(int id)
{
    HWND f = frame;
    driver->call([f, id] { PostMessage(f, WM_COMMAND, static_cast<WPARAM>(id), 0); });
}

void PlanespecTest::activate(HWND window)
{
    // As choosing the document in the Window menu does.
    HWND mdi = client();
    // Sent, so the activation has been handled when this returns and a shortcut pressed next
    // reaches the right document.
    driver->call([mdi, window] { SendMessage(mdi, WM_MDIACTIVATE, static_cast<WPARAM>(window), 0); });
}

// The dialog must already be open; this only fills in the name and presses Return. Its assertions
// end this function alone, so callers notice a failure by the window that does not appear.
void PlanespecTest::answer_file_dialog(const std::string& caption, const std::string& path)
{
    HWND box = dialog(caption);
    ASSERT_NE(box, 0) << "no dialog " << caption;
    HWND field = driver->find_child(box, FILEDLG_NAME_EDIT);
    ASSERT_NE(field, 0);
    type_into(field, path);
    driver->press(VK_RETURN);
}

// Returns the window the file made, or 0 when it was refused. Any message box is left open for the
// caller to answer.
HWND PlanespecTest::open_file(const std::filesystem::path& path)
{
    const std::vector<HWND> before = image_windows();
    ctrl('O');
    answer_file_dialog("Select Image to Open", path.string());
    return new_window_since(before);
}

// Returns the first window not in the earlier list, so at most one should have been made since.
HWND PlanespecTest::new_window_since(const std::vector<HWND>& before)
{
    for (HWND w : image_windows())
        if (std::find(before.begin(), before.end(), w) == before.end()) return w;
    return 0;
}

// Returns 0 both when the dialog does not come up and when it makes no window.
HWND PlanespecTest::build_image(const std::string& equation, int sx, int sy)
{
    const std::vector<HWND> before = image_windows();
    ctrl('B');
    HWND box = dialog("Build Image");
    if (!box) return 0;
    type_into(item(box, planespec::ID_EQUATION), equation);
    type_into(item(box, planespec::ID_SIZE_X), std::to_string(sx));
    type_into(item(box, planespec::ID_SIZE_Y), std::to_string(sy));
    press_button(box, IDOK);
    return new_window_since(before);
}

// The image just built is the active document, so Ctrl+T transforms that one, and the spectrum is
// then found by its title.
HWND PlanespecTest::build_spectrum(const std::string& equation, int sx, int sy)
{
    HWND source = build_image(equation, sx, sy);
    if (!source) return 0;
    ctrl('T');
    return image_window("FFT of " + driver->text(source));
}

// Both points are relative to the window and are turned into screen points, which the driver
// expects.
void PlanespecTest::drag(HWND window, POINT from, POINT to, int button, int steps)
{
    driver->drag(driver->screen_point(window, from.x, from.y), driver->screen_point(window, to.x, to.y), button,
                 steps);
}

// Controls of one dialog can share an id, so the class is compared as well.
HWND PlanespecTest::item_of_class(HWND box, int id, const std::string& class_name)
{
    for (HWND child : driver->children(box))
        if (platform::testing::control_id(*driver, child) == id && class_of(child) == class_name) return child;
    return 0;
}

field_texts PlanespecTest::texts_of(HWND box, const std::vector<int>& ids)
{
    field_texts texts;
    for (int id : ids) texts.push_back(driver->text(item(box, id)));
    return texts;
}

// False only when no box is shown. A wrong text or owner is recorded as a failure, but the box is
// still answered so that it does not block the steps that follow.
bool PlanespecTest::answer_message(const std::string& caption, const std::string& text, HWND owner)
{
    HWND box = dialog(caption);
    if (!box) {
        ADD_FAILURE() << "no message box \"" << caption << "\"; shown: " << platform::testing::describe_windows(*driver);
        return false;
    }
    EXPECT_EQ(message_text(box), text) << caption;
    EXPECT_EQ(owner_of(box), owner) << caption;
    answer(box);
    return true;
}

void PlanespecTest::type_into(HWND field, const std::string& text)
{
    ASSERT_NE(field, 0);
    // The typing names no window and goes to whatever has the focus, so the click must come first.
    click_on(field);
    platform::testing::type_over(*driver, text);
}

void PlanespecTest::press_button(HWND box, int id)
{
    HWND button = item_of_class(box, id, "bvlbutton");
    // Decorations share the ids 1 and 2; the push button is the last one made.
    HWND last = 0;
    for (HWND child : driver->children(box)) {
        int child_id = 0;
        DWORD style = 0;
        driver->call([&] {
            child_id = GetDlgCtrlID(child);
            style = static_cast<DWORD>(GetWindowLong(child, GWL_STYLE));
        });
        // The low four bits of the style hold the kind of button; only plain and default push
        // buttons, 0 and 1, pass. Each match replaces the one before, which leaves the last.
        // Without a match the control found by class is clicked.
        if (child_id == id && (style & 0x0F) <= BS_DEFPUSHBUTTON) last = child;
    }
    click_on(last ? last : button);
}

HWND PlanespecTest::owner_of(HWND window)
{
    HWND owner = 0;
    driver->call([&] { owner = GetWindow(window, GW_OWNER); });
    return owner;
}

// Compares every step-th pixel in both directions: a step of 4 checks 0, 4, 8 and so on. The step
// must be above zero or the loops never end. Picture and client area share their top left corner,
// so the window must be neither scrolled nor zoomed.
platform::testing::WrongPixels PlanespecTest::mismatches(HWND window, const imaging::picture8& picture, int step)
{
    const RECT c = driver->client_rect(window);
    platform::testing::WrongPixels wrong;
    for (int y = 0; y < picture.height; y += step)
        for (int x = 0; x < picture.width; x += step)
            wrong.check(x, y, shown_grey(picture.getindex(static_cast<int16_t>(x), static_cast<int16_t>(y))),
                        driver->pixel(c.left + x, c.top + y));
    return wrong;
}

// Call it once per test, with the program running. A second call would get the spy itself back as
// the former reporter, and each report would then be passed to itself without end.
void PlanespecTest::install_spy()
{
    driver->call([this] { spy.next = lumira::set_reporter(&spy); });
}

std::unique_ptr<imaging::picture8> grey_picture_of(const std::filesystem::path& bmp)
{
    imaging::picture8 file;
    if (!file.loadbmp(bmp.c_str())) return nullptr;
    return imaging::togray(file);
}

// Computes the expected spectrum directly, without the program's windows. The order matters:
// findmax has to see the transformed values, and the picture is made after both.
std::unique_ptr<imaging::picture8> spectrum_picture_of(const imaging::picture8& picture)
{
    std::unique_ptr<frequency::fftdata2D> data = frequency::fromimage(picture);
    if (!data) return nullptr;
    data->transform();
    data->findmax();
    return frequency::toimage(*data);
}

std::unique_ptr<frequency::fftdata2D> ramp_spectrum()
{
    imaging::picture8 picture;
    if (!picture.create(128, 128, 8, 256)) return nullptr;
    // A fixed pattern, so each run gets the same data. At x 40, y 10 the sum is 310, which wraps
    // to 54.
    for (int16_t y = 0; y < 128; ++y)
        for (int16_t x = 0; x < 128; ++x) picture.rows[y][x] = static_cast<uint8_t>((x * 7 + y * 3) % 256);
    std::unique_ptr<frequency::fftdata2D> data = frequency::fromimage(picture);
    if (!data) return nullptr;
    data->transform();
    data->findmax();
    return data;
}

}  // namespace planespec_tests

// The open dialog moves the current folder to the chosen file's; screenshots of
// failures still go where the tests started.
int main(int argc, char** argv) { return platform::testing::run_tests(argc, argv); }
