#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program answers its command line as a command-line program does, and ends with
status 1 and one line where it has no display or loses it; closed, it ends with status 0 under
every locale the release build runs in.

    check_command_line.py RADIXEL VERSION
"""

import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

PROGRAM, VERSION = sys.argv[1], sys.argv[2]
# The budget for the program's start, under the sanitizers on a busy machine: its window is
# waited for, never a fixed while.
START_BUDGET = 120
TITLE = "Обычный калькулятор"
failures = []
# Qt warns on standard error where the runtime folder is missing; a user's session has one.
RUNTIME = tempfile.mkdtemp(prefix="radixel-runtime-")


def environment(language, **more):
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL",
                          "LC_MESSAGES", "LANGUAGE")}
    env["LANG"] = language
    env["XDG_RUNTIME_DIR"] = RUNTIME
    # Qt 6.8 asks the desktop portal for its settings at start-up and frees the pending call only
    # when the answer comes; a program closed before it comes leaves that call to the leak check.
    # There is no portal here to ask.
    env["QT_NO_XDG_DESKTOP_PORTAL"] = "1"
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


@contextlib.contextmanager
def x_server():
    """A private X server for the while of the block; yields its display's name, or None where
    there is no Xvfb."""
    xvfb = shutil.which("Xvfb")
    if xvfb is None:
        failures.append("no Xvfb")
        yield None
        return
    with tempfile.TemporaryDirectory() as folder:
        read, write = os.pipe()
        # Without -noreset the server starts afresh whenever its last client leaves, such as
        # xwininfo before the program has connected.
        server = subprocess.Popen([xvfb, "-displayfd", str(write), "-nolisten", "tcp",
                                   "-noreset"],
                                  pass_fds=(write,), stderr=subprocess.DEVNULL, cwd=folder)
        os.close(write)
        # The server writes the number and the line break apart, and ends when it cannot write
        # the line break: the pipe stays open until the whole line is read.
        number = b""
        while not number.endswith(b"\n"):
            more = os.read(read, 64)
            if not more:
                break
            number += more
        os.close(read)
        display = ":" + number.decode().strip()
        try:
            yield display
        finally:
            if server.poll() is None:
                server.terminate()
            server.wait(timeout=60)


def mapped_window(display, process):
    """Waits until the program's simple window is mapped on the display and returns its id, or
    None when the program ends first or the budget runs out."""
    started = time.monotonic()
    while time.monotonic() - started < START_BUDGET and process.poll() is None:
        tree = subprocess.run(["xwininfo", "-display", display, "-root", "-tree"],
                              capture_output=True, text=True).stdout
        for line in tree.splitlines():
            fields = line.split('"')
            if len(fields) > 1 and fields[1] == TITLE:
                window = fields[0].split()[0]
                state = subprocess.run(["xwininfo", "-display", display, "-id", window],
                                       capture_output=True, text=True).stdout
                if "Map State: IsViewable" in state:
                    return window
        time.sleep(0.1)
    return None


def started(name, process, display):
    """Whether the program mapped its window; a failure names what it printed instead."""
    if mapped_window(display, process) is not None:
        return True
    if process.poll() is None:
        process.kill()
    _, errors = process.communicate(timeout=60)
    failures.append("%s: no window within %d s, status %s: %r"
                    % (name, START_BUDGET, process.returncode, errors[-2000:]))
    return False


def stays_up(name, arguments, env):
    """Starts the program on a private X server and checks that it took what it was given and
    mapped its window."""
    with x_server() as display:
        if display is None:
            return
        process = subprocess.Popen([PROGRAM] + arguments, env=dict(env, DISPLAY=display),
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if started(name, process, display):
            process.terminate()
            process.communicate(timeout=60)


def close_window(display, window):
    """Asks the window to close, as a window manager's close button does; False where there is
    no python3-xlib to ask it with."""
    try:
        # pylint: disable=import-outside-toplevel
        from Xlib import X, display as xdisplay
        from Xlib.protocol import event
    except ImportError:
        failures.append("no python3-xlib to close the window with")
        return False
    x = xdisplay.Display(display)
    target = x.create_resource_object("window", int(window, 16))
    message = event.ClientMessage(
        window=target, client_type=x.intern_atom("WM_PROTOCOLS"),
        data=(32, [x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
    target.send_event(message, event_mask=X.NoEventMask)
    x.sync()
    x.close()
    return True


def check_closed_under(locale):
    """Closed, the program ends with status 0 under the locale, as the release build does, under
    the sanitizers too."""
    name = "closed under %s" % locale
    with x_server() as display:
        if display is None:
            return
        process = subprocess.Popen([PROGRAM], env=environment("C.UTF-8", LC_ALL=locale,
                                                              DISPLAY=display),
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                   errors="replace")
        window = mapped_window(display, process)
        if window is None:
            started(name, process, display)
            return
        if not close_window(display, window):
            process.kill()
            process.communicate(timeout=60)
            return
        try:
            _, errors = process.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            process.kill()
            failures.append("%s: still running after it was closed" % name)
            return
        if process.returncode != 0:
            failures.append("%s: status %d, expected 0: %r"
                            % (name, process.returncode, errors[-2000:]))


def installed_locales():
    done = subprocess.run(["locale", "-a"], capture_output=True, text=True)
    return {line.lower().replace("-", "") for line in done.stdout.split()}


def usage_of(language, **more):
    done = subprocess.run([PROGRAM, "--help"], env=environment(language, **more),
                          capture_output=True, text=True, timeout=60)
    return done.stdout


def check_usage():
    english, russian = usage_of("C.UTF-8"), usage_of("ru_RU.UTF-8")
    # gettext's order: LANGUAGE first, unless the locale is C.
    if not usage_of("en_US.UTF-8", LANGUAGE="ru").startswith("Использование: radixel"):
        failures.append("--help with LANGUAGE=ru is not in Russian")
    if not usage_of("C", LANGUAGE="ru").startswith("Usage: radixel"):
        failures.append("--help with LANGUAGE=ru in the C locale is not in English")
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
    with x_server() as display:
        if display is None:
            return
        program = subprocess.Popen([PROGRAM], env=dict(env, DISPLAY=display),
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if not started("display lost", program, display):
            return
        # Leaving the block ends the server.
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
        1, stderr="radixel: неизвестный параметр '--bogus'\nПодробнее: radixel --help\n")
    run("an unknown option without a display", ["--bogus"], english, 1,
        stderr="radixel: unknown option '--bogus'" + tried)
    # The terminal is not coloured: the escape and the byte of no character are written out.
    run("an argument of control bytes", [os.fsdecode(b"\xff\x1b[31mred")], offscreen, 1,
        stderr="radixel: unexpected argument ''$'\\377\\033''[31mred'" + tried)
    run("a platform plug-in that Qt lacks", ["-platform", "bogus"], english, 1, stdout="",
        stderr="radixel: Qt has no platform plug-in 'bogus'\n")
    run("no display", [], english, 1, stdout="", stderr="radixel: cannot open a display\n")
    run("no display in Russian", [], russian, 1, stdout="",
        stderr="radixel: не удаётся открыть дисплей\n")
    run("a display that is not there", ["-display", ":65000"], english, 1, stdout="",
        stderr="radixel: cannot open a display\n")
    stays_up("Qt's -platform and -style", ["-platform", "xcb", "-style", "Fusion"], english)
    check_display_lost(english)
    locales = installed_locales()
    for locale in ("C.UTF-8", "ru_RU.UTF-8", "ru_RU.KOI8-R"):
        if locale.lower().replace("-", "") in locales:
            check_closed_under(locale)
        else:
            # Making a locale would change the machine for good.
            print("SKIP closed under %s: the locale is not installed" % locale)
    shutil.rmtree(RUNTIME, ignore_errors=True)
    for failure in failures:
        print("FAIL " + failure)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
