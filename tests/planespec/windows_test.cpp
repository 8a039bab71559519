// The bookkeeping of image windows (active window, menu states, closing), the
// minimised thumbnail and its wrapped title, the About box, and the status
// bar's text and progress strip as the program shows them.
#include <functional>
#include <string>
#include <vector>

#include "planespec.h"
#include "program_fixture.h"
#include "statusbar.h"
#include "zoom.h"

namespace planespec_tests {
namespace {

// Runs the program afresh for each test, started without a file, so that no image window exists
// until the test opens or builds one. The tests then act on the program through the driver's keys,
// mouse and commands, and read the result back from windows, menus and screen pixels. Direct calls
// of the window functions go through driver->call, which has finished by the time the next line
// uses the results.
class Windows : public PlanespecTest {
protected:
    void SetUp() override { start(); }
};

// Zoom belongs to a window, while the check mark in the menu belongs to the active one. The test
// gives two windows different zooms, so the mark tells which of them the program regards as active
// after a close.
TEST_F(Windows, ClosingTheLastWindowGraysSaveAndCloseAndTakesTheCheckMark)
{
    HWND first = build_image("x", 64, 64);
    ASSERT_NE(first, 0);
    // Changes the zoom of the first window only; the second, built afterwards, must start at
    // normal zoom.
    driver->press('2', {VK_MENU});
    HWND second = build_image("y", 64, 64);
    ASSERT_NE(second, 0);
    EXPECT_TRUE(menu_state(planespec::CMD_NORMAL_ZOOM) & MF_CHECKED) << "the new window's zoom";
    EXPECT_FALSE(menu_state(planespec::CMD_ZOOM_IN_FIRST) & MF_CHECKED);

    command(planespec::CMD_CLOSE);
    ASSERT_EQ(image_windows().size(), 1u);
    EXPECT_FALSE(menu_state(planespec::CMD_CLOSE) & MF_GRAYED);
    EXPECT_TRUE(menu_state(planespec::CMD_ZOOM_IN_FIRST) & MF_CHECKED) << "the remaining window is active again";
    ctrl('T');
    EXPECT_NE(image_window("FFT of Untitled 1"), 0) << "commands reach the remaining window";

    // Two windows are left here, the first image and the spectrum made by Ctrl+T, so it takes two
    // closes to empty the workspace.
    command(planespec::CMD_CLOSE);
    command(planespec::CMD_CLOSE);
    EXPECT_TRUE(image_windows().empty());
    EXPECT_TRUE(menu_state(planespec::CMD_SAVE) & MF_GRAYED);
    EXPECT_TRUE(menu_state(planespec::CMD_CLOSE) & MF_GRAYED);
    for (int16_t zoom : {1, 2}) EXPECT_FALSE(menu_state(planespec::zoom_menu_command(zoom)) & MF_CHECKED);
}

TEST_F(Windows, APictureLargerThanTheWorkspaceStartsInAWindowThatFitsWithScrollBars)
{
    // Larger than the fixture's default 800 x 600 screen in both directions, so both scroll bars
    // are needed.
    HWND image = build_image("x", 1200, 900);
    ASSERT_NE(image, 0);
    RECT workspace{}, window{};
    LONG style = 0;
    int16_t max_x = 0, max_y = 0, ignored = 0;  // LPINT: 16-bit
    driver->call([&] {
        GetClientRect(client(), &workspace);
        GetWindowRect(image, &window);
        // Treats the RECT as two points and converts them from screen to workspace coordinates.
        // Without this the comparisons with 0 below would be made against the corner of the
        // screen.
        MapWindowPoints(0, client(), reinterpret_cast<LPPOINT>(&window), 2);
        style = GetWindowLong(image, GWL_STYLE);
        GetScrollRange(image, SB_HORZ, &ignored, &max_x);
        GetScrollRange(image, SB_VERT, &ignored, &max_y);
    });
    EXPECT_LE(window.right - window.left, workspace.right);
    EXPECT_LE(window.bottom - window.top, workspace.bottom);
    EXPECT_GE(window.left, 0);
    EXPECT_GE(window.top, 0) << "the caption is inside the workspace";
    EXPECT_TRUE((style & WS_HSCROLL) && (style & WS_VSCROLL));
    const RECT shown = client_size(image);
    // The horizontal range is measured before the vertical bar narrows the client.
    EXPECT_GT(max_x, 1200 - shown.right - 32);
    // The range ends at the number of hidden rows: if 500 of the 900 rows were shown, it would
    // have to be 400, which puts row 899 at the bottom edge.
    EXPECT_EQ(max_y, 900 - shown.bottom) << "the vertical bar reaches the last row";

    // A picture that fits keeps a client area exactly its size.
    HWND small = build_image("y", 64, 48);
    ASSERT_NE(small, 0);
    const RECT small_client = client_size(small);
    EXPECT_EQ(small_client.right, 64);
    EXPECT_EQ(small_client.bottom, 48);
}

// Compares the icon's client area with the picture sampled at the step that icon_zoom gives for
// the icon's size.
TEST_F(Windows, AMinimisedWindowShowsItsPictureReducedToTheIcon)
{
    HWND image = open_file(sample("rings-8bit.bmp"));
    ASSERT_NE(image, 0);
    const auto grey = grey_picture_of(sample("rings-8bit.bmp"));
    // Sends the command that the system menu's Minimize item sends, so the window goes through its
    // ordinary minimising.
    driver->call([image] { SendMessage(image, WM_SYSCOMMAND, SC_MINIMIZE, 0); });
    bool iconic = false;
    driver->call([&] { iconic = IsIconic(image); });
    ASSERT_TRUE(iconic);
    const RECT icon = client_size(image);
    ASSERT_GT(icon.right, 0);
    const int16_t z = planespec::icon_zoom(icon.right, icon.bottom, 256, 256);
    // A reduction is a negative zoom. With -8, for example, the step is 8, icon pixel (3, 2) shows
    // picture pixel (24, 16), and the reduced picture is 256 / 8 = 32 pixels wide.
    const int step = -z;
    platform::testing::WrongPixels wrong;
    // Stops at the end of the reduced picture or of the client area, whichever comes first, so
    // that neither is read beyond its edge.
    for (int y = 0; y < 256 / step && y < icon.bottom; ++y)
        for (int x = 0; x < 256 / step && x < icon.right; ++x)
            wrong.check(x, y, shown_grey(grey->getindex(static_cast<int16_t>(x * step), static_cast<int16_t>(y * step))),
                        at(image, x, y));
    EXPECT_EQ(wrong, 0) << "every " << step << "th pixel";
}

// Finds the title lines by their pixels alone, then compares their number, width and position with
// the lines expected. The four titles cover a break after a hyphen, a break at a space, a title
// that needs no break and one too long to be shown whole.
TEST_F(Windows, IconTitlesWrapOntoCentredLinesUnderTheIcon)
{
    const std::filesystem::path long_name = work / "a picture whose name goes on and on and on.bmp";
    std::filesystem::copy_file(sample("rings-8bit.bmp"), long_name);
    HWND rings = open_file(sample("rings-8bit.bmp"));
    ASSERT_NE(rings, 0);
    ctrl('T');
    HWND spectrum = image_window("FFT of rings-8bit.bmp");
    ASSERT_NE(spectrum, 0);
    HWND untitled = build_image("x", 16, 16);
    ASSERT_NE(untitled, 0);
    HWND long_title = open_file(long_name);
    ASSERT_NE(long_title, 0);
    for (HWND w : {rings, spectrum, untitled, long_title})
        driver->call([w] { SendMessage(w, WM_SYSCOMMAND, SC_MINIMIZE, 0); });
    // Makes one icon the active one, so that a title in the active caption's colours is measured
    // along with the inactive ones.
    activate(untitled);

    // Widths and line height in the icon title font.
    int line_height = 0;
    // Runs a measurement with the title font selected into a screen DC. The old font is put back
    // before the DC is released, so the DC goes back as it was found.
    auto in_title_font = [&](const std::function<void(HDC)>& measure) {
        driver->call([&] {
            HDC dc = GetDC(0);
            HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
            measure(dc);
            SelectObject(dc, old);
            ReleaseDC(0, dc);
        });
    };
    in_title_font([&](HDC dc) {
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        line_height = tm.tmHeight;
    });
    ASSERT_GT(line_height, 0);
    auto width_of = [&](const std::string& line) {
        SIZE s{};
        in_title_font([&](HDC dc) { GetTextExtentPoint(dc, line.c_str(), static_cast<int>(line.size()), &s); });
        return static_cast<int>(s.cx);
    };
    const RECT workspace_area = driver->client_rect(client());
    // The colour of the bare workspace, which lines_under treats as background. The sampled point
    // near the top right corner must therefore not be covered by a window.
    const uint32_t workspace = driver->pixel(workspace_area.right - 2, workspace_area.top + 2);
    // Under the icon, line slot by line slot: the columns of the title's pixels
    // (white, or the caption text of the active one) in that slot; an empty
    // slot ends the title.
    auto lines_under = [&](HWND icon) {
        const RECT whole = driver->window_rect(icon);
        const RECT picture = driver->client_rect(icon);
        std::vector<std::pair<int, int>> lines;
        // Slots begin one row below the picture, and only whole ones are read. With a line height
        // of 13 and two lines the strip has 29 rows: the slots start at rows 1 and 14, and a third
        // would end beyond the strip.
        for (int top = picture.bottom + 1; top + line_height <= whole.bottom; top += line_height) {
            // Starts with the bounds crossed, so a slot without title pixels still has right <
            // left after the scan and ends the search below.
            int left = whole.right, right = whole.left - 1;
            for (int y = top; y < top + line_height; ++y)
                for (int x = whole.left; x < whole.right; ++x)
                    if (const uint32_t p = driver->pixel(x, y); p != workspace && p != 0x000080u) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            if (right < left) break;
            lines.emplace_back(left, right);
        }
        return lines;
    };

    // The expected lines depend on the title font and the icon's width. A hyphen stays at the end
    // of its line, the space at a break is dropped, and the long title is cut with "..." on its
    // third line.
    struct Case {
        HWND icon;
        std::vector<std::string> lines;
    } cases[] = {
        {rings, {"rings-", "8bit.bmp"}},
        {spectrum, {"FFT of rings-", "8bit.bmp"}},
        {untitled, {"Untitled 1"}},
        {long_title, {"a picture", "whose name", "goes on an..."}},
    };
    for (const Case& c : cases) {
        const std::string title = driver->text(c.icon);
        const RECT whole = driver->window_rect(c.icon);
        // The right edge is exclusive, hence the - 1: an icon from 10 to 110 has its last column
        // at 109 and its centre at 59.
        const int centre = (whole.left + whole.right - 1) / 2;
        const auto shown = lines_under(c.icon);
        ASSERT_EQ(shown.size(), c.lines.size()) << title;
        EXPECT_EQ(whole.bottom - driver->client_rect(c.icon).bottom,
                  static_cast<int>(c.lines.size()) * line_height + 3)
            << title << ": the strip holds its lines";
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const auto [left, right] = shown[i];
            // The scan finds the columns that are really coloured, while the text extent includes
            // the blank space around the letters, so the two may differ by a few pixels.
            EXPECT_NEAR(right - left + 1, width_of(c.lines[i]), 3) << title << ", line " << i;
            EXPECT_NEAR((left + right) / 2, centre, 2) << title << ", line " << i << " centred";
            EXPECT_GT(left, whole.left) << title << ": nothing cut at the icon's edge";
            EXPECT_LT(right, whole.right - 1) << title;
        }
    }

    // A title changed while minimised: the strip follows its new lines.
    driver->call([rings] { SetWindowText(rings, "x"); });
    // The title went from two lines to one, so both the text and the height of the strip below the
    // picture must shrink.
    EXPECT_EQ(lines_under(rings).size(), 1u);
    EXPECT_EQ(driver->window_rect(rings).bottom - driver->client_rect(rings).bottom, line_height + 3);
}

// Over an image window's picture the pointer takes the window class's own cursor;
// the frame, the window's caption and the status bar keep the arrow.
TEST_F(Windows, ThePointerOverAnImageIsTheProgramsCursor)
{
    HWND image = build_image("x", 64, 64);
    ASSERT_NE(image, 0);
    HCURSOR program_cursor = 0, arrow = 0;
    driver->call([&] {
        // LoadCursor returns the existing handle for a cursor that is already loaded, so the
        // handles can be compared directly with the one the driver reports.
        program_cursor = LoadCursor(driver->instance(), planespec::PROGRAM_CURSOR);
        arrow = LoadCursor(0, IDC_ARROW);
    });
    ASSERT_NE(program_cursor, 0);
    const RECT picture = driver->client_rect(image), whole = driver->window_rect(image);
    const RECT workspace = driver->client_rect(client()), bar = driver->client_rect(statusbar());
    // The order matters: coming back to the picture at the end shows that the program's cursor
    // returns after the arrow has been set elsewhere.
    const struct {
        const char* where;
        POINT at;
        HCURSOR expected;
    } cases[] = {
        {"the picture", {static_cast<int16_t>(picture.left + 10), static_cast<int16_t>(picture.top + 10)}, program_cursor},
        {"the window's caption", {static_cast<int16_t>(whole.left + 40), static_cast<int16_t>(whole.top + 10)}, arrow},
        {"the workspace", {static_cast<int16_t>(workspace.right - 10), static_cast<int16_t>(workspace.bottom - 10)}, arrow},
        {"the status bar", {static_cast<int16_t>(bar.left + 40), static_cast<int16_t>(bar.top + 10)}, arrow},
        {"the picture again", {static_cast<int16_t>(picture.left + 20), static_cast<int16_t>(picture.top + 20)}, program_cursor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        driver->move_to(c.at.x, c.at.y);
        EXPECT_EQ(driver->cursor(), c.expected);
    }
}

TEST_F(Windows, AboutShowsItsTitleInTheChosenFontAndOkCloses)
{
    command(planespec::CMD_ABOUT);
    HWND about = dialog("About");
    ASSERT_NE(about, 0);
    EXPECT_EQ(owner_of(about), frame);
    // The window text keeps its font prefix in brackets, so the prefix is part of the expected
    // string.
    EXPECT_EQ(driver->text(item_of_class(about, planespec::ID_ABOUT_TITLE, "bvlstatic")),
              "[Times,24,200]2D Fast Fourier Transform");
    press_button(about, 1);
    EXPECT_EQ(dialog("About"), 0);
}

TEST_F(Windows, StatusBarSpansTheFrameAndInvertsOnlyTheProgressDifference)
{
    HWND bar = statusbar();
    ASSERT_NE(bar, 0);
    const RECT frame_client = driver->client_rect(frame);
    const RECT r = driver->window_rect(bar);
    EXPECT_EQ(r.right - r.left, frame_client.right - frame_client.left);
    EXPECT_EQ(r.bottom - r.top, 24);
    EXPECT_EQ(r.bottom, frame_client.bottom);
    EXPECT_EQ(driver->client_rect(client()).bottom, r.top) << "the MDI client ends above the bar";

    driver->call([bar] { SetWindowText(bar, "[Arial,12,100] Working ..."); });
    const int width = r.right - r.left;
    // The strip's rectangle is relative to the bar, so row_pixels adds the bar's screen position
    // when it reads the row.
    const RECT area = planespec::status_indicator_area(width, 24);
    // One row inside the strip's rows, away from the text.
    const int row = area.bottom - 2;
    auto row_pixels = [&] {
        std::vector<uint32_t> v;
        for (int x = 0; x < width; ++x) v.push_back(driver->pixel(r.left + x, r.top + row));
        return v;
    };
    // Taken before any progress is set, as the reference for telling inverted columns from
    // untouched ones.
    const std::vector<uint32_t> plain = row_pixels();
    // Counts the columns whose colour is the exact complement of the plain one. The mask drops the
    // unused top byte, which ~ would otherwise set, and no comparison would match.
    auto inverted_columns = [&](const std::vector<uint32_t>& now) {
        int n = 0;
        for (int x = 0; x < width; ++x) n += now[static_cast<std::size_t>(x)] == (~plain[static_cast<std::size_t>(x)] & 0xFFFFFFu);
        return n;
    };
    const int w = area.right - area.left;
    struct Step {
        int percent, inverted;
    };
    // Covers growing, shrinking, repeating, filling and removing the strip. With w = 200 the
    // counts are 100, 60, 60, 200 and 0. The repeated 30 catches a bar that inverts again without
    // a change, and 101 takes the strip off.
    const Step steps[] = {{50, 50 * w / 100}, {30, 30 * w / 100}, {30, 30 * w / 100}, {100, w}, {101, 0}};
    for (const Step& step : steps) {
        driver->call([bar, p = step.percent] { planespec::SetStatusProgress(bar, p); });
        EXPECT_EQ(inverted_columns(row_pixels()), step.inverted) << step.percent;
    }
    // The last step removed the strip, so it is filled again here to give the new text something
    // to wipe out.
    driver->call([bar] { planespec::SetStatusProgress(bar, 100); });
    driver->call([bar] { SetWindowText(bar, "[Arial,12,100] Working ..."); });
    EXPECT_EQ(row_pixels(), plain) << "a new text repaints the panel without the strip";

    // The text is drawn after the "]" in the prefix's font; a plain text as it is.
    driver->call([bar] { SetWindowText(bar, "[Arial] Hello"); });
    // Reading the text back gives the string as it was set, prefix included, whatever part of it
    // the bar draws.
    EXPECT_EQ(status_text(), "[Arial] Hello");
}

// While a transform computes, every status text and progress step is on the
// host's screen as soon as it is reported, not only when the program next waits.
TEST_F(Windows, StatusTextAndProgressReachTheHostWhileATransformRuns)
{
    HWND image = build_image("x*y", 128, 128);
    ASSERT_NE(image, 0);
    install_spy();
    const RECT bar = driver->client_rect(statusbar());
    int reports = 0, behind = 0;
    std::string first_behind;
    // Runs inside the transform after a report has been drawn, and compares what the host shows
    // with what the program has drawn, at every second row and column of the bar.
    spy.after_report = [&] {
        ++reports;
        int differing = 0;
        for (int y = bar.top; y < bar.bottom; y += 2)
            for (int x = bar.left; x < bar.right; x += 2) differing += driver->shown_pixel(x, y) != driver->pixel(x, y);
        // Counts the reports that had not reached the host, but keeps only the first one's text
        // for the failure message.
        if (differing > 0 && behind++ == 0) first_behind = spy.texts.back();
    };
    ctrl('T');
    // The callback refers to local variables of this test, while the spy belongs to the fixture
    // and outlives them, so it must be removed before the test returns.
    spy.after_report = nullptr;
    // Without a fair number of reports the next check would prove nothing, since a callback that
    // never ran also leaves behind at 0.
    EXPECT_GT(reports, 20);
    EXPECT_EQ(behind, 0) << "first behind after \"" << first_behind << "\"";
}

TEST_F(Windows, StatusBarDrawsItsBevelAndOnlyWhatTheFontPrefixLeaves)
{
    HWND bar = statusbar();
    ASSERT_NE(bar, 0);
    const RECT r = driver->window_rect(bar);
    const int width = r.right - r.left;
    auto px = [&](int x, int y) { return driver->pixel(r.left + x, r.top + y); };
    for (int x : {0, width / 2, width - 1}) {
        EXPECT_EQ(px(x, 0), 0x000000u) << "black separator, column " << x;
        EXPECT_EQ(px(x, 1), 0xFFFFFFu) << "white separator, column " << x;
    }
    // These four points lie on the panel's frame: columns 5 and width - 6, rows 5 and 20. What
    // lies between them is the inside, which panel_after reads.
    EXPECT_EQ(px(5, 12), 0x808080u) << "sunken panel: shadow on the left";
    EXPECT_EQ(px(40, 5), 0x808080u) << "and on top";
    EXPECT_EQ(px(width - 6, 12), 0xFFFFFFu) << "highlight on the right";
    EXPECT_EQ(px(40, 20), 0xFFFFFFu) << "and at the bottom";

    // Sets a text and returns the inside of the panel, 14 rows of width - 12 pixels. Leaving out
    // the frame means that two results differ only by what the text drew.
    auto panel_after = [&](const char* text) {
        driver->call([bar, text] { SetWindowText(bar, text); });
        std::vector<uint32_t> v;
        for (int y = 6; y < 20; ++y)
            for (int x = 6; x < width - 6; ++x) v.push_back(px(x, y));
        return v;
    };
    // A prefix that is never closed serves as the reference: the three incomplete prefixes below
    // must give the same pixels, so their "Hello" may not add anything.
    const auto cut = panel_after("[Arial");
    using platform::testing::same_pixels;
    const int row = width - 12;
    EXPECT_TRUE(same_pixels(panel_after("[Arial] Hello"), cut, row)) << "no comma inside the brackets";
    EXPECT_TRUE(same_pixels(panel_after("[Arial,12] Hello"), cut, row)) << "one comma only";
    EXPECT_TRUE(same_pixels(panel_after("[Arial] a,b,c"), cut, row)) << "commas after the bracket do not count";
    // With two commas inside the brackets the prefix is complete, and the text behind it must
    // show: another word, or no word, has to change the pixels.
    EXPECT_NE(panel_after("[Arial,12,100] Hello"), panel_after("[Arial,12,100] Help"));
    EXPECT_NE(panel_after("[Arial,12,100] Hello"), panel_after("[Arial,12,100]"));
    const auto empty = panel_after("");
    EXPECT_TRUE(same_pixels(empty, std::vector<uint32_t>(empty.size(), 0xC0C0C0u), row))
        << "the empty text leaves a bare panel";
}

// The new bars get heights from 30 to 37. The one that would be 37 high is refused, which leaves
// 36 as the tallest and as the space the MDI client must give up.
TEST_F(Windows, EightBarsAtMostAndTheClientStaysAboveTheTallest)
{
    HWND owner = frame;
    HWND mdi = client();
    std::vector<HWND> made;
    driver->call([&] {
        // The program has made one; seven more fit, the ninth is refused.
        for (int i = 0; i < 8; ++i)
            made.push_back(planespec::CreateStatusBar(planespec::program.appinstance, owner, 50, 100,
                                                      static_cast<int16_t>(30 + i), 2));
        // Laid out after the last bar has been created, so that the height left for the MDI client
        // takes all of them into account.
        planespec::LayoutStatusBars(owner, mdi);
    });
    ASSERT_EQ(made.size(), 8u);
    for (int i = 0; i < 7; ++i) EXPECT_NE(made[static_cast<std::size_t>(i)], 0) << i;
    EXPECT_EQ(made[7], 0) << "a ninth bar is refused";
    const RECT frame_client = driver->client_rect(frame);
    // The seventh new bar is the last one accepted, with height 30 + 6 = 36. Its left edge was
    // given as 50, which puts it halfway across the frame's client area: at 400 if that is 800
    // wide.
    const RECT half = driver->window_rect(made[6]);
    EXPECT_EQ(half.left - frame_client.left, (frame_client.right - frame_client.left) / 2);
    EXPECT_EQ(half.bottom - half.top, 36);
    EXPECT_EQ(driver->client_rect(mdi).bottom, frame_client.bottom - 36) << "above the tallest bar";
}

}  // namespace
}  // namespace planespec_tests
