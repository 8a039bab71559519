// One allocation per row keeps every block within the 65 535-byte limit.
#include "row_storage.h"

#include "lumira/blocks.h"

namespace imaging {

uint8_t** alloc_row_table(int count)
{
    if (count <= 0) return nullptr;
    uint8_t** table = lumira::block_alloc_table<uint8_t>(static_cast<std::size_t>(count));
    if (!table) return nullptr;
    for (int y = 0; y < count; ++y) table[y] = nullptr;
    return table;
}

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

void free_rows(uint8_t** rows, int count)
{
    if (!rows) return;
    for (int y = count - 1; y >= 0; --y) lumira::block_free(rows[y]);
    lumira::block_free(rows);
}

}  // namespace imaging
