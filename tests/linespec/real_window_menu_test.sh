#!/bin/sh
# linespec's own system menu items in a real X display, by mouse: the system-menu
# box opens the menu, and each of the three items is chosen there: Play Signal
# (SDL's "disk" audio driver writes the tone to a file), Export Data... and Export
# Plots... (the save dialog answered by typing). Then the pointer rests on the
# spectrum's peak, Escape ends the program, and the platform saves its screen:
# the picture must show the readout marker over the plot.
#
# usage: real_window_menu_test.sh <linespec executable> <work folder>
# Exit code 77 (skipped) when Xvfb or xdotool is missing.
set -u
program=$1
work=$2

for tool in Xvfb xdotool python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done

rm -rf "$work"
mkdir -p "$work/windows"
shot="$work/readout.png"

cat >"$work/act.sh" <<'ACT'
#!/bin/sh
# Runs inside the virtual display: start the program, act on its window.
program=$1
work=$2
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/tone.raw" LUMIRA_BACKEND=sdl LUMIRA_SCREENSHOT="$work/readout.png" \
    LUMIRA_EXIT_AFTER_MS=30000 "$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --name "Lumira - 1D Fast Fourier Transform" | head -n 1)
if [ -z "$window" ]; then
    echo "FAILED: the linespec window did not appear"
    kill "$pid" 2>/dev/null
    exit 1
fi
xdotool windowmove --sync "$window" 0 0
sleep 0.5
click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.3
}
# The system-menu box at the left of the caption; the items below the standard
# ones, one 18-pixel row each at the 8-point menu font.
choose() {
    click 10 10
    click 60 "$1"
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
chmod +x "$work/act.sh"

LUMIRA_WINDOWS_DIR="$work/windows" "$(dirname "$0")/../platform-user/xvfb_run.sh" 800x600x24 "$work/act.sh" "$program" "$work"
status=$?
if [ "$status" -ne 1 ]; then
    echo "FAILED: linespec ended with $status, not 1 (a normal end)"
    exit 1
fi
for file in readout.png data.csv plots.png tone.raw; do
    if [ ! -s "$work/$file" ]; then
        echo "FAILED: no $file"
        exit 1
    fi
done

PYTHONPATH="$(dirname "$0")/../support" python3 - "$work" <<'PY'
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
