// The entries of a list box (and of a combo box's list): strings with a data word,
// the selected entry and the first entry shown. No window here; the list box draws,
// this keeps the order, the searches and how the selection follows edits.
//
// Indexes are 16-bit signed in the messages; -1 is "none" (LB_ERR).
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform::controls {

struct ListEntry {
    std::string text;
    LONG_PTR data = 0;
};

class ListItems {
public:
    static constexpr int max_entries = 32767;

    int count() const { return static_cast<int>(entries_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    const ListEntry& at(int index) const { return entries_[static_cast<size_t>(index)]; }
    void set_data(int index, LONG_PTR data) { entries_[static_cast<size_t>(index)].data = data; }

    // At the end, or for a sorted list after the last entry that does not sort after
    // `text` (case ignored). Answers the index, -1 when the list is full.
    int add(std::string_view text, bool sorted);
    // At `index` (-1: at the end); -1 when the index is past the end or the list is full.
    int insert(int index, std::string_view text);
    // Answers the count left, -1 for a bad index.
    int remove(int index);
    void clear();

    // The first entry after `start_after` (-1: from the top) whose text begins with
    // (or, exact, equals) `text`, case ignored, wrapping round the end; -1 when none.
    int find_prefix(int start_after, std::string_view text) const;
    int find_exact(int start_after, std::string_view text) const;

    // The selection follows its entry when entries are inserted or removed before it,
    // and is lost when its own entry goes.
    int selection() const { return selection_; }
    bool select(int index);  // -1 clears; false for a bad index (then nothing is selected)
    int top() const { return top_; }
    void set_top(int index);  // kept within 0..count-1

private:
    int find(int start_after, std::string_view text, bool exact) const;

    // A deque: entries added at the front (a sorted list filled in falling order, an
    // equation list filled from its top) cost no more than those added at the end.
    std::deque<ListEntry> entries_;
    int selection_ = -1;
    int top_ = 0;
};

// Case-ignoring comparison used for sorting and searching.
int compare_ignoring_case(std::string_view a, std::string_view b);

}  // namespace platform::controls
