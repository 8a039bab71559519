#!/bin/sh
# Runs a command in a virtual X display of its own: the X server picks a free
# display number itself (-displayfd), so that tests running at the same time never
# take the same one (xvfb-run -a can: it looks for a free number, then starts).
#
# usage: xvfb_run.sh WIDTHxHEIGHTxDEPTH command [arguments...]
# Exit 77 (skipped) when Xvfb is not installed; otherwise the command's status.
# Its own variables are none of the names the tests export to the command (work...).
screen=$1
shift
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "skipped: Xvfb is not installed (Debian package xvfb)"
    exit 77
fi
server_files=$(mktemp -d) || exit 1
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$server_files/display" 2>"$server_files/server.log" &
server=$!
# The server writes its display number once it takes connections.
tries=0
while [ ! -s "$server_files/display" ]; do
    if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 200 ]; then
        echo "the virtual X server did not start:"
        cat "$server_files/server.log"
        kill "$server" 2>/dev/null
        rm -rf "$server_files"
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.05
done
DISPLAY=":$(cat "$server_files/display")"
export DISPLAY
"$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$server_files"
exit "$status"
