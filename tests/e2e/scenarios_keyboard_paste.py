# SPDX-License-Identifier: GPL-3.0-or-later
"""The keyboard's paste and the clipboard's failures: Ctrl+V and Shift+Insert in a number box are
the paste of its menu, on X11 and on Wayland, and a refused one leaves the box as it was; "MR"
whose clipboard owner announces a text and never sends it keeps the input box. And what a blind
user hears of it all: a refused typed key, every keypad and editing key of the extended window,
the sign label named by its sign."""

import signal
import threading
import time

from Xlib import X, Xatom
from Xlib import display as xdisplay
from Xlib.protocol import event as xevent

import calculator
import clipboard
import wayland_session
from calculator import EXTENDED, SIMPLE, expect, expect_kept
from expectations import BOX_LIMIT, INPUT_HOLDS, NOT_READ, REFUSED_KEY, TOO_LONG
from keyboard_mouse import keys_for
from scenarios_extended import INPUT, INPUT_BASE, RESULT_BASE, open_extended
from scenarios_simple import (A, A_BASE, ARITHMETIC, B_BASE, CONVERSION, CONVERTED, FROM_BASE,
                              NUMBER, TO_BASE)
from scenarios_simple import RESULT_BASE as SUM_BASE
from scenarios_speech import Orca
from scenarios_wayland import WaylandWindow, on_wayland
from screen_reader import BUTTON, COMBO_BOX, LABEL, PANEL, TEXT

# Qt waits 5 s on X11 for an owner that does not answer; twice that is a wait per question.
QT_WAITS_ONCE = 8.5


def _select_the_number(window):
    """Leaves the box and comes back to it with the keys, which selects its text, as Tab does."""
    window.keys("Tab", "Shift+Tab")


def ctrl_v_and_shift_insert_paste_as_the_menu_does(program):
    window = program.window(SIMPLE)
    conversion = window.frame(CONVERSION)
    conversion.choose(FROM_BASE, 16)
    conversion.choose(TO_BASE, 10)
    conversion.type_into(NUMBER, [])
    _select_the_number(window)
    clipboard.put(program.session, "1f")
    # The "0" selected is replaced: no key-down cleans it away or locks the box first.
    window.keys("Control_L+v")
    expect(lambda: conversion.text(NUMBER), "1f", "the number after Ctrl+V over the selected 0")
    window.keys("2", "Shift+Insert")
    expect(lambda: conversion.text(NUMBER), "1f21f", "the number after a key and Shift+Insert")
    conversion.press("Перевести")
    expect(lambda: conversion.text(CONVERTED), "127519", "1f21f in base 16 written in base 10")

    cool = open_extended(program)
    cool.choose(INPUT_BASE, 16)
    cool.type_into(INPUT, keys_for("5"))
    cool.keys("Control_L+v")
    expect(lambda: cool.text(INPUT), "51f", "the input box after Ctrl+V")
    clipboard.put(program.session, "F" * BOX_LIMIT)
    cool.keys("Shift+Insert")
    program.expect_message(*TOO_LONG)
    expect_kept(lambda: cool.text(INPUT), "51f", "the input box after a paste past its limit")
    # The box is as unlocked as it was: the next key types.
    cool.keys("0")
    expect(lambda: cool.text(INPUT), "51f0", "the input box after a key")
    # A moving key and a refused key lock the box against their own characters only.
    clipboard.put(program.session, "2A")
    cool.keys("End", "Control_L+v")
    expect(lambda: cool.text(INPUT), "51f02A", "the input box after End and Ctrl+V")
    cool.keys("g", "Shift+Insert")
    expect(lambda: cool.text(INPUT), "51f02A2A", "the input box after a refused G and Shift+Insert")


def ctrl_v_and_shift_insert_paste_on_wayland(program):
    program, weston = on_wayland(program)
    simple = WaylandWindow(program, weston, SIMPLE)
    conversion = simple.node.find(PANEL, CONVERSION)
    simple.choose(conversion.find(COMBO_BOX, FROM_BASE), 16)
    number = conversion.find(TEXT, NUMBER)
    # Tab into the box selects its "0".
    simple.focus_on(number)
    wayland_session.put_on_clipboard(weston, "1f")
    simple.keys("Control_L+v")
    expect(lambda: number.text, "1f", "the number after Ctrl+V over the selected 0 on Wayland")
    simple.keys("Shift+Insert")
    expect(lambda: number.text, "1f1f", "the number after Shift+Insert on Wayland")

    simple.keys("Control_L+r")
    cool = WaylandWindow(program, weston, EXTENDED)
    cool.choose(cool.node.find(COMBO_BOX, INPUT_BASE), 16)
    box = cool.node.find(TEXT, INPUT)
    cool.focus_on(box)
    cool.keys("5", "Control_L+v")
    expect(lambda: box.text, "51f", "the input box after Ctrl+V on Wayland")

    wayland_session.put_on_clipboard(weston, "77")
    cool.press(cool.node.find(BUTTON, "MR"))
    expect(lambda: box.text, "77", "the input box after MR on Wayland")

    # The compositor names the owner's text; the owner, stopped, never sends it. Last: weston
    # gives the window no keyboard back once the message box has closed.
    owner = wayland_session.put_on_clipboard(weston, "88")
    owner.send_signal(signal.SIGSTOP)
    try:
        cool.press(cool.node.find(BUTTON, "MR"))
        message = program.message()
        expect(lambda: calculator.Message(program, message.node).texts(), NOT_READ,
               "the message of a failed read on Wayland")
        expect_kept(lambda: box.text, "77", "the input box after a failed read on Wayland")
        # A box on Wayland has no place on a screen to click: its button takes Return.
        cool.keys("Return")
        calculator.wait_for(lambda: program.showing_message() is None, calculator.PATIENCE,
                            "the message box to close")
    finally:
        owner.send_signal(signal.SIGCONT)


class SilentOwner:
    """Another program that takes the clipboard, names the text it holds when asked and never
    sends it, as a program that hangs or is cut off in the middle of a transfer."""

    def __init__(self, session):
        self._x = xdisplay.Display(session.env["DISPLAY"])
        self._clipboard = self._x.intern_atom("CLIPBOARD")
        self._targets = self._x.intern_atom("TARGETS")
        # Every text format a program may name, which Qt must not wait for one by one.
        self._texts = [self._x.intern_atom(name)
                       for name in ("UTF8_STRING", "text/plain;charset=utf-8", "STRING", "TEXT")]
        self._window = self._x.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self._window.set_selection_owner(self._clipboard, X.CurrentTime)
        self._x.sync()
        self.asked_for_text = threading.Event()
        self._stop = False
        self._thread = threading.Thread(target=self._serve, daemon=True)
        self._thread.start()

    def _serve(self):
        while not self._stop:
            if not self._x.pending_events():
                time.sleep(0.02)
                continue
            request = self._x.next_event()
            if request.type != X.SelectionRequest:
                continue
            if request.target != self._targets:
                self.asked_for_text.set()  # and never answers
                continue
            request.requestor.change_property(request.property, Xatom.ATOM, 32,
                                              [self._targets] + self._texts)
            request.requestor.send_event(xevent.SelectionNotify(
                time=request.time, requestor=request.requestor, selection=request.selection,
                target=request.target, property=request.property))
            self._x.flush()

    def leave(self):
        """The program ends: the clipboard has no owner and holds no text."""
        self._stop = True
        self._thread.join(5)
        self._window.destroy()
        self._x.close()


def _expect_one_wait(waited):
    if waited > QT_WAITS_ONCE:
        raise calculator.Failure("the failed read took %.1f s, more than one wait of Qt" % waited)


def _extended_with_operand_12(program):
    """The extended window with 12 typed on its keypad, the input a failed recall must keep."""
    cool = open_extended(program)
    cool.choose(INPUT_BASE, 10)
    cool.press("1")
    cool.press("2")
    expect(lambda: cool.text(INPUT), "12", "the operand on the keypad")
    return cool


def recall_from_a_clipboard_that_never_sends_keeps_the_input(program):
    cool = _extended_with_operand_12(program)
    owner = SilentOwner(program.session)
    try:
        asked = time.monotonic()
        cool.press("MR")
        calculator.wait_for(owner.asked_for_text.is_set, calculator.PATIENCE,
                            "the program to ask the clipboard for its text")
        program.expect_message(*NOT_READ)
        _expect_one_wait(time.monotonic() - asked)
        expect_kept(lambda: cool.text(INPUT), "12", "the input box after a failed read")
    finally:
        owner.leave()
    # Its owner gone, the clipboard holds no text: "MR" empties the box.
    cool.press("MR")
    expect(lambda: cool.text(INPUT), "", "the input box recalled from a clipboard without text")


def recall_from_a_stopped_or_killed_owner_keeps_the_input(program):
    cool = _extended_with_operand_12(program)
    for killed in (False, True):
        owner = clipboard.put(program.session, "77")
        owner.send_signal(signal.SIGSTOP)
        try:
            asked = time.monotonic()
            cool.press("MR")
            if killed:
                # The request lies unread with the stopped owner, where no state shows it.
                time.sleep(1)
                owner.send_signal(signal.SIGKILL)
            program.expect_message(*NOT_READ)
            _expect_one_wait(time.monotonic() - asked)
            expect_kept(lambda: cool.text(INPUT), "12", "the input box after a failed read")
        finally:
            owner.send_signal(signal.SIGCONT)
            program.session.processes.stop(owner)
    # An owner that answers with only an image holds no text: "MR" empties the box, silently.
    image = clipboard.put_image(program.session)
    try:
        cool.press("MR")
        expect(lambda: cool.text(INPUT), "", "the input box recalled from a clipboard of an image")
        program.expect_no_message()
    finally:
        program.session.processes.stop(image)


def refused_keys_and_the_keypad_are_heard(program):
    # Set up before the screen reader starts, as the speech scenario does.
    window = program.window(SIMPLE)
    conversion, arithmetic = window.frame(CONVERSION), window.frame(ARITHMETIC)
    conversion.choose(FROM_BASE, 2)
    for base_list, base in ((A_BASE, 10), (B_BASE, 10), (SUM_BASE, 10)):
        arithmetic.choose(base_list, base)
    arithmetic.type_into(A, keys_for("7"))
    cool = open_extended(program)
    cool.choose(INPUT_BASE, 10)
    cool.choose(RESULT_BASE, 10)
    cool.keys("Control_L+o")
    window = program.window(SIMPLE)

    orca = Orca(program.session)
    try:
        conversion.type_into(NUMBER, keys_for("1"))
        mark = orca.mark()
        window.keys("2")
        orca.expect_heard(REFUSED_KEY + "2", mark, "a digit that base 2 lacks")
        mark = orca.mark()
        window.keys("Control_L+a", "Left")
        orca.expect_not_heard(REFUSED_KEY.rstrip(": "), mark, "a chord and a moving key")

        # The sign label reads as its sign.
        arithmetic.press("+")
        expect(lambda: [label.name for label in arithmetic.node.find_all(LABEL, "+")], ["+"],
               "the sign label in the accessibility tree")

        cool = open_extended(program)
        mark = orca.mark()
        cool.press("1")
        orca.expect_heard(INPUT_HOLDS + "1", mark, "the key 1 clicked")
        # The key keeps the focus; Space presses it again, as a blind user does.
        mark = orca.mark()
        cool.keys("space")
        orca.expect_heard(INPUT_HOLDS + "11", mark, "the key 1 pressed with Space")
        for key, holds in ((",", "11,"), ("+/-", "-11,"), ("Удалить один символ", "-11"),
                           ("CE", "пусто")):
            mark = orca.mark()
            cool.press(key)
            orca.expect_heard(INPUT_HOLDS + holds, mark, "the key " + key)
    finally:
        orca.stop()


SCENARIOS = [
    ctrl_v_and_shift_insert_paste_as_the_menu_does,
    ctrl_v_and_shift_insert_paste_on_wayland,
    recall_from_a_clipboard_that_never_sends_keeps_the_input,
    recall_from_a_stopped_or_killed_owner_keeps_the_input,
    refused_keys_and_the_keypad_are_heard,
]
