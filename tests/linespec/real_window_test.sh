#!/bin/sh
# linespec in a real X display: starts the executable on the SDL backend under Xvfb,
# types 1024 samples, presses Draw and then Animate with real input events, and lets
# the platform save its screen while the animation runs (the run of 514 ticks lasts
# about 13 s; the screen is saved after 6 s). The picture must show the plots and
# the inverted frame of the animation.
#
# usage: real_window_test.sh <linespec executable> <work folder>
# Exit code 77 (skipped) when Xvfb, xdotool or python3 is missing.
. "$(dirname "$0")/../support/real_window.sh"
require_tools Xvfb xdotool python3
take_arguments "program work" "$@"
mkdir "$work/windows"
export shot="$work/animating.png"

write_act <<'ACT'
start_program linespec LUMIRA_SCREENSHOT="$shot" LUMIRA_EXIT_AFTER_MS=6000
# Without a window manager the window may sit partly off the screen.
xdotool windowmove --sync "$window" 0 0
sleep 0.5
# Points of the window's client area, from dialog 500 at the 8-point dialog font
# (about 1.5 pixels per x unit and 1.6 per y unit, below a 20-pixel caption).
click_in_window 400 113                        # the Samples field
xdotool key --window "$window" End shift+Home
xdotool type --window "$window" 1024
sleep 0.2
click_in_window 43 36                          # Draw
sleep 0.5
click_in_window 99 36                          # Animate
wait "$pid"
ACT
LUMIRA_WINDOWS_DIR="$work/windows" run_act
expect_status linespec $? 1 "a normal end"
expect_files animating.png
grep -q "samples=1024" "$work/windows/linespec.ini" || { echo "FAILED: the typed sample count did not reach the settings file"; exit 1; }

PYTHONPATH="$TEST_SUPPORT" python3 - "$shot" <<'PY'
import sys
from png_pixels import png_pixels

seen = {}
for row in png_pixels(sys.argv[1])[2]:
    for p in row:
        seen[p] = seen.get(p, 0) + 1
red = seen.get((255, 0, 0), 0)
inverted_face = seen.get((63, 63, 63), 0)
print(f"{len(seen)} colours, {red} red curve pixels, {inverted_face} pixels of an inverted frame or marker")
if len(seen) < 8:
    sys.exit("FAILED: the screenshot is blank")
if red < 100:
    sys.exit("FAILED: no plot in the screenshot")
if inverted_face < 50:
    sys.exit("FAILED: no animation frame in the screenshot")
PY
