// The dialog's system menu items: their texts and states, Ctrl+P, and the tone
// as SDL's "disk" audio driver writes it: the expected waveform for a known
// equation, and the tone going on at the same sample while the animation
// rebuilds the signal under it. Without a device ("dummy", or the in-memory
// screen) the item is greyed once the menu has opened, and Ctrl+P does nothing.
#include "program_fixture.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "linespec/resource_ids.h"

namespace linespec_tests {
namespace {

using namespace linespec;

constexpr int RATE = 44100;

// An environment variable set for one test only.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
    ~ScopedEnv() { ::unsetenv(name_); }

private:
    const char* name_;
};

class SystemMenu : public LinespecTest {
protected:
    std::string item_text(UINT id)
    {
        char text[64] = "";
        driver->call([&] { GetMenuString(GetSystemMenu(dialog, FALSE), id, text, sizeof text, MF_BYCOMMAND); });
        return text;
    }
    // Opens the system menu by a click on the box at the left of the caption (as
    // the menu opens, Play Signal learns whether there is a device) and closes it.
    void open_and_close_system_menu()
    {
        const RECT r = driver->window_rect(dialog);
        const int y = r.top + 10;
        for (int x = r.left; x < r.right; ++x) {
            LRESULT hit = 0;
            driver->call([&] { hit = SendMessage(dialog, WM_NCHITTEST, 0, MAKELPARAM(x, y)); });
            if (hit != HTSYSMENU) continue;
            driver->click(x + 3, y);
            bool open = false;
            for (HWND h : driver->top_level_windows()) open = open || driver->class_name(h) == "LumiraMenuPopup";
            EXPECT_TRUE(open) << "the system menu did not open";
            driver->press(VK_ESCAPE);
            return;
        }
        ADD_FAILURE() << "no system-menu box";
    }
    bool greyed(UINT id)
    {
        UINT state = 0;
        driver->call([&] { state = GetMenuState(GetSystemMenu(dialog, FALSE), id, MF_BYCOMMAND); });
        return (state & MF_GRAYED) != 0;
    }
    std::vector<std::int16_t> written(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::int16_t> samples;
        std::int16_t v;
        while (in.read(reinterpret_cast<char*>(&v), sizeof v)) samples.push_back(v);
        return samples;
    }
    // The tone of cos(harmonic * x) sampled over -2pi..2pi: 2 * harmonic periods.
    static double cosine_tone(std::int64_t m, int harmonic = 1)
    {
        if (m < 0 || m >= 2 * RATE) return 0.0;
        const double envelope = std::min({1.0, m / 441.0, (2.0 * RATE - m) / 441.0});
        return 0.8 * 32767 * std::cos(2 * M_PI * 440.0 * harmonic * m / RATE) * envelope;
    }
    // Lets the device play a whole tone in real time.
    static std::uintmax_t bytes_in(const std::filesystem::path& file)
    {
        std::error_code error;
        const std::uintmax_t bytes = std::filesystem::file_size(file, error);
        return error ? 0 : bytes;
    }
    // Waits until the device has written `count` more samples than `before` bytes
    // held: the disk driver writes as it plays, in real time, however slowly the
    // machine runs the test. Gives up after a few seconds.
    static void wait_until_played(const std::filesystem::path& file, std::uintmax_t before, std::size_t count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (bytes_in(file) < before + count * sizeof(std::int16_t) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Lets the two-second tone started when the file held `before` bytes play to
    // its end and a quarter of a second beyond.
    static void let_it_play(const std::filesystem::path& file, std::uintmax_t before)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(2600));
        wait_until_played(file, before, 2 * RATE + RATE / 4);
    }
    // Tone samples m in [from, to), stored from `start_at` on, that differ from the
    // cosine tone by more than one step; the first five are reported.
    static int off_the_tone(const std::vector<std::int16_t>& samples, std::int64_t start_at, std::int64_t from,
                            std::int64_t to, int harmonic)
    {
        int wrong = 0;
        for (std::int64_t m = from; m < to; ++m) {
            const int v = samples[static_cast<std::size_t>(start_at + m)];
            if (std::abs(v - cosine_tone(m, harmonic)) > 1.0 && wrong++ < 5)
                ADD_FAILURE() << "tone sample " << m << ": " << v << ", expected " << cosine_tone(m, harmonic);
        }
        return wrong;
    }
    // Starts the program with SDL's "disk" audio driver, which writes what it
    // plays to the file returned, for the rest of the test.
    std::filesystem::path start_with_disk_audio()
    {
        const std::filesystem::path file = windows_dir / "tone.raw";
        audio_driver.emplace("SDL_AUDIODRIVER", "disk");
        audio_file.emplace("SDL_DISKAUDIOFILE", file.c_str());
        restart_driver();
        start();
        return file;
    }

    std::optional<ScopedEnv> audio_driver, audio_file;
};

TEST_F(SystemMenu, ThreeNewItemsAfterTheSystemOnes)
{
    start();
    EXPECT_EQ(item_text(ID_PLAY_SIGNAL), "&Play Signal\tCtrl+P");
    EXPECT_EQ(item_text(ID_EXPORT_DATA), "&Export Data...");
    EXPECT_EQ(item_text(ID_EXPORT_PLOTS), "Export &Plots...");
    EXPECT_FALSE(greyed(ID_EXPORT_DATA));
    EXPECT_FALSE(greyed(ID_EXPORT_PLOTS));
    int count = 0;
    UINT last = 0;
    driver->call([&] {
        HMENU menu = GetSystemMenu(dialog, FALSE);
        count = GetMenuItemCount(menu);
        last = GetMenuItemID(menu, count - 1);
    });
    EXPECT_EQ(last, ID_EXPORT_PLOTS);
}

TEST_F(SystemMenu, GreyedWithoutAnAudioDevice)
{
    for (const char* driver_name : {"", "dummy"}) {
        SCOPED_TRACE(std::string("SDL_AUDIODRIVER=") + driver_name);
        std::unique_ptr<ScopedEnv> env;
        if (*driver_name) env = std::make_unique<ScopedEnv>("SDL_AUDIODRIVER", driver_name);
        restart_driver();
        start();
        open_and_close_system_menu();
        EXPECT_TRUE(greyed(ID_PLAY_SIGNAL));
        exit_program();

        // Ctrl+P before the menu ever opened finds out too, and is taken all the
        // same: nothing is typed into the focused field.
        restart_driver();
        start();
        const std::string before = text_of(ID_EQUATION);
        click_on(item(ID_EQUATION));
        driver->press('P', {VK_CONTROL});
        EXPECT_EQ(text_of(ID_EQUATION), before);
        EXPECT_TRUE(greyed(ID_PLAY_SIGNAL));
        exit_program();
    }
}

TEST_F(SystemMenu, DiskDriverWritesTheCosineTone)
{
    const std::filesystem::path file = start_with_disk_audio();
    open_and_close_system_menu();
    ASSERT_FALSE(greyed(ID_PLAY_SIGNAL));
    const std::uintmax_t before = bytes_in(file);
    driver->press('P', {VK_CONTROL});  // cos(x), 128 samples over -2pi..2pi: two periods, 440 Hz
    let_it_play(file, before);
    exit_program();

    const std::vector<std::int16_t> samples = written(file);
    std::size_t onset = 0;
    while (onset < samples.size() && samples[onset] == 0) ++onset;
    ASSERT_LT(onset, samples.size()) << "nothing was played";
    // Tone sample 0 is silent (the fade begins at 0); sample 1 is the first heard.
    const std::int64_t start_at = static_cast<std::int64_t>(onset) - 1;
    ASSERT_GE(samples.size(), static_cast<std::size_t>(start_at + 2 * RATE + 100));
    EXPECT_EQ(off_the_tone(samples, start_at, 0, 2 * RATE + 100, 1), 0);
    int largest = 0;
    for (std::int64_t m = 0; m < 2 * RATE + 100; ++m)
        largest = std::max(largest, std::abs(int{samples[static_cast<std::size_t>(start_at + m)]}));
    EXPECT_EQ(largest, 26214);  // 80 % of 32767
}

TEST_F(SystemMenu, ToneFollowsTheAnimationWithoutStoppingIt)
{
    const std::filesystem::path file = start_with_disk_audio();
    // Elements 4 and 124 of 128: pair i is elements i and 127 - i, so pairs 0 to 2
    // hold nothing of this cosine.
    type_into(ID_EQUATION, "cos(4*x)");
    press_button(ID_DRAW);
    press_button(ID_ANIMATE);
    driver->advance(2 * ANIMATION_PERIOD_MS);
    const std::uintmax_t before = bytes_in(file);
    driver->press('P', {VK_CONTROL});
    EXPECT_EQ(text_of(ID_ANIMATE), "&Stop") << "Play Signal is no command that stops the animation";
    EXPECT_EQ(text_of(ID_STATUS_LINE), "  Adding frequency pairs ...");
    // The device plays the silent start for a while (a tenth of a second at least)
    // before the cosine arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    wait_until_played(file, before, RATE / 10);
    driver->advance(70 * ANIMATION_PERIOD_MS);
    EXPECT_EQ(text_of(ID_ANIMATE), "&Animate");
    let_it_play(file, before);
    exit_program();

    // The frames are replaced from the very sample the device went on from: the
    // tone ends exactly two seconds after it began, as the cosine tone counted
    // from its start, whatever came before the cosine arrived.
    const std::vector<std::int16_t> samples = written(file);
    std::size_t end = samples.size();
    while (end > 0 && samples[end - 1] == 0) --end;
    ASSERT_GT(end, static_cast<std::size_t>(2 * RATE));
    const std::int64_t start_at = static_cast<std::int64_t>(end) - 2 * RATE;  // the last sample heard is 2R - 1
    std::size_t heard = 0;
    while (heard < end && samples[heard] == 0) ++heard;
    EXPECT_GT(static_cast<std::int64_t>(heard) - start_at, RATE / 20) << "the tone counted on through its silent start";
    // The last half second: long after the animation has ended, even on a slow machine.
    EXPECT_EQ(off_the_tone(samples, start_at, 3 * RATE / 2, 2 * RATE, 4), 0);
}

TEST_F(SystemMenu, SecondCtrlPFadesTheToneOut)
{
    const std::filesystem::path file = start_with_disk_audio();
    driver->press('P', {VK_CONTROL});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    driver->press('P', {VK_CONTROL});
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    exit_program();

    const std::vector<std::int16_t> samples = written(file);
    std::size_t first = 0, last = samples.size();
    while (first < samples.size() && samples[first] == 0) ++first;
    while (last > first && samples[last - 1] == 0) --last;
    ASSERT_LT(first, last);
    EXPECT_LT(last - first, static_cast<std::size_t>(RATE)) << "stopped well before its two seconds";
    // The last 10 ms fall off smoothly: no sample jumps more than the fade allows.
    int jump = 0;
    for (std::size_t i = last - 441; i + 1 < last; ++i) jump = std::max(jump, std::abs(samples[i + 1] - samples[i]));
    EXPECT_LT(jump, 2000);
}

}  // namespace
}  // namespace linespec_tests
