#!/bin/sh
# Starts the example with the SDL backend in a virtual X display, lets it paint,
# has it save its screen and checks the picture is not blank; then once more with
# the default screen size on a display smaller than it: the screen shrinks to the
# display and the host window lies wholly on it.
# Exit 77 (skipped) when Xvfb or xdotool is not installed.
example="$1"
here=$(dirname "$0")
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "sdl smoke test skipped: $tool is not installed (Debian packages xvfb, xdotool)"
        exit 77
    fi
done
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
shot="$work/screen.png"
# The X and D-Bus client libraries that SDL loads keep allocations until exit;
# under the sanitizer build, leak checking of this real-window run would report
# them, not us (the headless tests check our own leaks).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
LUMIRA_BACKEND=sdl LUMIRA_SCREENSHOT="$shot" LUMIRA_EXIT_AFTER_MS=1500 LUMIRA_SCREEN=640x480 \
    "$here/xvfb_run.sh" 800x600x24 "$example" || { echo "the example failed under Xvfb"; exit 1; }
[ -s "$shot" ] || { echo "no screenshot was written"; exit 1; }
# A blank screen compresses to almost nothing; the example's windows and text do not.
size=$(stat -c %s "$shot")
echo "screenshot $shot: $size bytes"
[ "$size" -gt 3000 ] || { echo "the screen looks blank"; exit 1; }

# The default screen (1024x768) on an 800x600 display without a window manager.
cat >"$work/look.sh" <<'LOOK'
#!/bin/sh
LUMIRA_BACKEND=sdl LUMIRA_EXIT_AFTER_MS=20000 "$1" &
program=$!
tries=0
geometry=""
while [ -z "$geometry" ] && [ "$tries" -lt 400 ] && kill -0 "$program" 2>/dev/null; do
    sleep 0.05
    tries=$((tries + 1))
    geometry=$(xdotool search --name '^Lumira' getwindowgeometry 2>/dev/null | tr '\n' ' ')
done
echo "$geometry"
kill "$program" 2>/dev/null
wait "$program" 2>/dev/null
exit 0
LOOK
chmod +x "$work/look.sh"
line=$(env -u LUMIRA_SCREEN "$here/xvfb_run.sh" 800x600x24 "$work/look.sh" "$example")
# xdotool: Window N   Position: X,Y (screen: 0)   Geometry: WIDTHxHEIGHT
echo "host window: $line"
set -- $(echo "$line" | sed -n 's/.*Position: \(-*[0-9]*\),\(-*[0-9]*\) .*Geometry: \([0-9]*\)x\([0-9]*\).*/\3 \4 \1 \2/p')
[ $# -eq 4 ] || { echo "the host window was not found"; exit 1; }
if [ "$3" -lt 0 ] || [ "$4" -lt 0 ] || [ $(($3 + $1)) -gt 800 ] || [ $(($4 + $2)) -gt 600 ]; then
    echo "the host window ($1x$2 at $3,$4) does not lie on the 800x600 display"
    exit 1
fi
exit 0
