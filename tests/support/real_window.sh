# Steps shared by the real-window tests: sourced by the test scripts and by the
# act scripts they run inside the virtual display (which find this file through
# TEST_SUPPORT). POSIX sh; the helpers' own variables begin with rw_.
#
# A test script in tests/AREA/ sources it as
#     . "$(dirname "$0")/../support/real_window.sh"
# which sets and exports TEST_SUPPORT for the act scripts, unless already set.

if [ -z "${TEST_SUPPORT:-}" ]; then
    TEST_SUPPORT="$(cd "$(dirname "$0")/../support" && pwd)"
    export TEST_SUPPORT
fi

# Ends the test as skipped (77) unless every tool named is installed.
require_tools() {
    for rw_tool in "$@"; do
        if ! command -v "$rw_tool" >/dev/null 2>&1; then
            echo "SKIPPED: $rw_tool is not installed (scripts/install-deps installs it)"
            exit 77
        fi
    done
}

# Makes the folder given an empty folder (a test's work folder, from any run before).
empty_folder() {
    rm -rf "$1"
    mkdir -p "$1"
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
    type_over_field "$1"
}

# Types the text given over the contents of the field that has the focus in a
# file dialog, presses Enter and gives the program a second for the file.
type_over_field() {
    xdotool key --window "$window" End shift+Home BackSpace
    xdotool type --window "$window" --delay 20 "$1"
    xdotool key --window "$window" Return
    sleep 1.0
}

# Starts `program` in the background with the environment settings given, sets
# `pid`, and waits for its window as wait_for_window does.
# usage: start_program NAME TITLE [VARIABLE=VALUE...]
start_program() {
    rw_name=$1
    rw_title=$2
    shift 2
    env "$@" "$program" &
    pid=$!
    wait_for_window "$rw_name" "$rw_title" "$pid"
}

# Runs an act script in a virtual display of its own (800 x 600, 24 bits) and
# returns its status.
# usage: run_in_display SCRIPT [ARGUMENT...]
run_in_display() {
    run_in_display_of 800x600x24 "$@"
}

# The same in a display of the size given.
# usage: run_in_display_of WIDTHxHEIGHTxDEPTH SCRIPT [ARGUMENT...]
run_in_display_of() {
    chmod +x "$2"
    "$TEST_SUPPORT/../platform-user/xvfb_run.sh" "$@"
}

# Starts openbox as the display's window manager, its log in the file given,
# and sets `wm`.
start_window_manager() {
    openbox --sm-disable >"$1" 2>&1 &
    wm=$!
    sleep 0.5
}

# Sets X, Y (the display point of its upper-left corner), W and H to the area of
# `window` on the display, as the X server has it (xdotool's position is off by
# a window manager's decoration).
read_window_area() {
    rw_geometry=$(xwininfo -id "$window")
    X=$(echo "$rw_geometry" | sed -n 's/.*Absolute upper-left X: *//p')
    Y=$(echo "$rw_geometry" | sed -n 's/.*Absolute upper-left Y: *//p')
    W=$(echo "$rw_geometry" | sed -n 's/.*Width: *//p')
    H=$(echo "$rw_geometry" | sed -n 's/.*Height: *//p')
}

# Ends the test as failed unless the program saved its screen to the file given.
expect_screenshot() {
    if [ ! -s "$1" ]; then
        echo "FAILED: no screenshot at $1"
        exit 1
    fi
}

# Ends the test as failed unless the program ended with the status expected.
# usage: expect_status NAME STATUS EXPECTED [WHY]
expect_status() {
    if [ "$2" -ne "$3" ]; then
        echo "FAILED: $1 ended with $2, not $3${4:+ ($4)}"
        exit 1
    fi
}
