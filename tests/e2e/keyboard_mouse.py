# SPDX-License-Identifier: GPL-3.0-or-later
"""Real key presses and mouse clicks, sent to the X server through its XTEST extension."""

import contextlib
import subprocess
import time

from Xlib import X, XK
from Xlib import display as xdisplay
from Xlib.ext import xtest
from Xlib.protocol import event as xevent


def keys_for(text):
    """The main-row keys that type text: digits, capital letters with Shift, the comma, minus."""
    names = {",": "comma", "-": "minus", ".": "period", " ": "space"}
    keys = []
    for char in text:
        if char.isupper():
            keys.append("Shift+" + char.lower())
        else:
            keys.append(names.get(char, char))
    return keys


def keypad_keys_for(digits):
    """The numeric keypad keys that type digits."""
    return ["KP_" + digit for digit in digits]


class KeyboardMouse:
    def __init__(self, display_name):
        self._display_name = display_name
        self._x = xdisplay.Display(display_name)
        self._root = self._x.screen().root
        self._atoms = {}
        self._switch_num_lock_on()

    def close(self):
        self._x.close()

    def press(self, chord):
        """Presses and releases a key or a chord such as "Control_L+r" or "Shift+f"."""
        names = ["Shift_L" if name == "Shift" else name for name in chord.split("+")]
        codes = [self._keycode(name) for name in names]
        for code in codes:
            xtest.fake_input(self._x, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self._x, X.KeyRelease, code)
        self._x.sync()

    def press_all(self, chords, interval=0.0):
        """Presses the chords one after another, interval seconds apart."""
        for index, chord in enumerate(chords):
            if index and interval:
                time.sleep(interval)
            self.press(chord)

    @contextlib.contextmanager
    def layout(self, name):
        """Makes another keyboard layout, such as "ru", the active one while the block runs.

        Keys keep their US names meanwhile: "a" is the key of A, whatever the layout makes it type.
        """
        self._set_layout(name)
        try:
            yield
        finally:
            self._set_layout("us")

    def _set_layout(self, name):
        subprocess.run(["setxkbmap", "-display", self._display_name, "-layout", name],
                       check=True, timeout=60)

    def click(self, x, y):
        xtest.fake_input(self._x, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self._x, X.ButtonPress, 1)
        xtest.fake_input(self._x, X.ButtonRelease, 1)
        self._x.sync()

    def hover(self, x, y):
        """Moves the mouse onto a point and leaves it there, as a user who waits for a tooltip."""
        xtest.fake_input(self._x, X.MotionNotify, x=x - 1, y=y)
        xtest.fake_input(self._x, X.MotionNotify, x=x, y=y)
        self._x.sync()

    def top_level(self, title, pid):
        """The mapped top-level X window of process pid whose title is title, or None."""
        for window in self._root.query_tree().children:
            try:
                if window.get_attributes().map_state != X.IsViewable:
                    continue
                if self._property(window, "_NET_WM_PID") != [pid]:
                    continue
                if self._title(window) == title:
                    return window
            except Exception:  # the window went away while we looked at it
                continue
        return None

    def focus(self, window):
        """Gives window the keyboard, as a window manager would when the user activates it."""
        window.set_input_focus(X.RevertToPointerRoot, X.CurrentTime)
        self._x.sync()

    def close_window(self, window):
        """Asks window to close, as a window manager's close button does."""
        message = xevent.ClientMessage(
            window=window, client_type=self._atom("WM_PROTOCOLS"),
            data=(32, [self._atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self._x.sync()

    def window_property(self, window, name):
        """The values of a property of window, such as its icon, or None when it has none."""
        return self._property(window, name)

    def _switch_num_lock_on(self):
        # Keypad digits are sent by their own key codes, so Num Lock must be on for them to be
        # digits; it is pressed once here, never before each key.
        num_lock = self._keycode("Num_Lock")
        mask = 0
        for index, codes in enumerate(self._x.get_modifier_mapping()):
            if num_lock in codes:
                mask = 1 << index
        if not self._root.query_pointer().mask & mask:
            self.press("Num_Lock")

    def _keycode(self, name):
        # The key map is the one read when the connection opened, the US layout's: it is never
        # refreshed, so a name stays on its key while another layout is active.
        keysym = XK.string_to_keysym(name)
        code = self._x.keysym_to_keycode(keysym) if keysym else 0
        if not code:
            raise ValueError("no key for %r" % name)
        return code

    def _atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self._x.intern_atom(name)
        return self._atoms[name]

    def _property(self, window, name):
        prop = window.get_full_property(self._atom(name), X.AnyPropertyType)
        return list(prop.value) if prop else None

    def _title(self, window):
        prop = window.get_full_property(self._atom("_NET_WM_NAME"), self._atom("UTF8_STRING"))
        if prop is None:
            return None
        value = prop.value
        return value.decode("utf-8") if isinstance(value, bytes) else value
