#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program answers its command line as a command-line program does, and ends with
status 1 and one line where it has no display or loses it.

    check_command_line.py RADIXEL VERSION
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PROGRAM, VERSION = sys.argv[1], sys.argv[2]
# The program's start under the sanitizers takes a while; a running program is one that has
# stayed up this long.
STAYS_UP = 4
failures = []
# Qt warns on standard error where the runtime folder is missing; a user's session has one.
RUNTIME = tempfile.mkdtemp(prefix="radixel-runtime-")


def environment(language, **more):
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL",
                          "LC_MESSAGES", "LANGUAGE")}
    env["LANG"] = language
    env["XDG_RUNTIME_DIR"] = RUNTIME
    env.update(more)
    return env


def run(name, arguments, env, status, stdout=None, stderr=None):
    """Runs the program to its end and checks its status and what it printed."""
    try:
        done = subprocess.run([PROGRAM] + arguments, env=env, capture_output=True, text=True,
                              timeout=60)
    except subprocess.TimeoutExpired:
        failures.append("%s: still running after 60 s" % name)
        return
    if done.returncode != status:
        failures.append("%s: status %d, expected %d; stderr %r"
                        % (name, done.returncode, status, done.stderr[-2000:]))
    for stream, got, expected in (("stdout", done.stdout, stdout), ("stderr", done.stderr, stderr)):
        if expected is not None and got != expected:
            failures.append("%s: %s %r, expected %r" % (name, stream, got, expected))


def stays_up(name, arguments, env):
    """Starts the program and checks that it is still running a while later: it took what it
    was given and opened its window."""
    process = subprocess.Popen([PROGRAM] + arguments, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True)
    time.sleep(STAYS_UP)
    if process.poll() is not None:
        failures.append("%s: ended with status %d: %r"
                        % (name, process.returncode, process.stderr.read()[-2000:]))
        return
    process.terminate()
    process.communicate(timeout=60)


def usage_of(language):
    done = subprocess.run([PROGRAM, "--help"], env=environment(language), capture_output=True,
                          text=True, timeout=60)
    return done.stdout


def check_usage():
    english, russian = usage_of("C.UTF-8"), usage_of("ru_RU.UTF-8")
    if not english.startswith("Usage: radixel"):
        failures.append("--help in English: %r" % english)
    if not russian.startswith("Использование: radixel"):
        failures.append("--help in Russian: %r" % russian)
    for text in (english, russian):
        for option in ("--help", "--version", "-platform"):
            if option not in text:
                failures.append("--help does not name %s: %r" % (option, text))


def check_display_lost(env):
    """A program whose X server goes away ends with status 1, as the release build does,
    under the sanitizers too."""
    xvfb = shutil.which("Xvfb")
    if xvfb is None:
        failures.append("no Xvfb to lose")
        return
    with tempfile.TemporaryDirectory() as folder:
        read, write = os.pipe()
        server = subprocess.Popen([xvfb, "-displayfd", str(write), "-nolisten", "tcp"],
                                  pass_fds=(write,), stderr=subprocess.DEVNULL, cwd=folder)
        os.close(write)
        display = os.read(read, 64).decode().strip()
        os.close(read)
        program = subprocess.Popen([PROGRAM], env=dict(env, DISPLAY=":" + display),
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        time.sleep(STAYS_UP)
        server.send_signal(signal.SIGTERM)
        server.wait(timeout=60)
        try:
            _, errors = program.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            program.kill()
            failures.append("display lost: the program is still running")
            return
        if program.returncode != 1:
            failures.append("display lost: status %d, expected 1: %r"
                            % (program.returncode, errors[-2000:]))


def main():
    english = environment("C.UTF-8")
    russian = environment("ru_RU.UTF-8")
    offscreen = environment("C.UTF-8", QT_QPA_PLATFORM="offscreen")
    check_usage()
    run("--version", ["--version"], english, 0, stdout="radixel %s\n" % VERSION, stderr="")
    run("-v", ["-v"], russian, 0, stdout="radixel %s\n" % VERSION, stderr="")
    run("--help without a display", ["-h"], english, 0, stderr="")
    tried = "\nTry 'radixel --help' for more information.\n"
    run("an unknown option", ["--bogus"], offscreen, 1,
        stdout="", stderr="radixel: unknown option '--bogus'" + tried)
    run("an argument", ["foo"], offscreen, 1,
        stdout="", stderr="radixel: unexpected argument 'foo'" + tried)
    run("an unknown option after a Qt option", ["-platform", "offscreen", "--bogus"],
        environment("C.UTF-8"), 1, stderr="radixel: unknown option '--bogus'" + tried)
    run("an unknown option in Russian", ["--bogus"], environment("ru_RU.UTF-8",
                                                                 QT_QPA_PLATFORM="offscreen"),
        1, stderr="radixel: неизвестный параметр «--bogus»\nПодробнее: radixel --help\n")
    run("no display", [], english, 1, stdout="", stderr="radixel: cannot open a display\n")
    run("no display in Russian", [], russian, 1, stdout="",
        stderr="radixel: не удаётся открыть дисплей\n")
    run("a display that is not there", ["-display", ":65000"], english, 1, stdout="",
        stderr="radixel: cannot open a display\n")
    stays_up("Qt's -platform", ["-platform", "offscreen"], english)
    stays_up("Qt's -style", ["-style", "Fusion"], offscreen)
    check_display_lost(english)
    shutil.rmtree(RUNTIME, ignore_errors=True)
    for failure in failures:
        print("FAIL " + failure)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
