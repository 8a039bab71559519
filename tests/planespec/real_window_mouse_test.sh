#!/bin/sh
# planespec's mouse in a real X display: starts the executable on the SDL backend
# under Xvfb, opens a sample, tiles and zooms its window to 1:2, then works it with
# real mouse events (xdotool) and reads back what the X server shows (the root
# window and the pointer's shape, through tests/support/x_display.py):
#   - a click on the File title shows the drop-down at once, a second click closes it;
#   - over the picture the pointer is the program's 32 x 32 cursor (hot spot 15, 16),
#     over the status bar the arrow;
#   - one notch of the wheel over the picture scrolls it by 3 lines of 4 image
#     pixels, 24 screen pixels at 1:2;
#   - File by mouse, then its Exit item's mnemonic, ends the program.
# The screenshots stay in the work folder for a person to look at.
#
# usage: real_window_mouse_test.sh <planespec executable> <sample BMP> <work folder>
# Exit code 77 (skipped) when Xvfb, xdotool or python3 is missing.
. "$(dirname "$0")/../support/real_window.sh"
require_tools Xvfb xdotool python3
take_arguments "program sample work" "$@"

write_act <<'ACT'
look() { python3 "$TEST_SUPPORT/x_display.py" "$@"; }
start_program planespec LUMIRA_SCREEN=640x480 LUMIRA_SCALE=1 LUMIRA_EXIT_AFTER_MS=30000
# Without a window manager the window may sit anywhere: screen points are then
# the program's own.
xdotool windowmove --sync "$window" 0 0
sleep 0.7
focus_window
open_through_dialog "$sample"
xdotool key --window "$window" alt+w t    # Tile: the window fills the workspace
sleep 0.5
xdotool key --window "$window" alt+2      # zoom 1:2: the picture is taller than the window
sleep 0.7
screen_shot "$work/zoomed.png"
xdotool mousemove 18 31 click 1           # the File title
sleep 0.5
screen_shot "$work/menu-open.png"
xdotool click 1                           # the same title again
sleep 0.5
screen_shot "$work/menu-closed.png"
xdotool mousemove 320 250
sleep 0.5
look cursor "$work/cursor-picture.png" >"$work/cursor-picture.txt"
xdotool mousemove 320 465
sleep 0.5
look cursor "$work/cursor-status-bar.png" >"$work/cursor-status-bar.txt"
xdotool mousemove 300 250
sleep 0.3
xdotool click 5                           # one notch of the wheel, towards the user
sleep 0.5
screen_shot "$work/wheeled.png"
xdotool mousemove 18 31 click 1
sleep 0.5
xdotool key --window "$window" x          # Exit
wait "$pid"
ACT
run_act
expect_status planespec $? 0 "File, Exit by the mouse and its mnemonic"
expect_files zoomed.png menu-open.png menu-closed.png wheeled.png cursor-picture.png cursor-status-bar.png

PYTHONPATH="$TEST_SUPPORT" python3 - "$work" <<'PY'
import sys
from png_pixels import png_pixels
from screen_checks import share, shots

work = sys.argv[1]
zoomed, opened, closed, wheeled = shots(work, "zoomed", "menu-open", "menu-closed", "wheeled")

# The drop-down hangs below the title, over the picture: mostly the menu's white
# with its black item texts, where the picture's rings were before.
below_title = (8, 46, 170, 140)
white = share(lambda x, y: opened[y][x] == (255, 255, 255), below_title)
ink = share(lambda x, y: opened[y][x] == (0, 0, 0), below_title)
changed = share(lambda x, y: opened[y][x] != zoomed[y][x], below_title)
print(f"open menu: {white:.0%} white, {ink:.1%} black, {changed:.0%} changed")
if white < 0.6 or ink < 0.01 or changed < 0.3:
    sys.exit("FAILED: a click on the File title does not show its drop-down")
back = share(lambda x, y: closed[y][x] == zoomed[y][x], below_title)
if back < 0.99:
    sys.exit(f"FAILED: a second click on the title leaves the drop-down ({back:.0%} restored)")

def cursor(name):
    w, h, hx, hy = map(int, open(f"{work}/{name}.txt").read().split())
    return w, h, hx, hy
picture_cursor, bar_cursor = cursor("cursor-picture"), cursor("cursor-status-bar")
print(f"pointer over the picture {picture_cursor}, over the status bar {bar_cursor}")
if picture_cursor != (32, 32, 15, 16):
    sys.exit("FAILED: over the picture the pointer is not the program's cursor")
if bar_cursor == picture_cursor:
    sys.exit("FAILED: over the status bar the pointer is still the program's cursor")
colours = {p[:3] for row in png_pixels(f"{work}/cursor-picture.png")[2] for p in row}
if (255, 255, 255) not in colours or (0, 0, 0) not in colours:
    sys.exit("FAILED: the program's cursor is not drawn white with a black outline")

# One notch: the picture moved up by 24 screen pixels.
area = (20, 80, 500, 400)
moved = share(lambda x, y: wheeled[y][x] == closed[y + 24][x], area)
differs = share(lambda x, y: wheeled[y][x] != closed[y][x], area)
print(f"after one wheel notch: {moved:.1%} of the picture is the old one 24 pixels up, {differs:.0%} changed")
if differs < 0.1 or moved < 0.95:
    sys.exit("FAILED: the wheel does not scroll the zoomed picture by three lines")
PY
