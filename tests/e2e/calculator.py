# SPDX-License-Identifier: GPL-3.0-or-later
"""The calculator as its user meets it: windows with captions, boxes, lists and buttons that are
found by what they say, driven with real keys and clicks, and read back through AT-SPI."""

import subprocess
import time

from screen_reader import (ALERT, BUTTON, COMBO_BOX, FRAME, LABEL, LIST, PANEL, TEXT, NotFound,
                           application, wait_for)
from expectations import EXTENDED, SIMPLE  # noqa: F401  (the suite finds its windows here)

# How long the program may take to show what an action changed: a budget that holds while other
# programs keep every core busy, as on a contributor's laptop or a shared CI machine. A wait
# ends as soon as the state is there, so the budget costs nothing when the machine is idle.
PATIENCE = 30.0
# How long a value must hold to count as left unchanged.
SETTLE = 0.4
# More controls than a window holds: the most Tabs that can be needed to reach one of them.
MOST_TABS = 60


class Failure(AssertionError):
    pass


def expect(read, expected, what):
    """Waits until read() gives expected; fails with what was seen instead."""
    seen = []

    def matches():
        seen[:] = [read()]
        return seen[0] == expected

    try:
        wait_for(matches, PATIENCE, what)
    except NotFound:
        raise Failure("%s: expected %r, saw %r" % (what, expected, seen[0] if seen else None))


def expect_kept(read, expected, what):
    """Checks that read() gives expected and still gives it a moment later."""
    for _ in range(2):
        time.sleep(SETTLE / 2)
        value = read()
        if value != expected:
            raise Failure("%s: expected %r to stay, saw %r" % (what, expected, value))


class Program:
    """One run of the program on the session's desktop."""

    def __init__(self, session, path, keyboard, env=None):
        """env: the program's environment, the session's X desktop unless given."""
        self.session = session
        self.keyboard = keyboard
        self.path = path
        self.process = session.processes.start("radixel", [path], env or session.program_env())
        self.app = wait_for(lambda: self._registered(), PATIENCE * 3,
                            "the program on the accessibility bus")

    def _registered(self):
        if self.process.poll() is not None:
            raise Failure("the program ended at start-up:\n" + self.log())
        app = application(self.process.pid)
        return app if app is not None and app.children() else None

    def window(self, title):
        """The visible window with this caption, ready for the keyboard."""
        node = wait_for(lambda: self._showing_window(title), PATIENCE, "the window " + title)
        return Window(self, node, title)

    def visible_windows(self):
        return sorted(node.name for node in self.app.children()
                      if node.role == FRAME and node.showing)

    def _showing_window(self, title):
        for node in self.app.children():
            if node.role == FRAME and node.name == title and node.showing:
                return node
        return None

    def message(self):
        """The message box on the screen."""
        return Message(self, wait_for(self.showing_message, PATIENCE, "a message box"))

    def expect_message(self, title, prompt):
        """Checks the message box on the screen and closes it with its button."""
        message = self.message()
        # A box that has just appeared may not have its prompt in the tree yet.
        expect(lambda: Message(self, message.node).texts(), (title, prompt), "the message box")
        message.close()

    def expect_no_message(self):
        time.sleep(SETTLE)
        alert = self.showing_message()
        if alert is not None:
            raise Failure("unexpected message box %r: %r"
                          % (alert.name, Message(self, alert).prompt))

    def showing_message(self):
        for node in self.app.children():
            if node.role == ALERT and node.showing:
                return node
        return None

    def ends_within(self, seconds=PATIENCE):
        try:
            self.process.wait(seconds)
            return True
        except subprocess.TimeoutExpired:
            return False

    def stop(self):
        self.session.processes.stop(self.process)

    def log(self):
        return self.session.processes.log("radixel")


class Message:
    def __init__(self, program, node):
        self._program = program
        self.node = node
        self.title = node.name
        labels = [label.name for label in node.find_all(LABEL) if label.name]
        self.prompt = "\n".join(labels)

    def texts(self):
        return self.title, self.prompt

    def close(self):
        """Presses the message box's button and waits until the box has gone."""
        place = wait_for(lambda: [button.centre() for button in self.node.find_all(BUTTON)],
                         PATIENCE, "the button of the message box")
        self._program.keyboard.click(*place[0])
        wait_for(lambda: self._program.showing_message() is None, PATIENCE,
                 "the message box to close")


class Window:
    def __init__(self, program, node, title):
        self._program = program
        self._keyboard = program.keyboard
        self.node = node
        self.title = title
        self.activate()

    def activate(self):
        """Gives this window the keyboard; with no window manager nothing else does."""
        pid = self._program.process.pid
        x_window = wait_for(lambda: self._keyboard.top_level(self.title, pid), PATIENCE,
                            "the X window of " + self.title)
        self._keyboard.focus(x_window)

    def x_window(self):
        return self._keyboard.top_level(self.title, self._program.process.pid)

    def frame(self, caption):
        return Area(self, self.node.find(PANEL, caption))

    def whole(self):
        return Area(self, self.node)

    # The most used calls act on the whole window.
    def press(self, caption):
        self.whole().press(caption)

    def text(self, label):
        return self.whole().text(label)

    def type_into(self, label, keys):
        self.whole().type_into(label, keys)

    def choose(self, list_label, base):
        self.whole().choose(list_label, base)

    def chosen(self, list_label):
        return self.whole().chosen(list_label)

    def keys(self, *chords):
        self.activate()
        self._keyboard.press_all(chords)


class Area:
    """A window or one of its frames, in which controls are looked up."""

    def __init__(self, window, node):
        self._window = window
        self._keyboard = window._keyboard
        self.node = node

    def button(self, label):
        return self.node.find(BUTTON, label)

    def press(self, label):
        button = self.button(label)
        if not button.enabled:
            raise Failure("the button %r is disabled" % label)
        self._keyboard.click(*button.centre())

    def enabled(self, label):
        return self.button(label).enabled

    def box(self, label):
        return self.node.find(TEXT, label)

    def text(self, label):
        return self.box(label).text

    def type_into(self, label, keys):
        """Clicks into the box and presses keys, each a key name or a chord."""
        self._window.activate()
        self._keyboard.click(*self.box(label).centre())
        wait_for(lambda: self.box(label).has_state("focused"), PATIENCE, "the focus in " + label)
        self._keyboard.press_all(keys)

    def list(self, label):
        return self.node.find(COMBO_BOX, label)

    def tab_to(self, node, key="Tab"):
        """Moves the focus on with Tab (or key, such as "Shift+Tab") until node has it, as a user
        of the keyboard alone does, and returns how many presses that took."""
        for presses in range(MOST_TABS + 1):
            if node.has_state("focused"):
                return presses
            before = self._focus()
            self._keyboard.press(key)
            wait_for(lambda: self._focus() != before, PATIENCE,
                     "the focus to move on from %r with %s" % (before, key))
        raise Failure("%s never reached %r" % (key, node))

    def _focus(self):
        """The control that has the focus, by its role, name and description."""
        return [(node.role, node.name, node.description) for node in self._window.node.descendants()
                if node.role in (BUTTON, TEXT, COMBO_BOX) and node.has_state("focused")]

    def chosen(self, label):
        """The base the list shows, "" while none is chosen.

        The list's own name is its tooltip, so its items are opened and the one marked as
        chosen is read; Escape then closes them without choosing anything.
        """
        popup = self._open(label)
        chosen = [item.name for item in popup.children() if item.has_state("selected")]
        self._keyboard.press("Escape")
        wait_for(lambda: not popup.showing, PATIENCE, "the items of %s to close" % label)
        return chosen[0] if len(chosen) == 1 else ""

    def _open(self, label):
        self._window.activate()
        combo = self.list(label)
        self._keyboard.click(*combo.centre())
        popup = combo.find_all(LIST)[0]
        wait_for(lambda: popup.showing, PATIENCE, "the items of " + label)
        return popup

    def choose(self, label, base):
        """Opens the list with the mouse and picks the base with the keys, as a user would."""
        popup = self._open(label)
        self._keyboard.press_all(["Home"] + ["Down"] * (base - 2) + ["Return"])
        wait_for(lambda: not popup.showing, PATIENCE, "the items of %s to close" % label)

    def labels(self):
        """What the labels show: a label named apart from its caption shows it as its text."""
        return [node.text for node in self.node.find_all(LABEL)]
