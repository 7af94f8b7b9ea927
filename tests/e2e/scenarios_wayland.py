# SPDX-License-Identifier: GPL-3.0-or-later
"""The program at home on a Wayland desktop: started natively under weston, with no X
connection of its own, driven with real keys through the compositor's seat, and reading and
writing the Wayland clipboard."""

import calculator
import wayland_session
from calculator import EXTENDED, SIMPLE, Failure, expect
from keyboard_mouse import keys_for
from scenarios_extended import INPUT
from scenarios_simple import CONVERSION, CONVERTED, FROM_BASE, NUMBER, TO_BASE
from screen_reader import BUTTON, COMBO_BOX, PANEL, TEXT, wait_for


class WaylandWindow:
    """A window of the program on weston, found through AT-SPI and given keys through weston's
    seat: on Wayland the program's windows have no X window to focus and no place on a screen."""

    def __init__(self, program, weston, title):
        self._program = program
        self._weston = weston
        self.node = wait_for(lambda: program._showing_window(title), calculator.PATIENCE,
                             "the window %s on Wayland" % title)
        # Keys sent before the compositor gives the window the keyboard are lost.
        wait_for(lambda: self.node.has_state("active"), calculator.PATIENCE,
                 "the window %s on Wayland to have the keyboard" % title)
        self._controls = None

    def keys(self, *chords):
        self._weston.focus()
        self._program.keyboard.press_all(chords)

    def focus_on(self, node):
        """Moves the focus to node with Tab, as a user of the keyboard alone does."""
        for _ in range(calculator.MOST_TABS):
            if node.has_state("focused"):
                return
            before = self._focus_place()
            self.keys("Tab")
            wait_for(lambda: self._focus_place() != before, calculator.PATIENCE,
                     "the focus to move on from %r with Tab" % before)
        raise Failure("Tab never reached %r" % node)

    def _focus_place(self):
        """Where the focus is: the places of the focused controls in the window."""
        if self._controls is None:
            self._controls = [node for node in self.node.descendants()
                              if node.role in (BUTTON, TEXT, COMBO_BOX)]
        return [place for place, node in enumerate(self._controls) if node.has_state("focused")]

    def choose(self, combo, base):
        self.focus_on(combo)
        self.keys("Home", *["Down"] * (base - 2))

    def press(self, button):
        self.focus_on(button)
        self.keys("space")


def on_wayland(program):
    """Stops the X program every scenario starts with and starts it again natively on a weston
    of its own; returns the new program and its weston."""
    session = program.session
    program.stop()
    weston = wayland_session.Weston(session)
    return calculator.Program(session, program.path, program.keyboard,
                              env=weston.client_env()), weston


def runs_natively_on_wayland_with_its_clipboard_and_switches(program):
    program, weston = on_wayland(program)

    simple = WaylandWindow(program, weston, SIMPLE)
    expect(program.visible_windows, [SIMPLE], "the windows shown at start-up on Wayland")
    conversion = simple.node.find(PANEL, CONVERSION)
    simple.choose(conversion.find(COMBO_BOX, FROM_BASE), 10)
    simple.focus_on(conversion.find(TEXT, NUMBER))
    simple.keys(*keys_for("255"))
    simple.choose(conversion.find(COMBO_BOX, TO_BASE), 16)
    simple.press(conversion.find(BUTTON, "Перевести"))
    expect(lambda: conversion.find(TEXT, CONVERTED).text, "FF", "255 in base 10 in base 16")
    simple.press(conversion.find(BUTTON, "MS"))
    expect(lambda: wayland_session.read_clipboard(weston), "FF",
           "the Wayland clipboard after MS")

    simple.keys("Control_L+r")
    extended = WaylandWindow(program, weston, EXTENDED)
    expect(program.visible_windows, [EXTENDED], "the windows after Ctrl+R on Wayland")
    wayland_session.put_on_clipboard(weston, "1A")
    extended.press(extended.node.find(BUTTON, "MR"))
    expect(lambda: extended.node.find(TEXT, INPUT).text, "1A",
           "the input box after MR of what another Wayland program put on the clipboard")


SCENARIOS = [runs_natively_on_wayland_with_its_clipboard_and_switches]
