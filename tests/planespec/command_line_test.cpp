// Files named on the command line (a file manager's "Open with", the desktop
// entry's %F) open as the Open command opens them, one window each, titled with
// the file name; a name in quotes may hold blanks; a file that cannot be read is
// said so with the Open command's message, and the rest still open.
#include <algorithm>
#include <filesystem>
#include <string>

#include "planespec.h"
#include "program_fixture.h"

namespace planespec_tests {
namespace {

class CommandLine : public PlanespecTest {
protected:
    void start_with(const std::string& command_line)
    {
        driver->start([command_line](HINSTANCE instance, HINSTANCE previous, LPSTR, int show) {
            return planespec::run_program(instance, previous, show, command_line.c_str());
        });
        frame = driver->find("PLANESPEC_FRAME_CLASS");
        ASSERT_NE(frame, 0);
    }

    std::vector<std::string> titles()
    {
        std::vector<std::string> t;
        for (HWND w : image_windows()) t.push_back(driver->text(w));
        std::sort(t.begin(), t.end());
        return t;
    }
};

TEST_F(CommandLine, EachNamedFileOpensInAWindowOfItsOwn)
{
    const auto spaced = work / "two words";
    std::filesystem::create_directories(spaced);
    std::filesystem::copy_file(sample("rings-8bit.bmp"), spaced / "rings.bmp");
    start_with("\"" + (spaced / "rings.bmp").string() + "\"  " + sample("colours-24bit.tga").string() + " " +
               sample("rings-spectrum.frq").string());
    const std::vector<std::string> expected = {"FFT of rings-spectrum", "colours-24bit.tga", "rings.bmp"};
    EXPECT_EQ(titles(), expected);
    EXPECT_EQ(dialog("File Error"), 0);
}

TEST_F(CommandLine, AnUnreadableFileIsSaidSoAndTheOthersStillOpen)
{
    start_with((work / "notes.txt").string() + " " + (work / "missing.bmp").string() + " " +
               sample("rings-8bit.bmp").string());
    for (const char* expected : {"Unable to read notes.txt !\nThe file type is unknown.",
                                 "Unable to read missing.bmp !\nThe file cannot be opened."}) {
        HWND box = dialog("File Error");
        ASSERT_NE(box, 0) << expected;
        EXPECT_EQ(message_text(box), expected);
        answer(box);
    }
    EXPECT_EQ(titles(), std::vector<std::string>{"rings-8bit.bmp"});
}

TEST_F(CommandLine, NoFilesNoWindows)
{
    start_with("   ");
    EXPECT_TRUE(image_windows().empty());
    EXPECT_EQ(dialog("File Error"), 0);
}

}  // namespace
}  // namespace planespec_tests
