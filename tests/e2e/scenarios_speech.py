# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind user hears: Debian's screen reader Orca on the program's real windows, with its
speech and braille off and its debug log on, where every utterance is a line
"SPEECH OUTPUT: '...'". Each command that writes a result must be heard with the new result,
though the focus stays on the button; a refused command only with its message.
"""

import os
import pty
import re
import shutil
import sys
import tempfile
import threading
import time
import tty

from calculator import PATIENCE, SETTLE, SIMPLE, Failure, expect
from keyboard_mouse import keys_for
from screen_reader import NotFound, wait_for
import scenarios_extended as extended
import scenarios_simple as simple


class Orca:
    """Orca on the session's desktop, its debug log read line by line as it writes it.

    Orca writes its log through Python's buffered files, line by line only to a terminal, so the
    log goes to a pseudo-terminal that a thread reads. Orca's own --replace would kill every
    process named orca of this user, anywhere on the machine, whoever started it; so it is started
    without it, by its interpreter, which leaves it a name that another Orca started so for
    another desktop does not look for. An Orca that runs under its own name makes it refuse to
    start, and the scenario fails with what it said.
    """

    # SPEECH OUTPUT: 'the utterance', then maybe its voice and the voice's settings.
    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\})?$")

    def __init__(self, session):
        orca = shutil.which("orca")
        if orca is None:
            raise Failure("Orca is not installed (./test.sh installs the package orca)")
        self._session = session
        self._home = tempfile.TemporaryDirectory(prefix="radixel-orca-")
        self._lines = []
        self._lock = threading.Lock()
        home = self._home.name
        env = dict(session.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"), LANG="ru_RU.UTF-8",
                   LANGUAGE="ru")
        self._log, terminal = pty.openpty()
        tty.setraw(terminal)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        try:
            self.process = session.processes.start(
                "orca", [sys.executable, orca, "--disable=speech",
                         "--disable=braille", "--debug-file=/proc/self/fd/%d" % terminal],
                env, pass_fds=(terminal,))
        finally:
            os.close(terminal)
        try:
            wait_for(lambda: self._started(), PATIENCE * 2, "Orca to start")
        except BaseException:
            self.stop()
            raise

    def _started(self):
        if self.process.poll() is not None:
            raise Failure("Orca ended at start-up:\n" + self._session.processes.log("orca"))
        return any("ORCA: Starting registry" in line for line in self._copy())

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._log, 65536)
            except OSError:  # Orca has closed the terminal
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self._lock:
                self._lines.extend(line.decode("utf-8", "replace").rstrip("\r")
                                   for line in complete)

    def _copy(self):
        with self._lock:
            return list(self._lines)

    def heard(self):
        """Every utterance so far, in order."""
        found = (self.UTTERANCE.search(line) for line in self._copy())
        return [utterance.group(1) for utterance in found if utterance]

    def mark(self):
        return len(self.heard())

    def expect_heard(self, words, since, what):
        """Waits for an utterance after the mark that holds words."""
        try:
            return wait_for(lambda: [said for said in self.heard()[since:] if words in said],
                            PATIENCE, what)
        except NotFound:
            raise Failure("%s: expected an utterance with %r, heard %r"
                          % (what, words, self.heard()[since:]))

    def expect_not_heard(self, words, since, what):
        time.sleep(SETTLE)
        said = [said for said in self.heard()[since:] if words in said]
        if said:
            raise Failure("%s: expected nothing with %r, heard %r" % (what, words, said))

    def stop(self):
        self._session.processes.stop(self.process)
        os.close(self._log)
        self._reader.join(5)
        self._home.cleanup()


def every_result_is_heard_with_a_screen_reader(program):
    # Set up before the screen reader starts: each step through a list's items raises a handful of
    # events, and a screen reader with a long queue of them drops what is not where the focus is.
    window = program.window(SIMPLE)
    conversion, arithmetic = window.frame(simple.CONVERSION), window.frame(simple.ARITHMETIC)
    conversion.choose(simple.FROM_BASE, 10)
    conversion.type_into(simple.NUMBER, keys_for("5"))
    conversion.choose(simple.TO_BASE, 2)
    # 7 and 0 in base 10, the result in base 2.
    for base_list, base in ((simple.A_BASE, 10), (simple.B_BASE, 10), (simple.RESULT_BASE, 2)):
        arithmetic.choose(base_list, base)
    arithmetic.type_into(simple.A, keys_for("7"))
    cool = extended.open_extended(program)
    cool.choose(extended.INPUT_BASE, 10)
    cool.choose(extended.RESULT_BASE, 2)
    cool.press("1")
    cool.press("2")
    expect(lambda: cool.text(extended.INPUT), "12", "the operand on the keypad")
    cool.keys("Control_L+o")
    window = program.window(SIMPLE)
    convert = conversion.button("Перевести").centre()

    orca = Orca(program.session)
    try:
        mark = orca.mark()
        program.keyboard.click(*convert)
        orca.expect_heard("Полученный в результате перевода результат: 101", mark,
                          "the conversion")

        # "+" with the mouse, then Tab over "-" and "*" to "/" and Space, with B still 0.
        mark = orca.mark()
        arithmetic.press("+")
        orca.expect_heard("Результат в заданной системе счисления: 111", mark, "7 + 0")
        mark = orca.mark()
        window.keys("Tab", "Tab", "Tab", "space")
        orca.expect_heard("Делить на ноль нельзя!", mark, "the refused division")
        orca.expect_not_heard("Результат в заданной системе счисления", mark,
                              "the refused division")
        program.expect_message("Логическая ошибка", "Делить на ноль нельзя!")

        cool = extended.open_extended(program)
        mark = orca.mark()
        cool.press("+")
        orca.expect_heard("Текущий результат: 1100", mark, "12 +")
        cool.press("5")
        mark = orca.mark()
        cool.press("=")
        orca.expect_heard("Текущий результат: 10001. Строка уравнения: 12[10]+5[10]=10001[2]",
                          mark, "12 + 5 =")
    finally:
        orca.stop()


SCENARIOS = [
    every_result_is_heard_with_a_screen_reader,
]
