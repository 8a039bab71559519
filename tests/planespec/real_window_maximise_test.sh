#!/bin/sh
# planespec in a real X display under a window manager (openbox): with image
# windows open, the frame is maximised and restored by mouse on its own caption
# buttons. Each time, a screenshot of the whole display must show the frame's
# caption along the top of the host window (at its very top when maximised,
# under the sizing frame when restored) and the menu bar under it; while
# maximised, a click on File must reach the menu bar and select File.
#
# usage: real_window_maximise_test.sh <planespec executable> <sample BMP> <work folder>
# Exit code 77 (skipped) when Xvfb, openbox, xdotool, xwininfo, import (ImageMagick)
# or python3 is missing.
set -u
program=$1
sample=$2
work=$3

. "$(dirname "$0")/../support/real_window.sh"
require_tools Xvfb openbox xdotool xwininfo import python3

empty_folder "$work"

cat >"$work/act.sh" <<'ACT'
#!/bin/sh
# Runs inside the virtual display: a window manager, the program, the clicks.
program=$1
sample=$2
work=$3
. "$TEST_SUPPORT/real_window.sh"
start_window_manager "$work/openbox.log"
LUMIRA_HOST_FRAME=1 LUMIRA_BACKEND=sdl LUMIRA_SCREEN=640x480 LUMIRA_SCALE=1 LUMIRA_EXIT_AFTER_MS=30000 "$program" &
pid=$!
wait_for_window planespec "Lumira - 2D Fast Fourier Transform" "$pid" "$wm"
sleep 0.7
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null
open_through_dialog "$sample"
xdotool key --window "$window" ctrl+t
sleep 1.0

# The host window's area on the display; the frame's caption buttons are at the
# right end of its caption: 18 pixels wide, the caption 20 high, under a
# 4-pixel sizing frame while the frame is not maximised.
read_window_area
echo "$X $Y $W $H" >"$work/host"
# Without time stamps, two shots of an unchanged display are the same file.
shot() { import -window root -define png:exclude-chunk=date,time "PNG24:$work/$1.png"; }
# Keeps as $2 the first shot that differs from shot $1 and holds still, so a
# slow machine is waited for (up to about 15 s) instead of caught half-way.
settled_shot() {
    i=0
    while [ $i -lt 50 ]; do
        shot "$2"
        if ! cmp -s "$work/$1.png" "$work/$2.png"; then
            sleep 0.3
            mv "$work/$2.png" "$work/$2.before.png"
            shot "$2"
            if cmp -s "$work/$2.before.png" "$work/$2.png"; then
                rm -f "$work/$2.before.png"
                return
            fi
        fi
        sleep 0.2
        i=$((i + 1))
    done
}
click() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool click 1; }

shot normal
i=0
while [ $i -lt 50 ]; do     # the spectrum's window drawn and nothing moving
    sleep 0.3
    mv "$work/normal.png" "$work/normal.before.png"
    shot normal
    cmp -s "$work/normal.before.png" "$work/normal.png" && break
    i=$((i + 1))
done
rm -f "$work/normal.before.png"
click $((X + W - 4 - 9)) $((Y + 4 + 10))     # maximise
settled_shot normal maximised
click $((X + 12)) $((Y + 20 + 9))                # File, on the menu bar
settled_shot maximised menu
xdotool key Escape Escape
sleep 0.5
click $((X + W - 9)) $((Y + 10))             # restore, where maximise put it
settled_shot maximised restored
xdotool key alt+f x                              # File, Exit
wait "$pid"
status=$?
kill "$wm" 2>/dev/null
exit "$status"
ACT

run_in_display "$work/act.sh" "$program" "$sample" "$work"
expect_status planespec $? 0
for name in normal maximised menu restored; do
    if [ ! -s "$work/$name.png" ]; then
        echo "FAILED: no screenshot $name.png"
        exit 1
    fi
done

PYTHONPATH="$TEST_SUPPORT" python3 - "$work" <<'PY'
import sys
from png_pixels import png_pixels

work = sys.argv[1]
X, Y, W, H = (int(v) for v in open(f"{work}/host").read().split())
CAPTION, WHITE, BLACK, WORKSPACE = (0, 0, 128), (255, 255, 255), (0, 0, 0), (128, 128, 128)

def read(name):
    width, height, rows = png_pixels(f"{work}/{name}.png")
    return lambda x, y: rows[Y + y][X + x]

def share(px, y, colour, x0=0, x1=None):
    x1 = W if x1 is None else x1
    return sum(1 for x in range(x0, x1) if px(x, y) == colour) / (x1 - x0)

def caption_and_menu(name):
    """The first host row of the caption and of the menu bar, or fail."""
    px = read(name)
    caption = next((y for y in range(0, 40) if share(px, y, CAPTION) > 0.5), None)
    if caption is None:
        sys.exit(f"FAILED: {name}: no caption along the top of the host window")
    # The menu bar: a white strip under the caption with black text at its left.
    menu = next((y for y in range(caption + 10, caption + 40)
                 if share(px, y, WHITE) > 0.6 and share(px, y, BLACK, 0, 60) > 0.05), None)
    if menu is None:
        sys.exit(f"FAILED: {name}: no menu bar under the caption")
    print(f"{name}: caption from host row {caption}, menu text at row {menu}")
    return caption, menu, px

bar = {}
for name, top in (("normal", "frame"), ("maximised", "edge"), ("restored", "frame")):
    caption, bar[name], px = caption_and_menu(name)
    if top == "edge" and caption > 1:
        sys.exit(f"FAILED: {name}: the caption starts at row {caption}, not at the top edge")
    if top == "frame" and caption < 3:
        sys.exit(f"FAILED: {name}: the caption starts at row {caption}, above the sizing frame")

# While maximised, the click on File selected it: the item is drawn inverted
# on the bar where the maximised frame has it.
px = read("menu")
if share(px, bar["maximised"], CAPTION, 0, 40) < 0.3:
    sys.exit("FAILED: the click on File did not select it on the menu bar")
print("File is selected on the menu bar")
PY
