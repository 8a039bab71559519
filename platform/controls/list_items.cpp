// Order, search and selection bookkeeping of list entries.
#include "controls/list_items.h"

#include <algorithm>

namespace platform::controls {

namespace {

// Stores list entries and keeps the selected index and first shown index in step with them. Both
// ways of adding end in insert, which enforces the entry limit and shifts the selection. Sorting
// and both searches share one comparison that folds only A to Z, so order and matching agree on
// case.
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix)
{
    if (prefix.size() > text.size()) return false;
    return compare_ignoring_case(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace

int compare_ignoring_case(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned so that bytes from 0x80 up sort after ASCII even where char is
        // signed.
        const auto ca = static_cast<unsigned char>(fold(a[i]));
        const auto cb = static_cast<unsigned char>(fold(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

int ListItems::add(std::string_view text, bool sorted)
{
    if (!sorted) return insert(-1, text);
    if (count() >= max_entries) return -1;
    // The binary search needs entries already in this order. An equal text goes after those
    // present, so equal entries keep the order they were added in.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), text,
                                     [](std::string_view t, const ListEntry& e) {
                                         return compare_ignoring_case(t, e.text) < 0;
                                     });
    return insert(static_cast<int>(at - entries_.begin()), text);
}

int ListItems::insert(int index, std::string_view text)
{
    if (count() >= max_entries) return -1;
    if (index == -1) index = count();
    if (index < 0 || index > count()) return -1;
    entries_.insert(entries_.begin() + index, ListEntry{std::string(text), 0});
    // Without a selection this does nothing, since -1 is below every index that gets here.
    if (selection_ >= index) ++selection_;
    return index;
}

int ListItems::remove(int index)
{
    if (!valid(index)) return -1;
    entries_.erase(entries_.begin() + index);
    if (selection_ == index) selection_ = -1;
    else if (selection_ > index) --selection_;
    // The list is shorter now, so the first shown entry may lie past the end; this clamps it
    // again.
    set_top(top_);
    return count();
}

void ListItems::clear()
{
    entries_.clear();
    selection_ = -1;
    top_ = 0;
}

int ListItems::find(int start_after, std::string_view text, bool exact) const
{
    const int n = count();
    if (n == 0) return -1;
    int first = (start_after < -1 || start_after >= n) ? 0 : start_after + 1;
    for (int k = 0; k < n; ++k) {
        // The starting entry is tried last: with 4 entries and start_after 2 the order is 3, 0, 1,
        // 2. The remainder also turns first == n into 0.
        const int i = (first + k) % n;
        const std::string& t = entries_[static_cast<size_t>(i)].text;
        if (exact ? compare_ignoring_case(t, text) == 0 : starts_with_ignoring_case(t, text)) return i;
    }
    return -1;
}

int ListItems::find_prefix(int start_after, std::string_view text) const { return find(start_after, text, false); }

int ListItems::find_exact(int start_after, std::string_view text) const { return find(start_after, text, true); }

bool ListItems::select(int index)
{
    if (index == -1) {
        selection_ = -1;
        return true;
    }
    if (!valid(index)) {
        selection_ = -1;
        return false;
    }
    selection_ = index;
    return true;
}

void ListItems::set_top(int index) { top_ = std::clamp(index, 0, std::max(0, count() - 1)); }

}  // namespace platform::controls
