// Cursors: the system shapes (drawn here as pixel art), cursors a module keeps
// as resources, CreateCursor's masks, and the current cursor the backend shows.
#include <strings.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/backend.h"
#include "platform/resources.h"
#include "platform/user.h"
#include "user/queue.h"
#include "user/user_state.h"

using namespace platform;
using CursorImage = platform::backend::CursorImage;

namespace {

// 'X' black, '.' white, ' ' transparent, '~' inverted.
struct SystemShape {
    // This is matched against the number given to LoadCursor when the instance is 0.
    WORD id;
    // The hot spot is the column and row of the pixel that does the pointing, counted from the top
    // left of the picture.
    int hot_x, hot_y;
    std::vector<const char*> rows;
};

// The table is built on the first call and kept, so the references and row pointers taken from it
// stay good.
const std::vector<SystemShape>& system_shapes()
{
    static const std::vector<SystemShape> shapes = {
        {32512, 0, 0, {"X           ", "XX          ", "X.X         ", "X..X        ", "X...X       ",
                       "X....X      ", "X.....X     ", "X......X    ", "X.......X   ", "X........X  ",
                       "X.....XXXXX ", "X..X..X     ", "X.X X..X    ", "XX  X..X    ", "X    X..X   ",
                       "     X..X   ", "      X..X  ", "      X..X  ", "       XX   "}},
        {32513, 4, 8, {"XXX XXX", "   X   ", "   X   ", "   X   ", "   X   ", "   X   ", "   X   ", "   X   ",
                       "   X   ", "   X   ", "   X   ", "   X   ", "   X   ", "   X   ", "   X   ", "XXX XXX"}},
        {32514, 7, 10, {"XXXXXXXXXXXXXXX", "X.............X", " XXXXXXXXXXXXX ", " X...........X ",
                        " X.XXXXXXXXX.X ", "  X.XXXXXXX.X  ", "   X.XXXXX.X   ", "    X.XXX.X    ",
                        "     X.X.X     ", "      X.X      ", "     X...X     ", "    X..X..X    ",
                        "   X...X...X   ", "  X....X....X  ", " X....XXX....X ", " X...XXXXX...X ",
                        " X..XXXXXXX..X ", " XXXXXXXXXXXXX ", "X.............X", "XXXXXXXXXXXXXXX"}},
        {32515, 7, 7, {"       X       ", "       X       ", "       X       ", "       X       ",
                       "       X       ", "       X       ", "               ", "XXXXXX   XXXXXX",
                       "               ", "       X       ", "       X       ", "       X       ",
                       "       X       ", "       X       ", "       X       "}},
        {32516, 5, 0, {"     X     ", "    X.X    ", "   X...X   ", "  X.....X  ", " X.......X ", "XXXX...XXXX",
                       "   X...X   ", "   X...X   ", "   X...X   ", "   X...X   ", "   X...X   ", "   XXXXX   "}},
        {32640, 7, 7, {"       X       ", "      X.X      ", "     X...X     ", "    XXX.XXX    ",
                       "  X   X.X   X  ", " XX   X.X   XX ", "X.XXXXX.XXXXX.X", "X.............X",
                       "X.XXXXX.XXXXX.X", " XX   X.X   XX ", "  X   X.X   X  ", "    XXX.XXX    ",
                       "     X...X     ", "      X.X      ", "       X       "}},
        {32642, 6, 6, {"XXXXXXX      ", "X.....X      ", "X....X       ", "X...X.X      ", "X..X.X.X     ",
                       "X.X X.X.X    ", "XX   X.X.X   ", "     X.X.X XX", "      X.X.X.X", "       X.X..X",
                       "        X...X", "       X....X", "      XXXXXXX"}},
        {32643, 6, 6, {"      XXXXXXX", "      X.....X", "       X....X", "      X.X...X", "     X.X.X..X",
                       "    X.X.X X.X", "   X.X.X   XX", "XX X.X.X     ", "X.X.X.X      ", "X..X.X       ",
                       "X...X        ", "X....X       ", "XXXXXXX      "}},
        {32644, 8, 4, {"   X         X   ", "  XX         XX  ", " X.XXXXXXXXXXX.X ", "X...............X",
                       " X.XXXXXXXXXXX.X ", "  XX         XX  ", "   X         X   "}},
        {32645, 3, 8, {"   X   ", "  X.X  ", " X...X ", "XXX.XXX", "  X.X  ", "  X.X  ", "  X.X  ", "  X.X  ",
                       "  X.X  ", "  X.X  ", "  X.X  ", "  X.X  ", "  X.X  ", "XXX.XXX", " X...X ", "  X.X  ",
                       "   X   "}},
    };
    return shapes;
}

// Loaded cursors stay for the process, as the platform's classes that hold them do.
struct CursorTable {
    // A map keeps its elements in place as others are added, so a pointer to an image, as given to
    // the backend, holds until that cursor is erased.
    std::map<HCURSOR, CursorImage> cursors;
    // The key is the instance with the upper-cased name, or with "#" and the number for a numbered
    // cursor. Cursors listed here are shared, and DestroyCursor leaves them alone.
    std::map<std::pair<HINSTANCE, std::string>, HCURSOR> loaded;
    // The value 0 is never given out, because it stands for no cursor.
    HCURSOR next = 0x7000;
};

CursorTable& table()
{
    static CursorTable t;
    return t;
}

// The current cursor and the show count live in the user state, apart from the table of images.
// Replacing the user state therefore resets what is shown but keeps loaded cursors and their
// handles.
platform::user::CursorState& shown_state() { return platform::user::user_state().cursor; }

HCURSOR add(CursorImage image)
{
    auto& t = table();
    HCURSOR h = t.next++;
    if (t.next == 0) t.next = 0x7000;
    t.cursors[h] = std::move(image);
    return h;
}

// Without a legend the symbols of the system shapes apply. With one, the first entry for the
// symbol decides, and a symbol it does not list becomes transparent.
uint8_t pixel_for(char c, bool legend_empty, const PixelLegendEntry* legend, size_t legend_count)
{
    if (legend_empty) {
        switch (c) {
        case 'X': return CursorImage::black;
        case '.': return CursorImage::white;
        case '~': return CursorImage::inverted;
        default: return CursorImage::transparent;
        }
    }
    for (size_t i = 0; i < legend_count; ++i) {
        if (legend[i].symbol != c) continue;
        COLORREF v = legend[i].colour;
        if (v == PIXEL_TRANSPARENT) return CursorImage::transparent;
        if (v == PIXEL_INVERTED) return CursorImage::inverted;
        // A cursor pixel is only black or white, so colours are split at an average of 128, a sum
        // of 384. Pure red sums to 255 and becomes black; yellow sums to 510 and becomes white.
        int grey = GetRValue(v) + GetGValue(v) + GetBValue(v);
        return grey >= 3 * 128 ? CursorImage::white : CursorImage::black;
    }
    return CursorImage::transparent;
}

CursorImage from_rows(const char* const* rows, size_t count, int hot_x, int hot_y, const PixelLegendEntry* legend,
                      size_t legend_count)
{
    CursorImage img;
    img.height = static_cast<int>(count);
    // The longest row sets the width. Shorter rows keep the transparent fill on their right, so
    // rows need not be padded.
    for (size_t r = 0; r < count; ++r) img.width = std::max<int>(img.width, static_cast<int>(std::string(rows[r]).size()));
    img.hot_x = hot_x;
    img.hot_y = hot_y;
    img.pixels.assign(static_cast<size_t>(img.width) * img.height, CursorImage::transparent);
    for (size_t r = 0; r < count; ++r) {
        std::string row = rows[r];
        for (size_t x = 0; x < row.size(); ++x)
            img.pixels[r * img.width + x] = pixel_for(row[x], legend_count == 0, legend, legend_count);
    }
    return img;
}

// A system cursor is drawn the first time it is asked for and then found under instance 0, so
// repeated loads give the same handle. An unknown number gives 0.
HCURSOR system_cursor(WORD id)
{
    std::pair<HINSTANCE, std::string> key{0, "#" + std::to_string(id)};
    auto& loaded = table().loaded;
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    for (auto& s : system_shapes()) {
        if (s.id != id) continue;
        HCURSOR h = add(from_rows(s.rows.data(), s.rows.size(), s.hot_x, s.hot_y, nullptr, 0));
        loaded[key] = h;
        return h;
    }
    return 0;
}

}  // namespace

namespace platform::user {

// Brings the backend in line with the current cursor and the show count. Whatever changes either
// of them has to call this afterwards.
void show_cursor_on_backend()
{
    auto& t = table();
    auto& c = shown_state();
    // A negative count hides the cursor without forgetting it: the current handle stays, and comes
    // back once the count reaches 0.
    HCURSOR want = c.show_count >= 0 ? c.current : 0;
    if (want == c.shown) return;
    backend::Backend* b = backend::current();
    // Leaving without recording anything in shown means that a call made once a backend exists
    // still sends the cursor.
    if (!b) return;
    c.shown = want;
    auto it = t.cursors.find(want);
    // Handle 0 is not in the map, so a hidden cursor reaches the backend as a null image.
    b->set_cursor(it == t.cursors.end() ? nullptr : &it->second);
}

// The pointer stays good until DestroyCursor erases the cursor; an unknown handle gives null.
const backend::CursorImage* cursor_image(HCURSOR cursor)
{
    auto it = table().cursors.find(cursor);
    return it == table().cursors.end() ? nullptr : &it->second;
}

}  // namespace platform::user

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name)
{
    if (!name) return 0;
    if (instance == 0) {
        if (IS_INTRESOURCE(name)) return system_cursor(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)));
        return 0;
    }
    std::string key_name = IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name)) : name;
    // Upper-casing the key lets "Hand" and "HAND" share one cursor. The resource lookup below
    // still gets the name as the caller wrote it.
    for (auto& c : key_name) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    std::pair<HINSTANCE, std::string> key{instance, key_name};
    auto& loaded = table().loaded;
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    const CursorResource* res = find_cursor_resource(instance, name);
    // A failure is not remembered, so the next call looks for the resource again.
    if (!res) return 0;
    HCURSOR h = add(from_rows(res->rows.items, res->rows.count, res->hot_x, res->hot_y, res->legend.items,
                              res->legend.count));
    loaded[key] = h;
    return h;
}

// Builds the image from two one-bit masks. Each call makes a new cursor that is not entered among
// the shared ones, so DestroyCursor can free it.
HCURSOR CreateCursor(HINSTANCE, int hotX, int hotY, int width, int height, const void* andMask, const void* xorMask)
{
    if (width <= 0 || height <= 0 || width > 256 || height > 256 || !andMask || !xorMask) return 0;
    CursorImage img;
    img.width = width;
    img.height = height;
    img.hot_x = hotX;
    img.hot_y = hotY;
    img.pixels.resize(static_cast<size_t>(width) * height);
    // Mask rows are padded to whole 16-bit words: a width of 17 gives 32 / 16 = 2 words, or 4
    // bytes a row.
    size_t stride = static_cast<size_t>((width + 15) / 16 * 2);
    auto* a = static_cast<const uint8_t*>(andMask);
    auto* x = static_cast<const uint8_t*>(xorMask);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            size_t byte = r * stride + c / 8;
            // The leftmost pixel is the highest bit of its byte, so column 10 is bit 5 of the
            // row's second byte.
            int bit = 7 - c % 8;
            bool and_bit = (a[byte] >> bit) & 1, xor_bit = (x[byte] >> bit) & 1;
            // An AND bit of 1 keeps the screen and an XOR bit of 1 flips the result, hence
            // inverted for both and transparent for AND alone. With AND at 0 the screen is
            // cleared, and XOR chooses white or black.
            uint8_t p = and_bit ? (xor_bit ? CursorImage::inverted : CursorImage::transparent)
                                : (xor_bit ? CursorImage::white : CursorImage::black);
            img.pixels[static_cast<size_t>(r) * width + c] = p;
        }
    }
    return add(std::move(img));
}

BOOL DestroyCursor(HCURSOR cursor)
{
    auto& t = table();
    for (auto& [key, h] : t.loaded)
        if (h == cursor) return TRUE;  // shared cursors stay
    // The backend may have been given a pointer to this image, so the current cursor has to be
    // replaced with SetCursor before it can be destroyed.
    if (cursor == shown_state().current) return FALSE;
    return t.cursors.erase(cursor) ? TRUE : FALSE;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    auto& c = shown_state();
    HCURSOR old = c.current;
    // An unknown handle changes nothing, while 0 is accepted and shows no cursor.
    if (cursor && !table().cursors.count(cursor)) return old;
    c.current = cursor;
    platform::user::show_cursor_on_backend();
    return old;
}

HCURSOR GetCursor(void) { return shown_state().current; }

// Calls add up: from 0, two hides bring the count to -2, and two shows are needed before the
// cursor appears again. The result is the new count.
int ShowCursor(BOOL show)
{
    auto& t = shown_state();
    t.show_count += show ? 1 : -1;
    platform::user::show_cursor_on_backend();
    return t.show_count;
}
