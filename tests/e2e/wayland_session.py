# SPDX-License-Identifier: GPL-3.0-or-later
"""A Wayland desktop inside the suite's private X server: Debian's weston, nested with its X11
backend, which gives it a seat (keyboard, pointer and clipboard) fed by the X server's real key
events; and the Wayland clipboard as other programs see it, through wl-clipboard."""

import os
import subprocess

from Xlib import X
from Xlib import display as xdisplay

import calculator
from screen_reader import wait_for

WIDTH, HEIGHT = 1000, 900


class Weston:
    """A running weston whose output is one X window of the suite's desktop."""

    def __init__(self, session):
        self.session = session
        self.socket = "wayland-radixel"
        # The kiosk shell gives the keyboard to the window it shows, as a desktop's shell gives it
        # to the window the user starts, and needs no panel or client of its own; the software
        # renderer needs no graphics driver.
        self.process = session.processes.start(
            "weston", ["weston", "--backend=x11-backend.so", "--shell=kiosk-shell.so",
                       "--use-pixman", "--socket=" + self.socket, "--width=%d" % WIDTH,
                       "--height=%d" % HEIGHT, "--idle-time=0", "--no-config"], session.env)
        wait_for(self._listening, calculator.PATIENCE * 2, "weston's Wayland socket")
        self.output = wait_for(self._output_window, calculator.PATIENCE, "weston's X window")
        # Before any client has a window: when weston's window takes the X focus, weston takes
        # the keyboard from the client that has it and is to give it back; on a busy machine the
        # program's window was seen to lose the keyboard then for good, and every key after it.
        self.focus()

    def _listening(self):
        if self.process.poll() is not None:
            raise calculator.Failure("weston ended at start-up:\n" + self.log())
        return os.path.exists(os.path.join(self.session.env["XDG_RUNTIME_DIR"], self.socket))

    def _output_window(self):
        x = xdisplay.Display(self.session.env["DISPLAY"])
        try:
            for window in x.screen().root.query_tree().children:
                if window.get_wm_class() == ("weston-1", "Weston Compositor"):
                    return window.id
        finally:
            x.close()
        return None

    def focus(self):
        """Gives weston's X window the keyboard, so that the keys reach its seat. The X server
        refuses the focus to a window not yet mapped, and keys sent meanwhile are lost: it waits
        until the window shows."""
        x = xdisplay.Display(self.session.env["DISPLAY"])
        try:
            window = x.create_resource_object("window", self.output)
            wait_for(lambda: window.get_attributes().map_state == X.IsViewable,
                     calculator.PATIENCE, "weston's X window to show")
            window.set_input_focus(X.RevertToPointerRoot, X.CurrentTime)
            x.sync()
        finally:
            x.close()

    def client_env(self):
        """A Wayland client's environment: no X server to reach, only this compositor."""
        env = {name: value for name, value in self.session.program_env().items()
               if name != "DISPLAY"}
        env.update(WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland")
        return env

    def log(self):
        return self.session.processes.log("weston")


def read_clipboard(weston):
    """The Wayland clipboard's text; empty when it holds none."""
    result = subprocess.run(["wl-paste", "--no-newline", "--type", "text/plain;charset=utf-8"],
                            env=weston.client_env(), capture_output=True,
                            timeout=calculator.PATIENCE)
    return result.stdout.decode("utf-8") if result.returncode == 0 else ""


def put_on_clipboard(weston, text):
    """Another Wayland program puts text on the clipboard and serves it until someone else
    takes it."""
    owner = weston.session.processes.start(
        "wl-copy", ["wl-copy", "--foreground", "--type", "text/plain;charset=utf-8", text],
        weston.client_env())
    calculator.expect(lambda: read_clipboard(weston), text, "the text put on the clipboard")
    return owner
