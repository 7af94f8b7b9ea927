#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests: the built calculator on a real X server, driven with real keys and clicks
and read back through the accessibility tree.

    /usr/bin/python3 tests/e2e/run.py --program <the built radixel> [--only WORD] [--busy]

Each scenario starts the program afresh on one private desktop (Xvfb, a D-Bus session bus and
the accessibility bus), which is stopped at the end with every process the suite started.
"""

import argparse
import os
import signal
import sys
import time
import traceback

sys.dont_write_bytecode = True  # keeps the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import calculator  # noqa: E402
import scenarios_desktop  # noqa: E402
import scenarios_extended  # noqa: E402
import scenarios_keyboard_paste  # noqa: E402
import scenarios_list_speech  # noqa: E402
import scenarios_routes  # noqa: E402
import scenarios_screen_reader  # noqa: E402
import scenarios_shell  # noqa: E402
import scenarios_simple  # noqa: E402
import scenarios_speech  # noqa: E402
import scenarios_wayland  # noqa: E402
import screen_reader  # noqa: E402
from desktop_session import DesktopSession  # noqa: E402
from keyboard_mouse import KeyboardMouse  # noqa: E402

SCENARIOS = (scenarios_simple.SCENARIOS + scenarios_extended.SCENARIOS + scenarios_shell.SCENARIOS
             + scenarios_desktop.SCENARIOS + scenarios_routes.SCENARIOS
             + scenarios_speech.SCENARIOS + scenarios_wayland.SCENARIOS
             + scenarios_screen_reader.SCENARIOS + scenarios_keyboard_paste.SCENARIOS
             + scenarios_list_speech.SCENARIOS)


def _story(scenario):
    return scenario.__name__.replace("_", " ")


def run_scenario(session, keyboard, program_path, scenario):
    """Runs one scenario on a fresh program; returns None when it passed, else what went wrong."""
    program = None
    desktop = session.processes.running()
    try:
        program = calculator.Program(session, program_path, keyboard)
        scenario(program)
        return None
    except Exception as failure:  # every failure is reported, and the next scenario runs
        detail = "".join(traceback.format_exception_only(type(failure), failure)).strip()
        where = traceback.extract_tb(failure.__traceback__)
        lines = ["%s:%d" % (os.path.basename(frame.filename), frame.lineno) for frame in where
                 if frame.filename.endswith(".py") and "scenarios_" in frame.filename]
        log = program.log()[-1500:] if program is not None else ""
        return "%s\n    at %s%s" % (detail, ", ".join(lines) or "start-up",
                                    "\n    program output:\n" + log if log.strip() else "")
    finally:
        # The program and whatever the scenario started beside it, such as a clipboard owner.
        for process in session.processes.running():
            if process not in desktop:
                session.processes.stop(process)
        for name in ("radixel", "xclip", "weston", "wl-copy"):
            session.processes.forget_log(name)


def _keep_every_core_busy(session):
    """Two busy loops a core, as on a machine that does much else; each is ended by its id with
    the session's other processes."""
    loops = []
    for number in range(2 * os.cpu_count()):
        loops.append(session.processes.start("busy-%d" % number,
                                             [sys.executable, "-c", "while True: pass"],
                                             session.env))
    return loops


def _stop_when_told(signum, _frame):
    # Unwinds through the session's clean-up, which stops every process the suite started.
    raise SystemExit(128 + signum)


def main():
    signal.signal(signal.SIGTERM, _stop_when_told)
    signal.signal(signal.SIGHUP, _stop_when_told)
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True, help="the built radixel executable")
    parser.add_argument("--only", help="run only the scenarios whose name holds this word")
    parser.add_argument("--busy", action="store_true",
                        help="keep every core busy twice over while the scenarios run")
    args = parser.parse_args()
    program_path = os.path.abspath(args.program)
    scenarios = [s for s in SCENARIOS if not args.only or args.only in s.__name__]

    passed = failed = 0
    if not os.access(program_path, os.X_OK):
        print("no program to test at %s" % program_path)
        failed = len(scenarios)
    else:
        desktop = DesktopSession()
        try:
            with desktop as session:
                screen_reader.connect(session.env)
                keyboard = KeyboardMouse(session.env["DISPLAY"])
                busy = _keep_every_core_busy(session) if args.busy else []
                try:
                    for scenario in scenarios:
                        started = time.monotonic()
                        problem = run_scenario(session, keyboard, program_path, scenario)
                        took = time.monotonic() - started
                        if problem is None:
                            passed += 1
                            print("PASS %s (%.1f s)" % (_story(scenario), took), flush=True)
                        else:
                            failed += 1
                            print("FAIL %s (%.1f s)\n    %s" % (_story(scenario), took, problem),
                                  flush=True)
                finally:
                    for loop in busy:
                        session.processes.stop(loop)
                    keyboard.close()
        except Exception as failure:  # the desktop itself: each scenario catches its own
            failed = len(scenarios) - passed
            print("FAIL the private desktop: %s" % "".join(
                traceback.format_exception_only(type(failure), failure)).strip())
        left = desktop.processes.left_behind()
        if left:
            failed += 1
            print("FAIL processes left behind: %s" % left)
    print("%d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
