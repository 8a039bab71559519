// The rectangle helpers, in 16-bit arithmetic like the rest of the interface.
#include <algorithm>

#include "platform/gdi.h"

namespace {

// Keeps the low 16 bits, so results wrap and do not saturate: 32768 becomes -32768.
int16_t w16(int v)
{
    return static_cast<int16_t>(v);
}

// A rectangle with its edges reversed counts as empty, the same as one of zero width or height.
bool empty(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

}  // namespace

void SetRect(RECT* r, int l, int t, int rt, int b)
{
    if (r) *r = RECT{w16(l), w16(t), w16(rt), w16(b)};
}

void SetRectEmpty(RECT* r)
{
    if (r) *r = RECT{0, 0, 0, 0};
}

void CopyRect(RECT* d, const RECT* s)
{
    if (d && s) *d = *s;
}

// Negative amounts shrink the rectangle. Shrinking by more than half its size leaves the edges
// reversed, which the other helpers treat as empty.
void InflateRect(RECT* r, int dx, int dy)
{
    if (r) *r = RECT{w16(r->left - dx), w16(r->top - dy), w16(r->right + dx), w16(r->bottom + dy)};
}

void OffsetRect(RECT* r, int dx, int dy)
{
    if (r) *r = RECT{w16(r->left + dx), w16(r->top + dy), w16(r->right + dx), w16(r->bottom + dy)};
}

BOOL IntersectRect(RECT* d, const RECT* a, const RECT* b)
{
    if (!d || !a || !b) return FALSE;
    // The result is built in a local before *d is written, so d may point to the same rectangle as
    // a or b.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (empty(r)) {
        *d = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *d = r;
    return TRUE;
}

// An empty operand is ignored and does not stretch the result: {0,0,0,0} with {10,10,20,20} gives
// {10,10,20,20}, not {0,0,20,20}.
BOOL UnionRect(RECT* d, const RECT* a, const RECT* b)
{
    if (!d || !a || !b) return FALSE;
    if (empty(*a) && empty(*b)) {
        *d = RECT{0, 0, 0, 0};
        return FALSE;
    }
    if (empty(*a)) {
        *d = *b;
        return TRUE;
    }
    if (empty(*b)) {
        *d = *a;
        return TRUE;
    }
    *d = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
              std::max(a->bottom, b->bottom)};
    return TRUE;
}

BOOL SubtractRect(RECT* d, const RECT* a, const RECT* b)
{
    // Only a cut that leaves a rectangle shrinks it; otherwise a stays whole.
    if (!d || !a || !b) return FALSE;
    RECT r = *a;
    RECT cut;
    if (IntersectRect(&cut, a, b)) {
        bool full_w = cut.left == a->left && cut.right == a->right;
        bool full_h = cut.top == a->top && cut.bottom == a->bottom;
        if (full_w && full_h) {
            *d = RECT{0, 0, 0, 0};
            return FALSE;
        }
        // A cut that spans the full width or height and touches one edge moves that edge. Taking
        // {0,0,30,100} from {0,0,100,100} leaves {30,0,100,100}; a cut in a corner or through the
        // middle matches no case.
        if (full_w && cut.top == a->top) r.top = cut.bottom;
        else if (full_w && cut.bottom == a->bottom) r.bottom = cut.top;
        else if (full_h && cut.left == a->left) r.left = cut.right;
        else if (full_h && cut.right == a->right) r.right = cut.left;
    }
    *d = r;
    return empty(r) ? FALSE : TRUE;
}

BOOL IsRectEmpty(const RECT* r)
{
    return !r || empty(*r) ? TRUE : FALSE;
}

// The right and bottom edges are outside, so rectangles that share an edge never both contain a
// point.
BOOL PtInRect(const RECT* r, POINT p)
{
    return r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom ? TRUE : FALSE;
}

// Compares coordinates, so two empty rectangles at different places are unequal. A null pointer
// gives FALSE, even when both are null.
BOOL EqualRect(const RECT* a, const RECT* b)
{
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom
               ? TRUE
               : FALSE;
}
