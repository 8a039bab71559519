// Region set operations on the banded rectangle list (see region.h for the
// invariant). Every combination runs one sweep over the y-bands of both
// operands: between two consecutive band edges each operand holds one fixed
// list of x-spans, the spans are combined with the operation's truth table,
// and a band equal to the one above it is merged into it. The result is
// therefore canonical, which makes equality a plain comparison of the lists.
#include "region.h"

#include <algorithm>
#include <climits>

namespace platform::gdi {

namespace {

struct Span {
    int left, right;
};

// The rectangles of `rects` that form the band covering row y, as [first, last).
struct BandCursor {
    const std::vector<Rect>& rects;
    size_t index = 0;

    // Advances past bands that end at or above y; returns the band that
    // covers y, or an empty range.
    std::pair<size_t, size_t> band_at(int y)
    {
        while (index < rects.size() && rects[index].bottom <= y) ++index;
        if (index == rects.size() || rects[index].top > y) return {index, index};
        size_t end = index;
        while (end < rects.size() && rects[end].top == rects[index].top) ++end;
        return {index, end};
    }
};

// Combines two sorted, non-touching span lists; `keep` says for (in a, in b)
// whether a point belongs to the result. Touching output spans are joined.
template <typename Keep>
void combine_spans(const Rect* a, size_t na, const Rect* b, size_t nb, Keep keep,
                   std::vector<Span>& out)
{
    out.clear();
    size_t ia = 0, ib = 0;
    bool in_a = false, in_b = false;
    int x = 0;
    bool open = false;
    int open_left = 0;
    while (ia < na * 2 || ib < nb * 2) {
        // Next edge: each rectangle contributes a left edge (even step) and a right edge.
        int xa = ia < na * 2 ? (ia % 2 == 0 ? a[ia / 2].left : a[ia / 2].right) : INT_MAX;
        int xb = ib < nb * 2 ? (ib % 2 == 0 ? b[ib / 2].left : b[ib / 2].right) : INT_MAX;
        x = std::min(xa, xb);
        if (xa == x) {
            in_a = ia % 2 == 0;
            ++ia;
        }
        if (xb == x) {
            in_b = ib % 2 == 0;
            ++ib;
        }
        bool inside = keep(in_a, in_b);
        if (inside && !open) {
            open = true;
            open_left = x;
        } else if (!inside && open) {
            open = false;
            if (!out.empty() && out.back().right == open_left)
                out.back().right = x;
            else if (x > open_left)
                out.push_back({open_left, x});
        }
    }
}

template <typename Keep>
std::vector<Rect> combine(const std::vector<Rect>& a, const std::vector<Rect>& b, Keep keep)
{
    std::vector<int> edges;
    edges.reserve((a.size() + b.size()) * 2);
    for (const Rect& r : a) {
        edges.push_back(r.top);
        edges.push_back(r.bottom);
    }
    for (const Rect& r : b) {
        edges.push_back(r.top);
        edges.push_back(r.bottom);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<Rect> result;
    BandCursor ca{a}, cb{b};
    std::vector<Span> spans;
    size_t previous_band = 0;  // start of the last band written to `result`
    for (size_t e = 0; e + 1 < edges.size(); ++e) {
        int top = edges[e], bottom = edges[e + 1];
        auto [a0, a1] = ca.band_at(top);
        auto [b0, b1] = cb.band_at(top);
        combine_spans(a.data() + a0, a1 - a0, b.data() + b0, b1 - b0, keep, spans);
        if (spans.empty()) continue;

        // Merge into the band above when it touches and holds the same spans.
        bool merged = false;
        if (!result.empty() && result.back().bottom == top &&
            result.size() - previous_band == spans.size()) {
            merged = true;
            for (size_t i = 0; i < spans.size(); ++i) {
                const Rect& r = result[previous_band + i];
                if (r.left != spans[i].left || r.right != spans[i].right) {
                    merged = false;
                    break;
                }
            }
        }
        if (merged) {
            for (size_t i = previous_band; i < result.size(); ++i) result[i].bottom = bottom;
            continue;
        }
        previous_band = result.size();
        for (const Span& s : spans) result.push_back({s.left, top, s.right, bottom});
    }
    return result;
}

}  // namespace

Region::Region(const Rect& r)
{
    set(r);
}

void Region::set(const Rect& r)
{
    rects_.clear();
    if (!r.empty()) rects_.push_back(r);
}

Rect Region::bounds() const
{
    if (rects_.empty()) return {};
    Rect b{rects_.front().left, rects_.front().top, rects_.front().right, rects_.back().bottom};
    for (const Rect& r : rects_) {
        b.left = std::min(b.left, r.left);
        b.right = std::max(b.right, r.right);
    }
    return b;
}

bool Region::contains(int x, int y) const
{
    // First rectangle whose band ends below y.
    auto it = std::partition_point(rects_.begin(), rects_.end(),
                                   [y](const Rect& r) { return r.bottom <= y; });
    for (; it != rects_.end() && it->top <= y; ++it) {
        if (x < it->left) return false;
        if (x < it->right) return true;
    }
    return false;
}

bool Region::intersects(const Rect& r) const
{
    if (r.empty()) return false;
    auto it = std::partition_point(rects_.begin(), rects_.end(),
                                   [&r](const Rect& q) { return q.bottom <= r.top; });
    for (; it != rects_.end() && it->top < r.bottom; ++it)
        if (it->left < r.right && it->right > r.left) return true;
    return false;
}

void Region::offset(int dx, int dy)
{
    for (Rect& r : rects_) {
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    }
}

void Region::unite(const Region& other)
{
    if (other.empty()) return;
    if (empty()) {
        rects_ = other.rects_;
        return;
    }
    rects_ = combine(rects_, other.rects_, [](bool a, bool b) { return a || b; });
}

void Region::intersect(const Region& other)
{
    if (empty() || other.empty()) {
        rects_.clear();
        return;
    }
    rects_ = combine(rects_, other.rects_, [](bool a, bool b) { return a && b; });
}

void Region::subtract(const Region& other)
{
    if (empty() || other.empty()) return;
    rects_ = combine(rects_, other.rects_, [](bool a, bool b) { return a && !b; });
}

void Region::exclusive_or(const Region& other)
{
    rects_ = combine(rects_, other.rects_, [](bool a, bool b) { return a != b; });
}

Region Region::from_bands(const std::vector<Rect>& banded)
{
    Region out;
    std::vector<Rect>& r = out.rects_;
    size_t previous = 0;  // start of the last band in r
    for (size_t i = 0; i < banded.size();) {
        size_t end = i;
        while (end < banded.size() && banded[end].top == banded[i].top) ++end;
        bool merged = !r.empty() && r.back().bottom == banded[i].top && r.size() - previous == end - i;
        for (size_t k = 0; merged && k < end - i; ++k)
            merged = r[previous + k].left == banded[i + k].left && r[previous + k].right == banded[i + k].right;
        if (merged) {
            for (size_t k = previous; k < r.size(); ++k) r[k].bottom = banded[i].bottom;
        } else {
            previous = r.size();
            for (size_t k = i; k < end; ++k)
                if (!banded[k].empty()) r.push_back(banded[k]);
        }
        i = end;
    }
    return out;
}

bool Region::operator==(const Region& other) const
{
    if (rects_.size() != other.rects_.size()) return false;
    for (size_t i = 0; i < rects_.size(); ++i) {
        const Rect &a = rects_[i], &b = other.rects_[i];
        if (a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom)
            return false;
    }
    return true;
}

}  // namespace platform::gdi
