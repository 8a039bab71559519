// The computation behind the inverse preview, on a thread of its own: a copy of
// a spectrum, a filter shape to try on it, and the picture Ctrl+T would show of
// the result. It never calls the platform (which belongs to the program's
// thread): the program hands it requests and collects finished pictures.
//
// Only the newest request counts: a request that arrives while another waits
// replaces it, so a fast drag computes the latest shape, not every shape.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "frequency/fftdata2D.h"
#include "imaging/picture.h"
#include "frequency/soft_edges.h"

namespace planespec {

// A filter as its dialog's OK would run it; `none` shows the spectrum as it is.
struct preview_filter {
    enum class kind : int16_t { none, rectangle, circle, fan } shape = kind::none;
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // rectangle corners; circle centre (x1, y1), radius x2
    float theta1 = 0.0f, theta2 = 0.0f;      // fan, radians
    float factor = 0.0f;
    int16_t flags = 0;
    frequency::edge_settings edge;
};

// Runs `filter` on `data` (a spectrum) as the filter dialogs do.
void apply_preview_filter(frequency::fftdata2D& data, const preview_filter& filter);

// The picture of `spectrum` filtered and transformed back, as Ctrl+T shows it;
// null when memory runs out. Reports nothing.
std::unique_ptr<imaging::picture8> preview_picture(const frequency::fftdata2D& spectrum, const preview_filter& filter);

class preview_worker {
public:
    explicit preview_worker(std::shared_ptr<const frequency::fftdata2D> spectrum);
    ~preview_worker();
    preview_worker(const preview_worker&) = delete;
    preview_worker& operator=(const preview_worker&) = delete;

    // The spectrum the following requests work on (the window's data changed).
    void set_spectrum(std::shared_ptr<const frequency::fftdata2D> spectrum);
    void request(const preview_filter& filter);
    // The newest finished picture not yet taken, or null.
    std::unique_ptr<imaging::picture8> take_picture();
    // True while a request waits or runs, or a picture waits to be taken.
    bool busy();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<const frequency::fftdata2D> spectrum_;
    preview_filter pending_;
    bool has_pending_ = false;
    bool running_ = false;
    bool stopping_ = false;
    std::unique_ptr<imaging::picture8> finished_;
    std::thread thread_;
};

}  // namespace planespec
