// The equation box and the focus as a keyboard user meets them: the arrows walk the
// list and show each equation in the field, the open list starts at the typed
// equation, and after a message box the focus is back where it was.
#include "program_fixture.h"

namespace linespec_tests {
namespace {

using namespace linespec;

class EquationBox : public LinespecTest {};

TEST_F(EquationBox, ArrowsPutTheNeighbouringEquationsIntoTheField)
{
    start();
    type_into(ID_EQUATION, "sin(x*x)");  // entry 6 of the samples
    driver->press(VK_DOWN);
    EXPECT_EQ(text_of(ID_EQUATION), "sin(x)+cos(x)");
    EXPECT_EQ(text_of(ID_SIGNAL_UPPER_LABEL), "1.41");  // the chosen equation is drawn
    driver->press(VK_UP);
    driver->press(VK_UP);
    EXPECT_EQ(text_of(ID_EQUATION), "abs(x)<1 ? 1 : 0");
    // The typed equation joined the list before the first move.
    EXPECT_EQ(list_entry(0), "sin(x*x)");
}

TEST_F(EquationBox, OpenListHighlightsTheTypedEquation)
{
    start();
    type_into(ID_EQUATION, "x-(x%1)");
    driver->press(VK_F4);
    LRESULT dropped = 0, highlighted = 0;
    driver->call([&] {
        dropped = SendDlgItemMessage(dialog, ID_EQUATION, CB_GETDROPPEDSTATE, 0, 0);
        highlighted = SendDlgItemMessage(dialog, ID_EQUATION, CB_GETCURSEL, 0, 0);
    });
    ASSERT_EQ(dropped, TRUE);
    EXPECT_EQ(highlighted, 8);
    driver->press(VK_ESCAPE);
    EXPECT_EQ(text_of(ID_EQUATION), "x-(x%1)");
    EXPECT_FALSE(driver->finished());
}

TEST_F(EquationBox, FocusReturnsToItsControlWhenAMessageBoxCloses)
{
    start();
    for (const char* answer_text : {"&No", "&Yes"}) {
        SCOPED_TRACE(answer_text);
        press_button(ID_CLEAR_LIST);
        answer(message_box("Clear List"), answer_text);
        EXPECT_EQ(driver->focus(), item(ID_CLEAR_LIST));
    }
    // Enter in the samples field presses Draw; the refusal's box closes by keyboard.
    type_into(ID_SAMPLES, "7");
    driver->press(VK_RETURN);
    ASSERT_NE(message_box("Incorrect Number of Samples"), 0);
    driver->press(VK_RETURN);
    EXPECT_EQ(message_box("Incorrect Number of Samples"), 0);
    EXPECT_EQ(driver->focus(), item(ID_SAMPLES));
}

}  // namespace
}  // namespace linespec_tests
