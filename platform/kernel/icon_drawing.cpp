// DrawIcon: an icon's pixels put on a device context one row at a time; transparent
// pixels are skipped and inverted ones invert what is there.
#include "kernel/icons.h"
#include "platform/gdi.h"
#include "platform/kernel.h"

using platform::kernel::icon_picture;
using platform::kernel::PixelArt;

BOOL DrawIcon(HDC hdc, int x, int y, HICON hIcon) {
    const PixelArt* art = icon_picture(hIcon);
    if (art == nullptr) return FALSE;
    for (int row = 0; row < art->height; ++row) {
        for (int column = 0; column < art->width;) {
            COLORREF colour = art->at(column, row);
            if (colour == PIXEL_TRANSPARENT) {
                ++column;
            } else if (colour == PIXEL_INVERTED) {
                int end = column;
                while (end < art->width && art->at(end, row) == PIXEL_INVERTED) ++end;
                RECT run{static_cast<int16_t>(x + column), static_cast<int16_t>(y + row),
                         static_cast<int16_t>(x + end), static_cast<int16_t>(y + row + 1)};
                InvertRect(hdc, &run);
                column = end;
            } else {
                SetPixel(hdc, x + column, y + row, colour);
                ++column;
            }
        }
    }
    return TRUE;
}
