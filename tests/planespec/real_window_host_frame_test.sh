#!/bin/sh
# planespec in a real X display under a window manager (openbox): the host window
# has no decorations of its own, so the program's caption is the only title bar.
# Screenshots of the whole display must show exactly one caption along the top of
# the host window; moving and sizing the host window from outside (xdotool) must
# move and size the program's frame with it; by mouse, a drag on the caption
# moves the host window, a drag on the frame's corner sizes it, a double click on
# the caption maximises it and another restores it. With LUMIRA_HOST_FRAME=1 the
# window manager decorates the host window again.
#
# usage: real_window_host_frame_test.sh <planespec executable> <work folder>
# Exit code 77 (skipped) when Xvfb, openbox, xdotool, xwininfo, xprop or python3
# is missing.
. "$(dirname "$0")/../support/real_window.sh"
require_tools Xvfb openbox xdotool xwininfo xprop python3
take_arguments "program work" "$@"

write_act <<'ACT'
start_window_manager "$work/openbox.log"

start() {  # start <extra environment>: the program and its window id
    start_program planespec "$@" LUMIRA_SCREEN=640x480 LUMIRA_SCALE=1 LUMIRA_EXIT_AFTER_MS=40000
    sleep 1.0
}
# The host window's area on the display and the manager's frame around it.
place() {
    read_window_area
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    echo "$1 $X $Y $W $H ${extents:-none}" >>"$work/places"
}
shot() { screen_shot "$work/$1.png"; place "$1"; }
stop() {
    xdotool key --window "$window" alt+F4 2>/dev/null
    wait "$pid"
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAILED: planespec ended with $status, not 0 ($1)"
        kill "$wm" 2>/dev/null
        exit 1
    fi
}

start
shot start
xdotool windowmove "$window" 40 50
sleep 0.8
shot moved
xdotool windowsize "$window" 720 520
sleep 0.8
shot sized

# By mouse: the caption 4 pixels under the top (the sizing frame), 20 high.
place mouse
xdotool mousemove $((X + 200)) $((Y + 12)) mousedown 1
sleep 0.2
xdotool mousemove $((X + 230)) $((Y + 40))
sleep 0.2
xdotool mousemove $((X + 260)) $((Y + 72))
sleep 0.2
xdotool mouseup 1
sleep 0.8
shot dragged
xdotool mousemove $((X + W - 2)) $((Y + H - 2)) mousedown 1
sleep 0.2
xdotool mousemove $((X + W + 20)) $((Y + H + 10))
sleep 0.2
xdotool mousemove $((X + W + 40)) $((Y + H + 30))
sleep 0.2
xdotool mouseup 1
sleep 0.8
shot cornered
xdotool mousemove $((X + 200)) $((Y + 12)) click --repeat 2 --delay 100 1
sleep 1.0
shot maximised
xdotool mousemove 300 10 click --repeat 2 --delay 100 1
sleep 1.0
shot restored
stop "single title bar"

start LUMIRA_HOST_FRAME=1
shot decorated
stop "decorated host"
kill "$wm" 2>/dev/null
exit 0
ACT

run_act 1024x768x24 || exit 1

PYTHONPATH="$TEST_SUPPORT" python3 - "$work" <<'PY'
import sys
from png_pixels import png_pixels

work = sys.argv[1]
places = {}
for line in open(f"{work}/places"):
    name, x, y, w, h, extents = line.split()
    places[name] = (int(x), int(y), int(w), int(h), extents)
CAPTION = (0, 0, 128)

def caption_bands(name):
    """The rows (from 40 above the host window to 60 into it) where the
    program's active caption colour fills most of the host's width, grouped
    into bands; and the place."""
    x, y, w, h, extents = places[name]
    width, height, rows = png_pixels(f"{work}/{name}.png")
    bands, inside = [], False
    for row in range(max(0, y - 40), min(height, y + 60)):
        line = rows[row][x:x + w]
        full = sum(1 for p in line if p == CAPTION) > 0.5 * w
        if full and not inside:
            bands.append(row - y)
        inside = full
    return bands, (x, y, w, h, extents)

def expect(condition, message):
    if not condition:
        sys.exit(f"FAILED: {message}")

for name in ("start", "moved", "sized", "dragged", "cornered", "maximised", "restored"):
    bands, (x, y, w, h, extents) = caption_bands(name)
    print(f"{name}: host {w}x{h}+{x}+{y}, frame extents {extents}, caption bands at {bands}")
    expect(extents in ("0,0,0,0", "none"), f"{name}: the window manager decorates the host ({extents})")
    expect(len(bands) == 1, f"{name}: {len(bands)} captions, not exactly one")
    top = bands[0]
    if name == "maximised":
        expect(top <= 1 and (x, y) == (0, 0) and w == 1024, f"{name}: the host does not fill the display")
    else:
        expect(3 <= top <= 6, f"{name}: the program's caption starts {top} rows into the host, not under its sizing frame")

s, m, z, d, c = (places[n] for n in ("start", "moved", "sized", "dragged", "cornered"))
expect((s[0], s[1]) == ((1024 - 640) // 2, (768 - 480) // 2), f"the window did not open centred: {s[:2]}")
expect((m[0], m[1]) == (40, 50), f"xdotool's move put the host at {m[:2]}")
expect((z[2], z[3]) == (720, 520), f"xdotool's size made the host {z[2:4]}")
# The window manager moves from where the drag began (a few pixels into it).
expect(d[0] - z[0] >= 20 and d[1] - z[1] >= 20 and d[2:4] == z[2:4], f"the caption drag moved the host from {z[:4]} to {d[:4]}")
expect(c[:2] == d[:2] and c[2] - d[2] >= 20 and c[3] - d[3] >= 15, f"the corner drag sized the host from {d[:4]} to {c[:4]}")
r = places["restored"]
expect(r[2:4] == c[2:4], f"the second double click did not restore the host: {r[:4]} after {c[:4]}")

# The fallback: the window manager's own decorations around the host window.
x, y, w, h, extents = places["decorated"]
expect(extents not in ("0,0,0,0", "none") and int(extents.split(",")[2]) > 0,
       f"LUMIRA_HOST_FRAME=1: the host has no title bar of the window manager ({extents})")
print("one title bar; the host moves and sizes with the program's frame")
PY
