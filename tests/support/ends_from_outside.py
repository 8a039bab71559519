#!/usr/bin/env python3
"""A program on the SDL backend, in a virtual X display of its own, is ended from
outside: its X server goes away (idle, with a menu open, with a modal dialog
open, right after a screenshot of the display), or it gets SIGTERM, SIGINT or
SIGHUP with a modal dialog open; on the headless backend it gets SIGTERM. Each
time the process must be gone within 2 s, with the exit status of a normal end,
without Xlib's fatal-error exit, and (linespec) with its settings file written.

usage: ends_from_outside.py linespec|planespec <executable> <work folder>
Exit 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing.
"""
import concurrent.futures
import os
import shutil
import signal
import subprocess
import sys
import time

GONE_WITHIN_S = 2.0


class VirtualDisplay:
    """An Xvfb that picks a free display number itself (-displayfd)."""

    def __enter__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        with os.fdopen(read, "rb") as pipe:
            while not number.endswith(b"\n"):
                byte = pipe.read(1)
                if not byte:
                    raise RuntimeError("the virtual X server did not start")
                number += byte
        self.name = ":" + number.decode().strip()
        return self

    def end(self):
        if self.server.poll() is None:
            self.server.terminate()
            self.server.wait(timeout=10)

    def __exit__(self, *exc):
        self.end()


# What each program needs: its window title, its normal exit status, and how a
# user opens a menu and a modal dialog in it (keys for xdotool, or a click at a
# point of the host window, magnified twice).
PROGRAMS = {
    "linespec": {
        "title": "Lumira - 1D Fast Fourier Transform",
        "status": 1,
        "menu": ("keys", ["alt+space"]),           # the system menu
        "dialog": ("click", (814, 72)),            # the About button
    },
    "planespec": {
        "title": "Lumira - 2D Fast Fourier Transform",
        "status": 0,
        "menu": ("click", (36, 62)),               # File on the menu bar
        "dialog": ("keys", ["alt+f", "a"]),        # File, About ...
    },
}


def screen(display):
    """The display's pixels (raw RGB), to see that an action changed something."""
    return subprocess.run(["import", "-display", display, "-window", "root", "-depth", "8", "rgb:-"],
                          capture_output=True, timeout=20).stdout


def act(display, window, how):
    kind, what = how
    env = dict(os.environ, DISPLAY=display)
    if kind == "keys":
        for key in what:
            subprocess.run(["xdotool", "key", key], env=env, timeout=10)
            time.sleep(0.3)
    else:
        x, y = what
        subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y)], env=env, timeout=10)
        time.sleep(0.2)
        subprocess.run(["xdotool", "click", "1"], env=env, timeout=10)
        time.sleep(0.2)
        # On into what the click opened, as the hand goes on.
        subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y + 40)], env=env, timeout=10)
    time.sleep(0.7)


def run_case(program, executable, work, moment, ending):
    """Starts the program, brings about `moment`, ends it by `ending`; returns a
    failure text or None."""
    facts = PROGRAMS[program]
    name = f"{moment}-{ending}"
    folder = os.path.join(work, name)
    os.makedirs(os.path.join(folder, "windows"))
    with VirtualDisplay() as display:
        env = dict(os.environ, DISPLAY=display.name, LUMIRA_BACKEND="sdl", LUMIRA_SCALE="2",
                   LUMIRA_WINDOWS_DIR=os.path.join(folder, "windows"))
        env.pop("LUMIRA_EXIT_AFTER_MS", None)
        errors = open(os.path.join(folder, "stderr.txt"), "w+")
        proc = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL, stderr=errors)
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--name", facts["title"]],
                                   env=dict(os.environ, DISPLAY=display.name), capture_output=True, text=True,
                                   timeout=20).stdout.split()
            if not found:
                return f"{name}: the window did not appear"
            window = found[0]
            subprocess.run(["xdotool", "windowfocus", "--sync", window], env=dict(os.environ, DISPLAY=display.name),
                           capture_output=True, timeout=10)
            time.sleep(0.8)
            if moment in ("menu", "dialog"):
                before = screen(display.name)
                act(display.name, window, facts[moment])
                if screen(display.name) == before:
                    return f"{name}: opening the {moment} changed nothing on the screen"
                # What was open when the end came, to look at.
                subprocess.run(["import", "-display", display.name, "-window", "root",
                                os.path.join(folder, "open.png")], capture_output=True, timeout=20)
            elif moment == "screenshot":
                shot = screen(display.name)
                if not shot:
                    return f"{name}: import took no screenshot"
            if ending == "display":
                display.end()
            else:
                proc.send_signal(getattr(signal, ending))
            began = time.monotonic()
            try:
                status = proc.wait(timeout=GONE_WITHIN_S)
            except subprocess.TimeoutExpired:
                return f"{name}: the program still runs {GONE_WITHIN_S} s after the end"
            took = time.monotonic() - began
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
    errors.seek(0)
    said = errors.read()
    if status != facts["status"]:
        return f"{name}: exit status {status}, not {facts['status']} as at a normal end; it said:\n{said}"
    if "X connection" in said or "XIO" in said:
        return f"{name}: it ended through Xlib's fatal-error exit:\n{said}"
    if program == "linespec":
        settings = os.path.join(folder, "windows", "linespec.ini")
        if not os.path.exists(settings) or os.path.getsize(settings) == 0:
            return f"{name}: the settings file was not written"
    print(f"{name}: ended in {took:.2f} s with status {status}")
    return None


def run_headless_case(program, executable, work):
    """The headless backend, started free-running, gets SIGTERM."""
    facts = PROGRAMS[program]
    folder = os.path.join(work, "headless-SIGTERM")
    os.makedirs(os.path.join(folder, "windows"))
    env = dict(os.environ, LUMIRA_BACKEND="headless", LUMIRA_WINDOWS_DIR=os.path.join(folder, "windows"))
    env.pop("LUMIRA_EXIT_AFTER_MS", None)
    proc = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.0)
        if proc.poll() is not None:
            return f"headless-SIGTERM: the program ended by itself with {proc.returncode}"
        proc.send_signal(signal.SIGTERM)
        status = proc.wait(timeout=GONE_WITHIN_S)
    except subprocess.TimeoutExpired:
        return f"headless-SIGTERM: the program still runs {GONE_WITHIN_S} s after SIGTERM"
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    if status != facts["status"]:
        return f"headless-SIGTERM: exit status {status}, not {facts['status']} as at a normal end"
    if program == "linespec" and not os.path.exists(os.path.join(folder, "windows", "linespec.ini")):
        return "headless-SIGTERM: the settings file was not written"
    print(f"headless-SIGTERM: ended with status {status}")
    return None


def main():
    program, executable, work = sys.argv[1], sys.argv[2], sys.argv[3]
    for tool in ("Xvfb", "xdotool", "import"):
        if not shutil.which(tool):
            print(f"SKIPPED: {tool} is not installed (scripts/install-deps installs it)")
            return 77
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    cases = [(moment, "display") for moment in ("idle", "menu", "dialog", "screenshot")]
    cases += [("dialog", sig) for sig in ("SIGTERM", "SIGINT", "SIGHUP")]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        headless = pool.submit(run_headless_case, program, executable, work)
        results = list(pool.map(lambda c: run_case(program, executable, work, *c), cases)) + [headless.result()]
    failures = [f for f in results if f]
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
