# Drops files on an X window as a desktop file manager does, through the XDND
# protocol (version 5), with nothing but the standard library and the X client
# library (through ctypes), for the real-window test scripts.
#
# As a command: xdnd_drop.py WINDOW_ID X Y FILE...   (root coordinates of the drop)
# Exit status 0 once the target has taken the drop and said it finished.
import ctypes
import ctypes.util
import sys
import time
import urllib.parse

_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XInternAtom.restype = ctypes.c_ulong
_x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x11.XCreateSimpleWindow.restype = ctypes.c_ulong
_x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + \
    [ctypes.c_ulong] * 2
_x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
_x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
_x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                 ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
_x11.XPending.argtypes = [ctypes.c_void_p]
_x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

# An XEvent as 24 longs. Client messages: [0] type (the low half), [4] window, [5] message type,
# [6] format, [7..11] data. Selection requests: [5] requestor, [6] selection,
# [7] target, [8] property, [9] time.
_Event = ctypes.c_long * 24
_CLIENT_MESSAGE, _SELECTION_REQUEST, _SELECTION_NOTIFY = 33, 30, 31


def drop(target, x, y, paths, timeout=10.0):
    display = _x11.XOpenDisplay(None)
    if not display:
        raise RuntimeError("no X display")
    atom = lambda name: _x11.XInternAtom(display, name.encode(), 0)
    enter, position, status, drop_, finished = (atom("Xdnd" + n) for n in ("Enter", "Position", "Status", "Drop", "Finished"))
    selection, copy, uri_list = atom("XdndSelection"), atom("XdndActionCopy"), atom("text/uri-list")
    source = _x11.XCreateSimpleWindow(display, _x11.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
    _x11.XSetSelectionOwner(display, selection, source, 0)
    uris = "".join("file://" + urllib.parse.quote(p) + "\r\n" for p in paths).encode()

    def send(message, *data):
        e = _Event()
        e[0], e[4], e[5], e[6] = _CLIENT_MESSAGE, target, message, 32
        for i, value in enumerate(data):
            e[7 + i] = value
        _x11.XSendEvent(display, target, 0, 0, ctypes.byref(e))
        _x11.XFlush(display)

    def kind(e):  # the type is an int: the rest of its long is padding
        return e[0] & 0xFFFFFFFF

    def wait_for(accept):
        end = time.time() + timeout
        while time.time() < end:
            while _x11.XPending(display):
                e = _Event()
                _x11.XNextEvent(display, ctypes.byref(e))
                if accept(e):
                    return e
            time.sleep(0.01)
        return None

    def answer_requests(e):
        if kind(e) == _SELECTION_REQUEST and e[6] == selection:
            requestor, prop = e[5], e[8]
            _x11.XChangeProperty(display, requestor, prop, uri_list, 8, 0, uris, len(uris))
            n = _Event()
            n[0], n[4], n[5], n[6], n[7], n[8] = _SELECTION_NOTIFY, requestor, selection, e[7], prop, e[9]
            _x11.XSendEvent(display, requestor, 0, 0, ctypes.byref(n))
            _x11.XFlush(display)
            return False
        return kind(e) == _CLIENT_MESSAGE and e[5] == finished

    try:
        send(enter, source, 5 << 24, uri_list, 0, 0)
        send(position, source, 0, (x << 16) | y, 0, copy)
        reply = wait_for(lambda e: kind(e) == _CLIENT_MESSAGE and e[5] == status)
        if reply is None or not (reply[8] & 1):
            return False
        send(drop_, source, 0, 0)
        return wait_for(answer_requests) is not None
    finally:
        _x11.XCloseDisplay(display)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        print("usage: xdnd_drop.py WINDOW_ID X Y FILE...", file=sys.stderr)
        sys.exit(2)
    sys.exit(0 if drop(int(sys.argv[1], 0), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]) else 1)
