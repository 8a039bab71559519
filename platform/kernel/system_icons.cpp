// The platform's own 32 x 32 icons: the application window, and the stop, question,
// exclamation and information signs that message boxes show. Shapes are computed on
// the pixel grid (no smoothing, so they stay crisp when the screen is scaled); the
// symbols on them are pixel art.
#include <cmath>

#include "kernel/icons.h"
#include "platform/kernel.h"

namespace platform::kernel {

namespace {

constexpr int side = 32;
constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF yellow = RGB(255, 255, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF navy = RGB(0, 0, 128);
constexpr COLORREF grey = RGB(128, 128, 128);

// '#' marks the symbol's pixels.
const char* const exclamation_mark[] = {
    "####", "####", "####", "####", "####", "####", "####", "####", "####",
    " ## ", " ## ", "    ", "    ", "####", "####", "####",
};
const char* const question_mark[] = {
    "  ######  ", " ######## ", "###    ###", "###    ###", "       ###", "      ### ",
    "     ###  ", "    ###   ", "    ###   ", "    ###   ", "          ", "          ",
    "    ###   ", "    ###   ", "    ###   ",
};
const char* const information_mark[] = {
    " ### ", " ### ", " ### ", "     ", "     ", "#### ", "#### ", " ### ", " ### ", " ### ",
    " ### ", " ### ", " ### ", " ### ", "#####", "#####",
};

class Canvas {
public:
    explicit Canvas(PixelArt& art) : art_(art) {
        art_.width = side;
        art_.height = side;
        art_.pixels.assign(static_cast<size_t>(side * side), PIXEL_TRANSPARENT);
    }

    void set(int x, int y, COLORREF colour) {
        if (x >= 0 && y >= 0 && x < side && y < side) art_.pixels[static_cast<size_t>(y * side + x)] = colour;
    }

    // Fills the pixels whose centres are inside the shape; those with a neighbour outside
    // it form a one-pixel rim.
    template <typename Inside>
    void shape(Inside inside, COLORREF fill, COLORREF rim) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (!inside(x, y)) continue;
                bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
                set(x, y, edge ? rim : fill);
            }
        }
    }

    void disc(double radius, COLORREF fill, COLORREF rim) {
        shape([radius](int x, int y) { return std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0) <= radius; },
              fill, rim);
    }

    template <size_t N>
    void symbol(const char* const (&rows)[N], int x, int y, COLORREF colour) {
        for (size_t row = 0; row < N; ++row) {
            for (int column = 0; rows[row][column] != '\0'; ++column) {
                if (rows[row][column] == '#') set(x + column, y + static_cast<int>(row), colour);
            }
        }
    }

private:
    PixelArt& art_;
};

void stop_sign(Canvas& canvas) {
    canvas.disc(15.0, red, black);
    // A white cross, three pixels thick, inside the disc.
    for (int i = 8; i < 24; ++i) {
        for (int d = -1; d <= 1; ++d) {
            canvas.set(i + d, i, white);
            canvas.set(side - 1 - i - d, i, white);
        }
    }
}

void warning_sign(Canvas& canvas) {
    // An upright triangle: apex at the top centre, base across the bottom rows.
    canvas.shape(
        [](int x, int y) {
            if (y < 2 || y > 29) return false;
            double half_width = (y - 2 + 1) * 15.0 / 28.0;
            return std::fabs(x + 0.5 - side / 2.0) <= half_width;
        },
        yellow, black);
    canvas.symbol(exclamation_mark, 14, 11, black);
}

// The question and information icons: a blue mark on a white disc.
template <size_t N>
void marked_disc(Canvas& canvas, const char* const (&mark)[N], int x) {
    canvas.disc(15.0, white, black);
    canvas.symbol(mark, x, 8, blue);
}

void question_sign(Canvas& canvas) { marked_disc(canvas, question_mark, 11); }
void information_sign(Canvas& canvas) { marked_disc(canvas, information_mark, 14); }

void application_window(Canvas& canvas) {
    for (int y = 3; y < 29; ++y) {
        for (int x = 1; x < 31; ++x) {
            bool frame = y == 3 || y == 28 || x == 1 || x == 30;
            canvas.set(x, y, frame ? black : (y < 8 ? navy : white));
        }
    }
    for (int x = 2; x < 30; ++x) canvas.set(x, 8, black);
    for (int y = 9; y < 28; ++y) canvas.set(30, y, grey);
}

}  // namespace

bool draw_system_icon(WORD number, PixelArt& art) {
    struct SystemIcon {
        WORD number;
        void (*draw)(Canvas&);
    };
    static constexpr SystemIcon icons[] = {
        {32512, application_window},  // IDI_APPLICATION
        {32513, stop_sign},           // IDI_HAND
        {32514, question_sign},       // IDI_QUESTION
        {32515, warning_sign},        // IDI_EXCLAMATION
        {32516, information_sign},    // IDI_ASTERISK
    };
    for (const SystemIcon& icon : icons) {
        if (icon.number != number) continue;
        Canvas canvas(art);
        icon.draw(canvas);
        return true;
    }
    art = PixelArt{};
    return false;
}

}  // namespace platform::kernel
