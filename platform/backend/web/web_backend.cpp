// The web backend (see web_backend.h).
#include "backend/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "backend/frame_copy.h"
#include "backend/text_input.h"
#include "gdi/surface.h"

namespace {

// The page's side. Events come as rows of seven ints: kind, x, y, button, vk,
// character (a Unicode code point), wheel.
EM_JS(int, lumira_page_take_events, (int* out, int max_events), {
    const queue = Module.lumira.queue;
    const n = Math.min(queue.length, max_events);
    for (let i = 0; i < n; ++i) {
        const e = queue.shift();
        const at = (out >> 2) + i * 7;
        HEAP32[at] = e.kind; HEAP32[at + 1] = e.x | 0; HEAP32[at + 2] = e.y | 0;
        HEAP32[at + 3] = e.button | 0; HEAP32[at + 4] = e.vk | 0;
        HEAP32[at + 5] = e.character | 0; HEAP32[at + 6] = e.wheel | 0;
    }
    return n;
});

// The page's clock in ms: real time, or the test's virtual clock (?clock=virtual).
EM_JS(double, lumira_page_now, (), { return Module.lumira.now(); });

// Gives the browser its turn until an event is queued or the page's clock reaches
// `deadline` (< 0: no limit). The page sees the program parked meanwhile.
EM_JS(void, lumira_page_sleep, (double deadline), {
    Asyncify.handleSleep(function(wakeUp) {
        const page = Module.lumira;
        let timer = null;
        const wake = function() {
            if (timer !== null) clearTimeout(timer);
            page.wake = null;
            page.parked = false;
            wakeUp();
        };
        page.wake = wake;
        page.deadline = deadline < 0 ? Infinity : deadline;
        page.parked = page.deadline > page.now();
        if (!page.parked) timer = setTimeout(wake, 0);
        else if (!page.virtualClock && deadline >= 0) timer = setTimeout(wake, deadline - page.now());
    });
});

EM_JS(void, lumira_page_draw, (const uint32_t* pixels, int width, int height, int x, int y, int w, int h), {
    Module.lumira.draw(pixels, width, height, x, y, w, h);
});

EM_JS(void, lumira_page_set_title, (const char* title), { document.title = UTF8ToString(title); });

EM_JS(void, lumira_page_set_cursor, (int key, const uint8_t* pixels, int width, int height, int hot_x, int hot_y), {
    Module.lumira.setCursor(key, pixels, width, height, hot_x, hot_y);
});

EM_JS(void, lumira_page_resize_host, (int width, int height), { Module.lumira.resizeHost(width, height); });

}  // namespace

namespace platform::backend {

namespace {

// Files the page put in its folder (its open button, a drop on the canvas), to be
// opened by the program as files dropped on a desktop window are.
std::vector<std::string>& files_brought()
{
    static std::vector<std::string> files;
    return files;
}

}  // namespace


namespace {

class WebBackend : public Backend {
public:
    WebBackend() : last_yield_(emscripten_get_now()) {}

    void present() override
    {
        const gdi::Surface& s = gdi::screen();
        if (s.width <= 0 || s.height <= 0) return;
        const size_t count = size_t(s.width) * size_t(s.height);
        frame_.resize(count);
        copy_screen_to_xrgb(s, frame_.data(), size_t(s.width) * sizeof(uint32_t));
        // Only the rectangle that holds every changed pixel goes to the canvas.
        const bool whole = shown_.size() != count || shown_width_ != s.width;
        int top = 0, bottom = s.height, left = 0, right = s.width;
        if (!whole) {
            top = s.height, bottom = 0, left = s.width, right = 0;
            for (int y = 0; y < s.height; ++y) {
                const uint32_t* now = &frame_[size_t(y) * s.width];
                const uint32_t* before = &shown_[size_t(y) * s.width];
                if (std::equal(now, now + s.width, before)) continue;
                int l = 0, r = s.width;
                while (now[l] == before[l]) ++l;
                while (now[r - 1] == before[r - 1]) --r;
                top = std::min(top, y), bottom = y + 1;
                left = std::min(left, l), right = std::max(right, r);
            }
            if (top >= bottom) return;
        }
        lumira_page_draw(frame_.data(), s.width, s.height, left, top, right - left, bottom - top);
        shown_ = frame_;
        shown_width_ = s.width;
    }

    std::vector<InputEvent> wait(int timeout_ms) override
    {
        std::vector<InputEvent> out = take();
        if (!out.empty()) return out;
        const double now = lumira_page_now();
        if (timeout_ms == 0) {
            // A program that only polls still lets the page draw and take input.
            const double real = emscripten_get_now();
            if (real - last_yield_ < 16) return out;
            last_yield_ = real;
            lumira_page_sleep(now);
        } else {
            lumira_page_sleep(timeout_ms < 0 ? -1 : now + timeout_ms);
            last_yield_ = emscripten_get_now();
        }
        return take();
    }

    uint32_t ticks() override { return uint32_t(lumira_page_now()); }

    void set_cursor(const CursorImage* cursor) override
    {
        if (!cursor) {
            lumira_page_set_cursor(0, nullptr, 0, 0, 0, 0);
            return;
        }
        lumira_page_set_cursor(int(reinterpret_cast<uintptr_t>(cursor)), cursor->pixels.data(), cursor->width,
                               cursor->height, cursor->hot_x, cursor->hot_y);
    }

    void set_title(const std::string& title) override { lumira_page_set_title(title.c_str()); }

    void resize_host(int width, int height) override
    {
        lumira_page_resize_host(width, height);
        InputEvent e;
        e.kind = InputEvent::Kind::host_resized;
        e.x = width;
        e.y = height;
        pending_.push_back(e);
    }

private:
    std::vector<InputEvent> take()
    {
        std::vector<InputEvent> out = std::move(pending_);
        pending_.clear();
        for (std::string& path : files_brought()) {
            InputEvent e;
            e.kind = InputEvent::Kind::file_dropped;
            e.path = std::move(path);
            out.push_back(std::move(e));
        }
        files_brought().clear();
        int rows[64 * 7];
        const int n = lumira_page_take_events(rows, 64);
        for (int i = 0; i < n; ++i) {
            const int* r = &rows[i * 7];
            InputEvent e;
            e.kind = InputEvent::Kind(r[0]);
            e.x = r[1], e.y = r[2];  // the page gives screen pixels
            e.button = r[3], e.vk = r[4], e.wheel = r[6];
            if (e.kind == InputEvent::Kind::character) {
                // One code point in, its Windows-1252 byte out, or nothing at all.
                std::string utf8;
                const uint32_t c = uint32_t(r[5]);
                if (c < 0x80) {
                    utf8 += char(c);
                } else if (c < 0x800) {
                    utf8 += char(0xC0 | (c >> 6)), utf8 += char(0x80 | (c & 0x3F));
                } else if (c < 0x10000) {
                    utf8 += char(0xE0 | (c >> 12)), utf8 += char(0x80 | ((c >> 6) & 0x3F)), utf8 += char(0x80 | (c & 0x3F));
                }
                const std::string typed = windows1252_from_utf8(utf8);
                if (typed.size() != 1) continue;
                e.character = uint8_t(typed[0]);
            }
            out.push_back(e);
        }
        return out;
    }

    double last_yield_;
    std::vector<uint32_t> frame_, shown_;
    int shown_width_ = 0;
    std::vector<InputEvent> pending_;
};

}  // namespace

std::unique_ptr<Backend> make_web() { return std::make_unique<WebBackend>(); }

}  // namespace platform::backend

// Called by the page (no wait may happen here: the program may be asleep in its own).
extern "C" EMSCRIPTEN_KEEPALIVE void lumira_web_file_brought(const char* path)
{
    if (path && *path) platform::backend::files_brought().emplace_back(path);
}
