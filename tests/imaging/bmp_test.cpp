// Reading and writing BMP files: layouts written and read, and every refusal.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "file_size_limit.h"
#include "image_bytes.h"
#include "refused_reads.h"
#include "imaging/picture.h"
#include "lumira/blocks.h"
#include "recording_reporter.h"

namespace {

using imaging_test::bmp_fields;
using imaging_test::bytes;
using imaging_test::colour;
using imaging_test::load_bmp;
using imaging_test::rgb_at;

// A 5 x 3 grey picture whose pixel (x, y) is 10 * y + x.
void fill_gray_5x3(imaging::picture8& p)
{
    // ASSERT_EQ returns from this helper alone, not from the test that called it.
    ASSERT_EQ(p.create(5, 3, 8, 256), 1);
    // The rows may be longer than five pixels and setindex touches just the pixels, so clearing
    // here gives the padding byte the known value that the layout test looks for in the file.
    p.clear();
    imaging::setgraypalette(p);
    for (int16_t y = 0; y < 3; ++y)
        for (int16_t x = 0; x < 5; ++x) p.setindex(x, y, static_cast<int16_t>(10 * y + x));
}

// The sizes add up from 14 + 40 header bytes and 256 table entries of 4 bytes, which puts the
// pixels at 1078. Each row of 5 pixels is padded to 8 bytes, so the file ends at 1078 + 3 * 8 =
// 1102.
TEST(Savebmp, WritesTheFixedLayoutWithPaddedBottomUpRows)
{
    imaging_test::temp_folder folder;
    imaging::picture8 p;
    fill_gray_5x3(p);
    const std::string path = folder.path("small.bmp");
    // The recorder exists before the save starts, so it catches the opening status as well as the
    // empty one that clears the line at the end.
    lumira::test_support::recording_reporter recorder;
    ASSERT_EQ(p.savebmp(path.c_str()), 1);
    EXPECT_EQ(recorder.statuses, (std::vector<std::string>{"[Arial,12,100] Saving BMP image ...", ""}));
    // One report per row, as a truncated percentage: 100 / 3 gives 33, 200 / 3 gives 66.
    EXPECT_EQ(recorder.progresses, (std::vector<int>{33, 66, 100}));

    const bytes file = imaging_test::read_file(path);
    // This must be an ASSERT, because the checks below index the file without a bounds check.
    ASSERT_EQ(file.size(), 1102u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    struct field {
        std::size_t offset;
        std::uint32_t value;
    } const fields[] = {{2, 1102}, {10, 1078}, {14, 40}, {18, 5},    {22, 3},    {30, 0},
                        {34, 24},  {38, 3780}, {42, 3780}, {46, 256}, {50, 256}};
    // The offset is printed on failure, since otherwise the loop would not tell which field was
    // wrong.
    for (const field& f : fields) EXPECT_EQ(imaging_test::le32_at(file, f.offset), f.value) << f.offset;
    // Planes and bits are 16-bit neighbours, so le32_at would mix the two; each is put together
    // from its low and high byte instead.
    EXPECT_EQ(file[26] | file[27] << 8, 1);  // planes
    EXPECT_EQ(file[28] | file[29] << 8, 8);  // bits
    // Colour table entry 200 is blue, green, red, 0.
    EXPECT_EQ(imaging_test::le32_at(file, 54 + 4 * 200), 0x00C8C8C8u);
    for (int stored = 0; stored < 3; ++stored) {
        const int y = 2 - stored;  // bottom row first
        // For example, the second stored row starts at 1078 + 8 = 1086 and holds picture row 1,
        // with the values 10 to 14.
        const std::size_t row = 1078 + 8 * static_cast<std::size_t>(stored);
        for (int x = 0; x < 5; ++x) EXPECT_EQ(file[row + x], 10 * y + x);
        EXPECT_EQ(file[row + 5], 0);  // the picture's own padding byte, cleared
        EXPECT_EQ(file[row + 6], 0);
        EXPECT_EQ(file[row + 7], 0);
    }
}

TEST(Savebmp, ReadsBackWithTheStoredRowLengthAndTheSamePixels)
{
    imaging_test::temp_folder folder;
    imaging::picture8 p;
    fill_gray_5x3(p);
    const std::string path = folder.path("round.bmp");
    ASSERT_EQ(p.savebmp(path.c_str()), 1);

    imaging::picture8 back;
    // Created after the save above, so that the lists hold the reports of the load alone.
    lumira::test_support::recording_reporter recorder;
    ASSERT_EQ(back.loadbmp(path.c_str()), 1);
    EXPECT_EQ(recorder.statuses, (std::vector<std::string>{"[Arial,12,100] Loading BMP image ...", ""}));
    EXPECT_EQ(recorder.progresses, (std::vector<int>{33, 66, 100}));
    EXPECT_EQ(recorder.busy_calls, 1);
    EXPECT_EQ(back.bits, 8);
    EXPECT_EQ(back.ncolors, 256);
    // Five one-byte pixels are rounded up to the next multiple of four, and the picture keeps that
    // stored length as its own.
    EXPECT_EQ(back.rowbytes, 8);
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    for (int16_t y = 0; y < 3; ++y)
        for (int16_t x = 0; x < 5; ++x) EXPECT_EQ(back.getindex(x, y), p.getindex(x, y));
    EXPECT_EQ(std::memcmp(back.palette, p.palette, 3 * 256), 0);

    // Saving what was read gives the same file again.
    const std::string again = folder.path("again.bmp");
    // This save reports too, so it has to come after the checks on the recorder. Equal files also
    // show that the row length taken over from the file does not change what is written.
    ASSERT_EQ(back.savebmp(again.c_str()), 1);
    EXPECT_EQ(imaging_test::read_file(again), imaging_test::read_file(path));
}

TEST(Savebmp, RefusesWhatItCannotWriteAndReportsFailedWrites)
{
    imaging_test::temp_folder folder;
    imaging::picture8 none;
    EXPECT_EQ(none.savebmp(folder.path("none.bmp").c_str()), 0);
    // The refusal has to come before the file is created, or an empty file would stay behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path("none.bmp")));

    imaging::picture8 four;
    // Creating a 4-bit picture works, so the 0 below comes from the save and not from a picture
    // without pixels.
    ASSERT_EQ(four.create(4, 4, 4, 0), 1);
    EXPECT_EQ(four.savebmp(folder.path("four.bmp").c_str()), 0);

    imaging::picture8 p;
    fill_gray_5x3(p);
    EXPECT_EQ(p.savebmp(folder.path("missing/folder.bmp").c_str()), 0);
    // This device accepts being opened but fails writes for lack of space. Systems without it skip
    // the check.
    if (std::filesystem::exists("/dev/full")) {
        // Small writes are buffered: the failure only shows when the file is closed.
        lumira::test_support::recording_reporter recorder;
        EXPECT_EQ(p.savebmp("/dev/full"), 0);
        // Calling back() on an empty list would be undefined, so the test stops here if nothing
        // was reported. The last status must be the empty one even when the save fails.
        ASSERT_FALSE(recorder.statuses.empty());
        EXPECT_EQ(recorder.statuses.back(), "");
    }
}

TEST(Savebmp, AFailedSaveKeepsTheOldFileAndLeavesNoNewOne)
{
    imaging_test::temp_folder folder;
    const bytes old_file = {'o', 'l', 'd'};
    const std::string old_path = folder.write("old.bmp", old_file);
    imaging::picture8 p;
    ASSERT_EQ(p.create(100, 100, 8, 256), 1);  // 11 078 bytes: past the limit below
    p.clear();
    {
        lumira::test_support::file_size_limit limit(4096);
        // Without a working limit both saves would succeed and replace the old file, so the checks
        // below would say nothing about failed writes.
        ASSERT_TRUE(limit.active());
        EXPECT_EQ(p.savebmp(old_path.c_str()), 0);
        EXPECT_EQ(p.savebmp(folder.path("new.bmp").c_str()), 0);
    }
    EXPECT_EQ(imaging_test::read_file(old_path), old_file);
    // The single entry is old.bmp: neither new.bmp nor a temporary file under another name may
    // remain in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(old_path).parent_path()), {}), 1);
}

TEST(Loadbmp, OneBitFilesAreBlackAndWhiteWhateverTheirTable)
{
    bmp_fields f;
    f.width = 10;
    f.height = 2;
    f.bit_count = 1;
    f.table = {0, 0, 255, 0, 0, 255, 0, 0};  // red and green, ignored
    // Rows of 4 bytes; bottom row stored first.
    f.pixels = {0x80, 0x40, 0, 0,  /* bottom: pixels 0 and 9 */
                0x5F, 0xC0, 0, 0}; /* top: 0101 1111 11 */
    imaging::picture8 p;
    ASSERT_EQ(load_bmp(p, imaging_test::make_bmp(f)), 1);
    EXPECT_EQ(p.ncolors, 2);
    EXPECT_EQ(p.rowbytes, 4);
    const uint8_t expected_palette[6] = {0, 0, 0, 255, 255, 255};
    // Index 0 must be black and index 1 white, although the file's table says red and green.
    EXPECT_EQ(std::memcmp(p.palette, expected_palette, 6), 0);
    const int top[10] = {0, 1, 0, 1, 1, 1, 1, 1, 1, 1};
    const int bottom[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    for (int16_t x = 0; x < 10; ++x) {
        EXPECT_EQ(p.getindex(x, 0), top[x]) << x;
        EXPECT_EQ(p.getindex(x, 1), bottom[x]) << x;
    }
}

TEST(Loadbmp, FourBitFilesTakeTheStandardRowAndTheirOwnColours)
{
    bmp_fields f;
    f.width = 5;
    f.height = 1;
    f.bit_count = 4;
    // colours_used stays 0, which stands for the full 16 entries at this depth. Each channel has
    // its own multiple of i, so a mix-up of red and blue shows; the largest value, 45, fits a
    // byte.
    for (int i = 0; i < 16; ++i) f.table.insert(f.table.end(), {uint8_t(i), uint8_t(2 * i), uint8_t(3 * i), 0});
    // The high half of a byte is the left pixel: 0x12 gives 1 and 2, 0x3F gives 3 and 15, 0xA0
    // gives 10 and an unused half. The fourth byte pads the row.
    f.pixels = {0x12, 0x3F, 0xA0, 0};
    imaging::picture8 p;
    ASSERT_EQ(load_bmp(p, imaging_test::make_bmp(f)), 1);
    EXPECT_EQ(p.rowbytes, 4);
    EXPECT_EQ(p.ncolors, 16);
    const int expected[5] = {1, 2, 3, 15, 10};
    for (int16_t x = 0; x < 5; ++x) EXPECT_EQ(p.getindex(x, 0), expected[x]);
    EXPECT_EQ(rgb_at(p, 3, 0), (colour{45, 30, 15}));  // entry 15: blue 15, green 30, red 45
}

TEST(Loadbmp, TheFirstStoredRowIsTheBottomRow)
{
    bmp_fields f;
    f.width = 1;
    f.height = 2;
    f.table.assign(1024, 0);
    // Each one-pixel row takes four bytes, so 7 is the row stored first and must come out at y =
    // 1.
    f.pixels = {7, 0, 0, 0, 9, 0, 0, 0};
    imaging::picture8 p;
    ASSERT_EQ(load_bmp(p, imaging_test::make_bmp(f)), 1);
    EXPECT_EQ(p.getindex(0, 0), 9);
    EXPECT_EQ(p.getindex(0, 1), 7);
}

TEST(Loadbmp, HonoursLongerHeadersShortTablesAndThePixelOffset)
{
    // As current image editors write them: a 124-byte header, two colours, and a
    // gap before the pixels.
    bmp_fields f;
    f.width = 3;
    f.height = 1;
    f.info_size = 124;
    f.colours_used = 2;
    f.table = {10, 20, 30, 0, 40, 50, 60, 0};
    // make_bmp fills the gap with 0xEE, so pixels start at 14 + 124 + 8 + 6 = 152 and a reader
    // that ignored the stored offset would find 238 instead of 1.
    f.gap = 6;
    f.pixels = {1, 0, 200, 0};  // 200 lies beyond the file's table
    imaging::picture8 p;
    ASSERT_EQ(load_bmp(p, imaging_test::make_bmp(f)), 1);
    EXPECT_EQ(p.ncolors, 256);
    // Pixel 0 holds index 1, whose entry is stored as blue 40, green 50, red 60.
    EXPECT_EQ(rgb_at(p, 0, 0), (colour{60, 50, 40}));
    EXPECT_EQ(rgb_at(p, 2, 0), (colour{0, 0, 0}));  // entries the file does not give are black
    EXPECT_EQ(p.getindex(2, 0), 200);

    // biSizeImage may give longer rows than the standard; they are read as stored.
    bmp_fields wide;
    wide.width = 2;
    wide.height = 2;
    wide.table.assign(1024, 0);
    // 16 bytes over 2 rows make 8 per row, where the width alone would give 4. Read with 4, the
    // second row would start in the padding of the first and hold zeros.
    wide.size_image = 16;
    wide.pixels = {1, 2, 0, 0, 0, 0, 0, 0, 3, 4, 0, 0, 0, 0, 0, 0};
    imaging::picture8 w;
    ASSERT_EQ(load_bmp(w, imaging_test::make_bmp(wide)), 1);
    EXPECT_EQ(w.rowbytes, 8);
    EXPECT_EQ(w.getindex(0, 0), 3);
    EXPECT_EQ(w.getindex(1, 1), 2);
}

// A valid 2 x 2 8-bit file and one field changed, each to be refused without a
// single allocation.
TEST(Loadbmp, RefusesWhatItCannotReadSafelyBeforeAllocatingAnything)
{
    // Returns fresh fields each time, so one case's change cannot carry over into the next. The 8
    // pixel bytes are the two rows of 4 that the default 2 x 2 size needs.
    const auto valid = [] {
        bmp_fields f;
        f.table.assign(1024, 0);
        f.pixels.assign(8, 0);
        return f;
    };
    std::vector<imaging_test::refused_file> cases;
    const auto add = [&](const char* what, auto change) {
        bmp_fields f = valid();
        change(f);
        cases.push_back({what, imaging_test::make_bmp(f)});
    };
    add("24 bits", [](bmp_fields& f) { f.bit_count = 24; });
    add("2 bits", [](bmp_fields& f) { f.bit_count = 2; });
    add("run-length compressed", [](bmp_fields& f) { f.compression = 1; });
    add("two planes", [](bmp_fields& f) { f.planes = 2; });
    // A negative height is how a BMP says that its top row is stored first.
    add("top row first", [](bmp_fields& f) { f.height = -2; });
    add("width 0", [](bmp_fields& f) { f.width = 0; });
    add("height 0", [](bmp_fields& f) { f.height = 0; });
    // 32767 is the largest value of the int16_t coordinates used to address pixels, so 32768 is
    // the first size past it.
    add("width 32768", [](bmp_fields& f) { f.width = 32768; });
    add("height 32768", [](bmp_fields& f) { f.height = 32768; });
    // 65538 is 0x10002: cut to 16 bits before the range check it would pass as the valid width 2.
    add("width 65538 (low word 2)", [](bmp_fields& f) { f.width = 65538; });
    add("row above 16-bit length", [](bmp_fields& f) { f.size_image = 2 * 40000; });
    // 70000 cut to 16 bits would become 4464, so the row length has to be checked at full width.
    add("row above 65 535 bytes", [](bmp_fields& f) { f.size_image = 2 * 70000; });
    // The size gives 8 / 2 = 4 bytes per row, one less than the 5 pixels need.
    add("row shorter than its pixels", [](bmp_fields& f) { f.width = 5; f.size_image = 2 * 4; });
    add("table larger than 8 bits allow", [](bmp_fields& f) { f.colours_used = 257; });
    add("table larger than 4 bits allow", [](bmp_fields& f) { f.bit_count = 4; f.colours_used = 17; });
    add("table larger than 1 bit allows", [](bmp_fields& f) { f.bit_count = 1; f.colours_used = 3; });
    add("header shorter than 40 bytes", [](bmp_fields& f) { f.info_size = 12; });
    // Offset 100 falls inside the table, which runs from 54 to 1078.
    add("pixels inside the colour table", [](bmp_fields& f) { f.off_bits = 100; });
    add("pixels beyond the end", [](bmp_fields& f) { f.off_bits = 0x7FFFFFFF; });
    add("one pixel byte short", [](bmp_fields& f) { f.pixels.pop_back(); });
    // The table needs 1024 bytes and the file ends after 100 of them; with the pixels removed,
    // nothing follows that could be mistaken for the rest.
    add("colour table cut off", [](bmp_fields& f) { f.table.resize(100); f.pixels.clear(); f.off_bits = 0; });
    // Both sides are within range, so the refusal rests on comparing the 900 million bytes claimed
    // with the 8 present.
    add("huge image in a tiny file", [](bmp_fields& f) { f.width = 30000; f.height = 30000; });
    // make_bmp writes just 40 header bytes for such a size, so the file is 54 bytes long. In 32
    // bits, 14 + 0xFFFFFFF0 + 1024 would wrap round to 1022 and look harmless.
    add("header longer than the file", [](bmp_fields& f) { f.info_size = 0xFFFFFFF0; f.table.clear(); f.pixels.clear(); });
    bytes header_only = imaging_test::make_bmp(valid());
    // Thirty bytes end just after the bit count, before the compression field.
    header_only.resize(30);
    cases.push_back({"file cut inside the header", header_only});
    cases.push_back({"empty file", {}});
    imaging_test::expect_refused(load_bmp, cases);
}

TEST(Loadbmp, RefusesAPictureThatHasPixelsAndFilesItCannotRead)
{
    imaging_test::temp_folder folder;
    bmp_fields f;
    f.table.assign(1024, 0);
    f.pixels = {1, 2, 0, 0, 3, 4, 0, 0};
    const std::string path = folder.write("ok.bmp", imaging_test::make_bmp(f));

    imaging::picture8 p;
    ASSERT_EQ(p.create(3, 3, 8, 0), 1);
    // Kept to show that a refused load leaves the existing row table in place.
    uint8_t** rows = p.rows;
    EXPECT_EQ(p.loadbmp(path.c_str()), 0);
    EXPECT_EQ(p.rows, rows);
    EXPECT_EQ(p.width, 3);

    bytes cut = imaging_test::make_bmp(f);
    cut.pop_back();
    const std::string short_path = folder.write("short.bmp", cut);

    // The same picture goes through all the failed loads on purpose: loadbmp refuses a picture
    // that has pixels, so the last load succeeds only if the failures left it empty.
    imaging::picture8 q;
    EXPECT_EQ(q.loadbmp(short_path.c_str()), 0);
    EXPECT_EQ(q.loadbmp(folder.path("absent.bmp").c_str()), 0);
    EXPECT_EQ(q.loadbmp(folder.path("").c_str()), 0);  // the folder itself
    ASSERT_EQ(q.loadbmp(path.c_str()), 1);
    EXPECT_EQ(q.getindex(0, 0), 3);
}

}  // namespace
