// The preview's background computation.
#include "preview_worker.h"

#include "lumira/report.h"

namespace planespec {

// Filters a copy of a spectrum, transforms it and turns it into a picture, outside the browser
// build on a second thread that sleeps until a request arrives. One mutex covers the pending
// request, the spectrum pointer, the finished picture and the flags, and the thread releases it
// for the long computation. A request passes from the pending slot through the loop to the
// finished slot, where the program's thread takes the picture.
void apply_preview_filter(frequency::fftdata2D& data, const preview_filter& f)
{
    switch (f.shape) {
    case preview_filter::kind::rectangle:
        frequency::rectfilter_edged(data, f.x1, f.y1, f.x2, f.y2, f.factor, f.flags, f.edge);
        break;
    case preview_filter::kind::circle:
        frequency::circlefilter_edged(data, f.x1, f.y1, 0, f.x2, f.factor, f.flags, f.edge);
        break;
    case preview_filter::kind::fan:
        data.fanfilter(f.theta1, f.theta2, f.factor, f.flags);
        break;
    case preview_filter::kind::none:
        break;
    }
}

std::unique_ptr<imaging::picture8> preview_picture(const frequency::fftdata2D& spectrum, const preview_filter& filter)
{
    lumira::quiet_reports quiet;
    // The filter and the transform work in place, so they get a clone; the shared spectrum stays
    // unfiltered for the next request.
    std::unique_ptr<frequency::fftdata2D> data = spectrum.clone();
    if (!data) return nullptr;
    apply_preview_filter(*data, filter);
    data->transform();
    return frequency::toimage(*data);
}

// The browser build has one thread: a request is computed as it is made, and
// the timer collects the picture as it does a thread's.
#ifdef __EMSCRIPTEN__
preview_worker::preview_worker(std::shared_ptr<const frequency::fftdata2D> spectrum) : spectrum_(std::move(spectrum)) {}

preview_worker::~preview_worker() = default;
#else
preview_worker::preview_worker(std::shared_ptr<const frequency::fftdata2D> spectrum) : spectrum_(std::move(spectrum))
{
    // Started in the body, once all other members are built, because run() uses the mutex and the
    // flags at once.
    thread_ = std::thread([this] { run(); });
}

preview_worker::~preview_worker()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex so that the loop cannot test the flag, miss the change and then
        // sleep through the notify. The join waits out a picture still being computed.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}
#endif

void preview_worker::set_spectrum(std::shared_ptr<const frequency::fftdata2D> spectrum)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A computation under way keeps its own reference to the old data; requests picked up later
    // see the new.
    spectrum_ = std::move(spectrum);
}

void preview_worker::request(const preview_filter& filter)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = filter;
        has_pending_ = true;
    }
#ifdef __EMSCRIPTEN__
    std::unique_ptr<imaging::picture8> picture = spectrum_ ? preview_picture(*spectrum_, filter) : nullptr;
    has_pending_ = false;
    if (picture) finished_ = std::move(picture);
#else
    wake_.notify_one();
#endif
}

std::unique_ptr<imaging::picture8> preview_worker::take_picture()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Moving out leaves the member null, so a picture is handed over once and busy() can turn
    // false.
    return std::move(finished_);
}

bool preview_worker::busy()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return has_pending_ || running_ || finished_;
}

void preview_worker::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || has_pending_; });
        // Stopping wins over a waiting request, which is dropped.
        if (stopping_) return;
        const preview_filter filter = pending_;
        // Cleared in the same locked stretch that sets running_, so busy() cannot read false
        // between pickup and result. A request made during the computation sets it again and is
        // served on the next pass.
        has_pending_ = false;
        running_ = true;
        // Shared: the program may hand over new data while this copy is in use.
        std::shared_ptr<const frequency::fftdata2D> spectrum = spectrum_;
        lock.unlock();
        std::unique_ptr<imaging::picture8> picture = spectrum ? preview_picture(*spectrum, filter) : nullptr;
        lock.lock();
        running_ = false;
        // A picture that could not be made leaves the last one standing.
        if (picture) finished_ = std::move(picture);
    }
}

}  // namespace planespec
