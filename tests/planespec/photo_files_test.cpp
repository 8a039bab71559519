// PNG and JPEG in the program: the open dialog's new entry, the windows they make,
// the refusals, Export Picture, and files named on the command line or dropped on
// the window.
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "imaging/photo_files.h"
#include "imaging/picture.h"
#include "lumira/blocks.h"
#include "photo_encode.h"
#include "planespec.h"
#include "program_fixture.h"
#include "file_size_limit.h"

namespace planespec_tests {
namespace {

using photo_encode::bytes;

// Leaves the program unstarted, so that a test can pass its own command line to start;
// PhotoFilesOpen below starts it without one.
class PhotoFiles : public PlanespecTest {
protected:
    std::filesystem::path write(const std::string& name, const bytes& content) const
    {
        // The path is returned so that a call can stand directly inside open_file. An existing
        // file of that name is replaced.
        const auto path = work / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
        return path;
    }

    // The shown picture's indices, row by row.
    std::vector<int> levels_of(HWND window)
    {
        // The level at x, y lands at index y * width + x. A window without a record or picture
        // gives an empty list, which differs from any expected list that has values.
        std::vector<int> levels;
        driver->call([&] {
            const planespec::windowextra* r = planespec::record_of(window);
            if (!r || !r->image) return;
            for (int16_t y = 0; y < r->image->height; ++y)
                for (int16_t x = 0; x < r->image->width; ++x) levels.push_back(r->image->getindex(x, y));
        });
        return levels;
    }

    std::vector<std::string> type_entries(HWND box)
    {
        std::vector<std::string> entries;
        // CB_GETLBTEXT is not told the size of the buffer, so the 128 bytes must hold the longest
        // entry and its terminating zero.
        HWND combo = item(box, FILEDLG_TYPE_COMBO);
        driver->call([&] {
            const int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                char text[128] = {};
                SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
                entries.emplace_back(text);
            }
        });
        return entries;
    }

    // Answers the overwrite question with Yes, when there is one.
    void confirm_replace()
    {
        // Goes through all top-level windows and does nothing when none asks, so a caller need not
        // know whether the target existed.
        for (HWND w : driver->top_level_windows())
            if (message_text(w).find("already exists") != std::string::npos) answer(w, "&Yes");
    }
};

// The height follows from the number of levels: four levels at width 2 make a 2 x 2 picture. The
// count must be a multiple of a width above zero. A caller that switches to a type with several
// samples per pixel has to set the height itself.
photo_encode::png_image grey_png(int width, std::vector<std::uint16_t> levels)
{
    photo_encode::png_image image;
    image.colour_type = PNG_COLOR_TYPE_GRAY;
    image.width = width;
    image.height = static_cast<int>(levels.size()) / width;
    image.samples = std::move(levels);
    return image;
}

photo_encode::jpeg_image landscape_jpeg(int width, int height)
{
    photo_encode::jpeg_image image;
    image.width = width;
    image.height = height;
    image.samples = photo_encode::landscape_rgb(width, height);
    return image;
}

// Expected levels come from the program's own conversion, so the tests hold no weights of their
// own. The arguments must be 0 to 255, as the casts drop higher bits.
int grey_of(int r, int g, int b)
{
    const uint8_t rgb[3] = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
    return imaging::graylevel(rgb);
}

class PhotoFilesOpen : public PhotoFiles {
protected:
    void SetUp() override { start(); }
};

TEST_F(PhotoFilesOpen, TheOpenDialogGainsALastEntryAndTypedNamesOpenWhateverIsSelected)
{
    ctrl('O');
    HWND box = dialog("Select Image to Open");
    ASSERT_NE(box, 0);
    EXPECT_EQ(type_entries(box), (std::vector<std::string>{"All (*.BMP,*.TGA,*.FRQ)", "Windows Bitmap (*.BMP)",
                                                           "Targa 24 bits (*.TGA)", "Frequency Data (*.FRQ)",
                                                           "PNG and JPEG (*.PNG,*.JPG,*.JPEG)"}));
    // Closes this dialog, because open_file in the loop below presses Ctrl+O for a new one.
    driver->press(VK_ESCAPE);

    // Lower and mixed case, with the first entry (which lists no PNG) selected.
    for (const std::string name : {"photo.png", "Holiday.Jpeg", "CAMERA.JPG"}) {
        SCOPED_TRACE(name);
        const bytes file = name == "photo.png" ? photo_encode::encode_png(grey_png(2, {10, 20, 30, 40}))
                                               : photo_encode::encode_jpeg(landscape_jpeg(40, 30));
        HWND window = open_file(write(name, file));
        ASSERT_NE(window, 0);
        // The title keeps the file name's case as typed.
        EXPECT_EQ(driver->text(window), name);
        EXPECT_EQ(dialog("File Error"), 0);
    }

    // With "Windows Bitmap (*.BMP)" chosen in the list of types, by keyboard.
    const auto scan = write("scan.png", photo_encode::encode_png(grey_png(2, {5, 6, 7, 8})));
    // open_file cannot be used here, since the type must be changed while the dialog is up. The
    // list of windows is therefore taken by hand, before the file opens, for new_window_since to
    // compare with.
    const std::vector<HWND> before = image_windows();
    ctrl('O');
    box = dialog("Select Image to Open");
    ASSERT_NE(box, 0);
    HWND types = item(box, FILEDLG_TYPE_COMBO);
    click_on(types);
    // One step down from the first entry, index 0, gives index 1; Return takes the choice in the
    // list. The index is read back below to prove that the dialog really has another type
    // selected.
    driver->press(VK_DOWN);
    driver->press(VK_RETURN);
    int chosen = -1;
    driver->call([&] { chosen = static_cast<int>(SendMessage(types, CB_GETCURSEL, 0, 0)); });
    EXPECT_EQ(chosen, 1);
    // Finds the dialog that is already open by its caption, so Ctrl+O is not pressed again.
    answer_file_dialog("Select Image to Open", scan.string());
    HWND opened = new_window_since(before);
    ASSERT_NE(opened, 0);
    EXPECT_EQ(driver->text(opened), "scan.png");
}

TEST_F(PhotoFilesOpen, GreyFilesKeepTheirLevelsAndOthersAreConvertedAsATargaIs)
{
    // The samples 0, 1 and 2 are now indices into the three palette colours, no longer grey
    // levels.
    photo_encode::png_image palette = grey_png(3, {0, 1, 2});
    palette.colour_type = PNG_COLOR_TYPE_PALETTE;
    palette.palette = {{255, 0, 0}, {0, 255, 0}, {10, 20, 30}};
    photo_encode::png_image rgba;
    rgba.colour_type = PNG_COLOR_TYPE_RGB_ALPHA;
    rgba.width = 2;
    rgba.height = 1;
    rgba.samples = {0, 0, 255, 255, 0, 0, 0, 0};  // opaque blue, then nothing over white
    // 16-bit samples that reduce exactly: 32896 is 128 * 257 and 65535 is 255 * 257, so 128 and
    // 255 are expected without any question of rounding.
    photo_encode::png_image deep = grey_png(3, {0, 32896, 65535});
    deep.depth = 16;
    photo_encode::jpeg_image portrait = landscape_jpeg(24, 10);
    // Orientation 6 asks for a quarter turn, so the stored 24 x 10 picture must be shown as 10 x
    // 24.
    portrait.orientation = 6;

    struct Case {
        std::string name;
        bytes file;
        int width, height;
        std::vector<int> levels;  // empty: not checked
    } cases[] = {
        {"grey.png", photo_encode::encode_png(grey_png(4, {0, 1, 254, 255})), 4, 1, {0, 1, 254, 255}},
        {"deep.png", photo_encode::encode_png(deep), 3, 1, {0, 128, 255}},
        {"palette.png", photo_encode::encode_png(palette), 3, 1, {grey_of(255, 0, 0), grey_of(0, 255, 0), grey_of(10, 20, 30)}},
        {"alpha.png", photo_encode::encode_png(rgba), 2, 1, {grey_of(0, 0, 255), grey_of(255, 255, 255)}},
        {"portrait.jpg", photo_encode::encode_jpeg(portrait), 10, 24, {}},
    };
    // Installed once, ahead of the loop, so that the spy hears the loading text of the first file
    // too.
    install_spy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, front() below would still be the first text of the first case.
        spy.texts.clear();
        HWND window = open_file(write(c.name, c.file));
        ASSERT_NE(window, 0);
        // The client area is expected to match the picture pixel for pixel, which also shows
        // whether the portrait was turned.
        const RECT client = client_size(window);
        EXPECT_EQ(client.right, c.width);
        EXPECT_EQ(client.bottom, c.height);
        // The JPEG case has no list because its compression is lossy and exact levels cannot be
        // foretold.
        if (!c.levels.empty()) {
            EXPECT_EQ(levels_of(window), c.levels);
        }
        const bool png = c.name.ends_with(".png");
        ASSERT_FALSE(spy.texts.empty());
        EXPECT_EQ(spy.texts.front(), png ? "[Arial,12,100] Loading PNG image ..." : "[Arial,12,100] Loading JPEG image ...");
        EXPECT_EQ(status_text(), "");
    }
}

TEST_F(PhotoFilesOpen, UnreadablePhotosSayWhyOpenNothingAndLeaveNothingAllocated)
{
    const bytes png = photo_encode::encode_png(grey_png(64, std::vector<std::uint16_t>(64 * 64, 7)));
    const bytes jpeg = photo_encode::encode_jpeg(landscape_jpeg(64, 48));
    // A row of 21846 pixels at three bytes takes 65538 bytes; one pixel fewer would take 65535.
    // The helper counts one sample per pixel and derives a height of 3, so the height is set to 1
    // below once the type is RGB.
    photo_encode::png_image wide = grey_png(21846, std::vector<std::uint16_t>(21846 * 3, 0));
    wide.colour_type = PNG_COLOR_TYPE_RGB;
    wide.samples.assign(21846 * 3, 0);
    wide.height = 1;
    bytes corrupt = jpeg;
    const bytes frame_marker = {0xFF, 0xC0};
    // FF C0 is the marker of a baseline JPEG frame. Two length bytes follow it, so the sample
    // precision is the byte at offset 4 from the marker.
    const auto frame_at = std::search(corrupt.begin(), corrupt.end(), frame_marker.begin(), frame_marker.end());
    ASSERT_NE(frame_at, corrupt.end());
    frame_at[4] = 3;  // a sample precision of 3 bits
    struct Case {
        std::string name;
        bytes file;
        std::string reason;
    } cases[] = {
        {"CUT.PNG", bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2)), "The file is truncated."},
        {"CUT.JPG", bytes(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)), "The file is truncated."},
        {"WIDE.PNG", photo_encode::encode_png(wide), "The picture is too large."},
        {"BROKEN.JPG", corrupt, "The file is damaged."},
        {"PHOTO.PNG", jpeg, "The file is damaged."},  // a JPEG by another name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted before the file is opened and compared once the box is closed, so a picture left
        // half built by a failed read shows as extra blocks.
        const long blocks = lumira::alloc_hooks::live_blocks();
        EXPECT_EQ(open_file(write(c.name, c.file)), 0);
        HWND box = dialog("File Error");
        ASSERT_NE(box, 0);
        EXPECT_EQ(message_text(box), "Unable to read " + c.name + " !\n" + c.reason);
        EXPECT_EQ(owner_of(box), frame);
        answer(box);
        EXPECT_EQ(lumira::alloc_hooks::live_blocks(), blocks);
    }
    EXPECT_TRUE(image_windows().empty());
    EXPECT_EQ(status_text(), "");
    EXPECT_TRUE(menu_state(planespec::CMD_EXPORT) & MF_GRAYED);
}

TEST_F(PhotoFilesOpen, ExportPictureIsGreyedLikeSaveAndRoundTripsThePicture)
{
    EXPECT_TRUE(menu_state(planespec::CMD_EXPORT) & MF_GRAYED);
    // The shortcut must respect the greyed item too, not just the menu.
    ctrl('E');
    EXPECT_EQ(dialog("Export Picture"), 0) << "nothing to export";
    // The new item joins the File menu; the others keep their order and commands.
    std::vector<std::pair<std::string, int>> file_items;
    driver->call([&] {
        HMENU file = GetSubMenu(GetMenu(frame), 0);
        for (int i = 0; i < GetMenuItemCount(file); ++i) {
            char text[64] = {};
            GetMenuString(file, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            // A separator has no text and the id 0, which is why the expected list holds two such
            // entries.
            file_items.emplace_back(text, static_cast<int>(GetMenuItemID(file, i)));
        }
    });
    const std::vector<std::pair<std::string, int>> expected_items = {
        {"&Open Image ...\t^O", planespec::CMD_OPEN}, {"&Save Image ...\t^S", planespec::CMD_SAVE},
        {"&Export Picture...\t^E", planespec::CMD_EXPORT}, {"&Close", planespec::CMD_CLOSE},
        {"", 0}, {"&About ...", planespec::CMD_ABOUT}, {"", 0}, {"E&xit", planespec::CMD_EXIT}};
    EXPECT_EQ(file_items, expected_items);

    HWND source = open_file(sample("rings-8bit.bmp"));
    ASSERT_NE(source, 0);
    EXPECT_FALSE(menu_state(planespec::CMD_EXPORT) & MF_GRAYED);
    ctrl('E');
    HWND box = dialog("Export Picture");
    ASSERT_NE(box, 0);
    EXPECT_EQ(type_entries(box), std::vector<std::string>{"Portable Network Graphics (*.PNG)"});
    // Typed without an extension on purpose. The program adds .PNG in capitals, and the file is
    // looked for under exactly that name.
    answer_file_dialog("Export Picture", (work / "slide").string());
    const auto exported = work / "slide.PNG";
    ASSERT_TRUE(std::filesystem::exists(exported)) << "the default extension is added";
    EXPECT_EQ(driver->text(frame), FRAME_CAPTION) << "an export names no document";

    HWND reopened = open_file(exported);
    ASSERT_NE(reopened, 0);
    // PNG loses nothing, so every level must come back equal.
    EXPECT_EQ(levels_of(reopened), levels_of(source));

    // A spectrum exports the grey picture it shows, not its data.
    activate(source);
    // The transform works on the active document, hence the activation of the source first: the
    // reopened export was the last window made.
    ctrl('T');
    HWND spectrum = image_window("FFT of rings-8bit.bmp");
    ASSERT_NE(spectrum, 0);
    // Export also takes the active document, so the spectrum is put in front before Ctrl+E.
    activate(spectrum);
    ctrl('E');
    answer_file_dialog("Export Picture", (work / "spectrum.png").string());
    HWND shown = open_file(work / "spectrum.png");
    ASSERT_NE(shown, 0);
    EXPECT_EQ(levels_of(shown), levels_of(spectrum));

    // Closing the last window greys it again.
    for (HWND w : image_windows()) {
        // Close acts on the active document, so each window is activated before it. The loop runs
        // over a list made beforehand, which the closing does not disturb.
        activate(w);
        command(planespec::CMD_CLOSE);
        // The command is only posted; waiting lets the window go before the next one is activated.
        driver->wait_idle();
    }
    EXPECT_TRUE(menu_state(planespec::CMD_EXPORT) & MF_GRAYED);
}

TEST_F(PhotoFilesOpen, AFailedExportKeepsTheOldFileAndSaysSo)
{
    // The picture must need more than 200 bytes as a PNG, or the limit below would not stop the
    // export.
    HWND source = open_file(write("photo.jpg", photo_encode::encode_jpeg(landscape_jpeg(160, 120))));
    ASSERT_NE(source, 0);
    // An existing target brings up the overwrite question and gives the content that must survive.
    const auto target = write("slide.png", bytes{'o', 'l', 'd'});
    {
        // Room for the header only, as a disk that fills up while writing.
        lumira::test_support::file_size_limit limit(200);
        // Were the limit not in force, the export would succeed and the test would prove nothing.
        ASSERT_TRUE(limit.active());
        ctrl('E');
        answer_file_dialog("Export Picture", target.string());
        confirm_replace();
        HWND failure = dialog("File Error");
        ASSERT_NE(failure, 0);
        EXPECT_EQ(message_text(failure), "Unable to save file !");
        answer(failure);
    }
    // Read after the block has ended, so the size limit no longer applies. The old three letters
    // must be there whole, neither emptied nor partly overwritten.
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "old");
}

TEST_F(PhotoFilesOpen, DroppedFilesOpenAsIfChosen)
{
    const auto png = write("dropped.png", photo_encode::encode_png(grey_png(2, {1, 2, 3, 4})));
    driver->drop_file(png.string());
    HWND window = image_window("dropped.png");
    ASSERT_NE(window, 0);
    EXPECT_EQ(levels_of(window), (std::vector<int>{1, 2, 3, 4}));

    // This file is never written: the expected reason is the unknown type, so the extension is
    // judged before the file is opened.
    driver->drop_file((work / "notes.txt").string());
    HWND box = dialog("File Error");
    ASSERT_NE(box, 0);
    EXPECT_EQ(message_text(box), "Unable to read notes.txt !\nThe file type is unknown.");
    answer(box);

    // While a dialog is up the frame takes no files.
    ctrl('O');
    ASSERT_NE(dialog("Select Image to Open"), 0);
    driver->drop_file(png.string());
    driver->press(VK_ESCAPE);
    // Still just the window of the first drop; a second one would mean that the frame took the
    // file while the dialog was up.
    EXPECT_EQ(image_windows().size(), 1u);
}

// Based on PhotoFiles, not PhotoFilesOpen, because the program must not be running before the
// command line is made.
TEST_F(PhotoFiles, FilesOnTheCommandLineOpenInOrder)
{
    const auto first = write("first photo.png", photo_encode::encode_png(grey_png(2, {9, 8, 7, 6})));
    const auto second = write("second.jpg", photo_encode::encode_jpeg(landscape_jpeg(32, 24)));
    // The first path is quoted because its name has a space. The other two are not, so the path of
    // the work folder must hold no space itself.
    start("\"" + first.string() + "\" " + (work / "missing.bmp").string() + " " + second.string());
    // The missing file says so; the others still open.
    HWND box = dialog("File Error");
    ASSERT_NE(box, 0);
    EXPECT_EQ(message_text(box), "Unable to read missing.bmp !\nThe file cannot be opened.");
    answer(box);
    std::vector<std::string> titles;
    for (HWND w : image_windows()) titles.push_back(driver->text(w));
    // Sorted so that the comparison does not depend on the order in which the windows are listed;
    // which one is on top is checked separately below.
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"first photo.png", "second.jpg"}));
    EXPECT_EQ(driver->text(driver->find("PLANESPEC_CHILD_CLASS")), "second.jpg") << "the last opened is on top";
}

}  // namespace
}  // namespace planespec_tests
