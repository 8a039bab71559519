#!/bin/sh
# planespec in a real X display with files named on its command line: the
# executable is started with the JPEG photo sample and a PNG whose name has a
# blank, both must open (the photo's caption and the PNG's pixels on the screen),
# and Export Picture (Ctrl+E, typed as a user would) must write the active
# window's picture, the PNG opened last, as a grey PNG of the same pixels; then a
# third PNG dropped on the window through the desktop's drag and drop protocol
# (XDND, as a file manager sends it) must open too.
#
# usage: real_window_photos_test.sh <planespec executable> <sample JPEG> <work folder>
# Exit code 77 (skipped) when Xvfb, xdotool or python3 is missing.
. "$(dirname "$0")/../support/real_window.sh"
require_tools Xvfb xdotool python3
take_arguments "program photo work" "$@"
shot="$work/screen.png"
grey="$work/first scan.png"
exported="$work/exported.png"
dropped="$work/dropped.png"

# Flat grey PNGs (64 x 48 of level 40, 48 x 40 of level 90), written with the standard library.
python3 - "$grey" "$dropped" <<'PY'
import struct, sys, zlib
def chunk(tag, body):
    return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body))
def flat(path, width, height, level):
    rows = b"".join(b"\0" + bytes([level]) * width for _ in range(height))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)) \
        + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
    open(path, "wb").write(png)
flat(sys.argv[1], 64, 48, 40)
flat(sys.argv[2], 48, 40, 90)
PY

export shot grey exported dropped
write_act <<'ACT'
start_program planespec LUMIRA_SCREENSHOT="$shot" LUMIRA_EXIT_AFTER_MS=8000 -- "$photo" "$grey"
sleep 1.0
focus_window
xdotool key --window "$window" ctrl+e          # Export Picture: the file name field has the focus
sleep 0.7
type_over_field "$exported"
# Dropped on the empty workspace, right of the windows.
eval "$(xdotool getwindowgeometry --shell "$window")"
if ! python3 "$TEST_SUPPORT/xdnd_drop.py" "$window" $((X + 600)) $((Y + 400)) "$dropped"; then
    echo "FAILED: the window did not take the dropped file"
    kill "$pid" 2>/dev/null
    exit 1
fi
wait "$pid"
ACT
run_act
expect_status planespec $? 0
expect_files screen.png

PYTHONPATH="$TEST_SUPPORT" python3 - "$shot" "$exported" <<'PY'
import struct, sys, zlib
from png_pixels import png_pixels

width, height, rows = png_pixels(sys.argv[1])
flat = sum(1 for row in rows for p in row if p == (40, 40, 40))
if flat < 64 * 48 // 4:  # partly covered by the dropped one
    print("FAILED: the grey PNG opened last is not on the screen (%d of its pixels)" % flat)
    sys.exit(1)
shown = sum(1 for row in rows for p in row if p == (90, 90, 90))
if shown < 48 * 40:
    print("FAILED: the dropped PNG is not whole on the screen (%d of its pixels)" % shown)
    sys.exit(1)
# The photo's window, behind it, shows its bright sun.
if sum(1 for row in rows for p in row if p[0] >= 235 and p[0] == p[1] == p[2]) < 200:
    print("FAILED: the photo opened first is not on the screen")
    sys.exit(1)
try:
    data = open(sys.argv[2], "rb").read()
except OSError:
    print("FAILED: Export Picture wrote no file")
    sys.exit(1)
w, h, depth, kind = struct.unpack(">IIBB", data[16:26])
if data[:8] != b"\x89PNG\r\n\x1a\n" or (w, h, depth, kind) != (64, 48, 8, 0):
    print("FAILED: the exported file is not a 64 x 48 grey PNG: %r" % ((w, h, depth, kind),))
    sys.exit(1)
at, idat = 8, b""
while at < len(data):
    length, tag = struct.unpack(">I4s", data[at:at + 8])
    if tag == b"IDAT":
        idat += data[at + 8:at + 8 + length]
    at += 12 + length
raw = zlib.decompress(idat)
levels, previous = set(), bytearray(64)
for y in range(48):  # one byte a pixel: undo each row's filter
    filt, line = raw[y * 65], bytearray(raw[y * 65 + 1:(y + 1) * 65])
    for i in range(64):
        a, b, c = (line[i - 1] if i else 0), previous[i], (previous[i - 1] if i else 0)
        pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
        predictor = [0, a, b, (a + b) // 2, a if pa <= pb and pa <= pc else b if pb <= pc else c][filt]
        line[i] = (line[i] + predictor) & 0xFF
    levels.update(line)
    previous = line
if levels != {40}:
    print("FAILED: the exported pixels are not the picture's level 40: %r" % (levels,))
    sys.exit(1)
print("both files opened from the command line, the active picture exported as a grey PNG, a dropped file opened")
PY
