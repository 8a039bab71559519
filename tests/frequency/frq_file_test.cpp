// The FRQ file: layout, round trips through a file and through memory, and the
// refusal of every header and length the reader cannot use.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <gtest/gtest.h>

#include "file_size_limit.h"
#include "frequency_fixtures.h"
#include "recording_reporter.h"

using namespace frequency_test;
using lumira::test_support::recording_reporter;

namespace {

std::string temp_path(const std::string& name)
{
    // The process id keeps test runs that share the temporary folder from using each other's
    // files.
    return (std::filesystem::temp_directory_path() / ("lumira_frq_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

std::vector<uint8_t> read_all(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // The stream buffer iterators deliver raw bytes without skipping white space. A file that
    // cannot be opened yields an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_all(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file image: five 16-bit header fields and `elements` zero elements.
std::vector<uint8_t> frq_bytes(int16_t w, int16_t h, int16_t domain, int16_t iw, int16_t ih, long elements)
{
    std::vector<uint8_t> bytes;
    for (int16_t v : {w, h, domain, iw, ih}) {
        // Low byte first. The detour through uint16_t gives negative fields their two's complement
        // bytes, so -1 becomes FF FF.
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) & 0xFF));
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
    }
    // An element takes 8 bytes, two floats of 4.
    bytes.resize(bytes.size() + 8 * static_cast<std::size_t>(elements > 0 ? elements : 0), 0);
    return bytes;
}

// The maximum is left out because loading does not provide it; callers compare it themselves. The
// elements are compared by their bits, so 0.0 and -0.0 count as different.
void expect_same_data(const frequency::fftdata2D& a, const frequency::fftdata2D& b)
{
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.domain, b.domain);
    EXPECT_EQ(a.imagewidth, b.imagewidth);
    EXPECT_EQ(a.imageheight, b.imageheight);
    EXPECT_TRUE(samebits(a, b));
}

}  // namespace

TEST(FrqFile, WritesTheHeaderThenTheRowsLittleEndian)
{
    auto data = makedata(4, 2);
    data->imagewidth = 3;
    data->imageheight = 2;
    data->rows[0][0] = {1.0f, -2.0f};
    data->rows[1][3] = {0.5f, 0.0f};
    const std::string path = temp_path("layout.frq");
    ASSERT_EQ(data->savefrq(path.c_str()), 1);

    const std::vector<uint8_t> bytes = read_all(path);
    // Ten header bytes and 4 * 2 elements of 8 bytes: 10 + 64 = 74.
    ASSERT_EQ(bytes.size(), 74u);
    const std::vector<uint8_t> header(bytes.begin(), bytes.begin() + 10);
    // The fields in order are width 4, height 2, domain -1, image width 3 and image height 2.
    EXPECT_EQ(header, (std::vector<uint8_t>{0x04, 0x00, 0x02, 0x00, 0xFF, 0xFF, 0x03, 0x00, 0x02, 0x00}));
    // 1.0f then -2.0f, and element (3, 1) as the last element of the file.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 10, bytes.begin() + 18),
              (std::vector<uint8_t>{0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0}));
    // Element (3, 1) has index 1 * 4 + 3 = 7 and starts at byte 10 + 7 * 8 = 66. Its real part
    // 0.5f is 3F000000, stored low byte first.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 66, bytes.begin() + 70),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x3F}));
    std::remove(path.c_str());
}

TEST(FrqFile, RoundTripKeepsFieldsElementsAndMaximum)
{
    // The picture size 5 x 3 differs from the data size 8 x 4, so a mix-up of the two pairs of
    // fields would show.
    auto saved = seeded_data(8, 4, 5, 3, 7);
    const std::string path = temp_path("roundtrip.frq");

    recording_reporter reports;
    ASSERT_EQ(saved->savefrq(path.c_str()), 1);
    EXPECT_EQ(reports.statuses, (std::vector<std::string>{"[Arial,12,100] Saving FFT data ...", ""}));
    EXPECT_EQ(reports.progresses, (std::vector<int>{25, 50, 75, 100}));

    frequency::fftdata2D fromfile;
    ASSERT_EQ(fromfile.loadfrq(path.c_str()), 1);
    // The file has no field for the maximum, so it must be computed again before the comparison
    // below.
    fromfile.findmax();
    expect_same_data(*saved, fromfile);
    EXPECT_EQ(fromfile.maxmagnitude, saved->maxmagnitude);
    EXPECT_EQ(reports.statuses.back(), "");
    EXPECT_EQ(reports.statuses[reports.statuses.size() - 2], "[Arial,12,100] Loading FFT data ...");

    const std::vector<uint8_t> bytes = read_all(path);
    frequency::fftdata2D frommemory;
    ASSERT_EQ(frommemory.loadfrq(bytes.data(), bytes.size()), 1);
    expect_same_data(*saved, frommemory);
    std::remove(path.c_str());
}

TEST(FrqFile, ReadsEitherDomainAndTheLargestSizes)
{
    struct accepted {
        int16_t w, h, domain;
    };
    // Each size limit is paired with the smallest other side, which keeps the data small: 2 x 8192
    // elements are 128 KiB. The image size equals the data size here, so that upper bound is
    // accepted as well.
    for (const accepted& c : {accepted{2, 2, frequency::SPACE_DOMAIN}, accepted{4096, 2, frequency::FOURIER_DOMAIN},
                              accepted{2, 8192, frequency::FOURIER_DOMAIN}}) {
        const auto bytes = frq_bytes(c.w, c.h, c.domain, c.w, c.h, static_cast<long>(c.w) * c.h);
        frequency::fftdata2D data;
        EXPECT_EQ(data.loadfrq(bytes.data(), bytes.size()), 1) << c.w << " x " << c.h;
        EXPECT_EQ(data.domain, c.domain);
        EXPECT_NE(data.rows, nullptr);
    }
}

TEST(FrqFile, RefusesWhatItCannotReadAndLeavesNothingBehind)
{
    struct refused {
        const char* why;
        std::vector<uint8_t> bytes;
    };
    // Supplies as many elements as the header asks for, so that the refusal comes from the header
    // field under test and not from a short length.
    auto tiny = [](int16_t w, int16_t h, int16_t d, int16_t iw, int16_t ih) {
        return frq_bytes(w, h, d, iw, ih, static_cast<long>(w) * h);
    };
    std::vector<uint8_t> short_by_one = tiny(4, 2, -1, 4, 2);
    short_by_one.pop_back();
    // Sizes above the limits are powers of two with all their rows present, so only the limit can
    // refuse them. -32768 has a single bit set as an unsigned 16-bit value and would pass a
    // power-of-two test that ignores the sign.
    const std::vector<refused> cases = {
        {"empty file", {}},
        {"header cut short", std::vector<uint8_t>(9, 0x02)},
        {"header without rows", frq_bytes(2, 2, -1, 2, 2, 0)},
        {"last byte missing", short_by_one},
        {"width not a power of two", tiny(6, 2, -1, 6, 2)},
        {"width 1", tiny(1, 2, -1, 1, 2)},
        {"width 0", frq_bytes(0, 2, -1, 0, 2, 0)},
        {"negative width", frq_bytes(-4, 2, -1, 1, 2, 8)},
        {"height not a power of two", tiny(2, 12, -1, 2, 12)},
        {"width above 4096", frq_bytes(8192, 2, -1, 1, 1, 16384)},
        {"height above 8192", frq_bytes(2, 16384, -1, 1, 1, 32768)},
        {"height -32768", frq_bytes(2, -32768, -1, 1, 1, 0)},
        {"domain 0", tiny(2, 2, 0, 2, 2)},
        {"domain 2", tiny(2, 2, 2, 2, 2)},
        {"image width 0", tiny(4, 2, -1, 0, 2)},
        {"image width above W", tiny(4, 2, -1, 5, 2)},
        {"image height 0", tiny(4, 2, -1, 4, 0)},
        {"image height above H", tiny(4, 2, -1, 4, 3)},
        {"negative image size", tiny(4, 2, -1, -1, -1)},
    };
    const std::string path = temp_path("refused.frq");
    for (const refused& c : cases) {
        const long before = lumira::alloc_hooks::live_blocks();
        // The same bytes go through both readers, from memory and from a file, each into a fresh
        // object.
        frequency::fftdata2D frommemory;
        EXPECT_EQ(frommemory.loadfrq(c.bytes.data(), c.bytes.size()), 0) << c.why;
        write_all(path, c.bytes);
        frequency::fftdata2D fromfile;
        EXPECT_EQ(fromfile.loadfrq(path.c_str()), 0) << c.why;
        for (const frequency::fftdata2D* d : {&frommemory, &fromfile}) {
            EXPECT_EQ(d->rows, nullptr) << c.why;
            EXPECT_EQ(d->width, 0) << c.why;
            EXPECT_EQ(d->domain, frequency::SPACE_DOMAIN) << c.why;
        }
        // Both objects are still alive here, so blocks they had kept would be counted along with
        // leaked ones.
        EXPECT_EQ(lumira::alloc_hooks::live_blocks(), before) << c.why;
    }
    std::remove(path.c_str());
}

TEST(FrqFile, TrailingBytesAfterTheRowsAreIgnored)
{
    // The four elements make the length exactly right, so the extra byte is all that is left over:
    // the reader needs enough bytes, not an exact count.
    auto bytes = frq_bytes(2, 2, -1, 2, 2, 4);
    bytes.push_back(0x55);
    frequency::fftdata2D data;
    EXPECT_EQ(data.loadfrq(bytes.data(), bytes.size()), 1);
}

TEST(FrqFile, LoadIntoDataThatHasRowsChangesNothing)
{
    auto data = makedata(2, 2);
    data->rows[1][1] = {3.0f, 4.0f};
    // Kept to show that the rows were neither freed nor replaced. The bytes below form a valid 4 x
    // 4 file, so only the existing rows can be the reason for the refusal.
    frequency::fftelement* const firstrow = data->rows[0];
    const auto bytes = frq_bytes(4, 4, 1, 4, 4, 16);
    EXPECT_EQ(data->loadfrq(bytes.data(), bytes.size()), 0);
    EXPECT_EQ(data->width, 2);
    EXPECT_EQ(data->domain, frequency::FOURIER_DOMAIN);
    EXPECT_EQ(data->rows[0], firstrow);
    EXPECT_EQ(data->rows[1][1].im, 4.0f);
}

TEST(FrqFile, SaveAndLoadReportFailures)
{
    recording_reporter reports;
    frequency::fftdata2D empty;
    const std::string path = temp_path("never.frq");
    // Data without rows must be refused before the file is created, as the next check shows.
    EXPECT_EQ(empty.savefrq(path.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(empty.loadfrq(path.c_str()), 0);  // no such file
    EXPECT_TRUE(reports.statuses.empty());
    // On Linux a folder can be opened for reading and only the reads fail, so success in opening
    // is not enough to start loading.
    EXPECT_EQ(empty.loadfrq(std::filesystem::temp_directory_path().c_str()), 0);  // a folder
    EXPECT_EQ(empty.rows, nullptr);
    EXPECT_TRUE(reports.statuses.empty()) << "a folder does not open as a file: no loading text";

    auto data = makedata(64, 64);
    EXPECT_EQ(data->savefrq("/nonexistent-folder/x.frq"), 0);
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_EQ(data->savefrq("/dev/full"), 0);  // every write fails: the disk is full
        // A failed save must still clear its status text.
        EXPECT_EQ(reports.statuses.back(), "");
    }
}

TEST(FrqFile, AFailedSaveKeepsTheOldFileAndLeavesNoNewOne)
{
    const std::string folder = temp_path("full");
    std::filesystem::create_directories(folder);
    const std::string old_path = folder + "/old.frq";
    // The temporary stream is closed at the end of this statement, so the three bytes are in the
    // file before the save begins.
    std::ofstream(old_path, std::ios::binary) << "old";
    auto data = makedata(64, 64);  // 32 778 bytes: past the limit below
    {
        // The limit ends with this block, before the results are read back.
        lumira::test_support::file_size_limit limit(4096);
        // Without a working limit both saves would succeed and say nothing about a failed write.
        ASSERT_TRUE(limit.active());
        EXPECT_EQ(data->savefrq(old_path.c_str()), 0);
        EXPECT_EQ(data->savefrq((folder + "/new.frq").c_str()), 0);
    }
    EXPECT_EQ(read_all(old_path), (std::vector<uint8_t>{'o', 'l', 'd'}));
    // Counts the folder's entries: old.frq alone may remain, so neither new.frq nor a partly
    // written helper file is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    std::filesystem::remove_all(folder);
}

TEST(FftData, FindmaxTakesTheLargestMagnitude)
{
    auto data = makedata(4, 4);
    data->findmax();
    EXPECT_EQ(data->maxmagnitude, 0.0f);
    data->rows[2][1] = {3.0f, -4.0f};
    // The earlier maximum of 0 must be replaced: the magnitude of (3, -4) is 5.
    data->findmax();
    EXPECT_EQ(data->maxmagnitude, 5.0f);
}

TEST(FftData, CloneIsEqualAndIndependent)
{
    auto data = seeded_data(4, 8, 3, 7, 3);
    auto copy = data->clone();
    ASSERT_NE(copy, nullptr);
    expect_same_data(*data, *copy);
    // No findmax runs on the copy, so clone itself has to carry the maximum over.
    EXPECT_EQ(copy->maxmagnitude, data->maxmagnitude);
    const float before = data->rows[5][2].re;
    // If the two shared their rows, this write would also change the value read from the source
    // below.
    copy->rows[5][2].re = before + 1.0f;
    EXPECT_EQ(data->rows[5][2].re, before);
}
