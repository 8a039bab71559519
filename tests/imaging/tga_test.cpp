// Reading 24-bit TGA files: byte order, row order, skipped fields and refusals.
#include <gtest/gtest.h>

#include "image_bytes.h"
#include "refused_reads.h"
#include "imaging/picture.h"
#include "lumira/blocks.h"
#include "recording_reporter.h"

namespace {

using imaging_test::bytes;
using imaging_test::colour;
using imaging_test::load_tga;
using imaging_test::rgb_at;
using imaging_test::tga_fields;

// Builds small TGA files in memory from a set of header fields, loads them into a picture24 and
// checks pixels, messages and allocations. The successful reads cover colour order, row order and
// the bytes skipped before the pixels. The refusals go as a list to the shared check that nothing
// was allocated or shown. The last test reads from disk, where one picture is used for a missing
// file, a good read and a refused second read in turn.
TEST(Loadtga, PixelsBecomeRedFirstAndTheFirstStoredRowIsTheBottom)
{
    tga_fields f;
    f.pixels = {10, 20, 30, 1, 2, 3,      // bottom row
                4, 5, 6, 7, 8, 9};         // top row
    imaging::picture24 p;
    lumira::test_support::recording_reporter recorder;
    ASSERT_EQ(load_tga(p, imaging_test::make_tga(f)), 1);
    EXPECT_EQ(p.bits, 24);
    EXPECT_EQ(p.width, 2);
    EXPECT_EQ(p.height, 2);
    // Row 0 is the top, so the first stored pixel 10, 20, 30 lands in row 1 with its bytes
    // reversed to 30, 20, 10.
    EXPECT_EQ(rgb_at(p, 0, 1), (colour{30, 20, 10}));
    EXPECT_EQ(rgb_at(p, 1, 0), (colour{9, 8, 7}));
    EXPECT_EQ(recorder.statuses, (std::vector<std::string>{"[Arial,12,100] Loading TGA image ...", ""}));
    EXPECT_EQ(recorder.progresses, (std::vector<int>{50, 100}));
}

TEST(Loadtga, RowOrderFollowsTheOriginFlag)
{
    struct order_case {
        uint8_t descriptor;
        // Bit 0x20 puts the first stored row at the top, row 0; without it that row is the bottom
        // one, row 2. The low bits, here 0x08, must not matter.
        int first_stored_row;
    } const cases[] = {{0x00, 2}, {0x08, 2}, {0x20, 0}, {0x28, 0}};
    for (const order_case& c : cases) {
        SCOPED_TRACE(int(c.descriptor));
        tga_fields f;
        f.width = 1;
        f.height = 3;
        f.descriptor = c.descriptor;
        // Each pixel has only its last stored byte set, which is red, so 11, 22 and 33 identify
        // the rows. The middle row is 22 in either order.
        f.pixels = {0, 0, 11, 0, 0, 22, 0, 0, 33};
        imaging::picture24 p;
        ASSERT_EQ(load_tga(p, imaging_test::make_tga(f)), 1);
        EXPECT_EQ(rgb_at(p, 0, static_cast<int16_t>(c.first_stored_row)), (colour{11, 0, 0}));
        EXPECT_EQ(rgb_at(p, 0, 1), (colour{22, 0, 0}));
    }
}

TEST(Loadtga, SkipsTheIdentificationFieldAndAColourMap)
{
    tga_fields f;
    f.width = 1;
    f.height = 1;
    f.id = {'s', 'a', 'm', 'p', 'l', 'e'};
    f.colour_map_type = 1;
    f.map_length = 3;
    // The entry size rounds up: 3 entries of 2 bytes make 6, so the pixels start at 18 + 6 + 6 =
    // 30. Rounding 15 bits down to one byte would start three bytes early.
    f.map_entry_bits = 15;  // two bytes an entry
    f.pixels = {1, 2, 3};
    imaging::picture24 p;
    ASSERT_EQ(load_tga(p, imaging_test::make_tga(f)), 1);
    EXPECT_EQ(rgb_at(p, 0, 0), (colour{3, 2, 1}));
}

TEST(Loadtga, RefusesWhatItCannotReadSafelyBeforeAllocatingAnything)
{
    std::vector<imaging_test::refused_file> cases;
    // Each case starts from a readable 2 by 2 file, whose pixels take 2 * 2 * 3 = 12 bytes, and
    // changes it just before it is built.
    const auto add = [&](const char* what, auto change) {
        tga_fields f;
        f.pixels.assign(12, 0);
        change(f);
        cases.push_back({what, imaging_test::make_tga(f)});
    };
    add("run-length compressed", [](tga_fields& f) { f.image_type = 10; });
    add("colour-mapped", [](tga_fields& f) { f.image_type = 1; });
    add("grey", [](tga_fields& f) { f.image_type = 3; });
    // Four bytes a pixel need 16 bytes, so the file is long enough and the depth alone is the
    // reason to refuse it.
    add("32 bits", [](tga_fields& f) { f.depth = 32; f.pixels.assign(16, 0); });
    add("16 bits", [](tga_fields& f) { f.depth = 16; });
    add("width 0", [](tga_fields& f) { f.width = 0; });
    add("height 0", [](tga_fields& f) { f.height = 0; });
    // 21846 * 3 = 65538 bytes a row no longer fits 16 bits and would wrap to 2; 21845 * 3 = 65535
    // still fits.
    add("width 21846", [](tga_fields& f) { f.width = 21846; });
    add("height 16384", [](tga_fields& f) { f.height = 16384; });
    add("one pixel byte short", [](tga_fields& f) { f.pixels.pop_back(); });
    add("largest image in a tiny file", [](tga_fields& f) { f.width = 21845; f.height = 16383; });
    tga_fields mapped;
    mapped.colour_map_type = 1;
    mapped.map_length = 1;
    mapped.map_entry_bits = 24;
    mapped.pixels.assign(12, 0);
    bytes map_missing = imaging_test::make_tga(mapped);
    // Cuts out the single 3-byte map entry after the 18-byte header, so the file is three bytes
    // shorter than its header promises.
    map_missing.erase(map_missing.begin() + 18, map_missing.begin() + 21);
    cases.push_back({"colour map announced but missing", map_missing});
    bytes header_only = imaging_test::make_tga(tga_fields{});
    header_only.resize(17);
    cases.push_back({"file cut inside the header", header_only});
    imaging_test::expect_refused<imaging::picture24>(load_tga, cases, [](const imaging::picture24& p) {
        EXPECT_EQ(p.width, 0);
        EXPECT_EQ(p.height, 0);
        EXPECT_EQ(p.bits, 0);
    });
}

TEST(Loadtga, ReadsFilesByPathAndRefusesPicturesThatHavePixels)
{
    imaging_test::temp_folder folder;
    tga_fields f;
    f.pixels = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    const std::string path = folder.write("ok.tga", imaging_test::make_tga(f));

    imaging::picture24 p;
    {
        lumira::test_support::recording_reporter recorder;
        EXPECT_EQ(p.loadtga(folder.path("absent.tga").c_str()), 0);
        // A file that cannot be opened leaves just the empty status, without the loading text.
        EXPECT_EQ(recorder.statuses, std::vector<std::string>{""});
    }
    ASSERT_EQ(p.loadtga(path.c_str()), 1);
    // The pixel here is 3, 3, 3, so the 0 is what a 24-bit picture answers for an index, not a
    // stored value.
    EXPECT_EQ(p.getindex(0, 0), 0);
    // A second read would lose the rows it holds: refused, the picture unchanged.
    const long held = lumira::alloc_hooks::live_blocks();
    EXPECT_EQ(p.loadtga(path.c_str()), 0);
    EXPECT_EQ(p.width, 2);
    EXPECT_EQ(p.height, 2);
    p.release();
    // The count was taken before the refused read, so a block leaked by that read would show up
    // here as well.
    EXPECT_EQ(lumira::alloc_hooks::live_blocks(), held - 3);
}

}  // namespace
