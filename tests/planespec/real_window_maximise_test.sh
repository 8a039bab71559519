#!/bin/sh
# planespec in a real X display under a window manager (openbox): with image
# windows open, the frame is maximised and restored by mouse on its own caption
# buttons. Each time, a screenshot of the whole display must show the frame's
# caption along the top of the host window (at its very top when maximised,
# under the sizing frame when restored) and the menu bar under it; while
# maximised, a click on File must reach the menu bar and select File.
#
# usage: real_window_maximise_test.sh <planespec executable> <sample BMP> <work folder>
# Exit code 77 (skipped) when Xvfb, openbox, xdotool, xwininfo or python3 is missing.
. "$(dirname "$0")/../support/real_window.sh"
require_tools Xvfb openbox xdotool xwininfo python3
take_arguments "program sample work" "$@"

write_act <<'ACT'
start_window_manager "$work/openbox.log"
start_program planespec LUMIRA_HOST_FRAME=1 LUMIRA_SCREEN=640x480 LUMIRA_SCALE=1 LUMIRA_EXIT_AFTER_MS=30000
sleep 0.7
focus_window
open_through_dialog "$sample"
xdotool key --window "$window" ctrl+t
sleep 1.0

# The host window's area on the display; the frame's caption buttons are at the
# right end of its caption: 18 pixels wide, the caption 20 high, under a
# 4-pixel sizing frame while the frame is not maximised.
read_window_area
echo "$X $Y $W $H" >"$work/host"
click() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool click 1; }

still_shot normal                                # the spectrum's window drawn and nothing moving
click $((X + W - 4 - 9)) $((Y + 4 + 10))     # maximise
still_shot maximised normal
click $((X + 12)) $((Y + 20 + 9))                # File, on the menu bar
still_shot menu maximised
xdotool key Escape Escape
sleep 0.5
click $((X + W - 9)) $((Y + 10))             # restore, where maximise put it
still_shot restored maximised
xdotool key alt+f x                              # File, Exit
wait "$pid"
status=$?
kill "$wm" 2>/dev/null
exit "$status"
ACT
run_act
expect_status planespec $? 0
expect_files normal.png maximised.png menu.png restored.png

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
