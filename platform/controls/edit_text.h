// The text of a single-line edit field: the characters, the selection (an anchor
// and the caret, which is the end that moves), and the most characters it may hold.
// No window here; the edit control draws and measures, this keeps the rules.
//
// Positions are character offsets 0..size(). The limit holds back typing and
// replacement; set_text is not limited (a program may put more text in than the
// user could type).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace platform::controls {

class EditText {
public:
    static constexpr size_t default_limit = 30000;
    static constexpr size_t no_limit = 65535;

    const std::string& text() const { return text_; }
    size_t size() const { return text_.size(); }
    size_t caret() const { return caret_; }
    size_t anchor() const { return anchor_; }
    size_t selection_start() const { return anchor_ < caret_ ? anchor_ : caret_; }
    size_t selection_end() const { return anchor_ < caret_ ? caret_ : anchor_; }
    bool has_selection() const { return anchor_ != caret_; }
    std::string selected_text() const;

    size_t limit() const { return limit_; }
    // 0 means no limit; the limit never cuts text already held.
    void set_limit(size_t most);

    // Replaces everything; caret and anchor go to the start.
    void set_text(std::string_view text);

    // Positions past the end mean the end; anchor at start, caret at end.
    void select(size_t start, size_t end);
    void select_all() { select(0, text_.size()); }
    // Moves the caret; without extend the selection collapses onto it.
    void move_caret(size_t position, bool extend);

    // Word boundaries for Ctrl+arrows and double clicks: a word is a run of
    // characters other than blanks.
    size_t word_left(size_t from) const;
    size_t word_right(size_t from) const;
    std::pair<size_t, size_t> word_at(size_t position) const;

    struct Replaced {
        bool changed = false;    // the text differs from before
        bool truncated = false;  // part of the new text did not fit the limit
    };
    // Replaces the selection (or inserts at the caret) with as much of `insert` as
    // the limit leaves room for; the caret ends after the inserted text.
    Replaced replace_selection(std::string_view insert);
    // Backspace and Delete: the selection, else one character before / after.
    bool erase_backward();
    bool erase_forward();

private:
    std::string text_;
    size_t anchor_ = 0;
    size_t caret_ = 0;
    size_t limit_ = default_limit;
};

}  // namespace platform::controls
