#!/bin/sh
# linespec in a real X display with two keyboard layouts: for each of "us" and "de"
# the equation "cos(x)*y/2" is typed into the equation field with real key events
# (on "de" the brackets, the star and the slash are Shift chords of other keys) and
# Draw is pressed; the typed equation must reach the list, and so the settings file,
# exactly as typed. A screenshot of each run is kept in the work folder.
#
# usage: keyboard_layouts_test.sh <linespec executable> <work folder>
# Exit code 77 (skipped) when Xvfb, xdotool or setxkbmap is missing.
. "$(dirname "$0")/../support/real_window.sh"
require_tools Xvfb xdotool setxkbmap
take_arguments "program work" "$@"
export equation='cos(x)*y/2'

write_act <<'ACT'
setxkbmap "$layout" || { echo "FAILED: setxkbmap $layout"; exit 1; }
start_program linespec LUMIRA_SCREENSHOT="$work/$layout.png" LUMIRA_EXIT_AFTER_MS=4000
xdotool windowmove --sync "$window" 0 0
sleep 0.5
# Client points from dialog 500 (about 1.5 pixels per x unit, 1.6 per y unit,
# below a 20-pixel caption): the equation field, then Draw.
click_in_window 184 86
xdotool key --window "$window" End shift+Home
xdotool type --delay 30 --window "$window" "$equation"
sleep 0.3
click_in_window 43 36
wait "$pid"
ACT

failed=0
for layout in us de; do
    mkdir -p "$work/$layout"
    LUMIRA_WINDOWS_DIR="$work/$layout" layout=$layout run_act
    status=$?
    if [ "$status" -ne 1 ]; then
        echo "FAILED ($layout): linespec ended with $status, not 1 (a normal end)"
        failed=1
        continue
    fi
    typed=$(tr -d "\r" <"$work/$layout/linespec.ini" | sed -n "s/^0=//p")
    echo "$layout: typed \"$typed\""
    if [ "$typed" != "$equation" ]; then
        echo "FAILED ($layout): the equation list begins with \"$typed\", not \"$equation\""
        failed=1
    fi
done
exit "$failed"
