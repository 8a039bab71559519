// LoadBitmap: a module's pixel-art bitmap made into a bitmap of the display's format,
// through a device-independent bitmap built at load time.
#include "kernel/pixel_art.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/resources.h"

HBITMAP LoadBitmap(HINSTANCE hInstance, LPCSTR lpBitmapName) {
    const BitmapResource* resource = platform::find_bitmap_resource(hInstance, lpBitmapName);
    if (resource == nullptr) return 0;
    platform::kernel::PackedDib dib;
    if (!dib.build(*resource)) return 0;
    // Without a device context the bitmap takes the screen's format, as one made for a
    // screen DC would.
    return CreateDIBitmap(0, dib.header(), CBM_INIT, dib.bits(), dib.info(), DIB_RGB_COLORS);
}
