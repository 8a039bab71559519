// Regions: sets of pixels held as y-x banded lists of rectangles, the shape the
// clip, update and visible regions take everywhere in the platform.
//
// Invariant: `rects_` is sorted by top, then left; rectangles of one band share
// top and bottom; within a band they do not touch or overlap; neighbouring bands
// that hold the same x-spans are merged. Coordinates are plain ints (callers
// convert from the 16-bit API types); rectangles are half-open [left, right).
#pragma once

#include <vector>

namespace platform::gdi {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

class Region {
public:
    Region() = default;
    explicit Region(const Rect& r);

    bool empty() const { return rects_.empty(); }
    const std::vector<Rect>& rects() const { return rects_; }
    Rect bounds() const;
    bool contains(int x, int y) const;
    bool intersects(const Rect& r) const;

    void clear() { rects_.clear(); }
    void set(const Rect& r);
    void offset(int dx, int dy);

    void unite(const Region& other);
    void unite(const Rect& r) { unite(Region(r)); }
    void intersect(const Region& other);
    void intersect(const Rect& r) { intersect(Region(r)); }
    void subtract(const Region& other);
    void subtract(const Rect& r) { subtract(Region(r)); }
    void exclusive_or(const Region& other);

    bool operator==(const Region& other) const;

    // Builds a region from rectangles already in banded order (sorted by top,
    // then left; one band's rectangles share top and bottom and do not touch),
    // merging equal neighbouring bands; linear in the number of rectangles.
    static Region from_bands(const std::vector<Rect>& banded);

private:
    std::vector<Rect> rects_;
};

}  // namespace platform::gdi
