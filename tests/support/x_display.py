# What a real X display shows, read with nothing but the standard library and
# the X client libraries (through ctypes), for the real-window test scripts: the
# root window's pixels, the pointer's current shape (XFixes), and a PNG writer to
# keep both for a person to look at.
#
# As a command: x_display.py screen OUT.png   (prints nothing)
#               x_display.py cursor OUT.png   (prints "width height hot_x hot_y")
import ctypes
import ctypes.util
import struct
import sys
import zlib


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong))]


_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.POINTER(_XImage)
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]

_x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
    [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_ZPIXMAP = 2


def screen_pixels():
    """The root window as (width, height, rows), each row a list of (r, g, b)."""
    display = _x11.XOpenDisplay(None)
    if not display:
        raise RuntimeError("no X display")
    root = _x11.XDefaultRootWindow(display)
    parent = ctypes.c_ulong()
    x, y = ctypes.c_int(), ctypes.c_int()
    w, h, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
    _x11.XGetGeometry(display, root, ctypes.byref(parent), ctypes.byref(x), ctypes.byref(y), ctypes.byref(w),
                      ctypes.byref(h), ctypes.byref(border), ctypes.byref(depth))
    image = _x11.XGetImage(display, root, 0, 0, w.value, h.value, 0xFFFFFFFF, _ZPIXMAP).contents
    if image.bits_per_pixel != 32:
        raise RuntimeError("the check reads 32-bit screens")
    data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    rows = []
    for row in range(image.height):
        line = data[row * image.bytes_per_line:row * image.bytes_per_line + 4 * image.width]
        rows.append([(line[i + 2], line[i + 1], line[i]) for i in range(0, len(line), 4)])
    _x11.XCloseDisplay(display)
    return image.width, image.height, rows


def cursor_image():
    """The pointer's shape as (width, height, hot_x, hot_y, rows of (r, g, b, a))."""
    fixes = ctypes.CDLL(ctypes.util.find_library("Xfixes") or "libXfixes.so.3")
    fixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
    fixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    fixes.XFixesQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    display = _x11.XOpenDisplay(None)
    if not display:
        raise RuntimeError("no X display")
    event, error = ctypes.c_int(), ctypes.c_int()
    if not fixes.XFixesQueryExtension(display, ctypes.byref(event), ctypes.byref(error)):
        raise RuntimeError("the X server has no XFIXES")
    c = fixes.XFixesGetCursorImage(display).contents
    rows = []
    for y in range(c.height):
        row = []
        for x in range(c.width):
            p = c.pixels[y * c.width + x] & 0xFFFFFFFF
            row.append(((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, p >> 24))
        rows.append(row)
    _x11.XCloseDisplay(display)
    return c.width, c.height, c.xhot, c.yhot, rows


def write_png(path, width, height, rows):
    """Writes rows of (r, g, b) or (r, g, b, a) tuples as an 8-bit PNG."""
    alpha = len(rows[0][0]) == 4 if rows and rows[0] else False
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)
    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) +
                chunk(b"IEND", b""))


if __name__ == "__main__":
    what, out = sys.argv[1], sys.argv[2]
    if what == "screen":
        write_png(out, *screen_pixels())
    elif what == "cursor":
        w, h, hx, hy, rows = cursor_image()
        write_png(out, w, h, rows)
        print(w, h, hx, hy)
    else:
        sys.exit("usage: x_display.py screen|cursor OUT.png")
