// BvlStatic: labels with a font prefix, status lines, panels that report their paint,
// frames, lines chosen by id and bitmaps.
#include "bevel_fixture.h"

namespace bevel_tests {

namespace {

// Columns of a control in which any pixel differs from the face colour.
std::vector<int> inked_columns(const std::vector<uint32_t>& pixels, int width, int from_row, int to_row, uint32_t face)
{
    // Columns come out in ascending order, each once because the inner loop breaks at its first
    // inked pixel; callers rely on this when they take front and back as the edges of the text.
    std::vector<int> columns;
    for (int x = 0; x < width; ++x)
        for (int y = from_row; y < to_row; ++y)
            if (pixels[size_t(y * width + x)] != face) {
                columns.push_back(x);
                break;
            }
    return columns;
}

}  // namespace

TEST_F(BevelTest, FontPrefixLabelShowsItsTextInThatFontCentredAcross)
{
    open(100);
    HWND label = item(title_label);
    const SIZE s = size_of(label);
    HFONT times = 0;
    // The comparison is pixel by pixel, so this font must match the one the label makes from its
    // prefix. A negative height asks for a character height of 24, not a cell height.
    driver.call([&] {
        times = CreateFont(-24, 0, 0, 0, 200, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEVICE_PRECIS,
                           CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Times");
    });
    // The text is centred on cx / 2 and its top is at (cy - h - 1) / 2: a label 40 high with a
    // font 27 high starts at row 6.
    const int h = font_height(label, times);
    const std::vector<uint32_t> expected =
        reference_text(label, times, "2D Fast Fourier Transform", TA_CENTER | TA_TOP, s.cx / 2, (s.cy - h - 1) / 2);
    // Deleted only now because reference_text draws with it.
    driver.call([&] { DeleteObject(times); });
    EXPECT_TRUE(platform::testing::same_pixels(pixels_of(label), expected, s.cx));
}

TEST_F(BevelTest, PrefixWithoutItsSecondCommaShowsTheFaceNameInTheControlsFont)
{
    open(100);
    HWND label = item(short_prefix);
    const SIZE s = size_of(label);
    // Font 0 stands for the control's own font, both here and in the reference below.
    const int h = font_height(label, 0);
    EXPECT_TRUE(platform::testing::same_pixels(
        pixels_of(label), reference_text(label, 0, "[Arial", TA_LEFT | TA_TOP, 0, (s.cy - h - 1) / 2), s.cx));
}

TEST_F(BevelTest, CaptionOfOnlyAFontPrefixShowsAnEmptyLabel)
{
    open(100);
    // One label starts with a font prefix that works and the other with one cut short; both must
    // end up blank.
    for (int id : {title_label, short_prefix}) {
        HWND label = item(id);
        const std::vector<uint32_t> empty = reference_text(label, 0, "", TA_LEFT | TA_TOP, 0, 0);
        // Makes sure there was text to remove; a label blank from the start would pass the last
        // check without proving anything.
        ASSERT_NE(pixels_of(label), empty) << "label " << id << " shows its first caption";
        driver.call([&] { SetWindowText(label, "[Arial,12,100]"); });
        EXPECT_EQ(pixels_of(label), empty) << "label " << id;
    }
}

TEST_F(BevelTest, StatusLinesKeepTheirTextTenPixelsInsideASunkenBox)
{
    open(100);
    const uint32_t face = system_colour(COLOR_BTNFACE);
    for (int id : {status_right, status_left}) {
        HWND line = item(id);
        const SIZE s = size_of(line);
        // The inset box: shadow along its top and left, highlight at its bottom and right.
        EXPECT_EQ(pixel(line, 5, s.cy / 2), system_colour(COLOR_BTNSHADOW));
        EXPECT_EQ(pixel(line, s.cx / 2, 2), system_colour(COLOR_BTNSHADOW));
        EXPECT_EQ(pixel(line, s.cx - 6, s.cy / 2), system_colour(COLOR_BTNHIGHLIGHT));
        EXPECT_EQ(pixel(line, s.cx / 2, s.cy - 5), system_colour(COLOR_BTNHIGHLIGHT));
        // Rows 3 to cy - 6 leave out the top and bottom of the box, which would ink nearly every
        // column. Its two sides remain and are filtered out below.
        const std::vector<int> ink = inked_columns(pixels_of(line), s.cx, 3, s.cy - 5, face);
        ASSERT_FALSE(ink.empty()) << "status line " << id << " shows no text";
        // Inked columns other than the box's own sides.
        std::vector<int> text;
        for (int x : ink)
            if (x != 5 && x != s.cx - 6) text.push_back(x);
        ASSERT_FALSE(text.empty());
        if (id == status_right) {
            EXPECT_LT(text.back(), s.cx - 10);
            EXPECT_GE(text.back(), s.cx - 14) << "the text ends at the margin";
        } else {
            // Only a lower bound, as leading blanks may move the first ink further right.
            EXPECT_GE(text.front(), 10);
        }
    }
}

TEST_F(BevelTest, SettingACaptionRepaintsTheLabelAtOnce)
{
    open(100);
    HWND line = item(status_left);
    const std::vector<uint32_t> before = pixels_of(line);
    std::vector<uint32_t> right_after;
    // The update region is queried in the same call as SetWindowText, before the message loop
    // could handle a waiting paint and hide that the caption had not been drawn at once.
    driver.call([&] {
        SetWindowText(line, "  Transforming");
        RECT pending{};
        // No paint is left waiting, and the screen already shows the new text.
        EXPECT_FALSE(GetUpdateRect(line, &pending, FALSE));
    });
    EXPECT_NE(pixels_of(line), before);
}

TEST_F(BevelTest, PanelsBevelByTheirCaptionAndReportEachPaint)
{
    open(100);
    const uint32_t shadow = system_colour(COLOR_BTNSHADOW), highlight = system_colour(COLOR_BTNHIGHLIGHT);
    HWND sunken = item(sunken_panel), raised = item(raised_panel);
    // Both panels are sampled with the size of the sunken one, so they need the same width for cx
    // - 1 to be the right edge of each.
    const SIZE s = size_of(sunken);
    EXPECT_EQ(pixel(sunken, 0, s.cy / 2), shadow);
    EXPECT_EQ(pixel(sunken, s.cx - 1, s.cy / 2), highlight);
    EXPECT_EQ(pixel(raised, 0, s.cy / 2), highlight);
    EXPECT_EQ(pixel(raised, s.cx - 1, s.cy / 2), shadow);
    EXPECT_EQ(pixel(sunken, 1, s.cy / 2), system_colour(COLOR_BTNFACE)) << "one pixel deep";

    // At least one, because opening the dialog may paint the panel more than once; the loop below
    // then counts exactly.
    EXPECT_GE(record().count(sunken_panel, 0), 1) << "the first paint is reported";
    // Two rounds show that the report comes with each paint and is not given once only.
    for (int repaint = 1; repaint <= 2; ++repaint) {
        const int before = record().count(sunken_panel, 0);
        driver.call([&] { InvalidateRect(sunken, nullptr, FALSE); });
        EXPECT_EQ(record().count(sunken_panel, 0), before + 1);
    }
}

TEST_F(BevelTest, LinesAreChosenByTheControlId)
{
    open(200);
    const uint32_t shadow = system_colour(COLOR_BTNSHADOW), highlight = system_colour(COLOR_BTNHIGHLIGHT),
                   face = system_colour(COLOR_BTNFACE);
    // first is the expected colour of row 0 and second that of row 1.
    struct Case {
        int id;
        uint32_t first, second;
    };
    for (const Case& c : {Case{line_groove, shadow, highlight}, Case{line_zero, shadow, highlight},
                          Case{line_ridge, highlight, shadow}, Case{line_single, face, highlight},
                          Case{line_wide, face, highlight}}) {
        HWND line = item(c.id);
        ASSERT_NE(line, 0) << "line " << c.id;
        const SIZE s = size_of(line);
        // Both ends and the middle are sampled, so a line that stops short of the control's edge
        // fails.
        for (int x : {0, s.cx / 2, s.cx - 1}) {
            EXPECT_EQ(pixel(line, x, 0), c.first) << "line " << c.id << " top, x " << x;
            EXPECT_EQ(pixel(line, x, 1), c.second) << "line " << c.id << " below, x " << x;
        }
    }
    // A vertical line with id 11: the same rule on the left side, exchanging x and y.
    HWND vertical = item(vertical_groove);
    const SIZE v = size_of(vertical);
    // Columns 0 and 1 take the part of rows 0 and 1, with the same face and highlight pair as
    // line_single.
    EXPECT_EQ(pixel(vertical, 0, v.cy / 2), face);
    EXPECT_EQ(pixel(vertical, 1, v.cy / 2), highlight);
}

TEST_F(BevelTest, FrameDrawsOnlyItsBevelAndIdFrameItsIdDeep)
{
    open(200);
    const uint32_t shadow = system_colour(COLOR_BTNSHADOW), highlight = system_colour(COLOR_BTNHIGHLIGHT);
    HWND frame = item(frame_three);
    const SIZE s = size_of(frame);
    // This only works while no control covers the dialog's corner at (2, 2).
    const uint32_t behind = pixel(dialog, 2, 2);  // the dialog's own background
    // Ring 0 is the outermost; ring 2 is checked at columns 2 and cx - 3.
    for (int ring = 0; ring < 3; ++ring) {
        EXPECT_EQ(pixel(frame, ring, s.cy / 2), shadow);
        EXPECT_EQ(pixel(frame, s.cx - 1 - ring, s.cy / 2), highlight);
    }
    EXPECT_EQ(pixel(frame, s.cx / 2, s.cy / 2), behind) << "the inside is left untouched";

    HWND strip = item(toolbar_strip);
    const SIZE t = size_of(strip);
    // Sampled at half the width, so rows 0 to 4 must be highlight and the last five rows shadow.
    for (int ring = 0; ring < 5; ++ring) {
        EXPECT_EQ(pixel(strip, t.cx / 2, ring), highlight) << "raised ring " << ring;
        EXPECT_EQ(pixel(strip, t.cx / 2, t.cy - 1 - ring), shadow) << "raised ring " << ring;
    }
    // Unlike the frame above, the strip has the face colour inside its bevel.
    EXPECT_EQ(pixel(strip, t.cx / 2, t.cy / 2), system_colour(COLOR_BTNFACE));
}

TEST_F(BevelTest, BitmapStaticShowsItsNumberedBitmapCentred)
{
    open(200);
    HWND picture = item(bitmap_centred);
    const SIZE s = size_of(picture);
    // Integer halves give the top left corner of the picture: a control 30 x 20 puts it at (12,
    // 9).
    EXPECT_TRUE(shows(picture, program_picture(4100), s.cx / 2 - 3, s.cy / 2 - 1));
    // A number the program has no bitmap for leaves the control blank.
    HWND missing = item(bitmap_missing);
    // The control itself must still be created when its bitmap cannot be found.
    ASSERT_NE(missing, 0);
    const uint32_t behind = pixel(dialog, 2, 2);
    const std::vector<uint32_t> shown = pixels_of(missing);
    // The expected picture is the background colour repeated for every pixel, so a single stray
    // pixel fails.
    EXPECT_TRUE(platform::testing::same_pixels(shown, std::vector<uint32_t>(shown.size(), behind), size_of(missing).cx));
}

}  // namespace bevel_tests
