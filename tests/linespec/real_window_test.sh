#!/bin/sh
# linespec in a real X display: starts the executable on the SDL backend under Xvfb,
# types 1024 samples, presses Draw and then Animate with real input events, and lets
# the platform save its screen while the animation runs (the run of 514 ticks lasts
# about 13 s; the screen is saved after 6 s). The picture must show the plots and
# the inverted frame of the animation.
#
# usage: real_window_test.sh <linespec executable> <work folder>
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
shot="$work/animating.png"

cat >"$work/act.sh" <<'ACT'
#!/bin/sh
# Runs inside the virtual display: start the program, act on its window.
program=$1
shot=$2
LUMIRA_BACKEND=sdl LUMIRA_SCREENSHOT="$shot" LUMIRA_EXIT_AFTER_MS=6000 "$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --name "Lumira - 1D Fast Fourier Transform" | head -n 1)
if [ -z "$window" ]; then
    echo "FAILED: the linespec window did not appear"
    kill "$pid" 2>/dev/null
    exit 1
fi
# Without a window manager the window may sit partly off the screen.
xdotool windowmove --sync "$window" 0 0
sleep 0.5
# Points of the window's client area, from dialog 500 at the 8-point dialog font
# (about 1.5 pixels per x unit and 1.6 per y unit, below a 20-pixel caption).
click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.2
}
click 400 113                        # the Samples field
xdotool key --window "$window" End shift+Home
xdotool type --window "$window" 1024
sleep 0.2
click 43 36                          # Draw
sleep 0.5
click 99 36                          # Animate
wait "$pid"
ACT
chmod +x "$work/act.sh"

LUMIRA_WINDOWS_DIR="$work/windows" "$(dirname "$0")/../platform-user/xvfb_run.sh" 800x600x24 "$work/act.sh" "$program" "$shot"
status=$?
if [ "$status" -ne 1 ]; then
    echo "FAILED: linespec ended with $status, not 1 (a normal end)"
    exit 1
fi
if [ ! -s "$shot" ]; then
    echo "FAILED: no screenshot at $shot"
    exit 1
fi
grep -q "samples=1024" "$work/windows/linespec.ini" || { echo "FAILED: the typed sample count did not reach the settings file"; exit 1; }

python3 - "$shot" <<'PY'
import struct, sys, zlib

def pixels(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, width, height, kind = 8, b"", 0, 0, 0
    while at < len(data):
        length, tag = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if tag == b"IHDR":
            width, height, depth, kind = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and kind in (2, 6), "unexpected PNG format"
        elif tag == b"IDAT":
            idat += body
        at += 12 + length
    step = 3 if kind == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        filt = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            if filt == 1: line[i] = (line[i] + a) & 255
            elif filt == 2: line[i] = (line[i] + b) & 255
            elif filt == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    for line in rows:
        for x in range(width):
            yield tuple(line[x * step:x * step + 3])

seen = {}
for p in pixels(sys.argv[1]):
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
