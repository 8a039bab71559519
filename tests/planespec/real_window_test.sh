#!/bin/sh
# planespec in a real X display: starts the executable as the README says, on the
# SDL backend under Xvfb, opens a sample image through the open dialog with real
# key presses (xdotool), transforms it, and lets the platform save its screen.
# The screenshot must hold the sample's log-scaled spectrum, which the check
# below computes on its own with a plain discrete Fourier transform.
#
# usage: real_window_test.sh <planespec executable> <sample BMP> <work folder>
# Exit code 77 (skipped) when Xvfb, xdotool or python3 is missing.
. "$(dirname "$0")/../support/real_window.sh"
require_tools Xvfb xdotool python3
take_arguments "program sample work" "$@"
export shot="$work/spectrum.png"

write_act <<'ACT'
start_program planespec LUMIRA_SCREENSHOT="$shot" LUMIRA_EXIT_AFTER_MS=7000
sleep 0.7
focus_window
open_through_dialog "$sample"          # Open Image: the file name field has the focus
xdotool key --window "$window" ctrl+t          # FFT Transform
wait "$pid"
ACT
run_act
expect_status planespec $? 0
expect_files spectrum.png

PYTHONPATH="$TEST_SUPPORT" python3 - "$shot" "$sample" <<'PY'
import cmath, math, struct, sys
from png_pixels import png_pixels

def bmp_grey(path):
    # An 8-bit BMP with a colour table; grey = the table entry's green is enough
    # for the sample, whose table is a grey ramp.
    data = open(path, "rb").read()
    offset = struct.unpack("<I", data[10:14])[0]
    width, height = struct.unpack("<ii", data[18:26])
    bits = struct.unpack("<H", data[28:30])[0]
    assert bits == 8, "the check reads 8-bit samples"
    table = data[14 + struct.unpack("<I", data[14:18])[0]:offset]
    stride = (width + 3) & ~3
    rows = []
    for y in range(abs(height)):
        source = y if height < 0 else abs(height) - 1 - y
        line = data[offset + source * stride:offset + source * stride + width]
        rows.append([table[4 * v + 1] for v in line])
    return width, abs(height), rows

def fft(values):
    n = len(values)
    if n == 1:
        return values
    even, odd = fft(values[0::2]), fft(values[1::2])
    out = [0] * n
    for k in range(n // 2):
        t = cmath.exp(-2j * math.pi * k / n) * odd[k]
        out[k], out[k + n // 2] = even[k] + t, even[k] - t
    return out

width, height, screen = png_pixels(sys.argv[1])
w, h, grey = bmp_grey(sys.argv[2])
assert w & (w - 1) == 0 and h & (h - 1) == 0, "the check expects power-of-two sizes"
rows = [fft([complex(v) for v in line]) for line in grey]
columns = [fft([rows[y][x] for y in range(h)]) for x in range(w)]
magnitude = [[abs(columns[x][y]) for x in range(w)] for y in range(h)]
largest = max(max(line) for line in magnitude)
scale = 255.0 / math.log10(largest + 1)
def signed(k, n):
    return k if k < n // 2 else k - n
expected = [[0] * w for _ in range(h)]
for y in range(h):
    for x in range(w):
        level = min(255, max(0, int(math.log10(magnitude[y][x] + 1) * scale)))
        # Centred: zero frequency at (w/2 - 1, h/2 - 1); magnitudes of a real
        # picture are the same at opposite frequencies.
        expected[(h // 2 - 1 + signed(y, h)) % h][(w // 2 - 1 + signed(x, w)) % w] = level

# Low magnitudes are float rounding noise, which the log scale magnifies; the
# strong coefficients (level 150 and up) are what the eye sees and must agree.
strong = [(x, y) for y in range(h) for x in range(w) if expected[y][x] >= 150]
if len(strong) < 50:
    sys.exit("FAILED: the sample has too few strong coefficients to check")
probes = sorted(strong, key=lambda p: -expected[p[1]][p[0]])[:3] + strong[::max(1, len(strong) // 5)][:5]
def close(a, b):
    return abs(a - b) <= 3
def grey_at(x, y):
    r, g, b = screen[y][x]
    return r if r == g == b else -100
found = None
for oy in range(0, height - h + 1):
    for ox in range(0, width - w + 1):
        if all(close(grey_at(ox + px, oy + py), expected[py][px]) for px, py in probes):
            found = (ox, oy)
            break
    if found:
        break
if not found:
    sys.exit("FAILED: the spectrum is not on the screen")
ox, oy = found
matching = sum(1 for x, y in strong if close(grey_at(ox + x, oy + y), expected[y][x]))
share = matching / len(strong)
print(f"spectrum found at {found}; {share:.1%} of its {len(strong)} strong pixels within 3 grey levels")
if share < 0.95:
    sys.exit("FAILED: the window does not show the spectrum")
PY
