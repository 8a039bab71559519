// The settings file across runs: written whole at the end, read back at the next
// start; a hand-edited file; values too long for the buffers; a file that cannot
// be replaced, or is the user's to keep.
#include "program_fixture.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/kernel.h"
#include "settings_file.h"

namespace linespec_tests {
namespace {

using namespace linespec;

// Runs the whole program against a real settings file and checks both directions: what an ended
// run writes and what the next start makes of a file. Most tests put a file in place or change
// fields, call start(), end the program and compare the text; a file has to be written before
// start(), since that is when it is read. Two tests make the file impossible to replace and check
// that it stays. The last test needs no program and calls the replacement check directly in a
// child process.
class Settings : public LinespecTest {};

TEST_F(Settings, WrittenAtTheEndAndReadBackAtTheNextStart)
{
    start();
    type_into(ID_EQUATION, "x*x");
    press_button(ID_DRAW);
    type_into(ID_EQUATION, "sin(3*x)");
    type_into(ID_END, "pi");
    press_button(ID_DRAW);
    exit_program();
    // A normal end gives exit code 1 here, not 0.
    EXPECT_EQ(driver->exit_code(), 1);
    // Key 0 is the equation in the field; the list follows from key 1 with the newest first, so
    // sin(3*x) appears twice. The ten built-in entries and two new ones make numeq 12.
    EXPECT_EQ(settings_text(),
              "[linespec]\r\nnumeq=12\r\nini=-2*pi\r\nend=pi\r\nsamples=128\r\n\r\n"
              "[equations]\r\n0=sin(3*x)\r\n1=sin(3*x)\r\n2=x*x\r\n");

    // A new driver on the same directory, so the second run finds the file the first one wrote.
    restart_driver();
    start();
    EXPECT_EQ(text_of(ID_EQUATION), "sin(3*x)");
    EXPECT_EQ(text_of(ID_END), "pi");
    // Still 12 and not 13: key 0 fills the field and is not added to the list as well.
    ASSERT_EQ(list_count(), 12);
    EXPECT_EQ(list_entry(0), "sin(3*x)");
    EXPECT_EQ(list_entry(1), "x*x");
    EXPECT_EQ(list_entry(2), "------------ samples");
}

TEST_F(Settings, EscapeEndsTheProgramAndSavesToo)
{
    start();
    type_into(ID_START, "-pi");
    press_button(ID_DRAW);
    // The new start was taken by Draw; Escape then has to save it just as the Exit button does.
    driver->press(VK_ESCAPE);
    ASSERT_TRUE(driver->finished());
    EXPECT_EQ(driver->exit_code(), 1);
    EXPECT_NE(settings_text().find("\r\nini=-pi\r\n"), std::string::npos);
}

TEST_F(Settings, AnEndFromOutsideWithTheAboutBoxOpenSavesAsExitDoes)
{
    start();
    type_into(ID_START, "-pi");
    press_button(ID_DRAW);
    press_button(ID_ABOUT);
    // Makes sure the box is open, because the end has to reach the program while a second window
    // is waiting for an answer.
    ASSERT_NE(driver->find("", "About"), 0);
    driver->end_host();  // a signal, or the display gone
    ASSERT_TRUE(driver->finished());
    EXPECT_EQ(driver->exit_code(), 1);
    EXPECT_NE(settings_text().find("\r\nini=-pi\r\n"), std::string::npos);
}

TEST_F(Settings, ClearedListLeavesNoNumberedEquations)
{
    write_settings("[linespec]\r\nnumeq=11\r\n[equations]\r\n0=x\r\n1=x*x\r\n");
    start();
    // The ten built-in entries and x*x; clearing takes away the user's entry alone.
    ASSERT_EQ(list_count(), 11);
    press_button(ID_CLEAR_LIST);
    answer(message_box("Clear List"), "&Yes");
    exit_program();
    // The current equation x outlives the clearing as key 0, and the keys missing from the file
    // come back with their default values.
    EXPECT_EQ(settings_text(),
              "[linespec]\r\nnumeq=10\r\nini=-2*pi\r\nend=2*pi\r\nsamples=128\r\n\r\n[equations]\r\n0=x\r\n");
}

TEST_F(Settings, HandEditedFileIsTakenAsFarAsItIsUsable)
{
    // numeq below the number of keys loads only the first ones; a sample count the
    // program cannot use becomes 128.
    write_settings("[linespec]\nnumeq=2\nini=0\nend=10\nsamples=100\n[equations]\n0=x\n1=a1\n2=a2\n3=a3\n");
    start();
    ASSERT_EQ(list_count(), 12);
    // Keys 1 and 2 are within numeq and a3 is not. Lines that end in \n alone are read too.
    EXPECT_EQ(list_entries(3), (texts{"a1", "a2", "------------ samples"}));
    EXPECT_EQ(text_of(ID_SAMPLES), "128");
    // With x as the equation the highest value is the last sample, which lies one step before the
    // end.
    EXPECT_EQ(text_of(ID_SIGNAL_UPPER_LABEL), "9.92");  // x = 127 * 10 / 128
}

TEST_F(Settings, EquationsAfterAMissingKeyStayAboveTheSamples)
{
    write_settings("[linespec]\nnumeq=4\n[equations]\n0=x\n1=a1\n3=a3\n");
    start();
    ASSERT_EQ(list_count(), 12);
    // Key 2 is missing, but reading goes on to key 3 and a3 closes the gap. The separator must
    // still come after it, or a3 would not count as the user's.
    EXPECT_EQ(list_entries(3), (texts{"a1", "a3", "------------ samples"}));
    exit_program();
    // Saving numbers the entries afresh, so a3 moves from key 3 to key 2.
    EXPECT_NE(settings_text().find("\r\n1=a1\r\n2=a3\r\n"), std::string::npos);
}

TEST_F(Settings, StartUpSamplesTheStoredRange)
{
    write_settings("[linespec]\nini=0\nend=10\nsamples=256\n[equations]\n0=x\n");
    start();
    // The stored count and range are used at start-up, before any Draw.
    EXPECT_EQ(text_of(ID_SAMPLES), "256");
    EXPECT_EQ(text_of(ID_SIGNAL_UPPER_LABEL), "9.96");  // x = 255 * 10 / 256
}

TEST_F(Settings, OverlongValuesAreCut)
{
    const std::string long_equation(3000, '1');
    // Both values are digits throughout, so they are still numbers wherever they are cut.
    write_settings("[linespec]\nini=" + std::string(4000, '2') + "\n[equations]\n0=" + long_equation + "\n");
    start();
    EXPECT_EQ(text_of(ID_START).size(), 511u);
    EXPECT_EQ(text_of(ID_EQUATION).size(), 511u);
    exit_program();
    // The line ends on both sides make the match exact: 511 characters are written back, neither
    // more nor fewer.
    EXPECT_NE(settings_text().find("\r\nini=" + std::string(511, '2') + "\r\n"), std::string::npos);
}

TEST_F(Settings, FileThatCannotBeReplacedIsLeftAsItWas)
{
    // A folder in the file's place: writing fails, and the program still ends normally.
    std::filesystem::create_directories(settings_path() / "kept");
    start();
    exit_program();
    EXPECT_EQ(driver->exit_code(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(settings_path() / "kept"));
    // One entry means that no temporary file was left beside the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(windows_dir), {}), 1);
}

TEST_F(Settings, FileLargerThanCanBeReadIsLeftAsItWas)
{
    // The filler alone is as large as the limit, so the two lines in front push the file over it.
    const std::string huge = "[linespec]\nsamples=256\n" + std::string(PROFILE_LARGEST_FILE, ';');
    write_settings(huge);
    start();
    exit_program();
    EXPECT_EQ(driver->exit_code(), 1);
    EXPECT_EQ(std::filesystem::file_size(settings_path()), huge.size());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(windows_dir), {}), 1);
}

TEST(SettingsReplacement, OnlyAFileTheUserCouldHaveReadAndWrittenIsReplaced)
{
    // Root reads and writes anything: the cases are judged as an ordinary user.
    std::string pattern = (std::filesystem::temp_directory_path() / "linespec-keep-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    // mkdtemp makes the folder for its owner alone; the child, under another user id, has to get
    // in as well.
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    struct Case {
        const char* name;
        unsigned mode;  // 0: nothing is made
        std::size_t size;
        bool replaceable;
    } cases[] = {
        {"missing.ini", 0, 0, true},
        {"ordinary.ini", 0666, 10, true},
        {"just-readable-size.ini", 0666, PROFILE_LARGEST_FILE, true},
        {"write-protected.ini", 0444, 10, false},
        {"unreadable.ini", 0222, 10, false},
        {"too-large.ini", 0666, PROFILE_LARGEST_FILE + 1, false},
    };
    for (const Case& c : cases) {
        if (c.mode == 0) continue;
        const auto path = folder / c.name;
        std::ofstream(path) << std::string(c.size, ';');
        // Set after writing, since a write-protected file could not be filled by an ordinary user,
        // and the umask would trim a mode given at creation.
        std::filesystem::permissions(path, static_cast<std::filesystem::perms>(c.mode));
    }
    std::filesystem::create_directory(folder / "folder.ini");

    // Giving up root cannot be undone, so a child does it and the test program keeps its rights.
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user id is changed, the process may no longer change its
        // group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        int wrong = 0;  // bit i: case i judged wrongly; bit 6: the folder
        for (int i = 0; i < 6; ++i)
            if (linespec::may_replace_settings((folder / cases[i].name).string()) != cases[i].replaceable)
                wrong |= 1 << i;
        if (linespec::may_replace_settings((folder / "folder.ini").string())) wrong |= 1 << 6;
        // The result travels as the exit status: cases 1 and 3 judged wrongly give 2 + 8 = 10.
        // _exit leaves without running the test program's own clean-up in the child.
        _exit(wrong);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Comes after the wait, as the child still needs the files, and before the assertion, which
    // could leave the test early.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "bits of the cases judged wrongly (100: no ordinary user)";
}

}  // namespace
}  // namespace linespec_tests
