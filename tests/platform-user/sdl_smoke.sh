#!/bin/sh
# Starts the example with the SDL backend in a virtual X display, lets it paint,
# has it save its screen and checks the picture is not blank.
# Exit 77 (skipped) when xvfb-run is not installed.
example="$1"
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "sdl smoke test skipped: xvfb-run is not installed (Debian package xvfb)"
    exit 77
fi
shot="$(mktemp -d)/screen.png"
# The X and D-Bus client libraries that SDL loads keep allocations until exit;
# under the sanitizer build, leak checking of this real-window run would report
# them, not us (the headless tests check our own leaks).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
LUMIRA_BACKEND=sdl LUMIRA_SCREENSHOT="$shot" LUMIRA_EXIT_AFTER_MS=1500 LUMIRA_SCREEN=640x480 \
    xvfb-run -a -s "-screen 0 800x600x24" "$example" || { echo "the example failed under Xvfb"; exit 1; }
[ -s "$shot" ] || { echo "no screenshot was written"; exit 1; }
# A blank screen compresses to almost nothing; the example's windows and text do not.
size=$(stat -c %s "$shot")
echo "screenshot $shot: $size bytes"
[ "$size" -gt 3000 ] || { echo "the screen looks blank"; exit 1; }
exit 0
