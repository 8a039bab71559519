#!/bin/sh
# Build Image in a real X display: starts planespec on the SDL backend under Xvfb,
# opens the dialog with its accelerator, types an equation and a size, puts the
# caret into the size fields and presses OK with the mouse, then lets the platform
# save its screen at exit. The rows are computed on every core; the screenshot
# must show the exact pattern of (x*7+y*3)%256.
#
# usage: real_window_build_image_test.sh <planespec executable> <work folder>
# Exit code 77 (skipped) when Xvfb, xdotool or python3 is missing.
. "$(dirname "$0")/../support/real_window.sh"
require_tools Xvfb xdotool python3
take_arguments "program work" "$@"
export shot="$work/built.png"

write_act <<'ACT'
start_program planespec LUMIRA_SCREENSHOT="$shot" LUMIRA_EXIT_AFTER_MS=6000
sleep 0.7
focus_window
xdotool key --window "$window" ctrl+b          # Build Image: the equation is selected
sleep 0.7
xdotool type --window "$window" --delay 20 "(x*7+y*3)%256"
click_in_window 230 179                        # Sx
replace_text 300
click_in_window 344 179                        # Sy
replace_text 200
click_in_window 184 312                        # OK
wait "$pid"
ACT
run_act
expect_status planespec $? 0
expect_files built.png

PYTHONPATH="$TEST_SUPPORT" python3 - "$shot" <<'PY'
import sys
from png_pixels import png_pixels

width, height, screen = png_pixels(sys.argv[1])
def expected(x, y):
    return (x * 7 + y * 3) % 256
def grey_at(x, y):
    r, g, b = screen[y][x]
    return r if r == g == b else -1
probes = [(0, 0), (1, 0), (0, 1), (5, 3), (37, 11), (60, 40)]
found = None
for oy in range(0, height - 60):
    for ox in range(0, width - 60):
        if all(grey_at(ox + x, oy + y) == expected(x, y) for x, y in probes):
            found = (ox, oy)
            break
    if found:
        break
if not found:
    sys.exit("FAILED: the built picture is not on the screen")
ox, oy = found
# The window shows at least this much of the 300 x 200 picture at 1:1.
block = [(x, y) for y in range(80) for x in range(120)]
wrong = [(x, y) for x, y in block if grey_at(ox + x, oy + y) != expected(x, y)]
print(f"picture found at {found}; {len(block) - len(wrong)} of {len(block)} pixels exact")
if wrong:
    sys.exit(f"FAILED: pixels differ, first at {wrong[0]}")
PY
