// The headless backend: the screen stays in memory. Free-running it uses the real
// clock and has no input; driven (by the test driver) its clock only moves when
// the driver advances it, and input comes from the driver's thread.
//
// Driven, the program's thread parks inside wait() and the driver sees it idle:
// parked, no event waiting, and its timeout not reached. While it is parked the
// driver may read platform state; it changes nothing but through inject().
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include "backend/backend.h"

namespace platform::backend {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(bool driven);

    // Driven, keeps a copy of what the host would show, for the driver to read.
    void present() override;
    std::vector<InputEvent> wait(int timeout_ms) override;
    uint32_t ticks() override;
    void set_cursor(const CursorImage* cursor) override;
    void set_title(const std::string& title) override;
    void resize_host(int width, int height) override;
    bool quitting() override { return stopped(); }
    bool host_frame_is_programs() const override { return undecorated_; }
    void act_on_host(HostAction action) override;
    void set_icon(const IconImage& icon) override;

    // ---- the driver's side (any thread) ----
    void inject(InputEvent event);
    // Waits (real time) until the program is idle; false on timeout.
    bool wait_until_idle(int real_timeout_ms);
    bool idle();
    // Moves the virtual clock forward; a parked program whose timeout passes wakes.
    void advance_clock(uint32_t ms);
    // When the parked program's timeout ends, in virtual ms; UINT32_MAX for none.
    uint32_t parked_deadline();
    // Lets a program parked with no timeout go (it sees an empty event list).
    void stop();
    bool stopped();
    std::string title();
    bool has_cursor();
    CursorImage cursor();
    // The colour (0x00RRGGBB) the host showed at (x, y) at the last present; 0
    // outside it or before the first.
    uint32_t shown_pixel(int x, int y);
    // Tests of the program-drawn host frame: the host behaves as an undecorated
    // window under a window manager, and keeps what was asked of it.
    void pretend_undecorated_host(bool on) { undecorated_ = on; }
    std::vector<HostAction> host_actions();
    IconImage icon();

private:
    bool driven_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<InputEvent> events_;
    bool parked_ = false;
    bool stopped_ = false;
    uint32_t now_ = 0;        // virtual clock (driven)
    uint32_t deadline_ = 0;   // parked until then (driven), when has_deadline_
    bool has_deadline_ = false;
    uint64_t start_real_ms_ = 0;
    std::string title_;
    int shown_width_ = 0, shown_height_ = 0;
    std::vector<uint32_t> shown_;  // rows of 0x00RRGGBB
    bool has_cursor_ = false;
    CursorImage cursor_;
    bool undecorated_ = false;
    std::vector<HostAction> host_actions_;
    IconImage icon_;
};

}  // namespace platform::backend
