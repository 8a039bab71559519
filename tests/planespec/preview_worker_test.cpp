// The preview's background worker: its picture is the one the computation
// makes on the calling thread, only the newest request counts, new data are
// taken for the requests that follow, and it can go while it computes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include "preview_worker.h"

namespace {

std::shared_ptr<const frequency::fftdata2D> spectrum(int n, unsigned seed)
{
    auto data = std::make_unique<frequency::fftdata2D>();
    EXPECT_EQ(data->allocate(static_cast<int16_t>(n), static_cast<int16_t>(n)), 1);
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> value(0.0f, 255.0f);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) data->rows[y][x] = {value(gen), 0.0f};
    data->imagewidth = data->imageheight = static_cast<int16_t>(n - 3);
    data->transform();
    data->findmax();
    return std::shared_ptr<const frequency::fftdata2D>(std::move(data));
}

planespec::preview_filter circle(int16_t radius)
{
    planespec::preview_filter f;
    f.shape = planespec::preview_filter::kind::circle;
    f.x1 = f.y1 = 31;
    f.x2 = radius;
    return f;
}

bool same(const imaging::picture8& a, const imaging::picture8& b)
{
    if (a.width != b.width || a.height != b.height) return false;
    for (int y = 0; y < a.height; ++y)
        if (std::memcmp(a.rows[y], b.rows[y], static_cast<std::size_t>(a.width)) != 0) return false;
    return true;
}

// Waits for the worker to finish and returns its last picture.
std::unique_ptr<imaging::picture8> last_picture(planespec::preview_worker& worker)
{
    std::unique_ptr<imaging::picture8> last;
    for (int i = 0; i < 20000 && (worker.busy() || !last); ++i) {
        if (auto p = worker.take_picture()) last = std::move(p);
        else std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return last;
}

TEST(PreviewWorker, NewestRequestWinsOnTheDataLastHandedOver)
{
    auto first = spectrum(64, 1), second = spectrum(64, 2);
    planespec::preview_worker worker(first);
    for (int16_t r = 1; r <= 20; ++r) worker.request(circle(r));
    auto shown = last_picture(worker);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(same(*shown, *planespec::preview_picture(*first, circle(20))));
    EXPECT_EQ(shown->width, 61);

    worker.set_spectrum(second);
    worker.request(planespec::preview_filter{});
    shown = last_picture(worker);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(same(*shown, *planespec::preview_picture(*second, planespec::preview_filter{})));
    EXPECT_FALSE(worker.busy());
}

TEST(PreviewWorker, GoesWhileItComputes)
{
    auto data = spectrum(512, 3);
    for (int i = 0; i < 3; ++i) {
        planespec::preview_worker worker(data);
        worker.request(circle(40));
        worker.request(circle(50));
    }  // joined at once or after the running picture; nothing is left behind
}

}  // namespace
