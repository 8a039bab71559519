// The edit field's text rules: selection, replacement under the limit, erasing, words.
#include <gtest/gtest.h>

#include "controls/edit_text.h"

using platform::controls::EditText;

TEST(EditText, TypingReplacesTheSelectionAndLeavesTheCaretAfterIt)
{
    EditText t;
    t.set_text("cos(x)+1");
    t.select(4, 5);  // "x"
    EXPECT_TRUE(t.replace_selection("2*x").changed);
    EXPECT_EQ(t.text(), "cos(2*x)+1");
    EXPECT_EQ(t.caret(), 7u);
    EXPECT_FALSE(t.has_selection());
}

TEST(EditText, SelectionEndsMayComeInEitherOrderAndAreClamped)
{
    EditText t;
    t.set_text("abcdef");
    t.select(5, 2);
    EXPECT_EQ(t.selection_start(), 2u);
    EXPECT_EQ(t.selection_end(), 5u);
    EXPECT_EQ(t.caret(), 2u);  // the end that moves is the second one given
    EXPECT_EQ(t.selected_text(), "cde");
    t.select(0, 0xFFFF);
    EXPECT_EQ(t.selected_text(), "abcdef");
    t.move_caret(1, true);  // shrinks from the caret end, the anchor stays
    EXPECT_EQ(t.selected_text(), "a");
}

TEST(EditText, LimitCutsInsertedTextButCountsWhatTheSelectionFrees)
{
    EditText t;
    t.set_limit(5);
    t.set_text("abcd");
    t.move_caret(4, false);
    auto r = t.replace_selection("xyz");
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(r.truncated);
    EXPECT_EQ(t.text(), "abcdx");
    // Full: plain typing is refused entirely ...
    r = t.replace_selection("q");
    EXPECT_FALSE(r.changed);
    EXPECT_TRUE(r.truncated);
    // ... but replacing a selection of two leaves room for two.
    t.select(0, 2);
    r = t.replace_selection("123");
    EXPECT_EQ(t.text(), "12cdx");
    EXPECT_TRUE(r.truncated);
    // A program may set more than the limit; the limit is no reason to cut it.
    t.set_text("far more than five");
    EXPECT_EQ(t.size(), 18u);
    t.set_limit(0);
    EXPECT_EQ(t.limit(), EditText::no_limit);
}

TEST(EditText, BackspaceAndDeleteTakeTheSelectionOrOneCharacter)
{
    EditText t;
    t.set_text("abc");
    t.move_caret(0, false);
    EXPECT_FALSE(t.erase_backward());
    EXPECT_TRUE(t.erase_forward());
    EXPECT_EQ(t.text(), "bc");
    t.move_caret(2, false);
    EXPECT_FALSE(t.erase_forward());
    EXPECT_TRUE(t.erase_backward());
    EXPECT_EQ(t.text(), "b");
    t.set_text("hello world");
    t.select(2, 8);
    EXPECT_TRUE(t.erase_forward());
    EXPECT_EQ(t.text(), "herld");
    EXPECT_EQ(t.caret(), 2u);
}

TEST(EditText, WordsAreRunsOfNonBlanks)
{
    EditText t;
    t.set_text("sin(x)  + cos(y)");
    EXPECT_EQ(t.word_right(0), 8u);    // past the word and the blanks after it
    EXPECT_EQ(t.word_left(16), 10u);
    EXPECT_EQ(t.word_left(9), 8u);     // "+" begins a word
    EXPECT_EQ(t.word_at(2), (std::pair<size_t, size_t>{0, 6}));
    EXPECT_EQ(t.word_at(7), (std::pair<size_t, size_t>{6, 8}));  // the blanks themselves
    EXPECT_EQ(t.word_at(16), (std::pair<size_t, size_t>{10, 16}));
}
