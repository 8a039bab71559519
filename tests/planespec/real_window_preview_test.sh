#!/bin/sh
# The inverse preview in a real X display: starts the executable on the SDL
# backend under Xvfb, opens a sample, transforms it, opens View > Inverse Preview
# by keyboard and tiles the windows; then drags a circle over the spectrum with
# real mouse events (xdotool) and reads back what the X server shows:
#   - while the button is held the preview shows the filtered inverse (its area
#     changes), collected by the program's timer with no input arriving;
#   - Cancel in the filter dialog brings the unfiltered preview back;
#   - the item chosen again by mouse closes the preview.
# The screenshots stay in the work folder for a person to look at.
#
# usage: real_window_preview_test.sh <planespec executable> <sample BMP> <work folder>
# Exit code 77 (skipped) when Xvfb, xdotool or python3 is missing.
. "$(dirname "$0")/../support/real_window.sh"
require_tools Xvfb xdotool python3
take_arguments "program sample work" "$@"

write_act <<'ACT'
start_program planespec LUMIRA_SCREEN=700x960 LUMIRA_SCALE=1 LUMIRA_EXIT_AFTER_MS=40000
xdotool windowmove --sync "$window" 0 0
sleep 0.7
focus_window
open_through_dialog "$sample"
xdotool key --window "$window" ctrl+t
sleep 1.0
xdotool key --window "$window" alt+v p    # View > Inverse Preview
sleep 1.0
xdotool key --window "$window" alt+w t    # Tile: the three windows side by side
sleep 1.0
still_shot opened
xdotool mousemove 100 150                 # over the spectrum: its values in the status bar
sleep 0.5
still_shot readout
xdotool key --window "$window" ctrl+c     # circle filter armed on the spectrum
sleep 0.5
# The spectrum's client area starts below its caption; its centre element 127, 127.
cx=$((4 + 127)); cy=$((67 + 127))
xdotool mousemove $cx $cy mousedown 1
for step in 5 10 15 20 25 30; do
    xdotool mousemove $((cx + step)) $cy
    sleep 0.1
done
sleep 1.0                                 # no input: the timer alone brings the picture
still_shot dragging
xdotool mouseup 1
sleep 1.0
still_shot dialog
xdotool key Escape                        # Cancel
sleep 1.0
still_shot cancelled
xdotool mousemove 70 31 click 1           # the View title
sleep 0.5
still_shot view-menu
xdotool mousemove 130 113 click 1         # Inverse Preview, checked: closes it
sleep 1.0
still_shot closed
xdotool key --window "$window" alt+f x
wait "$pid"
ACT
run_act 700x960x24
expect_status planespec $? 0
expect_files opened.png readout.png dragging.png dialog.png cancelled.png view-menu.png closed.png

PYTHONPATH="$TEST_SUPPORT" python3 - "$work" <<'PY'
import sys
from screen_checks import share, shots

work = sys.argv[1]
opened, readout, dragging, cancelled, closed = shots(work, "opened", "readout", "dragging", "cancelled", "closed")

# Tiled on a 700 x 960 screen the preview is the middle window; its picture
# lies inside this box.
preview = (20, 380, 250, 600)
status_bar = (12, 936, 240, 954)
dark = lambda p: sum(p[:3]) < 300
shown = share(lambda x, y: dark(readout[y][x]) and not dark(opened[y][x]), status_bar)
print(f"readout: {shown:.1%} of the status bar's left part newly dark")
if shown < 0.03:
    sys.exit("FAILED: no values in the status bar over the spectrum")
during = share(lambda x, y: dragging[y][x] != opened[y][x], preview)
back = share(lambda x, y: cancelled[y][x] == opened[y][x], preview)
gone = share(lambda x, y: closed[y][x] != cancelled[y][x], preview)
print(f"preview: {during:.0%} changed while dragging, {back:.0%} back after Cancel, {gone:.0%} changed when closed")
if during < 0.3:
    sys.exit("FAILED: the preview does not show the dragged filter")
if back < 0.99:
    sys.exit("FAILED: after Cancel the preview is not the unfiltered inverse")
if gone < 0.3:
    sys.exit("FAILED: the checked item did not close the preview")
PY
