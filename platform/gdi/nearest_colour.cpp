/*
 * Answers a nearest-colour query by scanning a short candidate list kept for the cell the colour
 * falls in. find drives the rest: it runs prepare on the first lookup in a non-empty table and
 * build_cell on the first colour of a cell, then compares distances over the stored list. Both
 * steps fill vectors that later lookups reuse, so a lookup changes the object, and concurrent
 * lookups on one object need outside locking.
 */
#include "nearest_colour.h"

#include <algorithm>
#include <climits>

namespace platform::gdi {

namespace {

constexpr int kCellBits = 5;                    // cells per channel: 32
constexpr int kCellSide = 1 << (8 - kCellBits);  // channel values per cell: 8

inline long distance(uint32_t a, uint32_t b)
{
    long dr = long((a >> 16) & 0xFF) - long((b >> 16) & 0xFF);
    long dg = long((a >> 8) & 0xFF) - long((b >> 8) & 0xFF);
    long db = long(a & 0xFF) - long(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

// Keeps the top five bits of each channel: 0xFF8040 gives 31, 16 and 8, so cell (31 << 10) | (16
// << 5) | 8 = 32264.
inline uint32_t cell_of(uint32_t rgb)
{
    return (((rgb >> 19) & 31u) << 10) | (((rgb >> 11) & 31u) << 5) | ((rgb >> 3) & 31u);
}

// Least and greatest squared distance from value v to the values [lo, lo + side).
inline void channel_span(int v, int lo, long& least, long& most)
{
    int hi = lo + kCellSide - 1;
    // For v = 10 and lo = 16, hi is 23, near is 6 and far is 13.
    long near = v < lo ? lo - v : v > hi ? v - hi : 0;
    long far = std::max(v - lo, hi - v);
    least += near * near;
    most += far * far;
}

}  // namespace

NearestColourTable::NearestColourTable(const uint32_t* table, int count)
    : table_(table, table + std::clamp(count, 0, 256))
{
}

void NearestColourTable::prepare()
{
    for (size_t i = 0; i < table_.size(); ++i) {
        uint32_t c = table_[i] & 0xFFFFFFu;
        if (std::find(colours_.begin(), colours_.end(), c) != colours_.end()) continue;
        colours_.push_back(c);
        index_.push_back(uint8_t(i));
    }
    // A non-empty cells_ also tells find that preparation is done.
    cells_.assign(size_t(1) << (3 * kCellBits), 0);
}

void NearestColourTable::build_cell(uint32_t cell)
{
    int r0 = int((cell >> 10) & 31u) * kCellSide, g0 = int((cell >> 5) & 31u) * kCellSide,
        b0 = int(cell & 31u) * kCellSide;
    size_t n = colours_.size();
    long least[256];
    long bound = LONG_MAX;
    for (size_t k = 0; k < n; ++k) {
        uint32_t c = colours_[k];
        long lo = 0, hi = 0;
        channel_span(int((c >> 16) & 0xFF), r0, lo, hi);
        channel_span(int((c >> 8) & 0xFF), g0, lo, hi);
        channel_span(int(c & 0xFF), b0, lo, hi);
        least[k] = lo;
        bound = std::min(bound, hi);
    }
    // Every colour of the cell is within `bound` of some entry, so its nearest entry
    // (and any entry tied with it) is within `bound` of the cell.
    size_t at = lists_.size();
    lists_.push_back(0);
    // The entry that set the bound passes this test itself, so the list has at least one entry and
    // find may read list[1].
    for (size_t k = 0; k < n; ++k)
        if (least[k] <= bound) lists_.push_back(uint16_t(k));
    lists_[at] = uint16_t(lists_.size() - at - 1);
    cells_[cell] = uint32_t(at + 1);
}

int NearestColourTable::find(uint32_t rgb)
{
    if (table_.empty()) return 0;
    if (cells_.empty()) prepare();
    rgb &= 0xFFFFFFu;
    uint32_t cell = cell_of(rgb);
    if (cells_[cell] == 0) build_cell(cell);
    const uint16_t* list = lists_.data() + (cells_[cell] - 1);
    int n = list[0];
    int best = list[1];
    if (n > 1) {
        long best_d = distance(rgb, colours_[size_t(best)]);
        for (int i = 2; i <= n; ++i) {
            long d = distance(rgb, colours_[list[i]]);
            // Strictly less keeps the earlier table entry on a tie.
            if (d < best_d) best_d = d, best = list[i];
        }
    }
    return index_[size_t(best)];
}

}  // namespace platform::gdi
