// Row tables: a picture's pixels as one block per row plus a block of row pointers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "lumira/blocks.h"

namespace imaging {

// A table of `count` null pointers to rows of Row elements, or null when it cannot be
// allocated. The table may hold the 16 383 rows of the original system.
template <typename Row>
Row** alloc_row_table_of(int count)
{
    if (count <= 0) return nullptr;
    Row** table = lumira::block_alloc_table<Row>(static_cast<std::size_t>(count));
    if (!table) return nullptr;
    for (int y = 0; y < count; ++y) table[y] = nullptr;
    return table;
}

// Frees the non-null rows of a table (from the last back to the first) and the table.
template <typename Row>
void free_rows_of(Row** rows, int count)
{
    if (!rows) return;
    for (int y = count - 1; y >= 0; --y) lumira::block_free(rows[y]);
    lumira::block_free(rows);
}

// A table of `count` null row pointers, or null when it cannot be allocated.
uint8_t** alloc_row_table(int count);
// A table of `count` rows of `bytes` each; on any failure frees what it had
// (the rows from the last back to the first, then the table) and returns null.
uint8_t** alloc_rows(int count, std::size_t bytes);
// Frees the non-null rows of a table (from the last back to the first) and the table.
void free_rows(uint8_t** rows, int count);

// A row table being filled by a reader: frees whatever it holds unless the
// finished table is taken with release().
class row_table_guard {
public:
    explicit row_table_guard(int count) : rows_(alloc_row_table(count)), count_(count) {}
    ~row_table_guard() { free_rows(rows_, count_); }
    row_table_guard(const row_table_guard&) = delete;
    row_table_guard& operator=(const row_table_guard&) = delete;

    uint8_t** get() const { return rows_; }
    uint8_t** release()
    {
        uint8_t** rows = rows_;
        rows_ = nullptr;
        return rows;
    }

private:
    uint8_t** rows_;
    int count_;
};

}  // namespace imaging
