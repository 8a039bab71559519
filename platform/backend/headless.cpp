// The headless backend (see headless.h).
#include "backend/headless.h"

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "backend/end_signals.h"
#include "gdi/surface.h"

namespace platform::backend {

namespace {
// Runs a backend without a window, in one of two modes fixed at construction. Free-running, time
// comes from the steady clock and wait() sleeps on the end-signal pipe. Driven, the program's
// thread parks in wait() on a condition variable until another thread injects an event, moves the
// virtual clock past the deadline or stops it. The event queue, parking state and recorded host
// state share one mutex, so another thread can read what the program last presented or set.
uint64_t real_ms()
{
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
}  // namespace

HeadlessBackend::HeadlessBackend(bool driven) : driven_(driven), start_real_ms_(real_ms()) {}

uint32_t HeadlessBackend::ticks()
{
    // Needs no lock, since the start time is set only in the constructor. The 32-bit count wraps
    // after about 49.7 days.
    if (!driven_) return static_cast<uint32_t>(real_ms() - start_real_ms_);
    std::lock_guard<std::mutex> lock(mutex_);
    return now_;
}

std::vector<InputEvent> HeadlessBackend::wait(int timeout_ms)
{
    std::unique_lock<std::mutex> lock(mutex_);
    std::vector<InputEvent> out;
    if (!driven_) {
        // Free-running the only outside input is an end signal: its pipe is waited on.
        if (events_.empty() && timeout_ms != 0 && !stopped_) {
            // Other threads can use the backend while this one sleeps in poll.
            lock.unlock();
            pollfd signal{end_signal_fd(), POLLIN, 0};
            // A negative timeout sleeps at most 100 ms here, so the returned list may be empty
            // even though no limit was asked for.
            poll(&signal, 1, timeout_ms < 0 ? 100 : timeout_ms);
            lock.lock();
        }
        if (take_end_signal()) {
            InputEvent end;
            end.kind = InputEvent::Kind::host_end;
            events_.push_back(std::move(end));
        }
    } else if (events_.empty() && timeout_ms != 0 && !stopped_) {
        // Set under the same lock as the empty-queue test, so the driver cannot see the program
        // parked while an event it has yet to take is already queued.
        parked_ = true;
        has_deadline_ = timeout_ms > 0;
        deadline_ = now_ + static_cast<uint32_t>(timeout_ms > 0 ? timeout_ms : 0);
        // Wakes a driver blocked in wait_until_idle(), whose condition has just changed.
        cv_.notify_all();
        // The signed difference keeps the deadline right when the 32-bit clock wraps: parked at
        // 0xFFFFFFF0 for 32 ms, the deadline is 0x10 and the difference starts at -32, reaching 0
        // exactly on time.
        cv_.wait(lock, [&] {
            return !events_.empty() || stopped_ || (has_deadline_ && static_cast<int32_t>(now_ - deadline_) >= 0);
        });
        parked_ = false;
        has_deadline_ = false;
    }
    while (!events_.empty()) {
        out.push_back(std::move(events_.front()));
        events_.pop_front();
    }
    cv_.notify_all();
    return out;
}

void HeadlessBackend::present()
{
    if (!driven_) return;
    const gdi::Surface& s = gdi::screen();
    // The picture is converted before the lock is taken, so the driver waits only for the swap
    // below.
    std::vector<uint32_t> copy(static_cast<size_t>(s.width) * static_cast<size_t>(s.height));
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) copy[static_cast<size_t>(y) * s.width + x] = s.rgb_at(x, y);
    // Pixels and size change together, which keeps the bounds test in shown_pixel() true to the
    // buffer it indexes.
    std::lock_guard<std::mutex> lock(mutex_);
    shown_ = std::move(copy);
    shown_width_ = s.width;
    shown_height_ = s.height;
}

uint32_t HeadlessBackend::shown_pixel(int x, int y)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (x < 0 || y < 0 || x >= shown_width_ || y >= shown_height_) return 0;
    return shown_[static_cast<size_t>(y) * shown_width_ + x];
}

void HeadlessBackend::set_cursor(const CursorImage* cursor)
{
    std::lock_guard<std::mutex> lock(mutex_);
    has_cursor_ = cursor != nullptr;
    // A null cursor leaves the previous image in place, so has_cursor() must be asked before
    // cursor() is believed.
    if (cursor) cursor_ = *cursor;
}

void HeadlessBackend::act_on_host(HostAction action)
{
    std::lock_guard<std::mutex> lock(mutex_);
    host_actions_.push_back(action);
}

std::vector<HostAction> HeadlessBackend::host_actions()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Hands out a copy and keeps the list, so a later call returns the earlier actions again.
    return host_actions_;
}

void HeadlessBackend::set_icon(const IconImage& icon)
{
    std::lock_guard<std::mutex> lock(mutex_);
    icon_ = icon;
}

IconImage HeadlessBackend::icon()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return icon_;
}

void HeadlessBackend::set_title(const std::string& title)
{
    std::lock_guard<std::mutex> lock(mutex_);
    title_ = title;
}

void HeadlessBackend::resize_host(int width, int height)
{
    // The screen is the host here: the platform re-makes it and lays windows out again.
    InputEvent e;
    e.kind = InputEvent::Kind::host_resized;
    e.x = width;
    e.y = height;
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(e));
}

void HeadlessBackend::inject(InputEvent event)
{
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(event));
    cv_.notify_all();
}

bool HeadlessBackend::idle()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // After inject() or advance_clock() the program's thread still counts as parked until it
    // really wakes. The queue and deadline tests keep it from looking idle in that gap.
    return parked_ && events_.empty() && !(has_deadline_ && static_cast<int32_t>(now_ - deadline_) >= 0);
}

bool HeadlessBackend::wait_until_idle(int real_timeout_ms)
{
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, std::chrono::milliseconds(real_timeout_ms), [&] {
        return stopped_ ||
               (parked_ && events_.empty() && !(has_deadline_ && static_cast<int32_t>(now_ - deadline_) >= 0));
    });
}

void HeadlessBackend::advance_clock(uint32_t ms)
{
    std::lock_guard<std::mutex> lock(mutex_);
    now_ += ms;
    cv_.notify_all();
}

uint32_t HeadlessBackend::parked_deadline()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return parked_ && has_deadline_ ? deadline_ : UINT32_MAX;
}

void HeadlessBackend::stop()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Nothing clears this again: later driven waits return at once with whatever is queued.
    stopped_ = true;
    cv_.notify_all();
}

bool HeadlessBackend::stopped()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return stopped_;
}

std::string HeadlessBackend::title()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return title_;
}

bool HeadlessBackend::has_cursor()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return has_cursor_;
}

CursorImage HeadlessBackend::cursor()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return cursor_;
}

std::unique_ptr<Backend> make_headless()
{
    watch_end_signals();
    return std::make_unique<HeadlessBackend>(false);
}

}  // namespace platform::backend
