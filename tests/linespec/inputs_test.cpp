// The inputs as a user meets them: the start-up values, typing and drawing an
// equation, picking one from the list, the separator entry, the sample counts the
// program takes and refuses, and clearing the list.
#include "program_fixture.h"

#include "equation_list.h"
#include "program_state.h"

namespace linespec_tests {
namespace {

using namespace linespec;

// The tests type, press and choose in the dialog's controls, then read the outcome from the
// control texts, the equation list and, for the sample count, the program's state. The scale
// labels serve as evidence of drawing: they change when a new equation is plotted and keep their
// text when an input is refused or ignored. List positions are counted with the separator at entry
// 0 until an equation is added, which goes above it and moves the others down by one.
class Inputs : public LinespecTest {};

TEST_F(Inputs, StartWithoutSettingsShowsTheDefaults)
{
    start();
    EXPECT_EQ(texts_of({ID_EQUATION, ID_START, ID_END, ID_SAMPLES}), (texts{"cos(x)", "-2*pi", "2*pi", "128"}));
    // The ten entries include the separator, so nine of them are equations.
    ASSERT_EQ(list_count(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(list_entry(i), built_in_equations()[i]);
    ASSERT_EQ(list_count(ID_VIEW), 2);
    EXPECT_EQ(list_entry(0, ID_VIEW), "View Aplitude");
    EXPECT_EQ(list_entry(1, ID_VIEW), "View Phase");
    EXPECT_EQ(text_of(ID_STATUS_LINE), "");
    EXPECT_EQ(driver->text(dialog), MAIN_CAPTION);
}

TEST_F(Inputs, DrawnEquationGoesToTheTopOfTheListOnce)
{
    start();
    type_into(ID_EQUATION, "x*x");
    press_button(ID_DRAW);
    ASSERT_EQ(list_count(), 11);
    EXPECT_EQ(list_entry(0), "x*x");
    EXPECT_EQ(list_entry(1), "------------ samples");
    EXPECT_EQ(text_of(ID_SIGNAL_UPPER_LABEL), "39.48");  // (2 pi)^2
    // Drawing the same equation again must not add a second entry.
    press_button(ID_DRAW);
    EXPECT_EQ(list_count(), 11);
    // Enter presses Draw, the default button.
    type_into(ID_EQUATION, "x*x*x");
    driver->press(VK_RETURN);
    EXPECT_EQ(list_count(), 12);
    EXPECT_EQ(list_entry(0), "x*x*x");
}

TEST_F(Inputs, EmptyEquationIsRefusedSilently)
{
    start();
    type_into(ID_EQUATION, "");
    press_button(ID_DRAW);
    EXPECT_EQ(list_count(), 10);
    // The label still shows the largest value of the start-up cosine, so nothing was drawn.
    EXPECT_EQ(text_of(ID_SIGNAL_UPPER_LABEL), "1.00");
    // Other top-level windows may exist while hidden, so visibility is tested, not existence.
    for (HWND w : driver->top_level_windows()) {
        if (w == dialog) continue;
        EXPECT_FALSE(driver->visible(w)) << "a message for an empty equation: " << driver->text(w);
    }
}

TEST_F(Inputs, ChosenSampleEquationIsDrawn)
{
    start();
    choose_entry(ID_EQUATION, 9);  // "x"
    EXPECT_EQ(text_of(ID_EQUATION), "x");
    // Choosing draws without the Draw button: the largest magnitude of x is 2 pi, at the left end.
    EXPECT_EQ(text_of(ID_SIGNAL_UPPER_LABEL), "6.28");
    EXPECT_EQ(list_count(), 10);
    // A typed equation that was not drawn joins the list before the chosen one is shown.
    type_into(ID_EQUATION, "2*x");
    // Index 1 is counted before "2*x" joins. Its insertion at the top moves "cos(x)" to entry 2,
    // yet the chosen equation must still be the one shown.
    choose_entry(ID_EQUATION, 1);  // "cos(x)"
    EXPECT_EQ(text_of(ID_EQUATION), "cos(x)");
    ASSERT_EQ(list_count(), 11);
    EXPECT_EQ(list_entry(0), "2*x");
    EXPECT_EQ(text_of(ID_SIGNAL_UPPER_LABEL), "1.00");
}

TEST_F(Inputs, SeparatorEntryChangesNothing)
{
    start();
    choose_entry(ID_EQUATION, 0);
    EXPECT_EQ(text_of(ID_EQUATION), "cos(x)");
    EXPECT_EQ(list_count(), 10);
    // The cosine's peak amplitude is half the sample count, 128 / 2, so the spectrum is still that
    // of the start-up equation.
    EXPECT_EQ(text_of(ID_SPECTRUM_UPPER_LABEL), "64.00");
}

TEST_F(Inputs, SampleCountsAcceptedAndRefused)
{
    start();
    struct Case {
        const char* typed;
        bool accepted;
    } cases[] = {
        {"8", true}, {"0", false}, {"7", false}, {"100", false}, {"1024", true},
        {"1025", false}, {"2048", false}, {"abc", false}, {"256", true},
    };
    // Holds the last accepted count, which a refusal must leave in place: after "8", the entries
    // "0", "7" and "100" all still expect 8. "100" is in range but no power of 2, and "2048" is a
    // power of 2 but out of range.
    unsigned expected = 128;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type_into(ID_SAMPLES, c.typed);
        press_button(ID_DRAW);
        HWND box = message_box("Incorrect Number of Samples");
        if (c.accepted) {
            EXPECT_EQ(box, 0);
            expected = static_cast<unsigned>(std::stoi(c.typed));
        } else {
            ASSERT_NE(box, 0);
            EXPECT_EQ(message_text(box), "Number of Samples must be a power of 2\nbetween 8 and 1024 !");
            // The box has to be closed before the next case types into the dialog.
            answer(box, "OK");
            EXPECT_EQ(message_box("Incorrect Number of Samples"), 0);
        }
        unsigned count = 0;
        driver->call([&] { count = program().sample_count; });
        EXPECT_EQ(count, expected);
    }
}

TEST_F(Inputs, ClearListAskedNoThenYes)
{
    start();
    type_into(ID_EQUATION, "x*x");
    press_button(ID_DRAW);
    ASSERT_EQ(list_count(), 11);

    press_button(ID_CLEAR_LIST);
    HWND box = message_box("Clear List");
    ASSERT_NE(box, 0);
    EXPECT_EQ(message_text(box), "Clear all equations in combo box ?");
    answer(box, "&No");
    EXPECT_EQ(list_count(), 11);

    press_button(ID_CLEAR_LIST);
    answer(message_box("Clear List"), "&Yes");
    // Yes removes the added equation and leaves the built-in entries, with the separator on top
    // again; the text in the field is not part of the list and stays.
    EXPECT_EQ(list_count(), 10);
    EXPECT_EQ(list_entry(0), "------------ samples");
    EXPECT_EQ(text_of(ID_EQUATION), "x*x");
}

TEST_F(Inputs, AboutBoxShowsItsTitleAndCloses)
{
    start();
    press_button(ID_ABOUT);
    HWND about = driver->find("", "About");
    ASSERT_NE(about, 0);
    EXPECT_EQ(driver->text(driver->find_child(about, ID_ABOUT_TITLE)), "[Times,24,200]1D Fast Fourier Transform");
    driver->press(VK_RETURN);
    EXPECT_EQ(driver->find("", "About"), 0);
    EXPECT_FALSE(driver->finished());
}

}  // namespace
}  // namespace linespec_tests
