// The whole-array operations on all cores give what they give on one thread: the
// same elements bit for bit, the same picture, the same reports in the same
// order; and every report comes from the calling thread.
#include <cstring>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "frequency/fft_passes.h"
#include "frequency_fixtures.h"
#include "lumira/parallel.h"
#include "recording_reporter.h"

using namespace frequency_test;

namespace {

// A recorder that also notes whether any report came from another thread.
class caller_only_reporter : public lumira::test_support::recording_reporter {
public:
    // The comma runs note() first, so the thread is checked before the base class records the
    // report.
    void status(const char* text) override { note(), recording_reporter::status(text); }
    void progress(int percent) override { note(), recording_reporter::progress(percent); }
    void message(const char* text, const char* caption, lumira::message_icon icon, bool owned) override
    {
        note(), recording_reporter::message(text, caption, icon, owned);
    }
    bool from_other_thread = false;

private:
    void note()
    {
        if (std::this_thread::get_id() != caller) from_other_thread = true;
    }
    // Taken when the object is constructed, so the reporter must be created on the thread that
    // starts the operation.
    std::thread::id caller = std::this_thread::get_id();
};

struct outcome {
    std::unique_ptr<frequency::fftdata2D> data;
    std::unique_ptr<imaging::picture8> picture;
    std::vector<std::string> statuses, messages;
    std::vector<int> progresses;
    float maxmagnitude = 0.0f;
};

// 520 x 200 pixels pad to 1024 x 256: rows of the picture and rows of padding.
constexpr int W = 1024, H = 256;

// Runs one operation under a thread limit and collects everything it produced. The limit is
// global, so the previous one is put back before returning and the next run is not affected. Here
// 1 means a single thread and 0 means all of them.
outcome run(int threads, const std::function<void(outcome&)>& operation)
{
    const int previous = lumira::limit_threads(threads);
    outcome out;
    caller_only_reporter reports;
    operation(out);
    lumira::limit_threads(previous);
    EXPECT_FALSE(reports.from_other_thread);
    out.statuses = reports.statuses;
    out.progresses = reports.progresses;
    for (const auto& m : reports.messages) out.messages.push_back(m.text);
    // Copied out separately so it can be compared by itself; it stays 0 when the operation made no
    // data.
    if (out.data) out.maxmagnitude = out.data->maxmagnitude;
    return out;
}

// The change is captured by copy because the returned function outlives the argument. Each call
// builds new data from seed 77, so both runs start from identical elements even though the
// operations alter them in place.
std::function<void(outcome&)> on_random_spectrum(const std::function<void(frequency::fftdata2D&)>& change)
{
    return [change](outcome& out) {
        out.data = makedata(W, H, frequency::FOURIER_DOMAIN);
        fillrandom(*out.data, 77);
        change(*out.data);
    };
}

bool samepictures(const imaging::picture8* a, const imaging::picture8* b)
{
    // Most operations make no picture, and two missing pictures count as equal, but one missing
    // picture does not.
    if (!a || !b) return a == b;
    if (a->width != b->width || a->height != b->height) return false;
    // Rows are compared one by one over the width only, so any bytes beyond the width do not
    // matter.
    for (int y = 0; y < a->height; ++y)
        if (std::memcmp(a->rows[y], b->rows[y], static_cast<std::size_t>(a->width)) != 0) return false;
    return true;
}

TEST(AllCores, WholeArrayOperationsMatchOneThread)
{
    struct operation {
        const char* name;
        std::function<void(outcome&)> run;
    };
    const operation operations[] = {
        {"fromimage",
         [](outcome& out) {
             // The cast keeps the low 8 bits: the last pixel, x = 519 and y = 199, gives 103800
             // and is stored as 120. The temporary picture lives until fromimage returns.
             out.data = frequency::fromimage(
                 *makepicture(520, 200, [](int x, int y) { return static_cast<uint8_t>(x * y + x); }));
         }},
        {"flip", on_random_spectrum([](frequency::fftdata2D& d) { d.flip(); })},
        {"transform forward",
         on_random_spectrum([](frequency::fftdata2D& d) { d.domain = frequency::SPACE_DOMAIN, d.transform(); })},
        {"transform back", on_random_spectrum([](frequency::fftdata2D& d) { d.transform(); })},
        {"findmax", on_random_spectrum([](frequency::fftdata2D& d) { d.findmax(); })},
        {"toimage of a spectrum",
         [](outcome& out) {
             on_random_spectrum([](frequency::fftdata2D& d) { d.findmax(); })(out);
             out.picture = frequency::toimage(*out.data);
         }},
        {"toimage of an image",
         [](outcome& out) {
             on_random_spectrum([](frequency::fftdata2D& d) {
                 // A declared image of 700 x 99 leaves 324 columns and 157 rows of the array
                 // outside it, and neither side is a power of two.
                 d.domain = frequency::SPACE_DOMAIN, d.imagewidth = 700, d.imageheight = 99;
             })(out);
             out.picture = frequency::toimage(*out.data);
         }},
        {"rectfilter",
         on_random_spectrum(
             [](frequency::fftdata2D& d) { d.rectfilter(10, 3, 900, 60, 0.5f, frequency::FILTER_MIRROR); })},
        {"circlefilter",
         on_random_spectrum([](frequency::fftdata2D& d) {
             d.circlefilter(500, 100, 5, 90, 0.0f, frequency::FILTER_OUTSIDE | frequency::FILTER_MIRROR);
         })},
        {"fanfilter", on_random_spectrum([](frequency::fftdata2D& d) { d.fanfilter(-0.3f, 0.7f, 2.0f, 0); })},
        {"valuefilter", on_random_spectrum([](frequency::fftdata2D& d) { d.valuefilter(37.5); })},
    };
    if (lumira::thread_count() < 2) GTEST_SKIP() << "one thread only: nothing to compare";
    for (const operation& op : operations) {
        const outcome one = run(1, op.run);
        const outcome all = run(0, op.run);
        // Stops the test here if data is missing, since the next check dereferences both pointers.
        ASSERT_TRUE(one.data && all.data) << op.name;
        EXPECT_TRUE(samebits(*one.data, *all.data)) << op.name;
        // Exact equality is fair for a float maximum, because unlike a sum it does not depend on
        // how the elements are divided among threads.
        EXPECT_EQ(one.maxmagnitude, all.maxmagnitude) << op.name;
        EXPECT_TRUE(samepictures(one.picture.get(), all.picture.get())) << op.name;
        // Comparing whole vectors checks the number and the order of the reports as well as their
        // content.
        EXPECT_EQ(one.statuses, all.statuses) << op.name;
        EXPECT_EQ(one.progresses, all.progresses) << op.name;
        EXPECT_EQ(one.messages, all.messages) << op.name;
    }
}

}  // namespace
