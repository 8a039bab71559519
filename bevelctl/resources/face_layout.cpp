// Composition of the faces. Everything is placed from the face's own size, so the
// same design makes the 63 x 39 faces and the 64 x 30 one.
#include "resources/face_layout.h"

namespace bevelctl::art {

namespace {

constexpr int symbol_gap = 2;
constexpr int frame_margin = 2;  // dotted frame, then one pixel of face, then the word
constexpr int letter_gap = 1;

// A grid of one character per pixel, indexed row first, that starts out filled with '.'. Later
// drawing overwrites earlier drawing, so the order of calls decides which colour stays.
class Canvas {
public:
    Canvas(int width, int height) : rows_(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.')) {}

    // Pixels outside the grid are dropped, so a word or symbol too large for the face is clipped
    // at its edges.
    void set(int x, int y, char colour)
    {
        if (y < 0 || y >= static_cast<int>(rows_.size())) return;
        std::string& row = rows_[static_cast<size_t>(y)];
        if (x < 0 || x >= static_cast<int>(row.size())) return;
        row[static_cast<size_t>(x)] = colour;
    }
    void draw(const Piece& piece, int x, int y)
    {
        for (int r = 0; r < piece.height(); ++r)
            for (int c = 0; c < piece.width(); ++c) {
                const char colour = piece.rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
                // Blank and '.' cells are skipped, leaving what was drawn before visible through
                // the piece.
                if (colour != ' ' && colour != '.') set(x + c, y + r, colour);
            }
    }
    // Moves the rows out, so this must be the last use of the canvas.
    std::vector<std::string> take() { return std::move(rows_); }

private:
    std::vector<std::string> rows_;
};

// Black outline, then two rings of highlight over shadow; pressed: one ring of
// shadow along the top and left only.
void draw_rim(Canvas& canvas, int w, int h, bool pressed)
{
    for (int x = 0; x < w; ++x) {
        canvas.set(x, 0, 'K');
        canvas.set(x, h - 1, 'K');
    }
    for (int y = 0; y < h; ++y) {
        canvas.set(0, y, 'K');
        canvas.set(w - 1, y, 'K');
    }
    if (pressed) {
        for (int x = 1; x < w - 1; ++x) canvas.set(x, 1, 'G');
        for (int y = 1; y < h - 1; ++y) canvas.set(1, y, 'G');
        return;
    }
    for (int ring = 1; ring <= 2; ++ring) {
        for (int x = ring; x < w - ring; ++x) {
            canvas.set(x, ring, 'W');
            canvas.set(x, h - 1 - ring, 'G');
        }
        // Running after the horizontal strokes, this gives the top right corner to the shadow but
        // paints the lower left one with highlight, which the line after the loop turns back.
        for (int y = ring; y < h - ring; ++y) {
            canvas.set(ring, y, 'W');
            canvas.set(w - 1 - ring, y, 'G');
        }
        canvas.set(ring, h - 1 - ring, 'G');  // the shadow owns the lower left corner
    }
}

void draw_word(Canvas& canvas, std::string_view word, int x, int y)
{
    for (char c : word) {
        const Piece* glyph = letter(c);
        // A character without a glyph takes no space; word_width skips it too, so measured and
        // drawn widths agree.
        if (!glyph) continue;
        canvas.draw(*glyph, x, y);
        x += glyph->width() + letter_gap;
    }
}

// Every other pixel, on a checkerboard, like a focus rectangle.
void draw_dotted_frame(Canvas& canvas, int left, int top, int right, int bottom)
{
    // All four bounds are inclusive. The test uses canvas coordinates, so the dots keep
    // alternating around the corners.
    for (int x = left; x <= right; ++x)
        for (int y : {top, bottom})
            if ((x + y) % 2 == 0) canvas.set(x, y, 'K');
    for (int y = top + 1; y < bottom; ++y)
        for (int x : {left, right})
            if ((x + y) % 2 == 0) canvas.set(x, y, 'K');
}

}  // namespace

int word_width(std::string_view word)
{
    int width = 0;
    int letters = 0;
    for (char c : word)
        if (const Piece* glyph = letter(c)) {
            width += glyph->width();
            ++letters;
        }
    // Gaps lie only between letters: three glyphs 5 wide give 15 + 2 = 17. The zero case keeps a
    // word without glyphs from measuring -1.
    return letters > 0 ? width + (letters - 1) * letter_gap : 0;
}

std::vector<std::string> compose_face(const FaceDesign& design, FaceLook look)
{
    const int w = design.width, h = design.height;
    Canvas canvas(w, h);
    const bool pressed = look == FaceLook::pressed;
    draw_rim(canvas, w, h, pressed);

    // Moves symbol, word and frame together, one pixel right and down; x + y changes by 2, so the
    // dots keep their places around the word.
    const int shift = pressed ? 1 : 0;
    const int text_width = word_width(design.word);
    // The frame's room is reserved in every look, so the word doesn't jump when the frame appears.
    // With width 63, no symbol and a word of 17, the framed width is 21, left is 21, the word
    // starts at 23 and the frame spans 21 to 41.
    const int framed_width = text_width + 2 * frame_margin;
    const int symbol_width = design.symbol ? design.symbol->width() + symbol_gap : 0;
    const int left = (w - symbol_width - framed_width) / 2 + shift;
    if (design.symbol) canvas.draw(*design.symbol, left, (h - design.symbol->height()) / 2 + shift);

    const int text_x = left + symbol_width + frame_margin;
    // Centring goes by cap_rows, while the frame below encloses letter_rows.
    const int text_y = (h - cap_rows) / 2 + shift;
    draw_word(canvas, design.word, text_x, text_y);
    if (look != FaceLook::normal)
        draw_dotted_frame(canvas, text_x - frame_margin, text_y - frame_margin, text_x + text_width + frame_margin - 1,
                          text_y + letter_rows + frame_margin - 1);
    return canvas.take();
}

}  // namespace bevelctl::art
