# Steps shared by the real-window tests: sourced by the test scripts and by the
# act scripts they run inside the virtual display (which find this file through
# TEST_SUPPORT). POSIX sh; the helpers' own variables begin with rw_.
#
# A test script in tests/AREA/ sources it as
#     . "$(dirname "$0")/../support/real_window.sh"
# which sets and exports TEST_SUPPORT for the act scripts, unless already set;
# then it names its arguments (take_arguments), writes the act that runs inside
# the display (write_act), runs it (run_act) and checks what it left. The act
# finds the test's arguments and whatever else the test exported in its
# environment. Scripts and act scripts alike treat an unset variable as an error.

set -u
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

# Names the test's arguments, in their order, and exports them for the act
# script; the last, `work`, becomes an empty folder. Another number of
# arguments ends the test with its usage (status 2).
# usage: take_arguments "program sample work" "$@"
take_arguments() {
    rw_names=$1
    shift
    if [ $# -ne $(echo $rw_names | wc -w) ]; then
        echo "usage: $(basename "$0") $rw_names"
        exit 2
    fi
    for rw_variable in $rw_names; do
        eval "$rw_variable=\$1"
        export "$rw_variable"
        shift
    done
    empty_folder "$work"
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

# Gives `window` the keyboard focus: activated through the window manager where
# there is one, focused directly where there is none.
focus_window() {
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null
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
    replace_text "$1"
    xdotool key --window "$window" Return
    sleep 1.0
}

# Types the text given over the contents of the field that has the focus.
replace_text() {
    xdotool key --window "$window" End shift+Home BackSpace
    xdotool type --window "$window" --delay 20 "$1"
}

# The title of each program's main window, by the program's name.
program_title() {
    case $1 in
        planespec) echo "Lumira - 2D Fast Fourier Transform" ;;
        linespec) echo "Lumira - 1D Fast Fourier Transform" ;;
    esac
}

# Starts `program` in the background on the SDL backend, with the environment
# settings given and, after a --, the arguments given; sets `pid` and waits for
# its window as wait_for_window does (ending the window manager `wm` too if it
# does not appear).
# usage: start_program NAME [VARIABLE=VALUE...] [-- ARGUMENT...]
start_program() {
    rw_name=$1
    shift
    (
        export LUMIRA_BACKEND=sdl
        while [ $# -gt 0 ] && [ "$1" != -- ]; do
            export "$1"
            shift
        done
        [ $# -gt 0 ] && shift
        exec "$program" "$@"
    ) &
    pid=$!
    wait_for_window "$rw_name" "$(program_title "$rw_name")" "$pid" ${wm:-}
}

# Writes the act script read from standard input to $work/act.sh, after the
# lines that make it a script with these steps; it finds what the test named
# in the variables the test exported.
# usage: write_act <<'ACT' ... ACT
write_act() {
    {
        echo '#!/bin/sh'
        echo '. "$TEST_SUPPORT/real_window.sh"'
        cat
    } >"$work/act.sh"
}

# Runs the act script in a virtual display of its own (800 x 600, 24 bits,
# unless a size is given) and returns its status.
# usage: run_act [WIDTHxHEIGHTxDEPTH]
run_act() {
    chmod +x "$work/act.sh"
    "$TEST_SUPPORT/../platform-user/xvfb_run.sh" "${1:-800x600x24}" "$work/act.sh"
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

# Ends the test as failed unless each file named was written in the work folder
# (and is not empty).
expect_files() {
    for rw_file in "$@"; do
        if [ ! -s "$work/$rw_file" ]; then
            echo "FAILED: no $rw_file"
            exit 1
        fi
    done
}

# Saves what the display shows, all of it, as the PNG file given.
screen_shot() {
    python3 "$TEST_SUPPORT/x_display.py" screen "$1"
}

# Keeps as $work/NAME.png a shot of the screen once it holds still (two shots in
# a row alike), so that a loaded machine is waited for (up to about 15 s)
# instead of caught half-way; with BEFORE, once it also differs from the shot
# BEFORE.png taken earlier.
# usage: still_shot NAME [BEFORE]
still_shot() {
    rw_tries=0
    screen_shot "$work/$1.png"
    while [ $# -gt 1 ] && cmp -s "$work/$2.png" "$work/$1.png" && [ $rw_tries -lt 50 ]; do
        sleep 0.2
        screen_shot "$work/$1.png"
        rw_tries=$((rw_tries + 1))
    done
    rw_tries=0
    while [ $rw_tries -lt 50 ]; do
        sleep 0.3
        screen_shot "$work/$1.next.png"
        if cmp -s "$work/$1.png" "$work/$1.next.png"; then
            rm -f "$work/$1.next.png"
            return
        fi
        mv "$work/$1.next.png" "$work/$1.png"
        rw_tries=$((rw_tries + 1))
    done
}

# Ends the test as failed unless the program ended with the status expected.
# usage: expect_status NAME STATUS EXPECTED [WHY]
expect_status() {
    if [ "$2" -ne "$3" ]; then
        echo "FAILED: $1 ended with $2, not $3${4:+ ($4)}"
        exit 1
    fi
}
