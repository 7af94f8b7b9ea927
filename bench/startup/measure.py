#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of the calculator against a bare Qt Widgets window of the same kind.

Builds both with the release preset (or takes the given executables), then, over interleaved
runs on a private Xvfb display with its own session bus (the end-to-end suite's desktop, without
the accessibility bus), measures the time from process start to the first map of the process's
top-level window, read from the X server's map events, and the peak resident memory of the
process. Prints the medians and the ratios calculator / bare window. Other builds of the
calculator, such as one of an older version, can be measured in the same runs (--compare).

    /usr/bin/python3 bench/startup/measure.py [--runs 21] [--program P --bare B] [--compare C]
"""

import argparse
import os
import select
import signal
import statistics
import subprocess
import sys
import time

from Xlib import X
from Xlib import display as xdisplay

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.dont_write_bytecode = True  # keeps the source tree clean
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from desktop_session import DesktopSession  # noqa: E402

# The calculator's first map and peak memory may cost this much more than the bare window's.
TARGET = 1.05
# Fewer runs give a median that one slow start can move.
FEWEST_RUNS = 21
# How long a program runs after its window is mapped, so that its peak memory includes the
# work of its first paint.
AFTER_MAP = 0.5


def build():
    """Builds the calculator and the bare window with the release preset; returns both paths."""
    def run(*argv):
        subprocess.run(argv, check=True, stdout=subprocess.DEVNULL, cwd=ROOT)

    # The release preset also turns off what a tree configured by hand may carry, such as the
    # sanitizers: the figures are of the program as it ships.
    run("cmake", "--preset", "release")
    run("cmake", "--build", "--preset", "release", "--target", "radixel", "startup_bare_window",
        "-j%d" % os.cpu_count())
    build_dir = os.path.join(ROOT, "build", "release")
    return (os.path.join(build_dir, "app", "radixel"),
            os.path.join(build_dir, "bench", "startup", "startup_bare_window"))


class MapWatch:
    """Watches the root window for the windows that its clients map."""

    def __init__(self, display_name):
        self._x = xdisplay.Display(display_name)
        self._root = self._x.screen().root
        self._root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self._pid_atom = self._x.intern_atom("_NET_WM_PID")
        self._x.sync()

    def close(self):
        self._x.close()

    def first_map(self, pid, timeout=20.0):
        """Blocks until process pid maps a top-level window; returns when it saw the event."""
        deadline = time.perf_counter() + timeout
        while True:
            if not self._x.pending_events():
                left = deadline - time.perf_counter()
                if left <= 0 or not select.select([self._x.fileno()], [], [], left)[0]:
                    raise RuntimeError("no window mapped by process %d" % pid)
            event = self._x.next_event()
            seen = time.perf_counter()
            if event.type != X.MapNotify or event.override:
                continue
            if self._owned_by(event.window, pid):
                return seen

    def _owned_by(self, window, pid):
        try:
            prop = window.get_full_property(self._pid_atom, X.AnyPropertyType)
        except Exception:  # the window is gone already
            return False
        return prop is not None and list(prop.value) == [pid]


def measure_once(path, env, watch):
    """Returns (milliseconds to the first map, peak resident MiB) of one start of path."""
    started = time.perf_counter()
    process = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        mapped = watch.first_map(process.pid)
        time.sleep(AFTER_MAP)
    finally:
        os.killpg(process.pid, signal.SIGTERM)
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)  # reaped here, not by Popen
    return (mapped - started) * 1000.0, usage.ru_maxrss / 1024.0


def _stop_when_told(signum, _frame):
    # Unwinds through the clean-up, which stops the X server and the bus by their ids.
    raise SystemExit(128 + signum)


def quartiles(values):
    """The median with the lower and upper quartiles."""
    low, middle, high = statistics.quantiles(values, n=4)
    return middle, low, high


def report(name, runs, bare_ms, bare_mib):
    """Prints one subject's medians and their ratios to the bare window's; returns the ratios."""
    ms, ms_low, ms_high = quartiles([run[0] for run in runs])
    mib = statistics.median(run[1] for run in runs)
    ratios = (ms / bare_ms, mib / bare_mib)
    print("%s\n  first map %6.1f ms (quartiles %.1f to %.1f)  ratio %.2f\n"
          "  peak memory %5.1f MiB  ratio %.2f" % (name, ms, ms_low, ms_high, ratios[0], mib,
                                                 ratios[1]))
    return ratios


def main():
    signal.signal(signal.SIGTERM, _stop_when_told)
    signal.signal(signal.SIGHUP, _stop_when_told)
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=FEWEST_RUNS,
                        help="measured starts of each program, at least %d" % FEWEST_RUNS)
    parser.add_argument("--program", help="a built calculator to take instead of building one")
    parser.add_argument("--bare", help="a built bare window to take instead of building one")
    parser.add_argument("--compare", action="append", default=[], metavar="C",
                        help="another build of the calculator, measured in the same runs")
    args = parser.parse_args()
    if args.runs < FEWEST_RUNS:
        parser.error("the median needs at least %d runs" % FEWEST_RUNS)
    if bool(args.program) != bool(args.bare):
        parser.error("give both --program and --bare, or neither")
    program, bare = (args.program, args.bare) if args.program else build()
    subjects = {"bare window": os.path.abspath(bare), "calculator": os.path.abspath(program)}
    for other in args.compare:
        subjects["calculator at " + other] = os.path.abspath(other)

    with DesktopSession(accessibility=False) as desktop:
        env = dict(desktop.env, QT_QPA_PLATFORM="xcb")
        watch = MapWatch(env["DISPLAY"])
        try:
            for path in subjects.values():  # a first start of each fills the file cache
                measure_once(path, env, watch)
            results = {name: [] for name in subjects}
            order = list(subjects)
            for run in range(args.runs):
                for name in order if run % 2 == 0 else reversed(order):
                    results[name].append(measure_once(subjects[name], env, watch))
        finally:
            watch.close()

    bare_runs = results.pop("bare window")
    bare_ms = statistics.median(run[0] for run in bare_runs)
    bare_mib = statistics.median(run[1] for run in bare_runs)
    print("medians of %d interleaved starts each" % args.runs)
    print("bare window\n  first map %6.1f ms\n  peak memory %5.1f MiB" % (bare_ms, bare_mib))
    ratios = {name: report(name, runs, bare_ms, bare_mib) for name, runs in results.items()}
    met = all(ratio <= TARGET for ratio in ratios["calculator"])
    print("target: the calculator within %.2fx of the bare window on both: %s"
          % (TARGET, "met" if met else "missed"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
