// The test driver (see platform/test_driver.h).
#include "platform/test_driver.h"

#include <strings.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "backend/headless.h"
#include "gdi/surface.h"
#include "kernel/modules.h"
#include "platform/user.h"
#include "user/desktop.h"
#include "user/window.h"

namespace platform::testing {

// Defined next to the failure screenshots where GoogleTest is linked: records a
// failure of the running test. Without it the message only goes to stderr.
void report_driver_failure(const std::string& message) __attribute__((weak));

namespace {
// Runs a program's entry point on a thread of its own against a headless backend, while the test's
// thread plays the user. Input methods put events into the backend and then wait until the program
// is idle, so a test looks at windows and pixels only between reactions. Time-dependent steps use
// the backend's clock, which advance moves; the timeouts that catch a hanging program use real
// time. The order is construct, start, drive, destroy, and the destructor makes a running program
// end before it removes the backend.
std::atomic<Driver*> running_driver{nullptr};
using Kind = backend::InputEvent::Kind;

// Measures real time, as the backend's clock may stand still here. The flag is tested before the
// limit, so one that is already set succeeds even with a timeout of zero.
bool wait_until(const std::atomic<bool>& flag, int real_timeout_ms)
{
    auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(real_timeout_ms);
    while (!flag) {
        if (std::chrono::steady_clock::now() >= limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
}  // namespace

// What the program's thread and the test's thread both touch. The atomics carry results across;
// backend is a plain pointer, as ownership goes to backend::install.
struct Driver::Shared {
    backend::HeadlessBackend* backend = nullptr;
    std::thread program;
    std::atomic<bool> finished{false};
    std::atomic<int> exit_code{0};
    std::atomic<HINSTANCE> instance{0};
};

Driver::Driver(DriverOptions options) : options_(std::move(options)), shared_(new Shared)
{
    auto b = std::make_unique<backend::HeadlessBackend>(true);
    // Taken before the move below, which leaves b empty.
    shared_->backend = b.get();
    backend::install(std::move(b));
    gdi::init_screen(options_.width, options_.height, options_.depth);
    running_driver = this;
}

Driver::~Driver()
{
    // Joinable means start was called, even if the program has ended since. A running one is first
    // asked to close, given up to two seconds to settle, then stopped, and only joined once
    // finished is set, so that join cannot hang.
    if (shared_->program.joinable()) {
        if (!shared_->finished) {
            backend::InputEvent close;
            close.kind = Kind::host_close;
            shared_->backend->inject(close);
            // A program that asks before it closes (a message box) parks again:
            // then every message loop is made to see WM_QUIT.
            shared_->backend->wait_until_idle(2000);
            if (!shared_->finished) shared_->backend->stop();
            if (!wait_until(shared_->finished, options_.idle_timeout_ms))
                give_up("the program did not end within " + std::to_string(options_.idle_timeout_ms) +
                        " ms of being told to (a loop that ignores WM_QUIT, or a thread blocked for good)");
        }
        shared_->program.join();
    }
    if (running_driver == this) running_driver = nullptr;
    // Only after the join, because the program's thread uses the backend and shared_ up to its
    // last statement.
    backend::install(nullptr);
    delete shared_;
}

// The driver constructed last, or null when that one is gone.
Driver* Driver::current() { return running_driver; }

// Call it once per driver: the thread stays joinable until the destructor, and assigning over a
// joinable std::thread terminates the process.
void Driver::start(EntryPoint entry)
{
    Shared* s = shared_;
    DriverOptions opts = options_;
    // The options are captured as a copy, so the thread does not depend on the Driver object
    // itself.
    s->program = std::thread([s, opts, entry] {
        user::reset_user_state_for_tests();
        HINSTANCE instance = kernel::register_program_module(opts.resources, nullptr);
        s->instance = instance;
        // A local copy, because the entry point receives a writable char pointer.
        std::string line = opts.command_line;
        int code = entry(instance, 0, line.data(), SW_SHOWNORMAL);
        s->exit_code = code;
        user::reset_user_state_for_tests();
        // Set after the exit code and the cleanup, so whoever sees finished can rely on both.
        s->finished = true;
        s->backend->stop();  // wakes a driver waiting for idle
    });
    while (!s->instance && !s->finished) std::this_thread::yield();
    instance_ = s->instance;
    wait_idle();
}

// A timeout is not reported as false: give_up ends the process. Zero or a negative timeout selects
// the one from the options, and without a started program there is nothing to wait for.
bool Driver::wait_idle(int real_timeout_ms)
{
    if (!shared_->program.joinable()) return true;
    if (real_timeout_ms <= 0) real_timeout_ms = options_.idle_timeout_ms;
    if (shared_->backend->wait_until_idle(real_timeout_ms)) return true;
    give_up("the program did not become idle within " + std::to_string(real_timeout_ms) +
            " ms (busy in a loop that never waits for input, or blocked)");
}

// The program's thread is still running, so nothing of its state may be read and
// it cannot be joined: the test fails and the process ends here rather than hang.
void Driver::give_up(const std::string& why)
{
    std::string message = "test driver: " + why + "; ending the test process";
    if (report_driver_failure) report_driver_failure(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    // _Exit does not promise to flush open streams and runs no destructors or atexit handlers, so
    // buffered output is written out here.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

bool Driver::finished() const { return shared_->finished; }
// Stays 0 until the entry point returns, so check finished() before relying on it.
int Driver::exit_code() const { return shared_->exit_code; }

void Driver::inject_and_settle(int kind, int x, int y, int button, int vk)
{
    backend::InputEvent e;
    e.kind = static_cast<Kind>(kind);
    e.x = x;
    e.y = y;
    e.button = button;
    e.vk = vk;
    shared_->backend->inject(std::move(e));
    wait_idle();
}

namespace {

// The position is the digit: shifted_digits[2] is '@', which is Shift+2.
const char shifted_digits[] = ")!@#$%^&*(";
struct Punctuation {
    char plain, shifted;
    int vk;
};
// Read in both directions: us_character goes from key to character, type from character to key.
const Punctuation punctuation[] = {{';', ':', VK_OEM_1},     {'=', '+', VK_OEM_PLUS},  {',', '<', VK_OEM_COMMA},
                                   {'-', '_', VK_OEM_MINUS},  {'.', '>', VK_OEM_PERIOD}, {'/', '?', VK_OEM_2},
                                   {'`', '~', VK_OEM_3},      {'[', '{', VK_OEM_4},     {'\\', '|', VK_OEM_5},
                                   {']', '}', VK_OEM_6},      {'\'', '"', VK_OEM_7}};

// The character a key types on a US layout, with Alt as well (the host's text
// input then carries the key itself, which becomes WM_SYSCHAR); 0 for none (Enter, Tab and the like
// make their characters in the platform, not in the host's text input).
char us_character(int vk, bool shift)
{
    // Letter and digit key codes equal the ASCII codes of 'A' to 'Z' and '0' to '9', so vk 'Q'
    // without Shift becomes 'q'.
    if (vk >= 'A' && vk <= 'Z') return static_cast<char>(shift ? vk : vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9') return shift ? shifted_digits[vk - '0'] : static_cast<char>(vk);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<char>('0' + (vk - VK_NUMPAD0));
    switch (vk) {
    case VK_SPACE: return ' ';
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    default: break;
    }
    for (const auto& p : punctuation)
        if (p.vk == vk) return shift ? p.shifted : p.plain;
    return 0;
}

}  // namespace

// The held flags outlast the call. A test that holds Shift through key_down gets shifted
// characters from press until the matching key_up.
void Driver::key_down(int vk)
{
    if (vk == VK_SHIFT) shift_held_ = true;
    if (vk == VK_CONTROL) ctrl_held_ = true;
    inject_and_settle(static_cast<int>(Kind::key_down), 0, 0, 0, vk);
}

void Driver::key_up(int vk)
{
    if (vk == VK_SHIFT) shift_held_ = false;
    if (vk == VK_CONTROL) ctrl_held_ = false;
    inject_and_settle(static_cast<int>(Kind::key_up), 0, 0, 0, vk);
}

void Driver::press(int vk, std::vector<int> modifiers)
{
    for (int m : modifiers) key_down(m);
    key_down(vk);
    // The character goes in between key down and key up. With Ctrl held there is none, so the
    // program sees only the key events.
    if (!ctrl_held_)
        if (char c = us_character(vk, shift_held_)) text_input(std::string(1, c));
    key_up(vk);
    // Released in reverse order, as nested key presses are: Ctrl, Shift, key, then Shift and Ctrl
    // up.
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) key_up(*it);
}

void Driver::type(const std::string& text)
{
    for (char c : text) {
        int vk = 0;
        bool shift = false;
        if (c >= 'a' && c <= 'z') vk = c - 'a' + 'A';
        else if (c >= 'A' && c <= 'Z') vk = c, shift = true;
        else if (c >= '0' && c <= '9') vk = c;
        else if (c == ' ') vk = VK_SPACE;
        else if (c == '\n') vk = VK_RETURN;
        else if (c == '\t') vk = VK_TAB;
        else {
            // For '@' this finds d = 2, so the key is '2' with Shift, and press turns that back
            // into '@'. The bound of 10 leaves out the string's terminator.
            for (int d = 0; d < 10; ++d)
                if (shifted_digits[d] == c) vk = '0' + d, shift = true;
            for (auto& p : punctuation) {
                if (p.plain == c) vk = p.vk;
                if (p.shifted == c) vk = p.vk, shift = true;
            }
        }
        // Characters that no key in these tables produces are skipped silently; text_input can
        // send them.
        if (!vk) continue;
        press(vk, shift ? std::vector<int>{VK_SHIFT} : std::vector<int>{});
    }
}

// Sends characters without key events. Each is settled before the next, so the program reacts to
// them one by one.
void Driver::text_input(const std::string& characters)
{
    for (char c : characters) {
        backend::InputEvent e;
        e.kind = Kind::character;
        // Through unsigned char, so bytes above 127 do not turn negative.
        e.character = static_cast<unsigned char>(c);
        shared_->backend->inject(std::move(e));
        wait_idle();
    }
}

void Driver::drop_file(const std::string& path)
{
    backend::InputEvent e;
    e.kind = Kind::file_dropped;
    e.path = path;
    shared_->backend->inject(std::move(e));
    wait_idle();
}

void Driver::move_to(int x, int y) { inject_and_settle(static_cast<int>(Kind::mouse_move), x, y, 0, 0); }

void Driver::button_down(int x, int y, int button)
{
    // The pointer travels there first, so the program gets a move before the press, as with a real
    // mouse.
    move_to(x, y);
    // Kept apart from the time, because tick 0 is a valid moment for a press.
    had_button_down_ = true;
    last_button_down_ = now();
    inject_and_settle(static_cast<int>(Kind::button_down), x, y, button, 0);
}

void Driver::button_up(int x, int y, int button)
{
    move_to(x, y);
    inject_and_settle(static_cast<int>(Kind::button_up), x, y, button, 0);
}

void Driver::wheel(int x, int y, int notches)
{
    move_to(x, y);
    backend::InputEvent e;
    e.kind = Kind::wheel;
    e.x = x;
    e.y = y;
    e.wheel = notches;
    shared_->backend->inject(std::move(e));
    wait_idle();
}

void Driver::resize_host(int width, int height)
{
    // The event has no size fields in use here: x carries the width and y the height.
    inject_and_settle(static_cast<int>(Kind::host_resized), width, height, 0, 0);
}

void Driver::end_host()
{
    inject_and_settle(static_cast<int>(Kind::host_end), 0, 0, 0, 0);
}

// Keeps two separate clicks from being taken for a double click. With a double-click time of 500
// and 200 ticks since the last press, the clock moves on by 301. The unsigned difference stays
// right when the tick count wraps.
void Driver::ensure_click_gap()
{
    if (!had_button_down_) return;
    uint32_t gap = static_cast<uint32_t>(GetDoubleClickTime()) + 1;
    uint32_t since = now() - last_button_down_;
    if (since < gap) advance(gap - since);
}

void Driver::click(int x, int y, int button)
{
    ensure_click_gap();
    button_down(x, y, button);
    button_up(x, y, button);
}

void Driver::double_click(int x, int y, int button)
{
    click(x, y, button);
    // No gap and no clock step before this press, so it falls within the double-click time of the
    // first. click has already set the pair apart from earlier presses.
    button_down(x, y, button);
    button_up(x, y, button);
}

void Driver::drag(POINT from, POINT to, int button, int steps)
{
    ensure_click_gap();
    button_down(from.x, from.y, button);
    if (steps < 1) steps = 1;
    // Multiplying before dividing makes the last step land exactly on the target: from 0 to 10 in
    // 4 steps gives 2, 5, 7 and 10.
    for (int i = 1; i <= steps; ++i)
        move_to(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    button_up(to.x, to.y, button);
}

POINT Driver::screen_point(HWND hwnd, int client_x, int client_y)
{
    // Coordinates are narrowed to 16 bits, so they must lie within -32768 to 32767.
    POINT p{static_cast<int16_t>(client_x), static_cast<int16_t>(client_y)};
    ClientToScreen(hwnd, &p);
    return p;
}

void Driver::advance(uint32_t ms)
{
    auto* b = shared_->backend;
    wait_idle();
    uint32_t target = b->ticks() + ms;
    // Goes from deadline to deadline instead of jumping, so the program handles each at its own
    // time. From 1000 with ms 100 and deadlines at 1040, 1080 and 1120, the clock moves 40, 40 and
    // then the remaining 20. The differences are compared as signed numbers to survive wrapping,
    // and UINT32_MAX counts as no deadline.
    while (!shared_->finished) {
        uint32_t now = b->ticks();
        uint32_t deadline = b->parked_deadline();
        if (deadline != UINT32_MAX && static_cast<int32_t>(target - deadline) >= 0) {
            b->advance_clock(static_cast<int32_t>(deadline - now) > 0 ? deadline - now : 0);
            wait_idle();
            continue;
        }
        if (static_cast<int32_t>(target - now) > 0) b->advance_clock(target - now);
        wait_idle();
        break;
    }
}

uint32_t Driver::now() { return shared_->backend->ticks(); }

std::vector<HWND> Driver::top_level_windows()
{
    std::vector<HWND> shown;
    for (HWND h : children(GetDesktopWindow()))
        if (IsWindowVisible(h)) shown.push_back(h);
    return shown;
}

// Returns a copy of the list, empty for an unknown window, so it stays usable when windows are
// created or destroyed meanwhile.
std::vector<HWND> Driver::children(HWND parent)
{
    user::Window* w = user::find_window(parent);
    return w ? w->children : std::vector<HWND>{};
}

namespace {
// Depth first: a child is tested, then everything below it, before its next sibling. An empty
// class or title accepts any; the class ignores case, the title must match exactly.
HWND search(HWND parent, const std::string& cls, const std::string& title)
{
    user::Window* p = user::find_window(parent);
    if (!p) return 0;
    for (HWND h : p->children) {
        user::Window* w = user::find_window(h);
        if (!w) continue;
        char name[128];
        GetClassName(h, name, sizeof name);
        bool class_ok = cls.empty() || strcasecmp(name, cls.c_str()) == 0;
        bool title_ok = title.empty() || w->text == title;
        if (class_ok && title_ok) return h;
        if (HWND deeper = search(h, cls, title)) return deeper;
    }
    return 0;
}
}  // namespace

HWND Driver::find(const std::string& class_name, const std::string& title)
{
    return search(GetDesktopWindow(), class_name, title);
}

// Looks at direct children only, unlike find, which searches all levels below the desktop.
HWND Driver::find_child(HWND parent, int id)
{
    // Control ids are 16-bit: -1 names the same control as 65535.
    for (HWND h : children(parent))
        if (static_cast<uint16_t>(GetDlgCtrlID(h)) == static_cast<uint16_t>(id)) return h;
    return 0;
}

std::string Driver::class_name(HWND hwnd)
{
    char name[128] = "";
    GetClassName(hwnd, name, sizeof name);
    return name;
}

std::string Driver::text(HWND hwnd)
{
    std::string out;
    // The lambda writes to locals by reference, which works because call waits for the program to
    // settle before it returns. Text beyond 1023 characters is cut off.
    call([&] {
        char buffer[1024] = "";
        GetWindowText(hwnd, buffer, sizeof buffer);
        out = buffer;
    });
    return out;
}

bool Driver::visible(HWND hwnd) { return IsWindowVisible(hwnd) != 0; }
bool Driver::enabled(HWND hwnd) { return IsWindowEnabled(hwnd) != 0; }

RECT Driver::window_rect(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

// Taken from screen_client_rect, not from GetClientRect, whose rectangle starts at 0,0. An unknown
// window gives all zeros.
RECT Driver::client_rect(HWND hwnd)
{
    user::Window* w = user::find_window(hwnd);
    return w ? user::to_RECT(user::screen_client_rect(*w)) : RECT{};
}

HWND Driver::focus() { return GetFocus(); }
HWND Driver::active_window() { return GetActiveWindow(); }
HWND Driver::capture() { return GetCapture(); }
HCURSOR Driver::cursor() { return GetCursor(); }

uint32_t Driver::pixel(int x, int y)
{
    const gdi::Surface& s = gdi::screen();
    // Points off the screen give 0, which cannot be told from a black pixel.
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
    return s.rgb_at(x, y);
}

uint32_t Driver::client_pixel(HWND hwnd, int x, int y)
{
    POINT p = screen_point(hwnd, x, y);
    return pixel(p.x, p.y);
}

bool Driver::save_screenshot(const std::string& path) { return backend::save_screen_png(path.c_str()); }

std::string Driver::host_title() { return shared_->backend->title(); }

uint32_t Driver::shown_pixel(int x, int y) { return shared_->backend->shown_pixel(x, y); }

void Driver::call(const std::function<void()>& fn)
{
    // Without a running program nobody would take the event, so fn runs directly on the caller's
    // thread.
    if (shared_->finished || !shared_->program.joinable()) {
        fn();
        return;
    }
    backend::InputEvent e;
    e.kind = Kind::call;
    e.call = fn;
    shared_->backend->inject(std::move(e));
    wait_idle();
}

}  // namespace platform::testing
