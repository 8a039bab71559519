#!/bin/sh
# usage: install_test.sh <source folder> <build folder> <work folder>
# Exit code 77 (skipped) when desktop-file-validate or python3 is missing.
set -u
source=$1
build=$2
work=$3
for tool in desktop-file-validate python3 readelf; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done
fail() { echo "FAILED: $*"; exit 1; }

rm -rf "$work"
mkdir -p "$work/home"
# Outside the build folder, so that a path naming it is a real fault.
outside=$(mktemp -d)
trap 'rm -rf "$outside"' EXIT
prefix="$outside/prefix"
# Something of the user's is already there: it stays, as does its folder.
mkdir -p "$prefix/share/applications"
echo "[Desktop Entry]" >"$prefix/share/applications/someone-else.desktop"
before=$(cd "$prefix" && find . | sort)

"$source/scripts/install-lumira" "$prefix" "$build" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "install"; }

for file in bin/planespec bin/linespec lib/lumira/libbevelctl.so lib/lumira/libplatform.so \
            share/lumira/samples/rings-8bit.bmp share/lumira/samples/colours-24bit.tga \
            share/applications/lumira-planespec.desktop share/applications/lumira-linespec.desktop \
            share/man/man1/planespec.1 share/man/man1/linespec.1; do
    [ -s "$prefix/$file" ] || fail "$file was not installed"
done
for program in planespec linespec; do
    for size in 32 64 128; do
        icon="$prefix/share/icons/hicolor/${size}x${size}/apps/lumira-$program.png"
        [ -s "$icon" ] || fail "no $size-pixel icon of $program"
    done
done

# Nothing installed points back into the build or source folders.
for file in "$prefix/bin/planespec" "$prefix/bin/linespec" "$prefix/lib/lumira/libbevelctl.so"; do
    if readelf -d "$file" | grep -E "R(UN)?PATH" | grep -q -e "$build" -e "$source"; then
        fail "$file keeps a build-tree library path: $(readelf -d "$file" | grep -E 'R(UN)?PATH')"
    fi
done
if grep -r -l -e "$build" -e "$source" "$prefix/share" >/dev/null 2>&1; then
    fail "installed files name the build or source folder: $(grep -r -l -e "$build" -e "$source" "$prefix/share")"
fi

# The desktop entries: valid, and naming the installed program, its icon and categories.
desktop-file-validate "$prefix/share/applications/lumira-planespec.desktop" \
                      "$prefix/share/applications/lumira-linespec.desktop" >"$work/validate.log" 2>&1 ||
    { cat "$work/validate.log"; fail "desktop-file-validate"; }
grep -qx "Exec=$prefix/bin/planespec %F" "$prefix/share/applications/lumira-planespec.desktop" ||
    fail "planespec's entry does not start the installed program with %F"
for program in planespec linespec; do
    entry="$prefix/share/applications/lumira-$program.desktop"
    grep -qx "Icon=lumira-$program" "$entry" || fail "$program's entry names no installed icon"
    grep -qx "Categories=Education;Science;" "$entry" || fail "$program's entry has other categories"
    grep -q "^Name=" "$entry" && grep -q "^Comment=" "$entry" || fail "$program's entry has no Name or Comment"
done

# The installed planespec runs from another folder, with no system folder holding
# the control library: it finds its library from its own place and shows its
# frame (without the library the screen is only the "Library Error" box).
mkdir -p "$work/elsewhere" "$work/windows"
(cd "$work/elsewhere" && env -u LD_LIBRARY_PATH HOME="$work/home" LUMIRA_WINDOWS_DIR="$work/windows" \
    LUMIRA_SYSTEM_DIR="$work/elsewhere" LUMIRA_BACKEND=headless LUMIRA_SCREEN=640x480 LUMIRA_SCALE=1 \
    LUMIRA_SCREENSHOT="$work/installed.png" LUMIRA_EXIT_AFTER_MS=1500 "$prefix/bin/planespec") ||
    fail "the installed planespec ended with $?"

PYTHONPATH="$source/tests/support" python3 - "$work/installed.png" "$prefix/share/icons/hicolor" <<'PY' || exit 1
import struct, sys
from png_pixels import png_pixels

width, height, rows = png_pixels(sys.argv[1])
caption = sum(1 for p in rows[10] if p == (0, 0, 128))
if (width, height) != (640, 480) or caption < width // 2:
    sys.exit(f"FAILED: the installed planespec did not show its frame ({width}x{height}, caption {caption})")
for size in (32, 64, 128):
    for program in ("planespec", "linespec"):
        with open(f"{sys.argv[2]}/{size}x{size}/apps/lumira-{program}.png", "rb") as f:
            w, h = struct.unpack(">II", f.read(24)[16:24])
        if (w, h) != (size, size):
            sys.exit(f"FAILED: the {size}-pixel icon of {program} is {w}x{h}")
print("the installed planespec shows its frame; icons of 32, 64 and 128 pixels")
PY

"$source/scripts/uninstall-lumira" "$prefix" "$build" >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log"; fail "uninstall"; }
after=$(cd "$prefix" && find . | sort)
if [ "$before" != "$after" ]; then
    echo "before:"; echo "$before"; echo "after:"; echo "$after"
    fail "uninstalling did not leave the prefix as it was"
fi
echo "installed, ran, validated and uninstalled"
