// The driver steps of program_fixture.h, and the test program's main.
#include "program_fixture.h"

#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <sstream>

#include "program_start.h"

namespace linespec_tests {

namespace {

// Runs the program for one test in a settings directory of its own and plays a user's steps on it.
// The constructor makes the directory and the driver; start() then runs the program and stores the
// handle of its main dialog, through which the later steps find their controls. List messages go
// through driver->call, clicks and keys through the driver's input functions. Replacing the driver
// drops the stored handle, so start() has to follow, but the settings file stays until the
// destructor.
std::filesystem::path fresh_windows_dir()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("linespec-test-" + std::to_string(::getpid()) + "-" + info->test_suite_name() +
                                 "-" + info->name());
    // The process id in the name can come round again, so what an earlier run left there goes
    // first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

LinespecTest::LinespecTest() : windows_dir(fresh_windows_dir())
{
    ::setenv("LUMIRA_WINDOWS_DIR", windows_dir.c_str(), 1);
    // The variable is set before the driver is built, so the program it runs later finds this
    // test's directory.
    driver = std::make_unique<platform::testing::Driver>(linespec_options());
}

void LinespecTest::restart_driver()
{
    // Without this reset the new driver would be built while the old one still existed, as
    // make_unique runs before the assignment.
    driver.reset();
    driver = std::make_unique<platform::testing::Driver>(linespec_options());
    dialog = 0;
}

void LinespecTest::use_screen_depth(int depth)
{
    driver.reset();
    driver = std::make_unique<platform::testing::Driver>(linespec_options(depth));
    dialog = 0;
}

LinespecTest::~LinespecTest()
{
    // The driver goes before the directory it was using.
    driver.reset();
    // The error_code form reports a failed removal without throwing; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ignored;
    std::filesystem::remove_all(windows_dir, ignored);
}

void LinespecTest::start()
{
    driver->start(run_linespec);
    dialog = driver->find("", MAIN_CAPTION);
    // FAIL returns from start() alone, so the calling test goes on with dialog 0.
    if (!dialog) FAIL() << "the main dialog did not appear; windows: " << platform::testing::describe_windows(*driver);
}

HWND LinespecTest::exit_button()
{
    // Id and class must both match, so a control of another class with the same id is passed over.
    // The result is 0 if none matches.
    HWND found = 0;
    for (HWND child : driver->children(dialog)) {
        if (platform::testing::control_id(*driver, child) == linespec::ID_EXIT && class_of(child) == "button")
            found = child;
    }
    return found;
}

void LinespecTest::exit_program()
{
    click_on(exit_button());
    ASSERT_TRUE(driver->finished()) << "Exit did not end the program";
}

void LinespecTest::type_into(int id, const std::string& text)
{
    const RECT r = driver->window_rect(item(id));
    // The left part of a combo box is its edit field.
    driver->click(r.left + 6, (r.top + r.bottom) / 2);
    platform::testing::type_over(*driver, text);
}

void LinespecTest::choose_entry(int combo_id, int index)
{
    const RECT r = driver->window_rect(item(combo_id));
    driver->click(r.right - 6, (r.top + r.bottom) / 2);
    HWND list = driver->find("ComboLBox");
    ASSERT_NE(list, 0) << "the list did not drop down";
    ASSERT_TRUE(driver->visible(list)) << "the list did not drop down";
    RECT row{};
    driver->call([&] { SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row)); });
    const RECT client = driver->client_rect(list);
    // The row is relative to the list, the client rectangle to the screen. In a list 80 pixels
    // high with rows of 16, entry 4 (64 to 80) is clicked; entry 5 (80 to 96) is reached with the
    // keys.
    if (row.top >= 0 && row.bottom <= client.bottom - client.top) {
        driver->click(client.left + (row.left + row.right) / 2, client.top + (row.top + row.bottom) / 2);
        return;
    }
    // Below the visible rows: walk down to it with the keys and take it with Enter.
    LRESULT current = -1;
    driver->call([&] { current = SendMessage(list, LB_GETCURSEL, 0, 0); });
    // From no selection the first Down takes the first entry.
    const int steps = current < 0 ? index + 1 : index - static_cast<int>(current);
    // From entry 2 to entry 7 steps is 5; from 7 to 2 it is -5 and the Up loop runs instead. At 0
    // neither runs and Enter takes the current entry.
    for (int i = 0; i < steps; ++i) driver->press(VK_DOWN);
    for (int i = 0; i > steps; --i) driver->press(VK_UP);
    driver->press(VK_RETURN);
}

int LinespecTest::list_count(int combo_id)
{
    LRESULT count = 0;
    HWND box = item(combo_id);
    driver->call([&] { count = SendMessage(box, CB_GETCOUNT, 0, 0); });
    return static_cast<int>(count);
}

texts LinespecTest::texts_of(std::initializer_list<int> ids)
{
    texts shown;
    for (int id : ids) shown.push_back(text_of(id));
    return shown;
}

texts LinespecTest::list_entries(int count)
{
    texts entries;
    for (int i = 0; i < count; ++i) entries.push_back(list_entry(i));
    return entries;
}

std::string LinespecTest::list_entry(int index, int combo_id)
{
    std::string text;
    HWND box = item(combo_id);
    driver->call([&] {
        const LRESULT length = SendMessage(box, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        // A refused index gives a negative length, and the caller gets an empty string.
        if (length < 0) return;
        // One more character than the length, for the terminating null that the message writes;
        // the resize takes it off again.
        text.assign(static_cast<std::size_t>(length) + 1, '\0');
        SendMessage(box, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
    });
    return text;
}

std::string LinespecTest::settings_text() const
{
    // Binary mode keeps the \r\n line ends for exact comparison. A file that is not there reads as
    // an empty string.
    std::ifstream in(settings_path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void LinespecTest::write_settings(const std::string& text) const
{
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the program starts.
    std::ofstream(settings_path(), std::ios::binary) << text;
}

}  // namespace linespec_tests

int main(int argc, char** argv) { return platform::testing::run_tests(argc, argv); }
