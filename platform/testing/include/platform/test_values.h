// Equality and GoogleTest printers for the platform's small geometry records, so
// that EXPECT_EQ takes whole rectangles and points and a failure shows their
// values instead of their bytes. The records live in the global namespace; so
// do these, where argument-dependent lookup finds them. And the record of one
// message as a test window procedure logs it.
#pragma once

#include <ios>
#include <ostream>

#include "platform/types.h"

inline bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
inline bool operator==(const SIZE& a, const SIZE& b) { return a.cx == b.cx && a.cy == b.cy; }
inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline void PrintTo(const POINT& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const SIZE& s, std::ostream* out) { *out << s.cx << " x " << s.cy; }
inline void PrintTo(const RECT& r, std::ostream* out)
{
    *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "} (" << r.right - r.left
         << " x " << r.bottom - r.top << ")";
}

namespace platform::testing {

// A rectangle from int arithmetic, each side taken to 16 bits as RECT holds it.
inline RECT rect(int left, int top, int right, int bottom)
{
    return RECT{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                static_cast<int16_t>(bottom)};
}

// One message as a window procedure received it.
struct LoggedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

inline void PrintTo(const LoggedMessage& m, std::ostream* out)
{
    *out << "{window " << m.hwnd << ", message 0x" << std::hex << m.message << ", wParam 0x" << m.wParam
         << ", lParam 0x" << m.lParam << std::dec << "}";
}

}  // namespace platform::testing
