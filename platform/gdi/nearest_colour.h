// The nearest entry of a colour table for a colour, without searching the whole table
// for every pixel. The answer is the one a full search gives: the first entry, in
// table order, at the smallest squared RGB distance.
//
// The colour cube is cut into 32 x 32 x 32 cells. The first time a colour of a cell is
// asked for, the cell keeps the entries that can be nearest to some colour inside it
// (those whose least distance to the cell is no more than the greatest distance of
// the entry that is closest to all of it), in table order; repeated colours of the
// table are kept once, as their first entry. A lookup then searches that short list,
// and a cell with a single such entry answers at once.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::gdi {

class NearestColourTable {
public:
    // `table` holds `count` (at most 256) colours as 0xRRGGBB; it is copied. Nothing
    // more is prepared until the first colour is looked up.
    NearestColourTable(const uint32_t* table, int count);

    int find(uint32_t rgb);

private:
    void prepare();
    void build_cell(uint32_t cell);

    std::vector<uint32_t> table_;
    std::vector<uint32_t> colours_;  // distinct colours of the table, first occurrences
    std::vector<uint8_t> index_;     // their table indices
    // Per cell: 0 until built, else 1 + the offset in lists_ of its entry count,
    // which its entries (positions in colours_) follow.
    std::vector<uint32_t> cells_;
    std::vector<uint16_t> lists_;
};

}  // namespace platform::gdi
