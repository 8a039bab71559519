#!/bin/sh
# linespec's own system menu items in a real X display, by mouse: the system-menu
# box opens the menu, and each of the three items is chosen there: Play Signal
# (SDL's "disk" audio driver writes the tone to a file), Export Data... and Export
# Plots... (the save dialog answered by typing). Then the pointer rests on the
# spectrum's peak, Escape ends the program, and the platform saves its screen:
# the picture must show the readout marker over the plot.
#
# usage: real_window_menu_test.sh <linespec executable> <work folder>
# Exit code 77 (skipped) when Xvfb, xdotool or python3 is missing.
. "$(dirname "$0")/../support/real_window.sh"
require_tools Xvfb xdotool python3
take_arguments "program work" "$@"
mkdir "$work/windows"

write_act <<'ACT'
start_program linespec SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/tone.raw" LUMIRA_SCREENSHOT="$work/readout.png" \
    LUMIRA_EXIT_AFTER_MS=30000
xdotool windowmove --sync "$window" 0 0
sleep 0.5
# The system-menu box at the left of the caption; the items below the standard
# ones, one 18-pixel row each at the 8-point menu font.
choose() {
    click_in_window 10 10
    sleep 0.1
    click_in_window 60 "$1"
    sleep 0.1
}
choose 153                           # Play Signal
choose 171                           # Export Data...
xdotool type --window "$window" "$work/data.csv"
xdotool key --window "$window" Return
sleep 0.5
choose 189                           # Export Plots...
xdotool type --window "$window" "$work/plots.png"
xdotool key --window "$window" Return
sleep 0.5
xdotool mousemove --window "$window" 268 300   # over the spectrum's peaks
sleep 0.3
xdotool mousemove --window "$window" 272 300
sleep 2.5                            # the tone plays to its end
xdotool key --window "$window" Escape
wait "$pid"
ACT
LUMIRA_WINDOWS_DIR="$work/windows" run_act
expect_status linespec $? 1 "a normal end"
expect_files readout.png data.csv plots.png tone.raw

PYTHONPATH="$TEST_SUPPORT" python3 - "$work" <<'PY'
import os, struct, sys
from png_pixels import png_pixels

work = sys.argv[1]
lines = open(os.path.join(work, "data.csv")).read().splitlines()
if lines[0] != "index,x,f(x),k,re,im,amplitude,phase" or len(lines) != 129:
    sys.exit(f"FAILED: Export Data wrote {len(lines)} lines beginning {lines[0]!r}")
width, height, rows = png_pixels(os.path.join(work, "plots.png"))[:3]
red = sum(p == (255, 0, 0) for row in rows for p in row)
if red < 100:
    sys.exit(f"FAILED: the exported plots ({width}x{height}) hold no curve")
raw = open(os.path.join(work, "tone.raw"), "rb").read()
samples = struct.unpack(f"<{len(raw) // 2}h", raw[: len(raw) // 2 * 2])
loudest = max(abs(s) for s in samples)
if loudest != 26214:
    sys.exit(f"FAILED: Play Signal: the loudest sample is {loudest}, not 80 % of full scale")
shot = png_pixels(os.path.join(work, "readout.png"))[2]
# The marker inverts one column of the spectrum panel: its grey face turns dark.
marker = sum(row[x] == (63, 63, 63) for row in shot[260:380] for x in range(262, 284))
print(f"{len(lines) - 1} data lines, plots {width}x{height} with {red} red pixels, loudest sample {loudest}, "
      f"{marker} marker pixels")
if marker < 40:
    sys.exit("FAILED: no readout marker in the screenshot")
PY
