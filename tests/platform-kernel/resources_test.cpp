// Resource records: lookups by name (case ignored) and number, strings into bounded
// buffers, and the decoding of pixel art into pixels and device-independent bitmaps.
#include <gtest/gtest.h>

#include <cstring>

#include "kernel/icons.h"
#include "kernel/modules.h"
#include "kernel/pixel_art.h"
#include "platform/kernel.h"
#include "platform/resources.h"

namespace {

// Each character is one pixel, looked up in the legend that goes with the rows. The bitmaps and
// the cursor below share this picture.
const char* const checker_rows[] = {"Wg", "gW"};
const PixelLegendEntry checker_legend[] = {{'W', RGB(255, 255, 255)}, {'g', RGB(192, 192, 192)}};
const MenuItemResource file_items[] = {{"&Open", 151}, {nullptr, 0, 0x0800}, {"E&xit", 155}};
const MenuItemResource bar[] = {{"&File", 0, 0x0010, file_items}};
const MenuResource menus[] = {{"PLANESPEC_MENU", bar}};
const AcceleratorEntry keys[] = {{0, 15, 151}, {FALT, '1', 101}};
const AcceleratorResource accelerators[] = {{"PLANESPEC_ACCEL", keys}};
// A record is named by a number or by a text, and one list may mix both, so lookups have to tell
// the two apart.
const DialogResource dialogs[] = {{.name = 300, .caption = "About"}, {.name = "Named", .caption = "N"}};
const BitmapResource bitmaps[] = {{"BackGround", checker_rows, checker_legend}, {1001, checker_rows, checker_legend}};
const CursorResource cursors[] = {{"PLANESPEC_CURSOR", 1, 0, checker_rows, checker_legend}};
const StringResource strings[] = {{7, "Seven words of text"}};
const PixelLegendEntry icon_legend[] = {{'#', RGB(0, 0, 128)}, {' ', PIXEL_TRANSPARENT}, {'~', PIXEL_INVERTED}};
const char* const icon_rows[] = {"# ~", "~ #"};
const IconResource icons[] = {{"PLANESPEC_ICON", icon_rows, icon_legend}};
// The lookups answer pointers into the arrays above, not copies, which is why the tests compare
// addresses. The arrays must therefore live as long as the table is registered.
const ResourceTable table = {.menus = menus, .accelerators = accelerators, .dialogs = dialogs,
                             .bitmaps = bitmaps, .icons = icons, .cursors = cursors, .strings = strings};

// Registers the table before each test and removes it afterwards, so that no registration is
// carried over into the next test.
class RegisteredTable : public ::testing::Test {
protected:
    void SetUp() override { module = platform::kernel::register_module("tabletest", &table); }
    void TearDown() override { platform::kernel::unregister_module(module); }
    HINSTANCE module = 0;
};

TEST_F(RegisteredTable, FindsByNameIgnoringCaseAndByNumber) {
    // Handles below 32 count as failures, as in the classic LoadLibrary convention. The check is
    // fatal because the lookups below need a registered module.
    ASSERT_GE(module, 32);
    EXPECT_EQ(platform::find_bitmap_resource(module, "background"), &bitmaps[0]);
    EXPECT_EQ(platform::find_bitmap_resource(module, "BACKGROUND"), &bitmaps[0]);
    EXPECT_EQ(platform::find_bitmap_resource(module, MAKEINTRESOURCE(1001)), &bitmaps[1]);
    // The text form "#1001" names the same record as MAKEINTRESOURCE(1001), which carries the
    // number in the pointer value itself.
    EXPECT_EQ(platform::find_bitmap_resource(module, "#1001"), &bitmaps[1]);
    EXPECT_EQ(platform::find_dialog_resource(module, MAKEINTRESOURCE(300)), &dialogs[0]);
    EXPECT_EQ(platform::find_dialog_resource(module, "named"), &dialogs[1]);
    EXPECT_EQ(platform::find_menu_resource(module, "planespec_menu"), &menus[0]);
    EXPECT_EQ(platform::find_accelerator_resource(module, "Planespec_Accel"), &accelerators[0]);
    EXPECT_EQ(platform::find_cursor_resource(module, "planespec_cursor"), &cursors[0]);
    EXPECT_EQ(platform::find_string_resource(module, 7), &strings[0]);
}

TEST_F(RegisteredTable, MissesAreNull) {
    // One letter short of the real name: a prefix is not a match.
    EXPECT_EQ(platform::find_bitmap_resource(module, "BackGroun"), nullptr);
    EXPECT_EQ(platform::find_bitmap_resource(module, MAKEINTRESOURCE(1002)), nullptr);
    EXPECT_EQ(platform::find_bitmap_resource(module, "1001"), nullptr) << "a text is a name, not a number";
    // The whole text after the # must be a number; a trailing letter spoils it.
    EXPECT_EQ(platform::find_bitmap_resource(module, "#1001x"), nullptr);
    EXPECT_EQ(platform::find_bitmap_resource(module, nullptr), nullptr);
    EXPECT_EQ(platform::find_dialog_resource(module, "BackGround"), nullptr) << "another kind of resource";
    EXPECT_EQ(platform::find_bitmap_resource(0, "BackGround"), nullptr) << "the system keeps no tables";
    EXPECT_EQ(platform::find_bitmap_resource(0x7777, "BackGround"), nullptr);
    EXPECT_EQ(platform::find_icon_resource(module, "any"), nullptr);
}

TEST_F(RegisteredTable, LoadStringTruncatesAndTerminates) {
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    // The size of 6 includes the terminator, so five characters are copied and counted. The last
    // two bytes of the buffer must keep their # marks.
    EXPECT_EQ(LoadString(module, 7, buffer, 6), 5);
    EXPECT_EQ(std::string(buffer, 8), std::string("Seven\0##", 8));
    // An unknown number gives length 0 and still writes a terminator, so the earlier text does not
    // linger in the buffer.
    EXPECT_EQ(LoadString(module, 8, buffer, sizeof buffer), 0);
    EXPECT_EQ(buffer[0], '\0');
}

TEST_F(RegisteredTable, IconsAreSharedObjects) {
    HICON icon = LoadIcon(module, "planespec_icon");
    ASSERT_NE(icon, 0);
    EXPECT_EQ(LoadIcon(module, "PLANESPEC_ICON"), icon) << "loading again answers the same icon";
    const platform::kernel::PixelArt* art = platform::kernel::icon_picture(icon);
    ASSERT_NE(art, nullptr);
    // Coordinates are column first, then row, from the top left: the first row "# ~" gives the
    // painted, transparent and inverted pixels at x = 0, 1 and 2.
    EXPECT_EQ(art->at(0, 0), RGB(0, 0, 128));
    EXPECT_EQ(art->at(1, 0), PIXEL_TRANSPARENT);
    EXPECT_EQ(art->at(2, 0), PIXEL_INVERTED);
    // Destroying a shared icon reports success although the picture stays available through the
    // same handle.
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_NE(platform::kernel::icon_picture(icon), nullptr) << "a shared icon outlives DestroyIcon";
    EXPECT_EQ(LoadIcon(module, "missing"), 0);
    EXPECT_EQ(LoadIcon(0, "PLANESPEC_ICON"), 0) << "the system has no named icons";
}

TEST(SystemIcons, EveryMessageBoxIconIsA32PixelSquareSign) {
    // Module 0 selects the system's own icons, which are found by number without any registered
    // table.
    for (LPCSTR name : {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK}) {
        const platform::kernel::PixelArt* art = platform::kernel::icon_picture(LoadIcon(0, name));
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(art->width, 32);
        EXPECT_EQ(art->height, 32);
        // Corners show the screen; the middle is painted.
        EXPECT_EQ(art->at(0, 0), PIXEL_TRANSPARENT);
        EXPECT_NE(art->at(16, 20), PIXEL_TRANSPARENT);
    }
    // The stop sign is red around a white cross.
    const platform::kernel::PixelArt* stop = platform::kernel::icon_picture(LoadIcon(0, IDI_HAND));
    // Column 16 is sampled twice: row 4 lies above the cross, in the red field, and row 16 is the
    // centre, where the cross is painted.
    EXPECT_EQ(stop->at(16, 4), RGB(255, 0, 0));
    EXPECT_EQ(stop->at(16, 16), RGB(255, 255, 255));
    EXPECT_EQ(LoadIcon(0, MAKEINTRESOURCE(32517)), 0);
}

TEST(PixelArt, RefusesPicturesItCannotReadExactly) {
    // Each of these inputs breaks one rule: rows of equal length, symbols known to the legend, at
    // least one column, no null row, and a single colour per symbol.
    const char* const ragged[] = {"WW", "W"};
    const char* const unknown[] = {"Wx"};
    const char* const empty_row[] = {""};
    const char* const null_row[] = {"WW", nullptr};
    const PixelLegendEntry conflicting[] = {{'W', RGB(255, 255, 255)}, {'W', RGB(0, 0, 0)}};
    platform::kernel::PixelArt art;
    EXPECT_FALSE(platform::kernel::decode_pixel_art(ragged, checker_legend, art));
    EXPECT_FALSE(platform::kernel::decode_pixel_art(unknown, checker_legend, art));
    EXPECT_FALSE(platform::kernel::decode_pixel_art(empty_row, checker_legend, art));
    EXPECT_FALSE(platform::kernel::decode_pixel_art(null_row, checker_legend, art));
    EXPECT_FALSE(platform::kernel::decode_pixel_art({}, checker_legend, art));
    EXPECT_FALSE(platform::kernel::decode_pixel_art(checker_rows, conflicting, art));
    // The same object takes a good picture after the refusals, so a failed decode must not spoil
    // it for later use.
    ASSERT_TRUE(platform::kernel::decode_pixel_art(checker_rows, checker_legend, art));
    EXPECT_EQ(art.width, 2);
    EXPECT_EQ(art.height, 2);
    EXPECT_EQ(art.at(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(art.at(1, 0), RGB(192, 192, 192));
}

TEST(PixelArt, CursorsUseTheStandardSymbolsByDefault) {
    const char* const rows[] = {"X. ~"};
    platform::kernel::PixelArt art;
    // The record is given no legend, so decode_cursor has to supply the meaning of the four
    // symbols itself.
    ASSERT_TRUE(platform::kernel::decode_cursor(CursorResource{"c", 0, 0, rows}, art));
    EXPECT_EQ(art.at(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(art.at(1, 0), RGB(255, 255, 255));
    EXPECT_EQ(art.at(2, 0), PIXEL_TRANSPARENT);
    EXPECT_EQ(art.at(3, 0), PIXEL_INVERTED);
}

// Reads pixel (x, y), y counted from the top, back out of a packed bitmap.
COLORREF dib_pixel(const platform::kernel::PackedDib& dib, int x, int y) {
    const BITMAPINFOHEADER* h = dib.header();
    int depth = h->biBitCount;
    // Rows are padded to whole groups of 32 bits. Nine pixels at 4 bits take 36 bits, and (36 +
    // 31) / 32 = 2 groups make 8 bytes; at 1 bit they take 4 bytes, at 8 bits 12.
    size_t stride = ((static_cast<size_t>(h->biWidth) * static_cast<size_t>(depth) + 31) / 32) * 4;
    // Rows are stored bottom up: with a height of 3, the top row y = 0 is found two strides into
    // the bits.
    const BYTE* row = dib.bits() + stride * static_cast<size_t>(h->biHeight - 1 - y);
    // At 24 bits the pixel holds its colour directly, in the order blue, green, red, with no
    // colour table.
    if (depth == 24) return RGB(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
    size_t bit = static_cast<size_t>(x) * static_cast<size_t>(depth);
    // The leftmost pixel sits in the highest bits of a byte. At depth 4, x = 1 starts at bit 4 and
    // is shifted by 0, giving the low half; at depth 1, x = 8 is the top bit of the second byte,
    // shifted by 7.
    unsigned index = (row[bit / 8] >> (8 - depth - static_cast<int>(bit % 8))) & ((1u << depth) - 1);
    // The index must lie within the declared colour count, so a header that leaves biClrUsed at 0
    // fails here.
    EXPECT_LT(index, h->biClrUsed);
    const RGBQUAD& q = dib.info()->bmiColors[index];
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

TEST(PixelArt, BitmapsKeepEveryPixelAtEachDepth) {
    // Nine columns so that rows need padding at every depth; colours at both ends.
    const char* const rows[] = {"ABCDEFGHA", "HGFEDCBAH", "AAAAAAAAB"};
    const PixelLegendEntry legend[] = {
        {'A', RGB(0, 0, 0)},     {'B', RGB(255, 255, 255)}, {'C', RGB(128, 0, 0)}, {'D', RGB(0, 128, 0)},
        {'E', RGB(0, 0, 128)},   {'F', RGB(192, 192, 192)}, {'G', RGB(12, 34, 56)}, {'H', RGB(255, 255, 0)},
    };
    struct Case {
        // 0 leaves the depth to the builder, which takes 4 bits for eight colours and 1 bit for
        // two. An explicit 8 is kept even though 4 would do.
        BYTE requested;
        int legend_size;
        int expected_depth;
    } cases[] = {{0, 8, 4}, {4, 8, 4}, {8, 8, 8}, {0, 2, 1}, {1, 2, 1}};
    const char* const two_colour_rows[] = {"ABBBBBBBA", "BAAAAAAAB", "AAAAAAAAB"};
    for (const Case& c : cases) {
        // A legend size of 2 keeps just A and B, so those cases need the rows drawn with these two
        // letters; the other rows would hold unknown symbols.
        BitmapResource bitmap{"b", c.legend_size == 2 ? ResourceList<const char*>(two_colour_rows) : ResourceList<const char*>(rows),
                              ResourceList<PixelLegendEntry>(legend, static_cast<size_t>(c.legend_size)), c.requested};
        platform::kernel::PackedDib dib;
        ASSERT_TRUE(dib.build(bitmap)) << int(c.requested);
        EXPECT_EQ(dib.bits_per_pixel(), c.expected_depth);
        EXPECT_EQ(dib.header()->biWidth, 9);
        EXPECT_EQ(dib.header()->biHeight, 3);
        platform::kernel::PixelArt art;
        // The decoded picture serves as the reference: each pixel read back through the colour
        // table must equal it.
        ASSERT_TRUE(platform::kernel::decode_pixel_art(bitmap.rows, bitmap.legend, art));
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 9; ++x) EXPECT_EQ(dib_pixel(dib, x, y), art.at(x, y)) << x << "," << y;
        }
    }
    // Too many colours for the requested depth, or colours a bitmap cannot hold.
    platform::kernel::PackedDib dib;
    // Eight legend colours cannot be numbered with 1 bit, and the build fails rather than choosing
    // a greater depth.
    EXPECT_FALSE(dib.build(BitmapResource{"b", rows, legend, 1}));
    const PixelLegendEntry see_through[] = {{'A', PIXEL_TRANSPARENT}};
    const char* const one[] = {"A"};
    EXPECT_FALSE(dib.build(BitmapResource{"b", one, see_through}));
}

}  // namespace
