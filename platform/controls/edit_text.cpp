// Selection and limit rules of the edit field's text.
#include "controls/edit_text.h"

#include <algorithm>

namespace platform::controls {

namespace {

// Edits and selects text for a single-line edit field, with no window involved. Typing and
// deletion both go through replace_selection, which applies the limit and collapses the selection;
// set_text bypasses it. Positions passed in are cut to the text length, which keeps anchor and
// caret within 0..size().
bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string EditText::selected_text() const
{
    return text_.substr(selection_start(), selection_end() - selection_start());
}

void EditText::set_limit(size_t most) { limit_ = most == 0 ? no_limit : std::min(most, no_limit); }

void EditText::set_text(std::string_view text)
{
    text_.assign(text);
    anchor_ = caret_ = 0;
}

void EditText::select(size_t start, size_t end)
{
    anchor_ = std::min(start, text_.size());
    caret_ = std::min(end, text_.size());
}

void EditText::move_caret(size_t position, bool extend)
{
    caret_ = std::min(position, text_.size());
    if (!extend) anchor_ = caret_;
}

size_t EditText::word_left(size_t from) const
{
    size_t p = std::min(from, text_.size());
    while (p > 0 && is_blank(text_[p - 1])) --p;
    while (p > 0 && !is_blank(text_[p - 1])) --p;
    return p;
}

size_t EditText::word_right(size_t from) const
{
    size_t p = std::min(from, text_.size());
    while (p < text_.size() && !is_blank(text_[p])) ++p;
    while (p < text_.size() && is_blank(text_[p])) ++p;
    return p;
}

std::pair<size_t, size_t> EditText::word_at(size_t position) const
{
    size_t p = std::min(position, text_.size());
    // On a blank (or at the end after one) the run of blanks is the "word".
    const bool on_blank = p < text_.size() ? is_blank(text_[p]) : (p > 0 && is_blank(text_[p - 1]));
    // In "ab  cd" position 3 gives {2, 4}, the blanks, and position 6 gives {4, 6}, the last word.
    size_t start = p, end = p;
    while (start > 0 && is_blank(text_[start - 1]) == on_blank) --start;
    while (end < text_.size() && is_blank(text_[end]) == on_blank) ++end;
    return {start, end};
}

EditText::Replaced EditText::replace_selection(std::string_view insert)
{
    const size_t start = selection_start();
    const size_t removed = selection_end() - start;
    const size_t kept = text_.size() - removed;
    // Tested first because set_text may leave more than the limit, and the unsigned subtraction
    // would then wrap. With limit 10, 9 characters held and 2 selected, 7 are kept and 3 more fit.
    const size_t room = kept >= limit_ ? 0 : limit_ - kept;
    Replaced result;
    if (insert.size() > room) {
        insert = insert.substr(0, room);
        result.truncated = true;
    }
    result.changed = removed > 0 || !insert.empty();
    text_.replace(start, removed, insert);
    anchor_ = caret_ = start + insert.size();
    return result;
}

bool EditText::erase_backward()
{
    if (!has_selection()) {
        if (caret_ == 0) return false;
        // Makes a selection of one character for replace_selection to remove: caret 3 gives anchor
        // 2, and both end at 2.
        anchor_ = caret_ - 1;
    }
    replace_selection({});
    return true;
}

bool EditText::erase_forward()
{
    if (!has_selection()) {
        if (caret_ >= text_.size()) return false;
        anchor_ = caret_ + 1;
    }
    replace_selection({});
    return true;
}

}  // namespace platform::controls
