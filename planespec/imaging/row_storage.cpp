// One allocation per row keeps every block within the 65 535-byte limit.
#include "imaging/row_storage.h"

#include "lumira/blocks.h"

namespace imaging {

uint8_t** alloc_row_table(int count) { return alloc_row_table_of<uint8_t>(count); }

uint8_t** alloc_rows(int count, std::size_t bytes)
{
    uint8_t** table = alloc_row_table(count);
    if (!table) return nullptr;
    for (int y = 0; y < count; ++y) {
        table[y] = static_cast<uint8_t*>(lumira::block_alloc(bytes));
        if (!table[y]) {
            free_rows(table, y);
            return nullptr;
        }
    }
    return table;
}

void free_rows(uint8_t** rows, int count) { free_rows_of(rows, count); }

}  // namespace imaging
