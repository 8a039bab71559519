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
set -u
program=$1
sample=$2
work=$3

for tool in Xvfb xdotool python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done

rm -rf "$work"
mkdir -p "$work"
support="$(cd "$(dirname "$0")/../support" && pwd)"

cat >"$work/act.sh" <<'ACT'
#!/bin/sh
program=$1
sample=$2
work=$3
support=$4
look() { python3 "$support/x_display.py" "$@"; }
# A shot of the screen once it holds still (two shots alike), so that a loaded
# machine is waited for (up to about 15 s) instead of caught half-way.
still() {
    look screen "$work/$1.png"
    i=0
    while [ $i -lt 50 ]; do
        sleep 0.3
        look screen "$work/$1.next.png"
        if cmp -s "$work/$1.png" "$work/$1.next.png"; then
            rm -f "$work/$1.next.png"
            return
        fi
        mv "$work/$1.next.png" "$work/$1.png"
        i=$((i + 1))
    done
}
LUMIRA_BACKEND=sdl LUMIRA_SCREEN=700x960 LUMIRA_SCALE=1 LUMIRA_EXIT_AFTER_MS=40000 "$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --name "Lumira - 2D Fast Fourier Transform" | head -n 1)
if [ -z "$window" ]; then
    echo "FAILED: the planespec window did not appear"
    kill "$pid" 2>/dev/null
    exit 1
fi
xdotool windowmove --sync "$window" 0 0
sleep 0.7
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key --window "$window" ctrl+o
sleep 0.7
xdotool key --window "$window" End shift+Home BackSpace
xdotool type --window "$window" --delay 20 "$sample"
xdotool key --window "$window" Return
sleep 1.0
xdotool key --window "$window" ctrl+t
sleep 1.0
xdotool key --window "$window" alt+v p    # View > Inverse Preview
sleep 1.0
xdotool key --window "$window" alt+w t    # Tile: the three windows side by side
sleep 1.0
still opened
xdotool mousemove 100 150                 # over the spectrum: its values in the status bar
sleep 0.5
still readout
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
still dragging
xdotool mouseup 1
sleep 1.0
still dialog
xdotool key Escape                        # Cancel
sleep 1.0
still cancelled
xdotool mousemove 70 31 click 1           # the View title
sleep 0.5
still view-menu
xdotool mousemove 130 113 click 1         # Inverse Preview, checked: closes it
sleep 1.0
still closed
xdotool key --window "$window" alt+f x
wait "$pid"
ACT
chmod +x "$work/act.sh"
"$(dirname "$0")/../platform-user/xvfb_run.sh" 700x960x24 "$work/act.sh" "$program" "$sample" "$work" "$support"
status=$?
if [ "$status" -ne 0 ]; then
    echo "FAILED: planespec ended with $status, not 0"
    exit 1
fi
for shot in opened readout dragging dialog cancelled view-menu closed; do
    [ -s "$work/$shot.png" ] || { echo "FAILED: no $shot.png"; exit 1; }
done

PYTHONPATH="$support" python3 - "$work" <<'PY'
import sys
from png_pixels import png_pixels

work = sys.argv[1]
def shot(name):
    return png_pixels(f"{work}/{name}.png")[2]
opened, readout, dragging, cancelled, closed = (shot(n) for n in ("opened", "readout", "dragging", "cancelled", "closed"))

def share(pred, box):
    x0, y0, x1, y1 = box
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if pred(x, y)) / ((x1 - x0) * (y1 - y0))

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
