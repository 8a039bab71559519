// Files that cannot be opened: each is refused with a message box that names the
// file and the reason, owned by the frame; no window is made and the program goes on.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program_fixture.h"

namespace planespec_tests {
namespace {

using bytes = std::vector<char>;

// Every test starts with the program running and frame set. The files a test makes go into work,
// its own folder, which the fixture's destructor removes.
class OpenFailures : public PlanespecTest {
protected:
    void SetUp() override { start(); }

    bytes sample_bytes(const std::string& name) const
    {
        // A sample that cannot be opened gives an empty vector, not an error, so the caller checks
        // the sizes before cutting or patching.
        std::ifstream in(sample(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path write(const std::string& name, const bytes& content) const
    {
        const auto path = work / name;
        // The stream is a temporary and closes at the end of this statement, so the bytes are
        // written out before the program is given the path.
        std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
        return path;
    }
};

// Works on a copy, so one sample serves several cases. A size above the present one would append
// zeros instead of cutting.
bytes cut(bytes b, std::size_t size)
{
    b.resize(size);
    return b;
}

// The offset must lie inside the data; nothing checks it here.
bytes patched(bytes b, std::size_t offset, char value)
{
    b[offset] = value;
    return b;
}

// An 18-byte TGA header for a 4 x 4 picture of the given type and depth, and its pixels.
bytes tga(char type, char depth)
{
    // 18 header bytes and 48 of pixels make 66, whatever the depth. GREY.TGA is therefore longer
    // than its 8-bit pixels need, and cutting to 40 leaves 22 of the 48 pixel bytes.
    bytes b(18 + 4 * 4 * 3, '\0');
    b[2] = type;
    // Width and height are little-endian 16-bit values at 12 and 14; their high bytes stay zero.
    b[12] = 4;
    b[14] = 4;
    b[16] = depth;
    return b;
}

TEST_F(OpenFailures, EachUnreadableFileSaysWhyAndOpensNothing)
{
    const bytes bmp = sample_bytes("rings-8bit.bmp");
    const bytes frq = sample_bytes("rings-spectrum.frq");
    // Cutting at 2000 only truncates a file that is longer than that.
    ASSERT_GT(bmp.size(), 2000u);
    ASSERT_GT(frq.size(), 2000u);
    struct Case {
        std::string name;
        bytes content;
        std::string reason;
    } cases[] = {
        {"CUT.BMP", cut(bmp, 2000), "The file is truncated."},
        {"TRUE.BMP", patched(bmp, 28, 24), "Only 1, 4 and 8-bit bitmaps can be read."},
        {"RLE.BMP", patched(bmp, 30, 1), "Compressed images are not supported."},
        {"RLE.TGA", tga(10, 24), "Compressed images are not supported."},
        {"GREY.TGA", tga(2, 8), "Only 24-bit Targa images can be read."},
        {"SHORT.TGA", cut(tga(2, 24), 40), "The file is truncated."},
        {"CUT.FRQ", cut(frq, 2000), "The file is truncated."},
        {"ODD.FRQ", patched(frq, 0, 3), "The file is damaged."},  // a width of 3
        {"NOTES.TXT", bytes{'h', 'i'}, "The file type is unknown."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = write(c.name, c.content);
        EXPECT_EQ(open_file(path), 0) << "no window";
        HWND box = dialog("File Error");
        ASSERT_NE(box, 0);
        EXPECT_EQ(message_text(box), "Unable to read " + c.name + " !\n" + c.reason);
        EXPECT_EQ(owner_of(box), frame);
        answer(box);
        // The box has to be gone before the next case, which looks for its own box by the same
        // caption.
        EXPECT_EQ(dialog("File Error"), 0);
    }
    EXPECT_TRUE(image_windows().empty());
    EXPECT_EQ(status_text(), "");
    EXPECT_TRUE(menu_state(planespec::CMD_SAVE) & MF_GRAYED);

    // The program goes on: a readable file still opens.
    EXPECT_NE(open_file(sample("rings-8bit.bmp")), 0);
}

TEST_F(OpenFailures, ANamedPipeIsRefusedWithoutWaitingForAWriter)
{
    // The name carries a known extension, so the refusal comes from the attempt to open it and not
    // from the type. Opening a pipe for reading normally blocks until a writer appears, which
    // would hang the program.
    const auto pipe = work / "PHOTO.BMP";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(open_file(pipe), 0);
    HWND box = dialog("File Error");
    ASSERT_NE(box, 0);
    EXPECT_EQ(message_text(box), "Unable to read PHOTO.BMP !\nThe file cannot be opened.");
    answer(box);
}

TEST_F(OpenFailures, ACancelledDialogSaysNothing)
{
    ctrl('O');
    HWND box = dialog("Select Image to Open");
    ASSERT_NE(box, 0);
    driver->press(VK_ESCAPE);
    EXPECT_EQ(dialog("Select Image to Open"), 0);
    EXPECT_EQ(dialog("File Error"), 0);
}

}  // namespace
}  // namespace planespec_tests
