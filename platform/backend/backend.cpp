// The process's backend and the screen settings read from the environment.
#include "backend/backend.h"

#include <cstdio>
#include <cstdlib>

namespace platform::backend {

namespace {
// Holds the process's one backend and the host area callback in function-local statics, which
// exist from their first use, and turns environment variables into screen settings. Installing a
// backend destroys the one before it, so pointers from current() end there.
std::unique_ptr<Backend>& slot()
{
    static std::unique_ptr<Backend> b;
    return b;
}

int parse_int(const char* text, int fallback, int low, int high)
{
    if (!text || !*text) return fallback;
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    // The whole text must be a number in range: "2x" gives the fallback, not 2.
    if (*end != '\0' || v < low || v > high) return fallback;
    return static_cast<int>(v);
}

HostAreaQuery& area_query()
{
    static HostAreaQuery q = nullptr;
    return q;
}
}  // namespace

Backend* current() { return slot().get(); }
void set_host_area_query(HostAreaQuery query) { area_query() = query; }
HostArea ask_host_area(int x, int y) { return area_query() ? area_query()(x, y) : HostArea::normal; }
void install(std::unique_ptr<Backend> backend) { slot() = std::move(backend); }

ScreenSettings settings_from_environment()
{
    ScreenSettings s;
    if (const char* screen = std::getenv("LUMIRA_SCREEN")) {
        int w = 0, h = 0;
        char extra = 0;
        // The trailing %c catches leftovers: "800x600" converts 2 items, "800x600a" converts 3 and
        // is refused.
        if (std::sscanf(screen, "%dx%d%c", &w, &h, &extra) == 2 && w >= 64 && h >= 64 && w <= max_screen_side && h <= max_screen_side) {
            s.width = w;
            s.height = h;
            s.size_given = true;
        } else {
            std::fprintf(stderr, "LUMIRA_SCREEN=%s ignored: expected WIDTHxHEIGHT\n", screen);
        }
    }
    int depth = parse_int(std::getenv("LUMIRA_DEPTH"), 24, 8, 32);
    // Any accepted depth other than 8 becomes 24, so 16 gives 24.
    s.depth = depth == 8 ? 8 : 24;
    s.scale = parse_int(std::getenv("LUMIRA_SCALE"), 1, 1, 8);
    return s;
}

}  // namespace platform::backend
