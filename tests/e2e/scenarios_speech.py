# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind user hears: Debian's screen reader Orca on the program's real windows, with its
braille off, its speech going nowhere but its debug log, where every utterance is a line
"SPEECH OUTPUT: '...'". Each command that writes a result must be heard with the new result,
though the focus stays on the button, also when the user chose the bases with the screen reader
on and pressed the command at once; a refused command only with its message; the memory and the
clear with what they did. With --busy every core of the machine is kept busy meanwhile.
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
from expectations import DIVISION_BY_ZERO
from keyboard_mouse import keys_for
from screen_reader import NotFound, wait_for
import scenarios_extended as extended
import scenarios_simple as simple

# A blind user's fastest pace on the keys: one key each 40 ms, X's own key repeat.
TYPING = 0.04


# Orca's launcher refuses to start while any process of this user anywhere on the machine is
# named orca, and names its own process orca, so that every later one refuses: that look-up at
# start-up is all that keeps two Orcas apart. An Orca here has a desktop, buses and a home of its
# own, so its launcher is run with the look-up finding no other Orca and with its process left
# under the interpreter's name. It starts beside a user's Orca and another suite's, stops neither,
# and needs no privilege, no namespace and never --replace.
# Its speech is on, for Orca 48 says nothing of a message while speech is off, and goes only to
# its log: Orca finds no Speech Dispatcher to talk to, so nothing is voiced and no speech daemon
# starts.
_LAUNCH_BESIDE = """
import sys
sys.modules["speechd"] = None
path = sys.argv.pop(1)
launcher = {"__name__": "orca_launcher", "__file__": path}
with open(path, encoding="utf-8") as source:
    exec(compile(source.read(), path, "exec"), launcher)
missing = [name for name in ("otherOrcas", "setProcessName", "main") if name not in launcher]
if missing:
    sys.exit("Orca's launcher %s no longer has %s" % (path, ", ".join(missing)))


def no_other_orcas():
    return []


def keep_process_name(name):
    sys.argv[0] = name


launcher["otherOrcas"] = no_other_orcas
launcher["setProcessName"] = keep_process_name
sys.exit(launcher["main"]())
"""


class Orca:
    """Orca on the session's desktop, its debug log read line by line as it writes it.

    Orca writes its log through Python's buffered files, line by line only to a terminal, so the
    log goes to a pseudo-terminal that a thread reads.
    """

    # SPEECH OUTPUT: 'the utterance', then maybe its voice, "voice=..." or "{...}".
    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: ?(?:voice=|\{).*)?$")
    # What each release logs once it listens to the desktop's events.
    LISTENING = ("ORCA: Starting registry", "ORCA: Starting Atspi main event loop")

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
                "orca", [sys.executable, "-c", _LAUNCH_BESIDE, orca, "--disable=braille",
                         "--debug-file=/proc/self/fd/%d" % terminal],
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
        return any(marker in line for line in self._copy() for marker in self.LISTENING)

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

    def expect_heard_where(self, holds, since, what):
        """Waits for an utterance after the mark for which holds is true."""
        try:
            return wait_for(lambda: [said for said in self.heard()[since:] if holds(said)],
                            PATIENCE, what)
        except NotFound:
            raise Failure("%s: heard %r" % (what, self.heard()[since:]))

    def log_mark(self):
        return len(self._copy())

    def queue_peak(self, since):
        """The most events that waited in Orca's queue at once after the log mark, counted from
        its log: each event it queues and each it takes off, and the size a pruning leaves."""
        size = peak = 0
        for line in self._copy()[since:]:
            if "EVENT MANAGER: Queueing" in line:
                size += 1
                peak = max(peak, size)
            elif "EVENT MANAGER: Dequeued" in line:
                size = max(size - 1, 0)
            elif "events pruned. New size:" in line:
                size = int(line.rsplit(":", 1)[1])
        return peak

    def queued(self, since):
        """The events Orca took into its queue after the log mark, as its log names them."""
        marker = "EVENT MANAGER: Queueing "
        return [line.split(marker, 1)[1] for line in self._copy()[since:] if marker in line]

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


class _AnotherOrca:
    """A process of this user named orca, as the user's own Orca or another suite's would be: the
    one thing by which Orca's launcher tells that an Orca runs. It runs only while Orca starts,
    since it would keep an Orca that the user starts meanwhile from starting."""

    def __init__(self, session):
        self._session = session
        self._folder = tempfile.TemporaryDirectory(prefix="radixel-another-orca-")
        named = os.path.join(self._folder.name, "orca")
        os.symlink(shutil.which("sleep"), named)
        self.process = session.processes.start("another-orca", [named, "infinity"], session.env)
        wait_for(lambda: _process_name(self.process.pid) == "orca", PATIENCE,
                 "a process named orca")

    def close(self):
        self._session.processes.stop(self.process)
        self._folder.cleanup()


def _process_name(pid):
    try:
        with open("/proc/%d/comm" % pid, encoding="utf-8") as comm:
            return comm.read().strip()
    except OSError:
        return None


def _start_beside(session):
    """Orca, started beside another process named orca; neither stops the other, and an Orca
    started later would start too."""
    another = _AnotherOrca(session)
    try:
        orca = Orca(session)
        if another.process.poll() is not None:
            orca.stop()
            raise Failure("the other process named orca ended when Orca started")
    finally:
        another.close()
    if _process_name(orca.process.pid) == "orca":
        orca.stop()
        raise Failure("Orca runs under the name orca, which keeps a user's Orca from starting")
    return orca


def _is_announcement(queued):
    """An announcement as Orca names it in its queue: the showing of a notification before Qt 6.8,
    Qt's announcement event from 6.8 on."""
    return "[notification | ]" in queued or queued.startswith("object:announcement ")


def every_result_is_heard_with_a_screen_reader(program):
    window = program.window(SIMPLE)
    conversion, arithmetic = window.frame(simple.CONVERSION), window.frame(simple.ARITHMETIC)
    # How many Tabs lead from one control to the next that a blind user goes to, counted now, so
    # that with the screen reader on the keys follow each other at once. Only keys: a click would
    # overtake the keys that Qt holds until the screen reader has seen them.
    conversion.type_into(simple.NUMBER, [])
    conversion.tab_to(conversion.list(simple.FROM_BASE))
    back_to_number = conversion.tab_to(conversion.box(simple.NUMBER), "Shift+Tab")
    to_target = conversion.tab_to(conversion.list(simple.TO_BASE))
    to_convert = conversion.tab_to(conversion.button("Перевести"))
    # 7 and 0 in base 10; the result's base is chosen with the screen reader on.
    for base_list in (simple.A_BASE, simple.B_BASE):
        arithmetic.choose(base_list, 10)
    arithmetic.type_into(simple.A, keys_for("7"))
    add = arithmetic.button("+").centre()
    # 12 in base 10 on the keypad; the result's base is chosen with the screen reader on.
    cool = extended.open_extended(program)
    cool.choose(extended.INPUT_BASE, 10)
    cool.press("1")
    cool.press("2")
    expect(lambda: cool.text(extended.INPUT), "12", "the operand on the keypad")
    cool.whole().tab_to(cool.whole().list(extended.RESULT_BASE))
    to_plus = cool.whole().tab_to(cool.whole().button("+"))
    cool.keys("Control_L+o")
    window = program.window(SIMPLE)

    orca = _start_beside(program.session)
    try:
        # The source base with the keys on the closed list, the target base in its pop-up opened
        # with Alt+Down, then Tab to the command and Space.
        conversion.type_into(simple.NUMBER, [])
        conversion.tab_to(conversion.list(simple.FROM_BASE))
        mark = orca.mark()
        program.keyboard.press_all(["Home"] + ["Down"] * 8 + ["Shift+Tab"] * back_to_number
                                   + ["5"]
                                   + ["Tab"] * to_target + ["Alt_L+Down", "Home", "Return"]
                                   + ["Tab"] * to_convert + ["space"], TYPING)
        orca.expect_heard("Полученный в результате перевода результат: 101", mark,
                          "the conversion")

        # The result's base in its pop-up opened with the mouse, "+" with the mouse at once, then
        # Tab over "-" and "*" to "/" and Space, with B still 0.
        arithmetic.choose(simple.RESULT_BASE, 2)
        mark = orca.mark()
        program.keyboard.click(*add)
        orca.expect_heard("Результат в заданной системе счисления: 111", mark, "7 + 0")
        mark = orca.mark()
        window.keys("Tab", "Tab", "Tab", "space")
        orca.expect_heard(DIVISION_BY_ZERO[1], mark, "the refused division")
        orca.expect_not_heard("Результат в заданной системе счисления", mark,
                              "the refused division")
        program.expect_message(*DIVISION_BY_ZERO)

        # The result's base with the keys on the closed list, then Tab to "+" and Space.
        cool = extended.open_extended(program)
        cool.whole().tab_to(cool.whole().list(extended.RESULT_BASE))
        mark = orca.mark()
        program.keyboard.press_all(["Home"] + ["Tab"] * to_plus + ["space"], TYPING)
        orca.expect_heard("Текущий результат: 1100", mark, "12 +")
        cool.press("5")
        mark = orca.mark()
        logged = orca.log_mark()
        cool.press("=")
        orca.expect_heard("Текущий результат: 10001. Строка уравнения: 12[10]+5[10]=10001[2]",
                          mark, "12 + 5 =")
        time.sleep(SETTLE)
        print("    Orca's queue peaked at %d after =" % orca.queue_peak(logged), flush=True)

        # The memory and the clear tell what they did; a clear that changes nothing sends
        # nothing else.
        for key, words in (("MS", "В памяти: 10001"), ("MR", "Введено из памяти: 10001"),
                           ("MC", "Память очищена"), ("Очистить", "Очищено")):
            mark = orca.mark()
            cool.press(key)
            orca.expect_heard(words, mark, key)
        mark = orca.mark()
        logged = orca.log_mark()
        cool.press("Очистить")
        orca.expect_heard("Очищено", mark, "Очистить again")
        time.sleep(SETTLE)
        sent = [event for event in orca.queued(logged) if not _is_announcement(event)]
        if sent:
            raise Failure("Очистить, which changed nothing, also sent %r" % sent)
    finally:
        orca.stop()


SCENARIOS = [
    every_result_is_heard_with_a_screen_reader,
]
