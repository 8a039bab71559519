# Steps shared by the real-window tests: sourced by the test scripts and by the
# act scripts they run inside the virtual display (which find this file through
# TEST_SUPPORT). POSIX sh; the helpers' own variables begin with rw_.

# Ends the test as skipped (77) unless every tool named is installed.
require_tools() {
    for rw_tool in "$@"; do
        if ! command -v "$rw_tool" >/dev/null 2>&1; then
            echo "SKIPPED: $rw_tool is not installed (scripts/install-deps installs it)"
            exit 77
        fi
    done
}

# Waits (20 s at most) for the program's window titled TITLE and sets `window`.
# If it does not appear: says so for NAME, ends the processes given and exits 1.
# usage: wait_for_window NAME TITLE PID...
wait_for_window() {
    rw_name=$1
    rw_title=$2
    shift 2
    window=$(timeout 20 xdotool search --sync --name "$rw_title" | head -n 1)
    if [ -z "$window" ]; then
        echo "FAILED: the $rw_name window did not appear"
        kill "$@" 2>/dev/null
        exit 1
    fi
}

# A click of the left button at a client point of `window`, slow enough for the
# program to see the move, the press and the release one by one.
click_in_window() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.2
}

# Opens a file through the program's open dialog, whose name field has the focus
# when it opens: Ctrl+O, the path typed over the field, Enter.
open_through_dialog() {
    xdotool key --window "$window" ctrl+o
    sleep 0.7
    xdotool key --window "$window" End shift+Home BackSpace
    xdotool type --window "$window" --delay 20 "$1"
    xdotool key --window "$window" Return
    sleep 1.0
}
