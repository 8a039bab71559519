// List entries: sorted insertion, searches and how the selection follows changes.
#include <gtest/gtest.h>

#include <initializer_list>

#include "controls/list_items.h"

using platform::controls::ListItems;

namespace {

std::vector<std::string> texts(const ListItems& l)
{
    // Copying the texts in index order lets a test compare the whole list at once.
    std::vector<std::string> out;
    for (int i = 0; i < l.count(); ++i) out.push_back(l.at(i).text);
    return out;
}

}  // namespace

// "abs" equals "Abs" when case is ignored, so it goes behind the one added earlier. The result of
// add is the new entry's index.
TEST(ListItems, SortedAddIgnoresCaseAndPutsEqualsAfterEachOther)
{
    ListItems l;
    for (const char* s : {"cos(x)", "Abs", "x", "abs", "B"}) l.add(s, true);
    EXPECT_EQ(texts(l), (std::vector<std::string>{"Abs", "abs", "B", "cos(x)", "x"}));
    EXPECT_EQ(l.add("zz", false), 5);  // unsorted: at the end
}

// Index -1 appends, and an index equal to the count is still valid, so 1 fails on the empty list
// but 2 works with two entries. Insert returns the new index, remove the number of entries left,
// and both return -1 for a bad index.
TEST(ListItems, InsertAndRemoveCheckTheirIndex)
{
    ListItems l;
    EXPECT_EQ(l.insert(1, "a"), -1);
    EXPECT_EQ(l.insert(-1, "a"), 0);
    EXPECT_EQ(l.insert(0, "b"), 0);
    EXPECT_EQ(l.insert(2, "c"), 2);
    EXPECT_EQ(texts(l), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(l.remove(3), -1);
    EXPECT_EQ(l.remove(0), 2);
    EXPECT_EQ(texts(l), (std::vector<std::string>{"a", "c"}));
}

TEST(ListItems, SelectionFollowsItsEntry)
{
    ListItems l;
    for (const char* s : {"a", "b", "c"}) l.add(s, false);
    ASSERT_TRUE(l.select(1));
    l.insert(0, "new");            // before it: the selection moves down
    EXPECT_EQ(l.selection(), 2);
    l.insert(3, "after");          // after it: unchanged
    EXPECT_EQ(l.selection(), 2);
    // Removing an entry above the selected one moves the index from 2 to 1, so it still names "b".
    l.remove(0);
    EXPECT_EQ(l.selection(), 1);
    EXPECT_EQ(l.at(l.selection()).text, "b");
    l.remove(1);                   // its own entry: nothing selected
    EXPECT_EQ(l.selection(), -1);
    EXPECT_FALSE(l.select(7));
    EXPECT_EQ(l.selection(), -1);
}

// The starting entry is looked at last, so "x" after entry 3 finds 3 again. Both searches ignore
// case, but an exact one needs the whole text. A start past the end, such as 99, begins at the
// top.
TEST(ListItems, SearchesStartAfterTheGivenEntryAndWrap)
{
    ListItems l;
    for (const char* s : {"cos(x)", "sin(x)", "Cos(2*x)", "x"}) l.add(s, false);
    struct Case {
        int start_after;
        const char* text;
        bool exact;
        int expected;
    } cases[] = {
        {-1, "COS", false, 0}, {0, "cos", false, 2}, {2, "cos", false, 0},
        {-1, "cos", true, -1}, {-1, "COS(X)", true, 0}, {-1, "", false, 0},
        {3, "x", true, 3},     {-1, "tan", false, -1}, {99, "sin", false, 1},
    };
    for (const Case& c : cases) {
        const int got = c.exact ? l.find_exact(c.start_after, c.text) : l.find_prefix(c.start_after, c.text);
        EXPECT_EQ(got, c.expected) << c.text << " after " << c.start_after;
    }
    // An empty prefix matches whichever entry comes first, but an empty list has none to return.
    EXPECT_EQ(ListItems().find_prefix(-1, ""), -1);
}
